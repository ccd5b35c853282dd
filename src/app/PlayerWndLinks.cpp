// The main window's calls into the other parts of the program: the document routines
// of src/model, and the windows of printing, results and auto-create.
#include "app/PlayerWnd.h"

#include "model/Globals.h"
#include "model/PlayerDocuments.h"
#include "app/MainControls.h"
#include "gridview/GridRenderer.h"
#include "gridview/PictureZone.h"

// ---- Documents ---------------------------------------------------------------------------

void PlayerWnd::LoadFW() { documents::LoadFW(theGlobals(), *this); }

void PlayerWnd::LoadFW1(const QString& file) { documents::LoadFW1(theGlobals(), *this, file); }

void PlayerWnd::init() { documents::init(theGlobals(), *this); }

void PlayerWnd::newfw() { documents::newfw(theGlobals(), *this); }

void PlayerWnd::openDocumentFromDesktop(const QString& file)
{
    // The reset runs only once the document has been found good.
    documents::InitAndOpenFW(theGlobals(), *this, file);
}

// ---- Grid view ------------------------------------------------------------------------------

void PlayerWnd::drawgrid()
{
    Globals& g = theGlobals();
    try {
        gridview::drawgrid(g, *this, gridview::currentInput(Canvas1()->size(), windowWidth()));
    } catch (...) {
        Globals::HandleMyError(std::current_exception());
        return;
    }
    invalidateCanvas();
}

void PlayerWnd::drawgrid1()
{
    gridview::drawgrid1(theGlobals(), *this, gridview::currentInput(Canvas1()->size(), windowWidth()));
    invalidateCanvas();
}

void PlayerWnd::SetGraphicLocation()
{
    Globals& g = theGlobals();
    g.rsMyModule = QStringLiteral("SetGraphicLocation");
    try {
        gridview::SetGraphicLocation(g, *this);
    } catch (...) {
        Globals::HandleMyError(std::current_exception());
    }
}

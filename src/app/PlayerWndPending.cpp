// Placeholder bodies of main-window methods that other parts of the program define.
// Each block names its owner; the owner deletes the block when it adds the real
// definition. The placeholders keep the program whole meanwhile and do as little as
// the window needs.
#include "app/PlayerWnd.h"

#include "app/App.h"
#include "app/PasswordWnd.h"

#include "model/Globals.h"
#include "model/PlayerDocuments.h"
#include "platform/Platform.h"
#include "solving/ui/ClueListBox.h"

#include <QTimer>

// ---- Solving: the answer sheet (the rest is in src/solving/ui) -------------------------

bool PlayerWnd::_OptionsShowAnswers_Action()
{
    if (theGlobals().totalwords > 0)
        PasswordWnd::instance(this);
    else
        Globals::MessageOk(App::kErrorAlert(), App::kErrorAlert24(), QString());
    return true;
}

// ---- Printing and results (later work) ----------------------------------------------------

void PlayerWnd::openPrintOptions() { theGlobals().ButtonPressed = QStringLiteral("Cancel"); }
void PlayerWnd::PrintGPage() {}
void PlayerWnd::openResultsWindow() {}

// ---- Auto-create (later work) -------------------------------------------------------------

void PlayerWnd::openAutoCreateWindow() {}

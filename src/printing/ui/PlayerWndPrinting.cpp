// The main window's print routines: the print options sheet, starting the printed
// crossword, and the calls through which the printed crossword and the results report
// draw the grid, the clue columns, the word list and the continuation heading (thin
// calls into printing/PrintedCrossword.h).
#include "app/AppConfig.h"
#include "app/PlayerWnd.h"
#include "model/Globals.h"
#include "printing/PrintedCrossword.h"
#include "printing/ui/PPrintWnd.h"

void PlayerWnd::openPrintOptions() { PPrintWnd::showModal(this, theGlobals()); }

void PlayerWnd::PrintGPage()
{
    ZuzedavevReport report(theGlobals(), *this);
    report.publisherNotice = QStringLiteral("Zuzedavev Zandor Player \u00A9 ") + config::programmer();
    report.Run(true, this);
}

void PlayerWnd::drawpgrid(Graphics& g, int x, int y) { printing::drawpgrid(theGlobals(), *this, g, x, y); }

void PlayerWnd::Drawcrossword(Graphics& g, int x, int y) { printing::Drawcrossword(theGlobals(), *this, g, x, y); }

void PlayerWnd::printcrossclues21(Page& page, Printer* printer) { printing::printcrossclues21(theGlobals(), page, printer); }

void PlayerWnd::WordlistPuzzle1(Page& page, Printer* printer) { printing::WordlistPuzzle1(theGlobals(), page, printer); }

void PlayerWnd::Printborder2(Graphics& g, int pageNumber) { printing::Printborder2(theGlobals(), g, pageNumber); }

// The main window's print routines: the print run of File > Print and the Print tool,
// the print options sheet, starting the printed crossword, and the calls through which
// the printed crossword and the results report draw the grid, the clue columns, the
// word list and the continuation heading (thin calls into printing/PrintedCrossword.h).
#include "app/AppConfig.h"
#include "app/PlayerWnd.h"
#include "model/Globals.h"
#include "printing/PrintedCrossword.h"
#include "printing/ui/PPrintWnd.h"

void PlayerWnd::openPrintOptions() { PPrintWnd::showModal(this, theGlobals()); }

void PlayerWnd::printPuzzle(const QString* title, const QString& instructions)
{
    Globals& g = theGlobals();
    // The title and instructions belong to the puzzle and are saved with it: a print
    // that ends before the page goes to the printer (Cancel in the options sheet or in
    // the print dialog, a printer that cannot start) leaves them as they were. Printing
    // never marks the puzzle changed.
    const QString puzzleTitle = g.Puzzletitle;
    const QString puzzleInstructions = g.instructions;
    g.worksheet = 1;
    if (title) g.Puzzletitle = *title;
    g.instructions = instructions;
    openPrintOptions();
    const bool cancelled = g.ButtonPressed.compare(QLatin1String("Cancel"), Qt::CaseInsensitive) == 0;
    if (!cancelled && PrintGPage()) return;
    g.Puzzletitle = puzzleTitle;
    g.instructions = puzzleInstructions;
}

bool PlayerWnd::PrintGPage()
{
    ZuzedavevReport report(theGlobals(), *this);
    report.publisherNotice = QStringLiteral("Zuzedavev Zandor Player \u00A9 ") + config::programmer();
    return report.Run(true, this);
}

void PlayerWnd::drawpgrid(Graphics& g, int x, int y) { printing::drawpgrid(theGlobals(), *this, g, x, y); }

void PlayerWnd::Drawcrossword(Graphics& g, int x, int y) { printing::Drawcrossword(theGlobals(), *this, g, x, y); }

void PlayerWnd::printcrossclues21(Page& page, Printer* printer) { printing::printcrossclues21(theGlobals(), page, printer); }

void PlayerWnd::WordlistPuzzle1(Page& page, Printer* printer) { printing::WordlistPuzzle1(theGlobals(), page, printer); }

void PlayerWnd::Printborder2(Graphics& g, int pageNumber) { printing::Printborder2(theGlobals(), g, pageNumber); }

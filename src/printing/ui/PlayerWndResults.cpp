// The main window's opener of the results window.
#include "app/PlayerWnd.h"

#include "printing/ui/ReportWnd.h"

void PlayerWnd::openResultsWindow()
{
    // Creating the window marks the puzzle; the sheet then shows and this returns.
    ReportWnd* w = ReportWnd::instance(this);
    w->show();
    w->raise();
    w->activateWindow();
}

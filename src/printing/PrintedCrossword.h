#pragma once
// The printed crossword: the report that prints the loaded puzzle as a worksheet
// (title, instructions, grid, Across and Down clue columns), and the main window's
// print routines as window-free functions over the puzzle state: the grid, the clue
// columns, the word list and the results report's continuation heading.

#include "model/Globals.h"
#include "model/PlayerWndData.h"
#include "printing/Page.h"
#include "printing/Printer.h"

#include <QString>
#include <QStringList>
#include <QDateTime>
#include <QPoint>

class ZuzedavevReport : public ReportTemplate {
public:
    ZuzedavevReport(Globals& globals, PlayerWndData& window);
    // The one-line publisher notice at the start of the footer.
    QString publisherNotice;
    // Date and time of the header; the current time when left invalid (tests fix it).
    QDateTime printTime;

    void Event_DefineMargins();
    void Event_DefineHeaders();
    void Event_DefineFooters();
    void Event_DefineColumns();
    void Event_DrawTitle();
    void Event_DrawBody();

protected:
    void DefineMargins() override { Event_DefineMargins(); }
    void DefineHeaders() override { Event_DefineHeaders(); }
    void DefineFooters() override { Event_DefineFooters(); }
    void DefineColumns() override { Event_DefineColumns(); }
    void DrawTitle() override { Event_DrawTitle(); }
    void DrawBody() override { Event_DrawBody(); }

private:
    Globals& g_;
    PlayerWndData& w_;
};

namespace printing {

// Left edge of the 500-dot grid band on graphics `width` dots wide (3 further left
// with a picture), truncated toward zero.
int gridBandLeft(double width, int newbmp);
// Top-left corner of the grid within the band starting at (left, top).
QPoint gridOrigin(const Globals& g, int left, int top);
// The clue number as printed: "12)".
QString clueNumberText(int number);
// The printed clue text of every placed word, index 1..totalwords (index 0 empty):
// the clue, with " x2" when the answer holds a hyphen.
QStringList printedClueTexts(const Globals& g);

// Draws the grid with its band's left edge at x and its top at y (renumbers the clues).
void Drawcrossword(Globals& g, const PlayerWndData& w, Graphics& gr, int x, int y);
void drawpgrid(Globals& g, const PlayerWndData& w, Graphics& gr, int x, int y);
// Prints the clue columns into the page; the printer is not used.
void printcrossclues21(Globals& g, Page& page, Printer* printer);
// Prints the word list below the clue columns.
void WordlistPuzzle1(Globals& g, Page& page, Printer* printer);
// The heading of a continuation page of the results report.
void Printborder2(const Globals& g, Graphics& gr, int pageNumber);

}  // namespace printing

/*
 * Lays out the printed crossword report. The Event_ handlers set the page's margins, header,
 * footer and four columns, then draw the title, the grid and the clue columns. Drawcrossword
 * paints each grid cell from the globals' letter, grid, clue-number and player-letter arrays, with
 * the optional picture faintly beneath. printcrossclues21 feeds across clues into columns 1–2 and
 * down clues into columns 3–4, each on its own baseline. The page's flags hold one side back until
 * the shared line advances. WordlistPuzzle1 and Printborder2 add a word list and a continuation
 * heading.
 */
#include "printing/PrintedCrossword.h"

#include "platform/Fonts.h"
#include "solving/ClueNumbering.h"
#include "texts/AppTexts.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {
int itrunc(double v) { return int(std::trunc(v)); }

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kShadow(50, 50, 50);
const QColor kShapeBlue(89, 141, 217);
}  // namespace

// ---- The report --------------------------------------------------------------------------------

ZuzedavevReport::ZuzedavevReport(Globals& globals, PlayerWndData& window) : g_(globals), w_(window)
{
    reportGlobals = &g_;
}

void ZuzedavevReport::Event_DefineMargins()
{
    myPage->TopMargin = 0.4;
    myPage->BottomMargin = 0.5;
    myPage->LeftMargin = 0.3;
    myPage->RightMargin = 0.3;
}

void ZuzedavevReport::Event_DefineHeaders()
{
    // A valid printTime fixes the stamp; otherwise the current time is used.
    const QDateTime now = printTime.isValid() ? printTime : QDateTime::currentDateTime();
    const QLocale locale;
    myPage->Header.Height = 0.5;
    myPage->Header.FontSize = 9;
    // Uses the locale's short date and time formats, padded with five trailing spaces that push
    // the stamp in from the right edge.
    myPage->Header.TextRight = locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                               locale.toString(now.time(), QLocale::ShortFormat) + QStringLiteral("     ");
}

void ZuzedavevReport::Event_DefineFooters()
{
    myPage->Footer.Height = 0.5;
    // *PageNumber* is left in place for ReplaceConstants to fill on each page.
    myPage->Footer.TextCenter = publisherNotice + QString(11, QLatin1Char(' ')) + QStringLiteral("Page *PageNumber*");
    myPage->Footer.FontSize = 9;
}

void ZuzedavevReport::Event_DefineColumns()
{
    // Sets two clue columns, the mode that Draw1 and NextLineAColumn act on.
    g_.cluecolumns = 2;
    Page& page = *myPage;
    // Number and clue columns for across, then for down: 0.5 + 3.3 + 0.4 + 3.3 inches, or 36 + 237
    // + 28 + 237 = 538 dots.
    page.AddColumn(QString(), 0.5, 0);
    page.Columns.back().Alignment = 2;
    page.AddColumn(AppTexts::kDAcrossClue(), 3.3, 0.1);
    page.Columns.back().Alignment = 0;
    page.AddColumn(QString(), 0.4, 0);
    page.Columns.back().Alignment = 2;
    page.AddColumn(AppTexts::kDDownClue(), 3.3, 0.1);
    page.Columns.back().Alignment = 0;
    // Both clue baselines start from the current cursor.
    page.CurrentLineAcross = page.CurrentLine;
    page.CurrentLineDown = page.CurrentLine;
}

void ZuzedavevReport::Event_DrawTitle()
{
    Page& page = *myPage;
    if (page.g) page.g->ForeColor = kBlack;
    // Draws the border and bands first, then the title at 30 points, bold and underlined.
    page.DrawHeaderAndFooter();
    page.setFontBold(true);
    page.setFontUnderline(true);
    page.setFontSize(30);
    page.DrawCenter(g_.Puzzletitle);
    page.setFontSize(10);
    page.setFontBold(false);
    page.setFontUnderline(false);
    if (page.g) page.g->ForeColor = kBlack;
    // Instructions, when present, are set two lines down in italics and move the cursor past their
    // wrapped height; otherwise the cursor just moves two lines.
    if (!g_.instructions.isEmpty()) {
        page.NextLine(2);
        page.setFontItalic(true);
        page.DrawCenterInstruct(g_.instructions);
        page.setFontItalic(false);
    } else {
        page.setFontSize(10);
        page.NextLine(2);
    }
}

void ZuzedavevReport::Event_DrawBody()
{
    // Skipped when the job is no longer printing, for example after a cancel.
    if (!myPrinter->isPrinting()) return;
    Page& page = *myPage;
    if (page.g) {
        // gridBandLeft centres a 500-dot band: a 540-dot sheet gives 20, or 17 when newbmp is 1.
        // The grid is then drawn 30 dots above the cursor.
        const int x = printing::gridBandLeft(page.g->Width(), g_.newbmp);
        printing::drawpgrid(g_, w_, *page.g, x, page.CurrentLine - 30);
    }
    // Steps past the grid's rows at 20 dots each, so 20 rows move the cursor 400 dots.
    page.CurrentLine += g_.yzone * 20;
    page.CurrentLineAcross = page.CurrentLineDown = page.CurrentLine;
    if (g_.printclues) {
        page.setFontSize(14);
        page.setFontBold(true);
        page.setFontUnderline(true);
        // heading stops DrawColumnLine from drawing the page-1 separator while the headings are
        // drawn.
        page.heading = true;
        for (int i = 1; i <= page.ColumnCount(); ++i) page.DrawColumn(i, page.Columns[i].Name);
        page.heading = false;
        page.setFontUnderline(false);
        page.setFontBold(false);
        page.NextLine(2);
        // Both clue sides start on the line after the headings, and both are allowed to print.
        page.CurrentLineAcross = page.CurrentLineDown = page.CurrentLine;
        page.PrintAcross = page.PrintDown = true;
        printing::printcrossclues21(g_, page, myPrinter.get());
    }
    if (g_.printwordlist && (g_.worksheet == 1 || g_.worksheet == 12))
        printing::WordlistPuzzle1(g_, page, myPrinter.get());
}

namespace printing {

// ---- Geometry and texts --------------------------------------------------------------------

int gridBandLeft(double width, int newbmp) { return itrunc((width - 500) / 2.0 - (newbmp == 1 ? 3 : 0)); }

// Shifts the grid right by 10 dots for each column short of 25, which centres it in the 500-dot
// band; 15 columns shift it by 100.
QPoint gridOrigin(const Globals& g, int left, int top) { return QPoint(left + (25 - g.xzone) * 10, top); }

// Number 12 becomes "12)".
QString clueNumberText(int number) { return QString::number(number) + QLatin1Char(')'); }

QStringList printedClueTexts(const Globals& g)
{
    // Leaves index 0 empty so that texts[i] belongs to word i; the count is clamped to the arrays'
    // capacity.
    const int count = std::clamp(g.totalwords, 0, limits::kMaxWords);
    QStringList texts(count + 1);
    for (int i = 1; i <= count; ++i) {
        texts[i] = g.clist[i];
        // An answer containing '-' gets " x2" appended to its clue.
        if (g.list[i].contains(QLatin1Char('-'))) texts[i] += QStringLiteral(" x2");
    }
    return texts;
}

// ---- The grid --------------------------------------------------------------------------------------

namespace {

void drawLetter(Graphics& gr, const PlayerWndData& w, const QString& s, int x, int y)
{
    gr.TextFont = platform::faceName(platform::FontRole::PrintedGridLetters);
    gr.TextSize = 10;
    // Sets the baseline from the letter's height wrapped at 30 dots; lowercase sits one dot higher
    // than uppercase.
    const int h = itrunc(gr.StringHeight(s, 30) - 1);
    const bool upper = w.plettercase == 1;
    const QString t = upper ? s.toUpper() : s.toLower();
    // Centres the letter in the 20-dot cell, one dot to the right.
    const int dx = itrunc((20 - gr.StringWidth(t)) / 2 + 1);
    gr.DrawString(t, x + dx, y + h + (upper ? 5 : 4));
}

// Where the puzzle's picture lies under a grid of columns x rows cells with its top-left
// corner at (x0, y0): stretched over the cells and the 5 points of their shadow, as the
// screen stretches it over the grid; 505 x 405 for the full 25 x 20 grid. So it never
// reaches the clue headings, which start below the grid's rows.
QRectF pictureRect(int x0, int y0, int columns, int rows)
{
    // Adds 5 points to cover the shadow, so 25 x 20 cells give 505 x 405; negative counts become
    // 0.
    return QRectF(x0, y0, std::max(columns, 0) * 20 + 5, std::max(rows, 0) * 20 + 5);
}

// The part of the picture stretched into `target` that lies on the printable area.
void drawGridPicture(Graphics& gr, const QImage& picture, const QRectF& target)
{
    // Clips the target to the graphics area and samples only the matching part of the picture. A
    // 1010-wide picture over a 505 target gives sx = 2, and a target starting at x = -10 samples
    // from source x = 20.
    const QRectF shown = target.intersected(QRectF(0, 0, gr.Width(), gr.Height()));
    if (shown.isEmpty() || target.isEmpty()) return;
    const double sx = picture.width() / target.width();
    const double sy = picture.height() / target.height();
    gr.DrawPicture(picture, shown.x(), shown.y(), shown.width(), shown.height(), (shown.x() - target.x()) * sx,
                   (shown.y() - target.y()) * sy, shown.width() * sx, shown.height() * sy);
}

}  // namespace

void Drawcrossword(Globals& g, const PlayerWndData& w, Graphics& gr, int x, int y)
{
    // Fills the clue numbers before the cells read clnum.
    pcluenum(g);
    const QPoint origin = gridOrigin(g, x, y);
    const int x0 = origin.x(), y0 = origin.y();
    gr.PenWidth = gr.PenHeight = 1;
    // The cell arrays hold at most 25 x 20 cells; a larger size draws what they hold.
    const int columns = std::min(g.xzone, limits::kMaxX);
    const int rows = std::min(g.yzone, limits::kMaxY);
    if (!g.Clipart.isNull()) {
        // Draws the picture at Transparency 20 beneath the cells, then clears the setting.
        gr.Transparency = 20;
        drawGridPicture(gr, g.Clipart, pictureRect(x0, y0, columns, rows));
        gr.Transparency = 0;
    }
    for (int j = 1; j <= rows; ++j) {
        for (int i = 1; i <= columns; ++i) {
            const int cx = x0 + 20 * (i - 1);
            const int cy = y0 + 20 * (j - 1);
            // Cells are 1-based in both directions.
            const QString& letter = g.letter[i][j];
            // An empty letter marks a blank square, drawn as a blue outlined cell only when
            // shaping is on and grid holds 2.
            if (letter.isEmpty()) {
                if (g.applyshape == 1 && g.grid[i][j] == 2) {
                    gr.ForeColor = kShapeBlue;
                    gr.FillRect(cx, cy, 20, 20);
                    gr.ForeColor = kBlack;
                    gr.DrawRect(cx, cy, 21, 21);
                }
                continue;
            }
            // Cells marked in playgrid are skipped entirely.
            if (w.playgrid[i][j] != 0) continue;
            // With blackouts 0 or 1, a block offset by 4 dots is painted white. With blackouts 0
            // and no shape it is then darkened into a shadow.
            if (g.blackouts == 0 || g.blackouts == 1) {
                gr.ForeColor = kWhite;
                gr.FillRect(cx + 4, cy + 4, 20, 20);
                if (g.blackouts == 0 && g.applyshape == 0) {
                    gr.ForeColor = kShadow;
                    gr.FillRect(cx + 4, cy + 4, 20, 20);
                }
            }
            // A "~" letter gets no white cell or outline, which leaves only its shadow.
            if (letter != QLatin1String("~")) {
                gr.ForeColor = kWhite;
                gr.FillRect(cx, cy, 20, 20);
                gr.ForeColor = kBlack;
                gr.DrawRect(cx, cy, 21, 21);
            }
            gr.ForeColor = kBlack;
            // Clue numbers are drawn at 6 points in the cell's top-left corner.
            if (g.clnum[i][j] > 0) {
                gr.TextFont = platform::faceName(platform::FontRole::PrintedGridNumbers);
                gr.TextSize = 6;
                gr.DrawString(QString::number(g.clnum[i][j]), cx + 3, cy + 7);
            }
            const QString& mine = g.pletter[i][j];
            if (!mine.isEmpty()) drawLetter(gr, w, mine, cx, cy);
            // With phints 1 the answer is shown in numbered cells the player left empty. With
            // phints 2, vowels are shown in any empty cell.
            if (g.phints == 1) {
                if (g.clnum[i][j] > 0 && mine.isEmpty()) drawLetter(gr, w, letter, cx, cy);
            } else if (g.phints == 2) {
                if (mine.isEmpty() && QStringLiteral("AEIOU").contains(letter.toUpper()))
                    drawLetter(gr, w, letter, cx, cy);
            }
        }
    }
}

void drawpgrid(Globals& g, const PlayerWndData& w, Graphics& gr, int x, int y) { Drawcrossword(g, w, gr, x, y); }

// ---- The clue columns ----------------------------------------------------------------------------

namespace {

// One turn of a side: places its next clue, waits, or completes. Returns nothing;
// the page's flags carry the state.
struct Side {
    // next is the 1-based index of the side's next clue, and count is its clamped clue total.
    // numbers and words point into the globals' clue-number and word-index arrays.
    int next = 1;
    int count = 0;
    const std::array<int, limits::kMaxClues + 1>* numbers = nullptr;
    const std::array<int, limits::kMaxClues + 1>* words = nullptr;
    bool across = true;
};

}  // namespace

void printcrossclues21(Globals& g, Page& page, Printer*)
{
    const QStringList texts = printedClueTexts(g);
    page.setFontName(g.cluefont);
    page.setFontSize(g.cluesize);

    Side sides[2];
    // Counts are clamped to the arrays' capacity; across reads aq and acl, down reads dq and dcl.
    sides[0] = {1, std::clamp(g.ac, 0, limits::kMaxClues), &g.aq, &g.acl, true};
    sides[1] = {1, std::clamp(g.dc, 0, limits::kMaxClues), &g.dq, &g.dcl, false};

    const auto clueText = [&](int word) {
        // A word index outside the list, or an empty clue, becomes a single space, so a row with
        // height is still drawn.
        QString t = (word >= 1 && word < texts.size()) ? texts[word] : QString();
        if (t.isEmpty()) t = QStringLiteral(" ");
        return t;
    };

    for (;;) {
        // A job that has stopped (cancelled) starts no more pages, so waiting would
        // never end: the clue printing ends with it.
        if (page.mPrinter && !page.mPrinter->isPrinting()) break;
        for (Side& s : sides) {
            // These references pick this side's flags and baseline and the other side's print
            // flag, so one loop body serves both sides.
            bool& complete = s.across ? page.acrosscomplete : page.downcomplete;
            bool& mayPrint = s.across ? page.PrintAcross : page.PrintDown;
            bool& other = s.across ? page.PrintDown : page.PrintAcross;
            int& line = s.across ? page.CurrentLineAcross : page.CurrentLineDown;
            // A side out of clues marks itself complete, stops printing and lets the other side
            // print.
            if (s.next <= s.count && !complete) {
                // A held-back side waits until the other side's advance restores its flag.
                if (!mayPrint) continue;
                const QString t = clueText((*s.words)[s.next]);
                const int h = page.GetCluePosition(t);
                // neverFits is true for a clue taller than the whole span from freshTop to
                // BodyBottom + 10.
                const int freshTop = page.BodyFirstLine() + 20;
                // A clue taller than any page body is placed at the top of a fresh
                // page all the same, so that the flow moves on.
                const bool neverFits = h >= page.BodyBottom() + 10 - freshTop;
                if (line + h < page.BodyBottom() + 10 || (neverFits && line <= freshTop)) {
                    if (page.g) page.g->ForeColor = kBlack;
                    page.DrawColumn(s.across ? 1 : 3, clueNumberText((*s.numbers)[s.next]));
                    if (page.g) page.g->ForeColor = kBlack;
                    page.DrawColumn(s.across ? 2 : 4, t);
                    // Only this side's baseline moves, so the across and down columns run down the
                    // page independently.
                    line += h;
                    ++s.next;
                } else if (s.across) {
                    // Otherwise the side is held back; the line or page breaks once both sides are
                    // blocked or finished.
                    page.NextLineAColumn(t);
                } else {
                    page.NextLineDColumn(t);
                }
            } else {
                complete = true;
                mayPrint = false;
                other = true;
            }
        }
        // Printing ends only when both sides are complete, or earlier once the job has stopped.
        if (page.acrosscomplete && page.downcomplete) break;
    }
}

void WordlistPuzzle1(Globals& g, Page& page, Printer*)
{
    // The word list starts 20 dots below the lower of the two clue columns.
    page.CurrentLine = std::max(page.CurrentLineAcross, page.CurrentLineDown) + 20;
    page.NextLine(1);
    page.setFontUnderline(true);
    page.DrawCenter(QStringLiteral("WORDLIST"));
    page.setFontUnderline(false);
    QStringList answers;
    const int count = std::clamp(g.totalwords, 0, limits::kMaxWords);
    // Answers are upper-cased, joined with three spaces and wrapped as a single paragraph.
    for (int i = 1; i <= count; ++i) answers << g.list[i].toUpper();
    page.NextLine(1);
    page.DrawCenterInstruct(answers.join(QStringLiteral("   ")));
    page.NextLine(1);
}

// ---- The results report's continuation heading ------------------------------------------------

void Printborder2(const Globals& g, Graphics& gr, int pageNumber)
{
    const double W = gr.Width();
    const double H = gr.Height();
    // The frame sits 5 dots inside each sheet edge, with 20-dot corners.
    if (g.printborder) {
        gr.PenWidth = gr.PenHeight = 1;
        gr.ForeColor = kBlack;
        gr.DrawRoundRect(5, 5, W - 10, H - 10, 20, 20);
        gr.PenWidth = gr.PenHeight = 1;
    }
    gr.TextFont = platform::faceName(platform::FontRole::PrintedHeadings);
    gr.TextSize = 32;
    gr.ForeColor = kBlack;
    gr.Underline = true;
    // The title is set at 32 points, underlined and centred, on baseline 43.
    gr.DrawString(g.Puzzletitle, (W - gr.StringWidth(g.Puzzletitle)) / 2, 43);
    gr.Underline = false;

    gr.TextFont = platform::faceName(platform::FontRole::ResultsReport);
    gr.TextSize = 12;
    gr.ForeColor = kBlack;
    const QString text = g.instructions + QStringLiteral(" (Page ") + QString::number(pageNumber) + QLatin1Char(')');
    const double width = gr.StringWidth(text);
    const double baseline = 60 + gr.TextHeight() / 2;
    // A line wider than the sheet less 60 wraps from x = 30 at width W - 60; otherwise it is
    // centred.
    if (itrunc(width) > W - 60)
        gr.DrawString(text, 30, baseline, itrunc(W - 60));
    else
        gr.DrawString(text, itrunc((W - width) / 2), baseline);
    gr.ForeColor = kBlack;
}

}  // namespace printing

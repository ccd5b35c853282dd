/*
 * Implements the page engine declared in Page.h. Geometry getters recompute margins and band edges
 * from the printer's resolutions on every call, and the font accessors write straight through to
 * the graphics. NextLine drives page flow: when the body is full it calls Print and then NextPage.
 * NextPage erases the sheet, advances the page number, suppresses pages before the chosen range
 * and redraws the border and bands. The clue-column members keep separate across and down
 * baselines, CurrentLineAcross and CurrentLineDown, beside the shared CurrentLine. Drawing calls
 * test g first, so after releaseGraphics they do nothing.
 */
#include "printing/Page.h"

#include "model/Globals.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Truncates toward zero, so 2.7 gives 2 and -2.7 gives -2; negative positions are not floored.
int itrunc(double v) { return int(std::trunc(v)); }
}  // namespace

Page::Page(std::unique_ptr<Graphics> graphics, int height, int width, Printer* printer, Globals& globals)
    : g(std::move(graphics)), mPrinter(printer), mHeight(height), mWidth(width), globals_(globals)
{
    // A new page starts at number 1, so a FirstPage of 3 suppresses it from the outset; without
    // graphics nothing is set.
    if (g) g->Suppressed = mPageNum < g->FirstPage();
}

Page::~Page() { releaseGraphics(); }

void Page::releaseGraphics()
{
    if (!g) return;
    // Clears the printer's pointer first when it refers to this graphics, so the printer is not
    // left pointing at a destroyed object.
    if (mPrinter && mPrinter->graphics_ == g.get()) mPrinter->graphics_ = nullptr;
    g.reset();
}

// Without a printer the page counts as not printing, which makes Print and NextPage return at
// once.
bool Page::printing() const { return mPrinter && mPrinter->isPrinting(); }

// Without a printer the resolution falls back to kUnitsPerInch, 72 dots per inch.
int Page::hres() const { return mPrinter ? mPrinter->HorizontalResolution() : printing::kUnitsPerInch; }

int Page::vres() const { return mPrinter ? mPrinter->VerticalResolution() : printing::kUnitsPerInch; }

// ---- Geometry ---------------------------------------------------------------------------------

int Page::PrintAreaLeft() const
{
    // Converts the margin in inches to dots, less the printer's own left offset; for example 0.3
    // inch at 72 dpi with offset 18 gives trunc(21.6 - 18) = 3.
    return itrunc(hres() * LeftMargin - (mPrinter ? mPrinter->LeftOffset() : 0));
}

int Page::PrintAreaTop() const
{
    return itrunc(vres() * TopMargin - (mPrinter ? mPrinter->TopOffset() : 0));
}

// Subtracts both margins from the full width, without any offset; for example 612 with 0.3-inch
// margins gives trunc(612 - 21.6 - 21.6) = 568.
int Page::PrintAreaWidth() const { return itrunc(mWidth - hres() * LeftMargin - hres() * RightMargin); }

int Page::PrintAreaHeight() const { return itrunc(mHeight - vres() * TopMargin - vres() * BottomMargin); }

int Page::PrintAreaRight() const { return PrintAreaLeft() + PrintAreaWidth(); }

int Page::PrintAreaBottom() const { return PrintAreaTop() + PrintAreaHeight(); }

int Page::HeaderTop() const { return PrintAreaTop(); }

// Header.Height is in inches; 0.5 inch at 72 dpi adds 36 dots.
int Page::HeaderBottom() const { return itrunc(PrintAreaTop() + vres() * Header.Height); }

// Starts one dot below the header band so that the two bands never share a row.
int Page::BodyTop() const { return HeaderBottom() + 1; }

int Page::BodyFirstLine() const { return BodyTop(); }

int Page::BodyBottom() const
{
    // Takes the print area's bottom less the footer height, minus one dot, so the footer can begin
    // at BodyBottom + 1.
    return itrunc((PrintAreaTop() + PrintAreaHeight()) - vres() * Footer.Height - 1);
}

// Keeps 3 dots spare, so NextLine breaks the page slightly before the body's real end.
int Page::BodyLastLine() const { return BodyBottom() - 3; }

int Page::FooterTop() const { return BodyBottom() + 1; }

int Page::FooterBottom() const { return PrintAreaTop() + PrintAreaHeight() - 1; }

int Page::LineHeight() const
{
    if (!g) return 0;
    // Ascent plus 3 dots of leading, scaled by Spacing; ascent 9 with Spacing 1.5 gives round(18)
    // = 18.
    return int(std::lround((g->TextAscent() + 3) * Spacing));
}

// ---- Font ---------------------------------------------------------------------------------------

bool Page::FontBold() const { return g && g->Bold; }
void Page::setFontBold(bool on)
{
    if (g) g->Bold = on;
}
QString Page::FontName() const { return g ? g->TextFont : QString(); }
void Page::setFontName(const QString& name)
{
    if (g) g->TextFont = name;
}
// A fractional TextSize is truncated, so 9.5 reads back as 9.
int Page::FontSize() const { return g ? itrunc(g->TextSize) : 0; }
void Page::setFontSize(int size)
{
    if (g) g->TextSize = size;
}
bool Page::FontItalic() const { return g && g->Italic; }
void Page::setFontItalic(bool on)
{
    if (g) g->Italic = on;
}
bool Page::FontUnderline() const { return g && g->Underline; }
void Page::setFontUnderline(bool on)
{
    if (g) g->Underline = on;
}

// ---- Page flow ----------------------------------------------------------------------------------

void Page::NextLine(double count)
{
    if (!g) return;
    const int newLine = itrunc(CurrentLine + LineHeight() * count);
    // A line at or above BodyLastLine only moves the cursor. Otherwise the page is finished and a
    // new one begun, which puts the cursors 20 dots below the body's first line. When not
    // printing, CurrentLine stays where it was.
    if (newLine <= BodyLastLine()) {
        CurrentLine = newLine;
        return;
    }
    Print();
    NextPage();
}

void Page::Print()
{
    if (!g || !printing()) return;
    // At or past the range's last page the graphics is released, so every later call, NextPage
    // included, does nothing.
    if (g->LastPage() <= mPageNum) {
        // The last page the user asked for: the job ends with it.
        releaseGraphics();
        return;
    }
    // Pages at or after FirstPage go to the sheet through g->NextPage, and all three cursors reset
    // to the top of the body.
    if (g->FirstPage() <= mPageNum) {
        // Inside the range: out to the printer. (The border, header and footer were
        // drawn when the page began; drawing them again would change nothing.)
        g->NextPage();
        CurrentLine = CurrentLineAcross = CurrentLineDown = BodyFirstLine() + 20;
    }
    // Before the chosen first page: NextPage draws the next page over this one.
}

void Page::NextPage()
{
    if (!g || !printing()) return;
    // Erasing first means that a page before the range, which was never sent, is drawn over rather
    // than kept.
    Erase();
    ++mPageNum;
    // Pages before the chosen range are laid out but not drawn, so nothing of them
    // reaches the sheet that the first chosen page is drawn on.
    g->Suppressed = mPageNum < g->FirstPage();
    // Must follow the increment, because the bands' *PageNumber* text is filled from mPageNum.
    DrawHeaderAndFooter();
    CurrentLine = CurrentLineAcross = CurrentLineDown = BodyFirstLine() + 20;
}

void Page::Erase()
{
    // Clears the whole graphics area, not just the body.
    if (g) g->ClearRect(0, 0, g->Width(), g->Height());
}

// ---- Text ------------------------------------------------------------------------------------------

void Page::Draw(const QString& text, int x, int width, bool condense)
{
    if (!g) return;
    // A CurrentLine of 0 means not yet placed, so the first text drawn lands on the body's first
    // line.
    if (CurrentLine == 0) CurrentLine = BodyFirstLine();
    g->DrawString(text, x, CurrentLine, width, condense);
}

void Page::DrawLeft(const QString& text) { Draw(text, PrintAreaLeft(), PrintAreaWidth(), true); }

void Page::DrawCenter(const QString& text)
{
    if (!g) return;
    const int w = itrunc(g->StringWidth(text));
    // Centres on half the print area's width: width 568 and text 100 wide give x = 284 - 50 = 234.
    // The width passed on runs from x to the right edge.
    const int x = PrintAreaWidth() / 2 - w / 2;
    Draw(text, x, PrintAreaRight() - x, true);
}

void Page::DrawRight(const QString& text)
{
    if (!g) return;
    // Ends the text 2 dots inside the right edge; with right edge 571 and text 80 wide, x = 489.
    const int x = itrunc(PrintAreaRight() - g->StringWidth(text) - 2);
    Draw(text, x, PrintAreaWidth() - x, true);
}

void Page::DrawCenterInstruct(const QString& text)
{
    if (!g) return;
    const double tw = g->StringWidth(text);
    // Text of zero width draws nothing and leaves the cursor where it was.
    if (tw == 0) return;
    const double W = g->Width();
    // Text narrower than the sheet less 20 is centred on the whole sheet. Wider text wraps from x
    // = 20 in a box ending 20 dots before the sheet's edge.
    if (W - 20 > tw) {
        const int x = itrunc(W) / 2 - itrunc(tw) / 2;
        const int w = itrunc(W - x);
        Draw(text, x, w, true);
        // Moves the cursor by the wrapped height, measured at 20 dots narrower than the box drawn.
        if (g) CurrentLine = itrunc(CurrentLine + g->StringHeight(text, w - 20));
    } else {
        const int w = itrunc(W - 20) - 20;
        Draw(text, 20, w, false);
        if (g) CurrentLine = itrunc(CurrentLine + g->StringHeight(text, w));
    }
}

QString Page::ReplaceConstants(const QString& text) const
{
    QString out = text;
    // Only *PageNumber* is replaced; "Page *PageNumber*" on page 3 becomes "Page 3".
    out.replace(QLatin1String("*PageNumber*"), QString::number(mPageNum));
    return out;
}

// Writes through g without testing it; its only caller has already checked g.
void Page::applyBandFont(const HeaderFooter& band)
{
    g->TextFont = band.FontName;
    g->TextSize = band.FontSize;
    g->Bold = band.FontBold;
    g->Italic = band.FontItalic;
    g->Underline = band.FontUnderline;
}

void Page::DrawHeaderAndFooter()
{
    // With printborder off, neither the border nor the header and footer texts are drawn.
    if (!g || !globals_.printborder) return;
    // Saves the cursor and the body font, which the bands overwrite; all of them are restored at
    // the end so body text continues unchanged.
    const int line = CurrentLine;
    const QString name = g->TextFont;
    const int size = itrunc(g->TextSize);
    const bool bold = g->Bold, italic = g->Italic, underline = g->Underline;

    DrawBorder(2);
    applyBandFont(Header);
    // Puts the header baseline one ascent below the header top, so the text's top meets the band.
    CurrentLine = itrunc(HeaderTop() + g->TextAscent());
    DrawLeft(ReplaceConstants(Header.TextLeft));
    DrawCenter(ReplaceConstants(Header.TextCenter));
    DrawRight(ReplaceConstants(Header.TextRight));
    applyBandFont(Footer);
    // Sets the footer baseline 9 dots above the footer's bottom.
    CurrentLine = FooterBottom() - 9;
    DrawLeft(ReplaceConstants(Footer.TextLeft));
    DrawCenter(ReplaceConstants(Footer.TextCenter));
    DrawRight(ReplaceConstants(Footer.TextRight));

    CurrentLine = line;
    g->TextFont = name;
    g->TextSize = size;
    g->Bold = bold;
    g->Italic = italic;
    g->Underline = underline;
}

void Page::DrawBorder(int thickness)
{
    if (!g) return;
    g->PenWidth = g->PenHeight = thickness;
    g->ForeColor = QColor(0, 0, 0);
    // The rounded frame runs from the header top to 23 dots past the footer's top, with 20-dot
    // corners.
    g->DrawRoundRect(PrintAreaLeft(), HeaderTop(), PrintAreaWidth(), FooterTop() - HeaderTop() + 23, 20, 20);
    g->ForeColor = QColor(255, 255, 255);
    // A white strip, 100 dots in from the left and 15 below the footer top, is filled over the
    // frame and then outlined with a 1-dot black pen.
    const int left = PrintAreaLeft() + 100, top = FooterTop() + 15;
    const int width = PrintAreaRight() - 200, height = 15;
    g->FillRect(left, top, width, height);
    // Restores the pen to 1 dot and black for whatever is drawn next.
    g->PenWidth = g->PenHeight = 1;
    g->ForeColor = QColor(0, 0, 0);
    g->DrawRect(left, top, width, height);
}

// ---- Columns -----------------------------------------------------------------------------------

void Page::AddColumn(const QString& name, double width, double pad)
{
    // Converts inches to dots; 3.3 inches at 72 dpi gives trunc(237.6) = 237.
    Columns.emplace_back(name, itrunc(hres() * width), itrunc(hres() * pad));
}

void Page::RemoveColumn(int n)
{
    // Columns are 1-based, so index 0 and out-of-range values are ignored.
    if (ColumnExists(n)) Columns.erase(Columns.begin() + n);
}

bool Page::ColumnExists(int n) const { return n >= 1 && n <= ColumnCount(); }

int Page::ColumnLeft(int n) const
{
    int left = PrintAreaLeft();
    // Adds the widths of columns 1 to n-1. With widths 36 and 237, ColumnLeft(3) is the print
    // area's left edge plus 273.
    for (int i = 1; i < n && i <= ColumnCount(); ++i) left += Columns[i].Width;
    return left;
}

void Page::DrawColumn(int n, const QString& text)
{
    if (!ColumnExists(n)) return;
    const Column& c = Columns[n];
    // Pads both sides: with a left edge of 39, width 237 and pad 7, the column spans 46 to 269, so
    // ColumnWidthPixels is 223.
    const int left = ColumnLeft(n) + c.Pad;
    const int right = ColumnLeft(n) + c.Width - c.Pad;
    // Stored even without graphics; GetCluePosition and NextLineColumn wrap at whatever the last
    // DrawColumn left here.
    ColumnWidthPixels = right - left;
    if (!g) return;
    int x = 0;
    // Alignment 0 is left, 1 centred and 2 right with a 2-dot gap; any other value draws at x = 0.
    switch (c.Alignment) {
    case 0:
        x = left;
        break;
    case 1:
        x = left + (right - left) / 2 - itrunc(g->StringWidth(text)) / 2;
        break;
    case 2:
        x = itrunc(right - g->StringWidth(text) - 2);
        break;
    default:
        x = 0;
        break;
    }
    Draw1(text, x, ColumnWidthPixels, false, n);
}

void Page::Draw1(const QString& text, int x, int width, bool condense, int n)
{
    if (!g) return;
    if (CurrentLine == 0) CurrentLine = BodyFirstLine();
    // Columns 1 and 2 draw on the across baseline, 3 and 4 on the down baseline, and any other
    // column on CurrentLine.
    const int baseline = (n == 1 || n == 2) ? CurrentLineAcross : (n == 3 || n == 4) ? CurrentLineDown : CurrentLine;
    g->DrawString(text, x, baseline, width, condense);
    // In two-column mode each column draw also draws the separator after column 2.
    if (globals_.cluecolumns == 2) DrawColumnLine(2, 1, text);
}

void Page::DrawColumnLine(int n, int, const QString& text)
{
    if (!g || !globals_.printclues || !ColumnExists(n)) return;
    // The separator sits on column 2's right edge and reaches down to the lower of the two clue
    // baselines.
    const int x = ColumnLeft(n) + Columns[n].Width;
    g->PenWidth = g->PenHeight = 1;
    const int bottom = std::max(CurrentLineAcross, CurrentLineDown);
    // On page 1 the line starts 10 dots above CurrentLine and is not drawn while headings are
    // being drawn. On later pages it starts at BodyTop.
    if (n == 2 && mPageNum == 1 && !heading) g->DrawLine(x, CurrentLine - 10, x, bottom);
    if (n == 2 && mPageNum > 1) {
        // Refreshes ClueHeight from the text as a side effect.
        GetCluePosition(text);
        g->DrawLine(x, BodyTop(), x, bottom);
    }
}

int Page::GetCluePosition(const QString& text)
{
    if (!g) return 0;
    ClueHeight = itrunc(g->StringHeight(text, ColumnWidthPixels));
    return ClueHeight;
}

void Page::NextLineAColumn(const QString&)
{
    // With one clue column this is a plain line advance. With two, the across side stops, and the
    // shared advance waits until the down side is done or also stopped. That advance may break the
    // page, after which both sides may print again.
    if (globals_.cluecolumns == 1) {
        NextLine(1);
    } else if (globals_.cluecolumns == 2) {
        PrintAcross = false;
        if (downcomplete || !PrintDown) {
            NextLine(1);
            PrintAcross = PrintDown = true;
        }
    }
}

void Page::NextLineDColumn(const QString&)
{
    // Stops the down side; the advance happens only once the across side is complete or also
    // waiting.
    PrintDown = false;
    if (acrosscomplete || !PrintAcross) {
        NextLine(1);
        PrintAcross = PrintDown = true;
    }
}

void Page::NextLineColumn(const QString& side, const QString& text)
{
    if (!g) return;
    const int h = itrunc(g->StringHeight(text, ColumnWidthPixels));
    if (globals_.cluecolumns == 1) {
        AClueHeight = h;
        CurrentLineAcross += h;
    } else if (globals_.cluecolumns == 2) {
        // Sides are matched without regard to case. A side whose flag is off, or any other text,
        // changes nothing.
        if (side.compare(QLatin1String("Across"), Qt::CaseInsensitive) == 0 && PrintAcross) {
            AClueHeight = h;
            CurrentLineAcross += h;
        } else if (side.compare(QLatin1String("Down"), Qt::CaseInsensitive) == 0 && PrintDown) {
            DClueHeight = h;
            CurrentLineDown += h;
        }
    }
}

// ---- Drawing aids ---------------------------------------------------------------------------

void Page::DrawCenterPic(int columns, int rows)
{
    if (!g || globals_.Clipart.isNull()) return;
    const QImage& pic = globals_.Clipart;
    // Centres a picture columns x 20 dots wide on the sheet, 10 dots below the cursor, with the
    // whole image stretched into it.
    const int left = itrunc(g->Width()) / 2 - (columns * 20) / 2;
    g->DrawPicture(pic, left, CurrentLine + 10, columns * 20, rows * 20, 0, 0, pic.width(), pic.height());
}

void Page::DrawPuzzle(int columns, int rows)
{
    if (!g) return;
    // Uses 21-dot squares on a 20-dot pitch, so neighbouring squares share their edges.
    const int left = itrunc((g->Width() - columns * 20) / 2);
    const int top = CurrentLine + 10;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) g->DrawRect(left + 20 * c, top + 20 * r, 21, 21);
}

// Outlines a band across the full print-area width with the current pen.
void Page::outlineBand(int top, int bottom)
{
    if (!g) return;
    g->DrawLine(PrintAreaLeft(), top, PrintAreaRight(), top);
    g->DrawLine(PrintAreaLeft(), top, PrintAreaLeft(), bottom);
    g->DrawLine(PrintAreaRight(), top, PrintAreaRight(), bottom);
    g->DrawLine(PrintAreaLeft(), bottom, PrintAreaRight(), bottom);
}

void Page::DEBUGDrawBodyMarginBorder(int) { outlineBand(BodyTop(), BodyBottom()); }
void Page::DEBUGDrawFooterMarginBorder(int) { outlineBand(FooterTop(), FooterBottom()); }
void Page::DEBUGDrawHeaderMarginBorder(int) { outlineBand(HeaderTop(), HeaderBottom()); }

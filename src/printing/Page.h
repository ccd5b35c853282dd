#pragma once
// The page engine of one print job: the job's printer graphics laid out as margins
// around a header band, a body band and a footer band; a current line that moves down
// the body and breaks to a new page when the body is full; the page range chosen in
// the print dialog; the optional border with header and footer texts; and the
// report's columns with the two side-by-side clue columns of the printed crossword.
//
// Margins and band heights are in inches, everything else in dots of the printer
// graphics (72 per inch). Geometry is computed at every read. Once the graphics is
// released (after the chosen last page) every operation does nothing.

#include "printing/Printer.h"

#include <QString>

#include <memory>
#include <vector>

struct Globals;

class Page {
public:
    // `globals` supplies printborder, printclues, cluecolumns and Clipart.
    Page(std::unique_ptr<Graphics> graphics, int height, int width, Printer* printer,
         Globals& globals);
    ~Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    // ---- Fields ----------------------------------------------------------------------
    std::unique_ptr<Graphics> g;   // nullptr once the job has ended
    int CurrentLine = 0;           // 0 = not yet placed
    double Spacing = 1.0;
    Printer* mPrinter = nullptr;
    int mPageNum = 1;
    HeaderFooter Header;
    HeaderFooter Footer;
    double LeftMargin = 1.0;
    double BottomMargin = 1.0;
    double TopMargin = 1.0;
    double RightMargin = 1.0;
    int mHeight = 0;
    int mWidth = 0;
    std::vector<Column> Columns{Column()};  // index 0 unused; columns from 1
    int CurrentLineAcross = 0;
    int CurrentLineDown = 0;
    int DClueHeight = 0;
    bool downcomplete = false;
    int ClueHeight = 0;
    int AClueHeight = 0;
    bool acrosscomplete = false;
    bool heading = false;
    bool PrintAcross = false;
    bool PrintDown = false;
    bool PrintNoBorder = false;
    int ColumnWidthPixels = 0;

    // ---- Geometry (dots) --------------------------------------------------------------
    int PrintAreaLeft() const;
    int PrintAreaTop() const;
    int PrintAreaWidth() const;
    int PrintAreaHeight() const;
    int PrintAreaRight() const;
    int PrintAreaBottom() const;
    int HeaderTop() const;
    int HeaderBottom() const;
    int BodyTop() const;
    int BodyFirstLine() const;
    int BodyBottom() const;
    int BodyLastLine() const;
    int FooterTop() const;
    int FooterBottom() const;
    // (ascent + 3) x Spacing, rounded; 0 without graphics.
    int LineHeight() const;
    int Number() const { return mPageNum; }

    // ---- Font of the printer graphics (read and written straight through) ------------
    bool FontBold() const;
    void setFontBold(bool on);
    QString FontName() const;
    void setFontName(const QString& name);
    int FontSize() const;
    void setFontSize(int size);
    bool FontItalic() const;
    void setFontItalic(bool on);
    bool FontUnderline() const;
    void setFontUnderline(bool on);

    // ---- Page flow -----------------------------------------------------------------
    // Moves the current line down by `count` lines; breaks the page when the body is full.
    void NextLine(double count);
    // Finishes the page being drawn (page-range rule).
    void Print();
    // Starts the next page.
    void NextPage();
    void Erase();

    // ---- Text on the current line ----------------------------------------------------
    void DrawLeft(const QString& text);
    void DrawCenter(const QString& text);
    void DrawRight(const QString& text);
    // A centred line, or a wrapped paragraph from the left; moves the line below it.
    void DrawCenterInstruct(const QString& text);
    void DrawHeaderAndFooter();
    void DrawBorder(int thickness);

    // ---- Columns -----------------------------------------------------------------------
    // Width and pad in inches.
    void AddColumn(const QString& name, double width, double pad);
    void RemoveColumn(int n);
    bool ColumnExists(int n) const;
    int ColumnCount() const { return int(Columns.size()) - 1; }
    // Left edge of column n; n = count + 1 gives the right edge of the last column.
    int ColumnLeft(int n) const;
    // Draws the text into column n on that column's line (1-2 across, 3-4 down).
    void DrawColumn(int n, const QString& text);
    void DrawColumnLine(int n, int value, const QString& text);
    // Height of the text wrapped at ColumnWidthPixels.
    int GetCluePosition(const QString& text);
    // The across / down side cannot place its clue on this page.
    void NextLineAColumn(const QString& text);
    void NextLineDColumn(const QString& text);
    void NextLineColumn(const QString& side, const QString& text);

    // ---- Drawing aids ------------------------------------------------------------------
    void DrawCenterPic(int columns, int rows);
    void DrawPuzzle(int columns, int rows);
    void DEBUGDrawBodyMarginBorder(int value);
    void DEBUGDrawFooterMarginBorder(int value);
    void DEBUGDrawHeaderMarginBorder(int value);

    Globals& globals() const { return globals_; }
    // Releases the printer graphics: the job ends.
    void releaseGraphics();

private:
    void Draw(const QString& text, int x, int width, bool condense);
    void Draw1(const QString& text, int x, int width, bool condense, int n);
    QString ReplaceConstants(const QString& text) const;
    void applyBandFont(const HeaderFooter& band);
    void outlineBand(int top, int bottom);
    bool printing() const;
    int hres() const;
    int vres() const;

    Globals& globals_;
};

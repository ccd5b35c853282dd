// Pixel probes on the rendered grid picture. Cells are addressed (column, row) and
// probes are placed relative to a cell's recorded top-left corner, in logical pixels;
// letters are recognised by their ink (some pixel of the letter colour in the cell),
// never glyph by glyph.

#include "FakePlatform.h"
#include "gridview/GridRenderer.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using gridview::RenderInput;
using gridview::RenderResult;

// The probe tables leave trailing fields at their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// One render's state: Globals lives on the heap and the window data is held by value.
struct State {
    std::unique_ptr<Globals> g = std::make_unique<Globals>();
    PlayerWndData w;
};

const QColor kBg(230, 230, 230);
const QColor kBgDark(29, 29, 29);
const QColor kFrame(90, 90, 90);
const QColor kWhite(255, 255, 255);
// Fill colours of a blank (" ") cell and of a shape cell with grid value 2.
const QColor kBlank(204, 226, 255);
const QColor kGrey220(220, 220, 220);
const QColor kGrey150(150, 150, 150);
const QColor kShapeIn(89, 141, 217);
const QColor kBlack(0, 0, 0);
const QColor kHighlightDark(252, 209, 65);
// HSV(hue of (0,120,215), 0.8, value of (0,120,215)), the fake platform's highlight.
const QColor kHighlightLight = QColor::fromHsvF(QColor(0, 120, 215).hsvHueF(), 0.8f,
                                                QColor(0, 120, 215).valueF());

// A 15 x 10 puzzle. Across 1 "CRANE" at (1,1), down 1 "CAT" at (1,1), across 2 "TOY"
// at (1,3); a blank cell at (5,5), a cell outside the shape at (6,5).
void smallPuzzle(Globals& g, PlayerWndData& w)
{
    // Cells are 1-based. Word list entries run 1..totalwords, and clnum marks the numbered start
    // cells: (1,1) carries number 1 for both CRANE and CAT, and (1,3) carries number 2.
    g.xzone = 15;
    g.yzone = 10;
    const auto put = [&](int x, int y, const char* s) { g.letter[x][y] = QString::fromLatin1(s); };
    const char* crane = "CRANE";
    // QByteArray(1, ch) turns each letter of CRANE into a one-character string for cells
    // (1,1)..(5,1).
    for (int k = 0; k < 5; ++k) put(1 + k, 1, QByteArray(1, crane[k]).constData());
    put(1, 2, "A");
    put(1, 3, "T");
    put(2, 3, "O");
    put(3, 3, "Y");
    put(5, 5, " ");
    put(6, 5, "~");
    g.grid[6][5] = 1;
    g.totalwords = 3;
    g.list[1] = QStringLiteral("CRANE"); g.listd[1] = kAcross; g.listx[1] = 1; g.listy[1] = 1;
    g.list[2] = QStringLiteral("CAT");   g.listd[2] = kDown;   g.listx[2] = 1; g.listy[2] = 1;
    g.list[3] = QStringLiteral("TOY");   g.listd[3] = kAcross; g.listx[3] = 1; g.listy[3] = 3;
    g.clnum[1][1] = 1;
    g.clnum[1][3] = 2;
    // newbmp 0 means no picture is in force, even if Clipart is set.
    g.newbmp = 0;
    w.plettercase = 1;
}

// A full 25 x 20 puzzle: every cell a letter cell.
void fullPuzzle(Globals& g, PlayerWndData&)
{
    g.xzone = 25;
    g.yzone = 20;
    // All 500 cells are letter cells. One listed word makes totalwords nonzero, so the puzzle is
    // drawn instead of the empty view.
    for (int x = 1; x <= 25; ++x)
        for (int y = 1; y <= 20; ++y) g.letter[x][y] = QStringLiteral("Q");
    g.totalwords = 1;
    g.list[1] = QStringLiteral("QQQ"); g.listd[1] = kAcross; g.listx[1] = 1; g.listy[1] = 1;
    g.clnum[1][1] = 1;
}

QImage solidPicture(const QColor& c)
{
    // A 10 x 10 picture of one colour, set as g.Clipart by the picture cases.
    QImage img(10, 10, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// ---- probes ---------------------------------------------------------------------

// A pixel: i = 0 means (dx, dy) is absolute, else relative to cell (i, j)'s corner.
struct Px {
    // tol is the largest difference allowed in each of red, green and blue.
    int i, j, dx, dy;
    QColor colour;
    int tol = 2;
};

// Player ink and peek ink differ only in the blue channel; see isPlayerInk and isPeekInk.
enum class Ink { None, Player, Peek };
// The letter ink found inside a cell.
struct CellInk {
    int i, j;
    Ink ink;
};

// Clue-number ink below the small text's baseline: present only for the large text.
struct NumberDepth {
    int i, j;
    bool large;
};

// A case with no setup values runs on a 455 x 464 canvas, in a 1000-wide window, in light mode at
// ratio 1. extra runs after the common probes for checks a table cannot express.
struct Case {
    const char* name;
    std::function<void(Globals&, PlayerWndData&)> setup;
    QSize canvas{455, 464};
    int window = 1000;
    bool dark = false;
    qreal dpr = 1.0;
    std::vector<Px> pixels;
    std::vector<CellInk> inks;
    std::vector<NumberDepth> numbers;
    std::function<void(const RenderResult&, const Globals&, const PlayerWndData&)> extra;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Maps logical coordinates to device pixels by truncating: (15.5, 30) at ratio 2.0 reads device
// pixel (31, 60).
QColor pixelAt(const QImage& img, double x, double y)
{
    const qreal r = img.devicePixelRatio();
    return img.pixelColor(int(x * r), int(y * r));
}

// Alpha is not compared.
bool near(const QColor& a, const QColor& b, int tol)
{
    return std::abs(a.red() - b.red()) <= tol && std::abs(a.green() - b.green()) <= tol &&
           std::abs(a.blue() - b.blue()) <= tol;
}

// Both inks need red and green below 30. Blue 185..215 is player ink and blue 240 or more is peek
// ink, so the ranges never overlap, and blended edge pixels between them match neither.
bool isPlayerInk(const QColor& c) { return c.red() < 30 && c.green() < 30 && c.blue() >= 185 && c.blue() <= 215; }
bool isPeekInk(const QColor& c) { return c.red() < 30 && c.green() < 30 && c.blue() >= 240; }

// Scans the cell interior in device pixels, skipping the frame line at the corner. For cell (1,1)
// of the small puzzle at ratio 1 it scans x 3..31 and y 8..51. Peek wins if both inks are found,
// and that case is also reported as a failure.
Ink inkIn(const QImage& img, const RenderResult& r, int i, int j)
{
    const qreal dpr = img.devicePixelRatio();
    const int x0 = int((r.pgridx[i][j] + 1) * dpr), x1 = int((r.pgridx[i][j] + r.xbox) * dpr);
    const int y0 = int((r.pgridy[i][j] + 1) * dpr), y1 = int((r.pgridy[i][j] + r.ybox) * dpr);
    bool player = false, peek = false;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const QColor c = img.pixelColor(x, y);
            player = player || isPlayerInk(c);
            peek = peek || isPeekInk(c);
        }
    EXPECT_FALSE(player && peek) << "both inks in cell " << i << "," << j;
    return peek ? Ink::Peek : player ? Ink::Player : Ink::None;
}

// Dark ink of a clue number in rows y+11..y+13 (below the small text's baseline at y+9).
bool numberInkBelowSmallBaseline(const QImage& img, const RenderResult& r, int i, int j)
{
    // A pixel counts as dark when every channel is below 110.
    for (int dy = 11; dy <= 13; ++dy)
        for (int dx = 3; dx <= 12; ++dx) {
            const QColor c = pixelAt(img, r.pgridx[i][j] + dx, r.pgridy[i][j] + dy);
            if (c.red() < 110 && c.green() < 110 && c.blue() < 110) return true;
        }
    return false;
}

// Height in logical pixels of the player's ink in a cell.
int inkHeight(const QImage& img, const RenderResult& r, int i, int j)
{
    // Reads pixelColor in logical coordinates without scaling, so it is only meaningful at ratio
    // 1; every case that uses it runs at 1.0. It returns 0 when the cell holds no player ink.
    int top = 1 << 30, bottom = -1;
    for (int y = r.pgridy[i][j] + 1; y < r.pgridy[i][j] + r.ybox; ++y)
        for (int x = r.pgridx[i][j] + 1; x < r.pgridx[i][j] + r.xbox; ++x)
            if (isPlayerInk(img.pixelColor(x, y))) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return bottom < 0 ? 0 : bottom - top + 1;
}

const std::vector<Case>& cases()
{
    static const std::vector<Case> all = {
        {"Example25x20Geometry", fullPuzzle, {455, 464}, 1000, false, 1.0,
         {{0, 0, 0, 0, kBg}, {0, 0, 2, 12, kFrame}, {1, 1, 5, 11, kWhite}, {25, 20, 18, 22, kFrame},
          {0, 0, 453, 440, kBg}},
         {},
         {},
         [](const RenderResult& r, const Globals&, const PlayerWndData&) {
             // With 25 x 20 cells on 455 x 464, cells are 18 x 22 from (2, 12). The last column is
             // at 2 + 24 x 18 = 434 and the last row at 12 + 19 x 22 = 430. Index 0 is never
             // written, so it keeps the -1 filled in by the test.
             EXPECT_EQ(r.xbox, 18);
             EXPECT_EQ(r.ybox, 22);
             EXPECT_EQ(r.pgridx[1][1], 2);
             EXPECT_EQ(r.pgridy[1][1], 12);
             for (int j = 1; j <= 20; ++j) EXPECT_EQ(r.pgridx[25][j], 434);
             for (int i = 1; i <= 25; ++i) EXPECT_EQ(r.pgridy[i][20], 430);
             EXPECT_EQ(r.pgridx[0][0], -1);
         }},
        {"Example15x10Geometry", smallPuzzle, {455, 464}, 1000, false, 1.0,
         {{0, 0, 0, 0, kBg}, {0, 0, 2, 7, kFrame}, {1, 1, 30, 45, kFrame}},
         {},
         {},
         [](const RenderResult& r, const Globals&, const PlayerWndData&) {
             // Cells are 30 x 45 from (2, 7), so cell (15,10) sits at 2 + 14 x 30 = 422 and 7 + 9
             // x 45 = 412.
             EXPECT_EQ(r.xbox, 30);
             EXPECT_EQ(r.ybox, 45);
             EXPECT_EQ(r.pgridx[1][1], 2);
             EXPECT_EQ(r.pgridy[1][1], 7);
             EXPECT_EQ(r.pgridx[15][10], 2 + 14 * 30);
             EXPECT_EQ(r.pgridy[15][10], 7 + 9 * 45);
             // Written for columns 1..15 and rows 1..10 only.
             EXPECT_EQ(r.pgridx[16][1], -1);
             EXPECT_EQ(r.pgridy[1][11], -1);
             EXPECT_EQ(r.pgridx[25][20], -1);
         }},
        {"FillsAndFramesLight", smallPuzzle, {455, 464}, 1000, false, 1.0,
         {{1, 1, 15, 30, kWhite}, {1, 1, 0, 0, kFrame}, {1, 1, 30, 45, kFrame}, {1, 1, 15, 0, kFrame},
          {5, 5, 15, 30, kBlank}, {6, 5, 15, 30, kGrey220},  // outside the shape, no picture
          {7, 7, 15, 30, kBg}, {7, 7, 0, 0, kBg}}},  // empty cell with the shape off: nothing
        {"FillsAndFramesDark", smallPuzzle, {455, 464}, 1000, true, 1.0,
         {{0, 0, 0, 0, kBgDark}, {1, 1, 15, 30, kGrey220}, {1, 1, 0, 0, kFrame}, {5, 5, 15, 30, kBlank},
          {6, 5, 15, 30, kGrey150}, {7, 7, 15, 30, kBgDark}}},
        {"ShapeOn",
         [](Globals& g, PlayerWndData& w) {
             smallPuzzle(g, w);
             // With the shape applied, grid value 1 fills grey, 2 fills the shape colour, and 0
             // leaves background with frames still drawn.
             g.applyshape = 1;
             g.grid[7][7] = 1;
             g.grid[8][7] = 2;
             g.grid[9][7] = 0;
         },
         {455, 464}, 1000, false, 1.0,
         {{7, 7, 15, 30, kGrey220}, {7, 7, 0, 0, kFrame}, {8, 7, 15, 30, kShapeIn}, {8, 7, 0, 10, kFrame},
          {9, 7, 15, 30, kBg}, {9, 7, 30, 10, kFrame}}},
        {"ShapeOnDark",
         [](Globals& g, PlayerWndData& w) {
             smallPuzzle(g, w);
             g.applyshape = 1;
             g.grid[7][7] = 1;
             g.grid[8][7] = 2;
         },
         {455, 464}, 1000, true, 1.0,
         {{7, 7, 15, 30, kGrey220}, {8, 7, 15, 30, kShapeIn}, {8, 7, 0, 10, kFrame}}},
        {"ShadowWithPicture",
         [](Globals& g, PlayerWndData& w) {
             smallPuzzle(g, w);
             // 0.8 x 200 + 0.2 x 255 = 211 and 0.2 x 255 = 51, which gives the expected (51, 211,
             // 51). The shadow is probed just past cell (5,1), the last CRANE cell, and just below
             // TOY's start cell.
             g.Clipart = solidPicture(QColor(0, 200, 0));
             g.newbmp = 1;
         },
         {455, 464}, 1000, false, 1.0,
         {// 80 % of the picture over a white new picture
          {0, 0, 0, 0, QColor(51, 211, 51), 3},
          // the shadow shows right of and below a cell where no later cell covers it
          {5, 1, 32, 10, kBlack}, {5, 1, 33, 44, kBlack}, {1, 3, 10, 47, kBlack},
          {5, 1, 32, 2, QColor(51, 211, 51), 3},  // above the shadow's top
          // a letter cell outside the shape keeps the letter-cell colour with a picture
          {6, 5, 15, 30, kWhite}, {1, 1, 15, 30, kWhite}}},
        {"LeftoverPictureNotInForce",
         [](Globals& g, PlayerWndData& w) {
             smallPuzzle(g, w);
             g.Clipart = solidPicture(QColor(0, 200, 0));
             // With newbmp 0 the Clipart is ignored, so even in dark mode the top-left stays white
             // and no shadow appears.
             g.newbmp = 0;
         },
         {455, 464}, 1000, true, 1.0,
         {// no background: the new picture stays as created, and no shadow
          {0, 0, 0, 0, kWhite}, {5, 1, 32, 10, kWhite}, {6, 5, 15, 30, kGrey150}}},
        {"HighlightLight",
         [](Globals& g, PlayerWndData& w) {
             smallPuzzle(g, w);
             // Probe (27, 42) lies near the cell's bottom-right corner, away from the letter. A
             // cell holding a player letter takes the highlight derived from the platform colour;
             // (3,1), with no player letter, stays white.
             g.pletter[1][1] = QStringLiteral("c");
             g.pletter[2][1] = QStringLiteral("r");
         },
         {455, 464}, 1000, false, 1.0,
         {{1, 1, 27, 42, kHighlightLight}, {1, 1, 0, 0, kFrame}, {2, 1, 27, 42, kHighlightLight},
          {3, 1, 27, 42, kWhite}},
         {{1, 1, Ink::Player}, {2, 1, Ink::Player}, {3, 1, Ink::None}}},
        {"HighlightDark",
         [](Globals& g, PlayerWndData& w) {
             smallPuzzle(g, w);
             // In dark mode the highlight is the fixed yellow, even though the platform highlight
             // passed in is still (0, 120, 215).
             g.pletter[2][1] = QStringLiteral("R");
         },
         {455, 464}, 1000, true, 1.0,
         {{2, 1, 27, 42, kHighlightDark}, {3, 1, 27, 42, kGrey220}},
         {{2, 1, Ink::Player}}},
        {"NoHighlightWhileCountersDiffer",
         [](Globals& g, PlayerWndData& w) {
             smallPuzzle(g, w);
             g.pletter[2][1] = QStringLiteral("R");
             // With letterlength and currentletter unequal, the player letter is drawn but its
             // cell is not highlighted.
             w.letterlength = 2;
             w.currentletter = 1;
         },
         {455, 464}, 1000, false, 1.0,
         {{2, 1, 27, 42, kWhite}},
         {{2, 1, Ink::Player}}},
        {"FirstLetterPeekRevealsStartCellOnly",
         [](Globals& g, PlayerWndData& w) {
             smallPuzzle(g, w);
             // The start cell (1,1) and the player-filled (2,1) show peek ink, CAT's later cells
             // show none, and neither cell is highlighted.
             g.hints = 1;
             w.playpick = 2;  // the down word; its start cell also starts an across word
             g.pletter[2][1] = QStringLiteral("R");
         },
         {455, 464}, 1000, false, 1.0,
         {{1, 1, 27, 42, kWhite}, {2, 1, 27, 42, kWhite}},  // no highlight during a peek
         {{1, 1, Ink::Peek}, {2, 1, Ink::Peek}, {1, 2, Ink::None}, {1, 3, Ink::None}, {3, 1, Ink::None}}},
        {"FirstLetterPeekWithoutNumberRevealsNothing",
         [](Globals& g, PlayerWndData& w) {
             smallPuzzle(g, w);
             // Zeroing every clue number makes the first-letter peek reveal nothing.
             for (auto& col : g.clnum) col.fill(0);  // not numbered yet
             g.hints = 1;
             w.playpick = 1;
         },
         {455, 464}, 1000, false, 1.0,
         {},
         {{1, 1, Ink::None}, {2, 1, Ink::None}, {1, 2, Ink::None}, {5, 1, Ink::None}}},
        {"FirstLetterPeekWithoutCurrentWord",
         [](Globals& g, PlayerWndData& w) {
             smallPuzzle(g, w);
             g.hints = 1;
             w.playpick = 0;
             g.pletter[1][1] = QStringLiteral("C");
             g.pletter[2][1] = QStringLiteral("R");
         },
         {455, 464}, 1000, false, 1.0,
         // the first letter cell in the peek style, every later one the normal way
         {{1, 1, 27, 42, kWhite}, {2, 1, 27, 42, kHighlightLight}},
         {{1, 1, Ink::Peek}, {2, 1, Ink::Player}, {1, 2, Ink::None}},
         {},
         [](const RenderResult& r, const Globals& g, const PlayerWndData&) {
             // render only reports selectClueFirst. DrawGrid.FirstLetterPeekWithoutCurrentWord...
             // below checks that drawgrid clears hints and shows the message.
             EXPECT_TRUE(r.selectClueFirst);
             EXPECT_EQ(g.hints, 1);  // the pure renderer leaves the state alone
         }},
        {"VowelPeek",
         [](Globals& g, PlayerWndData& w) {
             smallPuzzle(g, w);
             // Peek ink appears on A, e, A and O. C, n, Y, the blank cell and the "~" cell get
             // none. In dark mode peeked cells turn white while an unpeeked letter cell stays
             // grey.
             g.hints = 2;
             g.letter[4][1] = QStringLiteral("n");
             g.letter[5][1] = QStringLiteral("e");  // lower-case vowels count too
             w.plettercase = 0;
         },
         {455, 464}, 1000, true, 1.0,
         {{3, 1, 27, 42, kWhite}, {5, 1, 27, 42, kWhite}, {2, 1, 27, 42, kGrey220}},
         {{3, 1, Ink::Peek}, {5, 1, Ink::Peek}, {1, 2, Ink::Peek}, {2, 3, Ink::Peek}, {1, 1, Ink::None},
          {4, 1, Ink::None}, {3, 3, Ink::None}, {5, 5, Ink::None}, {6, 5, Ink::None}}},
        {"PeekModeOtherThanOneOrTwo",
         [](Globals& g, PlayerWndData& w) {
             smallPuzzle(g, w);
             // A hints value of 3 draws as if no peek were active.
             g.hints = 3;
             g.pletter[3][1] = QStringLiteral("A");
         },
         {455, 464}, 1000, false, 1.0,
         {{3, 1, 27, 42, kHighlightLight}},
         {{3, 1, Ink::Player}, {1, 2, Ink::None}}},
        {"PictureZoneCellsShowNoPeek",
         [](Globals& g, PlayerWndData& w) {
             smallPuzzle(g, w);
             g.hints = 2;
             // Cells with playgrid 1 get no peek ink. (3,1) still shows the player letter with its
             // highlight.
             w.playgrid[3][1] = 1;
             w.playgrid[1][2] = 1;
             g.pletter[3][1] = QStringLiteral("A");
         },
         {455, 464}, 1000, false, 1.0,
         {{3, 1, 27, 42, kHighlightLight}, {1, 2, 27, 42, kWhite}},
         {{3, 1, Ink::Player}, {1, 2, Ink::None}, {2, 3, Ink::Peek}}},
        {"ShowSolution",
         [](Globals& g, PlayerWndData& w) {
             smallPuzzle(g, w);
             // The solution shows peek ink in every letter cell except the playgrid 1 cell (4,1)
             // and the "~" cell.
             w.showsolution = 1;
             w.playgrid[4][1] = 1;
         },
         {455, 464}, 1000, false, 1.0,
         {},
         {{1, 1, Ink::Peek}, {5, 1, Ink::Peek}, {3, 3, Ink::Peek}, {6, 5, Ink::None}, {4, 1, Ink::None}}},
        {"NarrowWindowText",
         [](Globals& g, PlayerWndData& w) {
             smallPuzzle(g, w);
             // The two window cases differ only in width, 1379 against 1380, which switches both
             // the letter size and the clue-number depth.
             g.clnum[3][1] = 8;
             g.pletter[4][1] = QStringLiteral("H");
         },
         {455, 464}, 1379, false, 1.0,
         {},
         {{4, 1, Ink::Player}},
         {{1, 1, false}, {3, 1, false}},
         [](const RenderResult& r, const Globals&, const PlayerWndData&) {
             // "H" at 0.6 x 45 = 27 points: cap height about 18 pixels
             const int h = inkHeight(r.picture, r, 4, 1);
             EXPECT_GE(h, 16);
             EXPECT_LE(h, 19);
         }},
        {"WideWindowText",
         [](Globals& g, PlayerWndData& w) {
             smallPuzzle(g, w);
             g.clnum[3][1] = 8;
             g.pletter[4][1] = QStringLiteral("H");
         },
         {455, 464}, 1380, false, 1.0,
         {},
         {{4, 1, Ink::Player}},
         {{1, 1, true}, {3, 1, true}},
         [](const RenderResult& r, const Globals&, const PlayerWndData&) {
             // 0.7 x 45 = 31.5 points: cap height about 21 pixels
             const int h = inkHeight(r.picture, r, 4, 1);
             EXPECT_GE(h, 20);
             EXPECT_LE(h, 23);
         }},
        {"HighDpiPictureLogicalGeometry",
         [](Globals& g, PlayerWndData& w) {
             smallPuzzle(g, w);
             g.pletter[2][1] = QStringLiteral("R");
         },
         {455, 464}, 1000, false, 2.0,
         {{0, 0, 0, 0, kBg}, {0, 0, 2, 7, kFrame}, {1, 1, 15, 30, kWhite}, {2, 1, 27, 42, kHighlightLight}},
         {{2, 1, Ink::Player}, {3, 1, Ink::None}},
         {},
         [](const RenderResult& r, const Globals&, const PlayerWndData&) {
             // Picture size is in device pixels (455 x 464 at ratio 2), while the geometry stays
             // logical: 2 + 30 = 32.
             EXPECT_EQ(r.picture.size(), QSize(910, 928));
             EXPECT_DOUBLE_EQ(r.picture.devicePixelRatio(), 2.0);
             EXPECT_EQ(r.xbox, 30);
             EXPECT_EQ(r.pgridx[2][1], 32);
         }},
        {"TinyCanvasBackgroundOnly", fullPuzzle, {29, 24}, 1000, false, 1.0,
         {{0, 0, 0, 0, kBg}, {0, 0, 2, 2, kBg}, {0, 0, 28, 23, kBg}},
         {},
         {},
         [](const RenderResult& r, const Globals&, const PlayerWndData&) {
             // A 29 x 24 canvas gets background only: no cell size, no corners, and pgridx keeps
             // its -1.
             EXPECT_EQ(r.picture.size(), QSize(29, 24));
             EXPECT_EQ(r.xbox, 0);
             EXPECT_FALSE(r.cornersWritten);
             EXPECT_EQ(r.pgridx[1][1], -1);
         }},
        {"TinyCanvasBackgroundOnlyDarkPicture",
         [](Globals& g, PlayerWndData& w) {
             fullPuzzle(g, w);
             // 80 % of a black picture over white gives 0.2 x 255 = 51 in each channel, and that
             // replaces the dark background.
             g.Clipart = solidPicture(QColor(0, 0, 0));
             g.newbmp = 1;
         },
         {3, 2}, 1000, true, 1.0,
         {{0, 0, 2, 1, QColor(51, 51, 51), 3}}},
        {"GridSizeZero",
         [](Globals& g, PlayerWndData& w) {
             fullPuzzle(g, w);
             // With no columns xbox is 0, but ybox is still 22, the same as for 20 rows on this
             // canvas.
             g.xzone = 0;
         },
         {455, 464}, 1000, true, 1.0,
         {{0, 0, 0, 0, kBgDark}, {0, 0, 227, 232, kBgDark}},
         {},
         {},
         [](const RenderResult& r, const Globals&, const PlayerWndData&) {
             EXPECT_EQ(r.xbox, 0);
             EXPECT_EQ(r.ybox, 22);
             EXPECT_FALSE(r.cornersWritten);
         }},
        {"GridBeyondTheArraysDrawsOnly25Columns",
         [](Globals& g, PlayerWndData& w) {
             fullPuzzle(g, w);
             g.xzone = 30;
             g.yzone = 24;
         },
         {455, 464}, 1000, false, 1.0,
         // origin for 30 x 24 cells of 15 x 19; columns 26.. and rows 21.. stay undrawn
         {{0, 0, 2, 4, kFrame}, {0, 0, 2 + 25 * 15 + 5, 20, kBg}, {0, 0, 20, 4 + 20 * 19 + 5, kBg}},
         {},
         {},
         [](const RenderResult& r, const Globals&, const PlayerWndData&) {
             // 30 x 24 cells give 15 x 19 from (2, 4), but only columns up to 25 and rows up to 20
             // are drawn. Cell (25,20) sits at 2 + 24 x 15 = 362 and 4 + 19 x 19 = 365.
             EXPECT_EQ(r.xbox, 15);
             EXPECT_EQ(r.ybox, 19);
             EXPECT_EQ(r.pgridx[25][20], 2 + 24 * 15);
             EXPECT_EQ(r.pgridy[25][20], 4 + 19 * 19);
         }},
    };
    return all;
}

class GridProbe : public ::testing::TestWithParam<Case> {};

TEST_P(GridProbe, Pixels)
{
    const Case& c = GetParam();
    State s;
    // Corners are prefilled with -1 so that entries the renderer does not write can be told apart.
    for (auto& col : s.w.pgridx) col.fill(-1);
    for (auto& col : s.w.pgridy) col.fill(-1);
    c.setup(*s.g, s.w);
    RenderInput in;
    in.canvas = c.canvas;
    in.windowWidth = c.window;
    in.appearance.dark = c.dark;
    // Fixed so that kHighlightLight, derived from the same colour, matches.
    in.appearance.highlight = QColor(0, 120, 215);
    in.devicePixelRatio = c.dpr;

    const RenderResult r = gridview::render(*s.g, s.w, in);
    ASSERT_FALSE(r.picture.isNull());
    const QImage& img = r.picture;

    for (const Px& p : c.pixels) {
        // A probe with i = 0 is absolute; otherwise it is offset from the cell's recorded corner.
        const int x = p.i ? r.pgridx[p.i][p.j] + p.dx : p.dx;
        const int y = p.i ? r.pgridy[p.i][p.j] + p.dy : p.dy;
        const QColor got = pixelAt(img, x, y);
        EXPECT_TRUE(near(got, p.colour, p.tol))
            << "pixel (" << x << "," << y << ") of cell " << p.i << "," << p.j << ": got " << got.red()
            << "," << got.green() << "," << got.blue() << " want " << p.colour.red() << ","
            << p.colour.green() << "," << p.colour.blue();
    }
    for (const CellInk& k : c.inks)
        EXPECT_EQ(int(inkIn(img, r, k.i, k.j)), int(k.ink)) << "ink of cell " << k.i << "," << k.j;
    for (const NumberDepth& n : c.numbers)
        EXPECT_EQ(numberInkBelowSmallBaseline(img, r, n.i, n.j), n.large) << "number of cell " << n.i << "," << n.j;
    if (c.extra) c.extra(r, *s.g, s.w);
}

INSTANTIATE_TEST_SUITE_P(Render, GridProbe, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// ---- the entry points ---------------------------------------------------------------

RenderInput plainInput(QSize canvas)
{
    RenderInput in;
    in.canvas = canvas;
    in.windowWidth = 1000;
    return in;
}

TEST(DrawGrid, StoresPictureGeometryAndModule)
{
    // fake::Platform records dialogs in fp.dialogs. A plain drawing must leave that list empty.
    fake::Platform fp;
    State s;
    smallPuzzle(*s.g, s.w);
    // drawgrid stores the picture, the module name and the geometry in the state, where render
    // only returns them.
    const RenderResult r = gridview::drawgrid(*s.g, s.w, plainInput({455, 464}));
    EXPECT_EQ(s.g->rsMyModule, QStringLiteral("drawgrid"));
    EXPECT_EQ(s.g->Buffpicture.size(), QSize(455, 464));
    EXPECT_EQ(s.g->Buffpicture.pixelColor(0, 0), kBg);
    EXPECT_EQ(s.w.xbox, 30);
    EXPECT_EQ(s.w.ybox, 45);
    EXPECT_EQ(s.w.pgridx[15][10], r.pgridx[15][10]);
    EXPECT_EQ(s.w.pgridy[15][10], 7 + 9 * 45);
    EXPECT_TRUE(fp.dialogs.simpleMessages.isEmpty());
}

TEST(DrawGrid, FirstLetterPeekWithoutCurrentWordEndsThePeekWithOneMessage)
{
    fake::Platform fp;
    State s;
    smallPuzzle(*s.g, s.w);
    s.g->hints = 1;
    s.w.playpick = 0;
    // drawgrid sets hints to 0 and shows the message. Because hints is then 0, the second drawing
    // adds no second message.
    gridview::drawgrid(*s.g, s.w, plainInput({455, 464}));
    EXPECT_EQ(s.g->hints, 0);
    EXPECT_EQ(fp.dialogs.simpleMessages, QStringList{QStringLiteral("Select a clue first")});
    // The next drawing is a plain one.
    gridview::drawgrid(*s.g, s.w, plainInput({455, 464}));
    EXPECT_EQ(fp.dialogs.simpleMessages.size(), 1);
}

TEST(DrawGrid, NoPuzzleDrawsTheEmptyGridAndKeepsTheCorners)
{
    fake::Platform fp;
    State s;
    s.g->xzone = 25;
    s.g->yzone = 20;
    s.g->totalwords = 0;
    s.w.pgridx[3][4] = 77;
    // Here the window data is not prefilled with -1. The empty view writes the cell size but no
    // corners, so (3,4) keeps 77 and (1,1) keeps its initial 0.
    const RenderResult r = gridview::drawgrid(*s.g, s.w, plainInput({455, 464}));
    EXPECT_TRUE(r.emptyView);
    EXPECT_EQ(s.w.xbox, 18);
    EXPECT_EQ(s.w.ybox, 22);
    EXPECT_EQ(s.w.pgridx[3][4], 77);
    EXPECT_EQ(s.w.pgridx[1][1], 0);
    EXPECT_EQ(s.g->rsMyModule, QStringLiteral("drawgrid"));
}

TEST(DrawGrid, ZeroSizedCanvasReturns)
{
    fake::Platform fp;
    State s;
    fullPuzzle(*s.g, s.w);
    // A zero-sized canvas yields a null picture and leaves xbox at 0; drawgrid1 likewise leaves
    // Buffpicture null.
    const RenderResult r = gridview::drawgrid(*s.g, s.w, plainInput({0, 0}));
    EXPECT_TRUE(r.picture.isNull());
    EXPECT_EQ(s.w.xbox, 0);
    gridview::drawgrid1(*s.g, s.w, plainInput({0, 0}));
    EXPECT_TRUE(s.g->Buffpicture.isNull());
}

TEST(DrawGrid, CurrentInputAsksThePlatform)
{
    fake::Platform fp;
    fp.appearance.dark = true;
    fp.appearance.highlightColour = QColor(10, 20, 30);
    fp.screen.ratio = 1.5;
    // currentInput takes dark mode, highlight and pixel ratio from the platform, and passes the
    // canvas and window width through unchanged.
    const RenderInput in = gridview::currentInput({300, 200}, 1400);
    EXPECT_TRUE(in.appearance.dark);
    EXPECT_EQ(in.appearance.highlight, QColor(10, 20, 30));
    EXPECT_DOUBLE_EQ(in.devicePixelRatio, 1.5);
    EXPECT_EQ(in.canvas, QSize(300, 200));
    EXPECT_EQ(in.windowWidth, 1400);
}

}  // namespace

namespace {

// A recycled picture is drawn over completely: filled with a colour that no drawing
// uses, it must come out identical to a drawing on fresh memory, for every kind of
// background and at a fractional pixel ratio.
TEST(DrawGrid, RecycledPictureIsCoveredCompletely)
{
    // Magenta, used to fill the old picture before reuse.
    const QColor sentinel(255, 0, 255);
    struct Variant {
        const char* name;
        std::function<void(Globals&, PlayerWndData&)> setup;
        qreal dpr;
    };
    const std::vector<Variant> variants = {
        {"plain", smallPuzzle, 1.0},
        {"plain 1.5", smallPuzzle, 1.5},
        {"full 2", fullPuzzle, 2.0},
        {"shape",
         [](Globals& g, PlayerWndData& w) {
             smallPuzzle(g, w);
             g.applyshape = 1;
             g.grid[9][9] = 2;
         },
         1.25},
        {"picture",
         [](Globals& g, PlayerWndData& w) {
             smallPuzzle(g, w);
             g.Clipart = solidPicture(QColor(10, 20, 30));
             g.newbmp = 1;
         },
         1.5},
        {"leftover picture",
         [](Globals& g, PlayerWndData& w) {
             smallPuzzle(g, w);
             g.Clipart = solidPicture(QColor(10, 20, 30));
         },
         1.0},
        {"oversized grid",
         [](Globals& g, PlayerWndData& w) {
             fullPuzzle(g, w);
             g.xzone = 31;
         },
         1.5},
        {"empty view", [](Globals&, PlayerWndData&) {}, 1.5},
    };
    for (const Variant& v : variants) {
        State s;
        // Set before setup, so setups that need other sizes override it.
        s.g->xzone = 25;
        s.g->yzone = 20;
        v.setup(*s.g, s.w);
        RenderInput in = plainInput({455, 464});
        in.devicePixelRatio = v.dpr;
        const RenderResult fresh = gridview::render(*s.g, s.w, in);
        QImage old(fresh.picture.size(), QImage::Format_RGB32);
        old.fill(sentinel);
        const uchar* memory = old.constBits();
        // The old picture is moved in, so its memory has one owner; render must reuse that memory
        // (same constBits), and the result must match the fresh one pixel for pixel under QImage
        // ==.
        const RenderResult again = gridview::render(*s.g, s.w, in, std::move(old));
        EXPECT_EQ(again.picture.constBits(), memory) << v.name << ": memory not reused";
        EXPECT_TRUE(again.picture == fresh.picture) << v.name;
    }
}

TEST(DrawGrid, SharedPictureIsNotDrawnOver)
{
    State s;
    smallPuzzle(*s.g, s.w);
    QImage old(455, 464, QImage::Format_RGB32);
    old.fill(Qt::red);
    // holder shares old's data, so old is passed by copy with a second owner. render must allocate
    // new memory and leave holder's pixels red.
    const QImage holder = old;  // someone else still shows it
    const RenderResult r = gridview::render(*s.g, s.w, plainInput({455, 464}), old);
    EXPECT_NE(r.picture.constBits(), holder.constBits());
    EXPECT_EQ(holder.pixelColor(100, 100), QColor(Qt::red));
}

}  // namespace

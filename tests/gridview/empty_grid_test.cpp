// The empty grid: background, the frames of a 25 x 20 block and the logo.

#include "FakePlatform.h"
#include "gridview/GridRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The probe tables leave trailing fields at their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// Expected colours: the light and dark backgrounds and the frame colour, which is the same in both
// modes.
const QColor kBg(230, 230, 230);
const QColor kBgDark(29, 29, 29);
const QColor kFrame(90, 90, 90);

// One probe, in logical pixels; the test skips any probe whose x lies left of 0 or at or beyond
// the canvas width.
struct Px {
    int x, y;
    QColor colour;
};

// One scenario: canvas size, grid size in cells (xzone by yzone), word count, dark mode and pixel
// ratio as input, then the cell size drawgrid1 must store in the window data, the probes and the
// logo threshold.
struct EmptyCase {
    const char* name;
    QSize canvas;
    int xzone, yzone, totalwords;
    bool dark;
    qreal dpr;
    int xbox, ybox;
    std::vector<Px> pixels;
    int logoPixelsAtLeast;  // pixels of neither background nor frame colour; -1: none at all
};

// gtest calls this to print a failing parameter, so only the case name is shown instead of a byte
// dump.
void PrintTo(const EmptyCase& c, std::ostream* os) { *os << c.name; }

// Built once on first use; ValuesIn copies the cases from this static vector. The origins in the
// first two cases agree with centring: (700 - 25 x 27) / 2 = 12 and (500 - 20 x 24) / 2 = 10; (455
// - 25 x 18) / 2 = 2 and (464 - 20 x 22) / 2 = 12, with halves rounded down.
const std::vector<EmptyCase>& cases()
{
    static const std::vector<EmptyCase> all = {
        // cells 27 x 24, origin (12, 10)
        {"Canvas700x500", {700, 500}, 25, 20, 0, false, 1.0, 27, 24,
         {{12, 10, kFrame}, {12 + 27, 20, kFrame}, {12 + 27 * 25, 15, kFrame}, {12 + 27 * 25 + 1, 15, kBg},
          {11, 15, kBg}, {17, 15, kBg}, {30, 10 + 24 * 20, kFrame}, {30, 10 + 24 * 20 + 1, kBg}, {0, 0, kBg}},
         2000},
        // cells 18 x 22, origin (2, 12): a 21st row would fit but gets no frame
        {"Canvas455x464", {455, 464}, 25, 20, 0, false, 1.0, 18, 22,
         {{2, 12, kFrame}, {2, 452, kFrame}, {2, 460, kBg}, {452, 20, kFrame}}, 2000},
        {"Dark", {700, 500}, 25, 20, 0, true, 1.0, 27, 24, {{0, 0, kBgDark}, {17, 15, kBgDark}, {12, 10, kFrame}},
         2000},
        {"PuzzleInMemoryShowsNoLogo", {700, 500}, 25, 20, 3, false, 1.0, 27, 24, {{355, 255, kBg}}, -1},
        {"NegativeWordCountShowsNoLogo", {700, 500}, 25, 20, -1, false, 1.0, 27, 24, {{12, 10, kFrame}}, -1},
        // a size left behind by a refused document: 15 columns of 46 from x = -225
        {"LeftoverGridSize15x20", {700, 500}, 15, 20, 0, false, 1.0, 46, 24,
         {{-225 + 46 * 5, 15, kFrame}, {-225 + 46 * 15, 15, kFrame}, {-225 + 46 * 15 + 5, 15, kBg}}, 2000},
        {"TinyCanvasBackgroundOnly", {29, 24}, 25, 20, 0, false, 1.0, 0, 0,
         {{0, 0, kBg}, {14, 12, kBg}, {28, 23, kBg}}, -1},
        {"GridSizeZero", {700, 500}, 0, 20, 0, true, 1.0, 0, 24, {{12, 10, kBgDark}, {350, 250, kBgDark}}, -1},
        {"HighDpi", {700, 500}, 25, 20, 0, false, 2.0, 27, 24, {{12, 10, kFrame}, {17, 15, kBg}}, 8000},
    };
    return all;
}

class EmptyGrid : public ::testing::TestWithParam<EmptyCase> {};

TEST_P(EmptyGrid, Probes)
{
    const EmptyCase& c = GetParam();
    auto g = std::make_unique<Globals>();
    PlayerWndData w;
    g->xzone = c.xzone;
    g->yzone = c.yzone;
    g->totalwords = c.totalwords;
    w.pgridx[5][5] = 123;
    gridview::RenderInput in;
    in.canvas = c.canvas;
    in.appearance.dark = c.dark;
    in.devicePixelRatio = c.dpr;

    // drawgrid1 writes its picture to g->Buffpicture, its name to rsMyModule and the cell size to
    // w.xbox and w.ybox.
    const gridview::RenderResult r = gridview::drawgrid1(*g, w, in);
    EXPECT_EQ(g->rsMyModule, QStringLiteral("drawgrid"));
    EXPECT_EQ(w.xbox, c.xbox);
    EXPECT_EQ(w.ybox, c.ybox);
    EXPECT_EQ(w.pgridx[5][5], 123);
    EXPECT_FALSE(r.cornersWritten);
    const QImage& img = g->Buffpicture;
    // The picture is sized in device pixels: the 700 x 500 canvas at ratio 2.0 gives 1400 x 1000.
    ASSERT_EQ(img.size(), c.canvas * c.dpr);
    EXPECT_DOUBLE_EQ(img.devicePixelRatio(), c.dpr);
    for (const Px& p : c.pixels) {
        if (p.x < 0 || p.x >= c.canvas.width()) continue;
        // Colours are compared as "#rrggbb" strings, so alpha is ignored and a failure prints
        // readable hex.
        EXPECT_EQ(img.pixelColor(int(p.x * c.dpr), int(p.y * c.dpr)).name().toStdString(), p.colour.name().toStdString())
            << "at " << p.x << "," << p.y;
    }

    // The logo lies inside (W/3, H/4, W/3, H/2) and nowhere else.
    const QRectF logoRect(c.canvas.width() / 3.0, c.canvas.height() / 4.0, c.canvas.width() / 3.0,
                          c.canvas.height() / 2.0);
    const QColor bg = c.dark ? kBgDark : kBg;
    int inside = 0, outside = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor px = img.pixelColor(x, y);
            // Any pixel that is neither background nor frame counts as logo ink.
            if (px == bg || px == kFrame) continue;
            // Device pixels are mapped back to logical ones by dividing by the ratio, and the rect
            // is widened by one logical pixel on each side. For 700 x 500 the rect is (233.3, 125,
            // 233.3, 250).
            if (logoRect.adjusted(-1, -1, 1, 1).contains(QPointF(x / c.dpr, y / c.dpr))) ++inside;
            else ++outside;
        }
    EXPECT_EQ(outside, 0);
    // -1 requires no logo ink at all. The HighDpi threshold of 8000 is 4 x 2000 because the count
    // is in device pixels, which grow with the square of the ratio.
    if (c.logoPixelsAtLeast < 0) EXPECT_EQ(inside, 0);
    else EXPECT_GE(inside, c.logoPixelsAtLeast);
}

// Test names come from the case names, so each name must be unique and may use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(View, EmptyGrid, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<EmptyCase>& info) { return std::string(info.param.name); });

TEST(EmptyGridLogo, IsBundled)
{
    // logoPicture returns the bundled logo; it must load, be at least 512 pixels wide and carry
    // alpha.
    const QImage& logo = gridview::logoPicture();
    ASSERT_FALSE(logo.isNull());
    EXPECT_GE(logo.width(), 512);
    EXPECT_TRUE(logo.hasAlphaChannel());
}

}  // namespace

// The picture zone marks in playgrid.

#include "FakePlatform.h"
#include "gridview/PictureZone.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct ZoneCase {
    const char* name;
    int xzone, yzone, code;
    int left, right, top, bottom;  // the marked block; left > right: nothing marked
};

void PrintTo(const ZoneCase& c, std::ostream* os) { *os << c.name; }

const std::vector<ZoneCase>& zoneCases()
{
    static const std::vector<ZoneCase> all = {
        {"TopLeft25x20", 25, 20, 1, 1, 7, 1, 8},
        {"TopRight25x20", 25, 20, 2, 19, 25, 1, 8},
        {"Centre25x20", 25, 20, 3, 10, 16, 7, 14},
        {"BottomLeft25x20", 25, 20, 4, 1, 7, 13, 20},
        {"BottomRight25x20", 25, 20, 5, 19, 25, 13, 20},
        {"Centre15x15", 15, 15, 3, 5, 11, 5, 12},
        {"Centre16x13", 16, 13, 3, 6, 12, 4, 11},
        {"TopRight10x10", 10, 10, 2, 4, 10, 1, 8},
        {"BottomRight10x10", 10, 10, 5, 4, 10, 3, 10},
        {"TopLeftClipped5x5", 5, 5, 1, 1, 5, 1, 5},
        {"BottomLeftClipped5x5", 5, 5, 4, 1, 5, 1, 5},
        {"NoZone", 25, 20, 0, 1, 0, 1, 0},
    };
    return all;
}

class Zone : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(Zone, MarksExactlyTheBlock)
{
    const ZoneCase& c = GetParam();
    fake::Platform fp;
    auto g = std::make_unique<Globals>();
    PlayerWndData w;
    g->xzone = c.xzone;
    g->yzone = c.yzone;
    g->gposition = c.code;
    // Stale marks everywhere, also beyond the grid and in row and column 0.
    for (auto& col : w.playgrid) col.fill(1);
    gridview::SetGraphicLocation(*g, w);
    EXPECT_EQ(g->rsMyModule, QStringLiteral("SetGraphicLocation"));
    for (int x = 0; x <= 25; ++x)
        for (int y = 0; y <= 20; ++y) {
            int want = 1;  // untouched
            if (x >= 1 && y >= 1 && x <= c.xzone && y <= c.yzone)
                want = (x >= c.left && x <= c.right && y >= c.top && y <= c.bottom) ? 1 : 0;
            EXPECT_EQ(w.playgrid[x][y], want) << "cell " << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Codes, Zone, ::testing::ValuesIn(zoneCases()),
                         [](const ::testing::TestParamInfo<ZoneCase>& info) { return std::string(info.param.name); });

TEST(ZoneMarks, UnknownCodeChangesNothing)
{
    auto g = std::make_unique<Globals>();
    PlayerWndData w;
    g->xzone = 25;
    g->yzone = 20;
    w.playgrid[3][3] = 1;
    w.playgrid[20][20] = 7;
    for (int code : {7, -1, 100}) {
        g->gposition = code;
        fake::Random rnd;
        gridview::SetGraphicLocation(*g, w, rnd);
        EXPECT_EQ(w.playgrid[3][3], 1);
        EXPECT_EQ(w.playgrid[20][20], 7);
        EXPECT_EQ(w.playgrid[1][1], 0);
    }
}

TEST(ZoneMarks, OversizedGridStaysInsideTheArrays)
{
    // A size left behind by a refused document; the marks stop at 25 x 20.
    auto g = std::make_unique<Globals>();
    auto w = std::make_unique<PlayerWndData>();
    g->xzone = 40;
    g->yzone = 33;
    for (int code = 0; code <= 6; ++code) {
        g->gposition = code;
        fake::Random rnd;
        gridview::SetGraphicLocation(*g, *w, rnd);
    }
    g->gposition = 1;
    gridview::SetGraphicLocation(*g, *w);
    EXPECT_EQ(w->playgrid[1][1], 1);
    EXPECT_EQ(w->playgrid[7][8], 1);
    EXPECT_EQ(w->playgrid[25][20], 0);
}

TEST(ZoneMarks, EmptyGridWalksNoCell)
{
    auto g = std::make_unique<Globals>();
    PlayerWndData w;
    w.playgrid[1][1] = 5;
    g->xzone = 0;
    g->yzone = 20;
    g->gposition = 1;
    gridview::SetGraphicLocation(*g, w);
    EXPECT_EQ(w.playgrid[1][1], 5);
    EXPECT_EQ(g->rsMyModule, QStringLiteral("SetGraphicLocation"));
}

// Code 6 draws a zone 1..5 anew for every cell: over many seeds every cell of the five
// zones is marked about one time in five, no other cell ever.
TEST(ZoneMarks, RandomZoneSweep)
{
    auto g = std::make_unique<Globals>();
    g->xzone = 25;
    g->yzone = 20;
    g->gposition = 6;
    CellArray<int> hits{};
    constexpr int kRuns = 400;
    for (int seed = 1; seed <= kRuns; ++seed) {
        fake::Random rnd;
        rnd.seed = seed;
        PlayerWndData w;
        gridview::SetGraphicLocation(*g, w, rnd);
        for (int x = 1; x <= 25; ++x)
            for (int y = 1; y <= 20; ++y) hits[x][y] += w.playgrid[x][y];
    }
    for (int x = 1; x <= 25; ++x)
        for (int y = 1; y <= 20; ++y) {
            int zones = 0;
            for (int z = 1; z <= 5; ++z) zones += gridview::inPictureZone(z, x, y, 25, 20) ? 1 : 0;
            ASSERT_LE(zones, 1);  // the five zones do not overlap on the full grid
            if (zones == 0) {
                EXPECT_EQ(hits[x][y], 0) << "cell " << x << "," << y;
            } else {
                // 80 expected; 6 standard deviations either way
                EXPECT_GT(hits[x][y], 32) << "cell " << x << "," << y;
                EXPECT_LT(hits[x][y], 128) << "cell " << x << "," << y;
            }
        }

    // On a 10 x 10 grid (5, 5) lies in all five zones and is always marked.
    g->xzone = 10;
    g->yzone = 10;
    for (int seed = 1; seed <= 50; ++seed) {
        fake::Random rnd;
        rnd.seed = seed;
        PlayerWndData w;
        gridview::SetGraphicLocation(*g, w, rnd);
        EXPECT_EQ(w.playgrid[5][5], 1);
    }
}

TEST(ZoneMarks, RandomDrawPicksTheZoneOfEachCell)
{
    // Scripted draws: u in [0.2k, 0.2k + 0.2) picks zone k + 1; an out-of-range value
    // from a faulty source is held to zones 1..5.
    auto g = std::make_unique<Globals>();
    g->xzone = 25;
    g->yzone = 1;
    g->gposition = 6;
    fake::Random rnd;
    for (int x = 1; x <= 25; ++x) rnd.uniforms.push_back(x <= 7 ? 0.1 : x >= 19 ? 0.3 : 1.5);
    PlayerWndData w;
    gridview::SetGraphicLocation(*g, w, rnd);
    for (int x = 1; x <= 25; ++x)
        EXPECT_EQ(w.playgrid[x][1], (x <= 7 || x >= 19) ? 1 : 0) << "column " << x;
}

}  // namespace

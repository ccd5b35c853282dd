// Where the main window opens, and the window-bounds file "ZDP7Win".
#include "ShellFixture.h"

#include "app/WindowPlacement.h"

#include <QFile>

using placement::Bounds;

namespace {

// One call of place(): the available area, the bounds read from the file (none when there is no
// file) and the left, top, width and height expected back; left is a double because centring an
// odd spare width gives a half point.
struct PlaceCase {
    const char* what;
    QRect avail;
    std::optional<Bounds> stored;
    double left, top;
    int width, height;
};

}  // namespace

// Without usable stored bounds the size is 70 % of the area, truncated and raised to the default
// SizeLimits' 900 x 600, centred across: 1920 gives 1344 and (1920 - 1344) / 2 = 288, while 1280 x
// 800 gives 896 x 560, raised to 900 x 600, left 190.
TEST(WindowPlacement, StoredBoundsOnTheScreenElseTheDefaultPlace)
{
    const QRect wide(0, 25, 1920, 1055);
    // Bounds lists width, height, top, left, so {1200, 800, 100, 200} is 1200 x 800 at left 200,
    // top 100. It is kept only when left and top are not negative, left + width is at most the
    // area's width and top + height at most its height. So 720 + 1200 = 1920 stays, 721 does not,
    // and 50 + 1020 = 1070 exceeds 1055. The top is tested against 0, not the area's top of 25, so
    // a stored top of 0 is kept.
    const PlaceCase cases[] = {
        {"no file, wide screen", wide, std::nullopt, 288, 50, 1344, 738},
        {"no file, 1440 wide", {0, 25, 1440, 875}, std::nullopt, 216.5, 50, 1007, 612},
        {"no file, top 0", {0, 0, 1920, 1080}, std::nullopt, 288, 0, 1344, 756},
        {"no file, below the minimum", {0, 0, 1280, 800}, std::nullopt, 190, 0, 900, 600},
        {"stored on the screen", wide, Bounds{1200, 800, 100, 200}, 200, 100, 1200, 800},
        {"right edge exactly at AW", wide, Bounds{1200, 800, 100, 720}, 720, 100, 1200, 800},
        {"one point past AW", wide, Bounds{1200, 800, 100, 721}, 288, 50, 1344, 738},
        {"stored top 0 above the area", wide, Bounds{1200, 800, 0, 200}, 200, 0, 1200, 800},
        {"bottom past AH", wide, Bounds{1200, 1020, 50, 200}, 288, 50, 1344, 738},
        {"negative left", wide, Bounds{1200, 800, 100, -10}, 288, 50, 1344, 738},
        {"negative top", wide, Bounds{1200, 800, -5, 200}, 288, 50, 1344, 738},
        {"too small, bounded first", wide, Bounds{500, 300, 10, 10}, 10, 10, 900, 600},
    };
    // In the last case 500 x 300 is raised to 900 x 600 before the check, and 10 + 900 and 10 +
    // 600 still fit, so it keeps its place at the raised size.
    for (const PlaceCase& c : cases) {
        const placement::Placement p = placement::place(c.stored, c.avail, placement::SizeLimits{});
        // Each failure is tagged with its case's description.
        EXPECT_DOUBLE_EQ(p.left, c.left) << c.what;
        EXPECT_DOUBLE_EQ(p.top, c.top) << c.what;
        EXPECT_EQ(p.width, c.width) << c.what;
        EXPECT_EQ(p.height, c.height) << c.what;
    }
}

TEST(WindowPlacement, MenuBarAndToolbarCountTowardTheStoredHeight)
{
    const QRect wide(0, 25, 1920, 1055);
    const placement::SizeLimits limits;
    // 300 + 738 fits in 1055 by itself, not with 60 of menu bar and toolbar on top.
    EXPECT_TRUE(placement::place(Bounds{1344, 738, 300, 200}, wide, limits, 0).stored);
    // With 60 points of menu bar and toolbar the stored bounds fail, and the default place comes
    // back with top 50, as with no file.
    const placement::Placement moved = placement::place(Bounds{1344, 738, 300, 200}, wide, limits, 60);
    EXPECT_FALSE(moved.stored);
    EXPECT_DOUBLE_EQ(moved.top, 50);
    // 257 + 60 + 738 = 1055: the bottom exactly on the edge still counts as on the screen.
    EXPECT_TRUE(placement::place(Bounds{1344, 738, 257, 200}, wide, limits, 60).stored);
    // One point lower reaches 1056, past the area's height of 1055.
    EXPECT_FALSE(placement::place(Bounds{1344, 738, 258, 200}, wide, limits, 60).stored);
}

// keepOnScreen moves a frame, here 738 of content plus 60 of bars, back inside the area. x is
// capped at 1920 - 1344 = 576 and y at 25 + 1055 - 798 = 282, and a y above 25 is raised to 25.
TEST(WindowPlacement, AWindowLargerThanItsStoredSizeIsMovedBackOntoTheScreen)
{
    const QRect wide(0, 25, 1920, 1055);
    struct Case {
        const char* what;
        QPoint pos;
        QSize frame;
        QPoint expected;
    };
    const Case cases[] = {
        {"inside", {200, 100}, {1344, 798}, {200, 100}},
        {"right edge exactly on AW", {576, 100}, {1344, 798}, {576, 100}},
        {"past the right edge", {800, 100}, {1344, 798}, {576, 100}},
        {"bottom exactly on the area's (25 + 1055)", {200, 282}, {1344, 798}, {200, 282}},
        {"past the bottom", {200, 400}, {1344, 798}, {200, 282}},
        {"past both", {900, 600}, {1344, 798}, {576, 282}},
        {"a top above the area comes down onto it", {200, 0}, {1344, 798}, {200, 25}},
        {"larger than the area", {100, 100}, {2000, 1200}, {0, 25}},
    };
    // Where the frame is larger than the area, the area's left and top win over its right and
    // bottom, so 2000 x 1200 lands on the corner (0, 25).
    for (const Case& c : cases) EXPECT_EQ(placement::keepOnScreen(c.pos, c.frame, wide), c.expected) << c.what;
}

TEST(WindowPlacement, AnAreaBelowATopPanelAndRightOfALeftDockHoldsTheWholeWindow)
{
    // A 1920 x 1080 screen with a 32-point top panel and a 64-point dock on the left:
    // the area runs from (64, 32) to (1920, 1080).
    const QRect panels(64, 32, 1856, 1048);
    struct Case {
        const char* what;
        QPoint pos;
        QSize frame;
        QPoint expected;
    };
    // The caps come from the area's right and bottom: 1920 - 1299 = 621 and 1080 - 793 = 287. The
    // floors are its left 64 and top 32, and a frame taller than the area keeps its x and goes to
    // y 32.
    const Case moves[] = {
        {"inside", {200, 100}, {1299, 793}, {200, 100}},
        {"under the top panel", {200, 10}, {1299, 793}, {200, 32}},
        {"under the left dock", {20, 100}, {1299, 793}, {64, 100}},
        {"right edge on the screen's edge", {621, 100}, {1299, 793}, {621, 100}},
        {"past the right edge", {700, 100}, {1299, 793}, {621, 100}},
        {"bottom on the screen's edge", {200, 287}, {1299, 793}, {200, 287}},
        {"past the bottom", {200, 400}, {1299, 793}, {200, 287}},
        {"taller than the area", {200, 100}, {1299, 1100}, {200, 32}},
        {"larger than the area", {100, 100}, {2000, 1200}, {64, 32}},
    };
    for (const Case& c : moves) EXPECT_EQ(placement::keepOnScreen(c.pos, c.frame, panels), c.expected) << c.what;
}

TEST(WindowPlacement, SizesAreTruncatedInDoublePrecision)
{
    // seventyPercent multiplies in double and truncates, so 1440 * 0.7, just under 1008, gives
    // 1007, and 1055 gives 738 from 738.5.
    EXPECT_EQ(placement::seventyPercent(1440), 1007);  // 1007.9999...
    EXPECT_EQ(placement::seventyPercent(1055), 738);
    // Each expected width equals the screen width times 0.95, truncated (1366 gives 1297 from
    // 1297.7), and is never less than the second argument.
    EXPECT_EQ(placement::maximumWidth(1920, 900), 1824);
    EXPECT_EQ(placement::maximumWidth(1440, 900), 1368);
    EXPECT_EQ(placement::maximumWidth(1366, 900), 1297);
    EXPECT_EQ(placement::maximumWidth(800, 900), 900);  // never below the minimum
}

TEST(WindowPlacement, OnlyFourWholeNumbersMakeABoundsFile)
{
    // Accepted are LF or CRLF endings, with or without a final newline, and negative numbers,
    // which place() then refuses. Rejected are three or five lines, a letter inside a number, a
    // decimal and empty text.
    const std::pair<const char*, bool> cases[] = {
        {"1200\n800\n100\n200\n", true}, {"1200\r\n800\r\n100\r\n200", true}, {"1200\n800\n-3\n200\n", true},
        {"1200\n800\n100\n", false},     {"1200\n800\n100\n200\n5\n", false}, {"1200\n8o0\n100\n200\n", false},
        {"12.5\n800\n100\n200\n", false}, {"", false},
    };
    for (auto [text, ok] : cases) EXPECT_EQ(placement::parseBounds(QString::fromLatin1(text)).has_value(), ok) << text;
}

// The file decides only where the window opens. The stored size is replaced by 70 % of the area,
// 1344 x 738, both on the first opening and after the close has written 1000 x 700.
TEST_F(ShellTest, BoundsFileRoundTripKeepsTheSizeAndOpensAtSeventyPercent)
{
    // The fake screen's geometry is the area the window is placed in; the default place's top of
    // 50 follows from its top of 25.
    fakes.screen.geometry = QRect(0, 25, 1920, 1055);
    QFile file(QDir(fakes.paths.prefs).filePath(QStringLiteral("ZDP7Win")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1200\n800\n100\n200\n");
    file.close();
    {
        TestWindow w;
        // The stored top and left last; the size is 70 % of the area.
        EXPECT_EQ(w.pos(), QPoint(200, 100));
        EXPECT_EQ(w.contentSize(), QSize(1344, 738));
        w.setContentSize(1000, 700);
        w.move(300, 150);
        EXPECT_TRUE(w.close());  // quitting writes the file
    }
    // The file keeps width, height, top, left order, so move(300, 150) comes back as top 150 and
    // left 300.
    EXPECT_EQ(placement::readBoundsFile(fakes.paths.prefs), std::make_optional(Bounds{1000, 700, 150, 300}));
    {
        TestWindow w;
        EXPECT_EQ(w.pos(), QPoint(300, 150));
        EXPECT_EQ(w.contentSize(), QSize(1344, 738));
    }
}

TEST_F(ShellTest, WindowSavedNearTheBottomReopensWhollyOnTheScreen)
{
    fakes.screen.geometry = QRect(0, 25, 1920, 1055);
    // The content area of 738 at top 300 ends at 1038, inside the area; the menu bar
    // and toolbar above it would push the window's bottom past it.
    ASSERT_TRUE(placement::writeBoundsFile(fakes.paths.prefs, Bounds{1344, 738, 300, 200}));
    TestWindow w;
    // The frame includes the menu bar and toolbar, so it is taller than the content, and its
    // bottom still stays within 1055.
    EXPECT_GT(w.height(), w.contentSize().height());
    EXPECT_LE(w.y() + w.height(), 1055);
    // 300 + 60 + 738 = 1098 is past 1055, so the stored place is refused and the default (288, 50)
    // is used.
    EXPECT_EQ(w.pos(), QPoint(288, 50));
}

TEST_F(ShellTest, WindowSavedSmallNearTheRightEdgeReopensWhollyOnTheScreen)
{
    fakes.screen.geometry = QRect(0, 25, 1920, 1055);
    // 800 + 1000 is on the screen at the stored size; at 70 % (1344) it would reach 2144.
    ASSERT_TRUE(placement::writeBoundsFile(fakes.paths.prefs, Bounds{1000, 700, 150, 800}));
    TestWindow w;
    EXPECT_EQ(w.contentSize(), QSize(1344, 738));
    // place() accepts left 800 because 800 + 1000 fits, then the 1344-wide window is pulled back
    // to 1920 - 1344 = 576 while its top of 150 stays.
    EXPECT_EQ(w.pos(), QPoint(1920 - 1344, 150));
}

TEST_F(ShellTest, OnASmallScreenTheWindowOpensBelowTheTopPanelAndRightOfTheDock)
{
    // 1024 x 600 with a 32-point top panel and a 64-point dock: the smallest window
    // (900 x 600 and its menu bar and toolbar) is taller than the area.
    fakes.screen.geometry = QRect(64, 32, 960, 568);
    TestWindow w;
    // 70 % of 960 x 568 is 672 x 397, below the minimum, so the content is 900 x 600.
    EXPECT_EQ(w.contentSize(), QSize(900, 600));
    // Centred, the window starts at 64 + (960 - 900) / 2 = 94, and since its frame is taller than
    // 568 its top goes to the area's top of 32.
    EXPECT_EQ(w.pos(), QPoint(94, 32));
}

TEST_F(ShellTest, AWindowStoredUnderTheTopPanelAndTheDockOpensBesideThem)
{
    // A 32-point top panel and a 64-point dock on the left; the window was left at the
    // screen's corner.
    fakes.screen.geometry = QRect(64, 32, 1856, 1048);
    ASSERT_TRUE(placement::writeBoundsFile(fakes.paths.prefs, Bounds{1000, 700, 10, 20}));
    TestWindow w;
    // 70 % of 1856 x 1048, truncated, is 1299 x 733.
    EXPECT_EQ(w.contentSize(), QSize(1299, 733));
    // Left 20 and top 10 pass place() but lie under the dock and panel, so keepOnScreen raises
    // them to the area's corner.
    EXPECT_EQ(w.pos(), QPoint(64, 32));
}

TEST_F(ShellTest, UnreadableBoundsFileFallsBackToTheDefaultPlace)
{
    fakes.screen.geometry = QRect(0, 25, 1920, 1055);
    QFile file(QDir(fakes.paths.prefs).filePath(QStringLiteral("ZDP7Win")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("wide\ntall\n\n");
    file.close();
    TestWindow w;
    // The words and the empty line fail parseBounds, so the window opens at the default place, as
    // with no file.
    EXPECT_EQ(w.pos(), QPoint(288, 50));
}

TEST_F(ShellTest, CancelledCloseKeepsTheWindowAndTheOldBoundsFile)
{
    const QString path = QDir(fakes.paths.prefs).filePath(QStringLiteral("ZDP7Win"));
    ASSERT_TRUE(placement::writeBoundsFile(fakes.paths.prefs, Bounds{1, 2, 3, 4}));
    TestWindow w;
    // This marks the document unsaved, so close() prompts, and the queued Cancel answers that
    // prompt.
    theGlobals().gsavecrossword = false;
    fakes.dialogs.messageAnswers = {platform::MsgButton::Cancel};
    EXPECT_FALSE(w.close());
    EXPECT_EQ(w.quits, 0);
    // The file still holds the bounds written before, since bounds are written only when the close
    // goes ahead.
    EXPECT_EQ(placement::readBoundsFile(fakes.paths.prefs), std::make_optional(Bounds{1, 2, 3, 4}));
}

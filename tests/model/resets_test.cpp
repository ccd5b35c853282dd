// The player reset and the clearing of a puzzle.
#include "FakePlatform.h"
#include "ModelTestSupport.h"

#include "model/PlayerDocuments.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace modeltest;

namespace {

// Every puzzle and player field is set to a non-default value: non-zero numbers, "X", "A" or "E"
// strings, and a non-null picture. A test can then tell which fields a reset clears and which it
// leaves. plettercase starts at 0 so that init's value of 1 shows.
void fillPuzzle(Globals& g, PlayerWindow& w)
{
    g.totalwords = 30;
    g.wcnt = 32;
    g.ucnt = 2;
    g.xzone = 15;
    g.yzone = 10;
    g.direction = 4;
    g.newbmp = 1;
    g.gposition = 3;
    g.Clipart = QImage(8, 8, QImage::Format_RGB32);
    g.peeks = 5;
    g.hints = 2;
    w.showsolution = 1;
    g.gtime = QStringLiteral("3:07");
    // The loop bound is inclusive (0 through 200), so index 0 is filled too. This lets the tests
    // see that init leaves playwords[0] while newfw clears list[0].
    for (int i = 0; i <= 200; ++i) {
        g.list[i] = g.words[i] = g.clues[i] = g.clist[i] = g.ulist[i] = QStringLiteral("X");
        g.listd[i] = g.listx[i] = g.listy[i] = 1;
        w.playwords[i] = QStringLiteral("E");
    }
    // The loops fill cells 0..25 by 0..20, the same bounds the resets set xzone and yzone to.
    for (int x = 0; x <= 25; ++x)
        for (int y = 0; y <= 20; ++y) {
            g.letter[x][y] = g.pletter[x][y] = QStringLiteral("A");
            w.playgrid[x][y] = 1;
        }
    w.plettercase = 0;
}

}  // namespace

// init clears the player's entries (pletter and playwords from index 1), resets the counters and
// the peek, and redraws. It keeps the puzzle itself (letter) and the player's grid marks
// (playgrid).
TEST(Resets, InitResetsThePlayer)
{
    fake::Platform fp;
    auto g = freshGlobals();
    RecordingWindow w;
    fillPuzzle(*g, w);
    w.width = 1600;
    w.height = 1222;
    documents::init(*g, w);

    EXPECT_EQ(g->Buffpicture.size(), QSize(800, 600));
    EXPECT_EQ(g->Buffpicture.depth(), 32);
    EXPECT_TRUE(g->pletter[1][1].isEmpty());
    EXPECT_TRUE(g->pletter[25][20].isEmpty());
    EXPECT_EQ(g->pletter[0][5], QStringLiteral("A"));  // row and column 0 hold no cell
    EXPECT_EQ(g->letter[3][3], QStringLiteral("A"));   // the puzzle stays in memory
    EXPECT_TRUE(w.playwords[1].isEmpty());
    EXPECT_TRUE(w.playwords[200].isEmpty());
    EXPECT_EQ(w.playwords[0], QStringLiteral("E"));
    EXPECT_EQ(w.playgrid[2][2], 1);
    EXPECT_EQ(w.plettercase, 1);
    EXPECT_EQ(g->xzone, 25);
    EXPECT_EQ(g->yzone, 20);
    // oldx and oldy are the window size divided by the scale: 1600 / 2.0 = 800 and 1222 / 2.0 =
    // 611.
    EXPECT_EQ(g->oldx, 800);
    EXPECT_EQ(g->oldy, 611);
    EXPECT_DOUBLE_EQ(g->pscalex, 2.0);
    EXPECT_DOUBLE_EQ(g->pscaley, 2.0);
    EXPECT_EQ(g->newbmp, 2);
    EXPECT_EQ(g->peeks, 0);
    EXPECT_TRUE(g->gsavecrossword);
    EXPECT_FLOAT_EQ(w.labelSize, 28.0f);
    EXPECT_EQ(w.currentClue, QStringLiteral("Load a puzzle from the menu to solve!"));
    EXPECT_EQ(w.peekCounter, QStringLiteral("0"));
    // The calls list gives the order of the window's methods: the peek timer stops before the grid
    // is redrawn and the clues are listed.
    EXPECT_EQ(w.calls, (QStringList{"stopPeekTimer", "drawgrid1", "showclues", "labelSize", "currentClue",
                                    "peekCounter"}));
    EXPECT_EQ(g->hints, 0);  // a peek showing ends with the reset
    EXPECT_EQ(w.showsolution, 0);

    // With no words there are no clues to list, so a second init skips showclues.
    g->totalwords = 0;
    w.calls.clear();
    documents::init(*g, w);
    EXPECT_FALSE(w.calls.contains(QStringLiteral("showclues")));
}

// newfw empties the word lists and their positions for indices 0..200. It keeps clist, ulist and
// ucnt, clears every cell including row and column 0, zeroes playgrid, and leaves playwords alone.
TEST(Resets, NewfwClearsThePuzzle)
{
    fake::Platform fp;
    auto g = freshGlobals();
    RecordingWindow w;
    fillPuzzle(*g, w);
    documents::newfw(*g, w);

    EXPECT_EQ(g->rsMyModule, QStringLiteral("Newfw"));
    EXPECT_EQ(g->totalwords, 0);
    EXPECT_EQ(g->wcnt, 0);
    // Indices 0, 1 and 200 check both ends of the arrays and the unused index 0.
    for (int i : {0, 1, 200}) {
        EXPECT_TRUE(g->list[i].isEmpty());
        EXPECT_TRUE(g->words[i].isEmpty());
        EXPECT_TRUE(g->clues[i].isEmpty());
        EXPECT_EQ(g->listd[i] + g->listx[i] + g->listy[i], 0);
        EXPECT_EQ(g->clist[i], QStringLiteral("X"));  // clues of placed and unplaced words stay
        EXPECT_EQ(g->ulist[i], QStringLiteral("X"));
    }
    EXPECT_EQ(g->ucnt, 2);
    EXPECT_TRUE(g->letter[0][0].isEmpty());
    EXPECT_TRUE(g->pletter[25][20].isEmpty());
    EXPECT_EQ(w.playgrid[25][20], 0);
    EXPECT_EQ(w.playwords[1], QStringLiteral("E"));
    EXPECT_EQ(g->xzone, 25);
    EXPECT_EQ(g->yzone, 20);
    EXPECT_EQ(g->direction, 0);
    EXPECT_EQ(g->newbmp, 0);
    EXPECT_EQ(g->gposition, 0);
    EXPECT_TRUE(g->Clipart.isNull());
    EXPECT_EQ(g->peeks, 0);
    EXPECT_EQ(g->hints, 0);
    EXPECT_TRUE(g->gtime.isEmpty());
    EXPECT_TRUE(w.currentClue.isEmpty());
    // Timers are stopped and the peek counter is reset before the clue rows are deleted and the
    // grid is redrawn; refreshCanvas comes last.
    EXPECT_EQ(w.calls, (QStringList{"stopPeekTimer", "peekCounter", "stopRaceClock", "deleteAllClueRows", "currentClue", "drawgrid",
                                    "refreshCanvas"}));

    // Without a picture in force, the picture and its zone are left alone.
    g->newbmp = 2;
    // The first run had newbmp set to 1 and reset the picture fields to 0 and null. With newbmp at
    // 2, this run leaves newbmp, gposition and Clipart as they were.
    g->gposition = 4;
    g->Clipart = QImage(2, 2, QImage::Format_RGB32);
    documents::newfw(*g, w);
    EXPECT_EQ(g->newbmp, 2);
    EXPECT_EQ(g->gposition, 4);
    EXPECT_FALSE(g->Clipart.isNull());
}

TEST(Resets, NewfwReportsItsErrors)
{
    fake::Platform fp;
    auto g = freshGlobals();
    RecordingWindow w;
    // Making drawgrid throw shows that newfw catches the error itself and reports it under the
    // module name it set on entry.
    w.onDrawgrid = [] { throw std::out_of_range("cell 26"); };
    documents::newfw(*g, w);
    EXPECT_EQ(fp.dialogs.simpleMessages,
              QStringList{"An error occurred.\r\rType: Out Of Bounds Exception\rModule: Newfw\rMessage: cell 26\r"});
    // The error stops newfw partway through, so the canvas is never refreshed.
    EXPECT_FALSE(w.calls.contains(QStringLiteral("refreshCanvas")));
}

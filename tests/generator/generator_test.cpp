// The generator driver, the crossing search and the retry: worked examples, scripted
// first-word cells, shapes, and the edge cases of the run.
#include "FakePlatform.h"
#include "GeneratorTestSupport.h"
#include "generator/Generator.h"

#include <gtest/gtest.h>

using gentest::place;
using gentest::setWords;

namespace {

// cat runs across (2,3)-(4,3) and tea runs down (4,3)-(4,5), so ACE can meet them at several
// cells. The loop judges three other candidates directly with checkfit. The last of them also fits
// (check 1), so the expected placement shows that Searchwords2 keeps the first fit it reaches, not
// a later one.
TEST(Crossing, AceOverCatAndTeaTakesTheFirstCandidate)
{
    fake::Platform fp;
    auto g = gentest::freshGlobals();
    place(*g, "cat", 2, 3, kAcross);
    place(*g, "tea", 4, 3, kDown);
    g->currword = "ACE";
    g->currentclue = "A playing card";

    // The candidates behind the first one, in search order, as the rules judge them.
    struct Candidate {
        int dir, x, y, check, section;
    };
    // ACE across from (2,4) would end its E on tea's e at (4,4). Down from (3,3) would put its A
    // on cat's a. Down from (2,2) puts its C on cat's c at (2,3), and only that one passes.
    for (const Candidate c :
         {Candidate{kAcross, 2, 4, 0, 7}, Candidate{kDown, 3, 3, 0, 12}, Candidate{kDown, 2, 2, 1, 0}}) {
        g->pdir = c.dir;
        generator::checkfit(*g, c.x, c.y);
        EXPECT_EQ(g->check, c.check) << c.x << "," << c.y;
        EXPECT_EQ(g->section, c.section) << c.x << "," << c.y;
    }

    // The expected placement is across from (4,5): the A of ACE shares tea's last letter at (4,5),
    // and C and E take (5,5) and (6,5).
    generator::Searchwords2(*g, 3);
    ASSERT_EQ(g->totalwords, 3);
    EXPECT_EQ(g->list[3], "ace");
    EXPECT_EQ(g->listd[3], kAcross);
    EXPECT_EQ(g->listx[3], 4);
    EXPECT_EQ(g->listy[3], 5);
    EXPECT_EQ(g->clist[3], "A playing card");
    EXPECT_EQ(g->letter[4][5], "A");  // the input's case stays in the grid
    EXPECT_EQ(g->letter[5][5], "C");
    EXPECT_EQ(g->letter[6][5], "E");
    // ucnt 0 means the word did not go to the unplaced list.
    EXPECT_EQ(g->ucnt, 0);
    EXPECT_TRUE(fp.dialogs.messages.isEmpty());
}

TEST(Crossing, DogCatOatRetriesCatAfterOat)
{
    fake::Platform fp;
    auto g = gentest::freshGlobals();
    setWords(*g, {"DOG", "CAT", "OAT"});
    // Across (2.2 -> 2), x = trunc(r * 22 + 1) = 5, y = trunc(r * 20 + 1) = 5.
    gentest::ScriptedRandom random({0.6, 4.5 / 22, 0.225});
    // DOG lands across on (5,5)-(7,5). CAT shares no letter with dog, so it waits in the unplaced
    // list. OAT is then placed down from the o at (6,5) to (6,7), which gives CAT a t to cross.
    const generator::RunReport r = generator::resetwords2(*g, random);

    ASSERT_EQ(g->totalwords, 3);
    EXPECT_EQ(g->list[1], "dog");
    EXPECT_EQ(g->listd[1], kAcross);
    EXPECT_EQ(g->listx[1], 5);
    EXPECT_EQ(g->listy[1], 5);
    // OAT down through the o of DOG.
    EXPECT_EQ(g->list[2], "oat");
    EXPECT_EQ(g->listd[2], kDown);
    EXPECT_EQ(g->listx[2], 6);
    EXPECT_EQ(g->listy[2], 5);
    // cat waited in the unplaced list; against oat its a is refused (rule 7), its t fits.
    EXPECT_EQ(g->list[3], "cat");
    EXPECT_EQ(g->listd[3], kAcross);
    EXPECT_EQ(g->listx[3], 4);
    EXPECT_EQ(g->listy[3], 7);
    EXPECT_EQ(g->clist[3], "clue of CAT");
    EXPECT_EQ(g->letter[4][7], "c");  // a retried word is written in lower case
    EXPECT_EQ(g->letter[6][7], "t");  // every cell of the word is written, its crossing too
    EXPECT_EQ(g->ucnt, 0);
    EXPECT_EQ(r.placed, 3);
    EXPECT_EQ(r.unplaced, 0);
    EXPECT_EQ(r.skipped, 0);
    // The run sets the wait cursor once and restores the arrow once.
    EXPECT_EQ(fp.cursor.calls, (QStringList{"wait", "arrow"}));
}

// dog holds no c, a or t, so CAT cannot cross it. CAT goes to the unplaced list in lower case with
// its clue, and totalwords stays 1.
TEST(Crossing, WordWithoutCrossingIsListedInLowerCaseWithItsClue)
{
    fake::Platform fp;
    auto g = gentest::freshGlobals();
    place(*g, "dog", 5, 5, kAcross);
    g->currword = "CAT";
    g->currentclue = "A pet";
    generator::Searchwords2(*g, 2);
    EXPECT_EQ(g->totalwords, 1);
    ASSERT_EQ(g->ucnt, 1);
    EXPECT_EQ(g->ulist[1], "cat");
    EXPECT_EQ(g->uclist[1], "A pet");

    // Only crossing would start off the grid: listed without a test.
    place(*g, "zq", 1, 1, kAcross);
    // zq sits on (1,1)-(2,1), and z is the third letter of ABZ. Any crossing there starts two
    // cells before (1,1): at (1,-1) down or (-1,1) across, both outside the grid.
    g->currword = "ABZ";
    generator::Searchwords2(*g, 3);
    EXPECT_EQ(g->ucnt, 2);
    EXPECT_EQ(g->ulist[2], "abz");

    // A blank word is neither placed nor listed.
    g->currword = "   ";
    generator::Searchwords2(*g, 4);
    EXPECT_EQ(g->ucnt, 2);
    EXPECT_EQ(g->totalwords, 2);
}

// abcdefg runs across (3,5)-(9,5), and each entry can cross it down with its second letter. Once
// qa in slot 1 is placed, the later entries move up, so qc lands in slot 1, which this pass has
// already handled. The pass goes on with qe, now in slot 2.
TEST(Retry, EntryMovingIntoTheSlotWaitsForTheNextPass)
{
    fake::Platform fp;
    auto g = gentest::freshGlobals();
    place(*g, "abcdefg", 3, 5, kAcross);
    g->ucnt = 3;
    g->ulist[1] = "qa";
    g->ulist[2] = "qc";
    g->ulist[3] = "qe";
    g->uclist[1] = "clue qa";
    g->uclist[2] = "clue qc";
    g->uclist[3] = "clue qe";
    // tryunusedwords places what it can from ulist, packs the rest toward slot 1 and clears the
    // slot freed at the end.
    generator::tryunusedwords(*g);

    ASSERT_EQ(g->totalwords, 3);
    EXPECT_EQ(g->list[2], "qa");
    EXPECT_EQ(g->clist[2], "clue qa");
    EXPECT_EQ(g->listx[2], 3);
    // qa down from (3,4) puts its a on the a at (3,5).
    EXPECT_EQ(g->listy[2], 4);
    EXPECT_EQ(g->list[3], "qe");
    EXPECT_EQ(g->clist[3], "clue qe");
    ASSERT_EQ(g->ucnt, 1);
    EXPECT_EQ(g->ulist[1], "qc");
    EXPECT_EQ(g->uclist[1], "clue qc");
    EXPECT_EQ(g->ulist[2], "");
}

TEST(Crossing, RepeatedLetterTriesEveryOccurrence)
{
    fake::Platform fp;
    auto g = gentest::freshGlobals();
    // Letter 2 of LEVEL at the first e of "eve" would start it at (5,4), which the x
    // refuses (rule 4); the search goes on to the second e of "eve" before letter 4.
    place(*g, "eve", 5, 5, kAcross);
    // The x at (4,4) is beside (5,4), the start that the first e of eve would give.
    g->letter[4][4] = "x";
    g->currword = "LEVEL";
    generator::Searchwords2(*g, 2);
    ASSERT_EQ(g->totalwords, 2);
    // Letter 2 at eve's second e, (7,5): start (7,4).
    EXPECT_EQ(g->listd[2], kDown);
    EXPECT_EQ(g->listx[2], 7);
    EXPECT_EQ(g->listy[2], 4);
}

// One scripted first word: a run of A's of the given length, the draws fed to resetwords2, and the
// start it must get.
struct FirstWordCase {
    const char* name;
    int length;
    std::vector<double> draws;
    int dir, x, y;  // dir 0: left unplaced
};

// Lets gtest print a case by its name in failure output.
void PrintTo(const FirstWordCase& c, std::ostream* os) { *os << c.name; }

class FirstWord : public ::testing::TestWithParam<FirstWordCase> {};

TEST_P(FirstWord, DrawsDirectionThenColumnThenRow)
{
    const FirstWordCase& c = GetParam();
    fake::Platform fp;
    auto g = gentest::freshGlobals();
    setWords(*g, {QString(c.length, QChar('A'))});
    gentest::ScriptedRandom play(c.draws);
    generator::resetwords2(*g, play);
    // All scripted draws are used, even in the rows where the word ends up unplaced.
    EXPECT_EQ(play.draws, int(c.draws.size())) << c.name;
    if (c.dir == 0) {
        EXPECT_EQ(g->totalwords, 0) << c.name;
    } else {
        ASSERT_EQ(g->totalwords, 1) << c.name;
        EXPECT_EQ(g->listd[1], c.dir) << c.name;
        EXPECT_EQ(g->listx[1], c.x) << c.name;
        EXPECT_EQ(g->listy[1], c.y) << c.name;
    }
    EXPECT_EQ(g->ucnt, 0);
    EXPECT_TRUE(fp.dialogs.messages.isEmpty()) << c.name;
}

// On the 25 by 20 grid, a draw under 0.5 gives down. Each start is trunc(r * span + 1), where span
// is the grid size minus the length along the word and the full size across it. For example, 3
// letters down at 0.9999 give column trunc(0.9999 * 25 + 1) = 25 and row trunc(0.9999 * 17 + 1) =
// 17, so the word ends on row 19. For 21 letters down the span is -1, and the word stays unplaced.
const FirstWordCase kFirstWordCases[] = {
    {"short word down, lowest draws", 3, {0.0, 0.0, 0.0}, kDown, 1, 1},
    {"short word down never reaches the last row", 3, {0.2, 0.9999, 0.9999}, kDown, 25, 17},
    {"short word across never reaches the last column", 3, {0.7, 0.9999, 0.9999}, kAcross, 22, 20},
    {"20 letters down start in row 1", 20, {0.4, 0.5, 0.7}, kDown, 13, 1},
    {"21 letters down do not fit", 21, {0.4, 0.5, 0.7}, 0, 0, 0},
    {"21 letters across fit", 21, {0.6, 0.5, 0.5}, kAcross, 3, 11},
    {"25 letters across start in column 1", 25, {0.6, 0.3, 0.0}, kAcross, 1, 1},
    {"26 letters never fit", 26, {0.6, 0.0, 0.0}, 0, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Table, FirstWord, ::testing::ValuesIn(kFirstWordCases), gentest::CaseNamer());

// A run over an empty word list still wipes the old word's letters and list entry. It also asks
// the window for exactly one canvas refresh and leaves the cursor as an arrow.
TEST(Driver, EmptyListClearsRefreshesAndRestoresTheCursor)
{
    fake::Platform fp;
    auto g = gentest::freshGlobals();
    place(*g, "old", 3, 3, kAcross, "old clue");
    gentest::RecordingWindow window;
    gentest::SeededRandom random(1);
    const generator::RunReport r = generator::resetwords2(*g, random, &window);
    EXPECT_EQ(g->totalwords, 0);
    EXPECT_EQ(g->letter[3][3], "");
    EXPECT_EQ(g->list[1], "");
    EXPECT_EQ(r.requested, 0);
    EXPECT_EQ(window.calls, QStringList{"refreshCanvas"});
    EXPECT_EQ(fp.cursor.calls.last(), "arrow");
}

// ALPHABET is placed first and TAB crosses it. The 21-letter word is longer than the 20 rows, and
// the blank word has no letters, so both count as skipped, not unplaced. That keeps placed +
// unplaced + skipped equal to the four requested.
TEST(Driver, LongLaterWordsAndBlankWordsAreSkipped)
{
    fake::Platform fp;
    auto g = gentest::freshGlobals();
    setWords(*g, {"ALPHABET", QString(21, QChar('A')), "   ", "TAB"});
    gentest::SeededRandom random(3);
    const generator::RunReport r = generator::resetwords2(*g, random);
    EXPECT_EQ(r.requested, 4);
    EXPECT_EQ(r.placed, 2);
    EXPECT_EQ(r.unplaced, 0);
    EXPECT_EQ(r.skipped, 2);
    EXPECT_EQ(g->ucnt, 0);
    EXPECT_EQ(g->list[1], "alphabet");
    EXPECT_EQ(g->list[2], "tab");
}

// The first run leaves several words placed and QQQ unplaced. The second run, with only CAT, must
// clear all of that, so exactly three cells hold letters and list slots 2 to 6 are empty.
TEST(Driver, RunningTwiceLeavesNothingOfTheFirstRun)
{
    fake::Platform fp;
    auto g = gentest::freshGlobals();
    setWords(*g, {"ELEPHANT", "GIRAFFE", "TIGER", "HORSE", "ZEBRA", "QQQ"});
    gentest::SeededRandom first(11);
    generator::resetwords2(*g, first);
    ASSERT_GT(g->totalwords, 1);
    ASSERT_GE(g->ucnt, 1);  // QQQ crosses nothing
    setWords(*g, {"CAT"});
    gentest::SeededRandom second(12);
    generator::resetwords2(*g, second);
    EXPECT_EQ(g->totalwords, 1);
    EXPECT_EQ(g->ucnt, 0);
    int letters = 0;
    for (int x = 0; x <= 25; ++x)
        for (int y = 0; y <= 20; ++y) letters += g->letter[x][y].isEmpty() ? 0 : 1;
    EXPECT_EQ(letters, 3);
    for (int j = 2; j <= 6; ++j) {
        EXPECT_EQ(g->list[j], "") << j;
        EXPECT_EQ(g->ulist[j], "") << j;
    }
    // The backup copy follows the last run.
    EXPECT_EQ(g->listtemp[1], "cat");
    EXPECT_EQ(g->lettertemp, g->letter);
}

// The 26-letter word cannot fit the 25 columns. It is skipped, and CAT takes the first word's
// turn.
TEST(Driver, AFirstWordThatDoesNotFitLeavesItsTurnToTheNext)
{
    fake::Platform fp;
    auto g = gentest::freshGlobals();
    setWords(*g, {QString(26, QChar('A')), "CAT", "DOG"});
    gentest::SeededRandom random(5);
    const generator::RunReport r = generator::resetwords2(*g, random);
    EXPECT_EQ(r.placed, 1);
    EXPECT_EQ(g->list[1], "cat");
    EXPECT_EQ(r.skipped, 1);
    EXPECT_EQ(r.unplaced, 1);  // DOG shares no letter with CAT
    EXPECT_EQ(g->ulist[1], "dog");
    EXPECT_TRUE(fp.dialogs.messages.isEmpty());

    // Nothing fits at all: nothing is placed, and nothing is said here.
    setWords(*g, {QString(26, QChar('A')), QString(30, QChar('B'))});
    const generator::RunReport none = generator::resetwords2(*g, random);
    EXPECT_EQ(none.placed, 0);
    EXPECT_EQ(none.skipped, 2);
    EXPECT_EQ(g->totalwords, 0);
    EXPECT_TRUE(fp.dialogs.messages.isEmpty());
}

// Tryword is called directly for CAT across at (5,5). The x at (6,5) is where the A would go, so
// check drops to 0. One Word Entry Error dialog without a Cancel button is shown.
TEST(Driver, FirstWordRefusedByTheRulesGetsOneMessage)
{
    fake::Platform fp;
    auto g = gentest::freshGlobals();
    g->currword = "CAT";
    g->pdir = kAcross;
    g->letter[6][5] = "x";
    generator::Tryword(*g, 5, 5);
    EXPECT_EQ(g->check, 0);
    EXPECT_EQ(g->totalwords, 0);
    ASSERT_EQ(fp.dialogs.messages.size(), 1);
    EXPECT_EQ(fp.dialogs.messages[0].message, "Word Entry Error");
    EXPECT_EQ(fp.dialogs.messages[0].explanation, "The Word will not fit in the chosen location! Try again.");
    EXPECT_FALSE(fp.dialogs.messages[0].showCancel);

    // Off the grid: refused silently.
    generator::Tryword(*g, 24, 5);
    EXPECT_EQ(g->check, 0);
    EXPECT_EQ(fp.dialogs.messages.size(), 1);
}

// A plus-shaped region: rows 8..12 across the whole width, columns 10..14 the whole height.
void plusShape(Globals& g)
{
    // applyshape 1 with worksheet kind 1 is the pairing under which the run keeps the mask. The
    // last Shape test shows the other kinds clearing it.
    g.applyshape = 1;
    g.worksheet = 1;
    // Cells inside the plus get 2, the value every placed letter must lie on in these tests. The
    // rest get 1.
    for (int x = 1; x <= g.xzone; ++x)
        for (int y = 1; y <= g.yzone; ++y) g.grid[x][y] = ((y >= 8 && y <= 12) || (x >= 10 && x <= 14)) ? 2 : 1;
}

// Over 40 seeds, every cell of every placed word, found with cellX and cellY for letters 1..n,
// must be marked 2. The run must also leave grid exactly as it found it.
TEST(Shape, EveryWordLiesInsideTheShapeAndTheMaskStays)
{
    fake::Platform fp;
    for (unsigned long long seed = 1; seed <= 40; ++seed) {
        auto g = gentest::freshGlobals();
        plusShape(*g);
        const CellArray<int> mask = g->grid;
        setWords(*g, {"PENGUINS", "SEAGULL", "PELICAN", "GANNET", "LINNET", "EGRET"});
        gentest::SeededRandom random(seed);
        generator::resetwords2(*g, random);
        ASSERT_GE(g->totalwords, 1) << seed;
        EXPECT_EQ(g->grid, mask) << seed;
        for (int t = 1; t <= g->totalwords; ++t)
            for (int k = 1; k <= g->list[t].size(); ++k)
                EXPECT_EQ(g->grid[generator::cellX(g->listx[t], g->listd[t], k)]
                                 [generator::cellY(g->listy[t], g->listd[t], k)],
                          2)
                    << seed << " word " << t;
    }
}

// Under the plus mask, neither word of any pair gets placed. Both count as skipped, and no dialog
// appears.
TEST(Shape, NoValidRunEndsWithTheWordUnplaced)
{
    fake::Platform fp;
    struct Case {
        const char* name;
        int length;
        bool shortRows;  // the across arm only from column 4 to 20
    };
    for (const Case c : {Case{"word as long as the grid", 25, false}, Case{"word one longer than the grid", 26, false},
                         Case{"word far longer than the grid", 40, false},
                         Case{"word longer than both arms", 19, true}}) {
        auto g = gentest::freshGlobals();
        plusShape(*g);
        if (c.shortRows)
            for (int x = 1; x <= 25; ++x)
                for (int y = 8; y <= 12; ++y)
                    if (x < 4 || x > 20) g->grid[x][y] = 1;
        // Each case offers two words, the second one letter longer than the first, and both must
        // be refused.
        setWords(*g, {QString(c.length, QChar('A')), QString(c.length + 1, QChar('B'))});
        gentest::SeededRandom random(9);
        const generator::RunReport r = generator::resetwords2(*g, random);
        EXPECT_EQ(r.placed, 0) << c.name;
        EXPECT_EQ(r.skipped, 2) << c.name;
        EXPECT_TRUE(fp.dialogs.messages.isEmpty()) << c.name;
    }
}

TEST(Shape, AKindThatClearsTheMaskDropsTheShapeForTheRun)
{
    // Only kind 1 keeps the shape: for the others the mask is cleared, and words are laid
    // out as on a grid without a shape instead of not at all.
    fake::Platform fp;
    for (const int kind : {0, 3, 6, 7}) {
        auto g = gentest::freshGlobals();
        plusShape(*g);
        g->worksheet = kind;
        setWords(*g, {"PENGUINS", "SEAGULL", "PELICAN", "GANNET"});
        gentest::SeededRandom random(3);
        const generator::RunReport r = generator::resetwords2(*g, random);
        EXPECT_GE(r.placed, 1) << kind;
        EXPECT_EQ(g->applyshape, 0) << kind;
        // After the run, the mask must equal a default-constructed CellArray.
        EXPECT_EQ(g->grid, CellArray<int>{}) << kind;
        EXPECT_TRUE(fp.dialogs.messages.isEmpty()) << kind;
    }
    // Kind 1 keeps both.
    auto g = gentest::freshGlobals();
    plusShape(*g);
    const CellArray<int> mask = g->grid;
    setWords(*g, {"PENGUINS"});
    gentest::SeededRandom random(3);
    EXPECT_EQ(generator::resetwords2(*g, random).placed, 1);
    EXPECT_EQ(g->applyshape, 1);
    EXPECT_EQ(g->grid, mask);
}

}  // namespace

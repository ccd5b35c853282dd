/*
 * Tests pcluenum, which numbers the start cells of the grid in clnum and builds the across and
 * down row tables, and tests the clueRows and clueRowWord lookups built on those tables. aq and dq
 * hold each row's clue number, acl and dcl the word index, with counts ac and dc. A table of cases
 * places words, can empty start cells, and compares every cell and table entry. Other tests cover
 * array bounds, a large puzzle followed by a smaller one, and row lookups out of range.
 */
#include "SolvingFake.h"

#include "solving/ClueNumbering.h"

#include <gtest/gtest.h>

namespace {

struct NumberedCell {
    int x, y, number;
};

struct NumberingCase {
    const char* name;
    int xzone, yzone;
    std::vector<PlacedWord> words;
    // 1-based word indexes, as placeWords stores them; the letter at each listed word's start cell
    // is cleared after placement.
    std::vector<int> emptyStartCells;  // word indexes whose start letter is removed
    std::vector<NumberedCell> numbers;  // every numbered cell; all others are 0
    // Expected clue numbers (aq, dq) and word indexes (acl, dcl) for each row, in row order.
    std::vector<int> aq, acl, dq, dcl;
};

// Lets gtest print a case by its name.
void PrintTo(const NumberingCase& c, std::ostream* os) { *os << c.name; }

// Copies slots 1 to count and skips slot 0; a count of 0 gives an empty vector.
std::vector<int> table(const std::array<int, limits::kMaxClues + 1>& t, int count)
{
    return std::vector<int>(t.begin() + 1, t.begin() + 1 + count);
}

class Numbering : public testing::TestWithParam<NumberingCase> {};

TEST_P(Numbering, NumbersCellsAndBuildsRows)
{
    const NumberingCase& c = GetParam();
    Globals g;
    placeWords(g, c.xzone, c.yzone, c.words);
    for (int w : c.emptyStartCells) g.letter[g.listx[w]][g.listy[w]].clear();

    pcluenum(g);

    // Row and column 0 are checked too, so a stray number anywhere fails.
    for (int x = 0; x <= limits::kMaxX; ++x)
        for (int y = 0; y <= limits::kMaxY; ++y) {
            int expected = 0;
            for (const NumberedCell& n : c.numbers)
                if (n.x == x && n.y == y) expected = n.number;
            EXPECT_EQ(g.clnum[x][y], expected) << "cell " << x << "," << y;
        }
    EXPECT_EQ(table(g.aq, g.ac), c.aq);
    EXPECT_EQ(table(g.acl, g.ac), c.acl);
    EXPECT_EQ(table(g.dq, g.dc), c.dq);
    EXPECT_EQ(table(g.dcl, g.dc), c.dcl);
    // Slot 0 of every table must stay 0.
    EXPECT_EQ(g.aq[0] + g.acl[0] + g.dq[0] + g.dcl[0], 0);
    EXPECT_EQ(g.rsMyModule, QStringLiteral("pclunumn"));

    // A second numbering gives the same tables.
    const Globals before = g;
    pcluenum(g);
    EXPECT_EQ(g.clnum, before.clnum);
    EXPECT_EQ(g.aq, before.aq);
    EXPECT_EQ(g.dcl, before.dcl);
}

// WorkedExample: CAT and COW share (1,1), which gets 1; TEA gets 2 at (3,1) and WAX 3 at (1,3).
// Across rows are words 1 and 4 with numbers 1 and 3; down rows are words 2 and 3 with numbers 1
// and 2. Rows follow the numbers, not the word order. In ThreeWordsInOneCell the cell with three
// words gets no number and none of its words get rows. In TwoWordsOfOneDirection the later word,
// 2, takes the one row.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, Numbering,
    testing::Values(
        // Across and down at (1,1), down at (3,1), across at (1,3).
        NumberingCase{"WorkedExample", 3, 3,
                      {{1, 1, kAcross, "CAT", "a pet"},
                       {1, 1, kDown, "COW", "farm animal"},
                       {3, 1, kDown, "TEA", "hot drink"},
                       {1, 3, kAcross, "WAX", "candle stuff"}},
                      {},
                      {{1, 1, 1}, {3, 1, 2}, {1, 3, 3}},
                      {1, 3}, {1, 4}, {1, 2}, {2, 3}},
        // Words listed across-last still give the down row first; numbering runs on
        // into the next row.
        NumberingCase{"BothDirectionsAndNextRow", 5, 4,
                      {{2, 2, kDown, "ODE", "poem"},
                       {4, 1, kDown, "SUN", "star"},
                       {2, 2, kAcross, "OWL", "night bird"}},
                      {},
                      {{4, 1, 1}, {2, 2, 2}},
                      {2}, {3}, {1, 2}, {2, 1}},
        NumberingCase{"EmptyStartCellTakesNoNumber", 5, 3,
                      {{1, 1, kAcross, "AB", "x"}, {4, 1, kAcross, "CD", "y"}, {1, 3, kAcross, "EF", "z"}},
                      {1},
                      {{4, 1, 1}, {1, 3, 2}},
                      {1, 2}, {2, 3}, {}, {}},
        NumberingCase{"ThreeWordsInOneCell", 4, 4,
                      {{1, 1, kAcross, "ABC", "a"}, {1, 1, kDown, "ADE", "b"}, {1, 1, kAcross, "AXY", "c"},
                       {3, 3, kAcross, "QR", "d"}},
                      {},
                      {{3, 3, 1}},
                      {1}, {4}, {}, {}},
        NumberingCase{"DirectionNeitherOneNorTwo", 3, 3,
                      {{1, 1, 3, "AB", "odd"}, {1, 2, kAcross, "CD", "fine"}},
                      {},
                      {{1, 2, 1}},
                      {1}, {2}, {}, {}},
        // Two across words in one cell: one Across row, no Down row pointing nowhere.
        NumberingCase{"TwoWordsOfOneDirection", 4, 2,
                      {{1, 1, kAcross, "AB", "a"}, {1, 1, kAcross, "ABC", "b"}},
                      {},
                      {{1, 1, 1}},
                      {1}, {2}, {}, {}},
        NumberingCase{"NoPuzzle", 25, 20, {}, {}, {}, {}, {}, {}, {}}),
    [](const testing::TestParamInfo<NumberingCase>& info) { return std::string(info.param.name); });

TEST(NumberingBounds, LargePuzzleThenSmallerOne)
{
    Globals g;
    // 150 across words, one per cell of the first six rows, then 50 down words below.
    std::vector<PlacedWord> words;
    // 6 rows of 25 one-letter across words give 150 start cells, numbered 1 to 150 in scan order.
    for (int y = 1; y <= 6; ++y)
        for (int x = 1; x <= 25; ++x) words.push_back({x, y, kAcross, "A", "across"});
    // Down words start on rows 8 and 10 and are numbered after all across words, 151 to 200;
    // (25,10) is the last one scanned, so it gets 200.
    for (int x = 1; x <= 25; ++x) {
        words.push_back({x, 8, kDown, "B", "down"});
        words.push_back({x, 10, kDown, "C", "down"});
    }
    placeWords(g, 25, 20, words);
    pcluenum(g);
    EXPECT_EQ(g.ac, 150);
    EXPECT_EQ(g.dc, 50);
    EXPECT_EQ(g.ac + g.dc, g.totalwords);
    for (int i = 1; i <= g.ac; ++i) {
        EXPECT_EQ(g.aq[i], i);
        EXPECT_EQ(g.acl[i], i);
    }
    EXPECT_EQ(g.clnum[25][10], 200);
    EXPECT_EQ(g.dcl[50], 200);
    EXPECT_EQ(clueRows(g, ClueList::Across).size(), 150);
    EXPECT_EQ(clueRows(g, ClueList::Across).last().number, QStringLiteral("150"));

    // Reuses the same Globals: placeWords clears the letters, but the tables above the new counts
    // keep their old entries.
    placeWords(g, 3, 3, {{1, 1, kAcross, "CAT", "a pet"}, {3, 1, kDown, "TEA", "drink"}});
    pcluenum(g);
    EXPECT_EQ(g.ac, 1);
    EXPECT_EQ(g.dc, 1);
    EXPECT_EQ(g.clnum[25][10], 0);
    // (5,1) was a start cell in the large puzzle and now lies outside the 3 by 3 grid, so its
    // number must be gone.
    EXPECT_EQ(g.clnum[5][1], 0);
    // Rows above the counts are no rows: the lists and every lookup see the new words only.
    EXPECT_EQ(clueRows(g, ClueList::Across).size(), 1);
    EXPECT_EQ(clueRows(g, ClueList::Down).size(), 1);
    // Across row 1 is beyond ac = 1 and gives word 0; Down row 0 is TEA, word 2.
    EXPECT_EQ(clueRowWord(g, ClueList::Across, 1), 0);
    EXPECT_EQ(clueRowWord(g, ClueList::Down, 0), 2);
}

TEST(NumberingBounds, SizesBeyondTheArraysStayInside)
{
    Globals g;
    placeWords(g, 3, 3, {{1, 1, kAcross, "CAT", "a pet"}});
    // Only word 1 holds data, so the result must match a plain 3 by 3 puzzle with that one word.
    g.xzone = 40;
    g.yzone = 30;
    g.totalwords = 500;
    pcluenum(g);  // must not read or write outside the arrays
    EXPECT_EQ(g.clnum[1][1], 1);
    EXPECT_EQ(g.ac, 1);
}

TEST(ClueRowsTable, RowsShowNumberAndClueOfTheirWord)
{
    Globals g;
    placeWords(g, 3, 3,
               {{1, 1, kAcross, "CAT", "a pet"}, {1, 1, kDown, "COW", "farm animal"},
                {3, 1, kDown, "TEA", "hot drink"}, {1, 3, kAcross, "WAX", "candle stuff"}});
    pcluenum(g);
    // Down rows are COW (number 1, word 2) and TEA (number 2, word 3).
    const QList<ClueRow> down = clueRows(g, ClueList::Down);
    ASSERT_EQ(down.size(), 2);
    EXPECT_EQ(down[1].number, QStringLiteral("2"));
    EXPECT_EQ(down[1].clue, QStringLiteral("hot drink"));
    EXPECT_EQ(down[1].word, 3);
    // Rows -1 and 2 are outside the two Down rows and give word 0.
    EXPECT_EQ(clueRowWord(g, ClueList::Down, -1), 0);
    EXPECT_EQ(clueRowWord(g, ClueList::Down, 2), 0);
}

}  // namespace

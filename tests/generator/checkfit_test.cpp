// The placement rules, one row per rule and per exception, on a 10 x 10 grid.
#include "GeneratorTestSupport.h"
#include "generator/Generator.h"

#include <gtest/gtest.h>

namespace {

// A grid position with a letter; the letter is used only for cells in letters, and entries of
// outsideShape give it as 0.
struct Cell {
    int x, y;
    char c;
};

// One table row: the word placed in direction dir from (x, y), and the check and section that
// checkfit must leave after it.
struct RuleCase {
    const char* name;
    const char* word;
    int dir, x, y;
    std::vector<Cell> letters;  // letters already on the grid
    // 1 where the row expects the word to fit, 0 where it expects a refusal.
    int expectCheck;
    // The number of the rule that refuses; 0 when the word fits or is refused by the shape, a
    // blank word, an off-grid start or a bad direction.
    int expectSection;
    std::vector<Cell> outsideShape = {};  // with any entry the shape is in force (all other cells inside)
};

// Lets gtest print a failing parameter by its name.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

// Each row of kRuleCases runs once as its own test of this suite.
class CheckfitRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(CheckfitRules, RefusesWithTheFirstRuleThatApplies)
{
    const RuleCase& c = GetParam();
    auto g = gentest::freshGlobals(10, 10);
    // Coordinates are 1-based as [x][y]; each letter goes in as a one-character string.
    for (const Cell& l : c.letters) g->letter[l.x][l.y] = QString(QChar(l.c));
    // Only rows with outsideShape entries switch the shape on, so every other row runs with it
    // off.
    if (!c.outsideShape.empty()) {
        g->applyshape = 1;
        // Every cell is first marked 2, inside the shape; only the listed cells are then set to 1,
        // outside it.
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y) g->grid[x][y] = 2;
        for (const Cell& s : c.outsideShape) g->grid[s.x][s.y] = 1;
    }
    g->currword = QString::fromUtf8(c.word);
    g->pdir = c.dir;
    // Seeds no row expects, 7 and 99, so a checkfit that leaves either field untouched fails
    // instead of matching by chance.
    g->check = 7;
    g->section = 99;
    // Only the start cell is passed; the word and its direction are read from g.
    generator::checkfit(*g, c.x, c.y);
    EXPECT_EQ(g->check, c.expectCheck) << c.name;
    EXPECT_EQ(g->section, c.expectSection) << c.name;
}

// "bad" down from (5,4) puts b, a, d at (5,4), (5,5), (5,6).
const std::vector<Cell> kBadDown = {{5, 4, 'b'}, {5, 5, 'a'}, {5, 6, 'd'}};
// "ace" across from (4,5) puts a, c, e at (4,5), (5,5), (6,5).
const std::vector<Cell> kAceAcross = {{4, 5, 'a'}, {5, 5, 'c'}, {6, 5, 'e'}};
// A down word from (5,3) to (5,7) with c at (5,5); then with a letter at (6,5) too.
const std::vector<Cell> kDownThroughC = {{5, 3, 'x'}, {5, 4, 'x'}, {5, 5, 'c'}, {5, 6, 'x'}, {5, 7, 'x'}};
// For CAT across from (5,5), C crosses the c and A would land on the x at (6,5); the table expects
// rule 14 there, not rule 15 for the differing letter.
const std::vector<Cell> kDownThroughCAndAfter = {{5, 3, 'x'}, {5, 4, 'x'}, {5, 5, 'c'},
                                                 {5, 6, 'x'}, {5, 7, 'x'}, {6, 5, 'x'}};

// c and a side by side, each in a down word.
const std::vector<Cell> kTwoCrossings = {{4, 4, 'x'}, {4, 5, 'c'}, {5, 5, 'a'}, {5, 6, 'x'}};

// Worked bounds: CAT down from (1,9) needs rows 9, 10 and 11, and row 11 is past the last, so rule
// 1 refuses; from (1,8) it ends on row 10 and fits, with no row after it for rule 16 to look at.
const RuleCase kRuleCases[] = {
    {"empty grid across", "CAT", kAcross, 1, 1, {}, 1, 0},
    {"empty grid down to the last row skips rule 16", "CAT", kDown, 1, 8, {}, 1, 0},
    {"empty grid across to the last column", "CAT", kAcross, 8, 10, {}, 1, 0},
    {"rule 1 down past the last row", "CAT", kDown, 1, 9, {}, 0, 1},
    {"rule 2 across past the last column", "CAT", kAcross, 9, 1, {}, 0, 2},
    {"shape: one cell outside", "CAT", kAcross, 1, 1, {}, 0, 0, {{2, 1, 0}}},
    {"shape comes before the start-cell rules", "CAT", kDown, 5, 5, {{5, 4, 'q'}}, 0, 0, {{5, 7, 0}}},
    {"rule 3 letter above a down start", "CAT", kDown, 5, 5, {{5, 4, 'q'}}, 0, 3},
    {"rule 3 also above a crossing start", "CAT", kDown, 5, 5, {{5, 4, 'q'}, {5, 5, 'c'}}, 0, 3},
    {"rule 4 letter left of a down start", "CAT", kDown, 5, 5, {{4, 5, 'q'}}, 0, 4},
    {"rule 5 letter right of a down start", "CAT", kDown, 5, 5, {{6, 5, 'q'}}, 0, 5},
    {"rules 4 and 5 pass at a crossing start", "CAT", kDown, 5, 5, kAceAcross, 1, 0},
    {"rule 6 letter before an across start", "CAT", kAcross, 5, 5, {{4, 5, 'q'}}, 0, 6},
    {"rule 7 letter above an across start", "CAT", kAcross, 5, 5, {{5, 4, 'q'}}, 0, 7},
    {"rule 8 letter below an across start", "CAT", kAcross, 5, 5, {{5, 6, 'q'}}, 0, 8},
    {"rule 9 letter above a later across letter", "CAT", kAcross, 5, 5, {{6, 4, 'q'}}, 0, 9},
    {"rule 10 letter below a later across letter", "CAT", kAcross, 5, 5, {{6, 6, 'q'}}, 0, 10},
    {"rule 11 letter left of a later down letter", "CAT", kDown, 5, 5, {{4, 6, 'q'}}, 0, 11},
    {"rule 12 letter right of a later down letter", "CAT", kDown, 5, 5, {{6, 6, 'q'}}, 0, 12},
    {"rule 13 cell after a down crossing", "CAT", kDown, 5, 5, {{5, 5, 'c'}, {5, 6, 'x'}}, 0, 13},
    {"rule 14 cell after an across crossing", "CAT", kAcross, 5, 5, kDownThroughCAndAfter, 0, 14},
    {"rules 7 and 8 pass at a crossing start", "CAT", kAcross, 5, 5, kDownThroughC, 1, 0},
    {"rule 15 different letter in the start cell", "CAT", kAcross, 5, 5, {{5, 5, 'x'}}, 0, 15},
    {"rule 15 different letter in a later cell", "CAT", kAcross, 5, 5, {{7, 5, 'x'}}, 0, 15},
    {"rule 16 letter after a down end", "CAT", kDown, 5, 5, {{5, 8, 'q'}}, 0, 16},
    {"rule 16 letter after an across end", "CAT", kAcross, 5, 5, {{8, 5, 'q'}}, 0, 16},
    {"crossing ignores case (a under A)", "CAT", kAcross, 4, 5, kBadDown, 1, 0},
    {"side rule comes before the cell rule", "CXT", kAcross, 4, 5, kBadDown, 0, 9},
    {"two crossings in a row are refused", "CAT", kAcross, 4, 5, kTwoCrossings, 0, 14},
    {"corner start: nothing outside the grid is looked at", "CAT", kAcross, 1, 10, {}, 1, 0},
    {"a blank word is refused", "", kAcross, 1, 1, {}, 0, 0},
    {"a start off the grid is refused", "CAT", kAcross, 0, 1, {}, 0, 0},
    {"a direction other than 1 or 2 is refused", "CAT", 3, 1, 1, {}, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Table, CheckfitRules, ::testing::ValuesIn(kRuleCases), gentest::CaseNamer());

}  // namespace

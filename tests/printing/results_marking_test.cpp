// Marking: entries rebuilt from the grid, wrong letters erased, counts and scores.
#include "printing/Results.h"

#include "results_support.h"

#include <gtest/gtest.h>

namespace {

// Reads the typed 3x3 grid as three row strings, indexed pletter[x][y] from 1, with a blank for
// each empty cell, so a case can state the whole grid as text.
QStringList grid(const Globals& g)
{
    QStringList rows;
    for (int y = 1; y <= 3; ++y) {
        QString row;
        for (int x = 1; x <= 3; ++x) row += g.pletter[x][y].isEmpty() ? QStringLiteral(" ") : g.pletter[x][y];
        rows << row;
    }
    return rows;
}

// One marking scenario: the rows typed, the peek count, the expected correct count and scores, the
// clues to review in order, and the grid expected after marking.
struct MarkCase {
    const char* name;
    QStringList typed;
    int peeks;
    int correct, percent, adjust;
    QStringList review;   // review clues 1..icnt
    QStringList after;    // the grid after marking
};

// Lets gtest name a failing case by its name field instead of dumping its bytes.
void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }

class ResultsMarking : public ::testing::TestWithParam<MarkCase> {};

TEST_P(ResultsMarking, CountsScoresReviewCluesAndErase)
{
    const MarkCase& c = GetParam();
    Globals g = results::smallPuzzle();
    g.peeks = c.peeks;
    // Set before marking; the test checks that marking leaves it true.
    g.gsavecrossword = true;
    results::type(g, c.typed);
    PlayerWndData w;
    // A stale entry at index 150, far past the puzzle's four words, must be emptied by marking.
    w.playwords[150] = QStringLiteral("stale");

    const MarkResult r = markPuzzle(g, w);
    EXPECT_EQ(r.correct, c.correct);
    // The small puzzle has four words, so every word not correct counts as incorrect.
    EXPECT_EQ(r.incorrect, 4 - c.correct);
    EXPECT_EQ(r.icnt, c.review.size());
    EXPECT_EQ(r.percent, c.percent);
    EXPECT_EQ(r.adjust, c.adjust);
    // The review list has totalwords + 1 slots: slot 0 is unused, slots 1 to icnt hold the wrong
    // clues in word order, and the rest stay empty.
    ASSERT_EQ(r.reviewclues.size(), 5);
    EXPECT_EQ(r.reviewclues.mid(1, r.icnt), c.review);
    for (qsizetype i = r.icnt + 1; i < r.reviewclues.size(); ++i) EXPECT_TRUE(r.reviewclues[i].isEmpty());
    EXPECT_TRUE(r.reviewclues[0].isEmpty());
    EXPECT_EQ(grid(g), c.after);
    EXPECT_TRUE(g.gsavecrossword);
    EXPECT_TRUE(w.playwords[150].isEmpty());

    // Marking again without typing gives the same counts and erases nothing more.
    const MarkResult again = markPuzzle(g, w);
    EXPECT_EQ(again.correct, r.correct);
    EXPECT_EQ(again.reviewclues, r.reviewclues);
    EXPECT_EQ(grid(g), c.after);
}

// The four clues in word order, each with its answer length in parentheses, as marking is expected
// to list them for review.
const QStringList kAllClues = {QStringLiteral("Pet that purrs (3)"), QStringLiteral("Night bird (3)"),
                               QStringLiteral("Gives milk (3)"), QStringLiteral("Word of pity (2)")};

INSTANTIATE_TEST_SUITE_P(
    Cases, ResultsMarking,
    ::testing::Values(
        MarkCase{"AllRight", {"cat", "owl", "w"}, 0, 4, 100, 100, {}, {"cat", "owl", "w  "}},
        MarkCase{"MixedCase", {"CaT", "oWL", "W"}, 0, 4, 100, 100, {}, {"CaT", "oWL", "W  "}},
        MarkCase{"NoEntries", {}, 0, 0, 0, 0, kAllClues, {"   ", "   ", "   "}},
        // One wrong letter: the two words through it are wrong, only that letter goes.
        MarkCase{"OneWrongLetter", {"cat", "oxl", "w"}, 0, 2, 50, 50,
                 {QStringLiteral("Night bird (3)"), QStringLiteral("Word of pity (2)")}, {"cat", "o l", "w  "}},
        // A gap makes its words wrong; the letters typed stay.
        MarkCase{"EmptyCell", {"cat", "o l", "w"}, 0, 2, 50, 50,
                 {QStringLiteral("Night bird (3)"), QStringLiteral("Word of pity (2)")}, {"cat", "o l", "w  "}},
        // An empty first cell leaves the word's entry empty even with the rest typed.
        MarkCase{"EmptyFirstCell", {" at", "owl", "w"}, 0, 2, 50, 50,
                 {QStringLiteral("Pet that purrs (3)"), QStringLiteral("Gives milk (3)")}, {" at", "owl", "w  "}},
        MarkCase{"PeeksLowerTheScore", {"cat", "owl", "x"}, 1, 3, 75, 71,
                 {QStringLiteral("Gives milk (3)")}, {"cat", "owl", "   "}},
        MarkCase{"TwentyPeeksGiveZero", {"cat", "owl", "w"}, 20, 4, 100, 0, {}, {"cat", "owl", "w  "}}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

// The table's adjusted scores fit percent reduced by 5 percent per peek, truncated, and never
// below 0. For example, 70 with one peek gives 66.5, truncated to 66, and 100 with 20 peeks gives
// 0.
TEST(ResultsScore, PercentAndAdjustedScore)
{
    struct Case { qint64 correct, total, peeks, percent, adjust; };
    const Case cases[] = {
        {7, 10, 1, 70, 66}, {2, 3, 0, 66, 66}, {29, 100, 0, 29, 29}, {29, 50, 0, 58, 58},
        {57, 100, 0, 57, 57}, {58, 100, 2, 58, 52}, {100, 100, 19, 100, 5}, {100, 100, 20, 100, 0},
        {100, 100, 35, 100, 0}, {0, 0, 3, 0, 0}, {1, 1, 0, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.correct << "/" << c.total << " peeks " << c.peeks);
        EXPECT_EQ(percentCorrect(c.correct, c.total), c.percent);
        EXPECT_EQ(adjustedScore(c.percent, c.peeks), c.adjust);
    }
    // Every pair of counts up to 100 words gives the exact integer part.
    for (qint64 total = 1; total <= 100; ++total)
        for (qint64 correct = 0; correct <= total; ++correct)
            ASSERT_EQ(percentCorrect(correct, total) * total <= correct * 100 &&
                          (percentCorrect(correct, total) + 1) * total > correct * 100,
                      true)
                << correct << "/" << total;
}

// An empty Globals has no words, so marking must neither divide by zero nor count anything. The
// review list holds only its unused slot 0.
TEST(ResultsScore, NoWordsMarksNothingAndDividesByNothing)
{
    Globals g;
    g.pletter[2][2] = QStringLiteral("q");
    PlayerWndData w;
    const MarkResult r = markPuzzle(g, w);
    EXPECT_EQ(r.correct, 0);
    EXPECT_EQ(r.incorrect, 0);
    EXPECT_EQ(r.percent, 0);
    EXPECT_EQ(r.adjust, 0);
    EXPECT_EQ(r.reviewclues, QStringList{QString()});
    // A letter with no solution behind it is wrong.
    EXPECT_TRUE(g.pletter[2][2].isEmpty());
}

TEST(ResultsText, TitleCase)
{
    // Each space-separated word gets a capital first letter and lower case for the rest. A hyphen
    // or apostrophe does not start a new word, and leading or doubled spaces are kept as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"jane SMITH", "Jane Smith"}, {"", ""}, {"  anne-marie  o'NEIL", "  Anne-marie  O'neil"},
        {"élodie", "Élodie"}, {"x", "X"}};
    for (const auto& [in, out] : cases) EXPECT_EQ(titleCase(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

}  // namespace

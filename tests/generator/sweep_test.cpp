// A seeded sweep over many word lists, grids and shapes, checking what every generated
// layout must hold.
#include "FakePlatform.h"
#include "GeneratorTestSupport.h"
#include "generator/Generator.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

using generator::cellX;
using generator::cellY;

// Words from a small alphabet with many vowels, so that they cross often.
QStringList randomWords(std::mt19937& rng, int count, int maxLength, int minLength = 2)
{
    static const char letters[] = "AAAEEEIIOOUUBCDGLMNPRSSTTH";
    std::uniform_int_distribution<int> len(minLength, maxLength), pick(0, int(sizeof(letters)) - 2);
    QStringList out;
    for (int i = 0; i < count; ++i) {
        QString w;
        const int n = len(rng);
        for (int k = 0; k < n; ++k) w += QChar(letters[pick(rng)]);
        out << w;
    }
    return out;
}

void longestFirst(QStringList& words)
{
    std::stable_sort(words.begin(), words.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
}

// Which placed words cover each cell.
std::map<std::pair<int, int>, std::vector<int>> coverage(const Globals& g)
{
    std::map<std::pair<int, int>, std::vector<int>> cover;
    for (int t = 1; t <= g.totalwords; ++t)
        for (int k = 1; k <= g.list[t].size(); ++k)
            cover[{cellX(g.listx[t], g.listd[t], k), cellY(g.listy[t], g.listd[t], k)}].push_back(t);
    return cover;
}

bool shareWordInDirection(const Globals& g, const std::vector<int>& a, const std::vector<int>& b, int dir)
{
    for (int s : a)
        for (int t : b)
            if (s == t && g.listd[s] == dir) return true;
    return false;
}

void checkLayout(const Globals& g, const generator::RunReport& r, const QString& where)
{
    SCOPED_TRACE(where.toStdString());
    ASSERT_EQ(r.placed, g.totalwords);
    ASSERT_EQ(r.unplaced, g.ucnt);
    EXPECT_EQ(r.placed + r.unplaced + r.skipped, r.requested);
    EXPECT_EQ(r.requested, g.wcnt);

    const auto cover = coverage(g);
    for (int t = 1; t <= g.totalwords; ++t) {
        const QString& w = g.list[t];
        const int n = int(w.size());
        const int d = g.listd[t], x = g.listx[t], y = g.listy[t];
        EXPECT_EQ(w, w.toLower());
        ASSERT_TRUE(d == kDown || d == kAcross);
        ASSERT_TRUE(g.inGrid(x, y) && g.inGrid(cellX(x, d, n), cellY(y, d, n))) << "word " << t;
        bool crossesEarlier = false;
        for (int k = 1; k <= n; ++k) {
            const int cx = cellX(x, d, k), cy = cellY(y, d, k);
            // The grid holds the word's letters.
            EXPECT_EQ(g.letter[cx][cy].compare(QString(w.at(k - 1)), Qt::CaseInsensitive), 0) << "word " << t;
            for (int s : cover.at({cx, cy})) crossesEarlier = crossesEarlier || s < t;
            if (g.applyshape == 1) {
                EXPECT_EQ(g.grid[cx][cy], 2);
            }
        }
        // Every later word crosses an earlier one.
        if (t > 1) {
            EXPECT_TRUE(crossesEarlier) << "word " << t;
        }
        // The cells before the start and after the end are empty.
        const int bx = cellX(x, d, 0), by = cellY(y, d, 0);
        const int ax = cellX(x, d, n + 1), ay = cellY(y, d, n + 1);
        if (g.inGrid(bx, by)) {
            EXPECT_TRUE(g.letter[bx][by].isEmpty()) << "before word " << t;
        }
        if (g.inGrid(ax, ay)) {
            EXPECT_TRUE(g.letter[ax][ay].isEmpty()) << "after word " << t;
        }
    }
    // Every letter belongs to a placed word, and letters touch side by side only within
    // a word of that direction.
    for (int x = 0; x <= limits::kMaxX; ++x) {
        for (int y = 0; y <= limits::kMaxY; ++y) {
            if (g.letter[x][y].isEmpty()) continue;
            ASSERT_TRUE(cover.count({x, y})) << x << "," << y;
            if (x + 1 <= g.xzone && !g.letter[x + 1][y].isEmpty()) {
                EXPECT_TRUE(shareWordInDirection(g, cover.at({x, y}), cover.at({x + 1, y}), kAcross)) << x << "," << y;
            }
            if (y + 1 <= g.yzone && !g.letter[x][y + 1].isEmpty()) {
                EXPECT_TRUE(shareWordInDirection(g, cover.at({x, y}), cover.at({x, y + 1}), kDown)) << x << "," << y;
            }
        }
    }
    for (int u = 1; u <= g.ucnt; ++u) EXPECT_EQ(g.ulist[u], g.ulist[u].toLower());
}

TEST(Sweep, LayoutsKeepTheRulesAndRepeatWithTheSeed)
{
    fake::Platform fp;
    struct Grid {
        int x, y;
        bool shape;
    };
    const Grid grids[] = {{25, 20, false}, {15, 10, false}, {8, 8, false}, {25, 20, true}};
    int layouts = 0, placedTotal = 0;
    for (unsigned seed = 1; seed <= 240; ++seed) {
        std::mt19937 rng(seed);
        const Grid& grid = grids[seed % 4];
        const int count = 1 + int(rng() % 100);
        QStringList words = randomWords(rng, count, seed % 5 == 0 ? 24 : 12);
        if (seed % 3 != 0) longestFirst(words);

        auto run = [&](Globals& g) {
            g.xzone = grid.x;
            g.yzone = grid.y;
            if (grid.shape) {
                g.applyshape = 1;
                g.worksheet = 1;
                for (int x = 1; x <= grid.x; ++x)
                    for (int y = 1; y <= grid.y; ++y) g.grid[x][y] = ((x * 7 + y * 3) % 11 == 0) ? 1 : 2;
            }
            gentest::setWords(g, words);
            gentest::SeededRandom random(seed * 7919ULL);
            return generator::resetwords2(g, random);
        };
        auto g = gentest::freshGlobals();
        const generator::RunReport r = run(*g);
        checkLayout(*g, r, QStringLiteral("seed %1").arg(seed));
        auto again = gentest::freshGlobals();
        run(*again);
        EXPECT_EQ(again->letter, g->letter) << "seed " << seed;
        EXPECT_EQ(again->list, g->list) << "seed " << seed;
        EXPECT_EQ(again->listx, g->listx) << "seed " << seed;
        EXPECT_EQ(again->ulist, g->ulist) << "seed " << seed;
        ++layouts;
        placedTotal += r.placed;
    }
    EXPECT_EQ(layouts, 240);
    EXPECT_GT(placedTotal, 240 * 5);  // the sweep does place words, not only refuse them
    EXPECT_TRUE(fp.dialogs.messages.isEmpty());
}

// The run against a step-by-step reference: the first words as the run places them (up
// to the first one that fits), then every later word through Searchwords2, which
// searches afresh each time. The layouts must be the same in every detail.
TEST(Sweep, RunMatchesWordByWordSearch)
{
    fake::Platform fp;
    struct Grid {
        int x, y;
        bool shape;
    };
    const Grid grids[] = {{25, 20, false}, {13, 11, false}, {9, 9, false}, {25, 20, true}, {16, 12, true}};
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 rng(seed + 5000);
        const Grid& grid = grids[seed % 5];
        // Some lists hold one-letter words, which can lie along a later crossing's line.
        QStringList words = randomWords(rng, 10 + int(rng() % 90), 10, seed % 3 == 0 ? 1 : 2);
        longestFirst(words);
        auto prepare = [&](Globals& g) {
            g.xzone = grid.x;
            g.yzone = grid.y;
            if (grid.shape) {
                g.applyshape = 1;
                g.worksheet = 1;
                for (int x = 1; x <= grid.x; ++x)
                    for (int y = 1; y <= grid.y; ++y) g.grid[x][y] = ((x * 5 + y * 3) % 13 == 0) ? 1 : 2;
            }
            gentest::setWords(g, words);
        };
        auto run = gentest::freshGlobals();
        prepare(*run);
        gentest::SeededRandom r1(seed);
        generator::resetwords2(*run, r1);

        // The run over the words up to the first one that fits draws as the whole run does.
        std::unique_ptr<Globals> ref;
        int first = 0;
        do {
            ++first;
            ref = gentest::freshGlobals();
            prepare(*ref);
            ref->wcnt = first;
            gentest::SeededRandom r2(seed);
            generator::resetwords2(*ref, r2);
        } while (ref->totalwords == 0 && first < int(words.size()));
        ref->wcnt = int(words.size());
        for (int i = first + 1; i <= ref->wcnt; ++i) {
            ref->currword = ref->words[i];
            ref->currentclue = ref->clues[i];
            if (ref->currword.size() <= ref->xzone && ref->currword.size() <= ref->yzone)
                generator::Searchwords2(*ref, i);
        }
        ASSERT_EQ(run->totalwords, ref->totalwords) << seed;
        EXPECT_EQ(run->letter, ref->letter) << seed;
        EXPECT_EQ(run->list, ref->list) << seed;
        EXPECT_EQ(run->listd, ref->listd) << seed;
        EXPECT_EQ(run->listx, ref->listx) << seed;
        EXPECT_EQ(run->listy, ref->listy) << seed;
        EXPECT_EQ(run->clist, ref->clist) << seed;
        EXPECT_EQ(run->ucnt, ref->ucnt) << seed;
        EXPECT_EQ(run->ulist, ref->ulist) << seed;
    }
}

}  // namespace

#include "generator/Generator.h"

#include "model/Globals.h"
#include "model/PlayerWindow.h"
#include "platform/Platform.h"
#include "texts/AppTexts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace generator {
namespace {

// Mask value of a cell, 0 for anything outside the arrays.
int maskAt(const Globals& g, int x, int y)
{
    if (x < 0 || y < 0 || x > limits::kMaxX || y > limits::kMaxY) return 0;
    return g.grid[x][y];
}

// What the rules see of a cell: 0 when empty, the case-folded letter when it holds one
// character, kOther for any other content (occupied, never the same as a letter).
constexpr char16_t kOther = 0xFFFF;

char16_t fold(QChar c)
{
    const char16_t f = c.toCaseFolded().unicode();
    return (f == 0 || f == kOther) ? char16_t(0xFFFE) : f;
}

char16_t cellCode(const QString& cell)
{
    if (cell.isEmpty()) return 0;
    return cell.size() == 1 ? fold(cell.at(0)) : kOther;
}

std::u16string folded(const QString& word)
{
    std::u16string out(size_t(word.size()), u'\0');
    for (qsizetype i = 0; i < word.size(); ++i) out[size_t(i)] = fold(word.at(i));
    return out;
}

// The cells as the rules read them, straight from Globals::letter.
struct LetterCells {
    const Globals& g;
    bool occupied(int x, int y) const { return !g.letter[x][y].isEmpty(); }
    bool same(int x, int y, char16_t c) const
    {
        const char16_t code = cellCode(g.letter[x][y]);
        return code != 0 && code != kOther && code == c;
    }
};

// A copy of the grid and of the folded answers kept beside Globals during a run, so that
// the many placement tests of the crossing search read plain characters.
struct Board {
    std::array<std::array<char16_t, limits::kMaxY + 1>, limits::kMaxX + 1> cell{};
    // Where each placed word lies: start, direction and the box of its cells.
    struct Placed {
        int x = 0, y = 0, dir = 0, len = 0;
        int x1 = 0, y1 = 0;  // last cell
    };
    std::vector<Placed> placed;           // [t] for placed word t, [0] unused
    std::vector<std::u16string> answers;  // [t] = folded Globals::list(t), [0] unused
    std::vector<uint64_t> answerLetters;  // [t] = letterBits(answers[t])
    // [t][letterBucket(c)]: the positions (bit p - 1 for position p) of the letters of
    // answer t that fall in c's bucket; a bucket may hold more than one letter.
    std::vector<std::array<uint32_t, 64>> answerPositions;
    std::vector<std::u16string> unplaced;  // [u] = folded Globals::ulist(u), [0] unused
    // [u] = Globals::totalwords when the search for unplaced word u last failed, -1 unknown.
    std::vector<int> failedAt;

    explicit Board(const Globals& g)
    {
        for (int x = 0; x <= limits::kMaxX; ++x)
            for (int y = 0; y <= limits::kMaxY; ++y) cell[x][y] = cellCode(g.letter[x][y]);
        placed.resize(1);
        answers.resize(1);
        answerLetters.resize(1);
        answerPositions.resize(1);
        for (int t = 1; t <= g.totalwords; ++t) addAnswer(g.list[t], g.listx[t], g.listy[t], g.listd[t]);
        unplaced.resize(1);
        failedAt.resize(1);
        for (int u = 1; u <= g.ucnt; ++u) addUnplaced(g.ulist[u], -1);
    }
    bool occupied(int x, int y) const { return cell[x][y] != 0; }
    bool same(int x, int y, char16_t c) const { return cell[x][y] == c && c != kOther && c != 0; }

    static int letterBucket(char16_t c) { return c % 64; }
    static uint64_t letterBit(char16_t c) { return uint64_t(1) << letterBucket(c); }
    static uint64_t letterBits(const std::u16string& w)
    {
        uint64_t bits = 0;
        for (char16_t c : w) bits |= letterBit(c);
        return bits;
    }
    void addAnswer(const QString& answer, int x, int y, int dir)
    {
        const int len = int(answer.size());
        placed.push_back({x, y, dir, len, dir == kAcross ? x + len - 1 : x, dir == kDown ? y + len - 1 : y});
        answers.push_back(folded(answer));
        answerLetters.push_back(letterBits(answers.back()));
        std::array<uint32_t, 64> positions{};
        const std::u16string& a = answers.back();
        for (size_t p = 0; p < a.size() && p < 32; ++p) positions[size_t(letterBucket(a[p]))] |= uint32_t(1) << p;
        answerPositions.push_back(positions);
    }
    void addUnplaced(const QString& word, int failed)
    {
        unplaced.push_back(folded(word));
        failedAt.push_back(failed);
    }
    void removeUnplaced(int u)
    {
        unplaced.erase(unplaced.begin() + u);
        failedAt.erase(failedAt.begin() + u);
    }
};

// The placement rules, in order, for the folded word w (n letters) in direction dir from
// (x, y), which lies inside the grid. Returns the refusing rule (1..16), 0 when the shape
// refuses, -1 when the word fits.
template <class Cells>
int placementVerdict(const Globals& g, const Cells& cells, const char16_t* w, int n, int dir, int x, int y)
{
    const int xz = std::min(g.xzone, limits::kMaxX), yz = std::min(g.yzone, limits::kMaxY);

    // Rules 1 and 2: the word ends inside the grid.
    if (dir == kDown && y + n - 1 > yz) return 1;
    if (dir == kAcross && x + n - 1 > xz) return 2;

    // The shape: every cell inside it.
    if (g.applyshape == 1)
        for (int k = 1; k <= n; ++k)
            if (g.grid[cellX(x, dir, k)][cellY(y, dir, k)] != 2) return 0;

    const bool startIsCrossing = cells.same(x, y, w[0]);
    if (dir == kDown) {
        if (y > 1 && cells.occupied(x, y - 1)) return 3;
        if (x > 1 && cells.occupied(x - 1, y) && !startIsCrossing) return 4;
        if (x < xz && cells.occupied(x + 1, y) && !startIsCrossing) return 5;
    } else {
        if (x > 1 && cells.occupied(x - 1, y)) return 6;
        if (y > 1 && cells.occupied(x, y - 1) && !startIsCrossing) return 7;
        if (y < yz && cells.occupied(x, y + 1) && !startIsCrossing) return 8;
    }

    for (int k = 1; k <= n; ++k) {
        const int cx = cellX(x, dir, k), cy = cellY(y, dir, k);
        const bool same = cells.same(cx, cy, w[k - 1]);
        if (k > 1) {
            if (dir == kAcross) {
                if (cy > 1 && cells.occupied(cx, cy - 1) && !same) return 9;
                if (cy < yz && cells.occupied(cx, cy + 1) && !same) return 10;
            } else {
                if (cx > 1 && cells.occupied(cx - 1, cy) && !same) return 11;
                if (cx < xz && cells.occupied(cx + 1, cy) && !same) return 12;
            }
        }
        if (same) {
            if (dir == kDown && cy < yz && cells.occupied(cx, cy + 1)) return 13;
            if (dir == kAcross && cx < xz && cells.occupied(cx + 1, cy)) return 14;
        } else if (cells.occupied(cx, cy)) {
            return 15;
        }
    }

    const int ax = dir == kAcross ? x + n : x;
    const int ay = dir == kDown ? y + n : y;
    if (ax >= 1 && ay >= 1 && ax <= xz && ay <= yz && cells.occupied(ax, ay)) return 16;
    return -1;
}

// Runs the rules and records the verdict in Globals::check and Globals::section.
template <class Cells>
void judge(Globals& g, const Cells& cells, const char16_t* w, int n, int x, int y)
{
    const int verdict = placementVerdict(g, cells, w, n, g.pdir, x, y);
    g.check = verdict < 0 ? 1 : 0;
    g.section = verdict < 0 ? 0 : verdict;
}

QString storedForm(const Globals& g, const QString& word)
{
    return g.lettercase == 1 ? word.toUpper() : word.toLower();
}

// Writes the current word at (x, y) in direction Globals::pdir and appends its entry;
// the board, when given, follows.
void placeCurrentWord(Globals& g, int x, int y, Board* board = nullptr)
{
    const QString& word = g.currword;
    for (int k = 1; k <= word.size(); ++k) {
        const int cx = cellX(x, g.pdir, k), cy = cellY(y, g.pdir, k);
        g.letter[cx][cy] = QString(word.at(k - 1));
        if (board) board->cell[cx][cy] = fold(word.at(k - 1));
    }
    const int t = ++g.totalwords;
    g.listd[t] = g.pdir;
    g.listx[t] = x;
    g.listy[t] = y;
    g.clist[t] = g.currentclue;
    g.list[t] = storedForm(g, word);
    if (board) {
        board->placed.resize(size_t(t));
        board->answers.resize(size_t(t));
        board->answerLetters.resize(size_t(t));
        board->answerPositions.resize(size_t(t));
        board->addAnswer(g.list[t], x, y, g.pdir);
    }
}

struct Search {
    const std::u16string& w;  // the folded word
    int n;
    int xz, yz;
    bool shape;
};

// Judges the crossing of letter k of the new word with position p of placed word pj.
[[gnu::always_inline]] inline bool acceptedCrossing(Globals& g, const Board& board, const Search& s,
                                                    const Board::Placed& pj, int k, int p, int& outX, int& outY)
{
    int x, y, dir;
    if (pj.dir == kDown) {
        dir = kAcross;
        x = pj.x - (k - 1);
        y = pj.y + (p - 1);
    } else {
        dir = kDown;
        x = pj.x + (p - 1);
        y = pj.y - (k - 1);
    }
    if (x < 1 || y < 1 || x > s.xz || y > s.yz) return false;
    if (s.shape && g.grid[x][y] != 2) return false;
    g.pdir = dir;
    g.check = 0;
    judge(g, board, s.w.data(), s.n, x, y);
    if (g.check != 1) return false;
    outX = x;
    outY = y;
    return true;
}

// The crossing search for the folded word w: placed words newest first, letters of the
// new word in order, every matching position of the placed answer from left to right.
// On success Globals::pdir, check = 1 and the start cell are left for the placement.
//
// failedBefore is Globals::totalwords when the same word's search last failed (-1 when
// it never ran); then only the words placed since are searched, which gives the same
// result as searching them all:
// - Letters are only ever added (a crossing keeps its letter), so every reason the rules
//   gave for refusing a crossing stays true while the cells of the word itself keep
//   their contents: a neighbour or the cell before or after, once occupied, stays so,
//   and a cell holding another letter keeps it. A crossing of an older word refused
//   then can pass now only if a later word wrote the same letter into one of its cells.
// - That later word crosses it there, so the same start cell and direction come up, and
//   are judged alike, while the later word is searched, which happens first. (A later
//   word along the same line would touch it end to end or overlap it, which the rules
//   refuse; a one-letter word only repeats the letter of the crossing it was placed on.)
// So the older words cannot give a placement that the newer ones have not given first.
bool crossingSearch(Globals& g, const Board& board, const std::u16string& w, int failedBefore, int& outX, int& outY)
{
    const int n = int(w.size());
    if (n == 0) return false;
    const Search s{w, n, std::min(g.xzone, limits::kMaxX), std::min(g.yzone, limits::kMaxY), g.applyshape == 1};
    const uint64_t wordLetters = Board::letterBits(w);
    const char16_t* word = w.data();
    for (int j = g.totalwords; j >= 1 && j > failedBefore; --j) {
        const uint64_t letters = board.answerLetters[size_t(j)];
        if ((letters & wordLetters) == 0) continue;
        const std::u16string& answer = board.answers[size_t(j)];
        const Board::Placed& pj = board.placed[size_t(j)];
        const std::array<uint32_t, 64>& positions = board.answerPositions[size_t(j)];
        const char16_t* a = answer.data();
        // Letters past the placed word's distance from the border would start off the grid.
        const int kLast = std::min(n, pj.dir == kDown ? pj.x : pj.y);
        for (int k = 1; k <= kLast; ++k) {
            const char16_t c = word[k - 1];
            if ((letters & Board::letterBit(c)) == 0) continue;
            // Every position of c in the answer, from left to right.
            if (answer.size() <= 32) {
                for (uint32_t bits = positions[size_t(Board::letterBucket(c))]; bits != 0; bits &= bits - 1) {
                    const int at = std::countr_zero(bits);
                    if (a[at] == c && acceptedCrossing(g, board, s, pj, k, at + 1, outX, outY)) return true;
                }
            } else {
                for (size_t at = answer.find(c); at != std::u16string::npos; at = answer.find(c, at + 1))
                    if (acceptedCrossing(g, board, s, pj, k, int(at) + 1, outX, outY)) return true;
            }
        }
    }
    return false;
}

void retryUnplaced(Globals& g, Board& board);

// Searchwords2 on a board that follows Globals.
void searchAndPlace(Globals& g, Board& board)
{
    const std::u16string w = folded(g.currword);
    int x = 0, y = 0;
    if (g.totalwords < limits::kMaxWords && crossingSearch(g, board, w, -1, x, y)) {
        placeCurrentWord(g, x, y, &board);
        retryUnplaced(g, board);
        return;
    }
    if (g.currword.trimmed().isEmpty()) return;
    if (g.ucnt >= limits::kMaxWords) return;
    ++g.ucnt;
    g.ulist[g.ucnt] = storedForm(g, g.currword);
    g.uclist[g.ucnt] = g.currentclue;
    board.unplaced.resize(size_t(g.ucnt));
    board.failedAt.resize(size_t(g.ucnt));
    board.addUnplaced(g.ulist[g.ucnt], g.totalwords);
}

// tryunusedwords on a board that follows Globals.
void retryUnplaced(Globals& g, Board& board)
{
    for (int u = 1; u <= g.ucnt; ++u) {
        g.currword = g.ulist[u];
        g.currentclue = g.uclist[u];
        int x = 0, y = 0;
        if (g.totalwords >= limits::kMaxWords) continue;
        if (!crossingSearch(g, board, board.unplaced[size_t(u)], board.failedAt[size_t(u)], x, y)) {
            board.failedAt[size_t(u)] = g.totalwords;
            continue;
        }
        placeCurrentWord(g, x, y, &board);
        for (int l = u; l < g.ucnt; ++l) {
            g.ulist[l] = g.ulist[l + 1];
            g.uclist[l] = g.uclist[l + 1];
        }
        g.ulist[g.ucnt].clear();
        g.uclist[g.ucnt].clear();
        board.removeUnplaced(u);
        --g.ucnt;
    }
}

// True when direction dir can ever give a start cell whose first and last cells are
// inside the shape (the draw below would otherwise repeat for ever), and, in fullRun,
// whether some such cell also has every cell between inside the shape.
void shapeRuns(const Globals& g, int dir, int n, bool& pair, bool& fullRun)
{
    pair = fullRun = false;
    // The draws give x in [0, xzone - 1] and y in [0, yzone - n - 1] down, and
    // x in [0, xzone - n - 1], y in [0, yzone - 1] across; row and column 0 are never
    // inside the shape.
    const int xHi = dir == kDown ? g.xzone - 1 : g.xzone - n - 1;
    const int yHi = dir == kDown ? g.yzone - n - 1 : g.yzone - 1;
    for (int x = 1; x <= xHi; ++x) {
        for (int y = 1; y <= yHi; ++y) {
            if (maskAt(g, x, y) != 2) continue;
            if (maskAt(g, cellX(x, dir, n), cellY(y, dir, n)) != 2) continue;
            pair = true;
            bool all = true;
            for (int k = 2; k < n && all; ++k) all = maskAt(g, cellX(x, dir, k), cellY(y, dir, k)) == 2;
            if (all) {
                fullRun = true;
                return;
            }
        }
    }
}

int drawDirection(platform::Random& random) { return std::clamp(int(random.uniform() * 2 + 1), 1, 2); }

// The first word inside the shape: a direction, then start cells until the first and
// last cells are inside the shape, then the whole run must be; a bad run draws a new
// direction. Bounded: a word with no run anywhere stays unplaced without a draw.
void placeFirstInShape(Globals& g, platform::Random& random, int n)
{
    bool pair[3] = {false, false, false};
    bool full[3] = {false, false, false};
    shapeRuns(g, kDown, n, pair[kDown], full[kDown]);
    shapeRuns(g, kAcross, n, pair[kAcross], full[kAcross]);
    if (!full[kDown] && !full[kAcross]) {
        g.check = 0;
        return;
    }
    constexpr int kMaxDraws = 1'000'000;  // a guard only: a run exists, so the draw ends
    for (int draws = 0; draws < kMaxDraws;) {
        const int d = drawDirection(random);
        ++draws;
        if (!pair[d]) continue;
        int x = 0, y = 0;
        for (;;) {
            if (d == kDown) {
                x = int(random.uniform() * g.xzone);
                y = int(random.uniform() * (g.yzone - n));
            } else {
                x = int(random.uniform() * (g.xzone - n));
                y = int(random.uniform() * g.yzone);
            }
            draws += 2;
            if (maskAt(g, cellX(x, d, n), cellY(y, d, n)) == 2 && maskAt(g, x, y) == 2) break;
            if (draws >= kMaxDraws) {
                g.check = 0;
                return;
            }
        }
        bool bad = false;
        for (int j = 1; j <= n - 1 && !bad; ++j) bad = maskAt(g, cellX(x, d, j + 1), cellY(y, d, j + 1)) != 2;
        if (bad) continue;
        g.pdir = d;
        Tryword(g, x, y);
        return;
    }
    g.check = 0;
}

void placeFirstWord(Globals& g, platform::Random& random)
{
    const int n = int(g.currword.size());
    if (n == 0) {
        g.check = 0;
        return;
    }
    if (g.applyshape == 1) {
        placeFirstInShape(g, random, n);
        return;
    }
    int x = 0, y = 0;
    if (g.startpos == 1) {
        g.pdir = kDown;
        x = (g.xzone % 2 == 1) ? int(g.xzone / 2.0 + 1) : g.xzone / 2;
        y = int((g.yzone - n) / 2.0 + 1);
    } else if (g.startpos == 2) {
        g.pdir = kAcross;
        x = int((g.xzone - n) / 2.0 + 1);
        y = (g.yzone % 2 == 1) ? int(g.yzone / 2.0 + 1) : g.yzone / 2;
    } else {
        g.pdir = drawDirection(random);
        if (g.pdir == kDown) {
            x = int(random.uniform() * g.xzone + 1);
            y = int(random.uniform() * (g.yzone - n) + 1);
        } else {
            x = int(random.uniform() * (g.xzone - n) + 1);
            y = int(random.uniform() * g.yzone + 1);
        }
    }
    Tryword(g, x, y);
}

void backup(Globals& g)
{
    for (int j = 0; j <= g.totalwords; ++j) {
        g.listtemp[j] = g.list[j];
        g.listdtemp[j] = g.listd[j];
        g.listxtemp[j] = g.listx[j];
        g.listytemp[j] = g.listy[j];
        g.clisttemp[j] = g.clist[j];
        g.ulisttemp[j] = g.ulist[j];
    }
    for (int j = 1; j <= g.ucnt; ++j) g.ulisttemp[j] = g.ulist[j];
    g.lettertemp = g.letter;
}

}  // namespace

RunReport resetwords2(Globals& g, PlayerWindow* window) { return resetwords2(g, platform::random(), window); }

RunReport resetwords2(Globals& g, platform::Random& random, PlayerWindow* window)
{
    platform::cursor().setWait();
    ClearWords(g);
    g.totalwords = 0;
    RunReport report;
    std::optional<Board> board;  // follows Globals once the first word has had its turn
    for (int i = 1; i <= std::min(g.wcnt, limits::kMaxWords); ++i) {
        report.requested = i;
        g.currword = g.words[i];
        g.currentclue = g.clues[i];
        const int n = int(g.currword.size());
        if (g.totalwords == 0) {
            // Until a word stands on the grid, each word in turn is tried at random; one
            // that does not fit there is left out.
            placeFirstWord(g, random);
        } else if (n <= g.xzone && n <= g.yzone) {
            if (!board) board.emplace(g);
            searchAndPlace(g, *board);
        }
    }
    report.placed = g.totalwords;
    report.unplaced = g.ucnt;
    report.skipped = report.requested - report.placed - report.unplaced;
    backup(g);
    if (window) window->refreshCanvas();
    platform::cursor().setArrow();
    return report;
}

void ClearWords(Globals& g)
{
    // A kind other than 1 does not keep the shape: with its mask the shape itself goes.
    if (g.worksheet != 1) g.applyshape = 0;
    for (int y = 0; y <= limits::kMaxY; ++y) {
        for (int x = 0; x <= limits::kMaxX; ++x) {
            g.letter[x][y].clear();
            if (g.worksheet != 1) g.grid[x][y] = 0;
        }
    }
    g.ucnt = 0;
    const int last = std::clamp(g.totalwords, 0, limits::kMaxWords);
    for (int j = 0; j <= last; ++j) {
        g.list[j].clear();
        g.listd[j] = 0;
        g.listx[j] = 0;
        g.listy[j] = 0;
        g.ulist[j].clear();
        g.uclist[j].clear();
        g.clist[j].clear();
    }
}

void Tryword(Globals& g, qint64 x64, qint64 y64)
{
    const int n = int(g.currword.size());
    g.check = 1;
    if (n == 0 || (g.pdir != kDown && g.pdir != kAcross) || g.totalwords >= limits::kMaxWords) {
        g.check = 0;
        return;
    }
    if (x64 < 1 || y64 < 1 || x64 > g.xzone || y64 > g.yzone) {
        g.check = 0;
        return;
    }
    const int x = int(x64), y = int(y64);
    if (g.applyshape != 0) {
        for (int k = 1; k <= n; ++k)
            if (maskAt(g, cellX(x, g.pdir, k), cellY(y, g.pdir, k)) != 2) g.check = 0;
    } else if ((g.pdir == kDown && y + n - 1 > g.yzone) || (g.pdir == kAcross && x + n - 1 > g.xzone)) {
        g.check = 0;
    }
    if (g.check < 1) return;
    checkfit(g, x, y);
    if (g.check == 1) {
        placeCurrentWord(g, x, y);
        return;
    }
    Globals::MessageOkCancel(AppTexts::kWordEntryError(), AppTexts::kWordEntryError1(), QString());
}

void checkfit(Globals& g, qint64 x, qint64 y)
{
    const int n = int(g.currword.size());
    const int xz = std::min(g.xzone, limits::kMaxX), yz = std::min(g.yzone, limits::kMaxY);
    if (n == 0 || (g.pdir != kDown && g.pdir != kAcross) || x < 1 || y < 1 || x > xz || y > yz) {
        g.check = 0;
        g.section = 0;
        return;
    }
    const std::u16string w = folded(g.currword);
    judge(g, LetterCells{g}, w.data(), n, int(x), int(y));
}

void Searchwords2(Globals& g, qint64 /*i*/)
{
    Board board(g);
    searchAndPlace(g, board);
}

void tryunusedwords(Globals& g)
{
    if (g.ucnt <= 0) return;
    Board board(g);
    retryUnplaced(g, board);
}

}  // namespace generator

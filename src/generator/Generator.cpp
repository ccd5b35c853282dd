#include "generator/Generator.h"

#include "texts/AppTexts.h"
#include "model/PlayerWindow.h"
#include "model/Globals.h"
#include "platform/Platform.h"

#include <algorithm>

namespace generator {
namespace {

// Mask value of a cell, 0 for anything outside the arrays.
int maskAt(const Globals& g, int x, int y)
{
    if (x < 0 || y < 0 || x > limits::kMaxX || y > limits::kMaxY) return 0;
    return g.grid[x][y];
}

bool occupied(const Globals& g, int x, int y)
{
    return !g.letter[x][y].isEmpty();
}

// The cell holds the same letter as c, case ignored; an empty cell never does.
bool sameLetter(const Globals& g, int x, int y, QChar c)
{
    const QString& cell = g.letter[x][y];
    if (cell.isEmpty()) return false;
    return cell.compare(QStringView(&c, 1), Qt::CaseInsensitive) == 0;
}

QString storedForm(const Globals& g, const QString& word)
{
    return g.lettercase == 1 ? word.toUpper() : word.toLower();
}

// Writes the current word at (x, y) in direction Globals::pdir and appends its entry.
void placeCurrentWord(Globals& g, int x, int y)
{
    const QString& word = g.currword;
    for (int k = 1; k <= word.size(); ++k) g.letter[cellX(x, g.pdir, k)][cellY(y, g.pdir, k)] = QString(word.at(k - 1));
    const int t = ++g.totalwords;
    g.listd[t] = g.pdir;
    g.listx[t] = x;
    g.listy[t] = y;
    g.clist[t] = g.currentclue;
    g.list[t] = storedForm(g, word);
}

// The crossing search for Globals::currword: placed words newest first, letters of the
// new word in order, every matching position of the placed answer from left to right.
// On success Globals::pdir, check = 1 and the start cell are left for the placement.
bool crossingSearch(Globals& g, int& outX, int& outY)
{
    const QString word = g.currword.toCaseFolded();
    const int n = int(word.size());
    if (n == 0) return false;
    for (int j = g.totalwords; j >= 1; --j) {
        const QString answer = g.list[j].toCaseFolded();
        const bool placedDown = g.listd[j] == kDown;
        for (int k = 1; k <= n; ++k) {
            const QChar c = word.at(k - 1);
            for (qsizetype at = answer.indexOf(c); at >= 0; at = answer.indexOf(c, at + 1)) {
                const int p = int(at) + 1;
                int x, y, dir;
                if (placedDown) {
                    dir = kAcross;
                    x = g.listx[j] - (k - 1);
                    y = g.listy[j] + (p - 1);
                } else {
                    dir = kDown;
                    x = g.listx[j] + (p - 1);
                    y = g.listy[j] - (k - 1);
                }
                if (!g.inGrid(x, y)) continue;
                if (g.applyshape == 1 && maskAt(g, x, y) != 2) continue;
                g.pdir = dir;
                g.check = 0;
                checkfit(g, x, y);
                if (g.check == 1) {
                    outX = x;
                    outY = y;
                    return true;
                }
            }
        }
    }
    return false;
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

int drawDirection(platform::Random& random)
{
    return std::clamp(int(random.uniform() * 2 + 1), 1, 2);
}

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

RunReport resetwords2(Globals& g, PlayerWindow* window)
{
    return resetwords2(g, platform::random(), window);
}

RunReport resetwords2(Globals& g, platform::Random& random, PlayerWindow* window)
{
    platform::cursor().setWait();
    ClearWords(g);
    g.totalwords = 0;
    RunReport report;
    for (int i = 1; i <= std::min(g.wcnt, limits::kMaxWords); ++i) {
        report.requested = i;
        g.currword = g.words[i];
        g.currentclue = g.clues[i];
        const int n = int(g.currword.size());
        if (i == 1) {
            placeFirstWord(g, random);
        } else if (n <= g.xzone && n <= g.yzone) {
            Searchwords2(g, i);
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

void checkfit(Globals& g, qint64 x64, qint64 y64)
{
    g.section = 0;
    const QString& word = g.currword;
    const int n = int(word.size());
    const int dir = g.pdir;
    const int xz = std::min(g.xzone, limits::kMaxX), yz = std::min(g.yzone, limits::kMaxY);
    if (n == 0 || (dir != kDown && dir != kAcross) || x64 < 1 || y64 < 1 || x64 > xz || y64 > yz) {
        g.check = 0;
        return;
    }
    const int x = int(x64), y = int(y64);
    auto reject = [&g](int rule) {
        g.check = 0;
        g.section = rule;
    };

    // Rules 1 and 2: the word ends inside the grid.
    if (dir == kDown && y + n - 1 > yz) return reject(1);
    if (dir == kAcross && x + n - 1 > xz) return reject(2);

    // The shape: every cell inside it.
    if (g.applyshape == 1) {
        for (int k = 1; k <= n; ++k) {
            if (g.grid[cellX(x, dir, k)][cellY(y, dir, k)] != 2) {
                g.check = 0;
                return;
            }
        }
    }

    const QChar first = word.at(0);
    const bool startIsCrossing = sameLetter(g, x, y, first);
    if (dir == kDown) {
        if (y > 1 && occupied(g, x, y - 1)) return reject(3);
        if (x > 1 && occupied(g, x - 1, y) && !startIsCrossing) return reject(4);
        if (x < xz && occupied(g, x + 1, y) && !startIsCrossing) return reject(5);
    } else {
        if (x > 1 && occupied(g, x - 1, y)) return reject(6);
        if (y > 1 && occupied(g, x, y - 1) && !startIsCrossing) return reject(7);
        if (y < yz && occupied(g, x, y + 1) && !startIsCrossing) return reject(8);
    }

    for (int k = 1; k <= n; ++k) {
        const int cx = cellX(x, dir, k), cy = cellY(y, dir, k);
        const QChar c = word.at(k - 1);
        const bool same = sameLetter(g, cx, cy, c);
        if (k > 1) {
            if (dir == kAcross) {
                if (cy > 1 && occupied(g, cx, cy - 1) && !same) return reject(9);
                if (cy < yz && occupied(g, cx, cy + 1) && !same) return reject(10);
            } else {
                if (cx > 1 && occupied(g, cx - 1, cy) && !same) return reject(11);
                if (cx < xz && occupied(g, cx + 1, cy) && !same) return reject(12);
            }
        }
        if (same) {
            if (dir == kDown && cy < yz && occupied(g, cx, cy + 1)) return reject(13);
            if (dir == kAcross && cx < xz && occupied(g, cx + 1, cy)) return reject(14);
        } else if (occupied(g, cx, cy)) {
            return reject(15);
        }
    }

    const int ax = dir == kAcross ? x + n : x;
    const int ay = dir == kDown ? y + n : y;
    if (ax >= 1 && ay >= 1 && ax <= xz && ay <= yz && occupied(g, ax, ay)) return reject(16);

    g.check = 1;
}

void Searchwords2(Globals& g, qint64 /*i*/)
{
    int x = 0, y = 0;
    if (g.totalwords < limits::kMaxWords && crossingSearch(g, x, y)) {
        placeCurrentWord(g, x, y);
        tryunusedwords(g);
        return;
    }
    if (g.currword.trimmed().isEmpty()) return;
    if (g.ucnt >= limits::kMaxWords) return;
    ++g.ucnt;
    g.ulist[g.ucnt] = storedForm(g, g.currword);
    g.uclist[g.ucnt] = g.currentclue;
}

void tryunusedwords(Globals& g)
{
    if (g.ucnt <= 0) return;
    for (int u = 1; u <= g.ucnt; ++u) {
        g.currword = g.ulist[u];
        g.currentclue = g.uclist[u];
        int x = 0, y = 0;
        if (g.totalwords >= limits::kMaxWords || !crossingSearch(g, x, y)) continue;
        placeCurrentWord(g, x, y);
        for (int l = u; l < g.ucnt; ++l) {
            g.ulist[l] = g.ulist[l + 1];
            g.uclist[l] = g.uclist[l + 1];
        }
        g.ulist[g.ucnt].clear();
        g.uclist[g.ucnt].clear();
        --g.ucnt;
    }
}

}  // namespace generator

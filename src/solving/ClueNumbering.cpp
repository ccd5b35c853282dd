/*
 * Numbers the start cells of the loaded puzzle and builds the Across and Down clue tables in
 * Globals, then reads them back as list rows. pcluenum scans the grid row by row, counts the
 * placed words that start at each lettered cell, and appends rows with addRow. The tables are
 * 1-based because addRow increments the count before it writes, so entry 0 is never written.
 * clueRowCount, clueRowWord and clueRows clamp what they read, and list position p reads table
 * index p + 1.
 */
#include "solving/ClueNumbering.h"

#include <algorithm>

namespace {

// Appends a row to one direction's tables; false when the tables are full.
bool addRow(int& count, std::array<int, limits::kMaxClues + 1>& numbers,
            std::array<int, limits::kMaxClues + 1>& words, int number, int word)
{
    // When a table is full, the row is dropped, but the cell still keeps the number it was given.
    if (count >= limits::kMaxClues) return false;
    ++count;
    numbers[count] = number;
    words[count] = word;
    return true;
}

}  // namespace

void pcluenum(Globals& g)
{
    g.rsMyModule = QStringLiteral("pclunumn");
    g.ac = 0;
    g.dc = 0;
    int counter = 0;

    // The whole array is cleared, not just the current zone, so cells beyond a smaller new grid
    // lose old numbers.
    for (int x = 1; x <= limits::kMaxX; ++x)
        for (int y = 1; y <= limits::kMaxY; ++y) g.clnum[x][y] = 0;

    // The loops stay inside the arrays whatever the size fields say.
    const int xzone = std::clamp(g.xzone, 0, limits::kMaxX);
    const int yzone = std::clamp(g.yzone, 0, limits::kMaxY);
    const int total = std::clamp(g.totalwords, 0, limits::kMaxWords);

    // y outside and x inside give reading order: the top row left to right first.
    for (int y = 1; y <= yzone; ++y) {
        for (int x = 1; x <= xzone; ++x) {
            if (g.letter[x][y].isEmpty()) continue;

            // The words that start here; the last word of each direction stands.
            int starts = 0;
            int downWord = 0;
            int acrossWord = 0;
            // Each lettered cell scans every placed word, so the cost is cells times words.
            for (int w = 1; w <= total; ++w) {
                if (g.listx[w] != x || g.listy[w] != y) continue;
                ++starts;
                // When two words of one direction start here, the later index wins.
                if (g.listd[w] == kDown) downWord = w;
                else if (g.listd[w] == kAcross) acrossWord = w;
            }
            // Words of any direction count toward `starts`; the next test drops cells where
            // neither a down nor an across word starts.
            if (starts == 0 || starts >= 3) continue;
            if (downWord == 0 && acrossWord == 0) continue;

            // A cell that starts both an across and a down word gives the same number to both
            // tables.
            ++counter;
            g.clnum[x][y] = counter;
            if (downWord != 0) addRow(g.dc, g.dq, g.dcl, counter, downWord);
            if (acrossWord != 0) addRow(g.ac, g.aq, g.acl, counter, acrossWord);
        }
    }
}

int clueRowCount(const Globals& g, ClueList list)
{
    const int count = list == ClueList::Across ? g.ac : g.dc;
    // The clamp keeps a negative or oversized count inside the tables' range.
    return std::clamp(count, 0, limits::kMaxClues);
}

int clueRowWord(const Globals& g, ClueList list, int position)
{
    if (position < 0 || position >= clueRowCount(g, list)) return 0;
    // The tables are 1-based, so list position 0 reads index 1.
    const int word = list == ClueList::Across ? g.acl[position + 1] : g.dcl[position + 1];
    // The word must lie within both totalwords and the capacity of the word arrays.
    if (word < 1 || word > std::min(g.totalwords, limits::kMaxWords)) return 0;
    return word;
}

QList<ClueRow> clueRows(const Globals& g, ClueList list)
{
    QList<ClueRow> rows;
    const int count = clueRowCount(g, list);
    rows.reserve(count);
    for (int i = 1; i <= count; ++i) {
        const int number = list == ClueList::Across ? g.aq[i] : g.dq[i];
        const int word = clueRowWord(g, list, i - 1);
        rows.append(ClueRow{QString::number(number), g.clist[word], word});
    }
    return rows;
}

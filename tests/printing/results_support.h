#pragma once
// A small puzzle for the results tests.

#include "model/Globals.h"

#include <QStringList>

namespace results {

// C A T
// O W L
// W
// Words: 1 cat (across), 2 owl (across), 3 cow (down), 4 aw (down).
inline Globals smallPuzzle()
{
    Globals g;
    g.xzone = 3;
    g.yzone = 3;
    const char* rows[] = {"cat", "owl", "w~~"};
    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 3; ++x) g.letter[x][y] = QString(QLatin1Char(rows[y - 1][x - 1]));
    struct W { const char* answer; int d, x, y; const char* clue; };
    const W words[] = {{"cat", kAcross, 1, 1, "Pet that purrs"},
                       {"owl", kAcross, 1, 2, "Night bird"},
                       {"cow", kDown, 1, 1, "Gives milk"},
                       {"aw", kDown, 2, 1, "Word of pity"}};
    for (const W& w : words) {
        ++g.totalwords;
        g.list[g.totalwords] = QString::fromLatin1(w.answer);
        g.listd[g.totalwords] = w.d;
        g.listx[g.totalwords] = w.x;
        g.listy[g.totalwords] = w.y;
        g.clist[g.totalwords] = QString::fromLatin1(w.clue);
    }
    return g;
}

inline void type(Globals& g, const QStringList& rows)
{
    for (int y = 1; y <= rows.size(); ++y)
        for (int x = 1; x <= rows[y - 1].size(); ++x) {
            const QChar c = rows[y - 1][x - 1];
            g.pletter[x][y] = c == QLatin1Char(' ') ? QString() : QString(c);
        }
}

}  // namespace results

#pragma once
// The crossword generator: lays the input word list Globals::words (1..wcnt) out on the
// grid. The first word goes to a random start cell and direction (inside the shape when
// one is in force; when it does not fit, the next word is tried in its place); every
// later word must cross a word already placed, newest first,
// at the first start cell that passes the placement rules. Words without a crossing
// wait in Globals::ulist and are tried again after every placement.
//
// Everything works on a Globals& so tests can build their own state; the random source
// is passed in (scripted values for exact tests, a seeded source for sweeps, the
// platform's entropy source in the program).

#include "model/Globals.h"

class PlayerWindow;

namespace platform {
class Random;
}

namespace generator {

// What one run did with the input words. placed + unplaced + skipped = wcnt (at most 200).
struct RunReport {
    int requested = 0;  // input words looked at
    int placed = 0;     // Globals::totalwords after the run
    int unplaced = 0;   // Globals::ucnt after the run
    int skipped = 0;    // later words longer than the grid, blank words, first words that did not fit
};

// One whole generation: clears the previous layout (Globals::totalwords must still count
// it), places the words, copies the result into the backup arrays and, when a window is
// given, repaints its grid canvas. Wait cursor while it runs.
RunReport resetwords2(Globals& g, platform::Random& random, PlayerWindow* window = nullptr);
// The same with the installed platform random source.
RunReport resetwords2(Globals& g, PlayerWindow* window = nullptr);

// Clears the solution letters, the shape (mask and Globals::applyshape; both kept when
// Globals::worksheet is 1) and the placed-word and unplaced-word entries
// 0..Globals::totalwords; Globals::ucnt = 0.
void ClearWords(Globals& g);

// Places Globals::currword (clue Globals::currentclue, direction Globals::pdir) at (x, y)
// when it lies inside the grid (and the shape) and passes checkfit. Globals::check is 1
// when it was placed. A word that passes the grid test but not the rules gets the
// "Word Entry Error" message.
void Tryword(Globals& g, qint64 x, qint64 y);

// The placement rules for Globals::currword in direction Globals::pdir starting at (x, y):
// sets Globals::check (1 fits, 0 not) and Globals::section (the refusing rule 1..16, 0 when
// it fits or the shape refused it). A blank word, a start cell off the grid or a direction
// other than 1 or 2 is refused with section 0.
void checkfit(Globals& g, qint64 x, qint64 y);

// Places Globals::currword by crossing a placed word (newest first, first accepted
// candidate), then retries the unplaced words once; a word without a crossing goes to
// Globals::ulist in lower case with its clue in Globals::uclist. A blank word is dropped.
// The position i of the word in the input list is not used.
void Searchwords2(Globals& g, qint64 i);

// One pass over Globals::ulist after a placement: every entry is searched again, with its
// own clue; a placed entry leaves the list and the entry moving into its slot waits for
// the next pass.
void tryunusedwords(Globals& g);

// The cell of letter k (from 1) of a word starting at (x, y) in direction dir.
inline int cellX(int x, int dir, int k)
{
    return dir == kAcross ? x + k - 1 : x;
}
inline int cellY(int y, int dir, int k)
{
    return dir == kDown ? y + k - 1 : y;
}

}  // namespace generator

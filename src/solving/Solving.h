#pragma once
// Solving: filling the clue lists, selecting a clue, typing and erasing letters,
// peeks and their timer, the race clock, the letter case and speech. Window-free:
// the main window (or a test's fake) provides the hooks below, and every handler of
// the window calls one method of Solver.

#include "model/Globals.h"
#include "model/PlayerWindow.h"
#include "solving/ClueNumbering.h"
#include "solving/SolvingData.h"

#include <QList>
#include <QString>

// What the solving code asks of the main window beyond PlayerWindow: its two clue
// lists, the peek and clock timers. PlayerWnd implements it.
class SolvingWindow : public SolvingData {
public:
    virtual ~SolvingWindow() = default;

    // Deletes every row of the list and appends these.
    virtual void setClueRows(ClueList list, const QList<ClueRow>& rows) = 0;
    virtual int selectedClueRow(ClueList list) const = 0;  // -1 when none
    virtual int clueRowsShown(ClueList list) const = 0;
    // Selects the row at `position` (-1 deselects). When the selection changes, the
    // list's change event runs before this returns.
    virtual void selectClueRow(ClueList list, int position) = 0;
    virtual void focusClueList(ClueList list) = 0;

    virtual void startPeekTimer() = 0;             // Timer2: once, 4000 ms from now
    virtual void setClockTimerEnabled(bool on) = 0;  // Timer1: every 1000 ms
    virtual void invalidateWindow() = 0;           // repaint the whole main window
};

// Titles of the race clock.
namespace clocktext {
inline QString countingPrefix() { return QStringLiteral("Zuzedavev Zandor V7 Player - "); }
inline QString timerOffTitle() { return QStringLiteral("Zuzedavev Zandor V7 Player - Timer Off"); }
inline QString noTime() { return QStringLiteral("No Time Available"); }
inline QString documentPrefix() { return QStringLiteral("Zuzedavev Zandor Player V7 - "); }
}  // namespace clocktext

// Minutes, ":" and two-digit seconds of a count of seconds: 61 -> "1:01".
QString clockText(int seconds);

// The letter a typed key enters, in upper case: a digit 1-9 as typed, or the one letter
// A-Z that the key's text gives as an answer does (generator::foldAnswer: "e" and "é" give
// "E", "Ç" gives "C"); "" for a key that enters nothing ("0", "ß", punctuation, blanks,
// other scripts, several letters).
QString keyLetter(const QString& key);

// Key texts of the keys that are not characters, as the list handlers receive them.
namespace keytext {
inline QString backspace() { return QString(QChar(8)); }
inline QString up() { return QString(QChar(30)); }
inline QString down() { return QString(QChar(31)); }
}  // namespace keytext

// The background of a clue-list row at `position` (0 = top row).
QColor clueRowBackground(int position, bool dark);

// Rebuilds the player's entry of every placed word (1..200, up to Globals::totalwords)
// from the letters in the grid; entries of other slots become empty.
void checkPplaywords(const Globals& g, PlayerWndData& w);

class Solver {
public:
    Solver(Globals& g, PlayerWindow& window, SolvingWindow& solving) : g(g), w(window), s(solving) {}

    // Numbers the clues, refills both lists, makes the first Across clue current and
    // gives the Across list the focus.
    void showclues();

    // The clue lists' events.
    void change(ClueList list);                        // selection changed
    bool keyDown(ClueList list, const QString& key);   // a key typed into the list
    void doubleClick(ClueList list);
    void lostFocus(ClueList list);
    void gotFocus(ClueList list);
    // After a redraw of the window: paints the selected clue's first-cell highlight
    // again while nothing has changed the grid since the selection.
    void restoreHighlight();

    // Peeks; true when the menu command is handled (always).
    bool showFirstLetter();
    bool showVowels();
    void peekTimerAction();  // Timer2

    // The race clock.
    void clockTick();  // Timer1
    void timerOn();    // the Timer On tool after its confirmation
    void timerOff();   // the Timer Off tool after its confirmation
    void stopClock();  // the clock off, not counting, its count 0; the title stays

    // Options menu: letter case and speech; true when handled (always).
    bool upperCase();
    bool lowerCase();
    bool speakCluesOn();
    bool speakCluesOff();

private:
    bool peek(int mode, const QString& message, const QString& explanation);
    void paintHighlight(int word);
    void redraw();  // a full drawing that changes the grid's content
    bool setLetterCase(int lettercase);
    void typeLetter(const QString& key);
    void eraseLetter(ClueList list);
    void moveSelection(ClueList list, int step);

    Globals& g;
    PlayerWindow& w;
    SolvingWindow& s;
};

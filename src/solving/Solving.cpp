/*
 * Runs the solving side of the player: the clue lists, letter entry, peeks, the race clock, letter
 * case and speech. showclues numbers the clues and refills the lists. A selection change reaches
 * change, which sets playpick, redraws and paints the first-cell highlight. Keys go through
 * keyDown to typeLetter, eraseLetter or moveSelection, which write pletter and then either redraw
 * or repaint one erased cell. firstCellHighlighted records whether the highlight is in
 * Buffpicture: redraw clears it and restoreHighlight paints it again. Peeks set g.hints until a
 * one-shot timer ends them, and the clock counts seconds in ptime while starttimer is set.
 */
#include "solving/Solving.h"

#include "generator/Answers.h"
#include "model/PlayerDocuments.h"
#include "platform/Platform.h"
#include "solving/CellPaint.h"
#include "solving/SolvingMessages.h"

#include <algorithm>

namespace {

struct Cell {
    int x = 0;
    int y = 0;
};

// Cell k of a placed word, along the word's own direction.
Cell wordCell(const Globals& g, int word, int k)
{
    // Down words advance y and all others advance x: a down word at (3,5) has its cell 2 at (3,7).
    if (g.listd[word] == kDown) return {g.listx[word], g.listy[word] + k};
    return {g.listx[word] + k, g.listy[word]};
}

bool isPlacedWord(const Globals& g, int word)
{
    // Placed words are 1-based and bounded by both totalwords and the arrays' capacity.
    return word >= 1 && word <= std::min(g.totalwords, limits::kMaxWords);
}

QString inCase(const QString& text, int lettercase)
{
    // 0 means lower case; any other value gives upper case.
    return lettercase == 0 ? text.toLower() : text.toUpper();
}

}  // namespace

QString clockText(int seconds)
{
    // 125 seconds give 2 minutes and 5, shown as "2:05".
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    return QString::number(minutes) + QLatin1Char(':') + QStringLiteral("%1").arg(rest, 2, 10, QLatin1Char('0'));
}

QString keyLetter(const QString& key)
{
    // Digits 1 to 9 pass unchanged, while "0" goes on to folding and yields nothing.
    if (key.size() == 1 && key.at(0) >= QLatin1Char('1') && key.at(0) <= QLatin1Char('9')) return key;
    // Typed the way answers are made, so an accented key gives the letter of its cell.
    const QString letter = generator::foldAnswer(key);
    // Only a fold that yields exactly one letter A to Z is accepted.
    if (letter.size() == 1 && letter.at(0) >= QLatin1Char('A') && letter.at(0) <= QLatin1Char('Z')) return letter;
    return {};
}

QColor clueRowBackground(int position, bool dark)
{
    const bool even = position % 2 == 0;
    if (dark) return even ? QColor(80, 80, 80) : QColor(42, 75, 129);
    return even ? QColor(255, 255, 255) : QColor(182, 211, 253);
}

void checkPplaywords(const Globals& g, PlayerWndData& w)
{
    // The bound is capped by the entries as well, so `i` indexes both the word arrays and
    // playwords.
    const int total = std::clamp(g.totalwords, 0, std::min(limits::kMaxWords, limits::kMaxEntries));
    for (int i = 1; i <= limits::kMaxEntries; ++i) {
        QString& entry = w.playwords[i];
        // Every slot is cleared first, so slots beyond `total` end up empty.
        entry.clear();
        if (i > total) continue;
        const int dir = g.listd[i];
        if (dir != kDown && dir != kAcross) continue;
        const int x0 = g.listx[i];
        const int y0 = g.listy[i];
        // A word whose first cell is empty gets an empty entry, whatever its later cells hold.
        if (!g.inGrid(x0, y0) || g.pletter[x0][y0].isEmpty()) continue;
        const int n = int(g.list[i].size());
        for (int k = 0; k < n; ++k) {
            const int x = dir == kAcross ? x0 + k : x0;
            const int y = dir == kDown ? y0 + k : y0;
            if (!g.inGrid(x, y)) continue;  // a cell off the grid counts as empty
            // An empty cell adds nothing, so letters "A", "", "C" give "AC".
            entry += g.pletter[x][y].left(1);  // one character per cell
        }
    }
}

// ---- Clue lists ----------------------------------------------------------------

void Solver::showclues()
{
    g.rsMyModule = QStringLiteral("Showclues");
    // clueRows reads the tables that pcluenum builds, so numbering comes first.
    pcluenum(g);

    s.setClueRows(ClueList::Down, clueRows(g, ClueList::Down));
    s.setClueRows(ClueList::Across, clueRows(g, ClueList::Across));

    // Selecting runs change(Across) at once; the lines below then set the current word again, to
    // the first Across word or 0 when the list is empty.
    if (s.clueRowsShown(ClueList::Across) > 0) s.selectClueRow(ClueList::Across, 0);
    s.arow = 0;

    const int first = clueRowWord(g, ClueList::Across, 0);
    w.playdir = kAcross;
    w.playpick = first;
    w.setCurrentClueText(g.clist[first]);
    s.focusClueList(ClueList::Across);
}

void Solver::change(ClueList list)
{
    if (list == ClueList::Across) g.rsMyModule = QStringLiteral("Change");
    // With no row selected, the position is -1 and the word becomes 0.
    const int word = clueRowWord(g, list, s.selectedClueRow(list));
    const QString clue = g.clist[word];

    // The current word is a placed word or 0 before the grid is drawn.
    w.playpick = word;
    w.setCurrentClueText(clue);
    // The redraw clears the highlight flag and repaints the grid, so the highlight has to be
    // painted after it.
    redraw();
    if (word == 0) return;  // no row selected: no word current

    w.playdir = list == ClueList::Across ? kAcross : kDown;
    // Typing starts again at the word's first cell.
    w.letterlength = 0;
    w.currentletter = 0;
    w.answerlength = int(g.list[word].size());

    paintHighlight(word);
    if (s.SpeechActive && !clue.isEmpty()) platform::speech().say(clue);
}

void Solver::paintHighlight(int word)
{
    const int cx = g.listx[word];
    const int cy = g.listy[word];
    s.firstCellHighlighted = false;
    // A first cell off the grid leaves the flag false, so restoreHighlight skips it.
    if (!g.inGrid(cx, cy)) return;
    s.cursx = w.pgridx[cx][cy];
    s.cursy = w.pgridy[cx][cy];
    paintFirstCellHighlight(g.Buffpicture, s.cursx, s.cursy, w.xbox, w.ybox, g.clnum[cx][cy],
                            inCase(g.pletter[cx][cy], w.plettercase), w.windowWidth() >= 1380,
                            platform::appearance().highlight());
    s.firstCellHighlighted = true;
}

void Solver::restoreHighlight()
{
    // The highlight is repainted only while no letter has been typed into the current word.
    if (s.firstCellHighlighted && isPlacedWord(g, w.playpick) && w.letterlength == 0) paintHighlight(w.playpick);
}

void Solver::redraw()
{
    s.firstCellHighlighted = false;
    w.drawgrid();
}

void Solver::doubleClick(ClueList list)
{
    w.playpick = clueRowWord(g, list, s.selectedClueRow(list));
    platform::dialogs().simpleMessage(g.clist[w.playpick]);
}

void Solver::lostFocus(ClueList list)
{
    const int selected = s.selectedClueRow(list);
    (list == ClueList::Across ? s.arow : s.drow) = selected;
    // Deselecting runs the change event, which leaves no current word and redraws.
    if (selected >= 0) s.selectClueRow(list, -1);
}

void Solver::gotFocus(ClueList list)
{
    const int remembered = list == ClueList::Across ? s.arow : s.drow;
    // A remembered row is restored only if it still exists; selecting it runs change and makes its
    // word current again.
    if (remembered >= 0 && remembered < s.clueRowsShown(list)) s.selectClueRow(list, remembered);
}

// ---- Letter entry ----------------------------------------------------------------

bool Solver::keyDown(ClueList list, const QString& key)
{
    if (list == ClueList::Across) g.rsMyModule = QStringLiteral("Keydown");
    g.lettersChanged();

    if (key == keytext::backspace()) eraseLetter(list);
    else if (key == keytext::up()) moveSelection(list, -1);
    else if (key == keytext::down()) moveSelection(list, +1);
    else typeLetter(key);

    w.invalidateCanvas();
    return true;
}

void Solver::typeLetter(const QString& key)
{
    const QString letter = keyLetter(key);
    if (letter.isEmpty()) return;
    const int word = w.playpick;
    if (!isPlacedWord(g, word)) return;
    // Entry stops at the answer's length; currentletter moves in step with letterlength.
    if (w.letterlength >= w.answerlength) return;
    const Cell c = wordCell(g, word, w.currentletter);
    if (!g.inGrid(c.x, c.y)) return;

    g.pletter[c.x][c.y] = inCase(letter, w.plettercase);
    ++w.letterlength;
    ++w.currentletter;
    // A full redraw drops the first-cell highlight.
    redraw();
}

void Solver::eraseLetter(ClueList list)
{
    const int word = w.playpick;
    if (!isPlacedWord(g, word)) return;
    // At the word's start there is nothing to erase; a negative count is reset to 0.
    if (w.letterlength <= 0) {
        w.letterlength = 0;
        return;
    }
    --w.letterlength;
    --w.currentletter;
    const Cell c = wordCell(g, word, w.currentletter);
    if (!g.inGrid(c.x, c.y)) return;

    s.cursx = w.pgridx[c.x][c.y];
    s.cursy = w.pgridy[c.x][c.y];
    if (word <= limits::kMaxEntries) w.playwords[word].chop(1);
    g.pletter[c.x][c.y].clear();

    // Big numbers need a window at least 1280 wide and 1024 high.
    const bool bigNumber = w.windowHeight() >= 1024 && w.windowWidth() >= 1280;
    const EraseColours colours = eraseColours(list == ClueList::Across, platform::appearance().isDark(),
                                              platform::appearance().highlight());
    // Only this cell is repainted in Buffpicture; keyDown's invalidateCanvas then shows it. When
    // letterlength reaches 0, the cell takes the first-cell fill.
    paintErasedCell(g.Buffpicture, s.cursx, s.cursy, w.xbox, w.ybox, g.clnum[c.x][c.y], w.letterlength == 0,
                    bigNumber, colours);
}

void Solver::moveSelection(ClueList list, int step)
{
    const int selected = s.selectedClueRow(list);
    const int count = s.clueRowsShown(list);
    int target = selected;
    if (step < 0) {
        // Up stops at row 0, Down from no selection picks the top row, and Down stops at the last
        // row: with 5 rows, row 4 stays.
        if (selected > 0) target = selected - 1;
    } else if (selected < 0) {
        if (count > 0) target = 0;
    } else if (selected + 1 < count) {
        target = selected + 1;
    }
    // Selecting runs change, so the arrow keys also change the current clue.
    if (target != selected) s.selectClueRow(list, target);
}

// ---- Peeks ----------------------------------------------------------------------

bool Solver::showFirstLetter()
{
    return peek(1, AppTexts::kHintsFirstLetter(), AppTexts::kHintsFirstLetter1());
}

bool Solver::showVowels()
{
    return peek(2, AppTexts::kHintsVowels(), AppTexts::kHintsVowels1());
}

bool Solver::peek(int mode, const QString& message, const QString& explanation)
{
    // With no puzzle loaded, an error box shows and the command still counts as handled.
    if (g.totalwords <= 0) {
        solving::messageOk(AppTexts::kErrorAlert(), AppTexts::kErrorAlert24());
        return true;
    }
    // A first letter needs a current word; the refusal costs nothing.
    if (mode == 1 && !isPlacedWord(g, w.playpick)) {
        platform::dialogs().simpleMessage(QStringLiteral("Select a clue first"));
        return true;
    }
    // On Cancel, no peek is counted.
    if (!solving::confirmOkCancel(message, explanation)) return true;

    // The peek is counted and drawn at once, and the timer later calls peekTimerAction to end it.
    g.hints = mode;
    ++g.peeks;
    redraw();
    s.startPeekTimer();
    w.setPeekCounterText(QString::number(g.peeks));
    return true;
}

void Solver::peekTimerAction()
{
    documents::endPeek(g, w);
    redraw();
    s.invalidateWindow();
}

// ---- Race clock ------------------------------------------------------------------

void Solver::clockTick()
{
    if (s.starttimer) {
        ++s.ptime;
        g.gtime = clockText(s.ptime);
        w.setWindowTitleText(clocktext::countingPrefix() + g.gtime);
    }
    // While the clock is stopped at 0, each tick shows the no-time title.
    if (s.ptime == 0) {
        g.gtime = clocktext::noTime();
        w.setWindowTitleText(clocktext::timerOffTitle());
    }
}

void Solver::timerOn()
{
    s.setClockTimerEnabled(true);
    // A second timerOn stops counting and resets to 0, while the timer keeps ticking.
    s.starttimer = !s.starttimer;
    // Counting starts at 1, so the first tick shows "0:02".
    if (s.starttimer) ++s.ptime;
    else s.ptime = 0;
}

void Solver::stopClock()
{
    s.starttimer = false;
    s.ptime = 0;
    s.setClockTimerEnabled(false);
}

void Solver::timerOff()
{
    stopClock();
    w.setWindowTitleText(clocktext::documentPrefix() + g.currentfile);
}

// ---- Letter case and speech ------------------------------------------------------

bool Solver::upperCase() { return setLetterCase(1); }
bool Solver::lowerCase() { return setLetterCase(0); }

bool Solver::setLetterCase(int lettercase)
{
    // With no puzzle loaded, the case stays unchanged.
    if (g.totalwords <= 0) return true;
    w.plettercase = lettercase;
    for (int x = 1; x <= limits::kMaxX; ++x)
        for (int y = 1; y <= limits::kMaxY; ++y) g.pletter[x][y] = inCase(g.pletter[x][y], lettercase);
    redraw();
    return true;
}

bool Solver::speakCluesOn()
{
    // change reads this flag to speak the clue of each selected row.
    s.SpeechActive = true;
    platform::speech().say(AppTexts::kSpeakMsg());
    return true;
}

bool Solver::speakCluesOff()
{
    s.SpeechActive = false;
    platform::speech().say(QStringLiteral("Speaking Off"));
    return true;
}

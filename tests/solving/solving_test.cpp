/*
 * Drives the Solver through FakeWindow on a small 6 by 5 puzzle. It checks how the solver fills
 * and selects the clue lists, turns keys into grid letters, handles peeks, runs the race clock,
 * converts letter case and rebuilds each word's entry from the grid. The fake platform records
 * spoken text, dialogs and appearance. Pixels of Buffpicture are probed at the fake window's fixed
 * cell corners to check what was painted. Each fixture test starts after showclues, with the first
 * Across row selected and CRANE current.
 */
#include "FakePlatform.h"
#include "SolvingFake.h"

#include "model/PlayerDocuments.h"
#include "solving/CellPaint.h"
#include "texts/AppTexts.h"

#include <gtest/gtest.h>

namespace {

// A 6 x 5 puzzle: CRANE across and CLOUD down from (1,1), ALIEN down from (3,1),
// DEN across from (1,5) without a clue.
//   Across rows: 1 CRANE, 3 DEN        Down rows: 1 CLOUD, 2 ALIEN
void loadSmallPuzzle(Globals& g)
{
    // Word indexes follow the list order: CRANE 1, CLOUD 2, ALIEN 3, DEN 4. Start cells (1,1),
    // (3,1) and (1,5) get numbers 1, 2 and 3.
    placeWords(g, 6, 5,
               {{1, 1, kAcross, "CRANE", "Tall wading bird"},
                {1, 1, kDown, "CLOUD", "Grey thing in the sky"},
                {3, 1, kDown, "ALIEN", "Visitor from space"},
                {1, 5, kAcross, "DEN", ""}});
    // Starts true, so tests can see which actions clear it.
    g.gsavecrossword = true;
}

// The player's letters along a word, "." for an empty cell.
QString lettersOf(const Globals& g, int word)
{
    // Reads pletter, the entered letters, not letter, the solution. Cells are stepped along the
    // word the same way placeWords does it.
    QString out;
    for (int k = 0; k < g.list[word].size(); ++k) {
        const int x = g.listd[word] == kAcross ? g.listx[word] + k : g.listx[word];
        const int y = g.listd[word] == kDown ? g.listy[word] + k : g.listy[word];
        out += g.pletter[x][y].isEmpty() ? QStringLiteral(".") : g.pletter[x][y];
    }
    return out;
}

class SolvingTest : public testing::Test {
protected:
    void SetUp() override
    {
        loadSmallPuzzle(g);
        win.solver.showclues();
        // Set again after showclues, so every test starts from true whatever showclues did with
        // it.
        g.gsavecrossword = true;
    }
    fake::Platform fp;
    Globals g;
    // Declared after fp and g, so it is built after both exist and its solver binds to a g that is
    // already constructed.
    FakeWindow win{g};
};

// ---- Filling the lists and selecting ------------------------------------------------

TEST_F(SolvingTest, ShowcluesFillsListsAndMakesFirstAcrossClueCurrent)
{
    // Across has CRANE and DEN; Down has CLOUD and ALIEN.
    ASSERT_EQ(win.rows[0].size(), 2);
    ASSERT_EQ(win.rows[1].size(), 2);
    EXPECT_EQ(win.rows[0][1].number, QStringLiteral("3"));
    EXPECT_EQ(win.rows[1][1].clue, QStringLiteral("Visitor from space"));
    EXPECT_EQ(win.selected[0], 0);
    // Only the Across list shows a selection after showclues.
    EXPECT_EQ(win.selected[1], -1);
    EXPECT_EQ(win.focused, ClueList::Across);
    EXPECT_EQ(win.playpick, 1);
    EXPECT_EQ(win.playdir, kAcross);
    EXPECT_EQ(win.answerlength, 5);
    EXPECT_EQ(win.currentClue, QStringLiteral("Tall wading bird"));
    EXPECT_EQ(win.arow, 0);
}

TEST_F(SolvingTest, ShowcluesWithoutAcrossCluesLeavesNoWordCurrent)
{
    // Replaces the puzzle with a single down word; with no Across rows there is no current word,
    // yet focus still goes to Across.
    placeWords(g, 6, 5, {{3, 1, kDown, "ALIEN", "Visitor from space"}});
    win.solver.showclues();
    EXPECT_TRUE(win.rows[0].isEmpty());
    EXPECT_EQ(win.rows[1].size(), 1);
    EXPECT_EQ(win.playpick, 0);
    EXPECT_EQ(win.playdir, kAcross);
    EXPECT_TRUE(win.currentClue.isEmpty());
    EXPECT_EQ(win.focused, ClueList::Across);
}

TEST_F(SolvingTest, NewPuzzleStartsWithoutPeekOrClock)
{
    // A peek, a shown solution and a running clock are set up first, so that startClean has each
    // of them to reset.
    win.solver.showVowels();
    win.showsolution = 1;
    win.solver.timerOn();
    win.solver.clockTick();
    win.title = QStringLiteral("Zuzedavev Zandor Player V7 - next.zdptext");
    documents::startClean(g, win);
    EXPECT_EQ(g.hints, 0);
    EXPECT_EQ(win.showsolution, 0);
    EXPECT_FALSE(win.peekTimerOn);
    EXPECT_EQ(g.peeks, 0);
    EXPECT_EQ(win.peekCounter, QStringLiteral("0"));
    EXPECT_FALSE(win.clockTimerOn);
    EXPECT_FALSE(win.starttimer);
    EXPECT_EQ(win.ptime, 0);
    EXPECT_TRUE(g.gtime.isEmpty());
    EXPECT_EQ(win.title, QStringLiteral("Zuzedavev Zandor Player V7 - next.zdptext"));  // the loader's
}

TEST_F(SolvingTest, SelectingARowMakesItsPlacedWordCurrentBeforeTheRedraw)
{
    win.playpickAtDraw.clear();
    // Down row 1 is ALIEN, word 3. playpick must hold the word index, not the row index, by the
    // time any redraw happens.
    win.click(ClueList::Down, 1);
    // Every redraw saw a placed word or 0, never the row number 2.
    for (int p : win.playpickAtDraw) EXPECT_TRUE(p == 0 || p == 3) << p;
    EXPECT_EQ(win.playpick, 3);
    EXPECT_EQ(win.playdir, kDown);
    EXPECT_EQ(win.currentletter, 0);
    EXPECT_EQ(win.letterlength, 0);
    EXPECT_EQ(win.answerlength, 5);
    EXPECT_EQ(win.currentClue, QStringLiteral("Visitor from space"));
    // The cursor sits on the corner of ALIEN's first cell, (3,1), which is (50,10) in the fake
    // drawing.
    EXPECT_DOUBLE_EQ(win.cursx, win.pgridx[3][1]);
    EXPECT_DOUBLE_EQ(win.cursy, win.pgridy[3][1]);
    // The first cell is painted with the highlight, framed in grey.
    const QColor fill = g.Buffpicture.pixelColor(win.pgridx[3][1] + 15, win.pgridy[3][1] + 15);
    EXPECT_EQ(fill.rgb(), QColor::fromHsvF(QColor(0, 120, 215).hsvHueF(), 1.0, QColor(0, 120, 215).valueF()).rgb());
    // The grey frame shows on the cell's left edge and on its right edge one cell width along.
    EXPECT_EQ(g.Buffpicture.pixelColor(win.pgridx[3][1], win.pgridy[3][1] + 5), QColor(90, 90, 90));
    EXPECT_EQ(g.Buffpicture.pixelColor(win.pgridx[3][1] + FakeWindow::kCell, win.pgridy[3][1] + 5),
              QColor(90, 90, 90));
    // Speech is off by default, so selecting a row speaks nothing.
    EXPECT_TRUE(fp.speech.spoken.isEmpty());
}

TEST_F(SolvingTest, RowWithoutClueAndNoRowKeepCurrentWordAPlacedWordOrZero)
{
    fp.speech.spoken.clear();
    win.SpeechActive = true;
    // Speech is on, but DEN has no clue text, so nothing is spoken and the current clue stays
    // empty.
    win.selectClueRow(ClueList::Across, 1);  // DEN, no clue text
    EXPECT_EQ(win.playpick, 4);
    EXPECT_EQ(win.answerlength, 3);
    EXPECT_TRUE(win.currentClue.isEmpty());
    EXPECT_TRUE(fp.speech.spoken.isEmpty());

    const int draws = win.draws;
    // Deselecting leaves no current word and costs exactly one redraw.
    win.selectClueRow(ClueList::Across, -1);
    EXPECT_EQ(win.playpick, 0);
    EXPECT_TRUE(win.currentClue.isEmpty());
    EXPECT_EQ(win.draws, draws + 1);
    EXPECT_EQ(win.answerlength, 3);  // the rest of the cursor stays
}

TEST_F(SolvingTest, SpeechOnSpeaksTheSelectedClue)
{
    // Turning speech on first speaks kSpeakMsg, and the click then speaks the clue of CLOUD.
    win.solver.speakCluesOn();
    win.click(ClueList::Down, 0);
    EXPECT_EQ(fp.speech.spoken,
              (QStringList{AppTexts::kSpeakMsg(), QStringLiteral("Grey thing in the sky")}));
    // Turning speech off speaks "Speaking Off" and clears SpeechActive, so the next click adds
    // nothing.
    win.solver.speakCluesOff();
    win.click(ClueList::Down, 1);
    EXPECT_EQ(fp.speech.spoken.last(), QStringLiteral("Speaking Off"));
    EXPECT_FALSE(win.SpeechActive);
}

TEST_F(SolvingTest, FocusMovesRememberAndRestoreTheRow)
{
    // Clicking Down removes the Across selection, while arow keeps the Across row, 0, for later.
    win.click(ClueList::Down, 1);
    EXPECT_EQ(win.arow, 0);
    EXPECT_EQ(win.selected[0], -1);  // only the focused list shows a selection
    // Returning to Across stores the Down row in drow and selects Across row 0 again, which makes
    // CRANE current.
    win.focusClueList(ClueList::Across);
    EXPECT_EQ(win.drow, 1);
    EXPECT_EQ(win.selected[1], -1);
    EXPECT_EQ(win.selected[0], 0);
    EXPECT_EQ(win.playpick, 1);
    // A remembered row beyond a smaller puzzle's list is not selected.
    placeWords(g, 6, 5, {{1, 1, kAcross, "CRANE", "bird"}, {1, 1, kDown, "CLOUD", "sky"}});
    win.solver.showclues();
    win.focusClueList(ClueList::Down);
    EXPECT_EQ(win.selected[1], -1);
    EXPECT_EQ(win.playpick, 0);
}

TEST_F(SolvingTest, DoubleClickShowsTheWholeClue)
{
    win.click(ClueList::Down, 1);
    // Shows the whole clue of the selected row. With no row selected it shows an empty message and
    // leaves no current word.
    win.solver.doubleClick(ClueList::Down);
    EXPECT_EQ(fp.dialogs.simpleMessages, QStringList{QStringLiteral("Visitor from space")});
    win.selectClueRow(ClueList::Down, -1);
    win.solver.doubleClick(ClueList::Down);
    EXPECT_EQ(fp.dialogs.simpleMessages.last(), QString());
    EXPECT_EQ(win.playpick, 0);
}

TEST(ClueRowColours, StripesLightAndDark)
{
    // Even rows are white and odd rows blue in light appearance; dark appearance uses grey and
    // dark blue. Row 4 counts as even.
    EXPECT_EQ(clueRowBackground(0, false), QColor(255, 255, 255));
    EXPECT_EQ(clueRowBackground(1, false), QColor(182, 211, 253));
    EXPECT_EQ(clueRowBackground(4, false), QColor(255, 255, 255));
    EXPECT_EQ(clueRowBackground(0, true), QColor(80, 80, 80));
    EXPECT_EQ(clueRowBackground(3, true), QColor(42, 75, 129));
}

// ---- Letter entry ----------------------------------------------------------------

struct KeyCase {
    const char* name;
    ClueList list;
    int row;
    // 1 enters letters in upper case and 0 in lower case.
    int lettercase;
    QStringList keys;
    int word;           // the word whose cells are checked
    const char* cells;  // its letters after the keys, "." = empty
    int position;       // letterlength = currentletter afterwards
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

// The key text the solver treats as backspace.
const QString BS = keytext::backspace();

class LetterEntry : public SolvingTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(LetterEntry, KeysGiveLettersPositionAndUnsavedFlag)
{
    const KeyCase& c = GetParam();
    // Set before the click, so the click already runs with this case.
    win.plettercase = c.lettercase;
    win.click(c.list, c.row);
    // Set again after the click, so only the keys decide the flag.
    g.gsavecrossword = true;
    win.type(c.list, c.keys);
    EXPECT_EQ(lettersOf(g, c.word), QString::fromUtf8(c.cells));
    EXPECT_EQ(win.letterlength, c.position);
    EXPECT_EQ(win.currentletter, c.position);
    // Any key clears the flag, even a refused one: ZeroRefused types "0", changes no cell and
    // still expects false.
    if (!c.keys.isEmpty()) {
        EXPECT_FALSE(g.gsavecrossword);
    }
    // Every cell, inside the grid or not, must hold at most one character, whatever the keys were.
    for (int x = 0; x <= limits::kMaxX; ++x)
        for (int y = 0; y <= limits::kMaxY; ++y) EXPECT_LE(g.pletter[x][y].size(), 1);
}

// SixKeysIntoFive: the sixth key is dropped at position 5. BackspaceAtEndThenRetype: backspace
// erases the fifth cell, back to 4, and "x" fills it again, giving CRANX. CrossingLetterReplaced:
// CLOUD's first cell is CRANE's too, so "q" in Down overwrites it. ArrowUpRestartsThePosition:
// after "a" in ALIEN, up moves to CLOUD, word 2, and "z" lands in its first cell.
INSTANTIATE_TEST_SUITE_P(
    Keys, LetterEntry,
    testing::Values(
        KeyCase{"LowerKeyUpperCase", ClueList::Across, 0, 1, {"a"}, 1, "A....", 1},
        KeyCase{"LowerKeyLowerCase", ClueList::Across, 0, 0, {"a"}, 1, "a....", 1},
        KeyCase{"UpperKeyLowerCase", ClueList::Across, 0, 0, {"B"}, 1, "b....", 1},
        KeyCase{"DigitsOneToNine", ClueList::Across, 0, 1, {"1", "9"}, 1, "19...", 2},
        KeyCase{"ZeroRefused", ClueList::Across, 0, 1, {"0"}, 1, ".....", 0},
        KeyCase{"AccentedKeysGiveTheirLetter", ClueList::Across, 0, 1, {"é", "Ä", "ç", "Û", "ñ"}, 1, "EACUN", 5},
        KeyCase{"AccentedKeysInLowerCase", ClueList::Across, 0, 0, {"É", "î", "ô", "Ù", "ë"}, 1, "eioue", 5},
        KeyCase{"ComposedFromLetterAndMark", ClueList::Across, 0, 1, {"e\u0301", "a\u0300"}, 1, "EA...", 2},
        KeyCase{"KeysOfTwoLettersRefused", ClueList::Across, 0, 1, {"ß", "œ", "Æ"}, 1, ".....", 0},
        KeyCase{"MarksAndSymbolsRefused", ClueList::Across, 0, 1, {"´", "^", "¨", "€", "²", "α"}, 1, ".....", 0},
        KeyCase{"TwoCharactersRefused", ClueList::Across, 0, 1, {"ab", "éé"}, 1, ".....", 0},
        KeyCase{"OtherKeysRefused", ClueList::Across, 0, 1, {" ", "\r", "-", "", QString(QChar(127))}, 1, ".....", 0},
        KeyCase{"SixKeysIntoFive", ClueList::Across, 0, 1, {"c", "r", "a", "n", "e", "s"}, 1, "CRANE", 5},
        KeyCase{"BackspaceAtEndThenRetype", ClueList::Across, 0, 1, {"c", "r", "a", "n", "e", "s", BS, "x"}, 1,
                "CRANX", 5},
        KeyCase{"BackspaceAtStart", ClueList::Across, 0, 1, {BS, BS}, 1, ".....", 0},
        KeyCase{"BackspaceBackToStart", ClueList::Across, 0, 1, {"c", "r", BS, BS, BS}, 1, ".....", 0},
        KeyCase{"DownListRunsDown", ClueList::Down, 1, 1, {"a", "l", "i"}, 3, "ALI..", 3},
        KeyCase{"CrossingLetterReplaced", ClueList::Down, 0, 1, {"q"}, 1, "Q....", 1},
        KeyCase{"ArrowDownMovesToNextRow", ClueList::Down, 0, 1, {keytext::down(), "z"}, 3, "Z....", 1},
        KeyCase{"ArrowUpOnFirstRowStays", ClueList::Across, 0, 1, {keytext::up(), "z"}, 1, "Z....", 1},
        KeyCase{"ArrowDownOnLastRowStays", ClueList::Down, 1, 1, {keytext::down(), "z"}, 3, "Z....", 1},
        KeyCase{"ArrowUpRestartsThePosition", ClueList::Down, 1, 1, {"a", keytext::up(), "z"}, 2, "Z....", 1}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(SolvingTest, KeysWithoutACurrentWordOnlyMarkTheChange)
{
    // With no word current, keys return true and clear the flag but write no cell.
    win.selectClueRow(ClueList::Across, -1);
    for (const QString& key : {QStringLiteral("a"), BS}) {
        g.gsavecrossword = true;
        EXPECT_TRUE(win.solver.keyDown(ClueList::Across, key));
        EXPECT_FALSE(g.gsavecrossword);
    }
    for (const auto& col : g.pletter)
        for (const QString& cell : col) EXPECT_TRUE(cell.isEmpty());
    // Down arrow with no row selected selects the first row.
    win.solver.keyDown(ClueList::Across, keytext::down());
    EXPECT_EQ(win.selected[0], 0);
    EXPECT_EQ(win.playpick, 1);
}

TEST_F(SolvingTest, BackspaceRepaintsTheErasedCellAndShortensTheEntry)
{
    // The entry is set longer than the typed letters; backspace drops its last character, turning
    // "CRA" into "CR".
    win.playwords[1] = QStringLiteral("CRA");
    win.type(ClueList::Across, {"c", "r"});
    const int draws = win.draws;
    win.type(ClueList::Across, {BS});
    // Backspace repaints only the erased cell, without a full drawgrid.
    EXPECT_EQ(win.draws, draws);  // no full drawing
    EXPECT_EQ(win.playwords[1], QStringLiteral("CR"));
    EXPECT_DOUBLE_EQ(win.cursx, win.pgridx[2][1]);
    // In light appearance the erased cell (2,1) is repainted white with the grey frame.
    EXPECT_EQ(g.Buffpicture.pixelColor(win.cellCentre(2, 1)), QColor(255, 255, 255));
    EXPECT_EQ(g.Buffpicture.pixelColor(win.pgridx[2][1], win.pgridy[2][1] + 10), QColor(90, 90, 90));
    // Back at the first cell: the highlight comes back.
    win.type(ClueList::Across, {BS});
    EXPECT_EQ(g.Buffpicture.pixel(win.pgridx[1][1] + 15, win.pgridy[1][1] + 15),
              firstCellFill(QColor(0, 120, 215)).rgb());
}

TEST_F(SolvingTest, BackspaceColoursFollowListAndAppearance)
{
    // In dark appearance an erased Across cell gets a (220,220,220) fill and frame.
    fp.appearance.dark = true;
    const QColor grey(220, 220, 220);
    win.type(ClueList::Across, {"c", "r", BS});
    EXPECT_EQ(g.Buffpicture.pixelColor(win.cellCentre(2, 1)), grey);
    EXPECT_EQ(g.Buffpicture.pixelColor(win.pgridx[2][1], win.pgridy[2][1] + 10), grey);

    win.click(ClueList::Down, 1);
    win.type(ClueList::Down, {"a", "l", BS});
    // An erased Down cell, ALIEN's second cell (3,2), stays white with a (90,90,90) frame even in
    // dark appearance.
    EXPECT_EQ(g.Buffpicture.pixelColor(win.cellCentre(3, 2)), QColor(255, 255, 255));
    EXPECT_EQ(g.Buffpicture.pixelColor(win.pgridx[3][2], win.pgridy[3][2] + 10), QColor(90, 90, 90));
}

// ---- Peeks ------------------------------------------------------------------------

struct PeekCase {
    const char* name;
    bool puzzle;
    bool wordCurrent;
    int mode;  // 1 first letter, 2 vowels
    // The reply queued for the confirm question, if one is asked.
    platform::MsgButton answer;
    int peeks;  // counted afterwards
    // How many of the dialogs were questions; any other dialog is a simple message.
    int questions;
    QString (*message)();  // the one message shown
};

void PrintTo(const PeekCase& c, std::ostream* os) { *os << c.name; }

class Peeks : public SolvingTest, public testing::WithParamInterface<PeekCase> {};

TEST_P(Peeks, ConfirmCountAndTimer)
{
    const PeekCase& c = GetParam();
    // totalwords 0 stands for no puzzle loaded.
    if (!c.puzzle) g.totalwords = 0;
    if (!c.wordCurrent) win.selectClueRow(ClueList::Across, -1);
    fp.dialogs.messageAnswers.push_back(c.answer);
    g.gsavecrossword = true;
    const QString before = g.pletter[1][1];

    // Both peek calls return true in every case here.
    EXPECT_TRUE(c.mode == 1 ? win.solver.showFirstLetter() : win.solver.showVowels());

    EXPECT_EQ(g.peeks, c.peeks);
    // The peek timer runs only when a peek was counted, and hints then equals the mode.
    EXPECT_EQ(win.peekTimerOn, c.peeks > 0);
    EXPECT_EQ(g.hints, c.peeks > 0 ? c.mode : 0);
    EXPECT_EQ(win.peekCounter, QString::number(c.peeks));
    // Every case shows exactly one dialog in total.
    EXPECT_EQ(fp.dialogs.messages.size() + fp.dialogs.simpleMessages.size(), 1);
    EXPECT_EQ(fp.dialogs.messages.size(), c.questions);
    const QString shown =
        fp.dialogs.messages.isEmpty() ? fp.dialogs.simpleMessages.value(0) : fp.dialogs.messages[0].message;
    EXPECT_EQ(shown, c.message());
    // A peek leaves the flag true and writes no letter into the player's grid.
    EXPECT_TRUE(g.gsavecrossword);
    EXPECT_EQ(g.pletter[1][1], before);
}

// Declined answers with the alternate button, so nothing is counted. NoPuzzle shows the error as a
// plain message. A first-letter peek needs a current word and is refused without a question, while
// vowels are allowed without one.
INSTANTIATE_TEST_SUITE_P(
    Table, Peeks,
    testing::Values(
        PeekCase{"FirstLetterTaken", true, true, 1, platform::MsgButton::Action, 1, 1, [] { return AppTexts::kHintsFirstLetter(); }},
        PeekCase{"VowelsTaken", true, true, 2, platform::MsgButton::Action, 1, 1, [] { return AppTexts::kHintsVowels(); }},
        PeekCase{"VowelsWithoutWordTaken", true, false, 2, platform::MsgButton::Action, 1, 1,
                 [] { return AppTexts::kHintsVowels(); }},
        PeekCase{"Declined", true, true, 1, platform::MsgButton::Alternate, 0, 1, [] { return AppTexts::kHintsFirstLetter(); }},
        PeekCase{"NoPuzzle", false, true, 2, platform::MsgButton::Action, 0, 1, [] { return AppTexts::kErrorAlert(); }},
        PeekCase{"FirstLetterWithoutWordRefused", true, false, 1, platform::MsgButton::Action, 0, 0,
                 [] { return QStringLiteral("Select a clue first"); }}),
    [](const testing::TestParamInfo<PeekCase>& info) { return std::string(info.param.name); });

TEST_F(SolvingTest, PeekQuestionOffersOkAndCancel)
{
    win.solver.showFirstLetter();
    ASSERT_EQ(fp.dialogs.messages.size(), 1);
    // The question offers OK and Cancel as action and alternate buttons, and no separate cancel
    // button.
    const platform::MessageSpec& m = fp.dialogs.messages[0];
    EXPECT_EQ(m.explanation, AppTexts::kHintsFirstLetter1());
    EXPECT_EQ(m.actionCaption, AppTexts::kManualOK());
    EXPECT_TRUE(m.showAlternate);
    EXPECT_EQ(m.alternateCaption, AppTexts::kCancel());
    EXPECT_FALSE(m.showCancel);
}

TEST_F(SolvingTest, TwoPeeksCountTwiceAndTheTimerEndsThePeek)
{
    // Two peeks give a count of 2 and restart the timer twice; hints holds the last mode, 1 for
    // first letter.
    win.solver.showVowels();
    win.solver.showFirstLetter();
    EXPECT_EQ(g.peeks, 2);
    EXPECT_EQ(g.hints, 1);
    EXPECT_EQ(win.peekTimerStarts, 2);
    EXPECT_EQ(win.peekCounter, QStringLiteral("2"));
    const int draws = win.draws;
    // Ending the peek clears hints and the timer, redraws once and invalidates the window once;
    // the count stays 2.
    win.solver.peekTimerAction();
    EXPECT_EQ(g.hints, 0);
    EXPECT_FALSE(win.peekTimerOn);
    EXPECT_EQ(win.draws, draws + 1);
    EXPECT_EQ(win.windowInvalidations, 1);
    EXPECT_EQ(g.peeks, 2);
}

// ---- Race clock -------------------------------------------------------------------

TEST(ClockText, MinutesAndTwoDigitSeconds)
{
    // Minutes are not capped and seconds are always two digits: 3725 s is 62 min 5 s, "62:05";
    // 6005 s gives "100:05".
    const std::pair<int, const char*> cases[] = {{1, "0:01"},   {59, "0:59"},   {60, "1:00"},  {61, "1:01"},
                                                  {600, "10:00"}, {3725, "62:05"}, {6005, "100:05"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(clockText(seconds), QString::fromLatin1(text)) << seconds;
}

TEST_F(SolvingTest, ClockTicksShowTheTimeInTitleAndGtime)
{
    const std::pair<int, const char*> cases[] = {{1, "0:01"}, {59, "0:59"}, {60, "1:00"}, {61, "1:01"},
                                                 {3725, "62:05"}};
    for (auto [after, text] : cases) {
        // Each tick adds one to ptime and writes the new time into gtime and the title.
        win.starttimer = true;
        win.ptime = after - 1;
        win.solver.clockTick();
        EXPECT_EQ(win.ptime, after);
        EXPECT_EQ(g.gtime, QString::fromLatin1(text));
        EXPECT_EQ(win.title, QStringLiteral("Zuzedavev Zandor V7 Player - ") + QString::fromLatin1(text));
    }
}

TEST_F(SolvingTest, ClockToolsMoveThroughTheStates)
{
    // The file name shown in the title once the clock is turned off.
    g.currentfile = QStringLiteral("Solar System.zdptext");
    // From off, the clock starts counting at 1, so the next tick shows 0:02.
    win.solver.timerOn();  // off -> counting from 1
    EXPECT_TRUE(win.clockTimerOn);
    EXPECT_EQ(win.ptime, 1);
    win.solver.clockTick();
    EXPECT_EQ(g.gtime, QStringLiteral("0:02"));

    // timerOn while counting clears the clock: starttimer false and ptime 0. The next tick shows
    // "No Time Available" with a Timer Off title.
    win.solver.timerOn();  // counting -> cleared
    EXPECT_FALSE(win.starttimer);
    EXPECT_EQ(win.ptime, 0);
    win.solver.clockTick();
    EXPECT_EQ(g.gtime, QStringLiteral("No Time Available"));
    EXPECT_EQ(win.title, QStringLiteral("Zuzedavev Zandor V7 Player - Timer Off"));

    win.solver.timerOn();
    win.solver.clockTick();
    // With starttimer false the tick leaves ptime at 2, so the text stays 0:02.
    win.starttimer = false;  // the results window freezes the clock
    win.solver.clockTick();
    EXPECT_EQ(g.gtime, QStringLiteral("0:02"));
    EXPECT_EQ(win.title, QStringLiteral("Zuzedavev Zandor V7 Player - 0:02"));
    win.solver.timerOn();  // frozen -> counting on
    EXPECT_EQ(win.ptime, 3);

    // timerOff stops the timer, clears ptime and restores the file title, but keeps the last
    // gtime.
    win.solver.timerOff();
    EXPECT_FALSE(win.clockTimerOn);
    EXPECT_FALSE(win.starttimer);
    EXPECT_EQ(win.ptime, 0);
    EXPECT_EQ(win.title, QStringLiteral("Zuzedavev Zandor Player V7 - Solar System.zdptext"));
    EXPECT_EQ(g.gtime, QStringLiteral("0:02"));
}

// ---- Letter case -----------------------------------------------------------------

TEST_F(SolvingTest, LetterCaseConvertsEveryEnteredLetter)
{
    g.pletter[1][1] = QStringLiteral("C");
    // (25,20) lies outside the 6 by 5 grid but is still converted; row and column 0 are not, so
    // "z" stays.
    g.pletter[25][20] = QStringLiteral("q");  // outside the grid, inside the arrays
    g.pletter[0][0] = QStringLiteral("z");
    const int draws = win.draws;
    win.solver.lowerCase();
    EXPECT_EQ(win.plettercase, 0);
    EXPECT_EQ(g.pletter[1][1], QStringLiteral("c"));
    win.solver.upperCase();
    EXPECT_EQ(win.plettercase, 1);
    EXPECT_EQ(g.pletter[1][1], QStringLiteral("C"));
    EXPECT_EQ(g.pletter[25][20], QStringLiteral("Q"));
    EXPECT_EQ(g.pletter[0][0], QStringLiteral("z"));
    // Each case change costs one redraw.
    EXPECT_EQ(win.draws, draws + 2);
    EXPECT_TRUE(g.gsavecrossword);

    // With no puzzle, lowerCase changes nothing, and plettercase stays 1 from the upper-case call.
    g.totalwords = 0;  // no puzzle: nothing changes
    win.solver.lowerCase();
    EXPECT_EQ(win.plettercase, 1);
}

// ---- Per-word entries ------------------------------------------------------------

TEST(PerWordEntries, RebuiltFromTheGrid)
{
    Globals g;
    PlayerWndData w;
    loadSmallPuzzle(g);
    // CRANE full, CLOUD with a gap, ALIEN with a wrong lower-case letter, DEN with an
    // empty first cell.
    const char* letters[][3] = {{"C", "1", "1"}, {"R", "2", "1"}, {"A", "3", "1"}, {"N", "4", "1"},
                                {"E", "5", "1"}, {"L", "1", "2"}, {"U", "1", "4"}, {"D", "1", "5"},
                                {"l", "3", "2"}, {"x", "3", "3"}, {"E", "2", "5"}};
    // Each entry is the letter, then its x and y as text.
    for (auto& l : letters) g.pletter[atoi(l[1])][atoi(l[2])] = QString::fromLatin1(l[0]);
    g.pletter[1][5].clear();
    // ALIEN's fourth cell; a cell holding more than one character is left out of the entry.
    g.pletter[3][4] = QStringLiteral("EE");  // a cell that holds more than one character
    w.playwords[1] = QStringLiteral("stale");
    // Word 150 lies above totalwords, so its stale entry must be cleared.
    w.playwords[150] = QStringLiteral("stale");

    checkPplaywords(g, w);

    EXPECT_EQ(w.playwords[1], QStringLiteral("CRANE"));
    // CLOUD has C, L, an empty cell, U and the cleared (1,5). Empty cells are skipped, giving
    // "CLU"; ALIEN keeps the lower-case l and drops "EE", giving "AlxE".
    EXPECT_EQ(w.playwords[2], QStringLiteral("CLU"));
    EXPECT_EQ(w.playwords[3], QStringLiteral("AlxE"));
    // DEN's first cell is empty, so its entry is empty even though the E cells after it are
    // filled.
    EXPECT_EQ(w.playwords[4], QString());
    EXPECT_EQ(w.playwords[150], QString());
    // Running the rebuild a second time must give the same entries.
    const PlayerWndData once = w;
    checkPplaywords(g, w);
    EXPECT_EQ(w.playwords, once.playwords);
}

TEST(PerWordEntries, EveryWordOfALargePuzzleAndNoCellOffTheGrid)
{
    Globals g;
    PlayerWndData w;
    std::vector<PlacedWord> words;
    // 13 words on each of the 10 odd rows make 130.
    for (int y = 1; y <= 20; y += 2)
        for (int x = 1; x <= 25; x += 2) words.push_back({x, y, kAcross, "AB", "c"});  // 130 words
    placeWords(g, 25, 20, words);
    for (int x = 1; x <= 25; ++x)
        for (int y = 1; y <= 20; ++y) g.pletter[x][y] = QStringLiteral("z");
    // Word 130 starts at (25,19), so of its eight letters only the first cell lies inside the
    // grid.
    g.list[130] = QStringLiteral("ABCDEFGH");  // runs past the grid's right edge
    checkPplaywords(g, w);
    EXPECT_EQ(w.playwords[1], QStringLiteral("zz"));
    EXPECT_EQ(w.playwords[129], QStringLiteral("zz"));
    EXPECT_EQ(w.playwords[130], QStringLiteral("z"));  // (25,19) only
    EXPECT_EQ(w.playwords[131], QString());
}

}  // namespace

namespace {

TEST(LargePuzzle, MoreThanAHundredWordsInOneDirectionListAndPlay)
{
    fake::Platform fp;
    Globals g;
    FakeWindow win(g);
    // 150 across words of two letters, eight a row from (1,y), (4,y), ... (22,y).
    std::vector<PlacedWord> words;
    // Eight words a row at x = 1, 4, ... 22; 18 full rows give 144, and row 19 stops after 6 more
    // at 150.
    for (int y = 1; y <= 20 && words.size() < 150; ++y)
        for (int x = 1; x + 1 <= 25 && words.size() < 150; x += 3) words.push_back({x, y, kAcross, "OK", "two letters"});
    placeWords(g, 25, 20, words);
    win.solver.showclues();
    ASSERT_EQ(win.rows[0].size(), 150);
    // Row 149 is the 150th across row, which is word 150.
    win.click(ClueList::Across, 149);
    EXPECT_EQ(win.playpick, 150);
    // The entry is preset to "OK". Typing o and k and then backspace leaves O and an empty cell,
    // and shortens the entry to "O".
    win.playwords[150] = QStringLiteral("OK");
    win.type(ClueList::Across, {"o", "k", BS});
    EXPECT_EQ(lettersOf(g, 150), QStringLiteral("O."));
    EXPECT_EQ(win.playwords[150], QStringLiteral("O"));
    // Rebuilding from the grid for word 150 gives the same "O".
    checkPplaywords(g, win);
    EXPECT_EQ(win.playwords[150], QStringLiteral("O"));
}

}  // namespace

// The toolbar's tools and the File menu commands.
#include "ShellFixture.h"

#include "app/Toolbar2.h"

#include <QAction>
#include <QTimer>

using platform::MsgButton;

// AreYouSure returns true when the user did not confirm. Only the Action button, captioned &Ok,
// gives false; Cancel, Alternate and a box closed with no button (None) all count as cancelling.
TEST_F(ShellTest, AreYouSureConfirmsOnlyOnAnExplicitOk)
{
    TestWindow w;
    // Each pair holds the scripted button and the return value expected for it.
    const std::pair<MsgButton, bool> cases[] = {
        {MsgButton::Action, false}, {MsgButton::Cancel, true}, {MsgButton::Alternate, true}, {MsgButton::None, true}};
    for (auto [button, cancelled] : cases) {
        // One scripted answer per round, so each AreYouSure call takes exactly that button.
        fakes.dialogs.messageAnswers = {button};
        EXPECT_EQ(w.AreYouSure("Sure?", "Really."), cancelled) << int(button);
    }
    // The spec of the last call is checked: a sheet with Ok and Cancel shown and no alternate
    // button.
    const platform::MessageSpec& s = fakes.dialogs.messages.last();
    EXPECT_EQ(s.actionCaption, "&Ok");
    EXPECT_EQ(s.cancelCaption, "Cancel");
    EXPECT_TRUE(s.showCancel);
    EXPECT_FALSE(s.showAlternate);
    EXPECT_EQ(s.modality, platform::Modality::Sheet);
}

// Mark, timer-on and timer-off each refuse with the same File Error box while no puzzle is loaded,
// and none of them starts the timer or counts a result.
TEST_F(ShellTest, ToolsThatNeedAPuzzleRefuseWithoutOne)
{
    TestWindow w;
    Toolbar2* t = w.Toolbar21();
    for (QAction* tool : {t->MarkTool, t->TimerOnTool, t->TimerOffTool}) {
        // Cleared for each tool so that the expectation sees only that tool's box.
        fakes.dialogs.clear();
        w.Toolbar21_Action(tool);
        EXPECT_EQ(boxes(), QStringList({"File Error|You need to load a puzzle first!"}))
            << tool->objectName().toStdString();
    }
    EXPECT_FALSE(w.Timer1()->isActive());
    EXPECT_EQ(w.results, 0);

    // The title is kept so the test can show that Print's refusal leaves it as it was.
    const QString title = w.windowTitle();
    fakes.dialogs.clear();
    // Print refuses with a box of its own and stops before the print options, so worksheet stays
    // 0.
    w.Toolbar21_Action(t->PrintTool);
    EXPECT_EQ(boxes(), QStringList({"Error Alert|Nothing to Print yet"}));
    EXPECT_EQ(w.printOptions, 0);
    EXPECT_EQ(theGlobals().worksheet, 0);
    EXPECT_EQ(w.windowTitle(), title);

    // The File menu's refusals.
    fakes.dialogs.clear();
    // Save and Save As each give their own Save Error box, so two come before the print box, and
    // neither opens a save dialog.
    w._FileSave_Action();
    w._FileSaveAs_Action();
    w._FilePrint_Action();
    EXPECT_EQ(boxes(), QStringList({"Save Error|Nothing to Save", "Save Error|Nothing to Save",
                                    "Error Alert|Nothing to Print yet"}));
    EXPECT_TRUE(fakes.dialogs.saveSpecs.isEmpty());
}

TEST_F(ShellTest, MarkAndClockToolsRunAfterConfirmation)
{
    TestWindow w;
    // loadSample loads a puzzle, so the tools get past the "load a puzzle first" check.
    loadSample(w);
    Toolbar2* t = w.Toolbar21();
    // The two answers are used in order: the first Mark gets Cancel and leaves results at 0, and
    // the second gets Action and raises it to 1.
    fakes.dialogs.messageAnswers = {MsgButton::Cancel, MsgButton::Action};
    w.Toolbar21_Action(t->MarkTool);
    EXPECT_EQ(w.results, 0);
    w.Toolbar21_Action(t->MarkTool);
    EXPECT_EQ(w.results, 1);
    // first() is the box of the cancelled call, because the dialogs were not cleared between the
    // two calls.
    EXPECT_EQ(boxes().first(), "Would you like to check your answers?|"
                               "The printed report will show the incorrect answers for review.");

    fakes.dialogs.clear();
    fakes.dialogs.messageAnswers = {MsgButton::Action};
    w.Toolbar21_Action(t->TimerOnTool);
    EXPECT_EQ(boxes(), QStringList({"Are you sure you want to race the clock?|The time will appear in the Window Title."}));
    EXPECT_TRUE(w.Timer1()->isActive());

    fakes.dialogs.clear();
    fakes.dialogs.messageAnswers = {MsgButton::Action};
    w.Toolbar21_Action(t->TimerOffTool);
    EXPECT_EQ(boxes(), QStringList({"Are you sure you want to cancel the timer?|"}));
    EXPECT_FALSE(w.Timer1()->isActive());
    // Once the timer stops, the title goes back to the program's name and the file name.
    EXPECT_EQ(w.windowTitle(), "Zuzedavev Zandor Player V7 - Solar System.zdptext");
}

TEST_F(ShellTest, ClearAllEmptiesEveryCellAndTheEntriesOfThePlacedWords)
{
    TestWindow w;
    loadSample(w);
    Globals& g = theGlobals();
    // The far corner (25,20) and the first cell (1,1) are filled so that both ends of the grid are
    // checked.
    g.pletter[25][20] = "Z";
    g.pletter[1][1] = "A";
    // Every entry up to kMaxEntries is filled, so the test can tell the entries of placed words, 1
    // to totalwords, from the ones after them.
    for (int i = 1; i <= limits::kMaxEntries; ++i) w.playwords[i] = "X";
    w.currentletter = 3;
    w.letterlength = 2;

    // With Cancel, the cells stay as they are and gsavecrossword stays true.
    fakes.dialogs.messageAnswers = {MsgButton::Cancel};
    w.Toolbar21_Action(w.Toolbar21()->ClearAllTool);
    EXPECT_EQ(g.pletter[25][20], "Z");
    EXPECT_TRUE(g.gsavecrossword);

    fakes.dialogs.messageAnswers = {MsgButton::Action};
    w.Toolbar21_Action(w.Toolbar21()->ClearAllTool);
    EXPECT_EQ(g.pletter[25][20], "");
    EXPECT_EQ(g.pletter[1][1], "");
    // Only entries up to totalwords are emptied. The next one keeps its X.
    EXPECT_EQ(w.playwords[g.totalwords], "");
    EXPECT_EQ(w.playwords[g.totalwords + 1], "X");
    EXPECT_EQ(w.currentletter, 0);
    EXPECT_EQ(w.letterlength, 0);
    // gsavecrossword goes false, which marks the puzzle as changed since it was saved.
    EXPECT_FALSE(g.gsavecrossword);
    EXPECT_EQ(boxes().last(), "Are you sure you want to clear all your answers?|This cannot be undone.");
}

TEST_F(ShellTest, ClearWordEmptiesTheWordsOwnCellsInsideTheGrid)
{
    TestWindow w;
    Globals& g = theGlobals();
    // A 10 by 8 zone makes PLUTO, five letters from x=8, run past the right edge. Only x=8, 9 and
    // 10 lie inside.
    g.xzone = 10;
    g.yzone = 8;
    g.totalwords = 3;
    // 1: across from (2,3); 2: down from (3,1) crossing it at (3,3); 3: across running
    // past the grid's right edge.
    g.list[1] = "SUN"; g.listd[1] = kAcross; g.listx[1] = 2; g.listy[1] = 3;
    g.list[2] = "MARS"; g.listd[2] = kDown; g.listx[2] = 3; g.listy[2] = 1;
    g.list[3] = "PLUTO"; g.listd[3] = kAcross; g.listx[3] = 8; g.listy[3] = 6;
    // Every cell of the 25 by 20 array gets "?", so any cell the tool empties shows up.
    for (int x = 1; x <= 25; ++x)
        for (int y = 1; y <= 20; ++y) g.pletter[x][y] = "?";
    struct Case {
        int playpick;
        int playdir;  // the cursor's direction, which the word's own overrides
        QList<QPoint> emptied;
    };
    // Word 1 runs across even though the cursor points down, so (2,3) to (4,3) are emptied. MARS
    // clears four cells, including the shared (3,3). PLUTO stops at x=10. Picks 0 and 7 lie
    // outside 1 to totalwords and clear nothing.
    const Case cases[] = {
        {1, kDown, {{2, 3}, {3, 3}, {4, 3}}},
        {2, kAcross, {{3, 1}, {3, 2}, {3, 3}, {3, 4}}},
        {3, kAcross, {{8, 6}, {9, 6}, {10, 6}}},
        {0, kAcross, {}},
        {7, kAcross, {}},  // not a placed word
    };
    for (const Case& c : cases) {
        // The grid is filled again for each case so that cells emptied by an earlier case are not
        // counted.
        for (int x = 1; x <= 25; ++x)
            for (int y = 1; y <= 20; ++y) g.pletter[x][y] = "?";
        w.playwords[c.playpick] = "ENTRY";
        w.playpick = c.playpick;
        w.playdir = c.playdir;
        w.currentletter = 2;
        // Set true before each call, so the false after it shows that every call, even one that
        // empties nothing, marks the puzzle changed.
        g.gsavecrossword = true;
        fakes.dialogs.messageAnswers = {MsgButton::Action};
        w.Toolbar21_Action(w.Toolbar21()->ClearWordTool);
        int empty = 0;
        for (int x = 1; x <= 25; ++x)
            for (int y = 1; y <= 20; ++y)
                if (g.pletter[x][y].isEmpty()) {
                    ++empty;
                    EXPECT_TRUE(c.emptied.contains(QPoint(x, y))) << c.playpick << ": " << x << "," << y;
                }
        EXPECT_EQ(empty, c.emptied.size()) << c.playpick;
        // Only a placed word's entry is expected to be empty. Entry 7 is checked after the loop to
        // still hold ENTRY.
        if (c.playpick >= 1 && c.playpick <= g.totalwords) {
            EXPECT_EQ(w.playwords[c.playpick], "");
        }
        EXPECT_EQ(w.currentletter, 0);
        EXPECT_FALSE(g.gsavecrossword);
    }
    EXPECT_EQ(w.playwords[7], "ENTRY");
}

TEST_F(ShellTest, RemoveImageDropsThePictureAndItsZoneButLeavesTheSavedFlag)
{
    TestWindow w;
    loadSample(w);
    Globals& g = theGlobals();
    // With no picture loaded, the tool shows no box at all.
    w.Toolbar21_Action(w.Toolbar21()->RemoveGraphicTool);  // no picture: nothing
    EXPECT_TRUE(fakes.dialogs.messages.isEmpty());
    g.Clipart = QImage(10, 10, QImage::Format_RGB32);
    g.newbmp = 1;
    g.gposition = 3;
    // SetGraphicLocation marks the picture's cells in playgrid. The assert checks the zone is
    // there before it is removed.
    w.SetGraphicLocation();
    ASSERT_EQ(w.playgrid[10][7], 1);
    w.Toolbar21_Action(w.Toolbar21()->RemoveGraphicTool);
    EXPECT_TRUE(g.Clipart.isNull());
    EXPECT_EQ(g.newbmp, 0);
    EXPECT_EQ(g.gposition, 0);
    // The whole playgrid, row and column 0 included, is back to 0.
    for (int x = 0; x <= 25; ++x)
        for (int y = 0; y <= 20; ++y) EXPECT_EQ(w.playgrid[x][y], 0) << x << "," << y;
    EXPECT_TRUE(g.gsavecrossword);
}

TEST_F(ShellTest, PrintCommandsSetTheirTextsAndPrintUnlessCancelled)
{
    TestWindow w;
    loadSample(w);
    Globals& g = theGlobals();
    // From the menu, a "Cancel" answer puts back the puzzle's title and instructions and prints
    // nothing, while an empty answer keeps the texts the command set and prints once. The tool
    // cancels on a lowercase "cancel" and sets the program's name as the title, with its own
    // instructions wording.
    g.Puzzletitle = "Planets";
    struct Case {
        bool tool;
        const char* answer;
        const char* title;
        const char* instructions;
        int prints;
    };
    // The fake sheet keeps what the command put in; a cancel puts the puzzle's texts back.
    const Case cases[] = {
        {false, "Cancel", "Planets", "Name each planet.", 0},
        {false, "", "Planets", "Instructions: Fill in each answer by using the clues below.", 1},
        {true, "cancel", "Planets", "Name each planet.", 0},
        {true, "", "Zuzedavev Zandor Player", "Instructions: Fill in each answer by answering the clues below.", 1},
    };
    for (const Case& c : cases) {
        g.Puzzletitle = "Planets";
        g.instructions = "Name each planet.";
        // worksheet is reset each round, so reading 1 afterwards shows that every run sets it,
        // even a cancelled one.
        g.worksheet = 0;
        w.prints = 0;
        // printOptionsAnswer is what the fake options sheet returns.
        w.printOptionsAnswer = QLatin1String(c.answer);
        if (c.tool)
            w.Toolbar21_Action(w.Toolbar21()->PrintTool);
        else
            EXPECT_TRUE(w._FilePrint_Action());
        EXPECT_EQ(g.Puzzletitle, QLatin1String(c.title));
        EXPECT_EQ(g.instructions, QLatin1String(c.instructions));
        EXPECT_EQ(g.worksheet, 1);
        EXPECT_EQ(w.prints, c.prints) << c.tool << c.answer;
    }
    EXPECT_TRUE(g.gsavecrossword);
}

TEST_F(ShellTest, SaveAsCancelledKeepsTheUnsavedFlagAndPageSetupKeepsItsString)
{
    TestWindow w;
    loadSample(w);
    Globals& g = theGlobals();
    // saveSpecs is never cleared, so it grows by one per call: 1, then 2. A cancelled dialog
    // leaves the flag as it was, whether unsaved or saved.
    for (bool saved : {false, true}) {
        g.gsavecrossword = saved;
        EXPECT_TRUE(w._FileSaveAs_Action());  // the fake dialog is cancelled
        EXPECT_EQ(fakes.dialogs.saveSpecs.size(), saved ? 2 : 1);
        EXPECT_EQ(g.gsavecrossword, saved);
    }

    // A set answer is stored in settings. After reset() the fake gives no answer, and settings
    // keep the earlier string. pageSetups counts both calls.
    w.pageSetupAnswer = QStringLiteral("size=A5;orientation=portrait;margins=10,10,10,10");
    w._FilePageSetUp_Action();
    EXPECT_EQ(g.settings, *w.pageSetupAnswer);
    w.pageSetupAnswer.reset();
    w._FilePageSetUp_Action();
    EXPECT_EQ(g.settings, "size=A5;orientation=portrait;margins=10,10,10,10");
    EXPECT_EQ(w.pageSetups, 2);
}

TEST_F(ShellTest, SaveToolWritesWithTheNoticeOnlyWhenThereIsSomethingToSave)
{
    TestWindow w;
    const QString path = loadSample(w);
    Globals& g = theGlobals();
    // A freshly loaded puzzle has gsavecrossword true, so the tool reports that there is nothing
    // to save.
    w.Toolbar21_Action(w.Toolbar21()->SaveTool);
    EXPECT_EQ(boxes(), QStringList({"Save Error|Nothing to Save"}));
    g.gsavecrossword = false;
    // The loaded file is removed so its return shows that the tool wrote to the loaded path and
    // set the flag back to true.
    QFile::remove(path);
    w.Toolbar21_Action(w.Toolbar21()->SaveTool);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(g.gsavecrossword);
}

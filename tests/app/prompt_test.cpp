// The unsaved-changes prompt before Open, New, Quit and Close.
#include "ShellFixture.h"

#include "app/Toolbar2.h"

#include <QAction>

using platform::MsgButton;

namespace {

// Open, New, Quit and Close are the four ways of leaving the loaded document. SaveFails presses
// Save like Save, but with the save path in a folder that does not exist.
enum class Entry { Open, New, Quit, Close };
enum class Answer { Save, SaveFails, Cancel, DontSave };

// This labels the entry in the trace; the final return is reached only for a value outside the
// four enumerators.
const char* name(Entry e)
{
    switch (e) {
    case Entry::Open: return "Open";
    case Entry::New: return "New";
    case Entry::Quit: return "Quit";
    case Entry::Close: return "Close";
    }
    return "";
}

// Runs one entry; true when its action went ahead.
bool run(TestWindow& w, Entry e, const fake::Platform& fakes)
{
    // Each entry is judged by its own trace: Open by a new request for the open dialog, New by
    // autoCreates, and Quit and Close by quits. _FileQuit_Action must return true even when the
    // quit is called off, and close() must return true exactly when quits rose.
    switch (e) {
    case Entry::Open: {
        const int before = int(fakes.dialogs.openSpecs.size());
        w.Toolbar21_Action(w.Toolbar21()->OpenTool);
        return fakes.dialogs.openSpecs.size() > before;
    }
    case Entry::New: {
        const int before = w.autoCreates;
        w.Toolbar21_Action(w.Toolbar21()->NewXW);
        return w.autoCreates > before;
    }
    case Entry::Quit: {
        const int before = w.quits;
        EXPECT_TRUE(w._FileQuit_Action());
        return w.quits > before;
    }
    case Entry::Close: {
        const int before = w.quits;
        const bool closed = w.close();
        EXPECT_EQ(closed, w.quits > before);
        return closed;
    }
    }
    return false;
}

}  // namespace

// Runs all 32 combinations of entry, saved or unsaved document and answer, each on a fresh window
// with reset globals. Each checks whether the prompt showed, whether the action ran, the unsaved
// flag, the player's progress, the document's file and, for Quit and Close, the bounds file.
TEST_F(ShellTest, PromptMatrix)
{
    for (Entry entry : {Entry::Open, Entry::New, Entry::Quit, Entry::Close}) {
        for (bool unsaved : {false, true}) {
            for (Answer answer : {Answer::Save, Answer::SaveFails, Answer::Cancel, Answer::DontSave}) {
                SCOPED_TRACE(testing::Message() << name(entry) << (unsaved ? " unsaved " : " saved ") << int(answer));
                theGlobals() = Globals{};
                TestWindow w;
                const QString path = loadSample(w);
                Globals& g = theGlobals();
                {
                    // The loaded file is overwritten with "stale", so the check below can see
                    // whether a save rewrote it.
                    QFile stale(path);  // the loaded document's file, marked to see a save
                    ASSERT_TRUE(stale.open(QIODevice::WriteOnly | QIODevice::Truncate));
                    stale.write("stale");
                }
                // gsavecrossword true means nothing is left to save.
                g.gsavecrossword = !unsaved;
                g.pletter[1][1] = QStringLiteral("Q");  // the player's progress
                if (answer == Answer::SaveFails)  // the document's folder has gone
                    g.savevolfile = fakes.tempDir() + QStringLiteral("/gone/Solar System.zdptext");
                // Save and SaveFails both press the action button, and Don't Save presses the
                // alternate one.
                const MsgButton button = answer == Answer::Cancel     ? MsgButton::Cancel
                                         : answer == Answer::DontSave ? MsgButton::Alternate
                                                                      : MsgButton::Action;
                fakes.dialogs.messageAnswers = {button};

                const bool ran = run(w, entry, fakes);

                const bool expectPrompt = unsaved;
                // A saved document goes ahead without a prompt; after a prompt, only Save that
                // succeeds or Don't Save lets it go ahead.
                const bool goesAhead = !unsaved || answer == Answer::Save || answer == Answer::DontSave;
                // The open dialog is cancelled here: after Don't Save the same puzzle stays
                // loaded, so its changes are unsaved again.
                const bool savedAfter = goesAhead && !(entry == Entry::Open && unsaved && answer == Answer::DontSave);
                const QStringList shown = boxes();
                EXPECT_EQ(shown.contains("Do you want to save changes to this document before closing?|"
                                         "If you don't save, your changes will be lost."),
                          expectPrompt);
                EXPECT_EQ(ran, goesAhead);
                // Every answer that lets the action go ahead leaves nothing to save; the
                // others keep the unsaved flag and the progress.
                EXPECT_EQ(g.gsavecrossword, savedAfter);
                EXPECT_EQ(g.pletter[1][1], QStringLiteral("Q"));
                QFile doc(path);
                ASSERT_TRUE(doc.open(QIODevice::ReadOnly));
                // The document's file changes only when an unsaved document was saved with Save;
                // after SaveFails it still reads "stale".
                EXPECT_EQ(doc.readAll() != "stale", unsaved && answer == Answer::Save);
                const bool boundsWritten = QFile::exists(QDir(fakes.paths.prefs).filePath("ZDP7Win"));
                // A quit or close that goes ahead writes the bounds file, and one that is stopped
                // does not.
                if (entry == Entry::Quit || entry == Entry::Close) {
                    EXPECT_EQ(boundsWritten, goesAhead);
                }
                // The bounds file, the recorded dialogs and the queued answers are cleared, so the
                // next combination starts with none.
                QFile::remove(QDir(fakes.paths.prefs).filePath("ZDP7Win"));
                fakes.dialogs.clear();
                fakes.dialogs.messageAnswers.clear();
            }
        }
    }
}

// Only a .zdptext name, in either letter case, is saved without asking. The .zdp, .zd5 and
// untitled documents go through the save dialog.
TEST_F(ShellTest, PromptSavesCreatorAndUntitledPuzzlesThroughTheFileDialog)
{
    TestWindow w;
    loadSample(w);
    Globals& g = theGlobals();
    const std::pair<const char*, bool> cases[] = {
        {"Puzzle.zdptext", false}, {"Puzzle.ZDPTEXT", false}, {"Puzzle.zdp", true}, {"Puzzle.zd5", true}, {"", true}};
    for (auto [file, asks] : cases) {
        g.currentfile = QLatin1String(file);
        // An untitled document gets a savevolfile of x.zdptext, so only currentfile decides
        // whether the dialog shows.
        g.savevolfile = QDir(fakes.tempDir()).filePath(g.currentfile.isEmpty() ? "x.zdptext" : g.currentfile);
        // The document is unsaved, and the prompt is answered Save.
        g.gsavecrossword = false;
        fakes.dialogs.clear();
        fakes.dialogs.messageAnswers = {MsgButton::Action};
        // The file dialog is cancelled: nothing is saved and the action does not run.
        const int quits = w.quits;
        w._FileQuit_Action();
        // The .zdptext cases open no save dialog.
        EXPECT_EQ(fakes.dialogs.saveSpecs.size(), asks ? 1 : 0) << file;
        if (asks) {
            // With the file dialog cancelled the quit is called off and the document stays
            // unsaved; the .zdptext cases are not checked further.
            EXPECT_EQ(w.quits, quits) << file;
            EXPECT_FALSE(g.gsavecrossword) << file;
        }
    }
}

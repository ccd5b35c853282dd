// Documents from the desktop: the acceptance test and the three entries.
#include "ShellFixture.h"

#include "app/App.h"
#include "app/DocumentAcceptance.h"
#include "app/MainControls.h"
#include "FileBytes.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

using documents::Accepted;

TEST_F(ShellTest, AcceptanceByNameEndingOrReportedKind)
{
    // `asksKind` says whether accept should consult the desktop's file-kind fake for this path.
    struct Case {
        const char* path;
        const char* kind;  // what the desktop reports
        Accepted expected;
        bool asksKind;
    };
    // A name ending in .zdptext, in any letter case, is a player document and the desktop is not
    // asked. Every other name asks. A reported kind that matches the player kind apart from letter
    // case makes Puzzle.txt a player document. Names ending in .zdqtext, .zd5, .ZD6 or .zdp, even
    // a bare ".ZDP", are creator documents. Names ending in .zdq are refused even with the creator
    // kind, as are a name without a dot, a trailing .bak, and a .txt with no kind.
    const Case cases[] = {
        {"/p/Puzzle.ZdPtExT", "", Accepted::Player, false},
        {"/p/Puzzle.zdptext", "Plain text document", Accepted::Player, false},
        {"/p/Puzzle.txt", "rudozeziz ozezoz IVOV", Accepted::Player, true},
        {"/p/Puzzle.zdqtext", "", Accepted::Creator, true},
        {"/p/Puzzle.ZD6", "", Accepted::Creator, true},
        {"/p/Puzzle.zd5", "", Accepted::Creator, true},
        {"/p/Puzzle.zdp", "", Accepted::Creator, true},
        {"/p/.ZDP", "", Accepted::Creator, true},
        {"/p/Puzzle.zdq", "Zuzedavev Zandor File", Accepted::No, true},
        {"/p/ZDP", "", Accepted::No, true},
        {"/p/Puzzle.zdptext.bak", "", Accepted::No, true},
        {"/p/Puzzle.txt", "", Accepted::No, true},
    };
    for (const Case& c : cases) {
        // The record of asked paths is cleared each round, so the check below sees only this
        // path's queries.
        fakes.fileKind.asked.clear();
        const QString kind = QLatin1String(c.kind);
        // `kind` is captured by value, so the fake's answer never refers to a loop variable that
        // has gone out of scope.
        fakes.fileKind.answer = [kind](const QString&) { return kind; };
        EXPECT_EQ(documents::accept(QLatin1String(c.path)), c.expected) << c.path;
        EXPECT_EQ(!fakes.fileKind.asked.isEmpty(), c.asksKind) << c.path;
    }
}

namespace {
QMimeData* dragOf(const QStringList& paths)
{
    // The caller owns the returned object. The tests hold it in a unique_ptr.
    auto* m = new QMimeData;
    QList<QUrl> urls;
    // Strings starting with "http" stay remote URLs, so such a drag carries no local file.
    for (const QString& p : paths) urls << (p.startsWith("http") ? QUrl(p) : QUrl::fromLocalFile(p));
    m->setUrls(urls);
    return m;
}
}  // namespace

TEST_F(ShellTest, EachEntryRefusesInItsOwnWordsAndChangesNothing)
{
    TestWindow w;
    loadSample(w);
    Globals& g = theGlobals();
    // These two values serve as markers. The last checks confirm that no refusing entry touched
    // them.
    g.gsavecrossword = false;
    g.peeks = 3;
    const QString title = w.windowTitle();
    const QString refused = QDir(fakes.tempDir()).filePath("Puzzle.zdq");
    // The file really exists, so each refusal comes from its type and not from a missing file.
    ASSERT_TRUE(testfiles::writeBytes(refused, "6\n"));
    std::unique_ptr<QMimeData> drag(dragOf({refused}));
    std::unique_ptr<QMimeData> noFile(dragOf({"https://example.org/Puzzle.zdptext"}));

    // Each entry refuses in its own form. A drop on the window gives a titled message box.
    w.Event_DropObject(drag.get());
    EXPECT_EQ(boxes(), QStringList({"File Error|File type not recognised"}));
    fakes.dialogs.clear();

    // A drop on the grid frame gives only a simple message and no titled box.
    w.Canvas2_DropObject(drag.get());
    EXPECT_TRUE(fakes.dialogs.messages.isEmpty());
    EXPECT_EQ(fakes.dialogs.simpleMessages, QStringList({"File type not recognised"}));
    fakes.dialogs.clear();

    // Opening from the desktop gives a different title and text.
    App::Event_OpenDocument(refused);
    EXPECT_EQ(boxes(), QStringList({"Invalid File Error|Only Crosword Zandor V5 & V7 can be played!"}));
    fakes.dialogs.clear();

    // A drag carrying only a remote URL is refused as a file error by both drop targets.
    w.Event_DropObject(noFile.get());
    w.Canvas2_DropObject(noFile.get());
    EXPECT_EQ(boxes(), QStringList({"File Error|File type not recognised", "File Error|File type not recognised"}));

    EXPECT_EQ(w.windowTitle(), title);
    EXPECT_FALSE(g.gsavecrossword);
    EXPECT_EQ(g.peeks, 3);
}

TEST_F(ShellTest, DragWithoutAFileIsTakenAndRefusedAsAFileError)
{
    TestWindow w;
    loadSample(w);
    const QString title = w.windowTitle();
    QMimeData text;
    text.setText(QStringLiteral("just some words"));
    // Through the real drag events: on the window's free area, on the grid frame and
    // on the grid canvas inside it.
    for (QWidget* target : std::initializer_list<QWidget*>{w.content(), w.Canvas2(), w.Canvas1()}) {
        fakes.dialogs.clear();
        const QPoint at(5, 5);
        QDragEnterEvent enter(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        // The enter event must be accepted. Otherwise a real drag would never deliver the drop to
        // this widget.
        EXPECT_TRUE(enter.isAccepted()) << target->objectName().toStdString();
        QDropEvent drop(QPointF(at), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        EXPECT_EQ(boxes(), QStringList({"File Error|File type not recognised"})) << target->objectName().toStdString();
        EXPECT_TRUE(fakes.dialogs.simpleMessages.isEmpty());
    }
    EXPECT_EQ(w.windowTitle(), title);
}

TEST_F(ShellTest, AcceptedDropWithNothingUnsavedOpensTheFirstFileWithoutPromptAndResetsPeeks)
{
    TestWindow w;
    loadSample(w);
    Globals& g = theGlobals();
    // A freshly loaded sample counts as saved, so opening another file needs no unsaved-changes
    // prompt.
    ASSERT_TRUE(g.gsavecrossword);
    g.peeks = 2;
    const QString second = sampleCopy(QStringLiteral("Solar System.zdqtext"));
    const QString first = QDir(fakes.tempDir()).filePath("Renamed.zd5");
    // The first path is a copy of the second under a .zd5 name. Only the first dropped file is
    // opened, which the title and currentfile show.
    ASSERT_TRUE(QFile::copy(second, first));
    std::unique_ptr<QMimeData> drag(dragOf({first, second}));

    w.Canvas2_DropObject(drag.get());
    EXPECT_TRUE(fakes.dialogs.messages.isEmpty());  // no unsaved-changes prompt
    EXPECT_EQ(g.currentfile, "Renamed.zd5");
    EXPECT_EQ(w.windowTitle(), "Zuzedavev Zandor Player V7 - Renamed.zd5");
    // Opening a file resets peeks from 2 to 0.
    EXPECT_EQ(g.peeks, 0);
    EXPECT_TRUE(g.gsavecrossword);
}

TEST_F(ShellTest, DamagedDocumentFromTheDesktopKeepsThePuzzleAndItsProgress)
{
    TestWindow w;
    loadSample(w);
    Globals& g = theGlobals();
    g.pletter[3][3] = QStringLiteral("K");
    g.gsavecrossword = false;
    g.peeks = 1;
    const QString damaged = QDir(fakes.tempDir()).filePath("Damaged.zdptext");
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file has the .zdptext ending, but its content does not load as a puzzle.
    f.write("6\nnot a puzzle\n");
    f.close();

    App::Event_OpenDocument(damaged);
    // Some message, of either kind, is required. Its wording is not pinned.
    EXPECT_FALSE(fakes.dialogs.messages.isEmpty() && fakes.dialogs.simpleMessages.isEmpty());
    EXPECT_EQ(g.currentfile, "Solar System.zdptext");
    EXPECT_EQ(g.pletter[3][3], "K");
    EXPECT_EQ(g.peeks, 1);
    EXPECT_FALSE(g.gsavecrossword);
}

TEST_F(ShellTest, MissingDocumentFromTheCommandLineIsNamedAndChangesNothing)
{
    TestWindow w;
    const QString missing = QDir(fakes.tempDir()).filePath("Week 3.zdptext");
    // No puzzle yet, then the sample with a letter typed.
    for (bool withPuzzle : {false, true}) {
        if (withPuzzle) {
            loadSample(w);
            theGlobals().pletter[3][3] = QStringLiteral("K");
            theGlobals().gsavecrossword = false;
        }
        const QString title = w.windowTitle();
        // The whole Globals is copied before the call so that selected fields can be compared
        // afterwards.
        const Globals before = theGlobals();
        fakes.dialogs.clear();
        App::Event_OpenDocument(missing);
        EXPECT_EQ(boxes(), QStringList({"File Not Found|The file \"" + missing +
                                        "\" could not be found. It may have been moved, renamed or deleted."}));
        EXPECT_EQ(w.windowTitle(), title);
        EXPECT_EQ(theGlobals().totalwords, before.totalwords);
        EXPECT_EQ(theGlobals().currentfile, before.currentfile);
        EXPECT_EQ(theGlobals().pletter[3][3], before.pletter[3][3]);
        EXPECT_EQ(theGlobals().gsavecrossword, before.gsavecrossword);
    }
}

TEST(AppArguments, DocumentsAreTheArgumentsAfterTheProgram)
{
    // The expected result drops the program name, the "-style" option and the empty string. The
    // file URL becomes a local path with %20 decoded to a space.
    const QStringList args = {"zandorplayer", "/home/a/One.zdptext", "-style", "file:///home/a/Two%20B.zd5", ""};
    EXPECT_EQ(App::documentArguments(args), QStringList({"/home/a/One.zdptext", "/home/a/Two B.zd5"}));
}

// Opening and saving through the dialogs, messages, cursor and window of the player.
#include "FakePlatform.h"
#include "ModelTestSupport.h"

#include "model/DocumentFormat.h"
#include "model/PlayerDocuments.h"
#include "model/ZDPFileTypes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace modeltest;

namespace {

class DocumentRoutines : public ::testing::Test {
protected:
    fake::Platform fp;
    std::unique_ptr<Globals> g = freshGlobals();
    RecordingWindow w;
    QString dir;

    void SetUp() override
    {
        // SetUp runs after the member initialisers, so the temporary directory is already there.
        // Every placed or saved document lands in its "work" subfolder, which lets later tests
        // read files back or count them. mkpath also creates missing parents, and it succeeds if
        // the folder already exists.
        dir = fp.tempDir() + QStringLiteral("/work");
        QDir().mkpath(dir);
    }

    // Copies a fixture or sample into the work folder under `name`.
    QString place(const QString& source, const QString& name)
    {
        // The target is always dir plus "/" plus name, overwritten if present, and the full path
        // is returned. For example, place(fixturePath("mini6.zdqtext"), "a.zdqtext") gives dir +
        // "/a.zdqtext". The routines then see the ending chosen here, whatever bytes were copied.
        // Tests use this to pair contents with a different ending, such as player text saved as
        // "Week 3.zdp".
        const QString target = dir + QLatin1Char('/') + name;
        writeBytes(target, readBytes(source));
        return target;
    }

    // Opens the Solar System player document as the puzzle in progress, with some
    // unsaved progress, and forgets the calls made so far.
    void openPrevious()
    {
        // OpenFW is the drop entry point. Afterwards currentfile holds only the file name, not the
        // folder, as the assertion below requires.
        documents::OpenFW(*g, w, place(samplePath(QStringLiteral("Solar System.zdptext")),
                                       QStringLiteral("Previous.zdptext")));
        ASSERT_EQ(g->currentfile, QStringLiteral("Previous.zdptext"));
        // "Q" is the marker of unsaved progress. Later tests read a saved document back and look
        // for it in this cell.
        g->pletter[2][3] = QStringLiteral("Q");
        // A false flag marks the puzzle as unsaved. A successful save sets it to true again, so
        // tests can tell a written document from a refused or failed one.
        g->gsavecrossword = false;
        // Clears every call log and queued dialog answer, so the assertions that follow see only
        // what the routine under test does. With no answer queued, the next dialog is cancelled.
        w.calls.clear();
        fp.dialogs.clear();
        fp.dialogs.saveAnswers.clear();
        fp.dialogs.openAnswers.clear();
        fp.cursor.calls.clear();
    }

    // Takes a copy of the state made before a refused open and compares it field by field. It also
    // requires that no title or showclues call was made, since an accepted document always
    // produces both (see the routing test). The flag stays false because openPrevious cleared it,
    // and a refused open must not mark the puzzle as saved.
    void expectPreviousIntact(const Globals& before)
    {
        EXPECT_EQ(g->currentfile, before.currentfile);
        EXPECT_EQ(g->currentdir, before.currentdir);
        EXPECT_EQ(g->savevolfile, before.savevolfile);
        EXPECT_EQ(g->totalwords, before.totalwords);
        EXPECT_EQ(g->xzone, before.xzone);
        EXPECT_EQ(g->yzone, before.yzone);
        EXPECT_EQ(g->worksheet, before.worksheet);
        EXPECT_EQ(g->list, before.list);
        EXPECT_EQ(g->letter, before.letter);
        EXPECT_EQ(g->pletter, before.pletter);
        EXPECT_EQ(g->words, before.words);
        EXPECT_FALSE(g->gsavecrossword);
        EXPECT_FALSE(w.calls.contains(QStringLiteral("title")));
        EXPECT_FALSE(w.calls.contains(QStringLiteral("showclues")));
    }
};

// Replaces the 1-based line number `line` of the fixture with `value`; a line of 0 returns the
// fixture unchanged. For example, mutated("mini6.zdqtext", 4, "12") puts "12" on the fourth line.
// Callers pass only positive lines; truncation by a negative count is done by the caller.
QByteArray mutated(const char* fixture, int line, const char* value)
{
    QList<QByteArray> lines = linesOf(readBytes(fixturePath(QString::fromLatin1(fixture))));
    if (line) lines[line - 1] = value;
    return joinLines(lines);
}

}  // namespace

TEST_F(DocumentRoutines, OpenDialogAsksForBothDocumentTypes)
{
    // Nothing is queued as the open dialog's answer, so the dialog returns no path. The rest of
    // the test checks that a cancelled open touches neither the window nor the current file.
    documents::LoadFW(*g, w);  // cancelled
    ASSERT_EQ(fp.dialogs.openSpecs.size(), 1);
    const platform::OpenFileSpec& request = fp.dialogs.openSpecs[0];
    EXPECT_EQ(request.prompt, QStringLiteral("Open Zuzedavev Zandor Puzzle"));
    EXPECT_EQ(request.title, QStringLiteral("Open Puzzle"));
    // With no document open, the dialog starts in the platform's documents folder.
    EXPECT_EQ(request.initialDir, fp.paths.docs);
    EXPECT_EQ(request.modality, platform::Modality::Sheet);
    // The first filter, selected when the dialog opens, shows both kinds; each kind
    // follows on its own.
    ASSERT_EQ(request.filters.size(), 3);
    EXPECT_EQ(request.filters[0].displayName, QStringLiteral("Rudozeziz Ozezoz Ivov;Zuzedavev Zandor File"));
    // The combined first filter lists the player endings first, then the creator endings, in the
    // same order as the two filters that follow it.
    EXPECT_EQ(request.filters[0].extensions, (QStringList{"zdptext", "zdp", "zdqtext", "zd5", "zdq", "zd6"}));
    EXPECT_EQ(request.filters[1].displayName, QStringLiteral("Rudozeziz Ozezoz Ivov"));
    EXPECT_EQ(request.filters[1].extensions, (QStringList{"zdptext", "zdp"}));
    EXPECT_EQ(request.filters[2].displayName, QStringLiteral("Zuzedavev Zandor File"));
    EXPECT_EQ(request.filters[2].extensions, (QStringList{"zdqtext", "zd5", "zdq", "zd6"}));
    EXPECT_TRUE(w.calls.isEmpty());
    EXPECT_TRUE(g->currentfile.isEmpty());

    // Once a document is open, the dialog starts in its folder.
    documents::OpenFW(*g, w, place(fixturePath("mini6.zdqtext"), QStringLiteral("a.zdqtext")));
    // This second LoadFW is also cancelled. It only records the spec, and that spec now starts in
    // the absolute path of the folder of the document just opened.
    documents::LoadFW(*g, w);
    EXPECT_EQ(fp.dialogs.openSpecs.last().initialDir, QFileInfo(dir).absoluteFilePath());
}

TEST_F(DocumentRoutines, OpenDialogRoutesByNameAndEndsAlike)
{
    // entriesRead says whether the player entries (playwords) are filled from the file. picture
    // marks the fixture that carries a graphic.
    struct Case {
        const char* fixture;
        const char* name;
        bool entriesRead;
        bool picture;
    };
    // Ending case is ignored: ".ZdPtExT" opens like ".zdptext". Whether entries are read follows
    // the file's contents. A ".zdp" name holding the mini6.zdptext bytes fills playwords, while
    // the mini6-old fixture with the same ending does not.
    const Case cases[] = {
        {"mini6.zdptext", "Week 3.ZdPtExT", true, false},
        {"mini6.zdqtext", "Week 3.zdqtext", false, false},
        {"mini6-old.zdp", "Week 3.zdp", false, false},
        {"mini6.zdptext", "Week 3.zdp", true, false},
        {"mini6-picture.zdptext", "Week 3.zdptext", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.calls.clear();
        // Seeds values that every successful open must reset (playgrid cell, playpick) or
        // overwrite (playwords[1]). When no entries are read, "before" must survive.
        w.playwords[1] = QStringLiteral("before");
        w.playgrid[4][4] = 1;
        w.playpick = 3;
        g->gsavecrossword = false;
        fp.cursor.calls.clear();
        fp.dialogs.openAnswers.push_back(place(fixturePath(c.fixture), c.name));
        documents::LoadFW(*g, w);
        EXPECT_EQ(g->currentfile, QString::fromLatin1(c.name));
        // The title joins the fixed prefix with the file name exactly as typed, case included.
        EXPECT_EQ(w.title, QStringLiteral("Zuzedavev Zandor Player V7 - ") + c.name);
        EXPECT_EQ(w.playwords[1], c.entriesRead ? QStringLiteral("CA") : QStringLiteral("before"));
        EXPECT_EQ(w.playgrid[4][4], 0);
        EXPECT_EQ(w.playpick, 0);
        EXPECT_TRUE(g->gsavecrossword);
        // This is the required order of window calls. SetGraphicLocation comes only for the
        // picture fixture, between title and enableFileMenuItems.
        QStringList expected{"stopPeekTimer", "peekCounter", "stopRaceClock", "title"};
        if (c.picture) expected << "SetGraphicLocation";
        expected << "enableFileMenuItems" << "showclues";
        EXPECT_EQ(w.calls, expected);
        // The cursor is set to the arrow exactly once, and no simple message is shown for these
        // current-version documents.
        EXPECT_EQ(fp.cursor.calls, QStringList{"arrow"});
        EXPECT_TRUE(fp.dialogs.simpleMessages.isEmpty());
    }
}

TEST_F(DocumentRoutines, DroppedDocumentsSkipTheMenuItemsAndTheVersionNotice)
{
    // Opened by drop, a version 5 document still loads: the call list below has no
    // enableFileMenuItems and no "Version 5 File" note appears.
    documents::OpenFW(*g, w, place(fixturePath("mini5.zd5"), QStringLiteral("old.zd5")));
    EXPECT_EQ(w.calls, (QStringList{"stopPeekTimer", "peekCounter", "stopRaceClock", "title", "showclues"}));
    EXPECT_TRUE(fp.dialogs.simpleMessages.isEmpty());
    EXPECT_EQ(g->totalwords, 4);

    fp.dialogs.openAnswers.push_back(place(fixturePath("mini5.zd5"), QStringLiteral("old.zd5")));
    // The same file through the open dialog shows the "Version 5 File" note. So the note and the
    // menu item update belong to the dialog path only.
    documents::LoadFW(*g, w);
    EXPECT_EQ(fp.dialogs.simpleMessages, QStringList{"Version 5 File"});
}

TEST_F(DocumentRoutines, RefusedDocumentsLeaveThePreviousPuzzleIntact)
{
    enum Via { LoadFW, LoadFW1, OpenFW, InitAndOpenFW };
    struct Case {
        const char* name;
        Via via;
        const char* fixture;
        int line;
        const char* value;
        const char* simple;       // expected simple message ("" none)
        const char* title;        // expected message box text ("" none)
        const char* explanation;
        // The default nullopt keeps the fixture's bytes. An empty QByteArray is still a value, so
        // content "" yields a zero-byte file.
        std::optional<QByteArray> content = std::nullopt;  // the whole file instead of the fixture's
    };
    const char* oldFiles = "Old Files not supported in this version";
    const char* oldDropped = "Old V3 & 4 Files not supported in this version of the Player!";
    const char* loadTitle = "File Loading Error";
    const char* loadText = "Problem loading crossword. The file may be corrupt or an old version.";
    // Encodes an 8×8 image as PNG bytes in memory through a QBuffer. The result is written under a
    // document ending.
    const QByteArray picture = [] {
        QByteArray png;
        QBuffer out(&png);
        out.open(QIODevice::WriteOnly);
        QImage(8, 8, QImage::Format_RGB32).save(&out, "PNG");
        return png;
    }();
    // 4096 NUL bytes, another file that is no document at all.
    const QByteArray nuls(4096, '\0');
    const Case cases[] = {
        {"marker 4 opened", LoadFW, "mini6.zdqtext", 1, "4", oldFiles, "", ""},
        {"marker 7 opened", LoadFW1, "mini6.zdptext", 1, "7", oldFiles, "", ""},
        {"marker -3 dropped", OpenFW, "mini6.zdptext", 1, "-3", oldDropped, "", ""},
        // Only a number on the first line makes a document of an older version; anything
        // else is no puzzle document at all, so it is damaged.
        {"marker empty dropped", OpenFW, "mini6.zdptext", 1, "", "", loadTitle, loadText},
        {"marker x dropped", InitAndOpenFW, "mini6.zdptext", 1, "x", "", loadTitle, loadText},
        {"marker x opened", LoadFW, "mini6.zdqtext", 1, "x", "", loadTitle, loadText},
        {"kind 12 marker 6", LoadFW, "mini6.zdqtext", 4, "12", "", "Invalid File Error",
         "Only Crosword Zandor V5 & V7 can be played!"},
        {"kind 12 marker 6 dropped", OpenFW, "mini6.zdqtext", 4, "12", "", "Invalid File Error",
         "Only Crosword Zandor V5 & V7 can be played!"},
        {"kind 12 marker 5 opened", LoadFW, "mini5.zd5", 4, "12", "Version 5 File", "Invalid File",
         "Try Importing Old ZD Files from the File menu option."},
        {"kind 12 marker 5 player", LoadFW1, "mini5.zd5", 4, "12", "Version 5 File", "Invalid File Error",
         "Try Importing Old ZD Files from the File menu option."},
        {"kind 12 marker 5 dropped", OpenFW, "mini5.zd5", 4, "12", "", "Invalid File Error",
         "Try Importing Old ZD Files from the File menu option."},
        {"X 26", LoadFW, "mini6.zdqtext", 2, "26", "", loadTitle, loadText},
        {"Y 21", OpenFW, "mini6.zdptext", 3, "21", "", loadTitle, loadText},
        {"T 201", LoadFW1, "mini6.zdptext", 6, "201", "", loadTitle, loadText},
        {"word off the grid", InitAndOpenFW, "mini6.zdptext", 73, "5", "", loadTitle, loadText},
        {"direction 3", OpenFW, "mini6.zdptext", 72, "3", "", loadTitle, loadText},
        {"non-numeric count", LoadFW, "mini6.zdqtext", 91, "many", "", loadTitle, loadText},
        {"truncated after the words", OpenFW, "mini6.zdptext", -90, "", "", loadTitle, loadText},
        // A failed copy or download is a damaged document, not one of an old layout.
        {"zero bytes opened", LoadFW, "mini6.zdqtext", 0, "", "", loadTitle, loadText, ""},
        {"zero bytes player", LoadFW1, "mini6.zdptext", 0, "", "", loadTitle, loadText, ""},
        {"zero bytes dropped", OpenFW, "mini6.zdptext", 0, "", "", loadTitle, loadText, ""},
        {"blanks and line ends opened", LoadFW, "mini6.zdqtext", 0, "", "", loadTitle, loadText, "  \r\n\t\n\n \r"},
        {"blanks and line ends dropped", InitAndOpenFW, "mini6.zdptext", 0, "", "", loadTitle, loadText, "\n\n"},
        // A picture renamed, a file of NUL bytes.
        {"picture opened", LoadFW, "mini6.zdqtext", 0, "", "", loadTitle, loadText, picture},
        {"picture player", LoadFW1, "mini6.zdptext", 0, "", "", loadTitle, loadText, picture},
        {"picture dropped", OpenFW, "mini6.zdptext", 0, "", "", loadTitle, loadText, picture},
        {"NUL bytes opened", LoadFW, "mini6.zdqtext", 0, "", "", loadTitle, loadText, nuls},
        {"NUL bytes on the command line", InitAndOpenFW, "mini6.zdptext", 0, "", "", loadTitle, loadText, nuls},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openPrevious();
        const Globals before = *g;
        const auto entriesBefore = w.playwords;
        // LoadFW1 always gets a ".zdptext" name, so it sees a player ending whatever the fixture.
        // For example, mini5.zd5 through LoadFW1 is written as Refused.zdptext; the other routes
        // keep the fixture's own ending.
        const QString ext = QFileInfo(QString::fromLatin1(c.fixture)).suffix();
        const QString path = dir + QStringLiteral("/Refused.") + (c.via == LoadFW1 ? QStringLiteral("zdptext") : ext);
        QByteArray bytes = c.line > 0 ? mutated(c.fixture, c.line, c.value) : readBytes(fixturePath(c.fixture));
        if (c.line < 0) bytes = joinLines(linesOf(bytes).mid(0, -c.line));
        if (c.content) bytes = *c.content;
        writeBytes(path, bytes);
        switch (c.via) {
        case LoadFW:
            // LoadFW goes through the open dialog, so the path is queued as the dialog's answer
            // rather than passed in.
            fp.dialogs.openAnswers.push_back(path);
            documents::LoadFW(*g, w);
            break;
        case LoadFW1: documents::LoadFW1(*g, w, path); break;
        case OpenFW: documents::OpenFW(*g, w, path); break;
        case InitAndOpenFW: documents::InitAndOpenFW(*g, w, path); break;
        }
        // A refusal must leave every field, the entries and the window untouched. Not a single
        // window call may be made, which the joined call list reports on failure.
        expectPreviousIntact(before);
        EXPECT_EQ(w.playwords, entriesBefore);
        EXPECT_TRUE(w.calls.isEmpty()) << w.calls.join(u' ').toStdString();
        // `*c.simple` tests the first character, so an empty string means no simple message was
        // expected.
        EXPECT_EQ(fp.dialogs.simpleMessages,
                  *c.simple ? QStringList{QString::fromLatin1(c.simple)} : QStringList{});
        // When a box is expected, exactly one is shown. It carries the given title and text and
        // has no cancel button.
        if (*c.title) {
            ASSERT_EQ(fp.dialogs.messages.size(), 1);
            EXPECT_EQ(fp.dialogs.messages[0].message, QString::fromLatin1(c.title));
            EXPECT_EQ(fp.dialogs.messages[0].explanation, QString::fromLatin1(c.explanation));
            EXPECT_FALSE(fp.dialogs.messages[0].showCancel);
        } else {
            EXPECT_TRUE(fp.dialogs.messages.isEmpty());
        }
    }
}

TEST_F(DocumentRoutines, MissingOrUnreadableFileSaysSoAndNamesIt)
{
    // A good document: gone, or there but not to be read by the user; the folders on the
    // way may be entered.
    const auto enter = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    QFile::setPermissions(fp.tempDir(), enter);
    QFile::setPermissions(dir, enter);
    const QString missing = dir + QStringLiteral("/missing.zdptext");
    const QString locked = place(fixturePath("mini6.zdptext"), QStringLiteral("Locked.zdptext"));
    // Clears every permission bit on the copy, so the file exists but its mode grants no read
    // access.
    QFile::setPermissions(locked, QFile::Permissions());
    struct Case {
        QString path;
        const char* message;
    };
    // The missing path is never created. The locked path holds a valid document, so the two
    // messages differ only by the cause.
    for (const Case& c : {Case{missing, "File Not Found"}, Case{locked, "File Cannot Be Read"}}) {
        SCOPED_TRACE(c.message);
        openPrevious();
        const Globals before = *g;
        fp.dialogs.clear();
        fp.cursor.calls.clear();
        {
            // OpenFW runs only while this object is alive, and the assertion requires it to be
            // active first; the braces end its scope before the checks.
            testfiles::OrdinaryUserFileAccess user;
            ASSERT_TRUE(user.active());
            documents::OpenFW(*g, w, c.path);
        }
        expectPreviousIntact(before);
        ASSERT_EQ(fp.dialogs.messages.size(), 1);
        EXPECT_EQ(fp.dialogs.messages[0].message, QString::fromUtf8(c.message));
        // The explanation must quote the full path as it was passed, in double quotes.
        EXPECT_TRUE(fp.dialogs.messages[0].explanation.contains(QStringLiteral("\"") + c.path + QStringLiteral("\"")))
            << fp.dialogs.messages[0].explanation.toStdString();
        EXPECT_EQ(fp.cursor.calls, QStringList{"arrow"});
    }
}

TEST_F(DocumentRoutines, DropResetsThePlayerOnlyForAGoodDocument)
{
    openPrevious();
    // Seeds a peek count, a letter case and a counter text that the drop entry point must reset
    // for a good document.
    g->peeks = 3;
    w.plettercase = 0;
    w.peekCounter = QStringLiteral("3");
    documents::InitAndOpenFW(*g, w, place(fixturePath("mini6-picture.zdptext"), QStringLiteral("Dropped.zdptext")));
    EXPECT_EQ(g->currentfile, QStringLiteral("Dropped.zdptext"));
    // InitAndOpenFW resets the peeks to 0, sets plettercase to 1 and the counter text to "0". The
    // picture fixture sets newbmp to 1.
    EXPECT_EQ(g->peeks, 0);
    EXPECT_EQ(w.plettercase, 1);
    EXPECT_EQ(w.peekCounter, QStringLiteral("0"));
    EXPECT_EQ(g->newbmp, 1);
    EXPECT_EQ(w.playwords[1], QStringLiteral("CA"));
    EXPECT_TRUE(w.playwords[6].isEmpty());
    EXPECT_EQ(g->pletter[1][1], QStringLiteral("C"));
    EXPECT_TRUE(g->pletter[2][3].isEmpty());   // the previous puzzle's progress went with the reset
    EXPECT_TRUE(g->pletter[12][12].isEmpty());
    EXPECT_TRUE(g->gsavecrossword);
    // From title onward, the drop path calls only title, SetGraphicLocation and showclues, with no
    // enableFileMenuItems. drawgrid1 comes somewhere before the title.
    EXPECT_EQ(w.calls.mid(w.calls.indexOf(QStringLiteral("title"))),
              (QStringList{"title", "SetGraphicLocation", "showclues"}));
    EXPECT_TRUE(w.calls.contains(QStringLiteral("drawgrid1")));
}

TEST_F(DocumentRoutines, SuggestedNames)
{
    struct Case {
        const char* current;
        // The fixed rules, as the rows below show: SavePZD writes in place with no dialog when the
        // current name ends in .zdp or .zdptext. Otherwise the name keeps its inner dots, and each
        // word gets an upper first letter with the rest lower, e.g. "MY CLASS.ZDQTEXT" → "My
        // Class.zdptext". SavePZD1 and SaveAsPZD cut at the first dot ("Unit.4.zd6" → "Unit").
        // They fall back to "Untitled" for empty, .zdq, .zdp and .zdptext names.
        const char* savePZD;     // "" = saves in place without a dialog
        const char* savePZD1;
        const char* saveAsPZD;
    };
    const Case cases[] = {
        {"", "Untitled.zdptext", "Untitled.zdptext", "Untitled.zdptext"},
        {"Unit.4.zd6", "Unit.4.zdptext", "Unit.zdptext", "Unit.zdptext"},
        {"fred.zdqtext", "Fred.zdptext", "Fred.zdptext", "Fred.zdptext"},
        {"Spring.zdq", "Spring.zdptext", "Untitled.zdptext", "Untitled.zdptext"},
        {"Spring.zdp", "", "Untitled.zdptext", "Untitled.zdptext"},
        {"Spring.zdptext", "", "Untitled.zdptext", "Untitled.zdptext"},
        {"week 3.ZD5", "Week 3.zdptext", "Week 3.zdptext", "Week 3.zdptext"},
        {"MY CLASS.ZDQTEXT", "My Class.zdptext", "My Class.zdptext", "My Class.zdptext"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        g->currentfile = QString::fromLatin1(c.current);
        // Gives SavePZD an in-place target in the work folder. No save answer is queued, so every
        // dialog opened here is cancelled and only its spec is recorded.
        g->savevolfile = dir + QStringLiteral("/in place.zdptext");
        fp.dialogs.clear();
        fp.dialogs.saveAnswers.clear();
        documents::SavePZD(*g, w);
        if (*c.savePZD) {
            ASSERT_EQ(fp.dialogs.saveSpecs.size(), 1);
            EXPECT_EQ(fp.dialogs.saveSpecs[0].suggestedName, QString::fromLatin1(c.savePZD));
        } else {
            EXPECT_TRUE(fp.dialogs.saveSpecs.isEmpty());
        }
        // Restored before the other two writers, in case SavePZD's in-place write changed the
        // current name.
        g->currentfile = QString::fromLatin1(c.current);
        fp.dialogs.clear();
        documents::SavePZD1(*g, w);
        documents::SaveAsPZD(*g, w);
        // Both cancelled writers record one spec each, in call order: SavePZD1 first, then
        // SaveAsPZD.
        ASSERT_EQ(fp.dialogs.saveSpecs.size(), 2);
        EXPECT_EQ(fp.dialogs.saveSpecs[0].suggestedName, QString::fromLatin1(c.savePZD1));
        EXPECT_EQ(fp.dialogs.saveSpecs[1].suggestedName, QString::fromLatin1(c.saveAsPZD));
    }
}

TEST(PlayerDocumentPath, EverySaveCarriesAPlayerEnding)
{
    // The fixed rules: empty stays empty. .zdptext and .zdp are kept in any case. Creator endings
    // (.zdqtext, .zd5, .zdq, .zd6) in any case become .zdptext. Anything else gets .zdptext
    // appended, e.g. "/d/Week 3.txt" → "/d/Week 3.txt.zdptext". Only the text after the last dot
    // of the file name counts, so the dot in the folder "v1.2" does not.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},  // nothing chosen
        {"/d/Week 3", "/d/Week 3.zdptext"},
        {"/d/Week 3.zdptext", "/d/Week 3.zdptext"},
        {"/d/Week 3.ZdPtExT", "/d/Week 3.ZdPtExT"},
        {"/d/Week 3.zdp", "/d/Week 3.zdp"},
        {"/d/Week 3.ZDP", "/d/Week 3.ZDP"},
        {"/d/Week 3.zdqtext", "/d/Week 3.zdptext"},
        {"/d/Week 3.ZDQTEXT", "/d/Week 3.zdptext"},
        {"/d/Week 3.zd5", "/d/Week 3.zdptext"},
        {"/d/Week 3.ZD5", "/d/Week 3.zdptext"},
        {"/d/Week 3.zdq", "/d/Week 3.zdptext"},
        {"/d/Week 3.Zdq", "/d/Week 3.zdptext"},
        {"/d/Week 3.zd6", "/d/Week 3.zdptext"},
        {"/d/Week 3.ZD6", "/d/Week 3.zdptext"},
        // Dots in the stem are part of the name.
        {"/d/Unit.4", "/d/Unit.4.zdptext"},
        {"/d/Unit.4.zd6", "/d/Unit.4.zdptext"},
        {"/d/Unit.4.zdp", "/d/Unit.4.zdp"},
        {"/d/v1.2/Unit 4", "/d/v1.2/Unit 4.zdptext"},
        // Endings that only look alike are no endings.
        {"/d/Week 3.txt", "/d/Week 3.txt.zdptext"},
        {"/d/Week 3.zdptext.bak", "/d/Week 3.zdptext.bak.zdptext"},
        {"/d/Week3zdp", "/d/Week3zdp.zdptext"},
        {"/d/Week 3.zd", "/d/Week 3.zd.zdptext"},
    };
    for (const auto& [chosen, written] : cases) {
        SCOPED_TRACE(chosen);
        EXPECT_EQ(documents::playerDocumentPath(QString::fromUtf8(chosen)), QString::fromUtf8(written));
    }
}

TEST_F(DocumentRoutines, EveryWriterWritesAPlayerDocumentName)
{
    enum Writer { SavePZD, SavePZD1, SaveAsPZD };
    // Maps the enum to its writer and returns that writer's result. The final false only covers
    // values outside the three cases.
    auto run = [&](Writer writer) {
        switch (writer) {
        case SavePZD: return documents::SavePZD(*g, w);
        case SavePZD1: return documents::SavePZD1(*g, w);
        case SaveAsPZD: return documents::SaveAsPZD(*g, w);
        }
        return false;
    };
    for (Writer writer : {SavePZD, SavePZD1, SaveAsPZD}) {
        // SCOPED_TRACE prints the enum's numeric value, so 0, 1 or 2 names the writer in a
        // failure.
        SCOPED_TRACE(writer);
        // Empties the work folder each round, so a document written by an earlier writer cannot
        // trigger an "already exists" question here.
        QDir(dir).removeRecursively();
        QDir().mkpath(dir);
        openPrevious();
        // A teacher's creator document: File > Save asks for a name.
        const QString teacher = place(fixturePath("mini6.zdqtext"), QStringLiteral("Week 3.zdqtext"));
        const QByteArray teachers = readBytes(teacher);
        // A creator document is current, so File > Save must open its dialog instead of writing in
        // place.
        g->currentfile = QStringLiteral("Week 3.zdqtext");

        // A bare name gets the player ending; the written document reads back.
        fp.dialogs.saveAnswers.push_back(dir + QStringLiteral("/Week 3"));
        // The typed bare name "Week 3" gets the player ending. No file is made under the bare name
        // itself.
        ASSERT_TRUE(run(writer));
        EXPECT_EQ(g->currentfile, QStringLiteral("Week 3.zdptext"));
        EXPECT_EQ(w.title, QStringLiteral("Zuzedavev Zandor Player V7 - Week 3.zdptext"));
        EXPECT_FALSE(QFileInfo::exists(dir + QStringLiteral("/Week 3")));
        EXPECT_TRUE(fp.dialogs.messages.isEmpty());  // nothing to replace
        // Reading the written file into fresh globals through LoadFW1 finds the "Q" progress from
        // openPrevious, so the progress was saved.
        auto back = freshGlobals();
        documents::LoadFW1(*back, w, dir + QStringLiteral("/Week 3.zdptext"));
        EXPECT_EQ(back->pletter[2][3], QStringLiteral("Q"));

        // The creator name typed: the player document beside it is asked about before it
        // is replaced; declined, nothing is written.
        g->currentfile = QStringLiteral("Week 3.zdqtext");
        g->gsavecrossword = false;
        g->pletter[2][3] = QStringLiteral("R");
        fp.dialogs.clear();
        // Choosing the creator file maps to "Week 3.zdptext", which the first step wrote. The
        // writer therefore asks first, and Cancel is queued as the answer.
        fp.dialogs.saveAnswers.push_back(teacher);
        fp.dialogs.messageAnswers.push_back(platform::MsgButton::Cancel);
        EXPECT_FALSE(run(writer));
        // A declined replace returns false. Only SavePZD adds a second message after the question.
        ASSERT_EQ(fp.dialogs.messages.size(), writer == SavePZD ? 2 : 1);  // then "Save Cancelled"
        const platform::MessageSpec& ask = fp.dialogs.messages[0];
        EXPECT_EQ(ask.message, QStringLiteral("\"Week 3.zdptext\" already exists."));
        EXPECT_EQ(ask.explanation, QStringLiteral("Do you want to replace it?"));
        EXPECT_EQ(ask.actionCaption, QStringLiteral("Replace"));
        EXPECT_TRUE(ask.showCancel);
        EXPECT_EQ(ask.defaultButton, platform::MsgButton::Cancel);
        // Declining changes nothing: the puzzle stays unsaved and the current name stays the
        // creator one.
        EXPECT_FALSE(g->gsavecrossword);
        EXPECT_EQ(g->currentfile, QStringLiteral("Week 3.zdqtext"));

        // ... and replaced once the user agrees.
        fp.dialogs.clear();
        fp.dialogs.saveAnswers.push_back(teacher);
        // Action is the "Replace" button, so this time the player document is overwritten and the
        // "R" progress reads back.
        fp.dialogs.messageAnswers.push_back(platform::MsgButton::Action);
        ASSERT_TRUE(run(writer));
        EXPECT_EQ(fp.dialogs.messages.size(), 1);
        EXPECT_EQ(g->currentfile, QStringLiteral("Week 3.zdptext"));
        documents::LoadFW1(*back, w, dir + QStringLiteral("/Week 3.zdptext"));
        EXPECT_EQ(back->pletter[2][3], QStringLiteral("R"));
        // The creator file's bytes never change; the writer only ever targets the player path
        // derived from the chosen name.
        EXPECT_EQ(readBytes(teacher), teachers);  // the creator document is never written
    }
}

TEST_F(DocumentRoutines, OnlyTheOpenPlayerDocumentIsReplacedWithoutAQuestion)
{
    enum Writer { SavePZD, SavePZD1, SaveAsPZD };
    struct Case {
        const char* name;
        Writer writer;
        // The rule checked: writing onto the file that is open, under its own name, asks nothing.
        // Any other existing target is asked about first. That includes the earlier document when
        // the current puzzle has an empty name.
        const char* currentfile;  // the open document's name ("" a generated puzzle)
        const char* chosen;       // the dialog's answer in the work folder (nullptr: no dialog)
        const char* asked;        // the file the question names (nullptr: no question)
        const char* written;      // the file written
    };
    const Case cases[] = {
        {"File > Save in place", SavePZD, "Previous.zdptext", nullptr, nullptr, "Previous.zdptext"},
        {"prompt's save onto the open document", SavePZD1, "Previous.zdptext", "Previous.zdptext", nullptr,
         "Previous.zdptext"},
        {"prompt's save, the open document's bare name", SavePZD1, "Previous.zdptext", "Previous", nullptr,
         "Previous.zdptext"},
        {"Save As onto the open document", SaveAsPZD, "Previous.zdptext", "Previous.zdptext", nullptr,
         "Previous.zdptext"},
        {"Save As onto another document", SaveAsPZD, "Previous.zdptext", "Other", "Other.zdptext", "Other.zdptext"},
        {"generated puzzle onto the earlier document", SavePZD, "", "Previous", "Previous.zdptext",
         "Previous.zdptext"},
        {"generated puzzle, Save As onto the earlier document", SaveAsPZD, "", "Previous.zdptext",
         "Previous.zdptext", "Previous.zdptext"},
    };
    for (const Case& c : cases) {
        for (const bool replace : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (replace ? ", replaced" : ", declined"));
            openPrevious();
            // A copy of the open document named Other.zdptext, so the "Other" case has an existing
            // file to ask about.
            const QString other = place(g->savevolfile, QStringLiteral("Other.zdptext"));
            const QString written = dir + QLatin1Char('/') + QString::fromLatin1(c.written);
            // Bytes before the attempt, empty if the target does not exist yet. Together with the
            // "K" edit below, this lets the test see whether the file was rewritten.
            const QByteArray before = readBytes(written);
            g->currentfile = QString::fromLatin1(c.currentfile);
            g->pletter[4][4] = QStringLiteral("K");
            // A null chosen name queues no answer; those cases never open a dialog.
            if (c.chosen) fp.dialogs.saveAnswers.push_back(dir + QLatin1Char('/') + QString::fromLatin1(c.chosen));
            fp.dialogs.messageAnswers.clear();
            // The answer is queued every time but is only used when a question is shown.
            fp.dialogs.messageAnswers.push_back(replace ? platform::MsgButton::Action : platform::MsgButton::Cancel);
            bool saved = false;
            switch (c.writer) {
            case SavePZD: saved = documents::SavePZD(*g, w); break;
            case SavePZD1: saved = documents::SavePZD1(*g, w); break;
            case SaveAsPZD: saved = documents::SaveAsPZD(*g, w); break;
            }
            const bool asked = c.asked != nullptr;
            if (asked) {
                ASSERT_FALSE(fp.dialogs.messages.isEmpty());
                EXPECT_EQ(fp.dialogs.messages[0].message,
                          QStringLiteral("\"%1\" already exists.").arg(QString::fromLatin1(c.asked)));
                EXPECT_EQ(fp.dialogs.messages[0].defaultButton, platform::MsgButton::Cancel);
                // Only SavePZD adds the "Save Cancelled" message, and only when the replace was
                // declined.
                const int ending = c.writer == SavePZD && !replace ? 1 : 0;  // "Save Cancelled"
                EXPECT_EQ(fp.dialogs.messages.size(), 1 + ending);
            } else {
                // gtest evaluates the streamed text only when the expectation fails. At that point
                // messages is not empty, so [0] exists.
                EXPECT_TRUE(fp.dialogs.messages.isEmpty()) << fp.dialogs.messages[0].message.toStdString();
            }
            // A write happens when no question is asked, or when the user agreed. Both the return
            // value and the file's bytes must follow that.
            const bool writes = !asked || replace;
            EXPECT_EQ(saved, writes);
            EXPECT_EQ(readBytes(written) != before, writes);
            if (writes) {
                EXPECT_EQ(g->currentfile, QString::fromLatin1(c.written));
            }
            QFile::remove(other);
        }
    }
}

TEST_F(DocumentRoutines, SaveInPlaceOfADocumentWithoutAPlayerEnding)
{
    // A player document recognised by its kind alone is saved beside itself with the
    // player ending; the file it came from stays as it was.
    openPrevious();
    // The copy has no ending at all, so only its contents mark it as a player document.
    const QString kindOnly = place(g->savevolfile, QStringLiteral("Week 3"));
    const QByteArray original = readBytes(kindOnly);
    g->savevolfile = kindOnly;
    g->currentfile = QStringLiteral("Week 3");
    // SavePZD writes without a dialog, but to "Week 3.zdptext" beside the file. The bare-named
    // original keeps its bytes.
    ASSERT_TRUE(documents::SavePZD(*g, w));
    EXPECT_TRUE(fp.dialogs.saveSpecs.isEmpty());
    EXPECT_EQ(g->currentfile, QStringLiteral("Week 3.zdptext"));
    EXPECT_TRUE(QFileInfo::exists(dir + QStringLiteral("/Week 3.zdptext")));
    EXPECT_EQ(readBytes(kindOnly), original);
}

TEST_F(DocumentRoutines, SaveDialogsOfTheThreeWriters)
{
    // A creator name makes all three writers open a dialog. Nothing is queued, so each one is
    // cancelled after its spec is recorded.
    g->currentfile = QStringLiteral("a.zdqtext");
    documents::SavePZD(*g, w);
    documents::SavePZD1(*g, w);
    documents::SaveAsPZD(*g, w);
    ASSERT_EQ(fp.dialogs.saveSpecs.size(), 3);
    struct Expected {
        const char* title;
        const char* action;
        const char* cancel;
        platform::Modality modality;
    };
    // Only the title, the captions and the modality differ between the writers. The prompt, the
    // documents folder start and the single player filter are common to all three.
    const Expected expected[] = {
        {"", "", "", platform::Modality::Sheet},
        {"Zuzedavev Zandor Player Save As", "", "", platform::Modality::Sheet},
        {"Zuzedavev Zandor Player V7 Save As", "Save It!", "Cancel", platform::Modality::Application},
    };
    for (int i = 0; i < 3; ++i) {
        const platform::SaveFileSpec& s = fp.dialogs.saveSpecs[i];
        EXPECT_EQ(s.prompt, QStringLiteral("Select a location to Save your Zuzedavev Zandor Player File."));
        EXPECT_EQ(s.title, QString::fromLatin1(expected[i].title));
        EXPECT_EQ(s.actionCaption, QString::fromLatin1(expected[i].action));
        EXPECT_EQ(s.cancelCaption, QString::fromLatin1(expected[i].cancel));
        EXPECT_EQ(s.modality, expected[i].modality);
        EXPECT_EQ(s.initialDir, fp.paths.docs);
        ASSERT_EQ(s.filters.size(), 1);
        EXPECT_EQ(s.filters[0].displayName, QStringLiteral("Rudozeziz Ozezoz Ivov"));
    }
}

TEST_F(DocumentRoutines, CancelledDialogsKeepThePreviousFile)
{
    openPrevious();
    const QString file = g->savevolfile;
    // With a creator name, SavePZD asks through its dialog; with nothing queued, that dialog is
    // cancelled.
    g->currentfile = QStringLiteral("Previous.zdqtext");  // File > Save asks for creator documents

    EXPECT_FALSE(documents::SavePZD(*g, w));
    ASSERT_EQ(fp.dialogs.messages.size(), 1);
    EXPECT_EQ(fp.dialogs.messages[0].message, QStringLiteral("Error Alert"));
    // Of the three writers, only SavePZD reports the cancellation, as "Error Alert" / "Save
    // Cancelled"; the other two stay silent.
    EXPECT_EQ(fp.dialogs.messages[0].explanation, QStringLiteral("Save Cancelled"));

    fp.dialogs.clear();
    EXPECT_FALSE(documents::SavePZD1(*g, w));
    EXPECT_FALSE(documents::SaveAsPZD(*g, w));
    EXPECT_TRUE(fp.dialogs.messages.isEmpty());
    EXPECT_EQ(g->savevolfile, file);
    EXPECT_FALSE(g->gsavecrossword);
    EXPECT_FALSE(w.calls.contains(QStringLiteral("title")));
    // Together, the three cancelled writers leave exactly two invalidateCanvas calls and the
    // cursor sequence wait, arrow, arrow. There is never a title call.
    EXPECT_EQ(w.calls, (QStringList{"invalidateCanvas", "invalidateCanvas"}));
    EXPECT_EQ(fp.cursor.calls, (QStringList{"wait", "arrow", "arrow"}));

    // File > Save of a player document still writes in place afterwards.
    g->currentfile = QStringLiteral("Previous.zdptext");
    EXPECT_TRUE(documents::SavePZD(*g, w));
}

TEST_F(DocumentRoutines, TheThreeWritersWriteTheSameBytes)
{
    openPrevious();
    const QString first = g->savevolfile;
    ASSERT_TRUE(documents::SavePZD(*g, w));  // in place, no dialog
    EXPECT_TRUE(fp.dialogs.saveSpecs.isEmpty());
    EXPECT_TRUE(g->gsavecrossword);
    // The in-place save retitles the window and shows the save notice.
    EXPECT_EQ(w.calls, (QStringList{"title", "showSaveNotice"}));

    g->gsavecrossword = false;
    w.calls.clear();
    fp.dialogs.saveAnswers.push_back(dir + QStringLiteral("/second.zdptext"));
    ASSERT_TRUE(documents::SavePZD1(*g, w));
    EXPECT_EQ(g->currentfile, QStringLiteral("second.zdptext"));
    EXPECT_EQ(w.title, QStringLiteral("Zuzedavev Zandor Player V7 - second.zdptext"));
    EXPECT_TRUE(g->gsavecrossword);
    // SavePZD1 retitles and invalidates the canvas but shows no notice. The current name becomes
    // the file name chosen in its dialog.
    EXPECT_EQ(w.calls, (QStringList{"title", "invalidateCanvas"}));

    g->gsavecrossword = false;
    fp.dialogs.saveAnswers.push_back(dir + QStringLiteral("/third.zdptext"));
    ASSERT_TRUE(documents::SaveAsPZD(*g, w));
    // savevolfile keeps the absolute path of the last written document.
    EXPECT_EQ(g->savevolfile, QFileInfo(dir + QStringLiteral("/third.zdptext")).absoluteFilePath());
    EXPECT_TRUE(g->gsavecrossword);

    // All three files must match the first one byte for byte, and it must not be empty.
    const QByteArray bytes = readBytes(first);
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_EQ(readBytes(dir + QStringLiteral("/second.zdptext")), bytes);
    EXPECT_EQ(readBytes(dir + QStringLiteral("/third.zdptext")), bytes);
    // ... and what they wrote reads back as the puzzle with its progress.
    auto back = freshGlobals();
    docformat::PlayerEntries e{};
    // Parses the bytes directly with the entries block read, and requires the Ok outcome before
    // checking the progress.
    ASSERT_EQ(docformat::readDocument(bytes, docformat::EntriesBlock::Read, *back, e).outcome,
              docformat::ReadOutcome::Ok);
    EXPECT_EQ(back->pletter[2][3], QStringLiteral("Q"));
}

TEST_F(DocumentRoutines, FailedWritesLeaveTheOldFileAndThePuzzleUnsaved)
{
    enum Writer { SavePZD, SavePZD1, SaveAsPZD };
    for (Writer writer : {SavePZD, SavePZD1, SaveAsPZD}) {
        SCOPED_TRACE(writer);
        openPrevious();
        const QString file = g->savevolfile;
        const QByteArray old = readBytes(file);
        g->wcnt = 201;  // beyond what a document can hold
        // Queued for the dialog writers; the in-place SavePZD leaves it unused, and the next
        // openPrevious clears it.
        fp.dialogs.saveAnswers.push_back(file);
        bool saved = true;
        switch (writer) {
        case SavePZD: saved = documents::SavePZD(*g, w); break;
        case SavePZD1: saved = documents::SavePZD1(*g, w); break;
        case SaveAsPZD: saved = documents::SaveAsPZD(*g, w); break;
        }
        EXPECT_FALSE(saved);
        // After a failed write the old bytes remain, the flag stays false, and the name and title
        // are unchanged. A single "File Saving Error" box is shown, and the cursor ends on the
        // arrow.
        EXPECT_EQ(readBytes(file), old);
        EXPECT_FALSE(g->gsavecrossword);
        EXPECT_EQ(g->currentfile, QStringLiteral("Previous.zdptext"));
        EXPECT_FALSE(w.calls.contains(QStringLiteral("title")));
        EXPECT_FALSE(w.calls.contains(QStringLiteral("showSaveNotice")));
        ASSERT_EQ(fp.dialogs.messages.size(), 1);
        EXPECT_EQ(fp.dialogs.messages[0].message, QStringLiteral("File Saving Error"));
        EXPECT_EQ(fp.dialogs.messages[0].explanation,
                  QStringLiteral("Problem saving crossword. The crossword may be corrupt or permissions may be incorrect."));
        EXPECT_EQ(fp.cursor.calls.last(), QStringLiteral("arrow"));
    }
}

TEST_F(DocumentRoutines, SaveIntoAReadOnlyFolderFails)
{
    openPrevious();
    const QString locked = fp.tempDir() + QStringLiteral("/locked");
    QDir().mkpath(locked);
    const QString file = locked + QStringLiteral("/kept.zdptext");
    writeBytes(file, "old contents\n");
    // Read and execute for all, with no write. The temporary folder keeps owner write, while the
    // locked folder loses it.
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                          QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QFile::setPermissions(fp.tempDir(), readOnly | QFileDevice::WriteOwner);
    QFile::setPermissions(locked, readOnly);

    // Queues the chosen path and a "Replace" answer. It returns true only when SaveAsPZD failed
    // with the state unchanged, after exactly two messages: the question, then the saving error.
    auto attempt = [&] {
        fp.dialogs.saveAnswers.push_back(file);
        fp.dialogs.messageAnswers.push_back(platform::MsgButton::Action);  // replace it
        const bool saved = documents::SaveAsPZD(*g, w);
        return !saved && !g->gsavecrossword && g->currentfile == QStringLiteral("Previous.zdptext") &&
               fp.dialogs.messages.size() == 2 &&
               fp.dialogs.messages[0].message == QStringLiteral("\"kept.zdptext\" already exists.") &&
               fp.dialogs.messages[1].message == QStringLiteral("File Saving Error");
    };
    // Permission bits do not stop root, so the check runs directly only for a non-root user.
    if (geteuid() != 0) {
        EXPECT_TRUE(attempt());
    } else {
        // Permissions do not stop root: try as an ordinary user in a child process.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Group first, then user: once setuid drops root, the process may no longer change its
            // group. Exit code 2 means the switch failed.
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
            _exit(attempt() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        // A child that could not switch user skips the test rather than failing it.
        if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "cannot switch to an ordinary user";
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    // Gives the owner write access back before the checks. The kept file must be unchanged and the
    // only file in the folder.
    QFile::setPermissions(locked, readOnly | QFileDevice::WriteOwner);
    EXPECT_EQ(readBytes(file), QByteArray("old contents\n"));
    EXPECT_EQ(QDir(locked).entryList(QDir::Files), QStringList{"kept.zdptext"});
}

TEST_F(DocumentRoutines, WriteFailingPartWayLeavesTheOldFile)
{
    // The disk fills up after 1 KB: the new document cannot be written whole.
    openPrevious();
    const QString file = g->savevolfile;
    const QByteArray old = readBytes(file);
    // The old document exceeds 2048 bytes, twice the limit, so a new one cannot be written whole
    // under it.
    ASSERT_GT(old.size(), 2048);
    g->pletter[1][1] = QStringLiteral("Z");
    // Past the file size limit the kernel sends SIGXFSZ, which by default ends the process. With
    // it ignored, the write fails with an error instead.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit small = previous;
    small.rlim_cur = 1024;
    // Lowers only the soft limit to 1024 bytes. The limit and the signal handler are restored
    // right after the one call that needs them.
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = documents::SavePZD(*g, w);
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(saved);
    EXPECT_EQ(readBytes(file), old);
    EXPECT_FALSE(g->gsavecrossword);
    EXPECT_FALSE(w.calls.contains(QStringLiteral("showSaveNotice")));
    ASSERT_EQ(fp.dialogs.messages.size(), 1);
    EXPECT_EQ(fp.dialogs.messages[0].message, QStringLiteral("File Saving Error"));
    // Only Previous.zdptext may remain in the folder.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files).size(), 1);  // no temporary file left behind
}

TEST_F(DocumentRoutines, ModuleEntryPointsActOnTheRunningStateAndRegisteredWindow)
{
    // No window is registered at the start. The static entry points act on theGlobals() and on the
    // window set here.
    ASSERT_EQ(thePlayerWindow(), nullptr);
    setThePlayerWindow(&w);
    Globals::InitAndOpenFW(place(fixturePath("mini6.zdptext"), QStringLiteral("Entry.zdptext")));
    EXPECT_EQ(theGlobals().currentfile, QStringLiteral("Entry.zdptext"));
    EXPECT_EQ(w.title, QStringLiteral("Zuzedavev Zandor Player V7 - Entry.zdptext"));
    EXPECT_EQ(w.playwords[1], QStringLiteral("CA"));
    theGlobals().gsavecrossword = false;
    EXPECT_TRUE(Globals::SavePZD());
    EXPECT_TRUE(w.calls.contains(QStringLiteral("showSaveNotice")));
    setThePlayerWindow(nullptr);

    // With no window registered the routines still run, quietly.
    Globals::OpenFW(place(fixturePath("mini6.zdqtext"), QStringLiteral("Quiet.zdqtext")));
    EXPECT_EQ(theGlobals().currentfile, QStringLiteral("Quiet.zdqtext"));
    // Resets the process-wide state to a default Globals, so nothing opened here carries into
    // later tests in the same process.
    theGlobals() = Globals();
}

// Saving through the main window never replaces a document without the user's yes:
// whichever dialog picks the name (Qt's own, or a desktop dialog that gives the name as
// typed and asks nothing), the program asks once about the file it will really write,
// with Cancel the default.
#include "ShellFixture.h"

#include "FileBytes.h"
#include "ModalScript.h"
#include "platform/qt/QtPlatform.h"

#include <QAction>
#include <QFileInfo>

using platform::MsgButton;

namespace {

using testfiles::readBytes;
using testfiles::writeBytes;

const QByteArray kEarlierWork = "6\nthe pupil's earlier work\n";

// The replace questions among the recorded message boxes.
QList<platform::MessageSpec> replaceQuestions(const fake::Platform& fakes)
{
    QList<platform::MessageSpec> out;
    for (const platform::MessageSpec& m : fakes.dialogs.messages)
        if (m.explanation == QStringLiteral("Do you want to replace it?")) out << m;
    return out;
}

// A menu command, as chosen from its opened menu.
void choose(PlayerWnd& w, QAction* item)
{
    w.Event_EnableMenuItems();
    ASSERT_TRUE(item->isEnabled()) << item->objectName().toStdString();
    item->trigger();
}

enum class Path { SaveAs, SaveCreatorDocument, PromptSave };

const char* name(Path p)
{
    switch (p) {
    case Path::SaveAs: return "File > Save As";
    case Path::SaveCreatorDocument: return "File > Save of a creator document";
    case Path::PromptSave: return "the unsaved-changes prompt's Save";
    }
    return "";
}

}  // namespace

// The stand-in dialog answers as the desktop's native dialogs do: the folder and the
// name as typed, with no ending, and no question of its own.
TEST_F(ShellTest, NativeDialogNameAnExistingDocumentIsAskedAboutOnce)
{
    for (Path path : {Path::SaveAs, Path::SaveCreatorDocument, Path::PromptSave}) {
        SCOPED_TRACE(name(path));
        theGlobals() = Globals{};
        TestWindow w;
        const QString folder = fakes.tempDir();
        const QString existing = QDir(folder).filePath(QStringLiteral("Week 3.zdptext"));
        ASSERT_TRUE(writeBytes(existing, kEarlierWork));
        if (path == Path::SaveAs) {
            loadSample(w);
        } else {
            w.openDocumentFromDesktop(sampleCopy(QStringLiteral("Solar System.zdqtext")));
            ASSERT_GT(theGlobals().totalwords, 0);
            theGlobals().pletter[1][1] = QStringLiteral("S");
            theGlobals().gsavecrossword = false;
        }
        const QString opened = theGlobals().savevolfile;
        const QByteArray openedBytes = readBytes(opened);

        auto save = [&](const QString& typed) {
            fakes.dialogs.clear();
            fakes.dialogs.messageAnswers.clear();
            fakes.dialogs.saveAnswers.push_back(QDir(folder).filePath(typed));
            if (path == Path::PromptSave) fakes.dialogs.messageAnswers.push_back(MsgButton::Action);  // Save
            fakes.dialogs.messageAnswers.push_back(MsgButton::Cancel);  // at a question, if one comes
            switch (path) {
            case Path::SaveAs: choose(w, w.FileSaveAs()); break;
            case Path::SaveCreatorDocument: choose(w, w.FileSave()); break;
            case Path::PromptSave: choose(w, w.FileOpen()); break;  // the open dialog is cancelled
            }
        };

        // The typed name of an existing document, then Cancel: one question, about that
        // document, Cancel the default; nothing is written.
        save(QStringLiteral("Week 3"));
        ASSERT_EQ(fakes.dialogs.saveSpecs.size(), 1);
        const QList<platform::MessageSpec> asked = replaceQuestions(fakes);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked[0].message, QStringLiteral("\"Week 3.zdptext\" already exists."));
        EXPECT_EQ(asked[0].defaultButton, MsgButton::Cancel);
        EXPECT_TRUE(asked[0].showCancel);
        EXPECT_EQ(readBytes(existing), kEarlierWork);
        EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("Week 3"))));
        EXPECT_EQ(readBytes(opened), openedBytes);
        EXPECT_NE(theGlobals().currentfile, QStringLiteral("Week 3.zdptext"));

        // A new name is saved without a question.
        save(QStringLiteral("Week 4"));
        EXPECT_TRUE(replaceQuestions(fakes).isEmpty());
        EXPECT_EQ(theGlobals().currentfile, QStringLiteral("Week 4.zdptext"));
        EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("Week 4.zdptext"))));
        EXPECT_EQ(readBytes(existing), kEarlierWork);
        EXPECT_EQ(readBytes(opened), openedBytes);  // a creator document is never written

        QFile::remove(existing);
        QFile::remove(QDir(folder).filePath(QStringLiteral("Week 4.zdptext")));
    }
}

// Qt's own file dialog and message box, driven as the user drives them.
TEST_F(ShellTest, QtDialogSaveAsAsksOnceAboutTheFileReallyWritten)
{
    struct Case {
        const char* name;
        const char* typed;
        const char* asked;     // the file the one question names (nullptr: no question)
        const char* answer;    // "Escape", "Return" or a button caption
        const char* written;   // the file that holds the puzzle afterwards (nullptr: none)
    };
    const Case cases[] = {
        {"creator name, Escape", "E.zdqtext", "E.zdptext", "Escape", nullptr},
        {"bare name, Escape", "E", "E.zdptext", "Escape", nullptr},
        {"bare name, Return takes the default", "E", "E.zdptext", "Return", nullptr},
        {"bare name, Replace", "E", "E.zdptext", "Replace", "E.zdptext"},
        {"new name", "Week 9", nullptr, nullptr, "Week 9.zdptext"},
        {"the open document itself", "Solar System", nullptr, nullptr, "Solar System.zdptext"},
    };
    platform::QtPlatform qt;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        theGlobals() = Globals{};
        TestWindow w;
        platform::Services withQtDialogs = platform::services();
        withQtDialogs.dialogs = qt.services().dialogs;
        const platform::Services fakeSet = platform::install(withQtDialogs);

        const QDir folder(fakes.tempDir());
        const QString opened = loadSample(w);
        const QByteArray openedBytes = readBytes(opened);
        theGlobals().pletter[1][1] = QStringLiteral("S");  // progress that changes the document
        for (const char* file : {"E.zdptext", "E.zdqtext", "E"})
            ASSERT_TRUE(writeBytes(folder.filePath(QString::fromLatin1(file)), kEarlierWork));

        QList<modal::Step> steps{modal::typeName(QString::fromLatin1(c.typed))};
        if (c.answer) {
            const QString answer = QString::fromLatin1(c.answer);
            steps << (answer == QStringLiteral("Escape")   ? modal::pressEscape()
                      : answer == QStringLiteral("Return") ? modal::pressReturn()
                                                           : modal::clickButton(answer));
        }
        const QList<modal::Seen> seen = modal::run([&] { choose(w, w.FileSaveAs()); }, steps);
        platform::install(fakeSet);

        QStringList windows;
        for (const modal::Seen& window : seen) windows << window.kind + QStringLiteral(": ") + window.text;
        ASSERT_EQ(seen.size(), c.asked ? 2 : 1) << windows.join(QStringLiteral(" / ")).toStdString();
        EXPECT_EQ(seen[0].kind, QStringLiteral("file dialog"));
        if (c.asked) {
            EXPECT_EQ(seen[1].kind, QStringLiteral("message box"));
            EXPECT_EQ(seen[1].text.toStdString(), QStringLiteral("\"%1\" already exists.|Do you want to replace it?")
                                                      .arg(QString::fromLatin1(c.asked))
                                                      .toStdString());
            EXPECT_EQ(seen[1].defaultButton.toStdString(), "Cancel");
        }
        for (const char* file : {"E.zdptext", "E.zdqtext", "E"}) {
            const QString path = folder.filePath(QString::fromLatin1(file));
            if (c.written && QFileInfo(path).fileName() == QString::fromLatin1(c.written))
                EXPECT_NE(readBytes(path), kEarlierWork);
            else
                EXPECT_EQ(readBytes(path), kEarlierWork) << file;
        }
        if (c.written) {
            EXPECT_EQ(theGlobals().currentfile, QString::fromLatin1(c.written));
            EXPECT_TRUE(QFileInfo::exists(folder.filePath(QString::fromLatin1(c.written))));
            EXPECT_TRUE(theGlobals().gsavecrossword);
            if (QString::fromLatin1(c.written) == QFileInfo(opened).fileName()) {
                EXPECT_NE(readBytes(opened), openedBytes);
            }
        } else {
            EXPECT_EQ(theGlobals().currentfile, QStringLiteral("Solar System.zdptext"));
            EXPECT_EQ(readBytes(opened), openedBytes);
        }
        for (const QString& file : folder.entryList(QDir::Files)) QFile::remove(folder.filePath(file));
    }
}

// The folder the document, dictionary and picture dialogs start in: the Documents (or
// Pictures) folder where the account has one, the home folder where it has none. Each
// test runs in a home folder of its own.
#include "FakePlatform.h"
#include "ModalScript.h"

#include "app/PlayerWnd.h"
#include "generator/ui/AutoDictWnd.h"
#include "model/Globals.h"
#include "platform/qt/QtPlatform.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

// A fresh home folder, with the desktop's folder settings read from inside it, for the
// lifetime of the object.
class TemporaryHome {
public:
    TemporaryHome()
        : oldHome_(saved("HOME")), oldConfig_(saved("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", dir_.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (dir_.path() + QStringLiteral("/.config")).toLocal8Bit());
        QDir().mkpath(dir_.path() + QStringLiteral("/.config"));
    }
    ~TemporaryHome()
    {
        restore("HOME", oldHome_);
        restore("XDG_CONFIG_HOME", oldConfig_);
    }
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    QString path() const { return dir_.path(); }
    QString sub(const char* name) const { return dir_.path() + QLatin1Char('/') + QString::fromLatin1(name); }
    // The desktop's own names for its folders, as xdg-user-dirs writes them.
    void userDirs(const QByteArray& lines) const
    {
        QFile f(sub(".config/user-dirs.dirs"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lines);
    }

private:
    static std::optional<QByteArray> saved(const char* name)
    {
        return qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt;
    }
    static void restore(const char* name, const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }

    QTemporaryDir dir_;
    std::optional<QByteArray> oldHome_, oldConfig_;
};

// The fakes, with the real folder service and, on request, the real dialogs.
struct QtFolders {
    explicit QtFolders(bool realDialogs = false)
    {
        platform::Services s = platform::services();
        s.paths = qt.services().paths;
        if (realDialogs) s.dialogs = qt.services().dialogs;
        previous = platform::install(s);
    }
    ~QtFolders() { platform::install(previous); }
    QtFolders(const QtFolders&) = delete;
    QtFolders& operator=(const QtFolders&) = delete;

    platform::QtPlatform qt;
    platform::Services previous;
};

}  // namespace

TEST(DocumentsFolder, TheDesktopsFolderWhenItIsThereElseHome)
{
    struct Case {
        const char* name;
        const char* userDirs;  // user-dirs.dirs ("" none)
        QStringList made;      // folders made in the home folder
        const char* documents; // expected, under the home folder ("" the home folder itself)
        const char* pictures;
    };
    const Case cases[] = {
        {"no folders", "", {}, "", ""},
        {"both folders", "", {"Documents", "Pictures"}, "Documents", "Pictures"},
        {"Documents only", "", {"Documents"}, "Documents", ""},
        {"renamed by the desktop, not there", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", {"Documents"}, "", ""},
        {"renamed by the desktop, there", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", {"Dokumente"}, "Dokumente", ""},
    };
    fake::Platform fakes;
    QtFolders folders;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryHome home;
        if (*c.userDirs) home.userDirs(c.userDirs);
        for (const QString& made : c.made) QDir(home.path()).mkdir(made);
        auto expected = [&](const char* under) {
            return (*under ? home.sub(under) : home.path()).toStdString();
        };
        EXPECT_EQ(platform::paths().documentsDir().toStdString(), expected(c.documents));
        EXPECT_EQ(platform::paths().picturesDir().toStdString(), expected(c.pictures));
    }
}

// Open Dictionary and File > Open in an account without a Documents folder: Qt's own
// dialog starts in the home folder with an empty name field (started in the missing
// folder, it would hold "Documents", and opening would answer "File not found").
TEST(DocumentsFolder, DialogsStartAtHomeWithoutADocumentsFolder)
{
    fake::Platform fakes;
    TemporaryHome home;
    QtFolders folders(true);
    theGlobals() = Globals{};
    theGlobals().dictbuild = true;  // no default dictionary to load
    theGlobals().showprompt = 1;    // the format note has been shown
    auto main = std::make_unique<PlayerWnd>();
    main->quitRequest = [] {};

    struct Started {
        QString folder, name;
    };
    auto look = [](Started& at) -> modal::Step {
        return [&at](QWidget& window) {
            auto* dialog = qobject_cast<QFileDialog*>(&window);
            ASSERT_NE(dialog, nullptr);
            at.folder = dialog->directory().absolutePath();
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            at.name = name ? name->text() : QStringLiteral("<no name field>");
            dialog->reject();
        };
    };

    Started dictionary, document;
    const QList<modal::Seen> seenDictionary = modal::run(
        [&] { AutoDictWnd::instance(main.get())->OpenCustomBtn()->click(); }, {look(dictionary)});
    const QList<modal::Seen> seenDocument = modal::run(
        [&] {
            main->Event_EnableMenuItems();
            main->FileOpen()->trigger();
        },
        {look(document)});

    for (const auto* seen : {&seenDictionary, &seenDocument}) {
        ASSERT_EQ(seen->size(), 1);
        EXPECT_EQ((*seen)[0].kind, QStringLiteral("file dialog"));
    }
    EXPECT_EQ(seenDictionary[0].text, QStringLiteral("Open Dictionary"));
    for (const Started* at : {&dictionary, &document}) {
        EXPECT_EQ(at->folder.toStdString(), home.path().toStdString());
        EXPECT_EQ(at->name.toStdString(), "");
    }
    EXPECT_TRUE(fakes.dialogs.messages.isEmpty());

    if (AutoDictWnd* w = AutoDictWnd::existing()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main.reset();
    theGlobals() = Globals{};
}

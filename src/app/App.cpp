#include "app/App.h"

#include "app/AppConfig.h"
#include "app/DocumentAcceptance.h"
#include "app/PlayerWnd.h"
#include "model/Globals.h"
#include "model/PlayerDocuments.h"

#include <QFileOpenEvent>
#include <QUrl>

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
    // No display name: on X11, Qt would append it to every window's title, and each
    // window's title is the program's own text. A box without a title of its own takes
    // the program's name from the platform layer instead.
    setApplicationName(QStringLiteral("zandorplayer"));
    setApplicationVersion(versionNumber());
    setDesktopFileName(config::desktopFileName());
}

QString App::versionNumber()
{
    return QStringLiteral("%1.%2.%3").arg(kMajorVersion).arg(kMinorVersion).arg(kFixVersion);
}

QString App::longVersion() { return QStringLiteral("Zuzedavev Zandor Player V7"); }
QString App::shortVersion() { return QStringLiteral("Zuzedavev Zandor Player V7.0"); }

void App::Event_Open()
{
    setQuitOnLastWindowClosed(true);
    PlayerWnd* w = PlayerWnd::instance();
    w->show();
    w->raise();
    w->activateWindow();
}

void App::Event_OpenDocument(const QString& file)
{
    if (documents::fileIsMissing(file)) {
        documents::showFileNotFound(file);
        return;
    }
    if (documents::accept(file) == documents::Accepted::No) {
        Globals::MessageOk(kInvalidFileError(), kInvalidFileError2(), QString());
        return;
    }
    PlayerWnd::instance()->openDocumentFromDesktop(file);
}

QStringList App::documentArguments(const QStringList& arguments)
{
    QStringList out;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a.isEmpty() || a.startsWith(QLatin1Char('-'))) continue;
        // The desktop may hand over file: URLs.
        const QUrl url(a);
        out << (url.isLocalFile() ? url.toLocalFile() : a);
    }
    return out;
}

bool App::Event_UnhandledException()
{
    try {
        Globals::MessageOkCancel(unexpectedErrorMessage(), unexpectedErrorExplanation(), QString());
    } catch (...) {
        // The report itself failed; the program still goes on.
    }
    return true;
}

bool App::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        Event_UnhandledException();
        return false;
    }
}

bool App::event(QEvent* event)
{
    if (event->type() == QEvent::FileOpen) {
        const QString file = static_cast<QFileOpenEvent*>(event)->file();
        runGuarded([&] { Event_OpenDocument(file); });
        return true;
    }
    return QApplication::event(event);
}

void runGuarded(const std::function<void()>& work)
{
    try {
        work();
    } catch (...) {
        App::Event_UnhandledException();
    }
}

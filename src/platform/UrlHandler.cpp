#include "platform/UrlHandler.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace platform {

QString handlerFromQuery(const QByteArray& output)
{
    for (const QByteArray& line : output.split('\n')) {
        const QString name = QString::fromUtf8(line).trimmed();
        if (!name.isEmpty()) return name;
    }
    return {};
}

bool desktopNamesNoHandlerFor(const QString& scheme)
{
    QProcess query;
    query.setProcessChannelMode(QProcess::SeparateChannels);
    query.start(handlerQueryProgram(), handlerQueryArguments(scheme), QIODevice::ReadOnly);
    if (!query.waitForStarted(2000)) return false;
    if (!query.waitForFinished(5000)) {
        query.kill();
        query.waitForFinished(1000);
        return false;
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) return false;
    return handlerFromQuery(query.readAllStandardOutput()).isEmpty();
}

namespace {

// Leaves a running xdg-open to itself: deleting a QProcess kills its process, so the
// object stays until xdg-open ends (it has no parent that could delete it earlier) and
// then goes, which also collects the ended process. One that still runs when the player
// quits is simply left running.
void letRunOnItsOwn(QProcess* run)
{
    QObject::connect(run, &QProcess::finished, run, &QObject::deleteLater);
}

// Waits for xdg-open to end, at most `ms`, with the wait cursor. The event loop keeps
// turning, so the windows repaint, but the user's clicks and keys wait until it is over.
void waitForAnswer(QProcess& run, int ms)
{
    if (!QCoreApplication::instance()) {
        run.waitForFinished(ms);
        return;
    }
    const bool cursor = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (cursor) QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    QEventLoop wait;
    QObject::connect(&run, &QProcess::finished, &wait, &QEventLoop::quit);
    QTimer::singleShot(ms, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    if (cursor) QGuiApplication::restoreOverrideCursor();
}

}  // namespace

LinkOpened openWithDesktopOpener(const QUrl& link)
{
    const QString program = QStandardPaths::findExecutable(linkOpenerProgram());
    if (program.isEmpty()) return LinkOpened::NoOpener;

    auto* run = new QProcess;
    run->setProgram(program);
    run->setArguments({QString::fromLatin1(link.toEncoded())});
    // No pipes: xdg-open and the program it starts write where the player writes, and
    // nothing of theirs breaks when the player's end of a pipe goes away.
    run->setProcessChannelMode(QProcess::ForwardedChannels);
    run->setStandardInputFile(QProcess::nullDevice());
#ifdef Q_OS_UNIX
    run->setChildProcessModifier([] { ::setsid(); });
#endif
    run->start();
    if (!run->waitForStarted() && run->state() == QProcess::NotRunning) {
        delete run;
        return LinkOpened::NoOpener;
    }

    waitForAnswer(*run, kLinkOpenerAnswerMs);
    if (run->state() != QProcess::NotRunning) {
        // A program took the link and shows it in the foreground of xdg-open.
        letRunOnItsOwn(run);
        return LinkOpened::Taken;
    }
    const bool taken = run->exitStatus() == QProcess::NormalExit && run->exitCode() == 0;
    delete run;
    return taken ? LinkOpened::Taken : LinkOpened::Refused;
}

}  // namespace platform

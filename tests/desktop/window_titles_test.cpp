// The real player on a display server of its own: the titles the desktop shows in the
// title bar and the task bar (_NET_WM_NAME) are the program's own texts, with nothing
// that the toolkit adds.

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Runs a tool of the display and gives its standard output.
QString run(const QString& tool, const QStringList& args, const QString& display)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    p.setProcessEnvironment(env);
    p.start(tool, args);
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The _NET_WM_NAME of every top-level window of the display that has one.
QStringList shownTitles(const QString& display)
{
    const QString tree = run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")}, display);
    static const QRegularExpression window(QStringLiteral("^\\s+(0x[0-9a-f]+) "),
                                           QRegularExpression::MultilineOption);
    static const QRegularExpression name(QStringLiteral("^_NET_WM_NAME\\(UTF8_STRING\\) = \"(.*)\"$"),
                                         QRegularExpression::MultilineOption);
    QStringList titles;
    for (auto it = window.globalMatch(tree); it.hasNext();) {
        const QString id = it.next().captured(1);
        const QString props =
            run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_NAME")}, display);
        const QRegularExpressionMatch m = name.match(props);
        if (m.hasMatch()) titles << m.captured(1).replace(QStringLiteral("\\\""), QStringLiteral("\""));
    }
    return titles;
}

class WindowTitles : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* tool : {"Xvfb", "xwininfo", "xprop"})
            ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                << tool << " is not installed (script/bootstrap installs it)";
        ASSERT_TRUE(home.isValid());
        // Xvfb writes the number of the display it took on the descriptor given.
        server.setProgram(QStringLiteral("/bin/sh"));
        server.setArguments({QStringLiteral("-c"),
                             QStringLiteral("exec Xvfb -displayfd 1 -nolisten tcp -screen 0 1280x800x24 2>/dev/null")});
        server.start();
        ASSERT_TRUE(server.waitForStarted(10000));
        const QDeadlineTimer deadline(20000);
        QByteArray number;
        while (!number.contains('\n') && !deadline.hasExpired() && server.state() == QProcess::Running) {
            server.waitForReadyRead(200);
            number += server.readAllStandardOutput();
        }
        ASSERT_TRUE(number.contains('\n')) << "Xvfb did not start";
        display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    }
    void TearDown() override
    {
        for (QProcess* p : {&player, &server}) {
            if (p->state() == QProcess::NotRunning) continue;
            p->kill();
            p->waitForFinished(5000);
        }
    }

    // Starts the player, as the desktop does, on the documents given.
    void startPlayer(const QStringList& documents)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        env.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
        player.setProcessEnvironment(env);
        player.setProgram(QStringLiteral(ZZP_PLAYER_BINARY));
        player.setArguments(documents);
        player.start();
        ASSERT_TRUE(player.waitForStarted(10000));
    }

    // The titles shown once all of `expected` are among them (or after 30 s).
    QStringList titlesOnceShown(const QStringList& expected)
    {
        const QDeadlineTimer deadline(30000);
        QStringList titles;
        while (!deadline.hasExpired() && player.state() == QProcess::Running) {
            titles = shownTitles(display);
            if (std::all_of(expected.begin(), expected.end(), [&](const QString& t) { return titles.contains(t); }))
                break;
            QThread::msleep(200);
        }
        return titles;
    }

    QTemporaryDir home;
    QProcess server;
    QProcess player;
    QString display;
};

TEST_F(WindowTitles, AreTheProgramsOwnTexts)
{
    const QString puzzle = home.filePath(QStringLiteral("Week 3.zdptext"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZZP_FIXTURES_DIR "/mini6.zdptext"), puzzle));
    // The puzzle, then a document that is not there: its box has no title of its own.
    startPlayer({puzzle, home.filePath(QStringLiteral("Gone.zdptext"))});

    const QString main = QStringLiteral("Zuzedavev Zandor Player V7 - Week 3.zdptext");
    const QString box = QStringLiteral("Zuzedavev Zandor Player");
    const QStringList titles = titlesOnceShown({main, box});
    EXPECT_TRUE(titles.contains(main)) << titles.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(titles.contains(box)) << titles.join(QStringLiteral(" | ")).toStdString();
    for (const QString& t : titles) {
        if (!t.startsWith(box)) continue;  // the toolkit's own hidden windows
        EXPECT_TRUE(t == main || t == box) << t.toStdString();
    }
}

}  // namespace

/*
 * Builds a private desktop in a temporary folder. bin holds links to the system tools the xdg
 * scripts need plus written shell programs. data/applications and config hold desktop entries and
 * the default-application list, and logs collects each program's arguments. The constructor points
 * PATH and the XDG folder variables there and unsets the desktop-detection variables, recording
 * each variable's prior state through set; the destructor replays those records in reverse.
 * RealUrlOpener swaps only the URL service for the Qt implementation and restores the whole
 * previous set when destroyed.
 */
#include "XdgDesktop.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// What xdg-open and xdg-mime run on their generic way (besides the shell's built-ins);
// desktop detectors such as dbus-send and xprop are left out on purpose.
const char* const kOpenerTools[] = {"xdg-open", "xdg-mime", "sed",  "grep", "egrep", "cut", "uname", "which",
                                    "readlink", "awk",      "head", "tr",   "cat",   "basename", "dirname"};

// Variables by which xdg-open recognises a desktop environment or a browser of the user.
const char* const kDesktopVariables[] = {"XDG_CURRENT_DESKTOP", "DE",  "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
                                         "MATE_DESKTOP_SESSION_ID", "DESKTOP_SESSION", "LXQT_SESSION_CONFIG",
                                         "DESKTOP", "BROWSER", "XDG_MENU_PREFIX", "WAYLAND_DISPLAY"};

bool writeExecutable(const QString& path, const QByteArray& text)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text) != text.size()) return false;
    f.close();
    // Owner read, write and execute only; false if writing or setting the permissions fails.
    return f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool appendText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Append) && f.write(text) == text.size();
}

}  // namespace

XdgDesktop::XdgDesktop()
{
    const QDir root(dir_.path());
    // A failed mkpath is reported, but construction carries on.
    for (const char* sub : {"bin", "data/applications", "config", "logs"}) EXPECT_TRUE(root.mkpath(QLatin1String(sub)));
    for (const char* name : kOpenerTools) {
        const QString found = QStandardPaths::findExecutable(QLatin1String(name));
        EXPECT_FALSE(found.isEmpty()) << name << " is not installed";
        // A missing tool fails the test and gets no link.
        if (!found.isEmpty()) QFile::link(found, root.filePath(QStringLiteral("bin/") + QLatin1String(name)));
    }
    set("PATH", root.filePath(QStringLiteral("bin")).toLocal8Bit());
    set("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toLocal8Bit());
    set("XDG_DATA_DIRS", root.filePath(QStringLiteral("data")).toLocal8Bit());
    set("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toLocal8Bit());
    set("XDG_CONFIG_DIRS", root.filePath(QStringLiteral("config")).toLocal8Bit());
    set("DISPLAY", ":0");
    // A null QByteArray makes set unset the variable rather than set it to empty.
    for (const char* name : kDesktopVariables) set(name, QByteArray());
}

XdgDesktop::~XdgDesktop()
{
    // Reverse order matters when a name was set more than once, because its first record holds the
    // value from before the test. Example: PATH is saved as /usr/bin, then later saved as the
    // test's bin. The reverse pass restores bin first and /usr/bin last.
    for (auto it = saved_.crbegin(); it != saved_.crend(); ++it) {
        if (it->second.first)
            qputenv(it->first.constData(), it->second.second);
        else
            qunsetenv(it->first.constData());
    }
}

void XdgDesktop::set(const char* name, const QByteArray& value)
{
    // qgetenv alone cannot tell an unset variable from an empty one, so whether it was set is
    // saved as well.
    saved_.append({QByteArray(name), {qEnvironmentVariableIsSet(name), qgetenv(name)}});
    // Only a null value unsets; an empty but non-null value sets the variable to empty.
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

void XdgDesktop::program(const QString& name, const QByteArray& body)
{
    const QByteArray log = logPath(name).toLocal8Bit();
    // The script keeps the log path in LOG, appends all its arguments as one line, then runs body.
    // Because the path sits in single quotes, it must not contain one.
    EXPECT_TRUE(writeExecutable(QDir(dir_.path()).filePath(QStringLiteral("bin/") + name),
                                "#!/bin/sh\nLOG='" + log + "'\nprintf '%s\\n' \"$*\" >> \"$LOG\"\n" + body));
}

void XdgDesktop::defaultProgram(const QString& scheme, const QString& name, const QByteArray& body)
{
    program(name, body);
    const QDir root(dir_.path());
    const QByteArray n = name.toLocal8Bit(), s = scheme.toLocal8Bit();
    // Exec runs the program by name with the URL as %u, and MimeType ties the entry to
    // x-scheme-handler/scheme.
    EXPECT_TRUE(appendText(root.filePath(QStringLiteral("data/applications/") + name + QStringLiteral(".desktop")),
                           "[Desktop Entry]\nType=Application\nName=" + n + "\nExec=" + n +
                               " %u\nMimeType=x-scheme-handler/" + s + ";\n"));
    const QString list = root.filePath(QStringLiteral("config/mimeapps.list"));
    // Only the first call writes the group header; later calls append their lines beneath it.
    if (!QFile::exists(list)) {
        EXPECT_TRUE(appendText(list, "[Default Applications]\n"));
    }
    EXPECT_TRUE(appendText(list, "x-scheme-handler/" + s + "=" + n + ".desktop\n"));
}

std::vector<std::string> XdgDesktop::calls(const QString& name) const
{
    QFile f(logPath(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    std::vector<std::string> lines;
    // Empty lines are dropped, including the one after the final newline.
    for (const QByteArray& line : f.readAll().split('\n'))
        if (!line.isEmpty()) lines.push_back(line.toStdString());
    return lines;
}

void XdgDesktop::removeOpener()
{
    EXPECT_TRUE(QFile::remove(QDir(dir_.path()).filePath(QStringLiteral("bin/xdg-open"))));
}

QString XdgDesktop::logPath(const QString& name) const
{
    return QDir(dir_.path()).filePath(QStringLiteral("logs/") + name + QStringLiteral(".log"));
}

QString XdgDesktop::tool(const QString& name)
{
    // Searched only in /usr/bin and /bin, so the result does not depend on the test's short PATH.
    const QString path = QStandardPaths::findExecutable(name, {QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
    EXPECT_FALSE(path.isEmpty()) << name.toStdString();
    return path;
}

int XdgDesktop::childProcessCount()
{
    const QByteArray self = QByteArray::number(qint64(getpid()));
    int count = 0;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/") + entry + QStringLiteral("/stat"));
        // Entries without a readable stat file are skipped.
        if (!stat.open(QIODevice::ReadOnly)) continue;
        // "pid (name) state ppid ...": the name may hold spaces and brackets.
        const QByteArray line = stat.readAll();
        // Skips past the last ')' and the space after it, so the fields read state, then ppid, and
        // after[1] is the parent id. Example: "42 (a) b) S 7 ..." gives S, 7, and so on.
        const QList<QByteArray> after = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (after.size() > 1 && after[1] == self) ++count;
    }
    return count;
}

RealUrlOpener::RealUrlOpener()
{
    // Copies the services now in force and replaces only urls.
    platform::Services withRealOpener = platform::services();
    withRealOpener.urls = qt_.services().urls;
    previous_ = platform::install(withRealOpener);
}

RealUrlOpener::~RealUrlOpener() { platform::install(previous_); }

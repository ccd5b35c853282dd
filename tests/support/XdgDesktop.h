#pragma once
// A desktop of the test's own for the real URL opener. The system's xdg-open and xdg-mime
// run as on a machine without a desktop environment: a display, no desktop named, empty
// desktop-data folders (no default program for any link), and a PATH that holds only the
// tools the two scripts need plus the stand-in programs a test puts there, so no real
// browser of the machine can answer. The environment is put back when the object goes.

#include "platform/Platform.h"
#include "platform/qt/QtPlatform.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <string>
#include <utility>
#include <vector>

class XdgDesktop {
public:
    XdgDesktop();
    ~XdgDesktop();
    XdgDesktop(const XdgDesktop&) = delete;
    XdgDesktop& operator=(const XdgDesktop&) = delete;

    // A stand-in program of that name on the PATH: it adds its arguments as one line to
    // its log, then runs the shell lines `body`, where $LOG is the log's path.
    void program(const QString& name, const QByteArray& body = "exit 0\n");
    // A stand-in that the desktop names as its default program for the URL scheme.
    void defaultProgram(const QString& scheme, const QString& name, const QByteArray& body = "exit 0\n");
    // The lines a stand-in has logged so far.
    std::vector<std::string> calls(const QString& name) const;
    // Takes xdg-open off the PATH.
    void removeOpener();
    // The environment variable for the test's life (restored with the rest).
    void set(const char* name, const QByteArray& value);

    // Absolute paths of tools for the stand-ins' bodies, which run with the short PATH.
    static QString tool(const QString& name);
    // How many processes are children of this one, ended-but-uncollected ones included.
    static int childProcessCount();

private:
    QString logPath(const QString& name) const;

    QTemporaryDir dir_;
    QList<std::pair<QByteArray, std::pair<bool, QByteArray>>> saved_;  // name, (was set, value)
};

// The real URL opener in place of the fake one, for the object's life; the other
// services stay as installed.
class RealUrlOpener {
public:
    RealUrlOpener();
    ~RealUrlOpener();
    RealUrlOpener(const RealUrlOpener&) = delete;
    RealUrlOpener& operator=(const RealUrlOpener&) = delete;

private:
    platform::QtPlatform qt_;
    platform::Services previous_;
};

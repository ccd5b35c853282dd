#pragma once
// How the URL opener learns, on Linux, whether a program took a link.
//
// Qt's opener answers yes as soon as xdg-open has started, whatever xdg-open then finds.
// So the opener runs xdg-open itself and listens to its answer, the exit status:
// - 0: a program took the link;
// - not 0: nothing did (3, "no method available": no default program and none of the
//   browsers xdg-open falls back to), or the program it chose failed.
// Inside a desktop environment xdg-open hands the link to the desktop's own tool (gio,
// kde-open, exo-open) and ends at once. Outside one it runs the program it found in the
// foreground and ends only when that program does, so an xdg-open still running after a
// short wait has found a program that is now showing the link. From then on it runs on
// its own: nothing waits for it or stops it, not even the player quitting.
//
// A mailto: link needs the desktop's mail program: the default handler of the scheme,
// asked through xdg-mime. Without one, xdg-open would hand the message to a web browser,
// which opens no new message, so the link is refused before xdg-open runs.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace platform {

// The query: the program and its arguments, run without a shell.
inline QString handlerQueryProgram() { return QStringLiteral("xdg-mime"); }
inline QStringList handlerQueryArguments(const QString& scheme)
{
    return {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/") + scheme.toLower()};
}

// The handler named by the query's output: its first non-empty line, trimmed (the
// handler's desktop file, "thunderbird.desktop"); "" when the desktop has none.
QString handlerFromQuery(const QByteArray& output);

// True only when the query ran and named no handler for the scheme; a query that cannot
// run or fails tells nothing.
bool desktopNamesNoHandlerFor(const QString& scheme);

// The opener of the desktop and how long the player waits for its answer.
inline QString linkOpenerProgram() { return QStringLiteral("xdg-open"); }
inline constexpr int kLinkOpenerAnswerMs = 2000;

enum class LinkOpened {
    Taken,     // a program took the link, or is still starting to show it
    Refused,   // the opener ended without a program for the link
    NoOpener,  // xdg-open is not on the PATH or did not start: ask someone else
};

// Runs xdg-open on the link, the link one argument and no shell, in a session of its own
// so that the player's terminal going away does not stop the browser. Waits up to
// kLinkOpenerAnswerMs for its answer, keeping the event loop turning without user input
// (windows repaint, clicks and keys wait).
LinkOpened openWithDesktopOpener(const QUrl& link);

}  // namespace platform

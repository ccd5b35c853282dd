#pragma once
// Whether the desktop has a program for a link. On Linux the URL opener answers yes as
// soon as xdg-open has started, even when nothing will take the link (no mail program
// set up, no web browser installed); the desktop's default handler for the link's
// scheme, asked through xdg-utils, tells the truth. For web pages xdg-open falls back
// to the browsers named in $BROWSER and to Debian's x-www-browser and www-browser, so
// those count as handlers too.

#include <QByteArray>
#include <QString>
#include <QStringList>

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

// The programs xdg-open tries for a web page when the desktop names no default: the
// entries of $BROWSER (separated by ':'; "%s" marks where the address goes), then
// x-www-browser and www-browser. Names only; the caller looks them up on the PATH.
QStringList fallbackBrowsers(const QString& browserVariable);

}  // namespace platform

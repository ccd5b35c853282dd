#pragma once
// Whether the desktop has a program for "mailto:" links. On Linux the URL opener
// answers yes as soon as xdg-open has started, even when no mail program is set up;
// the desktop's default handler, asked through xdg-utils, tells the truth.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

// The query: the program and its arguments, run without a shell.
inline QString mailHandlerQueryProgram() { return QStringLiteral("xdg-mime"); }
inline QStringList mailHandlerQueryArguments()
{
    return {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/mailto")};
}

// The handler named by the query's output: its first non-empty line, trimmed (the
// handler's desktop file, "thunderbird.desktop"); "" when the desktop has none.
QString mailHandlerFromQuery(const QByteArray& output);

}  // namespace platform

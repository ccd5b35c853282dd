#pragma once
// Shared helpers of the model tests: a main window that records what the document code
// asks of it, and fixture access.

#include "model/Globals.h"
#include "model/PlayerWindow.h"
#include "FileBytes.h"
#include "RecordingWindow.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <functional>
#include <memory>
#include <ostream>

// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace modeltest {

using RecordingWindow = fake::RecordingWindow;

inline QString fixturePath(const QString& name) { return QStringLiteral(ZZP_FIXTURES_DIR "/") + name; }
inline QString samplePath(const QString& name) { return QStringLiteral(ZZP_SOURCE_DIR "/resources/samples/") + name; }

using testfiles::readBytes;
using testfiles::writeBytes;

// The lines of a text document (LF ends) and back.
inline QList<QByteArray> linesOf(const QByteArray& doc)
{
    QList<QByteArray> lines = doc.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}
inline QByteArray joinLines(const QList<QByteArray>& lines)
{
    QByteArray out;
    for (const QByteArray& l : lines) out += l + '\n';
    return out;
}

inline std::unique_ptr<Globals> freshGlobals() { return std::make_unique<Globals>(); }

}  // namespace modeltest

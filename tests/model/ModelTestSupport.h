#pragma once
// Shared helpers of the model tests: a main window that records what the document code
// asks of it, and fixture access.

#include "model/Globals.h"
#include "model/PlayerWindow.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <functional>
#include <memory>
#include <ostream>

// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace modeltest {

class RecordingWindow final : public PlayerWindow {
public:
    QStringList calls;        // method names in call order
    QString title;            // last window title
    QString currentClue;      // last current-clue text
    QString peekCounter = QStringLiteral("7");
    double labelSize = 0;
    int width = 1000;
    int height = 700;
    std::function<void()> onDrawgrid;  // e.g. to throw from the redraw

    void setWindowTitleText(const QString& t) override { calls << QStringLiteral("title"); title = t; }
    int windowWidth() const override { return width; }
    int windowHeight() const override { return height; }
    void drawgrid() override
    {
        calls << QStringLiteral("drawgrid");
        if (onDrawgrid) onDrawgrid();
    }
    void drawgrid1() override { calls << QStringLiteral("drawgrid1"); }
    void SetGraphicLocation() override { calls << QStringLiteral("SetGraphicLocation"); }
    void invalidateCanvas() override { calls << QStringLiteral("invalidateCanvas"); }
    void refreshCanvas() override { calls << QStringLiteral("refreshCanvas"); }
    void showclues() override { calls << QStringLiteral("showclues"); }
    void deleteAllClueRows() override { calls << QStringLiteral("deleteAllClueRows"); }
    void stopPeekTimer() override { calls << QStringLiteral("stopPeekTimer"); }
    void setCurrentClueText(const QString& t) override { calls << QStringLiteral("currentClue"); currentClue = t; }
    void setLabelTextSize(double s) override { calls << QStringLiteral("labelSize"); labelSize = s; }
    void setPeekCounterText(const QString& t) override { calls << QStringLiteral("peekCounter"); peekCounter = t; }
    void enableFileMenuItems() override { calls << QStringLiteral("enableFileMenuItems"); }
    void showSaveNotice() override { calls << QStringLiteral("showSaveNotice"); }
};

inline QString fixturePath(const QString& name) { return QStringLiteral(ZZP_FIXTURES_DIR "/") + name; }
inline QString samplePath(const QString& name) { return QStringLiteral(ZZP_SOURCE_DIR "/resources/samples/") + name; }

inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}
inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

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

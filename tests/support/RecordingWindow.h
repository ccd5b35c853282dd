#pragma once
// A main window for tests of the window-free puzzle code: records, in order, what the
// code asked of it and keeps the last title, current-clue text, peek counter and label
// size.

#include "model/PlayerWindow.h"

#include <QStringList>

#include <functional>

namespace fake {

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
    void stopRaceClock() override { calls << QStringLiteral("stopRaceClock"); }
    void setCurrentClueText(const QString& t) override { calls << QStringLiteral("currentClue"); currentClue = t; }
    void setLabelTextSize(double s) override { calls << QStringLiteral("labelSize"); labelSize = s; }
    void setPeekCounterText(const QString& t) override { calls << QStringLiteral("peekCounter"); peekCounter = t; }
    void enableFileMenuItems() override { calls << QStringLiteral("enableFileMenuItems"); }
    void showSaveNotice() override { calls << QStringLiteral("showSaveNotice"); }
};

}  // namespace fake

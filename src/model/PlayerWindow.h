#pragma once
// What the window-free puzzle code asks of the main window. PlayerWnd implements it;
// tests implement it with a recording fake. Every method here is one step that the
// document, grid and solving code needs the window to take.

#include "model/PlayerWndData.h"

#include <QString>

#include <memory>

class PlayerWindow : public PlayerWndData {
public:
    virtual ~PlayerWindow() = default;

    // Window title text and size in whole pixels.
    virtual void setWindowTitleText(const QString& title) = 0;
    virtual int windowWidth() const = 0;
    virtual int windowHeight() const = 0;

    // Grid view.
    virtual void drawgrid() = 0;            // whole puzzle (empty grid while no puzzle)
    virtual void drawgrid1() = 0;           // the empty grid
    virtual void SetGraphicLocation() = 0;  // marks the picture-zone cells in playgrid
    virtual void invalidateCanvas() = 0;    // Canvas1.Invalidate(True)
    virtual void refreshCanvas() = 0;       // Canvas1.Refresh(True)

    // Solving and clue lists.
    virtual void showclues() = 0;           // numbers the clues, refills both lists
    virtual void deleteAllClueRows() = 0;   // AcrossLBox then DownLBox
    virtual void stopPeekTimer() = 0;       // Timer2 disabled, action not run
    virtual void stopRaceClock() = 0;       // Timer1 disabled, the clock not counting, count 0

    // Labels: the current-clue label text, the text size of the six labels.
    virtual void setCurrentClueText(const QString& text) = 0;
    virtual void setLabelTextSize(double size) = 0;
    virtual void setPeekCounterText(const QString& text) = 0;

    // File menu items Save, Save As, Print enabled (recomputed when a menu shows).
    virtual void enableFileMenuItems() = 0;
    // The save notice that closes itself after 1500 ms.
    virtual void showSaveNotice() = 0;
};

// The registered main window, or nullptr while none is registered. PlayerWnd registers
// itself when it is built and unregisters when it goes; the Globals:: routines then act
// on it (with no window registered they act on a quiet stand-in that shows nothing).
PlayerWindow* thePlayerWindow();
void setThePlayerWindow(PlayerWindow* window);

// A window of its own that takes every call quietly and shows nothing, like the
// stand-in above: for work on a copy of the puzzle that no window shows.
std::unique_ptr<PlayerWindow> makeQuietWindow();

#pragma once
// Proportional resizing of a window's controls. A window registers once with its
// design size (InitWin), which records every control's position, size and whole-number
// text size; after each resize ResizeWindow places every control by whole-number
// percentages of the registered layout:
//   horizontal % = current width * 100 / registered width (truncated), vertical alike;
//   left and width = horizontal % * registered value / 100, top and height likewise;
//   text size of text-showing controls = min(horizontal %, vertical %) * registered
//   text size / 100.
// The "window" is the widget whose direct children are the controls (the main
// window's content area).

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <vector>

class Resizer {
public:
    // Registers `window` as laid out at `designSize`, with its children at their
    // current geometry; returns the window's id.
    int InitWin(QWidget* window, QSize designSize);
    // Rescales the registered window's controls to its current size.
    void ResizeWindow(int id, QWidget* window, bool scaleText);

    // The whole-number percentages of `current` against the registration of `id`.
    QSize percentages(int id, QSize current) const;

    // True for controls whose text size the resizer scales.
    static bool showsText(const QWidget* w);

private:
    struct Control {
        QPointer<QWidget> widget;
        QRect rect;
        int textSize = 0;  // 0 = no text
    };
    struct Registration {
        QPointer<QWidget> window;
        QSize size;
        std::vector<Control> controls;
    };
    std::vector<Registration> windows_;
};

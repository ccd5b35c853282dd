/*
 * Snapshots the geometry and whole-number text size of a window's direct child widgets, then
 * replays that snapshot scaled to the window's current size. InitWin stores one Registration per
 * call and returns its position in windows_ plus one as the id. ResizeWindow turns the current
 * size into percentages of the registered size. It then rewrites each recorded control's geometry
 * and, on request, its text size.
 */
#include "app/Resizer.h"

#include "app/WidgetText.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

bool Resizer::showsText(const QWidget* w)
{
    // Only these widget kinds get a recorded text size; every other control records 0, and its
    // font is never touched.
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QLineEdit*>(w);
}

int Resizer::InitWin(QWidget* window, QSize designSize)
{
    Registration r;
    r.window = window;
    r.size = designSize;
    // Only direct children are recorded; a top-level child such as a dialog is skipped.
    for (QObject* child : window->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow()) continue;
        Control c;
        c.widget = w;
        c.rect = w->geometry();
        // The size is truncated, so a stored 10.5 is recorded as 10.
        c.textSize = showsText(w) ? int(ui::textSize(w)) : 0;
        r.controls.push_back(c);
    }
    windows_.push_back(r);
    // Ids start at 1, and no registration is ever removed.
    return int(windows_.size());
}

QSize Resizer::percentages(int id, QSize current) const
{
    // An unknown id or an empty registered size gives 100 %, which restores the registered layout.
    if (id < 1 || id > int(windows_.size())) return {100, 100};
    const QSize reg = windows_[id - 1].size;
    if (reg.width() <= 0 || reg.height() <= 0) return {100, 100};
    return {current.width() * 100 / reg.width(), current.height() * 100 / reg.height()};
}

void Resizer::ResizeWindow(int id, QWidget* window, bool scaleText)
{
    if (id < 1 || id > int(windows_.size()) || !window) return;
    const Registration& r = windows_[id - 1];
    const QSize pct = percentages(id, window->size());
    const int h = pct.width();
    const int v = pct.height();
    for (const Control& c : r.controls) {
        // QPointer reads null once the control is deleted, so that control is skipped.
        if (!c.widget) continue;
        c.widget->setGeometry(h * c.rect.x() / 100, v * c.rect.y() / 100, h * c.rect.width() / 100,
                              v * c.rect.height() / 100);
        // Registered 800x600 and now 1000x450 give h = 125 and v = 75; a control at (40,20,200,30)
        // goes to (50,15,250,22), and text size 14 becomes 75*14/100 = 10.
        if (scaleText && c.textSize > 0) ui::setTextSize(c.widget, std::min(h, v) * c.textSize / 100);
    }
}

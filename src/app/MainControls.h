#pragma once
// The main window's drawn controls: the rounded panel behind the grid and the clue
// lists, the grid frame (Canvas2) and the grid canvas (Canvas1), and the content area
// that holds every control and paints the window's background.

#include <QColor>
#include <QWidget>

#include <functional>

class QMimeData;

namespace ui {

// Drops on a control go to `onDrop`, whatever they carry; the handler looks for a file.
class DropTarget {
public:
    std::function<void(const QMimeData*)> onDrop;
};

// RoundRectangle1: black border 2 wide, corner 16, fill per theme.
class RoundRectPanel : public QWidget {
    Q_OBJECT
public:
    explicit RoundRectPanel(QWidget* parent);
    QColor fillColor() const { return fill_; }
    void setFillColor(const QColor& c);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor fill_ = Qt::white;
};

// Canvas2, the grid frame: a themed fill and a 2-pixel border in RGB(90, 90, 90).
class GridFrame : public QWidget, public DropTarget {
    Q_OBJECT
public:
    explicit GridFrame(QWidget* parent);
    static QColor fillFor(bool dark) { return dark ? QColor(29, 29, 29) : QColor(230, 230, 230); }
    static QColor borderColor() { return QColor(90, 90, 90); }

protected:
    void paintEvent(QPaintEvent*) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
};

// Canvas1, the grid canvas: copies Globals::Buffpicture at (0, 0) and nothing else.
// A drop on it counts as a drop on the grid frame that holds it.
class GridCanvas : public QWidget, public DropTarget {
    Q_OBJECT
public:
    explicit GridCanvas(QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
};

// The content area below the menu bar and toolbar. Paints the window background and
// reports paints, resizes and drops to the window.
class ContentArea : public QWidget, public DropTarget {
    Q_OBJECT
public:
    explicit ContentArea(QWidget* parent);
    static QColor backgroundFor(bool dark) { return dark ? QColor(50, 50, 50) : QColor(225, 225, 225); }
    void setDark(bool dark);

    std::function<void()> onPaint;
    std::function<void()> onResize;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    bool dark_ = false;
};

}  // namespace ui

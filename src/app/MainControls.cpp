/*
 * Paints the main window's rounded panel, grid frame, grid canvas and content area. Drags on the
 * frame, canvas and area are routed to each one's DropTarget::onDrop callback. The canvas only
 * copies the global grid picture, and the frame picks its fill from the platform's dark-mode state
 * at each paint. The content area calls its onPaint and onResize hooks, when set, before painting
 * and on every resize.
 */
#include "app/MainControls.h"

#include "model/Globals.h"
#include "platform/Platform.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>

namespace ui {
namespace {

// Every drag is taken, also one that holds no file: the drop handler refuses it in
// words instead of the drag being turned away without a word.
void acceptDrag(QDragEnterEvent* e)
{
    if (e->mimeData()) e->acceptProposedAction();
}

void deliver(const DropTarget& t, QDropEvent* e)
{
    // With no handler set, or no data, the drop is left unaccepted.
    if (!t.onDrop || !e->mimeData()) return;
    e->acceptProposedAction();
    t.onDrop(e->mimeData());
}

}  // namespace

RoundRectPanel::RoundRectPanel(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void RoundRectPanel::setFillColor(const QColor& c)
{
    // Setting the colour it already has schedules no repaint.
    if (c == fill_) return;
    fill_ = c;
    update();
}

void RoundRectPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(fill_);
    // The rectangle is inset by 1 so the 2-pixel pen, centred on the edge, stays inside the
    // widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
}

GridFrame::GridFrame(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GridFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), fillFor(platform::appearance().isDark()));
    p.setPen(QPen(borderColor(), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void GridFrame::dragEnterEvent(QDragEnterEvent* e) { acceptDrag(e); }
void GridFrame::dropEvent(QDropEvent* e) { deliver(*this, e); }

GridCanvas::GridCanvas(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // The grid picture covers the canvas: nothing behind it needs repainting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GridCanvas::paintEvent(QPaintEvent*)
{
    const QImage& picture = theGlobals().Buffpicture;
    // Until a grid picture exists nothing is drawn. Because of WA_OpaquePaintEvent, Qt does not
    // clear the area first either.
    if (picture.isNull()) return;
    QPainter p(this);
    p.drawImage(QPoint(0, 0), picture);
}

void GridCanvas::dragEnterEvent(QDragEnterEvent* e) { acceptDrag(e); }
void GridCanvas::dropEvent(QDropEvent* e) { deliver(*this, e); }

ContentArea::ContentArea(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void ContentArea::setDark(bool dark)
{
    if (dark == dark_) return;
    dark_ = dark;
    update();
}

void ContentArea::paintEvent(QPaintEvent*)
{
    // The hook runs before the background fill, on every paint of the area.
    if (onPaint) onPaint();
    QPainter p(this);
    p.fillRect(rect(), backgroundFor(dark_));
}

void ContentArea::resizeEvent(QResizeEvent*)
{
    if (onResize) onResize();
}

void ContentArea::dragEnterEvent(QDragEnterEvent* e) { acceptDrag(e); }
void ContentArea::dropEvent(QDropEvent* e) { deliver(*this, e); }

}  // namespace ui

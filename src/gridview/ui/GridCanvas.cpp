#include "gridview/ui/GridCanvas.h"

#include "model/Globals.h"

#include <QPainter>

namespace gridview {

GridCanvas::GridCanvas(QWidget* parent, const QImage* picture)
    : QWidget(parent), picture_(picture ? picture : &theGlobals().Buffpicture)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground, false);
}

void GridCanvas::setPicture(const QImage* picture)
{
    picture_ = picture ? picture : &theGlobals().Buffpicture;
    update();
}

void GridCanvas::paintEvent(QPaintEvent*)
{
    if (!picture_ || picture_->isNull()) return;
    QPainter p(this);
    // The picture carries its pixel ratio, so it lands at the canvas's logical size.
    p.drawImage(QPoint(0, 0), *picture_);
}

}  // namespace gridview

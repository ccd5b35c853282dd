#pragma once
// The grid canvas: shows the off-screen grid picture unscaled at its top-left corner
// and nothing else. The picture is rendered elsewhere (gridview::drawgrid); after a
// new rendering the owner calls update() (or repaint() for an immediate refresh).

#include <QImage>
#include <QWidget>

namespace gridview {

class GridCanvas : public QWidget {
    Q_OBJECT
public:
    // Shows *picture (by default theGlobals().Buffpicture); the pointer must outlive
    // the canvas.
    explicit GridCanvas(QWidget* parent = nullptr, const QImage* picture = nullptr);

    void setPicture(const QImage* picture);
    const QImage* picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* picture_;
};

}  // namespace gridview

// The grid canvas shows the grid picture unscaled from its top-left corner.

#include "gridview/ui/GridCanvas.h"

#include <QPainter>

#include <gtest/gtest.h>

TEST(GridCanvas, CopiesThePictureAtItsLogicalSize)
{
    // At each ratio the picture is 40 x 30 logical pixels with a blue 4 x 3 block at (10, 5). It
    // is shown in a larger 60 x 50 canvas, and the probes are scaled by the grab's own ratio.
    for (qreal dpr : {1.0, 2.0}) {
        QImage picture(int(40 * dpr), int(30 * dpr), QImage::Format_RGB32);
        picture.setDevicePixelRatio(dpr);
        picture.fill(QColor(230, 230, 230));
        {
            // The painter is scoped so it finishes before the canvas reads the picture.
            QPainter p(&picture);
            p.fillRect(QRect(10, 5, 4, 3), QColor(0, 0, 200));  // logical pixels
        }
        // The canvas keeps a pointer to the picture, so the picture must outlive it.
        gridview::GridCanvas canvas(nullptr, &picture);
        canvas.resize(60, 50);
        const QImage shot = canvas.grab().toImage();
        const qreal r = shot.devicePixelRatio();
        const auto at = [&](int x, int y) { return shot.pixelColor(int(x * r), int(y * r)); };
        EXPECT_EQ(at(11, 6), QColor(0, 0, 200)) << "dpr " << dpr;
        EXPECT_EQ(at(0, 0), QColor(230, 230, 230)) << "dpr " << dpr;
        EXPECT_EQ(at(39, 29), QColor(230, 230, 230)) << "dpr " << dpr;
        EXPECT_NE(at(45, 35), QColor(230, 230, 230)) << "dpr " << dpr;  // the picture ends at 40 x 30
    }
}

TEST(GridCanvas, NullPictureDrawsNothing)
{
    // A null picture must still yield a non-null grab, and the canvas must take no keyboard focus.
    QImage none;
    gridview::GridCanvas canvas(nullptr, &none);
    canvas.resize(20, 20);
    EXPECT_FALSE(canvas.grab().isNull());
    EXPECT_EQ(canvas.focusPolicy(), Qt::NoFocus);
}

/*
 * Checks the painting of a word's highlighted first cell, and the fill colour chosen for it, by
 * drawing into a white image and probing pixels.
 */
#include "solving/CellPaint.h"

#include <gtest/gtest.h>

namespace {

// Grey below 60 counts as the black number ink; blue needs a strong blue with little red and
// green.
bool blackInk(QRgb p) { return qGray(p) < 60; }
bool blueInk(QRgb p) { return qRed(p) < 50 && qGreen(p) < 60 && qBlue(p) > 200; }

// The lowest row of the area that holds ink.
int lowestInkRow(const QImage& img, QRect area, bool (*ink)(QRgb))
{
    // Returns -1 when no pixel in the area matches. Each later matching row overwrites the earlier
    // one, so the bottom row wins.
    int lowest = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (ink(img.pixel(x, y))) lowest = y;
    return lowest;
}

TEST(FirstCellHighlight, NumberAndLetterSizesFollowTheWindowWidth)
{
    struct Case {
        bool wide;
        int numberBaseline;  // y + 9 narrow, y + 12 wide
    };
    // The narrow and wide windows put the number's bottom at 10 + 9 = 19 and 10 + 12 = 22. Ink up
    // to two rows above the baseline is accepted.
    for (const Case c : {Case{false, 9}, Case{true, 12}}) {
        QImage img(60, 60, QImage::Format_RGB32);
        img.fill(Qt::white);
        paintFirstCellHighlight(img, 10, 10, 40, 40, 7, QStringLiteral("A"), c.wide, QColor(0, 120, 215));
        const QRect numberArea(13, 11, 10, 14);
        const int numberBottom = lowestInkRow(img, numberArea, blackInk);
        EXPECT_GE(numberBottom, 10 + c.numberBaseline - 2) << c.wide;
        EXPECT_LE(numberBottom, 10 + c.numberBaseline) << c.wide;
        // The letter is drawn in pure blue inside the cell.
        EXPECT_GT(lowestInkRow(img, QRect(11, 11, 39, 39), blueInk), 30);
        // Grey outline, 41 x 41 from the corner.
        EXPECT_EQ(img.pixel(10, 30), qRgb(90, 90, 90));
        // The cell corner is (10,10) and the right edge is at x = 50, so the 40-pixel cell has a
        // grey outline on both edges, 41 pixels across.
        EXPECT_EQ(img.pixel(50, 30), qRgb(90, 90, 90));
        EXPECT_EQ(img.pixel(30, 50), qRgb(90, 90, 90));
    }
}

TEST(FirstCellHighlight, GreyHighlightStillGivesAValidFill)
{
    // Grey has no hue, yet the fill must still be a valid colour. A colour that is already fully
    // saturated, such as (0,0,128), comes back unchanged.
    EXPECT_TRUE(firstCellFill(QColor(128, 128, 128)).isValid());
    EXPECT_EQ(firstCellFill(QColor(0, 0, 128)).rgb(), qRgb(0, 0, 128));
}

}  // namespace

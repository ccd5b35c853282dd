/*
 * Paints single grid cells straight into a QImage: the first-cell highlight of a selected clue and
 * the cell repainted after an erase. Each public painter opens its own QPainter on the picture,
 * fills the cell, draws a one-pixel frame and then the clue number through drawNumber; the
 * highlight also centres the player's letter. Font sizes go through setFontPixels, which turns
 * pixel heights into points from the device's logical dpi. Both paths take the highlight fill from
 * firstCellFill, and eraseColours picks the colours of an erase.
 */
#include "solving/CellPaint.h"

#include "platform/Fonts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

const QColor kFrame(90, 90, 90);
const QColor kNumber(0, 0, 0);
const QColor kHighlightLetter(0, 0, 255);

// Covers xbox by ybox pixels, so with xbox 20 the fill spans columns x to x + 19.
void fillCell(QPainter& p, double x, double y, int xbox, int ybox, const QColor& c)
{
    p.fillRect(QRectF(x, y, xbox, ybox), c);
}

// A one-pixel frame around xbox + 1 by ybox + 1 pixels from (x, y).
void frameCell(QPainter& p, double x, double y, int xbox, int ybox, const QColor& c)
{
    // Because QRectF's right and bottom are left + width and top + height, the last lines land at
    // x + xbox and y + ybox: for xbox 20 the left line sits on column x over the fill and the
    // right one on column x + 20, just outside it.
    const QRectF r(x, y, xbox + 1, ybox + 1);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 1), c);
    p.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), c);
    p.fillRect(QRectF(r.left(), r.top(), 1, r.height()), c);
    p.fillRect(QRectF(r.right() - 1, r.top(), 1, r.height()), c);
}

void drawNumber(QPainter& p, const QPaintDevice& device, double x, double y, int number, bool big)
{
    // A number of 0 or less marks an unnumbered cell, so nothing is drawn.
    if (number <= 0) return;
    QFont f = platform::font(platform::FontRole::GridNumbers);
    setFontPixels(f, big ? 12 : 8, device);
    p.setFont(f);
    p.setPen(kNumber);
    // The baseline sits 3 pixels in and 12 or 9 down, which keeps the number in the cell's
    // top-left corner.
    p.drawText(QPointF(x + 3, y + (big ? 12 : 9)), QString::number(number));
}

}  // namespace

void setFontPixels(QFont& font, double pixels, const QPaintDevice& device)
{
    // A device that reports no dpi is treated as 72, where points equal pixels; at 96 dpi, 12
    // pixels become 9 points.
    const int dpi = device.logicalDpiY() > 0 ? device.logicalDpiY() : 72;
    // The floor keeps the point size positive for tiny or zero pixel heights.
    font.setPointSizeF(std::max(0.5, pixels * 72.0 / dpi));
}

QColor firstCellFill(const QColor& systemHighlight)
{
    const QColor hsv = systemHighlight.toHsv();
    // Greys report hue -1, which is clamped to 0; with saturation forced to 1 below, a grey
    // highlight turns into a red of the same value.
    const float hue = std::max(0.0f, hsv.hsvHueF());  // -1 for greys
    return QColor::fromHsvF(hue, 1.0f, hsv.valueF());
}

void paintFirstCellHighlight(QImage& picture, double x, double y, int xbox, int ybox, int number,
                             const QString& letter, bool wide, const QColor& systemHighlight)
{
    // A null picture has nothing to paint on, so the call does nothing.
    if (picture.isNull()) return;
    QPainter p(&picture);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    fillCell(p, x, y, xbox, ybox, firstCellFill(systemHighlight));
    frameCell(p, x, y, xbox, ybox, kFrame);
    drawNumber(p, picture, x, y, number, wide);
    if (letter.isEmpty()) return;

    QFont f = platform::font(platform::FontRole::GridLetters);
    // The letter is 70% of the cell height in a wide window, else 60%: a 30-pixel cell gives 21 or
    // 18 pixels.
    setFontPixels(f, float(ybox * (wide ? 0.7 : 0.6)), picture);
    p.setFont(f);
    const QFontMetricsF fm(f, &picture);
    const double t = fm.horizontalAdvance(letter);
    const double a = fm.ascent();
    p.setPen(kHighlightLetter);
    // The letter is centred by its advance width, and the baseline is placed by ascent and cell
    // height: ascent 16 in a 30-pixel wide cell gives y + (17.6 + 30) / 2 + 1 = y + 24.8.
    p.drawText(QPointF(x + (xbox - t) / 2, y + (a * 1.1 + ybox) / 2 + (wide ? 1 : 2)), letter);
}

EraseColours eraseColours(bool acrossList, bool dark, const QColor& systemHighlight)
{
    // The Across list in dark mode paints fill, frame and first-cell fill all in the same light
    // grey.
    if (acrossList && dark) {
        const QColor grey(220, 220, 220);
        return {grey, grey, grey};
    }
    return {QColor(255, 255, 255), kFrame, firstCellFill(systemHighlight)};
}

void paintErasedCell(QImage& picture, double x, double y, int xbox, int ybox, int number,
                     bool backAtStart, bool bigNumber, const EraseColours& colours)
{
    if (picture.isNull()) return;
    QPainter p(&picture);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    fillCell(p, x, y, xbox, ybox, colours.fill);
    frameCell(p, x, y, xbox, ybox, colours.frame);
    // An unnumbered cell stops after the plain fill and frame.
    if (number <= 0) return;
    // Back at the word's start, the cell gets the first-cell fill over the plain one; the frame is
    // drawn again because the new fill covers its left and top lines.
    if (backAtStart) {
        fillCell(p, x, y, xbox, ybox, colours.firstCell);
        frameCell(p, x, y, xbox, ybox, colours.frame);
    }
    drawNumber(p, picture, x, y, number, bigNumber);
}

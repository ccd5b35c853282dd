/*
 * Draws a print job's text, shapes and pictures with the page surface's painter, reading the
 * public state (font, colour, pen, transparency) afresh at every call. Drawing calls take their
 * painter from drawing(), which is nullptr with no surface or while Suppressed, so they then
 * return at once; measuring uses p() and keeps working. Each drawing call saves and restores the
 * painter, so its font, pen and opacity do not carry into the next call. Drawing and measuring
 * wrap text with the same wrapLines, so StringHeight counts the lines DrawString draws.
 */
#include "printing/Graphics.h"

#include "platform/Fonts.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <cmath>
#include <utility>

namespace {

// The device that fonts are measured against: the painter's, or the screen's while
// no painter is open.
QPaintDevice* metricsDevice(QPainter* p) { return p ? p->device() : nullptr; }

struct WrappedLine {
    QString text;
};

// Breaks `text` into lines no wider than `width` (0: only at line breaks).
QStringList wrapLines(const QString& text, const QFont& font, QPaintDevice* device, double width)
{
    // CRLF pairs go first, so each pair gives one line break, not two.
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList out;
    const QStringList paragraphs = plain.split(QLatin1Char('\n'));
    for (const QString& para : paragraphs) {
        // With no wrap width, or for an empty paragraph, the paragraph is one line as it stands.
        // Empty paragraphs still count, so "a\n\nb" gives three lines.
        if (width <= 0 || para.isEmpty()) {
            out << para;
            continue;
        }
        // Laid out against the same device the text is drawn on, so line widths match the drawn
        // widths.
        QTextLayout layout(para, font, device);
        QTextOption option;
        // Lines break at spaces. A single word wider than the line is broken anywhere rather than
        // left to overflow.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid()) break;
            line.setLineWidth(width);
            // Each line's text is cut from the paragraph by the start and length the layout chose.
            out << para.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return out;
}

}  // namespace

Graphics::Graphics(std::unique_ptr<printing::PageSurface> surface) : surface_(std::move(surface)) {}

Graphics::~Graphics()
{
    // Releasing the surface ends the job.
    if (surface_) surface_->release();
}

QPainter* Graphics::p() const { return surface_ ? surface_->painter() : nullptr; }

QPainter* Graphics::drawing() const { return Suppressed ? nullptr : p(); }

double Graphics::Width() const { return surface_ ? surface_->printableRect().width() : 0; }

double Graphics::Height() const { return surface_ ? surface_->printableRect().height() : 0; }

// Without a surface the range is page 1 to page 1.
int Graphics::FirstPage() const { return surface_ ? surface_->firstPage() : 1; }

int Graphics::LastPage() const { return surface_ ? surface_->lastPage() : 1; }

bool Graphics::NextPage() { return surface_ && surface_->newPage(); }

bool Graphics::CancelRequested() { return surface_ && surface_->cancelRequested(); }

QFont Graphics::currentFont() const
{
    QFont font = platform::namedFont(TextFont);
    // Any size of 0 or below selects kDefaultTextSize.
    const double size = TextSize > 0 ? TextSize : kDefaultTextSize;
    // Sizes are points of the page (72 units per inch): convert to the device's own
    // points so that, after the painter's scale, the text is `size` units high.
    QPaintDevice* device = metricsDevice(p());
    // Without a painter the divisor is kUnitsPerInch itself, so the size passes unchanged. A
    // device of higher dpi gets a proportionally smaller point size, which the painter's scale
    // enlarges back.
    const double dpi = device ? device->logicalDpiY() : printing::kUnitsPerInch;
    font.setPointSizeF(size * printing::kUnitsPerInch / dpi);
    font.setBold(Bold);
    font.setItalic(Italic);
    font.setUnderline(Underline);
    font.setKerning(true);
    return font;
}

void Graphics::DrawString(const QString& text, double x, double y, double wrapWidth, bool condense)
{
    QPainter* painter = drawing();
    if (!painter || text.isEmpty()) return;
    const QFont font = currentFont();
    painter->save();
    painter->setFont(font);
    painter->setPen(ForeColor);
    // Transparency is a percentage. Example: 25 gives opacity 0.75.
    painter->setOpacity(1.0 - Transparency / 100.0);
    // Line breaks become spaces so the text stays on one line. It is squeezed only horizontally
    // and only when too wide. Example: a 300-point text with wrapWidth 200 gets an x scale of 2/3;
    // a narrower text keeps its width.
    if (condense && wrapWidth > 0) {
        QString one = text;
        one.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        const double w = StringWidth(one);
        // Translating first makes the scale shrink the text toward its own start x, not toward the
        // page's left edge.
        painter->translate(x, y);
        if (w > wrapWidth && w > 0) painter->scale(wrapWidth / w, 1.0);
        painter->drawText(QPointF(0, 0), one);
    } else {
        const QStringList lines = wrapLines(text, font, painter->device(), wrapWidth);
        // The first line sits on y; each further line is one TextHeight lower.
        const double step = TextHeight();
        double baseline = y;
        for (const QString& line : lines) {
            painter->drawText(QPointF(x, baseline), line);
            baseline += step;
        }
    }
    painter->restore();
}

double Graphics::StringWidth(const QString& text) const
{
    return QFontMetricsF(currentFont(), metricsDevice(p())).horizontalAdvance(text);
}

double Graphics::StringHeight(const QString& text, double wrapWidth) const
{
    const QFont font = currentFont();
    const QStringList lines = wrapLines(text, font, metricsDevice(p()), wrapWidth);
    // Empty text is still one line, so it measures one TextHeight.
    return lines.size() * TextHeight();
}

double Graphics::TextAscent() const { return QFontMetricsF(currentFont(), metricsDevice(p())).ascent(); }

double Graphics::TextHeight() const { return QFontMetricsF(currentFont(), metricsDevice(p())).height(); }

namespace {
// The width is the larger of PenWidth and PenHeight, at least 1. Example: 1 and 3 give 3. Miter
// joins and square caps make square corners and ends.
QPen makePen(const QColor& colour, int penWidth, int penHeight)
{
    QPen pen(colour);
    pen.setWidthF(std::max(1, std::max(penWidth, penHeight)));
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::SquareCap);
    return pen;
}
}  // namespace

void Graphics::DrawLine(double x1, double y1, double x2, double y2)
{
    QPainter* painter = drawing();
    if (!painter) return;
    painter->save();
    painter->setOpacity(1.0 - Transparency / 100.0);
    painter->setPen(makePen(ForeColor, PenWidth, PenHeight));
    // The pen hangs below and right of the line, as on a pixel grid.
    const double off = std::max(1, PenWidth) / 2.0;
    painter->drawLine(QPointF(x1 + off, y1 + off), QPointF(x2 + off, y2 + off));
    painter->restore();
}

void Graphics::DrawRect(double x, double y, double w, double h)
{
    QPainter* painter = drawing();
    if (!painter || w <= 0 || h <= 0) return;
    painter->save();
    painter->setOpacity(1.0 - Transparency / 100.0);
    const double pw = std::max(1, PenWidth);
    QPen pen = makePen(ForeColor, PenWidth, PenHeight);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // A frame of w x h covers exactly that area: the pen runs inside the rectangle.
    painter->drawRect(QRectF(x + pw / 2, y + pw / 2, w - pw, h - pw));
    painter->restore();
}

void Graphics::FillRect(double x, double y, double w, double h)
{
    QPainter* painter = drawing();
    if (!painter || w <= 0 || h <= 0) return;
    painter->save();
    painter->setOpacity(1.0 - Transparency / 100.0);
    // No pen is involved; the colour covers exactly the rectangle given.
    painter->fillRect(QRectF(x, y, w, h), ForeColor);
    painter->restore();
}

void Graphics::DrawRoundRect(double x, double y, double w, double h, double ovalW, double ovalH)
{
    QPainter* painter = drawing();
    if (!painter || w <= 0 || h <= 0) return;
    painter->save();
    painter->setOpacity(1.0 - Transparency / 100.0);
    const double pw = std::max(1, PenWidth);
    painter->setPen(makePen(ForeColor, PenWidth, PenHeight));
    painter->setBrush(Qt::NoBrush);
    // Qt takes radii, half the oval's width and height. The outline is inset by half the pen, as
    // in DrawRect.
    painter->drawRoundedRect(QRectF(x + pw / 2, y + pw / 2, w - pw, h - pw), ovalW / 2, ovalH / 2);
    painter->restore();
}

void Graphics::FillRoundRect(double x, double y, double w, double h, double ovalW, double ovalH)
{
    QPainter* painter = drawing();
    if (!painter || w <= 0 || h <= 0) return;
    painter->save();
    painter->setOpacity(1.0 - Transparency / 100.0);
    painter->setPen(Qt::NoPen);
    painter->setBrush(ForeColor);
    painter->drawRoundedRect(QRectF(x, y, w, h), ovalW / 2, ovalH / 2);
    painter->restore();
}

void Graphics::DrawPicture(const QImage& picture, double x, double y, double w, double h, double sx,
                           double sy, double sw, double sh)
{
    QPainter* painter = drawing();
    if (!painter || picture.isNull() || w <= 0 || h <= 0) return;
    painter->save();
    painter->setOpacity(1.0 - Transparency / 100.0);
    // The source rectangle is in the picture's pixels and is scaled to the target rectangle.
    painter->drawImage(QRectF(x, y, w, h), picture, QRectF(sx, sy, sw, sh));
    painter->restore();
}

void Graphics::ClearRect(double x, double y, double w, double h)
{
    QPainter* painter = drawing();
    if (!painter) return;
    painter->save();
    // Always opaque white, whatever Transparency is set. The size is not checked before filling.
    painter->setOpacity(1.0);
    painter->fillRect(QRectF(x, y, w, h), Qt::white);
    painter->restore();
}

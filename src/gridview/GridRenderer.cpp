#include "gridview/GridRenderer.h"

#include "platform/Platform.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace gridview {
namespace {

// Colours of the grid.
const QColor kBackgroundLight(230, 230, 230);
const QColor kBackgroundDark(29, 29, 29);
const QColor kNewPicture(255, 255, 255);   // what a fresh picture holds before drawing
const QColor kShadow(0, 0, 0);
const QColor kBlankCell(204, 226, 255);
const QColor kLetterCellLight(255, 255, 255);
const QColor kLetterCellDark(220, 220, 220);
const QColor kOutsideLetterLight(220, 220, 220);
const QColor kOutsideLetterDark(150, 150, 150);
const QColor kShapeOutside(220, 220, 220);
const QColor kShapeInside(89, 141, 217);
const QColor kFrame(90, 90, 90);
const QColor kNumber(0, 0, 0);
const QColor kHighlightDark(252, 209, 65);
const QColor kPlayerLetter(0, 0, 200);
const QColor kPeekLetter(0, 0, 255);
const QColor kRevealed(255, 255, 255);

// Pictures are measured at 72 dots per inch, so a point is one logical pixel.
constexpr int kDotsPerMeter72 = 2835;

const QString kFontName = QStringLiteral("Times");

QColor highlightFill(const Appearance& a)
{
    if (a.dark) return kHighlightDark;
    float h = a.highlight.hsvHueF();
    if (h < 0) h = 0;  // a grey selection colour has no hue
    return QColor::fromHsvF(h, 0.8f, a.highlight.valueF());
}

QFont gridFont(double pointSize)
{
    QFont f(kFontName);
    f.setStyleHint(QFont::Serif);
    f.setBold(false);
    f.setPointSizeF(pointSize > 0 ? pointSize : 1.0);
    return f;
}

// A new picture of the canvas's size at the given pixel ratio, filled with one colour.
QImage newPicture(const RenderInput& in, const QColor& fill)
{
    const qreal dpr = in.devicePixelRatio > 0 ? in.devicePixelRatio : 1.0;
    const int w = std::max(0, in.canvas.width());
    const int h = std::max(0, in.canvas.height());
    QImage img(int(std::ceil(w * dpr)), int(std::ceil(h * dpr)), QImage::Format_RGB32);
    if (img.isNull()) return img;
    img.setDevicePixelRatio(dpr);
    img.setDotsPerMeterX(kDotsPerMeter72);
    img.setDotsPerMeterY(kDotsPerMeter72);
    img.fill(fill);
    return img;
}

// Cell size along one axis: floor((extent - 5) / cells); 0 for a grid size of 0 or less.
int cellSize(int extent, int cells)
{
    if (cells <= 0) return 0;
    const double v = std::floor(double(extent - 5) / double(cells));
    return v < 0 ? 0 : int(v);
}

// Outline of a w x h pixel rectangle whose top-left pixel is (x, y).
void frameRect(QPainter& p, int x, int y, int w, int h, const QColor& c)
{
    p.fillRect(QRect(x, y, w, 1), c);
    p.fillRect(QRect(x, y + h - 1, w, 1), c);
    p.fillRect(QRect(x, y + 1, 1, h - 2), c);
    p.fillRect(QRect(x + w - 1, y + 1, 1, h - 2), c);
}

// Fonts and metrics of one drawing; the sizes depend only on the cell size and the
// window width, so they are set up once.
struct TextStyle {
    QFont font;
    double ascent = 0;
    QFontMetricsF metrics{QFont()};
};

TextStyle makeStyle(double pointSize, QPaintDevice* device)
{
    TextStyle s;
    s.font = gridFont(pointSize);
    s.metrics = QFontMetricsF(s.font, device);
    s.ascent = s.metrics.ascent();
    return s;
}

class PuzzlePainter {
public:
    PuzzlePainter(const Globals& g, const PlayerWndData& w, const RenderInput& in, RenderResult& r,
                  QPainter& p)
        : g_(g), w_(w), r_(r), p_(p)
    {
        wide_ = in.windowWidth >= kWideWindow;
        dark_ = in.appearance.dark;
        highlight_ = highlightFill(in.appearance);
        numberStyle_ = makeStyle(wide_ ? 12.0 : 8.0, p.device());
        letterStyle_ = makeStyle((wide_ ? 0.7 : 0.6) * r.ybox, p.device());
        peekStyle_ = makeStyle(0.7 * std::min(r.xbox, r.ybox), p.device());
        hints_ = g.hints;
        firstLetterNumber_ = startNumberOfCurrentWord();
    }

    void drawCells(int x0, int y0)
    {
        const int cols = std::min(g_.xzone, limits::kMaxX);
        const int rows = std::min(g_.yzone, limits::kMaxY);
        for (int j = 1; j <= rows; ++j) {
            const int y = y0 + (j - 1) * r_.ybox;
            for (int i = 1; i <= cols; ++i) {
                const int x = x0 + (i - 1) * r_.xbox;
                r_.pgridx[i][j] = x;
                r_.pgridy[i][j] = y;
                drawCell(i, j, x, y);
            }
        }
        r_.cornersWritten = true;
    }

private:
    // The clue number of the current word's start cell, or 0 when there is no
    // current placed word or its start cell carries no number.
    int startNumberOfCurrentWord() const
    {
        const int pick = w_.playpick;
        if (pick < 1 || pick > g_.totalwords || pick > limits::kMaxWords) return 0;
        const int sx = g_.listx[pick];
        const int sy = g_.listy[pick];
        if (sx < 1 || sx > limits::kMaxX || sy < 1 || sy > limits::kMaxY) return 0;
        return std::max(0, g_.clnum[sx][sy]);
    }

    QString cased(const QString& t) const { return w_.plettercase == 1 ? t.toUpper() : t.toLower(); }

    void fill(int x, int y, const QColor& c) { p_.fillRect(QRect(x, y, r_.xbox, r_.ybox), c); }
    void frame(int x, int y) { frameRect(p_, x, y, r_.xbox + 1, r_.ybox + 1, kFrame); }

    void drawNumber(int i, int j, int x, int y)
    {
        const int n = g_.clnum[i][j];
        if (n <= 0) return;
        p_.setFont(numberStyle_.font);
        p_.setPen(kNumber);
        p_.drawText(QPointF(x + 3, y + (wide_ ? 12 : 9)), QString::number(n));
    }

    void drawPlayerLetter(const QString& t, int x, int y)
    {
        if (t.isEmpty()) return;
        const double w = letterStyle_.metrics.horizontalAdvance(t);
        const double a = letterStyle_.ascent;
        const double bx = x + ((r_.xbox - 1) - w) / 2.0 + 1;
        const double by = wide_ ? y + (a * 1.2 + r_.ybox) / 2.0 + 1 : y + (a * 1.1 + r_.ybox) / 2.0 + 2;
        p_.setFont(letterStyle_.font);
        p_.setPen(kPlayerLetter);
        p_.drawText(QPointF(bx, by), t);
    }

    void drawPeekLetter(const QString& t, int x, int y)
    {
        if (t.isEmpty()) return;
        const double w = peekStyle_.metrics.horizontalAdvance(t);
        const double a = peekStyle_.ascent;
        p_.setFont(peekStyle_.font);
        p_.setPen(kPeekLetter);
        p_.drawText(QPointF(x + (r_.xbox - w) / 2.0, y + (a * 1.1 + r_.ybox) / 2.0), t);
    }

    void reveal(const QString& s, int x, int y)
    {
        fill(x, y, kRevealed);
        frame(x, y);
        drawPeekLetter(cased(s), x, y);
    }

    void drawCell(int i, int j, int x, int y)
    {
        const QString& s = g_.letter[i][j];
        if (s.isEmpty()) {
            if (g_.applyshape != 1) return;
            const int mask = g_.grid[i][j];
            if (mask == 1) fill(x, y, kShapeOutside);
            else if (mask == 2) fill(x, y, kShapeInside);
            frame(x, y);
            return;
        }

        if (g_.newbmp == 1) p_.fillRect(QRect(x + 4, y + 4, r_.xbox, r_.ybox), kShadow);
        if (s == QLatin1String(" ")) fill(x, y, kBlankCell);
        else fill(x, y, dark_ ? kLetterCellDark : kLetterCellLight);
        if (g_.newbmp == 0 && g_.grid[i][j] == 1) fill(x, y, dark_ ? kOutsideLetterDark : kOutsideLetterLight);
        frame(x, y);
        drawNumber(i, j, x, y);

        const bool peek = w_.playgrid[i][j] == 0 && (hints_ == 1 || hints_ == 2 || w_.showsolution == 1);
        if (!peek) {
            const QString& t = g_.pletter[i][j];
            if (w_.letterlength == w_.currentletter && !t.isEmpty()) {
                fill(x, y, highlight_);
                frame(x, y);
            }
            drawNumber(i, j, x, y);
            drawPlayerLetter(cased(t), x, y);
            return;
        }

        if (w_.showsolution == 1) {
            if (s != QLatin1String("~")) drawPeekLetter(cased(s), x, y);
        } else {
            drawPeekLetter(cased(g_.pletter[i][j]), x, y);
        }
        if (hints_ == 1) {
            if (w_.playpick == 0) {
                r_.selectClueFirst = true;
                hints_ = 0;
            } else if (firstLetterNumber_ > 0 && g_.clnum[i][j] == firstLetterNumber_) {
                reveal(s, x, y);
            }
        }
        if (hints_ == 2 && s.size() == 1 && QStringLiteral("AEIOU").contains(s.toUpper())) reveal(s, x, y);
    }

    const Globals& g_;
    const PlayerWndData& w_;
    RenderResult& r_;
    QPainter& p_;
    bool wide_ = false;
    bool dark_ = false;
    QColor highlight_;
    TextStyle numberStyle_, letterStyle_, peekStyle_;
    int hints_ = 0;
    int firstLetterNumber_ = 0;
};

}  // namespace

RenderInput currentInput(QSize canvas, int windowWidth)
{
    RenderInput in;
    in.canvas = canvas;
    in.windowWidth = windowWidth;
    in.appearance.dark = platform::appearance().isDark();
    in.appearance.highlight = platform::appearance().highlight();
    in.devicePixelRatio = platform::screen().devicePixelRatio();
    return in;
}

const QImage& logoPicture()
{
    static const QImage logo(QStringLiteral(":/images/logo.png"));
    return logo;
}

RenderResult renderEmpty(const Globals& g, const PlayerWndData& w, const RenderInput& in)
{
    RenderResult r;
    r.emptyView = true;
    r.pgridx = w.pgridx;
    r.pgridy = w.pgridy;
    const int W = in.canvas.width();
    const int H = in.canvas.height();
    r.xbox = cellSize(W, g.xzone);
    r.ybox = cellSize(H, g.yzone);
    r.picture = newPicture(in, in.appearance.dark ? kBackgroundDark : kBackgroundLight);
    if (r.picture.isNull() || r.xbox < 1 || r.ybox < 1) return r;

    QPainter p(&r.picture);
    // The frames always centre a 25 x 20 block of the computed cell size.
    const int x0 = int((W - limits::kMaxX * r.xbox) / 2.0);
    const int y0 = int((H - limits::kMaxY * r.ybox) / 2.0);
    int row = 0;
    for (int y = y0; y <= H + y0 - r.ybox && row < limits::kMaxY; y += r.ybox) {
        ++row;
        int col = 0;
        for (int x = x0; x <= W + x0 - r.xbox && col < limits::kMaxX; x += r.xbox) {
            ++col;
            frameRect(p, x, y, r.xbox + 1, r.ybox + 1, kFrame);
        }
    }

    if (g.totalwords == 0) {
        const QImage& logo = logoPicture();
        if (!logo.isNull()) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.setOpacity(0.8);
            p.drawImage(QRectF(W / 3.0, H / 4.0, W / 3.0, H / 2.0), logo);
            p.setOpacity(1.0);
        }
    }
    return r;
}

RenderResult render(const Globals& g, const PlayerWndData& w, const RenderInput& in)
{
    if (g.totalwords <= 0) return renderEmpty(g, w, in);

    RenderResult r;
    r.pgridx = w.pgridx;
    r.pgridy = w.pgridy;
    const int W = in.canvas.width();
    const int H = in.canvas.height();
    r.xbox = cellSize(W, g.xzone);
    r.ybox = cellSize(H, g.yzone);

    const bool picture = !g.Clipart.isNull();
    QColor first = kNewPicture;
    if (!picture) first = in.appearance.dark ? kBackgroundDark : kBackgroundLight;
    r.picture = newPicture(in, first);
    if (r.picture.isNull()) return r;

    QPainter p(&r.picture);
    if (picture && g.newbmp == 1) {
        p.setOpacity(0.8);
        p.drawImage(QRectF(0, 0, W, H), g.Clipart);
        p.setOpacity(1.0);
    }
    // A canvas with less than a pixel per cell, or no grid: background only.
    if (r.xbox < 1 || r.ybox < 1) return r;

    // The grid is centred for its full size, even beyond 25 x 20 cells.
    const int x0 = int((W - double(g.xzone) * r.xbox) / 2.0);
    const int y0 = int((H - double(g.yzone) * r.ybox) / 2.0);
    PuzzlePainter cells(g, w, in, r, p);
    cells.drawCells(x0, y0);
    return r;
}

RenderResult drawgrid(Globals& g, PlayerWndData& w, const RenderInput& in)
{
    g.rsMyModule = QStringLiteral("drawgrid");
    RenderResult r = render(g, w, in);
    g.Buffpicture = r.picture;
    w.xbox = r.xbox;
    w.ybox = r.ybox;
    if (r.cornersWritten) {
        w.pgridx = r.pgridx;
        w.pgridy = r.pgridy;
    }
    if (r.selectClueFirst) {
        g.hints = 0;
        platform::dialogs().simpleMessage(QString::fromLatin1(kSelectClueFirst));
    }
    return r;
}

RenderResult drawgrid1(Globals& g, PlayerWndData& w, const RenderInput& in)
{
    g.rsMyModule = QStringLiteral("drawgrid");
    RenderResult r = renderEmpty(g, w, in);
    g.Buffpicture = r.picture;
    w.xbox = r.xbox;
    w.ybox = r.ybox;
    return r;
}

}  // namespace gridview

#include "gridview/GridRenderer.h"

#include "platform/Fonts.h"
#include "platform/Platform.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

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

QColor highlightFill(const Appearance& a)
{
    if (a.dark) return kHighlightDark;
    float h = a.highlight.hsvHueF();
    if (h < 0) h = 0;  // a grey selection colour has no hue
    return QColor::fromHsvF(h, 0.8f, a.highlight.valueF());
}

QFont gridFont(platform::FontRole role, double pointSize)
{
    QFont f = platform::font(role);
    f.setPointSizeF(pointSize > 0 ? pointSize : 1.0);
    return f;
}

// The picture for a drawing: the canvas's size at the given pixel ratio, 32 bits per
// pixel. The previous drawing's memory is drawn over when it fits and nothing else
// holds it; the caller covers every pixel before anything else is drawn.
QImage obtainPicture(const RenderInput& in, QImage recycled)
{
    const qreal dpr = in.devicePixelRatio > 0 ? in.devicePixelRatio : 1.0;
    const int w = std::max(0, in.canvas.width());
    const int h = std::max(0, in.canvas.height());
    const QSize size(int(std::ceil(w * dpr)), int(std::ceil(h * dpr)));
    QImage img;
    if (!recycled.isNull() && recycled.size() == size && recycled.format() == QImage::Format_RGB32 &&
        recycled.isDetached())
        img = std::move(recycled);
    else
        img = QImage(size, QImage::Format_RGB32);
    if (img.isNull()) return img;
    img.setDevicePixelRatio(dpr);
    img.setDotsPerMeterX(kDotsPerMeter72);
    img.setDotsPerMeterY(kDotsPerMeter72);
    return img;
}

// The puzzle's picture stretched over the whole canvas at 80 % opacity on a new (white)
// picture. Kept while the picture, the canvas size and the pixel ratio stay the same,
// so a drawing only copies it.
const QImage& blendedBackground(const QImage& clipart, const QImage& target)
{
    struct Blend {
        qint64 key = 0;
        QSize size;
        qreal dpr = 0;
        QImage image;
    };
    thread_local Blend cache;
    const qreal dpr = target.devicePixelRatio();
    if (cache.image.isNull() || cache.key != clipart.cacheKey() || cache.size != target.size() || cache.dpr != dpr) {
        QImage img(target.size(), target.format());
        img.setDevicePixelRatio(dpr);
        img.fill(kNewPicture);
        {
            QPainter p(&img);
            p.setOpacity(0.8);
            p.drawImage(QRectF(QPointF(0, 0), img.deviceIndependentSize()), clipart);
        }
        cache = Blend{clipart.cacheKey(), target.size(), dpr, std::move(img)};
    }
    return cache.image;
}

// Cell size along one axis: floor((extent - 5) / cells); 0 for a grid size of 0 or less.
int cellSize(int extent, int cells)
{
    if (cells <= 0) return 0;
    const double v = std::floor(double(extent - 5) / double(cells));
    return v < 0 ? 0 : int(v);
}

// Text is drawn from its ink, rasterised once per string, font size, colour and pixel
// ratio and kept for the run (large glyphs on a high-density screen would otherwise be
// filled as outlines on every drawing).
struct TextInk {
    QRect box;                 // inked device pixels, relative to the baseline's left end
    std::vector<uchar> alpha;  // coverage over box, row by row
    QRgb colour = 0;
    double advance = 0;        // width of the text in logical pixels

    // The ink laid `passes` times over a plain background, row by row over box; made on
    // first use for each background.
    const quint32* over(QRgb background, int passes) const
    {
        for (const Composite& c : composites)
            if (c.background == background && c.passes == passes) return c.pixels.data();
        Composite c{background, passes, std::vector<quint32>(alpha.size())};
        for (size_t k = 0; k < alpha.size(); ++k) {
            quint32 p = background;
            for (int n = 0; n < passes; ++n) p = blend(p, alpha[k]);
            c.pixels[k] = p;
        }
        composites.push_back(std::move(c));
        return composites.back().pixels.data();
    }

    // The ink's colour at coverage a over the opaque pixel p.
    quint32 blend(quint32 p, quint32 a) const
    {
        if (a == 0) return p;
        if (a == 255) return colour | 0xff000000u;
        const quint32 na = 255 - a;
        const quint32 r = (qRed(colour) * a + qRed(p) * na + 127) / 255;
        const quint32 g = (qGreen(colour) * a + qGreen(p) * na + 127) / 255;
        const quint32 b = (qBlue(colour) * a + qBlue(p) * na + 127) / 255;
        return 0xff000000u | (r << 16) | (g << 8) | b;
    }

private:
    struct Composite {
        QRgb background;
        int passes;
        std::vector<quint32> pixels;
    };
    mutable std::vector<Composite> composites;
};

// Solid rectangles and text written straight into a 32-bit picture. Coordinates are
// logical pixels; edges map to device pixels by rounding, so neighbouring rectangles
// tile without gaps at any pixel ratio. Everything is clipped to the picture.
class Pixels {
public:
    explicit Pixels(QImage& img)
        : bits_(img.bits()), bpl_(img.bytesPerLine()), w_(img.width()), h_(img.height()),
          dpr_(img.devicePixelRatio())
    {
    }

    void fill(int x, int y, int w, int h, const QColor& c) { fill(x, y, w, h, c.rgb()); }

    void fill(int x, int y, int w, int h, QRgb c)
    {
        if (w <= 0 || h <= 0) return;
        const int x0 = std::max(0, edge(x)), x1 = std::min(w_, edge(x + w));
        const int y0 = std::max(0, edge(y)), y1 = std::min(h_, edge(y + h));
        if (x0 >= x1 || y0 >= y1) return;
        const int n = x1 - x0;
        if (n <= 8) {
            for (int row = y0; row < y1; ++row) {
                quint32* d = line(row) + x0;
                for (int k = 0; k < n; ++k) d[k] = c;
            }
            return;
        }
        // Wide spans are copied from a row already filled with the colour.
        const quint32* src = filledRow(c);
        for (int row = y0; row < y1; ++row) std::memcpy(line(row) + x0, src, size_t(n) * sizeof(quint32));
    }

    // Outline of a w x h pixel rectangle whose top-left pixel is (x, y).
    void frame(int x, int y, int w, int h, const QColor& c)
    {
        const QRgb rgb = c.rgb();
        fill(x, y, w, 1, rgb);
        fill(x, y + h - 1, w, 1, rgb);
        fill(x, y + 1, 1, h - 2, rgb);
        fill(x + w - 1, y + 1, 1, h - 2, rgb);
    }

    // Device pixels of the logical rectangle (x, y, w, h).
    QRect deviceRect(int x, int y, int w, int h) const
    {
        return QRect(QPoint(edge(x), edge(y)), QPoint(edge(x + w) - 1, edge(y + h) - 1));
    }

    // Device pixels that text inks with the left end of its baseline at logical (bx, by).
    QRect textRect(const TextInk& ink, double bx, double by) const { return ink.box.translated(anchor(bx, by)); }

    // Lays the ink `passes` times with the left end of its baseline at logical (bx, by),
    // taken to the nearest device pixel. When every pixel below it is known to hold
    // `background`, the rows are copied from the ink's precomposed pixels.
    void text(const TextInk& ink, double bx, double by, int passes, std::optional<QRgb> background = {})
    {
        if (ink.box.isEmpty()) return;
        const QRect r = textRect(ink, bx, by);
        const int x0 = std::max(0, r.left()), x1 = std::min(w_, r.right() + 1);
        const int y0 = std::max(0, r.top()), y1 = std::min(h_, r.bottom() + 1);
        if (x0 >= x1 || y0 >= y1) return;
        const int bw = ink.box.width();
        if (background) {
            const quint32* src = ink.over(*background, passes);
            for (int y = y0; y < y1; ++y)
                std::memcpy(line(y) + x0, src + (y - r.top()) * bw + (x0 - r.left()), size_t(x1 - x0) * sizeof(quint32));
            return;
        }
        for (int y = y0; y < y1; ++y) {
            quint32* d = line(y);
            const uchar* a = ink.alpha.data() + (y - r.top()) * bw - r.left();
            for (int x = x0; x < x1; ++x)
                for (int n = 0; n < passes; ++n) d[x] = ink.blend(d[x], a[x]);
        }
    }

private:
    int edge(int v) const { return dpr_ == 1.0 ? v : int(std::lround(v * dpr_)); }
    QPoint anchor(double bx, double by) const { return QPoint(int(std::lround(bx * dpr_)), int(std::lround(by * dpr_))); }
    quint32* line(int row) { return reinterpret_cast<quint32*>(bits_ + row * bpl_); }

    const quint32* filledRow(QRgb c)
    {
        for (const auto& [colour, row] : rows_)
            if (colour == c) return row.data();
        rows_.emplace_back(c, std::vector<quint32>(size_t(w_), quint32(c)));
        return rows_.back().second.data();
    }

    uchar* bits_;
    qsizetype bpl_;
    int w_, h_;
    qreal dpr_;
    std::vector<std::pair<QRgb, std::vector<quint32>>> rows_;
};

struct TextKey {
    QString text;
    QString family;
    int size;       // point size in 1/1000
    QRgb colour;
    int ratio;      // pixel ratio in 1/1000
    bool operator==(const TextKey&) const = default;
};

struct TextKeyHash {
    size_t operator()(const TextKey& k) const noexcept
    {
        return qHash(k.text) ^ (size_t(k.size) * 1000003u) ^ (size_t(k.colour) * 7919u) ^ size_t(k.ratio);
    }
};

QImage probeDevice()
{
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    probe.setDotsPerMeterX(kDotsPerMeter72);
    probe.setDotsPerMeterY(kDotsPerMeter72);
    return probe;
}

class TextInks {
public:
    const TextInk& get(const QString& text, const QFont& font, const QColor& colour, qreal dpr)
    {
        const TextKey key{text, font.family(), int(std::lround(font.pointSizeF() * 1000)), colour.rgb(),
                          int(std::lround(dpr * 1000))};
        auto it = map_.find(key);
        if (it != map_.end()) return it->second;
        if (map_.size() > kMaxEntries) map_.clear();
        return map_.emplace(key, make(text, font, colour, dpr)).first->second;
    }

private:
    static constexpr size_t kMaxEntries = 600;

    static TextInk make(const QString& text, const QFont& font, const QColor& colour, qreal dpr)
    {
        const QImage probe = probeDevice();
        TextInk ink;
        ink.colour = colour.rgb() & 0x00ffffffu;
        ink.advance = QFontMetricsF(font, &probe).horizontalAdvance(text);

        // Rasterise at the device's size, the baseline's left end on a pixel corner.
        QFont deviceFont = font;
        deviceFont.setPointSizeF(font.pointSizeF() * dpr);
        const QRectF bounds = QFontMetricsF(deviceFont, &probe).boundingRect(text);
        const QPoint origin(int(std::floor(bounds.left())) - 2, int(std::floor(bounds.top())) - 2);
        QImage img(int(std::ceil(bounds.width())) + 5, int(std::ceil(bounds.height())) + 5,
                   QImage::Format_ARGB32_Premultiplied);
        img.setDotsPerMeterX(kDotsPerMeter72);
        img.setDotsPerMeterY(kDotsPerMeter72);
        img.fill(Qt::transparent);
        {
            QPainter p(&img);
            p.setFont(deviceFont);
            p.setPen(Qt::white);
            p.drawText(QPointF(-origin.x(), -origin.y()), text);
        }
        // Keep the inked rectangle only.
        int left = img.width(), right = -1, top = img.height(), bottom = -1;
        for (int y = 0; y < img.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                if (qAlpha(line[x]) == 0) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        if (right < 0) return ink;
        ink.box = QRect(QPoint(left, top), QPoint(right, bottom)).translated(origin);
        ink.alpha.reserve(size_t(ink.box.width()) * size_t(ink.box.height()));
        for (int y = top; y <= bottom; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = left; x <= right; ++x) ink.alpha.push_back(uchar(qAlpha(line[x])));
        }
        return ink;
    }

    std::unordered_map<TextKey, TextInk, TextKeyHash> map_;
};

TextInks& textInks()
{
    thread_local TextInks cache;
    return cache;
}

// One text style of a drawing: font, colour and the font's ascent.
struct TextStyle {
    QFont font;
    QColor colour;
    double ascent = 0;
};

TextStyle makeStyle(platform::FontRole role, double pointSize, const QColor& colour)
{
    TextStyle s;
    s.font = gridFont(role, pointSize);
    s.colour = colour;
    const QImage probe = probeDevice();
    s.ascent = QFontMetricsF(s.font, &probe).ascent();
    return s;
}

class PuzzlePainter {
public:
    PuzzlePainter(const Globals& g, const PlayerWndData& w, const RenderInput& in, RenderResult& r,
                  Pixels& px, qreal dpr)
        : g_(g), w_(w), r_(r), px_(px), dpr_(dpr)
    {
        wide_ = in.windowWidth >= kWideWindow;
        dark_ = in.appearance.dark;
        highlight_ = highlightFill(in.appearance).toRgb();  // converted once, not per cell
        numberStyle_ = makeStyle(platform::FontRole::GridNumbers, wide_ ? 12.0 : 8.0, kNumber);
        letterStyle_ = makeStyle(platform::FontRole::GridLetters, (wide_ ? 0.7 : 0.6) * r.ybox, kPlayerLetter);
        peekStyle_ = makeStyle(platform::FontRole::GridLetters, 0.7 * std::min(r.xbox, r.ybox), kPeekLetter);
        hints_ = g.hints;
        firstLetterNumber_ = startNumberOfCurrentWord();
    }

    // True when drawing cell (i, j) starts by covering its whole square.
    bool coversCell(int i, int j) const
    {
        if (!g_.letter[i][j].isEmpty()) return true;
        return g_.applyshape == 1 && (g_.grid[i][j] == 1 || g_.grid[i][j] == 2);
    }

    void drawCells(int x0, int y0, int cols, int rows)
    {
        cols_ = cols;
        rows_ = rows;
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

    // Fills the cell's square; until the next fill, the square inside the frame holds
    // that colour wherever no text of the cell has been laid.
    void fill(int x, int y, const QColor& c)
    {
        px_.fill(x, y, r_.xbox, r_.ybox, c);
        plain_ = c.rgb();
        interior_ = px_.deviceRect(x + 1, y + 1, r_.xbox - 1, r_.ybox - 1);
        inked_ = QRect();
    }

    // Lays text in the current cell, from precomposed pixels where it falls on the plain
    // fill alone.
    void lay(const TextInk& t, double bx, double by, int passes = 1)
    {
        const QRect r = px_.textRect(t, bx, by);
        std::optional<QRgb> background;
        if (interior_.contains(r) && !inked_.intersects(r)) background = plain_;
        px_.text(t, bx, by, passes, background);
        if (!r.isEmpty()) inked_ = inked_.united(r);
    }

    // A cell's frame is the outline of (xbox + 1) x (ybox + 1) pixels: its right and
    // bottom lines are the next cells' left and top lines. A framed neighbour, drawn
    // later, fills over that shared line and draws it again, so the line is drawn here
    // only where the neighbour draws no frame; the final picture is the same.
    void frame(int i, int j, int x, int y)
    {
        const QRgb c = kFrame.rgb();
        px_.fill(x, y, r_.xbox + 1, 1, c);
        px_.fill(x, y + 1, 1, r_.ybox, c);
        if (!framed(i + 1, j)) px_.fill(x + r_.xbox, y + 1, 1, r_.ybox, c);
        if (!framed(i, j + 1)) px_.fill(x + 1, y + r_.ybox, r_.xbox - 1, 1, c);
    }

    // True when cell (i, j) of the drawn range draws a frame.
    bool framed(int i, int j) const
    {
        if (i > cols_ || j > rows_) return false;
        return g_.applyshape == 1 || !g_.letter[i][j].isEmpty();
    }

    const TextInk& ink(const TextStyle& style, const QString& text)
    {
        return textInks().get(text, style.font, style.colour, dpr_);
    }

    void drawNumber(int i, int j, int x, int y, int passes = 1)
    {
        const int n = g_.clnum[i][j];
        if (n <= 0) return;
        lay(ink(numberStyle_, QString::number(n)), x + 3, y + (wide_ ? 12 : 9), passes);
    }

    void drawPlayerLetter(const QString& t, int x, int y)
    {
        if (t.isEmpty()) return;
        const TextInk& tp = ink(letterStyle_, t);
        const double a = letterStyle_.ascent;
        const double bx = x + ((r_.xbox - 1) - tp.advance) / 2.0 + 1;
        const double by = wide_ ? y + (a * 1.2 + r_.ybox) / 2.0 + 1 : y + (a * 1.1 + r_.ybox) / 2.0 + 2;
        lay(tp, bx, by);
    }

    void drawPeekLetter(const QString& t, int x, int y)
    {
        if (t.isEmpty()) return;
        const TextInk& tp = ink(peekStyle_, t);
        const double a = peekStyle_.ascent;
        lay(tp, x + (r_.xbox - tp.advance) / 2.0, y + (a * 1.1 + r_.ybox) / 2.0);
    }

    void reveal(const QString& s, int i, int j, int x, int y)
    {
        fill(x, y, kRevealed);
        frame(i, j, x, y);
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
            frame(i, j, x, y);
            return;
        }

        if (g_.newbmp == 1) px_.fill(x + 4, y + 4, r_.xbox, r_.ybox, kShadow);
        QColor base = s == QLatin1String(" ") ? kBlankCell : dark_ ? kLetterCellDark : kLetterCellLight;
        if (g_.newbmp == 0 && g_.grid[i][j] == 1) base = dark_ ? kOutsideLetterDark : kOutsideLetterLight;

        const bool peek = w_.playgrid[i][j] == 0 && (hints_ == 1 || hints_ == 2 || w_.showsolution == 1);
        if (!peek) {
            // The cell's fill, frame and number, then the highlight over all three with
            // the frame and number again: only the last fill shows, so fill once.
            const QString& t = g_.pletter[i][j];
            const bool highlighted = w_.letterlength == w_.currentletter && !t.isEmpty();
            fill(x, y, highlighted ? highlight_ : base);
            frame(i, j, x, y);
            // Without the highlight the number is drawn twice over itself.
            drawNumber(i, j, x, y, highlighted ? 1 : 2);
            drawPlayerLetter(cased(t), x, y);
            return;
        }

        fill(x, y, base);
        frame(i, j, x, y);
        drawNumber(i, j, x, y);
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
                reveal(s, i, j, x, y);
            }
        }
        if (hints_ == 2 && s.size() == 1 && QStringLiteral("AEIOU").contains(s.toUpper())) reveal(s, i, j, x, y);
    }

    const Globals& g_;
    const PlayerWndData& w_;
    RenderResult& r_;
    Pixels& px_;
    qreal dpr_ = 1.0;
    bool wide_ = false;
    bool dark_ = false;
    QColor highlight_;
    TextStyle numberStyle_, letterStyle_, peekStyle_;
    int hints_ = 0;
    int firstLetterNumber_ = 0;
    int cols_ = 0, rows_ = 0;
    QRgb plain_ = 0;     // the current cell's fill
    QRect interior_;     // device pixels inside its frame
    QRect inked_;        // device pixels that its text has covered since the fill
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

namespace {

// A drawing's start: the corners of the last drawing, the cell size for the canvas and
// the picture to draw into (null when it cannot be had).
RenderResult startDrawing(const Globals& g, const PlayerWndData& w, const RenderInput& in, QImage recycled)
{
    RenderResult r;
    r.pgridx = w.pgridx;
    r.pgridy = w.pgridy;
    r.xbox = cellSize(in.canvas.width(), g.xzone);
    r.ybox = cellSize(in.canvas.height(), g.yzone);
    r.picture = obtainPicture(in, std::move(recycled));
    return r;
}

}  // namespace

RenderResult renderEmpty(const Globals& g, const PlayerWndData& w, const RenderInput& in, QImage recycled)
{
    RenderResult r = startDrawing(g, w, in, std::move(recycled));
    r.emptyView = true;
    const int W = in.canvas.width();
    const int H = in.canvas.height();
    if (r.picture.isNull()) return r;
    r.picture.fill(in.appearance.dark ? kBackgroundDark : kBackgroundLight);
    // Less than a pixel per cell, or no grid: background only.
    if (r.xbox < 1 || r.ybox < 1) return r;

    Pixels px(r.picture);
    // The frames always centre a 25 x 20 block of the computed cell size.
    const int x0 = int((W - limits::kMaxX * r.xbox) / 2.0);
    const int y0 = int((H - limits::kMaxY * r.ybox) / 2.0);
    int row = 0;
    for (int y = y0; y <= H + y0 - r.ybox && row < limits::kMaxY; y += r.ybox) {
        ++row;
        int col = 0;
        for (int x = x0; x <= W + x0 - r.xbox && col < limits::kMaxX; x += r.xbox) {
            ++col;
            px.frame(x, y, r.xbox + 1, r.ybox + 1, kFrame);
        }
    }

    if (g.totalwords == 0) {
        const QImage& logo = logoPicture();
        if (!logo.isNull()) {
            QPainter p(&r.picture);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.setOpacity(0.8);
            p.drawImage(QRectF(W / 3.0, H / 4.0, W / 3.0, H / 2.0), logo);
        }
    }
    return r;
}

RenderResult render(const Globals& g, const PlayerWndData& w, const RenderInput& in, QImage recycled)
{
    if (g.totalwords <= 0) return renderEmpty(g, w, in, std::move(recycled));

    RenderResult r = startDrawing(g, w, in, std::move(recycled));
    const int W = in.canvas.width();
    const int H = in.canvas.height();
    if (r.picture.isNull()) return r;

    const QColor background = in.appearance.dark ? kBackgroundDark : kBackgroundLight;
    const bool picture = !g.Clipart.isNull();
    const bool cellsFit = r.xbox >= 1 && r.ybox >= 1;
    // With a picture the drawing starts from a new, white picture, with the puzzle's
    // picture over it when in force; without one the background is laid below, only
    // where no cell covers it.
    if (picture && g.newbmp == 1) {
        const QImage& blend = blendedBackground(g.Clipart, r.picture);
        std::memcpy(r.picture.bits(), blend.constBits(), size_t(r.picture.sizeInBytes()));
    } else if (picture) {
        r.picture.fill(kNewPicture);
    } else if (!cellsFit) {
        r.picture.fill(background);
    }

    // A canvas with less than a pixel per cell, or no grid: background only.
    if (!cellsFit) return r;

    // The grid is centred for its full size, even beyond 25 x 20 cells; only 25 x 20
    // of them are drawn.
    const int x0 = int((W - double(g.xzone) * r.xbox) / 2.0);
    const int y0 = int((H - double(g.yzone) * r.ybox) / 2.0);
    const int cols = std::min(g.xzone, limits::kMaxX);
    const int rows = std::min(g.yzone, limits::kMaxY);
    Pixels px(r.picture);
    PuzzlePainter cells(g, w, in, r, px, r.picture.devicePixelRatio());

    if (!picture) {
        // The background everywhere except the squares that the cells fill. The far
        // edges reach one pixel beyond the canvas to cover a fractional pixel ratio.
        const int gx1 = x0 + cols * r.xbox;
        const int gy1 = y0 + rows * r.ybox;
        px.fill(0, 0, W + 1, y0, background);
        px.fill(0, gy1, W + 1, H + 1 - gy1, background);
        px.fill(0, y0, x0, gy1 - y0, background);
        px.fill(gx1, y0, W + 1 - gx1, gy1 - y0, background);
        for (int j = 1; j <= rows; ++j)
            for (int i = 1; i <= cols; ++i)
                if (!cells.coversCell(i, j))
                    px.fill(x0 + (i - 1) * r.xbox, y0 + (j - 1) * r.ybox, r.xbox, r.ybox, background);
    }
    cells.drawCells(x0, y0, cols, rows);
    return r;
}

namespace {

// Keeps a finished drawing as the off-screen grid and its on-screen cell size.
void keepDrawing(Globals& g, PlayerWndData& w, const RenderResult& r)
{
    g.Buffpicture = r.picture;
    w.xbox = r.xbox;
    w.ybox = r.ybox;
}

}  // namespace

RenderResult drawgrid(Globals& g, PlayerWndData& w, const RenderInput& in)
{
    g.rsMyModule = QStringLiteral("drawgrid");
    RenderResult r = render(g, w, in, std::move(g.Buffpicture));
    keepDrawing(g, w, r);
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
    RenderResult r = renderEmpty(g, w, in, std::move(g.Buffpicture));
    keepDrawing(g, w, r);
    return r;
}

}  // namespace gridview

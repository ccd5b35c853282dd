/*
 * Converts the bounds file's text to and from Bounds and decides where the main window opens. The
 * stored bounds are used, clamped to the size limits, when they fit the available area; otherwise
 * the window gets a default placement at 70 % of the area. keepOnScreen then pulls a position onto
 * the area. The file is written through QSaveFile, so a failed write leaves the previous file as
 * it was.
 */
#include "app/WindowPlacement.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace placement {

std::optional<Bounds> parseBounds(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // Trimming also strips the CR of CRLF files; only trailing empty lines are then dropped before
    // the count check.
    for (QString& l : lines) l = l.trimmed();
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    if (lines.size() != 4) return std::nullopt;
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = lines[i].toInt(&ok, 10);
        // A value that is not a number or exceeds int fails the whole file.
        if (!ok) return std::nullopt;
    }
    return Bounds{v[0], v[1], v[2], v[3]};
}

QString formatBounds(const Bounds& b)
{
    // The order is width, height, top, left, matching the order parseBounds reads back.
    return QStringLiteral("%1\n%2\n%3\n%4\n").arg(b.width).arg(b.height).arg(b.top).arg(b.left);
}

int seventyPercent(int avail) { return int(std::trunc(double(avail) * 0.7)); }

int maximumWidth(int availWidth, int minWidth)
{
    return std::max(minWidth, int(std::trunc(double(availWidth) * 0.95)));
}

bool onScreen(const Bounds& b, const QRect& avail, int chrome)
{
    if (avail.width() < b.left + b.width) return false;
    if (avail.height() < b.top + chrome + b.height) return false;
    return b.left >= 0 && b.top >= 0;
}

namespace {
// When hi is below lo, lo wins: bounded(5000, 900, 800) is 900.
int bounded(int v, int lo, int hi) { return std::max(lo, std::min(v, std::max(lo, hi))); }
}  // namespace

Placement place(const std::optional<Bounds>& stored, const QRect& avail, const SizeLimits& limits, int chrome)
{
    if (stored) {
        Bounds b = *stored;
        b.width = bounded(b.width, limits.minWidth, limits.maxWidth);
        b.height = bounded(b.height, limits.minHeight, limits.maxHeight);
        // The on-screen test uses the clamped size, not the stored one.
        if (onScreen(b, avail, chrome)) return Placement{double(b.left), double(b.top), b.width, b.height, true};
    }
    Placement p;
    // With the default limits, the area (0,0,1920,1040) gives 1344x728, left 288, and top min(156,
    // 0) = 0.
    p.width = bounded(seventyPercent(avail.width()), limits.minWidth, limits.maxWidth);
    p.height = bounded(seventyPercent(avail.height()), limits.minHeight, limits.maxHeight);
    const double al = avail.left();
    const double at = avail.top();
    p.left = al + (avail.width() - p.width) * 0.5;
    p.top = std::min(at + (at + avail.height() - p.height) * 0.5, 2 * at);
    return p;
}

QPoint keepOnScreen(const QPoint& pos, const QSize& frame, const QRect& avail)
{
    const int right = avail.left() + avail.width();
    const int bottom = avail.top() + avail.height();
    int x = pos.x();
    int y = pos.y();
    // At x 1500, a 600-wide frame on an area ending at 1920 moves to x 1320.
    if (x + frame.width() > right) x = right - frame.width();
    if (y + frame.height() > bottom) y = bottom - frame.height();
    // A window larger than the area keeps its top-left corner on it.
    return QPoint(std::max(x, avail.left()), std::max(y, avail.top()));
}

std::optional<Bounds> readBoundsFile(const QString& folder)
{
    if (folder.isEmpty()) return std::nullopt;
    QFile f(QDir(folder).filePath(QLatin1String(kBoundsFileName)));
    if (!f.exists() || !f.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
    // The file is four short lines; anything much longer is not ours.
    const QByteArray data = f.read(256);
    return parseBounds(QString::fromUtf8(data));
}

bool writeBoundsFile(const QString& folder, const Bounds& b)
{
    // mkpath creates any missing parent folders and succeeds if the folder already exists.
    if (folder.isEmpty() || !QDir().mkpath(folder)) return false;
    QSaveFile f(QDir(folder).filePath(QLatin1String(kBoundsFileName)));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    f.write(formatBounds(b).toUtf8());
    // Until commit replaces the old file, it stays intact; a write error makes commit return
    // false.
    return f.commit();
}

}  // namespace placement

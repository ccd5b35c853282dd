/*
 * Resolves each picture name to a resource file once and caches the result, misses included, for
 * the whole run. SVG files are kept as renderers and drawn as vectors. Other files are decoded to
 * images. Each found file is also wrapped as an icon.
 */
#include "app/Pictures.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <memory>

namespace pictures {
namespace {

struct Entry {
    QString path;
    std::shared_ptr<QSvgRenderer> svg;  // vector pictures
    QImage bitmap;                      // everything else
    QIcon icon;
};

Entry& entry(const QString& name)
{
    static QHash<QString, Entry> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return *it;
    Entry e;
    // The first existing candidate wins: icons before images, and svg before png within each
    // folder.
    for (const char* folder : {"icons", "images"}) {
        for (const char* ext : {"svg", "png"}) {
            const QString candidate = QStringLiteral(":/%1/%2.%3").arg(QLatin1String(folder), name, QLatin1String(ext));
            if (e.path.isEmpty() && QFile::exists(candidate)) e.path = candidate;
        }
    }
    if (e.path.endsWith(QLatin1String(".svg"))) {
        e.svg = std::make_shared<QSvgRenderer>(e.path);
        // An SVG that fails to parse keeps its path, so exists() stays true but draw() paints
        // nothing.
        if (!e.svg->isValid()) e.svg.reset();
    } else if (!e.path.isEmpty()) {
        e.bitmap.load(e.path);
    }
    if (!e.path.isEmpty()) e.icon = QIcon(e.path);
    // A name that is not found is cached with an empty path too, so each miss is searched only
    // once.
    return *cache.insert(name, e);
}

}  // namespace

QString path(const QString& name) { return entry(name).path; }

bool exists(const QString& name) { return !entry(name).path.isEmpty(); }

QIcon icon(const QString& name) { return entry(name).icon; }

void draw(QPainter& p, const QRectF& target, const QString& name)
{
    Entry& e = entry(name);
    if (e.svg) {
        e.svg->setAspectRatioMode(Qt::IgnoreAspectRatio);
        e.svg->render(&p, target);
    } else if (!e.bitmap.isNull()) {
        p.drawImage(target, e.bitmap, QRectF(e.bitmap.rect()));
    }
}

QImage image(const QString& name, const QSize& size, qreal ratio)
{
    if (!exists(name) || size.isEmpty()) return {};
    // Example: size 16x16 at ratio 2 gives a 32x32 buffer. The buffer reports a 16x16 logical
    // size, and the picture is drawn into that logical rectangle.
    QImage out(size * ratio, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    out.setDevicePixelRatio(ratio);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    draw(p, QRectF(QPointF(0, 0), QSizeF(size)), name);
    return out;
}

}  // namespace pictures

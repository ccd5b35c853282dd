#pragma once
// Pictures among the application's resources, looked up by name ("SaveIcon2") the
// first time they are needed and held for the rest of the run. A name is searched as
// icons/<name>.svg, icons/<name>.png, images/<name>.svg and images/<name>.png.

#include <QIcon>
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

namespace pictures {

// Resource path of the picture, "" when there is none.
QString path(const QString& name);
bool exists(const QString& name);
// The picture as an icon (null icon when missing).
QIcon icon(const QString& name);
// Draws the whole picture stretched into `target` (proportions not kept). Draws
// nothing when the picture is missing.
void draw(QPainter& p, const QRectF& target, const QString& name);
// The picture rendered at `size` logical pixels for a screen of `ratio`.
QImage image(const QString& name, const QSize& size, qreal ratio = 1.0);

}  // namespace pictures

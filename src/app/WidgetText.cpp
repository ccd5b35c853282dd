/*
 * Stores a control's text size, in form units, as a dynamic property and sets its font to that
 * size times 0.75 points. Reading the size back prefers the property, then the font's point size
 * converted back, then its pixel size.
 */
#include "app/WidgetText.h"

#include <QFont>
#include <QVariant>
#include <QWidget>

namespace ui {
namespace {
constexpr char kProperty[] = "zzpTextSize";
constexpr double kPointsPerUnit = 0.75;
}  // namespace

void setTextSize(QWidget* w, double size)
{
    if (!w || size <= 0) return;
    w->setProperty(kProperty, size);
    QFont f = w->font();
    // A size of 14 gives 10.5 points.
    f.setPointSizeF(size * kPointsPerUnit);
    w->setFont(f);
}

double textSize(const QWidget* w)
{
    if (!w) return 0;
    const QVariant v = w->property(kProperty);
    if (v.isValid()) return v.toDouble();
    const QFont f = w->font();
    if (f.pointSizeF() > 0) return f.pointSizeF() / kPointsPerUnit;
    // A font sized in pixels reports no point size, so its pixel size is returned.
    return f.pixelSize();
}

}  // namespace ui

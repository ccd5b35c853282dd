/*
 * Keeps text drawn in a fixed colour readable by checking its WCAG contrast against the background
 * its role is drawn on. setTextColour gives each widget at most one TextColourKeeper as a direct
 * child; the keeper applies the colour at once and again after each palette change of the widget.
 * For each role, applyTextColour picks the wanted colour, else the application palette's colour
 * for that role, else black or white, and writes it to the Active and Inactive groups only.
 */
#include "app/ReadableText.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

double channel(double v)
{
    // Turns an sRGB channel into linear light. For example, 0.5 becomes ((0.5+0.055)/1.055)^2.4,
    // about 0.214.
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

QPalette::ColorRole backgroundOf(QPalette::ColorRole text)
{
    switch (text) {
    case QPalette::Text: return QPalette::Base;
    case QPalette::ButtonText: return QPalette::Button;
    default: return QPalette::Window;
    }
}

bool applyTextColour(QWidget* w, const QColor& wanted, const QList<QPalette::ColorRole>& roles)
{
    QPalette p = w->palette();
    const QPalette system = QApplication::palette(w);
    bool changed = false;
    for (const QPalette::ColorRole role : roles) {
        const QColor background = p.color(QPalette::Active, backgroundOf(role));
        const QColor text = readableOn(background, wanted, system.color(QPalette::Active, role));
        // Disabled text keeps the palette's own colour.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            // Skipping colours that are already set explicitly avoids a setPalette, and with it
            // one more PaletteChange, when nothing would change.
            if (p.color(group, role) == text && p.isBrushSet(group, role)) continue;
            p.setColor(group, role, text);
            changed = true;
        }
    }
    if (changed) w->setPalette(p);
    return changed;
}

// Applies the colour again whenever the widget's palette changes (the application's
// palette turning dark or light).
class TextColourKeeper : public QObject {
    Q_OBJECT
public:
    // Being a child of the widget, the keeper is destroyed with it and can be found again by
    // setTextColour.
    TextColourKeeper(QWidget* w, const QColor& wanted, const QList<QPalette::ColorRole>& roles)
        : QObject(w), widget_(w), wanted_(wanted), roles_(roles)
    {
        w->installEventFilter(this);
    }
    void set(const QColor& wanted, const QList<QPalette::ColorRole>& roles)
    {
        wanted_ = wanted;
        roles_ = roles;
        applyTextColour(widget_, wanted_, roles_);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // A palette change arrives once the widget has taken up the application's new
        // palette; the change made here raises one more, which changes nothing.
        if (watched == widget_ && e->type() == QEvent::PaletteChange && !applying_) {
            applying_ = true;
            applyTextColour(widget_, wanted_, roles_);
            applying_ = false;
        }
        // The event is never swallowed, so the widget handles its palette change as usual.
        return false;
    }

private:
    QWidget* widget_;
    QColor wanted_;
    QList<QPalette::ColorRole> roles_;
    bool applying_ = false;
};

}  // namespace

double relativeLuminance(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // For example, black on white gives (1+0.05)/(0+0.05) = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& background, const QColor& wanted, const QColor& fallback)
{
    if (contrastRatio(wanted, background) >= kReadableContrast) return wanted;
    // For example, black on a background of luminance 0.02 gives (0.02+0.05)/(0+0.05) = 1.4, below
    // 4.5, so the fallback is tried next.
    if (fallback.isValid() && contrastRatio(fallback, background) >= kReadableContrast) return fallback;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // On a tie, black is chosen.
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

void setTextColour(QWidget* w, const QColor& wanted, std::initializer_list<QPalette::ColorRole> roles)
{
    if (!w) return;
    const QList<QPalette::ColorRole> list(roles);
    // Only a keeper that is a direct child of w is reused, so a keeper owned by a child widget is
    // never taken for this one.
    if (auto* keeper = w->findChild<TextColourKeeper*>(QString(), Qt::FindDirectChildrenOnly)) {
        keeper->set(wanted, list);
        return;
    }
    auto* keeper = new TextColourKeeper(w, wanted, list);
    keeper->set(wanted, list);
}

}  // namespace ui

#include "ReadableText.moc"

/*
 * Manages the one save notice. A function-local static QPointer holds the open notice: instance
 * builds one only while that pointer is null, and existing just reads it. The constructor builds
 * the message label, the one-shot timer and the icon. It then centres the window over its parent,
 * starts the timer and shows the window. On timeout the window closes, and because it deletes
 * itself on close, the pointer clears and the next save builds a fresh notice.
 */
#include "app/SaveprogressWnd.h"

#include "app/App.h"
#include "app/Pictures.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace {
QPointer<SaveprogressWnd>& current()
{
    // QPointer becomes null by itself when the notice is destroyed.
    static QPointer<SaveprogressWnd> notice;
    return notice;
}
}  // namespace

SaveprogressWnd* SaveprogressWnd::instance(QWidget* parent)
{
    // A reused notice is neither shown again nor retimed here; Show brings it forward.
    if (!current()) current() = new SaveprogressWnd(parent);
    return current();
}

SaveprogressWnd* SaveprogressWnd::existing() { return current(); }

SaveprogressWnd::SaveprogressWnd(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("SaveprogressWnd"));
    // Without this, a closed notice would stay alive and instance would keep returning it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(App::kSave());
    setFixedSize(378, 87);

    staticText1_ = new QLabel(App::kSaveOK(), this);
    staticText1_->setObjectName(QStringLiteral("StaticText1"));
    staticText1_->setGeometry(20, 31, 278, 45);
    staticText1_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    staticText1_->setWordWrap(true);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    // It fires once per start, so the notice closes only once.
    timer1_->setSingleShot(true);
    timer1_->setInterval(kLifetimeMs);
    connect(timer1_, &QTimer::timeout, this, &SaveprogressWnd::Timer1_Action);

    imageWell1_ = new QLabel(this);
    imageWell1_->setObjectName(QStringLiteral("ImageWell1"));
    imageWell1_->setGeometry(310, 20, 48, 46);
    imageWell1_->setAlignment(Qt::AlignCenter);
    imageWell1_->setPixmap(pictures::icon(QStringLiteral("SaveIcon2")).pixmap(QSize(44, 44)));

    if (parent) {
        const QRect p = parent->frameGeometry();
        // A parent frame centred at (500,400) places the 378x87 notice at (311,357).
        move(p.center() - QPoint(width() / 2, height() / 2));
    }
    // The timer starts with the window.
    timer1_->start();
    show();
}

SaveprogressWnd::~SaveprogressWnd() = default;

void SaveprogressWnd::Show()
{
    show();
    raise();
}

// Closing deletes the notice, which is what clears current().
void SaveprogressWnd::Timer1_Action() { close(); }

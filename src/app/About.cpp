/*
 * Builds the About window: a fixed 320 x 387 window holding a two-tab panel (About and Credits)
 * whose labels, buttons and picture canvases are laid out in window coordinates and then shifted
 * into their tab page. Only one window exists at a time. current() keeps a guarded pointer to it,
 * and instance() creates a window only when that pointer is null. Because the window deletes
 * itself on close, the next call after closing builds a new one. Both buttons run their actions
 * through runGuarded. Any deactivation closes the window.
 */
#include "app/About.h"

#include "app/App.h"
#include "app/AppConfig.h"
#include "app/Links.h"
#include "app/Pictures.h"
#include "platform/Fonts.h"
#include "platform/Platform.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QUrl>
#include <QUrlQuery>

namespace {

// The single About window. A QPointer becomes null once its window is destroyed, so instance() and
// existing() never return a deleted window.
QPointer<About>& current()
{
    static QPointer<About> window;
    return window;
}

// A canvas that draws a picture: unscaled from the top-left corner, or stretched over
// the whole canvas.
class PictureCanvas : public QWidget {
public:
    PictureCanvas(const QString& picture, bool stretch, QWidget* parent)
        : QWidget(parent), picture_(picture), stretch_(stretch)
    {
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // An unstretched picture is drawn into a fixed 66 x 63 box, the size the hat canvas is
        // given. A stretched one fills the widget, such as the 155 x 190 logo.
        const QRectF target = stretch_ ? QRectF(rect()) : QRectF(0, 0, 66, 63);
        pictures::draw(p, target, picture_);
    }

private:
    QString picture_;
    bool stretch_;
};

QFont systemFont(double size)
{
    QFont f;
    // The size is scaled by 0.75 to give a point size, so 12 becomes 9 points.
    f.setPointSizeF(size * 0.75);
    return f;
}

}  // namespace

About* About::instance(QWidget* parent)
{
    // The constructor calls show(), so a newly created window is already visible when it is
    // returned.
    if (!current()) current() = new About(parent);
    return current();
}

About* About::existing() { return current(); }

About::About(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("About"));
    // Closing deletes the window, and that also clears the pointer held by current().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(platform::programName());
    setFixedSize(320, 387);
    // version must be set here, before staticText7_ is built from it and before bugReportUrl()
    // reads it.
    version = App::versionNumber();

    tabPanel1_ = new QTabWidget(this);
    tabPanel1_->setObjectName(QStringLiteral("TabPanel1"));
    tabPanel1_->setGeometry(12, 4, 297, 363);
    QFont arial = platform::font(platform::FontRole::AboutWindow);
    arial.setPointSizeF(12 * 0.75);
    tabPanel1_->tabBar()->setFont(arial);
    auto* aboutPage = new QWidget;
    auto* creditsPage = new QWidget;
    tabPanel1_->addTab(aboutPage, QStringLiteral("About"));
    tabPanel1_->addTab(creditsPage, QStringLiteral("Credits"));
    tabPanel1_->setCurrentIndex(0);
    // Controls are given in window coordinates; a page starts below the tab bar.
    const QPoint page(12 + 1, 4 + tabPanel1_->tabBar()->sizeHint().height() + 1);
    // The page origin is (13, 4 + tab bar height + 1). With a 20-pixel tab bar, for example, the
    // hat's window position (32, 42) becomes (19, 17) inside its page.
    auto place = [&](QWidget* w, int x, int y, int wd, int ht) { w->setGeometry(x - page.x(), y - page.y(), wd, ht); };

    auto* hat = new PictureCanvas(QStringLiteral("ZanPHat60x601x"), false, aboutPage);
    hat->setObjectName(QStringLiteral("Canvas1"));
    place(hat, 32, 42, 66, 63);

    auto* name = new QLabel(platform::programName(), aboutPage);
    name->setObjectName(QStringLiteral("StaticText1"));
    QFont big = platform::font(platform::FontRole::AboutWindow);
    big.setPointSizeF(24 * 0.75);
    big.setBold(true);
    name->setFont(big);
    name->setAlignment(Qt::AlignCenter);
    name->setWordWrap(true);
    place(name, 120, 42, 169, 61);

    auto* rights = new QLabel(config::rightsNotice(), aboutPage);
    rights->setObjectName(QStringLiteral("StaticText3"));
    rights->setFont(systemFont(12));
    rights->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    rights->setWordWrap(true);
    place(rights, 32, 111, 257, 133);

    emailButton_ = new QPushButton(App::kAbout(), aboutPage);
    emailButton_->setObjectName(QStringLiteral("EmailButton"));
    emailButton_->setFont(systemFont(12));
    emailButton_->setAutoDefault(false);
    place(emailButton_, 56, 319, 208, 24);
    connect(emailButton_, &QPushButton::clicked, this, [this] { runGuarded([this] { EmailButton_Action(); }); });

    velkButton_ = new QPushButton(App::kAbout1(), aboutPage);
    velkButton_->setObjectName(QStringLiteral("VelkButton"));
    velkButton_->setFont(systemFont(12));
    velkButton_->setAutoDefault(false);
    place(velkButton_, 56, 283, 208, 24);
    connect(velkButton_, &QPushButton::clicked, this, [this] { runGuarded([this] { VelkButton_Action(); }); });
    // The e-mail button comes first in tab order even though the web button sits above it.
    setTabOrder(emailButton_, velkButton_);

    staticText7_ = new QLabel(QStringLiteral("V") + version, aboutPage);
    staticText7_->setObjectName(QStringLiteral("StaticText7"));
    staticText7_->setFont(systemFont(12));
    staticText7_->setAlignment(Qt::AlignCenter);
    place(staticText7_, 32, 239, 250, 20);

    auto* credits = new QLabel(QStringLiteral("Zuzedavev Zandor player is used to play crosswords created by "
                                              "Zuzedavev Zandor V7 and above.\n\nProgramming By\n") +
                                   config::programmer(),
                               creditsPage);
    credits->setObjectName(QStringLiteral("StaticText10"));
    credits->setFont(systemFont(12));
    credits->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    credits->setWordWrap(true);
    place(credits, 35, 253, 254, 102);

    auto* logo = new PictureCanvas(QStringLiteral("zandorlogo"), true, creditsPage);
    logo->setObjectName(QStringLiteral("Canvas3"));
    place(logo, 83, 47, 155, 190);

    // Centres this window on the parent's frame, using this window's fixed size. Without a parent,
    // the position is left to the system.
    if (parent) {
        const QRect p = parent->frameGeometry();
        move(p.center() - QPoint(width() / 2, height() / 2));
    }
    show();
}

void About::Show()
{
    show();
    raise();
    activateWindow();
}

QUrl About::bugReportUrl() const
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(config::supportEmail());
    // Subject and body are percent-encoded on their own before they are joined, so none of their
    // characters can be read as query syntax. StrictMode then sets the already encoded text.
    const QByteArray subject = QUrl::toPercentEncoding(QStringLiteral("Bug Report V") + version);
    const QByteArray body = QUrl::toPercentEncoding(QStringLiteral("State:- Problem; OS Type; Machine Specs; Printer"));
    url.setQuery(QString::fromLatin1("subject=" + subject + "&body=" + body), QUrl::StrictMode);
    return url;
}

QString About::mailFailedMessage() { return App::kBugMailFailed(); }

QString About::mailFailedExplanation(const QString& recipient) { return App::kBugMailFailed1().arg(recipient); }

void About::EmailButton_Action()
{
    // The About window may close during the hand-over (the program that takes the link
    // may come to the front while the opener waits for its answer) or while the box
    // shows: nothing here may use the window after the hand-over.
    const QUrl mail = bugReportUrl();
    // mail.path() is the support address, which the failure explanation names as the recipient.
    openLink(mail, mailFailedMessage(), mailFailedExplanation(mail.path()));
}

void About::VelkButton_Action()
{
    // As with the e-mail, the window may close during the hand-over.
    openWebPage(QUrl(config::homePage()));
}

void About::Event_Deactivate() { close(); }

bool About::event(QEvent* e)
{
    // Losing activation closes the window, so clicking anywhere else dismisses it. The event is
    // still passed on to QWidget::event.
    if (e->type() == QEvent::WindowDeactivate) Event_Deactivate();
    return QWidget::event(e);
}

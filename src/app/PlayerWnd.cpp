// The main window: its form, controls, window events, drops and the hooks that the
// window-free puzzle code calls.
#include "app/PlayerWnd.h"

#include "app/App.h"
#include "app/DocumentAcceptance.h"
#include "app/MainControls.h"
#include "app/Pictures.h"
#include "app/PlayerMenuBar.h"
#include "app/ReadableText.h"
#include "app/Resizer.h"
#include "app/SaveprogressWnd.h"
#include "app/Toolbar2.h"
#include "app/WidgetText.h"
#include "app/WindowPlacement.h"
#include "model/Globals.h"
#include "platform/Fonts.h"
#include "platform/Platform.h"
#include "platform/qt/QtPlatform.h"
#include "solving/ui/ClueListBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <cmath>

namespace {

PlayerWnd*& currentInstance()
{
    static PlayerWnd* window = nullptr;
    return window;
}

QFont formFont(platform::FontRole role, double size)
{
    QFont f = platform::font(role);
    f.setPointSizeF(size * 0.75);
    return f;
}

// The first local file of a drag, "" when it carries none.
QString firstFile(const QMimeData* item)
{
    if (!item) return {};
    for (const QUrl& url : item->urls())
        if (url.isLocalFile()) return url.toLocalFile();
    return {};
}

}  // namespace

// ---- The one instance ---------------------------------------------------------------

PlayerWnd::PlayerWnd(QWidget* parent) : QMainWindow(parent), resizer_(std::make_unique<Resizer>())
{
    currentInstance() = this;
    setThePlayerWindow(this);
    platform::QtPlatform::setSheetParent(this);
    quitRequest = [] { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); };

    Layout();
    CreateControls();
    AddMenuHandlers();
    qApp->installEventFilter(this);

    // The controls' Open handlers, then the window's.
    AcrossST_Open();
    Canvas2_Open();
    Event_Open();
}

PlayerWnd::~PlayerWnd()
{
    qApp->removeEventFilter(this);
    if (currentInstance() == this) currentInstance() = nullptr;
    if (thePlayerWindow() == this) setThePlayerWindow(nullptr);
    if (platform::QtPlatform::sheetParent() == this) platform::QtPlatform::setSheetParent(nullptr);
}

PlayerWnd* PlayerWnd::instance()
{
    if (!currentInstance()) {
        auto* w = new PlayerWnd;
        w->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    return currentInstance();
}

PlayerWnd* PlayerWnd::existing() { return currentInstance(); }

// ---- Form ------------------------------------------------------------------------------

void PlayerWnd::Layout()
{
    menuBar_ = new PlayerMenuBar(this);
    setMenuBar(menuBar_);
    setObjectName(QStringLiteral("PlayerWnd"));
    setWindowTitle(designTitle());
    setWindowIcon(pictures::icon(QStringLiteral("zandorplayer")));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint | Qt::WindowFullscreenButtonHint);
    setUnifiedTitleAndToolBarOnMac(true);
    setAcceptDrops(true);

    auto* area = new ui::ContentArea(this);
    area->setObjectName(QStringLiteral("PlayerWndContent"));
    area->setMinimumSize(kMinWidth, kMinHeight);
    area->onPaint = [this] { Event_Paint(); };
    area->onResize = [this] {
        Event_Resizing();
        Event_Resized();
    };
    area->onDrop = [this](const QMimeData* m) { runGuarded([&] { Event_DropObject(m); }); };
    content_ = area;
    setCentralWidget(content_);
    content_->resize(kDesignWidth, kDesignHeight);
}

void PlayerWnd::CreateControls() { _CreateControls0(); }

QLabel* PlayerWnd::createLabel(const QString& name, const QRect& geometry, const QString& text,
                               Qt::Alignment alignment)
{
    auto* l = new QLabel(text, content_);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setFont(formFont(platform::FontRole::FormLabels, 14));
    ui::setTextSize(l, 14);
    l->setAlignment(alignment | Qt::AlignVCenter);
    l->setWordWrap(false);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    l->setFocusPolicy(Qt::NoFocus);
    l->setAttribute(Qt::WA_TranslucentBackground);
    ui::setTextColour(l, Qt::black);
    return l;
}

QPushButton* PlayerWnd::createHiddenButton(const QString& name, const QRect& geometry, const QString& text)
{
    auto* b = new QPushButton(text, content_);
    b->setObjectName(name);
    b->setGeometry(geometry);
    b->setEnabled(false);
    b->setVisible(false);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

ClueListBox* PlayerWnd::createClueList(const QString& name, const QRect& geometry)
{
    auto* list = new ClueListBox(content_);
    list->setObjectName(name);
    list->setGeometry(geometry);
    list->setFont(formFont(platform::FontRole::ClueLists, 12));
    ui::setTextSize(list, 12);
    list->setColumnCount(2);
    list->setRowCount(0);
    list->horizontalHeader()->setVisible(false);
    list->verticalHeader()->setVisible(false);
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->horizontalHeader()->setStretchLastSection(true);
    list->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->setShowGrid(true);
    list->setGridStyle(Qt::DotLine);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setDragEnabled(false);
    list->setDragDropMode(QAbstractItemView::NoDragDrop);
    list->setWordWrap(true);
    list->setFocusPolicy(Qt::StrongFocus);
    list->setFrameShape(QFrame::StyledPanel);
    list->setToolTip(QStringLiteral("Select a clue, double click to see long clues."));
    list->installEventFilter(this);  // column widths 12 % and 88 %
    return list;
}

void PlayerWnd::_CreateControls0()
{
    // Controls in creation order, which is also their stacking order (first lowest).
    // The rounded panel that holds the grid and the clue lists.
    roundRectangle1_ = new ui::RoundRectPanel(content_);
    roundRectangle1_->setObjectName(QStringLiteral("RoundRectangle1"));
    roundRectangle1_->setGeometry(20, 45, 760, 531);
    // The headings of the Down and Across clue lists.
    downST_ = createLabel(QStringLiteral("DownST"), QRect(566, 313, 194, 24), App::kDDownClue(), Qt::AlignLeft);
    acrossST_ = createLabel(QStringLiteral("AcrossST"), QRect(566, 56, 194, 24), App::kDAcrossClue(), Qt::AlignLeft);
    // The Across clue list.
    acrossLBox_ = createClueList(QStringLiteral("AcrossLBox"), QRect(536, 82, 224, 210));
    // The grid frame; drops on it open documents.
    canvas2_ = new ui::GridFrame(content_);
    canvas2_->setObjectName(QStringLiteral("Canvas2"));
    canvas2_->setGeometry(40, 65, 475, 484);
    canvas2_->onDrop = [this](const QMimeData* m) { runGuarded([&] { Canvas2_DropObject(m); }); };
    // The grid canvas inside the frame, which shows the rendered grid.
    canvas1_ = new ui::GridCanvas(content_);
    canvas1_->setObjectName(QStringLiteral("Canvas1"));
    canvas1_->setGeometry(50, 75, 455, 464);
    canvas1_->onDrop = canvas2_->onDrop;
    // The Down clue list.
    downLBox_ = createClueList(QStringLiteral("DownLBox"), QRect(536, 339, 224, 210));
    // The race clock, ticking every second, and the one-shot end of a peek.
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(1000);
    timer1_->setSingleShot(false);
    connect(timer1_, &QTimer::timeout, this, [this] { runGuarded([this] { Timer1_Action(); }); });
    timer2_ = new QTimer(this);
    timer2_->setObjectName(QStringLiteral("Timer2"));
    timer2_->setInterval(4000);
    timer2_->setSingleShot(true);
    connect(timer2_, &QTimer::timeout, this, [this] { runGuarded([this] { Timer2_Action(); }); });
    // The toolbar.
    buildToolbar();
    // The "Current Clue:" caption.
    staticText2_ = createLabel(QStringLiteral("StaticText2"), QRect(20, 18, 126, 24), App::kDCurrentClue(),
                               Qt::AlignRight);
    // Hidden, disabled buttons of the form that nothing shows or presses.
    pushButton1_ = createHiddenButton(QStringLiteral("PushButton1"), QRect(693, 574, 80, 20), QStringLiteral("Break"));
    // A one-shot timer that fires three seconds after the window is built; nothing depends on it.
    timer3_ = new QTimer(this);
    timer3_->setObjectName(QStringLiteral("Timer3"));
    timer3_->setInterval(3000);
    timer3_->setSingleShot(true);
    // The peek counter and its caption.
    hintcntLabel_ = createLabel(QStringLiteral("HintcntLabel"), QRect(625, 18, 95, 24), App::kDHintCount(),
                                Qt::AlignRight);
    hintcnt1_ = createLabel(QStringLiteral("Hintcnt1"), QRect(727, 18, 34, 24), QStringLiteral("0"), Qt::AlignLeft);
    // Two more hidden buttons.
    pushButton2_ = createHiddenButton(QStringLiteral("PushButton2"), QRect(609, 574, 80, 22), QStringLiteral("New"));
    pushButton3_ =
        createHiddenButton(QStringLiteral("PushButton3"), QRect(506, 574, 98, 20), QStringLiteral("DrawRefresh"));
    // The current-clue line, which also shows the load prompt.
    currentClueEF_ = createLabel(QStringLiteral("CurrentClueEF"), QRect(151, 18, 462, 24), QString(), Qt::AlignLeft);
    // The last hidden button, on the current-clue line.
    showAnswersBtn_ =
        createHiddenButton(QStringLiteral("ShowAnswersBtn"), QRect(533, 20, 80, 20), QStringLiteral("ShowAns"));

    setTabOrder(acrossLBox_, downLBox_);
    connectClueListHandlers();

    // Timers run as designed until the Open handler stops them.
    timer1_->start();
    timer2_->start();
    timer3_->start();
}

void PlayerWnd::buildToolbar()
{
    toolbar21_ = new Toolbar2(this);
    addToolBar(Qt::TopToolBarArea, toolbar21_);
    connect(toolbar21_, &QToolBar::actionTriggered, this,
            [this](QAction* item) { runGuarded([&] { Toolbar21_Action(item); }); });
}

// ---- Size and place ---------------------------------------------------------------------

int PlayerWnd::chromeHeight() const
{
    if (isVisible() && content_->height() > 0) return std::max(0, height() - content_->height());
    int h = 0;
    if (menuBar_ && !menuBar_->isNativeMenuBar()) h += menuBar_->sizeHint().height();
    if (toolbar21_) h += toolbar21_->sizeHint().height();
    return h;
}

QSize PlayerWnd::contentSize() const { return content_->size(); }

void PlayerWnd::setContentSize(int width, int height)
{
    width = std::clamp(width, kMinWidth, std::max(kMinWidth, maximumWidth()));
    height = std::clamp(height, kMinHeight, kMaxHeight);
    const int chrome = chromeHeight();
    resize(width, height + chrome);
    if (!isVisible()) content_->resize(width, height);
}

void PlayerWnd::setContentWidth(int width) { setContentSize(width, contentSize().height()); }
void PlayerWnd::setContentHeight(int height) { setContentSize(contentSize().width(), height); }

void PlayerWnd::initwindow()
{
    const QRect avail = platform::screen().availableGeometry();
    const auto stored = placement::readBoundsFile(platform::paths().preferencesDir());
    placement::SizeLimits limits{kMinWidth, kMinHeight, std::min(kMaxWidth, std::max(kMinWidth, maximumWidth())), kMaxHeight};
    // The stored size is the content area's; the menu bar and toolbar come on top of it.
    const placement::Placement p = placement::place(stored, avail, limits, chromeHeight());
    setContentSize(p.width, p.height);
    move(int(std::trunc(p.left)), int(std::trunc(p.top)));
}

void PlayerWnd::SaveWin()
{
    const QSize s = contentSize();
    placement::writeBoundsFile(platform::paths().preferencesDir(), placement::Bounds{s.width(), s.height(), y(), x()});
}

// ---- Window events -------------------------------------------------------------------------

void PlayerWnd::Event_Open()
{
    Globals& g = theGlobals();
    // Drops of both document kinds on the window (the grid frame takes its own).
    setAcceptDrops(true);
    content_->setAcceptDrops(true);
    // Register with the resizer at the design size.
    myID = resizer_->InitWin(content_, QSize(kDesignWidth, kDesignHeight));
    bIHaveBeenInited = true;
    // Grid size and scale references.
    g.xzone = 25;
    g.yzone = 20;
    g.oldx = 800;
    g.oldy = 540;
    // The saved place, or the default one; a failure here must not stop the rest.
    try {
        initwindow();
    } catch (...) {
        placement::SizeLimits limits{kMinWidth, kMinHeight, kMaxWidth, kMaxHeight};
        const auto p = placement::place(std::nullopt, platform::screen().availableGeometry(), limits);
        setContentSize(p.width, p.height);
        move(int(p.left), int(p.top));
    }
    // Reset the player.
    init();
    // 70 % of the available area; at most 95 % of its width.
    const QRect avail = platform::screen().availableGeometry();
    setContentWidth(placement::seventyPercent(avail.width()));
    setContentHeight(placement::seventyPercent(avail.height()));
    setMaximumWidth(placement::maximumWidth(avail.width(), kMinWidth));
    setMaximumHeight(kMaxHeight + chromeHeight());
    // The stored place was tested with the stored size; at this size the window may
    // reach past the screen's edge, and is moved back onto it.
    move(placement::keepOnScreen(pos(), QSize(width(), contentSize().height() + chromeHeight()), avail));
    hmax = contentSize().height();
    // Upper-case letters, both timers stopped, the puzzle counted as saved and the
    // first word current.
    plettercase = 1;
    timer2_->stop();
    timer1_->stop();
    g.gsavecrossword = true;
    playpick = 1;
    oldplaypick = 1;
}

void PlayerWnd::applyTheme()
{
    dark_ = platform::appearance().isDark();
    static_cast<ui::ContentArea*>(content_)->setDark(dark_);
    roundRectangle1_->setFillColor(dark_ ? QColor(29, 29, 29) : QColor(255, 255, 255));
    // The labels are transparent: the two headings lie on the rounded panel, the others
    // on the window's background. Their black text gives way where it would not read.
    for (QLabel* l : {downST_, acrossST_, staticText2_, hintcntLabel_, hintcnt1_, currentClueEF_}) {
        const bool onPanel = l == downST_ || l == acrossST_;
        const QColor background = onPanel ? roundRectangle1_->fillColor() : ui::ContentArea::backgroundFor(dark_);
        if (l->palette().color(QPalette::Window) != background) {
            QPalette p = l->palette();
            p.setColor(QPalette::Window, background);
            l->setPalette(p);
        }
        ui::setTextColour(l, Qt::black);
    }
}

void PlayerWnd::Event_Paint()
{
    applyTheme();
    // The grid is rendered after the paint, never inside it: rendering may end in a
    // message box, and no box may open from inside painting.
    scheduleRender();
}

void PlayerWnd::scheduleRender()
{
    if (renderPending_) return;
    renderPending_ = true;
    QTimer::singleShot(0, this, [this] {
        renderPending_ = false;
        runGuarded([this] { renderGrid(); });
    });
}

void PlayerWnd::renderGrid()
{
    if (theGlobals().totalwords != 0) {
        drawgrid();
        restoreSelectionHighlight();
    } else {
        drawgrid1();
    }
}

void PlayerWnd::Event_Activate()
{
    renderGrid();
    content_->update();
}

void PlayerWnd::Event_Resizing()
{
    // Each resize step records the size that the finished resize compares with.
    // Qt reports one resize per step, so the step and the finish come together and
    // the comparison is with the size of the previous step.
}

void PlayerWnd::Event_Resized()
{
    if (!bIHaveBeenInited) return;
    Globals& g = theGlobals();
    resizer_->ResizeWindow(myID, content_, true);
    const QSize s = contentSize();
    if (g.oldx > 0) g.pscalex = double(s.width()) / g.oldx;
    if (g.oldy > 0) g.pscaley = double(s.height()) / g.oldy;
    const double size = float(0.7 * currentClueEF_->height());
    for (QLabel* l : {staticText2_, acrossST_, downST_, currentClueEF_, hintcntLabel_, hintcnt1_})
        ui::setTextSize(l, size);
    resized = false;
    g.oldx = s.width();
    g.oldy = s.height();
    renderGrid();
    content_->update();
}

void PlayerWnd::Event_Close() {}

bool PlayerWnd::Event_CancelClose()
{
    switch (askToSaveChanges()) {
    case PromptOutcome::Stopped:
        return true;
    case PromptOutcome::SavedMeanwhile:
        SaveWin();
        return false;
    case PromptOutcome::Proceed:
        newLetGo_.reset();  // quitting lets the changes go for good
        if (quitRequest) quitRequest();
        SaveWin();
        return false;
    }
    return true;
}

void PlayerWnd::closeEvent(QCloseEvent* event)
{
    bool keepOpen = true;
    runGuarded([&] { keepOpen = Event_CancelClose(); });
    if (keepOpen) {
        event->ignore();
        return;
    }
    Event_Close();
    event->accept();
}

bool PlayerWnd::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) runGuarded([this] { Event_Activate(); });
    return QMainWindow::event(e);
}

bool PlayerWnd::eventFilter(QObject* watched, QEvent* e)
{
    // Menu states are brought up to date before a shortcut is acted on.
    if (e->type() == QEvent::ShortcutOverride) {
        auto* w = qobject_cast<QWidget*>(watched);
        if ((w && w->window() == this) || watched == static_cast<QObject*>(windowHandle())) runGuarded([this] { Event_EnableMenuItems(); });
    }
    // The clue lists' two columns share the width 12 % / 88 %.
    if (e->type() == QEvent::Resize && (watched == acrossLBox_ || watched == downLBox_)) {
        auto* list = static_cast<ClueListBox*>(watched);
        list->setColumnWidth(0, std::max(1, list->viewport()->width() * 12 / 100));
    }
    return QMainWindow::eventFilter(watched, e);
}

void PlayerWnd::AcrossST_Open()
{
    const double pscaley = theGlobals().pscaley;
    ui::setTextSize(acrossST_, pscaley < 1 ? 12 : float(12 * pscaley));
}

void PlayerWnd::Canvas2_Open()
{
    canvas2_->setAcceptDrops(true);
    canvas1_->setAcceptDrops(true);
}

// ---- Documents from the desktop ---------------------------------------------------------------

void PlayerWnd::Event_DropObject(const QMimeData* item)
{
    const QString file = firstFile(item);
    if (file.isEmpty() || documents::accept(file) == documents::Accepted::No) {
        Globals::MessageOk(App::kFileTypeErrorMsg(), App::kFileTypeErrorMsg1(), QString());
        return;
    }
    openDroppedDocument(file);
}

// Drops on the toolbar and the window's other edges count as drops on the window.
void PlayerWnd::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()) e->acceptProposedAction();
}

void PlayerWnd::dropEvent(QDropEvent* e)
{
    if (!e->mimeData()) return;
    e->acceptProposedAction();
    runGuarded([&] { Event_DropObject(e->mimeData()); });
}

void PlayerWnd::Canvas2_DropObject(const QMimeData* item)
{
    const QString file = firstFile(item);
    if (file.isEmpty()) {
        Globals::MessageOk(App::kFileTypeErrorMsg(), App::kFileTypeErrorMsg1(), QString());
        return;
    }
    if (documents::accept(file) == documents::Accepted::No) {
        platform::dialogs().simpleMessage(QStringLiteral("File type not recognised"));
        return;
    }
    openDroppedDocument(file);
}

// ---- PlayerWindow hooks ------------------------------------------------------------------------

void PlayerWnd::setWindowTitleText(const QString& title) { setWindowTitle(title); }
int PlayerWnd::windowWidth() const { return contentSize().width(); }
int PlayerWnd::windowHeight() const { return contentSize().height(); }
void PlayerWnd::invalidateCanvas() { canvas1_->update(); }
void PlayerWnd::refreshCanvas() { canvas1_->repaint(); }
void PlayerWnd::stopPeekTimer() { timer2_->stop(); }
void PlayerWnd::setCurrentClueText(const QString& text) { currentClueEF_->setText(text); }

void PlayerWnd::setLabelTextSize(double size)
{
    for (QLabel* l : {staticText2_, acrossST_, downST_, currentClueEF_, hintcntLabel_, hintcnt1_})
        ui::setTextSize(l, float(size));
}

void PlayerWnd::setPeekCounterText(const QString& text) { hintcnt1_->setText(text); }

void PlayerWnd::enableFileMenuItems()
{
    for (QAction* a : {FileSave(), FileSaveAs(), FilePrint()})
        if (a) a->setEnabled(true);
}

void PlayerWnd::showSaveNotice()
{
    SaveprogressWnd* notice = SaveprogressWnd::instance(this);
    notice->Show();
}

/*
 * Builds and runs the auto-create window: a fixed-size form of buttons, menus, a word-count field
 * and a picture box, all placed at absolute positions. Each button click, menu change and picture
 * drop reaches one handler method through runGuarded. Only one window is open at a time. It is
 * held in a function-local QPointer that instance() fills and that closeEvent and the destructor
 * clear. Create turns the menus and the window's earlier words into a request for
 * generator::createPuzzle, which may close the window midway. The picture handlers read files
 * through PictureFile, ask the stretch question, and write the result into the shared Globals
 * picture fields that the picture box paints from.
 */
#include "generator/ui/AutoDictWnd.h"

#include "app/App.h"
#include "app/FindLocale.h"
#include "app/Pictures.h"
#include "app/PlayerWnd.h"
#include "app/ReadableText.h"
#include "app/SelectAllField.h"
#include "app/WidgetText.h"
#include "generator/AutoCreate.h"
#include "generator/WordSelection.h"
#include "generator/ui/PictureFile.h"
#include "model/Globals.h"
#include "platform/Fonts.h"
#include "platform/Platform.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImageReader>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>

#include <functional>

namespace autocreate {

// The picture box: shows the puzzle's picture stretched over the whole box, and takes
// dropped picture files. Transparent, so the white frame behind it shows when there is
// no picture.
class PictureBox : public QWidget {
public:
    explicit PictureBox(QWidget* parent) : QWidget(parent)
    {
        // NoFocus keeps the box out of keyboard focus; accepting drops is what makes the drag and
        // drop events below arrive at all.
        setFocusPolicy(Qt::NoFocus);
        setAcceptDrops(true);
    }
    // Set by the window's connectHandlers; while it is unset, a drop is still accepted but nothing
    // happens.
    std::function<void(const QMimeData*)> onDrop;

    // Drops of pictures, and of files whose first one is a picture file.
    static bool accepts(const QMimeData* m)
    {
        // A URL list decides the answer only when its first entry is a local file, and then only
        // the file name counts. In every other case, including a remote first URL, the answer
        // falls back to whether raw image data is present.
        if (!m) return false;
        if (m->hasUrls()) {
            const QList<QUrl> urls = m->urls();
            if (!urls.isEmpty() && urls.first().isLocalFile()) return isPictureFileName(urls.first().toLocalFile());
        }
        return m->hasImage();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Paints straight from the shared Globals picture, so code that changes Clipart only has
        // to call update() on the box. The picture is drawn over the whole rect, whatever
        // g.stretch holds. A null picture paints nothing, leaving the white frame behind visible.
        const QImage& picture = theGlobals().Clipart;
        if (picture.isNull()) return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(rect()), picture);
    }
    void dragEnterEvent(QDragEnterEvent* e) override
    {
        // Accepting the proposed action on enter and on every move is what lets the drop itself be
        // delivered.
        if (accepts(e->mimeData())) e->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent* e) override
    {
        if (accepts(e->mimeData())) e->acceptProposedAction();
    }
    void dropEvent(QDropEvent* e) override
    {
        // The same test is applied again, so a drop is acknowledged and forwarded only for data
        // that passes it.
        if (!accepts(e->mimeData())) return;
        e->acceptProposedAction();
        if (onDrop) onDrop(e->mimeData());
    }
};

}  // namespace autocreate

namespace {

// The one open window, shared by instance(), existing(), closeEvent and the destructor. Because it
// is a QPointer, it reads as null once that window has been deleted.
QPointer<AutoDictWnd>& current()
{
    static QPointer<AutoDictWnd> window;
    return window;
}

// The frame of the picture box: white, with a black border one unit wide.
class FrameRect : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(QPen(Qt::black, 1));
        // A one-unit pen outlines one pixel beyond a rect's width and height. Shrinking the rect
        // by one keeps the right and bottom lines inside the widget, so the border sits on the
        // frame's outermost pixels.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// The program's logo, kept in proportion and centred.
class LogoWell : public QWidget {
public:
    explicit LogoWell(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        static const QString name = QStringLiteral("zandorlogo");
        // The logo's natural size is read from its file on every paint. An unreadable size becomes
        // 1×1, so the logo is then fitted as a square filling the shorter side.
        QSizeF natural = QImageReader(pictures::path(name)).size();
        if (natural.isEmpty()) natural = QSizeF(1, 1);
        const QSizeF fitted = natural.scaled(QSizeF(size()), Qt::KeepAspectRatio);
        // Centres the fitted size. Example: a 200×100 logo in the 75×75 well scales to 75×37.5 and
        // is placed at x 0, y 18.75.
        const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        pictures::draw(p, target, name);
    }
};

// Menu rows arrive as one newline-separated text; empty pieces are dropped, so "a\nb\n\nc\n" gives
// exactly the three rows a, b and c.
QStringList menuRows(const QString& text) { return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

// The picture and the JPEG bytes a document will carry for it.
void keepPicture(Globals& g, const autocreate::PictureLoad& load)
{
    g.Clipart = load.picture;
    g.ClipartJpeg = load.jpeg;
    // The key is taken from the image just stored, so it pairs the JPEG bytes with that exact
    // QImage. The three fields are written together here.
    g.ClipartJpegKey = g.Clipart.cacheKey();
}

void dropPicture(Globals& g)
{
    // Clears the newbmp flag along with all three picture fields, the key included.
    g.newbmp = 0;
    g.Clipart = QImage();
    g.ClipartJpeg.clear();
    g.ClipartJpegKey = 0;
}

void refusePicture(const QString& path, const autocreate::PictureLoad& load)
{
    // The shared title plus a file-specific explanation; the third text is left empty.
    Globals::MessageOk(autocreate::pictureProblemMessage(), autocreate::pictureProblemExplanation(path, load),
                       QString());
}

// Each filter is a function-local static, built once on first use and returned by reference.
const platform::FileFilter& jpegFiles()
{
    static const platform::FileFilter f{QStringLiteral("image/jpeg"), {QStringLiteral("jpg"), QStringLiteral("jpeg")}};
    return f;
}
const platform::FileFilter& pngFiles()
{
    static const platform::FileFilter f{QStringLiteral("image/png"), {QStringLiteral("png")}};
    return f;
}
const platform::FileFilter& bmpFiles()
{
    static const platform::FileFilter f{QStringLiteral("image/bmp"), {QStringLiteral("bmp")}};
    return f;
}

}  // namespace

// ---- Instance ----------------------------------------------------------------------------

AutoDictWnd* AutoDictWnd::instance(PlayerWnd* main)
{
    // A window is built only when none is open. With a window already open, `main` is ignored and
    // that window is returned, even if a different main window was passed.
    if (!current()) {
        // With no main given, the application's main window becomes the parent and owner of this
        // top-level window.
        auto* w = new AutoDictWnd(main ? main : PlayerWnd::instance());
        // Registered before show() and Event_Open, so existing() already finds the window while
        // they run.
        current() = w;
        w->show();
        // The controls' opening handlers are part of building (the picture box takes
        // drops from the start); then the window's own.
        w->Event_Open();
    }
    return current();
}

AutoDictWnd* AutoDictWnd::existing() { return current(); }

AutoDictWnd::AutoDictWnd(PlayerWnd* main)
    : QWidget(main, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      main_(main)
{
    // Every close deletes the window, which is why each new window starts with fresh properties
    // and controls. The destructor then clears current().
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    if (main) {
        const QRect p = main->frameGeometry();
        // Centres by the window's fixed size. Example: a main frame centred at (800, 500) puts the
        // top-left at (515, 369).
        move(p.center() - QPoint(kWidth / 2, kHeight / 2));
    }
}

AutoDictWnd::~AutoDictWnd()
{
    // Cleared only while it still points here. Deleting an old window, after closeEvent has
    // already let a newer one register, must not wipe out the newer one.
    if (current() == this) current() = nullptr;
}

void AutoDictWnd::Show()
{
    show();
    raise();
    activateWindow();
}

// main_ is a QPointer, so if the main window it named has been deleted, the application's main
// window is used instead.
PlayerWnd* AutoDictWnd::mainWindow() const { return main_ ? main_.data() : PlayerWnd::instance(); }

QWidget* AutoDictWnd::Canvas1() const { return canvas1_; }

void AutoDictWnd::closeEvent(QCloseEvent* event)
{
    // From here on the next use builds a new window; this one is deleted once the
    // event that closed it has been handled.
    if (current() == this) current() = nullptr;
    Event_Close();
    // Accepted unconditionally: nothing in this window can refuse a close.
    event->accept();
    // New's action ends here, whether or not a puzzle was made.
    if (PlayerWnd* main = mainWindow()) main->promptedActionEnded();
}

// ---- Form ----------------------------------------------------------------------------------

void AutoDictWnd::Layout()
{
    setObjectName(QStringLiteral("AutoDictWnd"));
    setWindowTitle(App::kDictionarySearchTitle());
    // 570×262: the area that every absolute geometry in _CreateControls0 is placed in.
    setFixedSize(kWidth, kHeight);
}

void AutoDictWnd::CreateControls()
{
    // Handlers are connected only after every control exists, because connectHandlers dereferences
    // each control pointer.
    _CreateControls0();
    connectHandlers();
}

void AutoDictWnd::_CreateControls0()
{
    auto button = [this](const char* name, const QRect& r, const QString& text, const QString& tip, double size) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(r);
        b->setToolTip(tip);
        // Neither flag is set on any button, so none becomes a default button that a Return key
        // could press. A size of 0 or less leaves the text size as the platform gives it.
        b->setAutoDefault(false);
        b->setDefault(false);
        if (size > 0) ui::setTextSize(b, size);
        return b;
    };
    auto label = [this](const char* name, const QRect& r, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(r);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFont(platform::font(platform::FontRole::AutoCreateWindow));
        ui::setTextSize(l, 12);
        ui::setTextColour(l, Qt::black);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        return l;
    };
    auto menu = [this](const char* name, const QRect& r, const QString& rows) {
        auto* m = new QComboBox(this);
        m->setObjectName(QLatin1String(name));
        m->setGeometry(r);
        m->addItems(menuRows(rows));
        // Index 0 is chosen before connectHandlers runs, so building fires no change handler and
        // each menu starts on its first row.
        m->setCurrentIndex(0);
        return m;
    };

    // The count field starts at "30". Create may rewrite it with the count text that createPuzzle
    // hands back.
    efMaxWords_ = new SelectAllField(QStringLiteral("30"), this);
    efMaxWords_->setObjectName(QStringLiteral("EFMaxWords"));
    efMaxWords_->setGeometry(258, 18, 117, 22);
    efMaxWords_->setAlignment(Qt::AlignCenter);
    ui::setTextSize(efMaxWords_, 12);

    createBtn_ = button("CreateBtn", {402, 220, 148, 22}, App::kOpenDictBtn3(), App::kOpenDictTip1(), 12);
    cancelButton_ = button("CancelButton", {20, 220, 90, 22}, App::kCancel(), QString(), 12);
    openCustomBtn_ = button("OpenCustomBtn", {128, 220, 160, 22}, App::kOpenDictBtn(), App::kOpenDictTip(), 12);
    staticText1_ = label("StaticText1", {107, 17, 139, 20}, App::kSearchDictHelp3());

    imageWell1_ = new LogoWell(this);
    imageWell1_->setObjectName(QStringLiteral("ImageWell1"));
    imageWell1_->setGeometry(20, 13, 75, 75);

    label1_ = label("Label1", {107, 61, 139, 20}, App::kSearchDictHelp4());
    wordlenPopMenu_ = menu("WordlenPopMenu", {258, 61, 117, 20}, App::kOpenDictBtn4());
    label2_ = label("Label2", {107, 105, 139, 20}, App::kSearchDictHelp5());
    suffixPopMenu_ = menu("SuffixPopMenu", {258, 105, 117, 20}, App::kOpenDictBtn5());
    label3_ = label("Label3", {107, 147, 139, 20}, App::kSearchDictHelp6());
    prefixPopupMenu_ = menu("PrefixPopupMenu", {258, 147, 117, 20}, App::kOpenDictBtn6());

    rectangle1_ = new FrameRect(this);
    rectangle1_->setObjectName(QStringLiteral("Rectangle1"));
    rectangle1_->setGeometry(399, 20, 151, 150);

    canvas1_ = new autocreate::PictureBox(this);
    canvas1_->setObjectName(QStringLiteral("Canvas1"));
    canvas1_->setGeometry(407, 27, 135, 135);
    canvas1_->setToolTip(QStringLiteral("Drag 'n Drop A Picture"));

    loadGraphicBtn_ = button("LoadGraphicBtn", {300, 220, 90, 22}, App::kOptionsAddGraphicToolbar(),
                             App::kOptionsAddGraphic(), 0);
    photosBtn_ = button("PhotosBtn", {300, 191, 90, 20}, App::kLoadGraphic1(), App::kLoadGraphic2(), 0);
    removeBtn_ = button("RemoveBtn", {402, 191, 148, 20}, App::kOptionsRemoveGraphic(),
                        App::kOptionsRemoveGraphicToolbar(), 0);

    const QList<QWidget*> order{efMaxWords_,     createBtn_,      cancelButton_,   openCustomBtn_, wordlenPopMenu_,
                                suffixPopMenu_,  prefixPopupMenu_, loadGraphicBtn_, photosBtn_,     removeBtn_};
    // Chains each neighbouring pair, from the count field through to Remove. The labels, the logo
    // and the picture box are left out of the chain.
    for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void AutoDictWnd::connectHandlers()
{
    // Every handler runs inside the application's error boundary.
    auto on = [this](QPushButton* b, void (AutoDictWnd::*handler)()) {
        // The member-function pointer is captured by value, so one lambda serves every button, and
        // each call runs inside runGuarded.
        connect(b, &QPushButton::clicked, this, [this, handler] { runGuarded([this, handler] { (this->*handler)(); }); });
    };
    on(createBtn_, &AutoDictWnd::CreateBtn_Action);
    on(cancelButton_, &AutoDictWnd::CancelButton_Action);
    on(openCustomBtn_, &AutoDictWnd::OpenCustomBtn_Action);
    on(loadGraphicBtn_, &AutoDictWnd::LoadGraphicBtn_Action);
    on(photosBtn_, &AutoDictWnd::PhotosBtn_Action);
    on(removeBtn_, &AutoDictWnd::RemoveBtn_Action);
    auto change = [this](QComboBox* m, void (AutoDictWnd::*handler)()) {
        // The new index is not used; each handler reads its menu's current text for itself.
        connect(m, &QComboBox::currentIndexChanged, this,
                [this, handler] { runGuarded([this, handler] { (this->*handler)(); }); });
    };
    change(wordlenPopMenu_, &AutoDictWnd::WordlenPopMenu_Change);
    change(suffixPopMenu_, &AutoDictWnd::SuffixPopMenu_Change);
    change(prefixPopupMenu_, &AutoDictWnd::PrefixPopupMenu_Change);
    // A plain callback, since PictureBox declares no signals. The mime data pointer is used at
    // once, inside the drop event that owns it.
    canvas1_->onDrop = [this](const QMimeData* m) { runGuarded([this, m] { Canvas1_DropObject(m); }); };
    // The window's cancel button: Escape presses it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape goes through the button's click, so it takes the same guarded Cancel path as a mouse
    // press.
    connect(escape, &QShortcut::activated, cancelButton_, &QPushButton::click);
}

// ---- Opening, Cancel and the menus ---------------------------------------------------------

void AutoDictWnd::Event_Open()
{
    photosBtn_->setVisible(true);
    Globals& g = theGlobals();
    // The locale is asked (and its notice shown) only by the first window of the run.
    if (!g.dictbuild) generator::loadDefaultDictionaryOnce(g, FindLocale());
}

void AutoDictWnd::CancelButton_Action()
{
    // Goes through existing() rather than this. Once closeEvent has cleared current(), a further
    // press does nothing.
    if (AutoDictWnd* w = existing()) w->close();
}

void AutoDictWnd::SuffixPopMenu_Change()
{
    Dictsuffix = generator::menuChoice(suffixPopMenu_->currentText());
    // The suffix and the sound exclude each other: a non-empty suffix disables the sound menu, and
    // choosing a row that gives an empty choice enables it again.
    prefixPopupMenu_->setEnabled(Dictsuffix.isEmpty());
}

void AutoDictWnd::PrefixPopupMenu_Change()
{
    DictPrefix = generator::menuChoice(prefixPopupMenu_->currentText());
    // The mirror of the suffix rule: a non-empty sound disables the suffix menu.
    suffixPopMenu_->setEnabled(DictPrefix.isEmpty());
}

void AutoDictWnd::OpenCustomBtn_Action()
{
    const QString path = generator::openCustomDictionary(theGlobals());
    // An empty path means no dictionary was opened, and the title stays as it was.
    if (!path.isEmpty()) setWindowTitle(path);
}

// ---- Create ---------------------------------------------------------------------------------

void AutoDictWnd::CreateBtn_Action()
{
    Globals& g = theGlobals();
    // The menus are read afresh on every click, and the window's three choice properties are
    // overwritten from the parsed result.
    const generator::SelectionChoices choices = generator::choicesFromMenus(
        wordlenPopMenu_->currentText(), suffixPopMenu_->currentIndex(), suffixPopMenu_->currentText(),
        prefixPopupMenu_->currentIndex(), prefixPopupMenu_->currentText());
    dictwordlen = choices.dictwordlen;
    Dictsuffix = choices.Dictsuffix;
    DictPrefix = choices.DictPrefix;

    generator::CreateRequest request;
    request.countText = efMaxWords_->text();
    request.choices = choices;
    request.xlist = xlist;
    request.languageCode = FindLocale();
    // The window is modeless: the puzzle may have changed since New opened it.
    PlayerWnd* main = mainWindow();
    // The question is asked only if createPuzzle calls the callback, and only the Proceed answer
    // allows the current puzzle to be replaced.
    request.mayReplace = [main] { return main->askToSaveChangesForNew() == PlayerWnd::PromptOutcome::Proceed; };
    // The window closes in the middle of the creation; it is deleted only once this
    // handler has returned to the event loop.
    const generator::CreateOutcome out = generator::createPuzzle(
        g, *main, request, [this] { close(); }, platform::random());
    // A click that made no puzzle leaves the window's words as they were.
    if (out.created) xlist = out.selection.xlist;
    // Unlike xlist, cnt is updated after every click, whether or not a puzzle was made.
    cnt = out.selection.cnt;
    // The field is rewritten only when the outcome carries a count text that is non-empty and
    // differs from what is shown.
    if (!out.selection.countText.isEmpty() && out.selection.countText != efMaxWords_->text())
        efMaxWords_->setText(out.selection.countText);
}

// ---- Background picture ------------------------------------------------------------------

int AutoDictWnd::askStretch()
{
    return Globals::MessageSelect(App::kBackgroundStretchMsg(), App::kBackgroundStretchMsg1(), QString(),
                                  App::kBackgroundStretchMsg2(), App::kCancel(), App::kBackgroundStretchMsg3());
}

void AutoDictWnd::Canvas1_DropObject(const QMimeData* item)
{
    // Only the first item counts, and only a picture file: a picture dragged without
    // a file is not taken.
    if (!item || !item->hasUrls()) return;
    const QList<QUrl> urls = item->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile()) return;
    const QString path = urls.first().toLocalFile();
    if (!autocreate::isPictureFileName(path)) return;
    // The result is ignored: a refused file or a declined stretch question has already left the
    // picture as it was.
    takeDroppedFile(path);
}

bool AutoDictWnd::takeDroppedFile(const QString& path)
{
    Globals& g = theGlobals();
    // The wait cursor covers only the read. The arrow is back before any message box or the
    // stretch question appears.
    platform::cursor().setWait();
    const autocreate::PictureLoad load = autocreate::readPictureFile(path);
    platform::cursor().setArrow();
    if (!load.ok()) {
        refusePicture(path, load);
        return false;
    }
    const int answer = askStretch();
    // Answer 3 takes the picture stretched and answer 1 takes it in proportion. Any other answer
    // leaves the picture as it was, and the box is still repainted.
    const bool taken = answer == 1 || answer == 3;
    if (taken) {
        g.stretch = answer == 3;
        keepPicture(g, load);
        // Unlike the Graphic button's path, a taken drop leaves the shape, the grid and gposition
        // untouched.
        g.newbmp = 1;
    }
    canvas1_->update();
    return taken;
}

void AutoDictWnd::LoadGraphicBtn_Action()
{
    Globals& g = theGlobals();
    // loadpic makes the button toggle: a click while it is set clears the picture at once, without
    // any dialog.
    if (loadpic != 0) {
        loadpic = 0;
        dropPicture(g);
        canvas1_->update();
        return;
    }
    // Set before the dialog opens, so the next click removes the picture whatever this click's
    // outcome.
    loadpic = 1;

    platform::OpenFileSpec request;
    request.initialDir = g.currentgdir.isEmpty() ? platform::paths().documentsDir() : g.currentdir;
    request.prompt = App::kDialogGraphic();
    request.title = App::kOptionsAddGraphic();
    request.filters = {jpegFiles(), pngFiles()};
    request.modality = platform::Modality::Application;
    const QString path = platform::dialogs().openFile(request);
    if (path.isEmpty()) {
        platform::cursor().setArrow();
        return;
    }
    g.currentgdir = path;

    platform::cursor().setWait();
    const autocreate::PictureLoad load = autocreate::readPictureFile(path);
    if (!load.ok()) {
        platform::cursor().setArrow();
        refusePicture(path, load);
        return;
    }
    // The three picture fields are saved before keepPicture overwrites them, so a declined stretch
    // question can put the earlier picture back.
    const QImage previous = g.Clipart;
    const QByteArray previousJpeg = g.ClipartJpeg;
    const qint64 previousKey = g.ClipartJpegKey;
    keepPicture(g, load);

    const int answer = askStretch();
    if (answer == 1 || answer == 3) {
        g.stretch = answer == 3;
        if (g.applyshape == 1) {
            // The picture takes the place of the shape.
            g.applyshape = 0;
            // Both bounds are inclusive, so all (kMaxX+1)×(kMaxY+1) cells are reset. Only letters
            // equal to "~" are emptied; other letters stay.
            for (int x = 0; x <= limits::kMaxX; ++x)
                for (int y = 0; y <= limits::kMaxY; ++y) {
                    g.grid[x][y] = 0;
                    if (g.letter[x][y] == QLatin1String("~")) g.letter[x][y].clear();
                }
            // The loaded puzzle itself has changed.
            if (g.totalwords > 0) g.gsavecrossword = false;
        }
        g.newbmp = 1;
        g.gposition = 0;
    } else {
        // No answer: the picture shown before stays.
        g.Clipart = previous;
        g.ClipartJpeg = previousJpeg;
        g.ClipartJpegKey = previousKey;
    }
    canvas1_->update();
    platform::cursor().setArrow();
}

void AutoDictWnd::PhotosBtn_Action()
{
    platform::OpenFileSpec request;
    // Opens on the Pictures folder and, unlike the Graphic button's dialog, also offers BMP files.
    request.initialDir = platform::paths().picturesDir();
    request.prompt = App::kLoadGraphic2();
    request.title = App::kLoadGraphic1();
    request.filters = {jpegFiles(), pngFiles(), bmpFiles()};
    request.modality = platform::Modality::Application;
    const QString path = platform::dialogs().openFile(request);
    if (path.isEmpty()) return;
    // Handed on as a drop, so this picture skips the shape clearing that the Graphic button does.
    takeDroppedFile(path);
}

void AutoDictWnd::RemoveBtn_Action()
{
    Globals& g = theGlobals();
    // With no picture, loadpic is left as it is. Otherwise it is reset, so the Graphic button's
    // next click adds a picture again.
    if (g.Clipart.isNull()) return;
    loadpic = 0;
    dropPicture(g);
    canvas1_->update();
}

/*
 * Implements the platform's desktop services on Qt. Each service interface (dialogs, cursor,
 * speech, links, random numbers, locale, appearance, screen, folders, file kinds) has a small
 * class here, and QtPlatform's Impl holds one of each and hands out their addresses through
 * services(). One window pointer, kept in a function-local static, is shared by the dialogs and
 * the screen service: Sheet requests become window-modal children of that window, and the screen
 * is the one that window is on. Every dialog runs with exec() and blocks until closed. Links go
 * first to the desktop opener of platform/UrlHandler on Linux, then to QDesktopServices.
 */
#include "platform/qt/QtPlatform.h"

#include "platform/UrlHandler.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPalette>
#include <QPushButton>
#include <QQueue>
#include <QRandomGenerator>
#include <QScreen>
#include <QStandardPaths>
#include <QTextToSpeech>
#include <QWindow>

namespace platform {
namespace {

// The static is built on first use. QPointer turns null by itself when the window is destroyed, so
// later dialogs get no parent rather than a deleted one.
QPointer<QWidget>& sheetParentRef()
{
    static QPointer<QWidget> parent;
    return parent;
}

// Only Sheet requests get a parent. Any other modality, or a Sheet with no window set, gives
// nullptr: a top-level dialog that callers then make application-modal.
QWidget* parentFor(Modality m)
{
    return m == Modality::Sheet ? sheetParentRef().data() : nullptr;
}

// Texts of the player break lines with CR; Qt's boxes break on LF.
QString displayText(QString text)
{
    // CRLF pairs go first. Replacing lone CRs first would turn "a\r\nb" into "a\n\nb", adding an
    // empty line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Builds one Qt filter string per FileFilter, in order. Example: {"Story", ["zblorb", "z5"]} gives
// "Story (*.[zZ][bB][lL][oO][rR][bB] *.[zZ]5)". A filter without extensions gives "Story ()".
QStringList qtNameFilters(const QList<FileFilter>& filters)
{
    QStringList out;
    for (const FileFilter& f : filters) {
        QStringList globs;
        for (const QString& ext : f.extensions) {
            // Case-insensitive glob: *.[zZ][dD][pP]...
            QString g = QStringLiteral("*.");
            for (QChar c : ext) {
                // Only letters have two cases. Digits, dots and other characters are copied as
                // they are.
                if (c.isLetter())
                    g += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
                else
                    g += c;
            }
            globs << g;
        }
        out << QStringLiteral("%1 (%2)").arg(f.displayName, globs.join(QLatin1Char(' ')));
    }
    return out;
}

// Qt's file dialog with its labels as Qt writes them and the request's prompt as a line
// above its own controls. The line is added when Qt's own dialog is shown; a native
// dialog of the desktop has no place for it and shows the title alone. (No Q_OBJECT:
// the desktop's native dialog stays allowed.)
class PromptFileDialog final : public QFileDialog {
public:
    PromptFileDialog(Modality modality, const QString& title, const QString& folder,
                     const QList<FileFilter>& filters, const QString& prompt)
        : QFileDialog(parentFor(modality), title, folder), prompt_(prompt)
    {
        // The type list shows the types' names; their case-blind patterns stay behind them.
        setOption(QFileDialog::HideNameFilterDetails);
        setNameFilters(qtNameFilters(filters));
        // Window modality needs a parent window. A Sheet request made while no sheet window is set
        // falls back to application-modal.
        setWindowModality(modality == Modality::Sheet && parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    }

    // Returns "" when the dialog is cancelled or returns no selection. Otherwise it returns the
    // first selected path; the callers set single-file modes.
    QString run()
    {
        if (exec() != QDialog::Accepted || selectedFiles().isEmpty()) return {};
        return selectedFiles().first();
    }

protected:
    // Runs before every show, but addPromptLine acts at most once. It does nothing when the layout
    // is not a QGridLayout, so a dialog without Qt's grid shows no prompt.
    void showEvent(QShowEvent* event) override
    {
        addPromptLine();
        QFileDialog::showEvent(event);
    }

private:
    void addPromptLine()
    {
        // A Qt grid cannot insert a row. So every item is taken out with its recorded position,
        // then put back one row lower, which frees row 0 for the prompt. takeAt removes items
        // without deleting them, so the same widgets are reused.
        auto* grid = qobject_cast<QGridLayout*>(layout());
        if (prompt_.isEmpty() || promptShown_ || !grid) return;
        // Set before the grid is shifted, so a second show does not move everything down again.
        promptShown_ = true;
        struct Placed {
            QLayoutItem* item;
            int row, column, rowSpan, columnSpan;
        };
        QList<Placed> placed;
        for (int i = 0; i < grid->count(); ++i) {
            // The 0, 0, 1, 1 start values are overwritten by getItemPosition.
            Placed p{grid->itemAt(i), 0, 0, 1, 1};
            grid->getItemPosition(i, &p.row, &p.column, &p.rowSpan, &p.columnSpan);
            placed << p;
        }
        while (grid->count() > 0) grid->takeAt(0);
        for (const Placed& p : placed)
            grid->addItem(p.item, p.row + 1, p.column, p.rowSpan, p.columnSpan, p.item->alignment());
        auto* line = new QLabel(prompt_, this);
        line->setObjectName(QStringLiteral("promptLine"));
        line->setWordWrap(true);
        // Spans every column the grid has now. For example, a three-column grid gives the label
        // columns 0 to 2 of row 0.
        grid->addWidget(line, 0, 0, 1, grid->columnCount());
    }

    QString prompt_;
    bool promptShown_ = false;
};

// Each call builds its dialog on the stack and returns only after the user closes it.
class QtDialogs final : public Dialogs {
public:
    MsgButton message(const MessageSpec& request) override
    {
        QWidget* parent = parentFor(request.modality);
        QMessageBox box(parent);
        box.setWindowTitle(request.title.isEmpty() ? programName() : request.title);
        box.setText(displayText(request.message));
        box.setInformativeText(displayText(request.explanation));
        switch (request.icon) {
        case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
        case Icon::Note: box.setIcon(QMessageBox::Information); break;
        case Icon::Caution: box.setIcon(QMessageBox::Warning); break;
        case Icon::Stop: box.setIcon(QMessageBox::Critical); break;
        }
        box.setWindowModality(request.modality == Modality::Sheet && parent ? Qt::WindowModal
                                                                          : Qt::ApplicationModal);
        // The action button is always present, captioned "OK" when the request gives no caption.
        // Cancel and alternate buttons are optional.
        QPushButton* action = box.addButton(request.actionCaption.isEmpty() ? QStringLiteral("OK")
                                                                         : request.actionCaption,
                                            QMessageBox::AcceptRole);
        QPushButton* cancel = nullptr;
        QPushButton* alternate = nullptr;
        if (request.showAlternate)
            alternate = box.addButton(request.alternateCaption, QMessageBox::DestructiveRole);
        if (request.showCancel) {
            cancel = box.addButton(request.cancelCaption, QMessageBox::RejectRole);
            // Escape presses cancel only when that button exists. Without a cancel button, Escape
            // is left to QMessageBox's own handling.
            box.setEscapeButton(cancel);
        }
        // Uses the requested default only when that button was added. Example: defaultButton
        // Cancel with showCancel false keeps the action button as default.
        QPushButton* preferred = action;
        if (request.defaultButton == MsgButton::Cancel && cancel) preferred = cancel;
        if (request.defaultButton == MsgButton::Alternate && alternate) preferred = alternate;
        box.setDefaultButton(preferred);
        box.exec();
        QAbstractButton* clicked = box.clickedButton();
        if (clicked == action) return MsgButton::Action;
        if (cancel && clicked == cancel) return MsgButton::Cancel;
        if (alternate && clicked == alternate) return MsgButton::Alternate;
        // Reached when the box closed without any of the three buttons being clicked, for example
        // with clickedButton null. A box that has a cancel button reports this as Cancel; one
        // without reports None.
        return cancel ? MsgButton::Cancel : MsgButton::None;
    }

    void simpleMessage(const QString& text) override
    {
        // Always parentless and application-modal, whatever sheet window is set.
        QMessageBox box(nullptr);
        box.setWindowTitle(programName());
        box.setText(displayText(text));
        box.setWindowModality(Qt::ApplicationModal);
        box.addButton(QMessageBox::Ok);
        box.exec();
    }

    QString openFile(const OpenFileSpec& request) override
    {
        PromptFileDialog dlg(request.modality, request.title, request.initialDir, request.filters, request.prompt);
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        dlg.setFileMode(QFileDialog::ExistingFile);
        return dlg.run();
    }

    QString saveFile(const SaveFileSpec& request) override
    {
        PromptFileDialog dlg(request.modality, request.title, request.initialDir, request.filters, request.prompt);
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        // The name as typed, without an ending added and without a question about a file
        // of that name: the program decides the file it writes and asks itself.
        dlg.setOption(QFileDialog::DontConfirmOverwrite);
        // Pre-fills the name field with the suggested name.
        if (!request.suggestedName.isEmpty()) dlg.selectFile(request.suggestedName);
        if (!request.actionCaption.isEmpty()) dlg.setLabelText(QFileDialog::Accept, request.actionCaption);
        if (!request.cancelCaption.isEmpty()) dlg.setLabelText(QFileDialog::Reject, request.cancelCaption);
        return dlg.run();
    }

    bool textInput(const TextInputSpec& request, QString& text) override
    {
        QInputDialog dlg(parentFor(request.modality));
        dlg.setWindowTitle(request.title);
        // The message and explanation share the label, separated by one LF, when both are given.
        dlg.setLabelText(request.explanation.isEmpty() ? request.message
                                                    : request.message + QLatin1Char('\n') + request.explanation);
        dlg.setTextEchoMode(request.masked ? QLineEdit::Password : QLineEdit::Normal);
        // `text` is both the starting value and the result. It is overwritten only on acceptance;
        // a cancel leaves the caller's value as it was.
        dlg.setTextValue(text);
        if (!request.actionCaption.isEmpty()) dlg.setOkButtonText(request.actionCaption);
        if (!request.cancelCaption.isEmpty()) dlg.setCancelButtonText(request.cancelCaption);
        dlg.setWindowModality(request.modality == Modality::Sheet && dlg.parentWidget() ? Qt::WindowModal
                                                                                     : Qt::ApplicationModal);
        if (dlg.exec() != QDialog::Accepted) return false;
        text = dlg.textValue();
        return true;
    }
};

class QtCursor final : public Cursor {
public:
    void setWait() override
    {
        // Qt's override cursors form a stack. waiting_ makes repeated setWait calls push only one
        // cursor.
        if (!waiting_) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            waiting_ = true;
        }
    }
    void setArrow() override
    {
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
        waiting_ = false;
    }

private:
    bool waiting_ = false;
};

// Speech through QTextToSpeech, preferably its flite engine; texts wait for the one
// before them. Without an engine, or once the engine has failed (flite reports an
// error when there is no audio device), texts are dropped quietly instead of piling
// up in the queue.
class QtSpeech final : public Speech {
public:
    void say(const QString& text) override
    {
        // Empty texts are dropped, and so is everything when no engine can be made.
        if (text.isEmpty() || !ensureEngine()) return;
        // An engine in the Error state drops this text and any backlog.
        if (tts_->state() == QTextToSpeech::Error) {
            queue_.clear();
            return;
        }
        queue_.enqueue(text);
        // Speaks at once only when idle. Otherwise the stateChanged handler takes the next text
        // when the engine is Ready again.
        if (tts_->state() == QTextToSpeech::Ready) sayNext();
    }
    void stop() override
    {
        queue_.clear();
        if (tts_) tts_->stop();
    }

private:
    bool ensureEngine()
    {
        // After creation, the verdict taken when the engine was made is returned. Later errors
        // show up as the Error state in say().
        if (tts_) return usable_;
        // Set only when no engine was installed, so availableEngines is not asked again on every
        // say.
        if (checked_) return false;
        const QStringList engines = QTextToSpeech::availableEngines();
        if (engines.isEmpty()) {
            checked_ = true;  // no engine installed: stay quiet for the whole run
            return false;
        }
        // Prefers "flite" when it is listed, otherwise the first engine Qt lists.
        const QString engine = engines.contains(QStringLiteral("flite")) ? QStringLiteral("flite")
                                                                         : engines.first();
        tts_ = std::make_unique<QTextToSpeech>(engine);
        usable_ = tts_->state() != QTextToSpeech::Error;
        // The connection's context is the engine itself, so it ends with the engine. The captured
        // `this` owns tts_ and outlives it.
        QObject::connect(tts_.get(), &QTextToSpeech::stateChanged, tts_.get(), [this](QTextToSpeech::State s) {
            if (s == QTextToSpeech::Ready && !queue_.isEmpty()) sayNext();
            if (s == QTextToSpeech::Error) queue_.clear();
        });
        return usable_;
    }
    void sayNext()
    {
        // Takes one text per call; each return to Ready takes the next.
        if (!queue_.isEmpty()) tts_->say(queue_.dequeue());
    }

    std::unique_ptr<QTextToSpeech> tts_;
    QQueue<QString> queue_;
    bool usable_ = false;
    bool checked_ = false;
};

// On Linux the desktop's own opener is asked and listened to (platform/UrlHandler.h);
// elsewhere, and where xdg-open is missing, Qt's opener, whose answer is then the best
// there is.
class QtUrls final : public UrlOpener {
public:
    // Invalid URLs are refused without running anything.
    bool open(const QUrl& url) override
    {
        if (!url.isValid()) return false;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
        const QString mailto = QStringLiteral("mailto");
        // A mailto link is refused outright only when xdg-mime ran and named no mail handler. A
        // query that cannot run lets the link go on to xdg-open.
        if (url.scheme().compare(mailto, Qt::CaseInsensitive) == 0 && desktopNamesNoHandlerFor(mailto)) return false;
        const LinkOpened opened = openWithDesktopOpener(url);
        // A Taken or Refused answer from xdg-open is final. Only NoOpener falls through to Qt's
        // opener.
        if (opened != LinkOpened::NoOpener) return opened == LinkOpened::Taken;
#endif
        return QDesktopServices::openUrl(url);
    }
};

class QtRandom final : public Random {
public:
    double uniform() override { return QRandomGenerator::global()->generateDouble(); }
    int inRange(int lo, int hi) override
    {
        // An empty or reversed range returns lo. bounded's upper end is exclusive, so hi + 1
        // includes hi, and it is done in qint64 so hi = INT_MAX cannot overflow. Example:
        // inRange(1, 6) gives 1 to 6.
        if (hi <= lo) return lo;
        return int(QRandomGenerator::global()->bounded(qint64(lo), qint64(hi) + 1));
    }
};

class QtLocale final : public Locale {
public:
    // QLocale's language_territory name of the system locale, such as "en_GB".
    QString name() override { return QLocale::system().name(); }
};

class QtAppearance final : public Appearance {
public:
    bool isDark() override
    {
        const QPalette p = QGuiApplication::palette();
        // Dark means the background is darker than its text. Example: window lightness 40 against
        // text lightness 220 is dark.
        return p.color(QPalette::Window).lightness() < p.color(QPalette::WindowText).lightness();
    }
    QColor highlight() override { return QGuiApplication::palette().color(QPalette::Highlight); }
};

class QtScreen final : public Screen {
public:
    QScreen* current()
    {
        // Uses the sheet window's screen when that window exists and has a native window on a
        // screen; otherwise the primary screen.
        if (QWidget* w = sheetParentRef().data())
            if (QWindow* h = w->windowHandle())
                if (h->screen()) return h->screen();
        return QGuiApplication::primaryScreen();
    }
    QRect availableGeometry() override
    {
        QScreen* s = current();
        // Without any screen, a fixed 1280 x 800 area stands in.
        return s ? s->availableGeometry() : QRect(0, 0, 1280, 800);
    }
    qreal devicePixelRatio() override
    {
        QScreen* s = current();
        return s ? s->devicePixelRatio() : 1.0;
    }
};

class QtPaths final : public Paths {
public:
    QString preferencesDir() override
    {
        QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        // Created here, so callers can write files into the folder at once.
        QDir().mkpath(dir);
        return dir;
    }
    QString documentsDir() override { return existingOrHome(QStandardPaths::DocumentsLocation); }
    QString picturesDir() override { return existingOrHome(QStandardPaths::PicturesLocation); }
    // A path in Qt's resource system, with `name` relative to its root.
    QString resourcePath(const QString& name) override { return QStringLiteral(":/") + name; }

private:
    // The desktop's folder of that kind, or the home folder in an account without one:
    // Qt names ~/Documents (or the user-dirs entry) whether or not it is there, and a
    // file dialog started in a missing folder complains about it.
    static QString existingOrHome(QStandardPaths::StandardLocation kind)
    {
        const QString dir = QStandardPaths::writableLocation(kind);
        return !dir.isEmpty() && QFileInfo(dir).isDir() ? dir : QDir::homePath();
    }
};

class QtFileKind final : public FileKind {
public:
    QString kindOf(const QString& path) override
    {
        const QMimeType t = db_.mimeTypeForFile(path);
        // An unknown file matches the default type (application/octet-stream); "" is returned for
        // it instead of that type's comment. comment() is the type's readable description.
        if (!t.isValid() || t.isDefault()) return {};
        return t.comment();
    }

private:
    QMimeDatabase db_;
};

}  // namespace

// One member per service. services() hands out pointers into this struct, so they are valid only
// while the QtPlatform lives.
struct QtPlatform::Impl {
    QtDialogs dialogs;
    QtCursor cursor;
    QtSpeech speech;
    QtUrls urls;
    QtRandom random;
    QtLocale locale;
    QtAppearance appearance;
    QtScreen screen;
    QtPaths paths;
    QtFileKind fileKind;
};

QtPlatform::QtPlatform() : d(std::make_unique<Impl>()) {}
QtPlatform::~QtPlatform() = default;

// The static is shared by every QtPlatform and by the dialogs and screen service of this file.
void QtPlatform::setSheetParent(QWidget* window) { sheetParentRef() = window; }
QWidget* QtPlatform::sheetParent() { return sheetParentRef().data(); }

Services QtPlatform::services() const
{
    return Services{&d->dialogs, &d->cursor, &d->speech, &d->urls,  &d->random,
                    &d->locale,  &d->appearance, &d->screen, &d->paths, &d->fileKind};
}

}  // namespace platform

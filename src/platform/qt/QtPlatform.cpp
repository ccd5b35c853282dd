#include "platform/qt/QtPlatform.h"

#include "platform/MailHandler.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPalette>
#include <QProcess>
#include <QPushButton>
#include <QQueue>
#include <QRandomGenerator>
#include <QScreen>
#include <QStandardPaths>
#include <QTextToSpeech>
#include <QWindow>

namespace platform {
namespace {

QPointer<QWidget>& sheetParentRef()
{
    static QPointer<QWidget> parent;
    return parent;
}

QWidget* parentFor(Modality m)
{
    return m == Modality::Sheet ? sheetParentRef().data() : nullptr;
}

// Texts of the player break lines with CR; Qt's boxes break on LF.
QString displayText(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString nameFilters(const QList<FileFilter>& filters)
{
    QStringList out;
    for (const FileFilter& f : filters) {
        QStringList globs;
        for (const QString& ext : f.extensions) {
            // Case-insensitive glob: *.[zZ][dD][pP]...
            QString g = QStringLiteral("*.");
            for (QChar c : ext) {
                if (c.isLetter())
                    g += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
                else
                    g += c;
            }
            globs << g;
        }
        out << QStringLiteral("%1 (%2)").arg(f.displayName, globs.join(QLatin1Char(' ')));
    }
    return out.join(QStringLiteral(";;"));
}

class QtDialogs final : public Dialogs {
public:
    MsgButton message(const MessageSpec& request) override
    {
        QWidget* parent = parentFor(request.modality);
        QMessageBox box(parent);
        box.setWindowTitle(request.title.isEmpty() ? QGuiApplication::applicationDisplayName() : request.title);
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
        QPushButton* action = box.addButton(request.actionCaption.isEmpty() ? QStringLiteral("OK")
                                                                         : request.actionCaption,
                                            QMessageBox::AcceptRole);
        QPushButton* cancel = nullptr;
        QPushButton* alternate = nullptr;
        if (request.showAlternate)
            alternate = box.addButton(request.alternateCaption, QMessageBox::DestructiveRole);
        if (request.showCancel) {
            cancel = box.addButton(request.cancelCaption, QMessageBox::RejectRole);
            box.setEscapeButton(cancel);
        }
        box.setDefaultButton(action);
        box.exec();
        QAbstractButton* clicked = box.clickedButton();
        if (clicked == action) return MsgButton::Action;
        if (cancel && clicked == cancel) return MsgButton::Cancel;
        if (alternate && clicked == alternate) return MsgButton::Alternate;
        return cancel ? MsgButton::Cancel : MsgButton::None;
    }

    void simpleMessage(const QString& text) override
    {
        QMessageBox box(nullptr);
        box.setWindowTitle(QGuiApplication::applicationDisplayName());
        box.setText(displayText(text));
        box.setWindowModality(Qt::ApplicationModal);
        box.addButton(QMessageBox::Ok);
        box.exec();
    }

    QString openFile(const OpenFileSpec& request) override
    {
        QFileDialog dlg(parentFor(request.modality), request.title, request.initialDir, nameFilters(request.filters));
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        dlg.setFileMode(QFileDialog::ExistingFile);
        if (!request.prompt.isEmpty()) dlg.setLabelText(QFileDialog::LookIn, request.prompt);
        dlg.setWindowModality(request.modality == Modality::Sheet && dlg.parentWidget() ? Qt::WindowModal
                                                                                     : Qt::ApplicationModal);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
        return dlg.selectedFiles().first();
    }

    QString saveFile(const SaveFileSpec& request) override
    {
        QFileDialog dlg(parentFor(request.modality), request.title, request.initialDir, nameFilters(request.filters));
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        if (!request.suggestedName.isEmpty()) dlg.selectFile(request.suggestedName);
        if (!request.actionCaption.isEmpty()) dlg.setLabelText(QFileDialog::Accept, request.actionCaption);
        if (!request.cancelCaption.isEmpty()) dlg.setLabelText(QFileDialog::Reject, request.cancelCaption);
        if (!request.prompt.isEmpty()) dlg.setLabelText(QFileDialog::FileName, request.prompt);
        dlg.setWindowModality(request.modality == Modality::Sheet && dlg.parentWidget() ? Qt::WindowModal
                                                                                     : Qt::ApplicationModal);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
        return dlg.selectedFiles().first();
    }

    bool textInput(const TextInputSpec& request, QString& text) override
    {
        QInputDialog dlg(parentFor(request.modality));
        dlg.setWindowTitle(request.title);
        dlg.setLabelText(request.explanation.isEmpty() ? request.message
                                                    : request.message + QLatin1Char('\n') + request.explanation);
        dlg.setTextEchoMode(request.masked ? QLineEdit::Password : QLineEdit::Normal);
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
        if (text.isEmpty() || !ensureEngine()) return;
        if (tts_->state() == QTextToSpeech::Error) {
            queue_.clear();
            return;
        }
        queue_.enqueue(text);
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
        if (tts_) return usable_;
        if (checked_) return false;
        const QStringList engines = QTextToSpeech::availableEngines();
        if (engines.isEmpty()) {
            checked_ = true;  // no engine installed: stay quiet for the whole run
            return false;
        }
        const QString engine = engines.contains(QStringLiteral("flite")) ? QStringLiteral("flite")
                                                                         : engines.first();
        tts_ = std::make_unique<QTextToSpeech>(engine);
        usable_ = tts_->state() != QTextToSpeech::Error;
        QObject::connect(tts_.get(), &QTextToSpeech::stateChanged, tts_.get(), [this](QTextToSpeech::State s) {
            if (s == QTextToSpeech::Ready && !queue_.isEmpty()) sayNext();
            if (s == QTextToSpeech::Error) queue_.clear();
        });
        return usable_;
    }
    void sayNext()
    {
        if (!queue_.isEmpty()) tts_->say(queue_.dequeue());
    }

    std::unique_ptr<QTextToSpeech> tts_;
    QQueue<QString> queue_;
    bool usable_ = false;
    bool checked_ = false;
};

// On Linux, QDesktopServices answers true for a mailto: link as soon as xdg-open has
// started, whether or not a mail program takes it; the desktop's default handler is
// asked first. A query that cannot run or fails leaves the answer to the opener.
bool desktopHasNoMailProgram()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    QProcess query;
    query.setProcessChannelMode(QProcess::SeparateChannels);
    query.start(mailHandlerQueryProgram(), mailHandlerQueryArguments(), QIODevice::ReadOnly);
    if (!query.waitForStarted(2000)) return false;
    if (!query.waitForFinished(5000)) {
        query.kill();
        query.waitForFinished(1000);
        return false;
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) return false;
    return mailHandlerFromQuery(query.readAllStandardOutput()).isEmpty();
#else
    return false;
#endif
}

class QtUrls final : public UrlOpener {
public:
    bool open(const QUrl& url) override
    {
        if (!url.isValid()) return false;
        if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0 && desktopHasNoMailProgram())
            return false;
        return QDesktopServices::openUrl(url);
    }
};

class QtRandom final : public Random {
public:
    double uniform() override { return QRandomGenerator::global()->generateDouble(); }
    int inRange(int lo, int hi) override
    {
        if (hi <= lo) return lo;
        return int(QRandomGenerator::global()->bounded(qint64(lo), qint64(hi) + 1));
    }
};

class QtLocale final : public Locale {
public:
    QString name() override { return QLocale::system().name(); }
};

class QtAppearance final : public Appearance {
public:
    bool isDark() override
    {
        const QPalette p = QGuiApplication::palette();
        return p.color(QPalette::Window).lightness() < p.color(QPalette::WindowText).lightness();
    }
    QColor highlight() override { return QGuiApplication::palette().color(QPalette::Highlight); }
};

class QtScreen final : public Screen {
public:
    QScreen* current()
    {
        if (QWidget* w = sheetParentRef().data())
            if (QWindow* h = w->windowHandle())
                if (h->screen()) return h->screen();
        return QGuiApplication::primaryScreen();
    }
    QRect availableGeometry() override
    {
        QScreen* s = current();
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
        QDir().mkpath(dir);
        return dir;
    }
    QString documentsDir() override
    {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    QString picturesDir() override
    {
        return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    }
    QString resourcePath(const QString& name) override { return QStringLiteral(":/") + name; }
};

class QtFileKind final : public FileKind {
public:
    QString kindOf(const QString& path) override
    {
        const QMimeType t = db_.mimeTypeForFile(path);
        if (!t.isValid() || t.isDefault()) return {};
        return t.comment();
    }

private:
    QMimeDatabase db_;
};

}  // namespace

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

void QtPlatform::setSheetParent(QWidget* window) { sheetParentRef() = window; }
QWidget* QtPlatform::sheetParent() { return sheetParentRef().data(); }

Services QtPlatform::services() const
{
    return Services{&d->dialogs, &d->cursor, &d->speech, &d->urls,  &d->random,
                    &d->locale,  &d->appearance, &d->screen, &d->paths, &d->fileKind};
}

}  // namespace platform

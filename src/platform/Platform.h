#pragma once
// The desktop services the player needs, each behind a small interface. The program
// installs the Qt implementations (platform/qt); tests install fakes that record
// calls and play scripted answers, so no test opens a real dialog or needs a sound card.
// Everything here is window-free (Qt Core and Gui only).

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <memory>

namespace platform {

// ---- Message boxes -------------------------------------------------------------

enum class Modality { Application, Sheet };  // Sheet = window-modal on the main window
enum class Icon { None, Note, Caution, Stop };
enum class MsgButton { None, Action, Cancel, Alternate };

// The program's name as the desktop shows it, e.g. as the title of a box with none of its own.
inline QString programName() { return QStringLiteral("Zuzedavev Zandor Player"); }

struct MessageSpec {
    QString title;               // window title of the box ("" = programName())
    QString message;             // main text
    QString explanation;         // secondary text
    QString actionCaption;       // "" = "OK"
    QString cancelCaption;       // shown only when showCancel
    QString alternateCaption;    // shown only when showAlternate
    bool showCancel = false;
    bool showAlternate = false;
    MsgButton defaultButton = MsgButton::Action;  // the one Return presses (must be shown)
    Icon icon = Icon::None;
    Modality modality = Modality::Application;
};

// ---- File dialogs --------------------------------------------------------------

struct FileFilter {
    QString displayName;         // "Rudozeziz Ozezoz Ivov"
    QStringList extensions;      // without the dot: "zdptext", "zdp"
};

// The dialogs keep the platform's own labels; the prompt is shown as a line of its own,
// and the first filter is the one selected when the dialog opens.
struct OpenFileSpec {
    QString initialDir;
    QString prompt;
    QString title;
    QList<FileFilter> filters;
    Modality modality = Modality::Sheet;
};

// A save dialog only picks a name: it neither adds an ending nor asks about replacing a
// file, so the desktop's native dialogs and Qt's own give the same answer. The caller
// decides the file to write and asks about replacing it.
struct SaveFileSpec {
    QString initialDir;
    QString prompt;
    QString title;               // "" = the platform's default
    QString suggestedName;
    QString actionCaption;       // "" = the platform's default
    QString cancelCaption;
    QList<FileFilter> filters;
    Modality modality = Modality::Sheet;
};

struct TextInputSpec {
    QString title;
    QString message;
    QString explanation;
    bool masked = false;         // password entry
    QString actionCaption;
    QString cancelCaption;
    Modality modality = Modality::Sheet;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A message box; returns the button that closed it.
    virtual MsgButton message(const MessageSpec& request) = 0;
    // The platform's simplest box: one text, one OK button, application-modal.
    virtual void simpleMessage(const QString& text) = 0;
    // File dialogs return the chosen path, or "" when cancelled.
    virtual QString openFile(const OpenFileSpec& request) = 0;
    virtual QString saveFile(const SaveFileSpec& request) = 0;
    // A text entry; returns false when cancelled.
    virtual bool textInput(const TextInputSpec& request, QString& text) = 0;
};

// ---- Other services ------------------------------------------------------------

class Cursor {
public:
    virtual ~Cursor() = default;
    virtual void setWait() = 0;
    virtual void setArrow() = 0;
};

class Speech {
public:
    virtual ~Speech() = default;
    // Queues the text after whatever is being spoken; does nothing quietly when no
    // speech engine or audio device is available.
    virtual void say(const QString& text) = 0;
    virtual void stop() = 0;
};

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Hands the URL (mailto:, https:) to the desktop; false when nothing took it. It may
    // wait a moment for the desktop's answer, the windows repainting meanwhile.
    virtual bool open(const QUrl& url) = 0;
};

class Random {
public:
    virtual ~Random() = default;
    // Uniform in [0, 1).
    virtual double uniform() = 0;
    // Uniform whole number in [lo, hi], both included.
    virtual int inRange(int lo, int hi) = 0;
};

class Locale {
public:
    virtual ~Locale() = default;
    // The current locale's identifier, e.g. "en_GB", "fr_FR".
    virtual QString name() = 0;
};

class Appearance {
public:
    virtual ~Appearance() = default;
    virtual bool isDark() = 0;
    virtual QColor highlight() = 0;
};

class Screen {
public:
    virtual ~Screen() = default;
    // Available desktop area of the screen that holds the main window.
    virtual QRect availableGeometry() = 0;
    virtual qreal devicePixelRatio() = 0;
};

class Paths {
public:
    virtual ~Paths() = default;
    virtual QString preferencesDir() = 0;   // created on demand
    // The user's Documents and Pictures folders; the home folder when there is none.
    virtual QString documentsDir() = 0;
    virtual QString picturesDir() = 0;
    // Path of a bundled resource file, e.g. "dictionaries/Default Dictionary.txt".
    virtual QString resourcePath(const QString& name) = 0;
};

class FileKind {
public:
    virtual ~FileKind() = default;
    // The desktop's display name of the file's kind ("" when unknown).
    virtual QString kindOf(const QString& path) = 0;
};

// All services together. Pointers are never null once installed.
struct Services {
    Dialogs* dialogs = nullptr;
    Cursor* cursor = nullptr;
    Speech* speech = nullptr;
    UrlOpener* urls = nullptr;
    Random* random = nullptr;
    Locale* locale = nullptr;
    Appearance* appearance = nullptr;
    Screen* screen = nullptr;
    Paths* paths = nullptr;
    FileKind* fileKind = nullptr;
};

// The installed services. Until something is installed, quiet defaults answer
// (no dialogs: every box answers Cancel / "", nothing spoken, a seeded random).
Services& services();
// Installs a set of services; returns the previous set.
Services install(const Services& s);

// Shorthands.
inline Dialogs& dialogs() { return *services().dialogs; }
inline Cursor& cursor() { return *services().cursor; }
inline Speech& speech() { return *services().speech; }
inline UrlOpener& urls() { return *services().urls; }
inline Random& random() { return *services().random; }
inline Locale& locale() { return *services().locale; }
inline Appearance& appearance() { return *services().appearance; }
inline Screen& screen() { return *services().screen; }
inline Paths& paths() { return *services().paths; }
inline FileKind& fileKind() { return *services().fileKind; }

}  // namespace platform

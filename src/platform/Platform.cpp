/*
 * Supplies a quiet fallback for every desktop service, and the single process-wide Services table
 * that the shorthands read. The fallbacks are function-local statics, so they live until exit and
 * every call to quietDefaults hands out the same pointers. services() starts from these fallbacks.
 * install replaces the whole table and fills each null slot from them, so no slot is ever null.
 * The quiet answers send callers down their cancel paths: boxes answer Cancel, and file dialogs
 * and text entry come back empty.
 */
#include "platform/Platform.h"

#include <QDir>

#include <random>

namespace platform {
namespace {

class QuietDialogs final : public Dialogs {
public:
    // Cancel is returned even though MessageSpec defaults to showing only the action button.
    MsgButton message(const MessageSpec&) override { return MsgButton::Cancel; }
    void simpleMessage(const QString&) override {}
    QString openFile(const OpenFileSpec&) override { return {}; }
    QString saveFile(const SaveFileSpec&) override { return {}; }
    bool textInput(const TextInputSpec&, QString&) override { return false; }
};

class QuietCursor final : public Cursor {
public:
    void setWait() override {}
    void setArrow() override {}
};

class QuietSpeech final : public Speech {
public:
    void say(const QString&) override {}
    void stop() override {}
};

class QuietUrls final : public UrlOpener {
public:
    bool open(const QUrl&) override { return false; }
};

// The fixed seed makes every run draw the same sequence. A new distribution is built on each call;
// only engine_ keeps state between draws.
class SeededRandom final : public Random {
public:
    double uniform() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    // hi is included, so inRange(1, 6) can return 6.
    int inRange(int lo, int hi) override { return std::uniform_int_distribution<int>(lo, hi)(engine_); }

private:
    std::mt19937_64 engine_{20261212};
};

class FixedLocale final : public Locale {
public:
    QString name() override { return QStringLiteral("en_US"); }
};

class LightAppearance final : public Appearance {
public:
    bool isDark() override { return false; }
    QColor highlight() override { return QColor(0, 120, 215); }
};

class FixedScreen final : public Screen {
public:
    // A fixed 1920 by 1080 area at ratio 1.0 gives the same layout on any machine.
    QRect availableGeometry() override { return QRect(0, 0, 1920, 1080); }
    qreal devicePixelRatio() override { return 1.0; }
};

class TempPaths final : public Paths {
public:
    // Preferences go to the system temp folder, not to a per-user settings folder.
    QString preferencesDir() override { return QDir::tempPath(); }
    QString documentsDir() override { return QDir::homePath(); }
    QString picturesDir() override { return QDir::homePath(); }
    // The ":/" prefix is Qt's resource path: "dictionaries/a.txt" becomes ":/dictionaries/a.txt".
    QString resourcePath(const QString& name) override { return QStringLiteral(":/") + name; }
};

class NoFileKind final : public FileKind {
public:
    QString kindOf(const QString&) override { return {}; }
};

Services quietDefaults()
{
    static QuietDialogs d;
    static QuietCursor c;
    static QuietSpeech s;
    static QuietUrls u;
    static SeededRandom r;
    static FixedLocale l;
    static LightAppearance a;
    static FixedScreen sc;
    static TempPaths p;
    static NoFileKind k;
    return Services{&d, &c, &s, &u, &r, &l, &a, &sc, &p, &k};
}

}  // namespace

Services& services()
{
    // Built once, on the first call, from the quiet defaults.
    static Services current = quietDefaults();
    return current;
}

Services install(const Services& s)
{
    // The previous set is copied before it is overwritten, so install(previous) restores it.
    Services previous = services();
    Services next = s;
    // Gaps are filled from the quiet defaults, not from the current set: installing a set that
    // holds only dialogs puts every other service back to its quiet fallback.
    const Services defaults = quietDefaults();
    if (!next.dialogs) next.dialogs = defaults.dialogs;
    if (!next.cursor) next.cursor = defaults.cursor;
    if (!next.speech) next.speech = defaults.speech;
    if (!next.urls) next.urls = defaults.urls;
    if (!next.random) next.random = defaults.random;
    if (!next.locale) next.locale = defaults.locale;
    if (!next.appearance) next.appearance = defaults.appearance;
    if (!next.screen) next.screen = defaults.screen;
    if (!next.paths) next.paths = defaults.paths;
    if (!next.fileKind) next.fileKind = defaults.fileKind;
    services() = next;
    return previous;
}

}  // namespace platform

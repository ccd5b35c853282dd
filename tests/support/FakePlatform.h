#pragma once
// Fakes of the platform services for tests: every call is recorded, answers are
// scripted in advance (queues), and installing a FakePlatform replaces the services
// for the lifetime of the object.

#include "platform/Platform.h"

#include <QList>
#include <QQueue>
#include <QStringList>

#include <deque>
#include <functional>
#include <random>

namespace fake {

struct Dialogs final : platform::Dialogs {
    // Recorded calls
    QList<platform::MessageSpec> messages;
    QStringList simpleMessages;
    QList<platform::OpenFileSpec> openSpecs;
    QList<platform::SaveFileSpec> saveSpecs;
    QList<platform::TextInputSpec> textSpecs;

    // Scripted answers; when a queue is empty the defaults below answer.
    std::deque<platform::MsgButton> messageAnswers;
    std::deque<QString> openAnswers;
    std::deque<QString> saveAnswers;
    std::deque<std::pair<bool, QString>> textAnswers;
    platform::MsgButton defaultMessageAnswer = platform::MsgButton::Action;

    platform::MsgButton message(const platform::MessageSpec& request) override;
    void simpleMessage(const QString& text) override;
    QString openFile(const platform::OpenFileSpec& request) override;
    QString saveFile(const platform::SaveFileSpec& request) override;
    bool textInput(const platform::TextInputSpec& request, QString& text) override;

    void clear();
};

struct Cursor final : platform::Cursor {
    QStringList calls;  // "wait" / "arrow"
    void setWait() override { calls << QStringLiteral("wait"); }
    void setArrow() override { calls << QStringLiteral("arrow"); }
};

struct Speech final : platform::Speech {
    QStringList spoken;
    int stops = 0;
    void say(const QString& text) override { spoken << text; }
    void stop() override { ++stops; }
};

struct Urls final : platform::UrlOpener {
    QList<QUrl> opened;
    bool answer = true;
    bool open(const QUrl& url) override
    {
        opened << url;
        return answer;
    }
};

// Scripted values first, then a seeded generator.
struct Random final : platform::Random {
    std::deque<double> uniforms;
    std::deque<int> ints;
    unsigned long long seed = 1;  // each instance has its own generator, seeded on first use
    double uniform() override;
    int inRange(int lo, int hi) override;

private:
    std::mt19937_64 engine_;
    unsigned long long seeded_ = 0;
    bool started_ = false;
};

struct Locale final : platform::Locale {
    QString value = QStringLiteral("en_US");
    QString name() override { return value; }
};

struct Appearance final : platform::Appearance {
    bool dark = false;
    QColor highlightColour = QColor(0, 120, 215);
    bool isDark() override { return dark; }
    QColor highlight() override { return highlightColour; }
};

struct Screen final : platform::Screen {
    QRect geometry = QRect(0, 0, 1920, 1080);
    qreal ratio = 1.0;
    QRect availableGeometry() override { return geometry; }
    qreal devicePixelRatio() override { return ratio; }
};

struct Paths final : platform::Paths {
    QString prefs, docs, pictures;
    QString preferencesDir() override { return prefs; }
    QString documentsDir() override { return docs; }
    QString picturesDir() override { return pictures; }
    QString resourcePath(const QString& name) override { return QStringLiteral(":/") + name; }
};

struct FileKind final : platform::FileKind {
    std::function<QString(const QString&)> answer;
    QStringList asked;
    QString kindOf(const QString& path) override
    {
        asked << path;
        return answer ? answer(path) : QString();
    }
};

// All fakes, installed while the object lives. Preferences and documents point at a
// fresh temporary folder.
class Platform {
public:
    Platform();
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    Dialogs dialogs;
    Cursor cursor;
    Speech speech;
    Urls urls;
    Random random;
    Locale locale;
    Appearance appearance;
    Screen screen;
    Paths paths;
    FileKind fileKind;

    QString tempDir() const;

private:
    struct Impl;
    Impl* d;
    platform::Services previous_;
};

}  // namespace fake

/*
 * Implements the recording fakes. Each dialog call is appended to its record list, then answered
 * from the front of its queue or, once that queue is empty, by a fixed default. Random serves
 * queued values first and only then draws from its own generator. Platform makes prefs, docs and
 * pictures folders in a temporary directory, installs every fake as the platform services, and
 * reinstalls the previous services when destroyed.
 */
#include "FakePlatform.h"

#include <QDir>
#include <QTemporaryDir>

#include <random>

namespace fake {

platform::MsgButton Dialogs::message(const platform::MessageSpec& request)
{
    messages << request;
    if (messageAnswers.empty()) return defaultMessageAnswer;
    platform::MsgButton b = messageAnswers.front();
    messageAnswers.pop_front();
    return b;
}

void Dialogs::simpleMessage(const QString& text) { simpleMessages << text; }

QString Dialogs::openFile(const platform::OpenFileSpec& request)
{
    openSpecs << request;
    if (openAnswers.empty()) return {};
    QString s = openAnswers.front();
    openAnswers.pop_front();
    return s;
}

QString Dialogs::saveFile(const platform::SaveFileSpec& request)
{
    saveSpecs << request;
    if (saveAnswers.empty()) return {};
    QString s = saveAnswers.front();
    saveAnswers.pop_front();
    return s;
}

bool Dialogs::textInput(const platform::TextInputSpec& request, QString& text)
{
    textSpecs << request;
    if (textAnswers.empty()) return false;
    auto [ok, value] = textAnswers.front();
    textAnswers.pop_front();
    // On a refusal the caller's text is left as it was.
    if (ok) text = value;
    return ok;
}

// Only the records are emptied; the scripted answer queues keep their remaining entries.
void Dialogs::clear()
{
    messages.clear();
    simpleMessages.clear();
    openSpecs.clear();
    saveSpecs.clear();
    textSpecs.clear();
}

double Random::uniform()
{
    if (!uniforms.empty()) {
        double v = uniforms.front();
        uniforms.pop_front();
        return v;
    }
    // Reseeds on first use and whenever a test changes seed, so the same seed always gives the
    // same sequence.
    if (!started_ || seeded_ != seed) {
        engine_.seed(seed);
        seeded_ = seed;
        started_ = true;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

int Random::inRange(int lo, int hi)
{
    if (!ints.empty()) {
        int v = ints.front();
        ints.pop_front();
        return v;
    }
    if (hi <= lo) return lo;
    // Example: lo 1, hi 6 and a draw of 0.5 give 1 + int(0.5 * 6) = 4. A generated draw is below
    // 1, so the result stays within lo..hi.
    return lo + int(uniform() * (hi - lo + 1));
}

struct Platform::Impl {
    QTemporaryDir dir;
};

Platform::Platform() : d(new Impl)
{
    paths.prefs = d->dir.path() + QStringLiteral("/prefs");
    paths.docs = d->dir.path() + QStringLiteral("/docs");
    paths.pictures = d->dir.path() + QStringLiteral("/pictures");
    QDir().mkpath(paths.prefs);
    QDir().mkpath(paths.docs);
    QDir().mkpath(paths.pictures);
    previous_ = platform::install(platform::Services{&dialogs, &cursor, &speech, &urls, &random,
                                                     &locale, &appearance, &screen, &paths, &fileKind});
}

Platform::~Platform()
{
    platform::install(previous_);
    delete d;
}

QString Platform::tempDir() const { return d->dir.path(); }

}  // namespace fake

/*
 * Resolves a text key to a string. With no language given, the application's installed translators
 * answer. With a language given, the installed catalogue answers, or the built-in resource
 * catalogue when none is installed. Both paths fall back to the caller's English default. The
 * built-in catalogue keeps one translator per language name behind a mutex, including failed
 * loads. The installed-catalogue pointer is an atomic that setCatalogue swaps.
 */
#include "texts/TextLookup.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QTranslator>

#include <atomic>
#include <memory>

namespace texts {

namespace {

bool isPlainLanguageName(const QString& language)
{
    // Names are checked before they are placed in a resource path. "pt-BR" passes. "../x" fails on
    // '.' and '/', and an empty name or one longer than 32 characters fails at once.
    if (language.isEmpty() || language.size() > 32) return false;
    for (QChar c : language) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')
                        || u == '_' || u == '-';
        if (!ok) return false;
    }
    return true;
}

// Translation files are loaded once per language and kept; the texts themselves are
// asked for on every lookup.
class ResourceCatalogue final : public TextCatalogue {
public:
    QString find(const QString& language, const char* key) const override
    {
        if (!isPlainLanguageName(language)) return QString();
        QMutexLocker locker(&mutex_);
        auto it = translators_.find(language);
        if (it == translators_.end()) {
            auto translator = std::make_shared<QTranslator>();
            const QString path = QStringLiteral(":/translations/zzp_%1.qm").arg(language);
            // A failed load still inserts a null entry, so each language's file is tried only
            // once. Later lookups for that language return empty at the null check.
            if (!translator->load(path)) translator.reset();
            it = translators_.insert(language, translator);
        }
        if (!it.value()) return QString();
        return it.value()->translate(kContext, key);
    }

private:
    mutable QMutex mutex_;
    mutable QHash<QString, std::shared_ptr<QTranslator>> translators_;
};

// Atomic, so setCatalogue's exchange and lookup's load need no lock.
std::atomic<const TextCatalogue*> installedCatalogue{nullptr};

}  // namespace

const TextCatalogue& resourceCatalogue()
{
    static const ResourceCatalogue catalogue;
    return catalogue;
}

const TextCatalogue* setCatalogue(const TextCatalogue* catalogue)
{
    return installedCatalogue.exchange(catalogue);
}

QString lookup(const char* key, const char* englishDefault, const QString& language)
{
    if (language.isEmpty()) {
        // QCoreApplication::translate gives back the source text itself when no
        // installed translator knows the key.
        const QString text = QCoreApplication::translate(kContext, key);
        // translate returns the source text when no translator knows the key. A result equal to
        // the key therefore means there is no translation.
        if (text != QLatin1String(key)) return text;
        return QString::fromUtf8(englishDefault);
    }
    const TextCatalogue* catalogue = installedCatalogue.load();
    const QString text = (catalogue ? *catalogue : resourceCatalogue()).find(language, key);
    // An empty result falls back to the default, whether the catalogue had no entry or stored an
    // empty text.
    if (!text.isEmpty()) return text;
    return QString::fromUtf8(englishDefault);
}

}  // namespace texts

#pragma once
// Looking up a user-visible text by its key.
//
// With an empty language the text comes from the translators installed on the
// application (QCoreApplication::translate, context "App", source text = the key), that
// is, in the current language of the user interface. With a language given ("fr") it
// comes from the text catalogue. Either way a key without a translation gives its
// English default. Nothing is cached and nothing is trimmed: every call asks again and
// the text comes back exactly as stored. Qt Core only.

#include <QString>

namespace texts {

// The translation context of every key of the text table.
inline constexpr char kContext[] = "App";

// Where the texts of an explicitly named language come from.
class TextCatalogue {
public:
    virtual ~TextCatalogue() = default;
    // The text stored for key in language, or an empty QString when there is none.
    virtual QString find(const QString& language, const char* key) const = 0;
};

// The built-in catalogue: for language "fr" the Qt translation file
// ":/translations/zzp_fr.qm", when the application carries one. Language names other
// than letters, digits, "_" and "-" have no catalogue.
const TextCatalogue& resourceCatalogue();

// Installs the catalogue used for explicitly named languages; nullptr goes back to the
// built-in one. Returns the catalogue installed before (nullptr for the built-in one).
// The caller keeps ownership and must keep it alive while it is installed.
const TextCatalogue* setCatalogue(const TextCatalogue* catalogue);

// Installs a catalogue for the lifetime of the object (tests).
class ScopedCatalogue {
public:
    explicit ScopedCatalogue(const TextCatalogue& catalogue) : previous_(setCatalogue(&catalogue)) {}
    ~ScopedCatalogue() { setCatalogue(previous_); }
    ScopedCatalogue(const ScopedCatalogue&) = delete;
    ScopedCatalogue& operator=(const ScopedCatalogue&) = delete;

private:
    const TextCatalogue* previous_;
};

// The text of key ("App.kCancel") in language ("" = current language), or
// englishDefault (UTF-8) when there is no translation.
QString lookup(const char* key, const char* englishDefault, const QString& language);

}  // namespace texts

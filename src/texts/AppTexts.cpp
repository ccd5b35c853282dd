/*
 * Generates one static getter for each row of the two text tables by expanding ZZP_TEXT over both
 * .inc files. Each getter passes the key "App." plus the row's name and the row's English default
 * to texts::lookup. table() and addedTexts() then list the same rows as Entry records, one list
 * per .inc file.
 */
#include "texts/AppTexts.h"

#include "texts/TextLookup.h"

// Each getter holds its key and its English default as constants.
#define ZZP_TEXT(name, englishDefault)                                  \
    QString AppTexts::name(const QString& language)                     \
    {                                                                   \
        return texts::lookup("App." #name, englishDefault, language);   \
    }
#include "texts/AppTextsTable.inc"
#include "texts/AddedTextsTable.inc"
#undef ZZP_TEXT

const std::vector<AppTexts::Entry>& AppTexts::table()
{
// The macro is redefined so the same rows become Entry initialisers. Each vector is a
// function-local static that is built on the first call and shared by later calls.
#define ZZP_TEXT(name, englishDefault) Entry{#name, "App." #name, englishDefault, &AppTexts::name},
    static const std::vector<Entry> entries{
#include "texts/AppTextsTable.inc"
    };
#undef ZZP_TEXT
    return entries;
}

const std::vector<AppTexts::Entry>& AppTexts::addedTexts()
{
#define ZZP_TEXT(name, englishDefault) Entry{#name, "App." #name, englishDefault, &AppTexts::name},
    static const std::vector<Entry> entries{
#include "texts/AddedTextsTable.inc"
    };
#undef ZZP_TEXT
    return entries;
}

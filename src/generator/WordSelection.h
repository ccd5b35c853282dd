#pragma once
// Choosing the words of a new puzzle from the dictionary: the wanted count from the
// count field, a search pattern from the length, sound and suffix menus, the dictionary
// search, a random draw of the wanted number of matches (or all of them when no more
// match than are wanted), the length test and the sort.

#include <QString>
#include <QStringList>

class ADictionary;
struct Globals;

namespace platform {
class Random;
}

namespace generator {

// The three menu choices of the auto-create window.
struct SelectionChoices {
    int dictwordlen = 0;  // letters per word, 0 = any length ("Random")
    QString Dictsuffix;   // the ending the words must have, "" = none
    QString DictPrefix;   // the letter group ("sound") the words must hold, "" = none
};

// The choice a suffix or sound menu row stands for: "" for "No Selection" (case
// ignored), otherwise the row's text. The menus' change handlers set Dictsuffix and
// DictPrefix with it and disable the other menu while it is not "".
QString menuChoice(const QString& rowText);

// The choices from the menus' selected rows: the length row's number ("Random" and any
// other text that is not a number give 0); row 0 of the suffix and sound menus is no
// choice, any other row gives its text.
SelectionChoices choicesFromMenus(const QString& lengthRowText, int suffixRow, const QString& suffixRowText,
                                  int soundRow, const QString& soundRowText);

// The wanted number of words, 1..100, from the count field's text (leading blanks, a sign
// and the leading digits count; a text without a number counts as 0). Below 1 gives 30
// and above 100 gives 100, and correctedText then receives "30" or "100"; otherwise it is
// left alone. Returns the count.
int wantedWordCount(const QString& countText, QString* correctedText = nullptr);

// The search pattern for the choices; the sound wins over the suffix. Sound and suffix
// are escaped, so any text searches for itself.
QString searchPattern(int dictwordlen, const QString& sound, const QString& suffix);

// True when a matching answer is short enough: any answer when dictwordlen is 0,
// otherwise at most dictwordlen letters more than the sound (when set) or the suffix.
bool passesLengthTest(const QString& answer, int dictwordlen, const QString& sound, const QString& suffix);

struct WordSelection {
    QStringList xlist;  // the chosen words (after the ones passed in), sorted
    int MaxWords = 0;   // the number of words in xlist
    int cnt = 0;        // words taken by the random draw (0 when every match was taken)
    QString countText;  // the count field's text, corrected when it was out of range
    int matches = 0;    // words that matched the pattern
};

// The whole selection, made on the words' answers (foldAnswer): the pattern and the
// length test count the letters a word fills in the grid, and a word without an answer
// is never chosen. xlist holds the dictionary words themselves. The words of `previous` (an earlier click in the same window) stay
// and are sorted together with the new ones. No dictionary counts as a dictionary with
// no words. Wait cursor while it runs. Throws DictionarySearchError only for a sound or
// suffix the search cannot take (never for the menus' rows).
WordSelection Findwords(const QString& countText, const SelectionChoices& choices, const ADictionary* dictionary,
                        platform::Random& random, const QStringList& previous = {});
// The same on Globals: searches Globals::myDictionary with the installed random source and
// leaves the number of chosen words in Globals::MaxWords.
WordSelection Findwords(Globals& g, const QString& countText, const SelectionChoices& choices,
                        const QStringList& previous = {});

}  // namespace generator

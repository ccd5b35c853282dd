#pragma once
// The dictionary of the auto-create window: words, each with the clue a puzzle shows
// for it, loaded from a "WORD : CLUE" text file (one entry per line) and searched with an
// anchored, case-insensitive pattern.
//
// File format (lines end at CR, LF or CR LF; read in the encodings textOfFile finds,
// written as UTF-8):
//   a byte-order mark at the start of a line is skipped (files joined together keep
//   theirs); a tab reads as a blank and any other control character as U+FFFD. The word
//   is the text before the first colon, trimmed and upper-cased; the clue is the rest of
//   the line after the colon, less the blanks right after it, kept exactly as written
//   (further colons, case, inner and trailing blanks). A line without a colon or with an
//   empty word gives nothing. The first line of a word wins; later lines of the same word
//   (case ignored) are ignored.

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>
#include <stdexcept>

// An empty or invalid search pattern.
class DictionarySearchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ADictionary {
public:
    // An empty dictionary built word by word (kept in alphabetical order).
    ADictionary();
    // Loads a dictionary file. A missing or unreadable file shows the "Dictionary Error"
    // message and leaves the dictionary empty; nothing is thrown.
    explicit ADictionary(const QString& path);

    // A dictionary parsed from text already in memory (no message, no file).
    static ADictionary fromText(const QString& text);
    // The text of a dictionary file. After a UTF-16 byte-order mark (little or big endian,
    // as Notepad saves "Unicode") UTF-16, where a surrogate that is not half of a pair, and
    // an odd last byte, become U+FFFD. Otherwise line by line, less a UTF-8 byte-order mark
    // at the start: a line that is valid UTF-8 is UTF-8, any other line Windows-1252 (the
    // "ANSI" of editors on Windows in Western Europe) after a UTF-8 mark of its own, so one
    // pasted line spoils no other. Line ends, and marks further on, stay as they are.
    // (Windows-1252's five undefined bytes come out as C1 control characters, which
    // loading shows as U+FFFD.)
    static QString textOfFile(const QByteArray& bytes);

    // Tries "^" + pattern + "\b" (case ignored, Unicode letters) on every word and fills
    // results with the matching words in list order, upper case. True when any matched.
    // The pattern may hold letters of any script, digits, "{", "}", ".", ",", "*" and
    // backslash escapes of other characters (as QRegularExpression::escape writes them);
    // an empty pattern or any other character throws DictionarySearchError with the
    // results left empty. A pattern that begins with anything but ".", a letter or an
    // escape finds nothing.
    bool FindInDictionary(const QString& pattern, QStringList& results) const;
    // The same search over the words' answers (generator::foldAnswer): the pattern is
    // tried on each answer, and results receives the words (as stored) whose answer
    // matched. Words without an answer are never found, and of words with the same
    // answer only the first in list order is.
    bool FindAnswers(const QString& pattern, QStringList& results) const;

    // The clue of the word (case ignored), or the word + " is not in this Dictionary".
    QString GetDefinition(const QString& word) const;

    // Adds the trimmed, upper-cased word with its definition (line breaks in the
    // definition become blanks). Refused (false) when the word holds no letter, holds a
    // colon or a line break, or is already in the dictionary.
    bool AddToDictionary(const QString& word, const QString& definition);
    // Removes the word (case ignored); false when it is not in the dictionary.
    bool RemoveFromDictionary(const QString& word);
    // changeWord false: the word's clue becomes newText. changeWord true: the word is
    // replaced by newText with the same clue; when newText cannot be added the old entry
    // is put back and the result is false.
    bool EditDictionaryEntry(const QString& word, const QString& newText, bool changeWord);
    // Writes the dictionary (a first line with the number of words, then "WORD : CLUE"
    // lines, each ending in CR) when it has changed since it was loaded or last written.
    // Atomic: the old file stays whole on failure. False when the file could not be written.
    bool SaveCustomDictionary(const QString& path);

    // The words in list order (file order for a loaded dictionary).
    const QStringList& words() const { return wordList; }
    int count() const { return int(wordList.size()); }
    bool contains(const QString& word) const { return ourDict.contains(word.toUpper()); }
    // The letter index: entry k (0 = A .. 25 = Z) is where the words of that letter start
    // in a dictionary built word by word, entry 26 where the Z section ends; all 0 in a
    // loaded dictionary.
    const std::array<int, 27>& letterIndex() const { return wordIndex; }

    // Changed in memory since it was loaded, created or last written.
    bool DictionaryChanged = false;
    // Built word by word: every added word is appended and the list sorted again.
    bool NeedsSorted = false;

private:
    void parse(QString text);
    // The lines one search runs over: one line per entry, where each line starts, and
    // the word (its position in wordList) of each line.
    struct SearchIndex {
        QString text;
        std::vector<qsizetype> starts;
        std::vector<qsizetype> words;
        bool valid = false;
    };
    void touched()
    {
        wordSearch.valid = false;
        answerSearch.valid = false;
    }
    const SearchIndex& wordIndexForSearch() const;
    const SearchIndex& answerIndexForSearch() const;
    static bool search(const QString& pattern, QStringList& results, const QStringList& words,
                       const SearchIndex& index);
    static int letterNumber(const QString& word);  // 0 for A .. 25 for Z, -1 otherwise

    // A word as a key, with a hash cheaper than the general string hash.
    struct WordKey {
        QString word;
        WordKey(const QString& w) : word(w) {}  // NOLINT: converts where a word is looked up
        bool operator==(const WordKey& other) const { return word == other.word; }
        friend size_t qHash(const WordKey& k, size_t seed) noexcept
        {
            size_t h = 1469598103934665603ULL ^ seed;  // FNV-1a over the UTF-16 units
            for (QChar c : k.word) h = (h ^ c.unicode()) * 1099511628211ULL;
            return h;
        }
    };

    QString source;                   // the loaded file's text, which the clues point into
    QHash<WordKey, QString> ourDict;  // upper-case word -> clue
    QStringList wordList;
    std::array<int, 27> wordIndex{};

    // The words, and their answers, joined by line feeds and searched in one pass.
    mutable SearchIndex wordSearch;
    mutable SearchIndex answerSearch;
};

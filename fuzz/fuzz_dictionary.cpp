// Fuzzes the dictionary file decoding (UTF-16, and UTF-8 or Windows-1252 line by line),
// parser and search. Beyond "no crash, no memory error":
// - ".*" finds every word that begins with a letter (whatever the bytes, the text is one
//   the search can take);
// - a word that begins with a letter and ends with a letter or digit is found again by
//   its own escaped text. (Patterns that begin with anything else find nothing, and the
//   search wants a word boundary after the pattern; that is how the search is meant to work.)
// - every word the answer search finds has an answer of A-Z and 1-9 only;
// - no word or clue holds a control character (tab, NUL, DEL, C1 ...): whatever the
//   bytes, nothing of an entry is invisible.
#include "generator/ADictionary.h"
#include "generator/Answers.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = ADictionary::textOfFile(bytes);
    const ADictionary dict = ADictionary::fromText(text);

    QStringList all;
    try {
        dict.FindInDictionary(QStringLiteral(".*"), all);
    } catch (const DictionarySearchError&) {
        std::fprintf(stderr, "the catch-all pattern was refused\n");
        std::abort();
    }
    auto visible = [](const QString& s) {
        return std::none_of(s.begin(), s.end(), [](QChar c) {
            const char16_t u = c.unicode();
            return u < 0x20 || (u >= 0x7F && u <= 0x9F);
        });
    };
    for (const QString& word : dict.words()) {
        if (!visible(word) || !visible(dict.GetDefinition(word))) {
            std::fprintf(stderr, "a word or clue holds an invisible character\n");
            std::abort();
        }
    }
    // The results are the words in list order, so they are walked side by side.
    qsizetype next = 0;
    for (const QString& word : dict.words()) {
        if (next < all.size() && all[next] == word) {
            ++next;
        } else if (!word.isEmpty() && word.front().isLetter()) {
            std::fprintf(stderr, "a word that begins with a letter was not found by .*\n");
            std::abort();
        }
    }
    // Check a handful of the words found: each is found again by its own text.
    for (qsizetype i = 0; i < all.size() && i < 8; ++i) {
        const QString& word = all[i];
        if (word.isEmpty() || !word.front().isLetter() || !word.back().isLetterOrNumber()) continue;
        QStringList again;
        try {
            dict.FindInDictionary(QRegularExpression::escape(word), again);
        } catch (const DictionarySearchError&) {
            continue;  // a word of characters the search does not take (punctuation)
        }
        if (!again.contains(word)) {
            std::fprintf(stderr, "a loaded word was not found again\n");
            std::abort();
        }
        (void)dict.GetDefinition(word);
    }
    QStringList answered;
    dict.FindAnswers(QStringLiteral(".*"), answered);
    for (const QString& word : answered) {
        const QString answer = generator::foldAnswer(word);
        const bool typeable = !answer.isEmpty() && std::all_of(answer.begin(), answer.end(), [](QChar c) {
            return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('1') && c <= QLatin1Char('9'));
        });
        if (!typeable) {
            std::fprintf(stderr, "a word was found whose answer cannot be typed\n");
            std::abort();
        }
    }
    return 0;
}

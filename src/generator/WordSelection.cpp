/*
 * Turns the auto-create window's menu choices and count text into a dictionary search, then picks
 * the puzzle's words from the matches. The menu rows become length, sound and suffix choices. The
 * count text becomes a count clamped to 1..100. The choices become an escaped regular expression,
 * and the answers the dictionary returns are drawn at random or all taken. A length test filters
 * them, and the result is sorted. The Globals overload runs this on the program's dictionary and
 * random source and stores the chosen count.
 */
#include "generator/WordSelection.h"

#include "generator/ADictionary.h"
#include "generator/Answers.h"
#include "model/Globals.h"
#include "platform/Platform.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace generator {

QString menuChoice(const QString& rowText)
{
    return rowText.compare(QLatin1String("No Selection"), Qt::CaseInsensitive) == 0 ? QString() : rowText;
}

SelectionChoices choicesFromMenus(const QString& lengthRowText, int suffixRow, const QString& suffixRowText,
                                  int soundRow, const QString& soundRowText)
{
    SelectionChoices c;
    bool ok = false;
    // Any text toInt cannot read, such as "Random", leaves ok false and gives length 0, meaning
    // any length.
    const int n = lengthRowText.trimmed().toInt(&ok);
    c.dictwordlen = ok ? n : 0;
    c.Dictsuffix = suffixRow == 0 ? QString() : suffixRowText;
    c.DictPrefix = soundRow == 0 ? QString() : soundRowText;
    return c;
}

int wantedWordCount(const QString& countText, QString* correctedText)
{
    // The leading number of the text, as a count field's value reads.
    const QString t = countText.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-'))) {
        negative = t.at(i) == QLatin1Char('-');
        ++i;
    }
    long long value = 0;
    for (; i < t.size() && t.at(i) >= QLatin1Char('0') && t.at(i) <= QLatin1Char('9'); ++i) {
        value = value * 10 + (t.at(i).unicode() - u'0');
        // Capping at 1000 keeps a long run of digits from overflowing; a capped value still reads
        // as above 100.
        if (value > 1000) value = 1000;  // anything above 100 reads as "too many"
    }
    if (negative) value = -value;

    // Example: "-5" gives -5 and so 30, "250" gives 100, and "42abc" stops at the letter and gives
    // 42.
    if (value < 1) {
        if (correctedText) *correctedText = QStringLiteral("30");
        return 30;
    }
    if (value > 100) {
        if (correctedText) *correctedText = QStringLiteral("100");
        return 100;
    }
    return int(value);
}

QString searchPattern(int n, const QString& sound, const QString& suffix)
{
    const QString s = QRegularExpression::escape(sound);
    const QString x = QRegularExpression::escape(suffix);
    const QString num = QString::number(n);
    // Example: n = 5 with sound "ab" gives ".*ab.{1,5}", and with neither sound nor suffix gives
    // ".{5,5}".
    if (n != 0) {
        if (!sound.isEmpty()) return QStringLiteral(".*") + s + QStringLiteral(".{1,") + num + QLatin1Char('}');
        if (!suffix.isEmpty()) return QStringLiteral(".{1,") + num + QLatin1Char('}') + x;
        return QStringLiteral(".{") + num + QLatin1Char(',') + num + QLatin1Char('}');
    }
    if (!sound.isEmpty()) return QStringLiteral(".*") + s + QStringLiteral(".*");
    if (!suffix.isEmpty()) return QStringLiteral(".*") + x;
    return QStringLiteral(".*");
}

bool passesLengthTest(const QString& word, int n, const QString& sound, const QString& suffix)
{
    if (n == 0) return true;
    // Example: n = 5 with suffix "ing" allows answers of at most 8 letters.
    const qsizetype limit = (sound.isEmpty() ? suffix.size() : sound.size()) + n;
    return word.size() <= limit;
}

WordSelection Findwords(const QString& countText, const SelectionChoices& choices, const ADictionary* dictionary,
                        platform::Random& random, const QStringList& previous)
{
    // Its destructor restores the arrow cursor on every exit, including a throw from the
    // dictionary search.
    struct ArrowOnExit {
        ~ArrowOnExit() { platform::cursor().setArrow(); }
    };
    platform::cursor().setWait();
    ArrowOnExit arrow;

    WordSelection out;
    out.xlist = previous;
    out.countText = countText;
    const int wanted = wantedWordCount(countText, &out.countText);

    const int n = choices.dictwordlen;
    const QString& sound = choices.DictPrefix;
    const QString& suffix = choices.Dictsuffix;
    QStringList results;
    // The pattern and the length test look at the answers the words give in the grid.
    if (dictionary) dictionary->FindAnswers(searchPattern(n, sound, suffix), results);
    const int m = int(results.size());
    out.matches = m;

    if (m > 0 && wanted < m) {
        // Draw matches at random, each at most once, until enough passed the length test
        // or every match was drawn.
        std::vector<char> drawn(size_t(m), 0);
        int tries = 0;
        while (out.cnt < wanted && tries < m) {
            // The clamp keeps the index inside the list whatever uniform() returns; a repeated
            // draw is skipped without counting, so tries counts distinct matches and the loop
            // stops after at most m of them.
            const int x = std::clamp(int(random.uniform() * m), 0, m - 1);
            if (drawn[size_t(x)]) continue;
            drawn[size_t(x)] = 1;
            ++tries;
            // The length test reads the folded answer, while xlist receives the dictionary word
            // itself.
            if (passesLengthTest(foldAnswer(results.at(x)), n, sound, suffix)) {
                out.xlist.append(results.at(x));
                ++out.cnt;
            }
        }
    } else {
        // When no more words match than are wanted, every match goes through the length test and
        // cnt stays 0.
        for (const QString& w : results)
            if (passesLengthTest(foldAnswer(w), n, sound, suffix)) out.xlist.append(w);
    }
    // Counts the previous words as well as the new ones.
    out.MaxWords = int(out.xlist.size());
    out.xlist.sort();
    return out;
}

WordSelection Findwords(Globals& g, const QString& countText, const SelectionChoices& choices,
                        const QStringList& previous)
{
    // If the search throws, Globals::MaxWords keeps this wanted count rather than the number
    // chosen.
    g.MaxWords = wantedWordCount(countText);
    WordSelection out = Findwords(countText, choices, g.myDictionary.get(), platform::random(), previous);
    g.MaxWords = out.MaxWords;
    return out;
}

}  // namespace generator

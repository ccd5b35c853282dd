#include "generator/ADictionary.h"

#include "generator/Answers.h"

#include "model/Globals.h"
#include "platform/Platform.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace {

bool hasLetter(const QString& s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isLetter(); });
}

bool hasLineBreak(const QString& s)
{
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
}

// Letters (any script), digits, "{", "}", ".", ",", "*" and backslash escapes of
// characters that are not ASCII letters, digits or control characters.
bool patternCharactersAllowed(const QString& pattern)
{
    static const QRegularExpression allowed(
        QStringLiteral("\\A(?:[\\p{L}0-9{}.,*]|\\\\[^A-Za-z0-9\\x{0}-\\x{1f}])+\\z"),
        QRegularExpression::UseUnicodePropertiesOption);
    return allowed.match(pattern).hasMatch();
}

void reportLoadFailure()
{
    platform::cursor().setArrow();
    Globals::MessageOkCancel(QStringLiteral("Dictionary Error"),
                             QStringLiteral("There has been a problem loading the Dictionary. It is most likely the "
                                            "wrong format. Check the manual.(Nil)"),
                             QString());
}

}  // namespace

ADictionary::ADictionary() : NeedsSorted(true) {}

ADictionary::ADictionary(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.exists() || !file.open(QIODevice::ReadOnly)) {
        reportLoadFailure();
        return;
    }
    const QByteArray bytes = file.readAll();
    const bool readFailed = file.error() != QFileDevice::NoError;
    file.close();
    parse(textOfFile(bytes));
    if (readFailed) {
        reportLoadFailure();
    }
}

ADictionary ADictionary::fromText(const QString& text)
{
    ADictionary d;
    d.NeedsSorted = false;
    d.parse(text);
    return d;
}

namespace {

// Text decoded from UTF-16 with every surrogate that is not half of a pair made U+FFFD: a
// cut or damaged character must not make the whole text unsearchable (the regular
// expressions of the search refuse text with a lone surrogate).
QString withoutLoneSurrogates(QString text)
{
    const qsizetype len = text.size();
    for (qsizetype i = 0; i < len; ++i) {
        const QChar c = text.at(i);
        if (!c.isSurrogate()) continue;
        if (c.isHighSurrogate() && i + 1 < len && text.at(i + 1).isLowSurrogate())
            ++i;
        else
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

}  // namespace

QString ADictionary::textOfFile(const QByteArray& bytes)
{
    // The UTF-16 mark comes first: UTF-16 text of plain letters could pass for UTF-8 with
    // NUL bytes. (The marks FF FE and FE FF are never valid UTF-8 themselves.)
    // Stateless: an odd byte left at the end (a file cut short) becomes U+FFFD instead of
    // being held back for more input that never comes.
    if (bytes.startsWith("\xFF\xFE"))
        return withoutLoneSurrogates(
            QStringDecoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless).decode(bytes));
    if (bytes.startsWith("\xFE\xFF"))
        return withoutLoneSurrogates(
            QStringDecoder(QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless).decode(bytes));

    QByteArrayView rest(bytes);
    if (rest.startsWith("\xEF\xBB\xBF")) rest = rest.sliced(3);
    // A mark further on stays text (the decoder is told not to drop one at the start of
    // what it decodes), so a line reads the same whichever piece of the file it is in.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    if (rest.isValidUtf8()) return utf8.decode(rest);

    // Line by line: a line pasted from a Windows "ANSI" editor, or a last character cut
    // off, spoils only its own line. Runs of UTF-8 lines are decoded whole; a line that is
    // not UTF-8 is Windows-1252. CR and LF are the same in both, so line ends stay as they
    // are and every line end is a place to split.
    std::optional<QStringDecoder> windows1252;  // made at the first such line
    QString text;
    text.reserve(rest.size());
    const char* const data = rest.data();
    const qsizetype len = rest.size();
    qsizetype run = 0;  // where the UTF-8 lines not yet decoded start
    for (qsizetype pos = 0; pos < len;) {
        qsizetype end = pos;
        while (end < len && data[end] != '\n' && data[end] != '\r') ++end;
        QByteArrayView line = rest.sliced(pos, end - pos);
        if (!line.isValidUtf8()) {
            text += QString(utf8.decode(rest.sliced(run, pos - run)));
            // The UTF-8 mark of a file joined on after another stays a mark, whatever the
            // rest of its first line is.
            if (line.startsWith("\xEF\xBB\xBF")) {
                text += QChar(0xFEFF);
                line = line.sliced(3);
            }
            if (!windows1252) windows1252.emplace("windows-1252");
            // A Qt without ICU has no Windows-1252; Latin-1 differs from it only in 0x80-0x9F.
            text += windows1252->isValid() ? QString(windows1252->decode(line)) : QString::fromLatin1(line);
            run = end;
        }
        pos = end + 1;
    }
    text += QString(utf8.decode(rest.sliced(run)));
    return text;
}

namespace {

// C0 (with tab, CR and LF), DEL and C1.
constexpr bool isControl(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace

void ADictionary::parse(QString text)
{
    DictionaryChanged = false;
    NeedsSorted = false;
    wordList.clear();
    ourDict.clear();
    touched();
    // Clues of loaded entries are views into the file's text, which the dictionary keeps;
    // GetDefinition hands out copies.
    source = std::move(text);
    source.detach();  // our own buffer, whatever the caller does with theirs

    qsizetype pos = 0;
    const qsizetype len = source.size();
    ourDict.reserve(len / 24);
    wordList.reserve(len / 24);
    QChar* const data = source.data();
    while (pos < len) {
        // A byte-order mark starts the file, and every file joined on after another.
        while (pos < len && data[pos].unicode() == 0xFEFF) ++pos;
        // The line is made fit to show as it is read: a tab (a spreadsheet's column
        // break) reads as a blank, and any other control character as U+FFFD, so that
        // nothing in a word or clue is invisible.
        qsizetype end = pos;
        qsizetype colon = -1;
        for (; end < len; ++end) {
            const char16_t c = data[end].unicode();
            if (isControl(c)) {
                if (c == u'\n' || c == u'\r') break;
                data[end] = c == u'\t' ? QChar(u' ') : QChar(QChar::ReplacementCharacter);
            } else if (c == u':' && colon < 0) {
                colon = end;
            }
        }
        if (colon >= 0) {
            QString word = QStringView(data + pos, colon - pos).trimmed().toString().toUpper();
            if (!word.isEmpty()) {
                const qsizetype before = ourDict.size();
                QString& clue = ourDict[word];
                if (ourDict.size() != before) {
                    qsizetype clueStart = colon + 1;
                    while (clueStart < end && data[clueStart] == QLatin1Char(' ')) ++clueStart;
                    clue = QString::fromRawData(data + clueStart, end - clueStart);
                    wordList.append(std::move(word));
                }
            }
        }
        pos = end;
        if (pos < len) {
            if (data[pos] == QLatin1Char('\r') && pos + 1 < len && data[pos + 1] == QLatin1Char('\n')) ++pos;
            ++pos;
        }
    }
}

namespace {

// Appends the lines for searching to text; line(i, one) gives the line of word i, false
// for none.
template <class Line>
void joinLines(qsizetype count, Line line, QString& text, std::vector<qsizetype>& starts,
               std::vector<qsizetype>& words)
{
    starts.clear();
    words.clear();
    QString one;
    for (qsizetype i = 0; i < count; ++i) {
        if (!line(i, one)) continue;
        starts.push_back(text.size());
        words.push_back(i);
        text.append(one);
        text.append(QLatin1Char('\n'));
    }
}

}  // namespace

const ADictionary::SearchIndex& ADictionary::wordIndexForSearch() const
{
    SearchIndex& index = wordSearch;
    if (index.valid) return index;
    qsizetype total = 0;
    for (const QString& w : wordList) total += w.size() + 1;
    index.text.clear();
    index.text.reserve(total);
    joinLines(
        wordList.size(),
        [this](qsizetype i, QString& line) {
            line = wordList.at(i);
            return true;
        },
        index.text, index.starts, index.words);
    index.valid = true;
    return index;
}

const ADictionary::SearchIndex& ADictionary::answerIndexForSearch() const
{
    SearchIndex& index = answerSearch;
    if (index.valid) return index;
    // Of words with the same answer only the first is searched.
    QSet<WordKey> seen;
    seen.reserve(wordList.size());
    index.text.clear();
    joinLines(
        wordList.size(),
        [this, &seen](qsizetype i, QString& line) {
            line = generator::foldAnswer(wordList.at(i));
            if (line.isEmpty()) return false;
            const qsizetype before = seen.size();
            seen.insert(line);
            return seen.size() != before;
        },
        index.text, index.starts, index.words);
    index.valid = true;
    return index;
}

bool ADictionary::FindInDictionary(const QString& pattern, QStringList& results) const
{
    results.clear();
    if (pattern.isEmpty()) throw DictionarySearchError("empty search pattern");
    return search(pattern, results, wordList, wordIndexForSearch());
}

bool ADictionary::FindAnswers(const QString& pattern, QStringList& results) const
{
    results.clear();
    if (pattern.isEmpty()) throw DictionarySearchError("empty search pattern");
    return search(pattern, results, wordList, answerIndexForSearch());
}

bool ADictionary::search(const QString& pattern, QStringList& results, const QStringList& words,
                         const SearchIndex& index)
{
    if (!patternCharactersAllowed(pattern)) throw DictionarySearchError("invalid character in search pattern");

    const QChar first = pattern.at(0);
    if (first != QLatin1Char('.') && first != QLatin1Char('\\') && !first.isLetter()) return false;

    // Every entry is one line of the search text: "^" anchors at an entry's start, "."
    // never passes a line feed, and the line feed after an entry is a word boundary
    // exactly when the end of the entry alone would be. One match takes a whole run of
    // consecutive matching lines (each line of the run matches "^(?:pattern)\b" on its
    // own), so a search that matches most entries still makes few matches; the lines are
    // taken whole (atomic, possessive), so a long run keeps no backtracking state.
    const QRegularExpression re(QStringLiteral("^(?>(?:") + pattern + QStringLiteral(")\\b.*\\n)++"),
                                QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption |
                                    QRegularExpression::UseUnicodePropertiesOption);
    if (!re.isValid()) throw DictionarySearchError(re.errorString().toStdString());

    QRegularExpressionMatchIterator it = re.globalMatch(index.text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // The lines that start inside the run.
        auto from = std::lower_bound(index.starts.begin(), index.starts.end(), m.capturedStart());
        auto to = std::lower_bound(from, index.starts.end(), m.capturedEnd());
        for (auto line = from; line != to; ++line)
            results.append(words.at(index.words[size_t(line - index.starts.begin())]));
    }
    return !results.isEmpty();
}

QString ADictionary::GetDefinition(const QString& word) const
{
    auto it = ourDict.constFind(word.toUpper());
    if (it != ourDict.constEnd()) return QString(it.value().constData(), it.value().size());
    return word + QStringLiteral(" is not in this Dictionary");
}

int ADictionary::letterNumber(const QString& word)
{
    if (word.isEmpty()) return -1;
    const char16_t c = word.at(0).toUpper().unicode();
    return (c >= u'A' && c <= u'Z') ? int(c - u'A') : -1;
}

bool ADictionary::AddToDictionary(const QString& word, const QString& definition)
{
    const QString w = word.trimmed();
    if (!hasLetter(w) || w.contains(QLatin1Char(':')) || hasLineBreak(w)) return false;
    const QString key = w.toUpper();
    if (ourDict.contains(key)) return false;
    QString clue(definition.constData(), definition.size());
    clue.replace(QLatin1Char('\r'), QLatin1Char(' '));
    clue.replace(QLatin1Char('\n'), QLatin1Char(' '));
    ourDict.insert(key, clue);

    const int k = letterNumber(key);
    if (NeedsSorted) {
        // The list is kept sorted: inserting at the sorted place is appending and sorting.
        wordList.insert(std::upper_bound(wordList.begin(), wordList.end(), key), key);
        if (k >= 0)
            for (int e = k + 1; e <= 26; ++e) ++wordIndex[e];
    } else {
        qsizetype at = std::clamp<qsizetype>(k >= 0 ? wordIndex[k] : 0, 0, wordList.size());
        while (at < wordList.size() && !(key < wordList.at(at))) ++at;
        wordList.insert(at, key);
    }
    DictionaryChanged = true;
    touched();
    return true;
}

bool ADictionary::RemoveFromDictionary(const QString& word)
{
    const QString key = word.trimmed().toUpper();
    if (!ourDict.contains(key)) return false;
    ourDict.remove(key);
    DictionaryChanged = true;
    for (qsizetype i = 0; i < wordList.size(); ++i) {
        if (wordList.at(i).compare(key, Qt::CaseInsensitive) == 0) {
            wordList.removeAt(i);
            break;
        }
    }
    const int k = letterNumber(key);
    if (NeedsSorted && k >= 0)
        for (int e = k + 1; e <= 26; ++e) --wordIndex[e];
    touched();
    return true;
}

bool ADictionary::EditDictionaryEntry(const QString& word, const QString& newText, bool changeWord)
{
    const QString key = word.trimmed().toUpper();
    auto it = ourDict.find(key);
    if (it == ourDict.end()) return false;
    if (!changeWord) {
        QString clue = newText;
        clue.replace(QLatin1Char('\r'), QLatin1Char(' '));
        clue.replace(QLatin1Char('\n'), QLatin1Char(' '));
        it.value() = clue;
        DictionaryChanged = true;
        return true;
    }
    const QString clue = it.value();
    const bool wasChanged = DictionaryChanged;
    const QStringList oldList = wordList;
    const std::array<int, 27> oldIndex = wordIndex;
    RemoveFromDictionary(key);
    if (!AddToDictionary(newText, clue)) {
        // Put the old entry back where it was.
        ourDict.insert(key, clue);
        wordList = oldList;
        wordIndex = oldIndex;
        DictionaryChanged = wasChanged;
        touched();
        return false;
    }
    DictionaryChanged = true;
    return true;
}

bool ADictionary::SaveCustomDictionary(const QString& path)
{
    if (!DictionaryChanged || path.isEmpty()) return true;
    QByteArray out = QByteArray::number(wordList.size()) + '\r';
    for (const QString& w : wordList) {
        out += w.toUtf8();
        out += " : ";
        out += ourDict.value(w).toUtf8();
        out += '\r';
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(out) != out.size()) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) return false;
    DictionaryChanged = false;
    return true;
}

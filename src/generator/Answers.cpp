#include "generator/Answers.h"

#include <algorithm>

namespace generator {
namespace {

bool isAnswerCharacter(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'1' && c <= u'9');
}

// Characters that join the letters of a word without a cell of their own.
bool isJoiner(QChar c)
{
    switch (c.unicode()) {
    case u'-':
    case u'\u2010':  // hyphen
    case u'\u2011':  // non-breaking hyphen
    case u'\u00AD':  // soft hyphen
    case u'\'':
    case u'\u2019':  // right single quotation mark, the typographic apostrophe
    case u'\u02BC':  // modifier letter apostrophe
        return true;
    default:
        return c.isSpace();
    }
}

// Upper-case letters that carry a mark the decomposition does not split off, and the
// joined letters: what they are written as. nullptr for any other character.
const char16_t* writtenOut(char16_t c)
{
    switch (c) {
    case u'\u0152': return u"OE";  // Œ
    case u'\u00C6': return u"AE";  // Æ
    case u'\u00DF':                // ß
    case u'\u1E9E': return u"SS";  // ẞ
    case u'\u00D8': return u"O";   // Ø
    case u'\u0110': return u"D";   // Đ
    case u'\u0141': return u"L";   // Ł
    case u'\u0126': return u"H";   // Ħ
    case u'\u0166': return u"T";   // Ŧ
    default: return nullptr;
    }
}

}  // namespace

QString foldAnswer(const QString& word)
{
    if (!word.isEmpty() && std::all_of(word.begin(), word.end(), [](QChar c) { return isAnswerCharacter(c.unicode()); }))
        return word;

    // Decomposed, every accented letter is its base letter followed by its marks.
    const QString text = word.toUpper().normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(text.size());
    bool afterLetter = false;
    for (const QChar c : text) {
        if (c.category() == QChar::Mark_NonSpacing) {
            if (!afterLetter) return {};
            continue;
        }
        afterLetter = false;
        if (isAnswerCharacter(c.unicode())) {
            out += c;
            afterLetter = c.isLetter();
        } else if (const char16_t* letters = writtenOut(c.unicode())) {
            out += QString::fromUtf16(letters);
            afterLetter = true;
        } else if (!isJoiner(c)) {
            return {};
        }
    }
    return out;
}

}  // namespace generator

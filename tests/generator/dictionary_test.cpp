// The dictionary: parsing "WORD : CLUE" lines, the anchored search, clue lookup, the
// word-by-word operations with the writer, and the encodings a dictionary file is read in
// (through the file loader and through the auto-create window's Open Dictionary button).
#include "FakePlatform.h"
#include "FileBytes.h"
#include "GeneratorTestSupport.h"
#include "generator/ADictionary.h"
#include "generator/Answers.h"
#include "generator/ui/AutoDictWnd.h"

#include "app/PlayerWnd.h"
#include "model/Globals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One parsed file: the raw bytes of the file as a UTF-8 literal, and the words expected in file
// order. The clues vector runs parallel to the words vector: the test reads clues[i] for each word
// index i, so it needs at least as many entries as words.
struct ParseCase {
    const char* name;
    const char* utf8;                // file content
    std::vector<const char*> words;  // expected word list
    std::vector<const char*> clues;  // expected clue of each word
};

// Lets gtest print a failing parameter by its name instead of dumping the struct's bytes.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class DictionaryParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DictionaryParse, GivesTheWordsAndCluesOfTheLines)
{
    const ParseCase& c = GetParam();
    // The fake platform records dialogs, cursor changes and file-dialog answers instead of showing
    // them. Its temporary directory holds the files each case writes.
    fake::Platform fp;
    const QString path = fp.tempDir() + "/dict.txt";
    // The literal's bytes go to disk unchanged, so the byte-order-mark and line-end cases reach
    // the loader exactly as written.
    ASSERT_TRUE(testfiles::writeBytes(path, c.utf8));

    const ADictionary d(path);
    QStringList expected;
    for (const char* w : c.words) expected << QString::fromUtf8(w);
    EXPECT_EQ(d.words(), expected) << c.name;
    for (size_t i = 0; i < c.words.size(); ++i)
        EXPECT_EQ(d.GetDefinition(QString::fromUtf8(c.words[i])), QString::fromUtf8(c.clues[i])) << c.name;
    // Loading a file is not an edit, so a freshly read dictionary must not count as changed. A
    // save with nothing changed writes nothing, as the word-by-word test shows.
    EXPECT_FALSE(d.DictionaryChanged);
    EXPECT_TRUE(fp.dialogs.messages.isEmpty()) << c.name;
}

// Each row is one rule of the line parser. Duplicates are compared after upper-casing, so "cat"
// loses to "CAT". Only the first colon splits the line. Blanks before the clue are dropped, but
// blanks at its end stay. A bare "3", a line without a colon and a line with an empty word before
// the colon all give no entry.
const ParseCase kParseCases[] = {
    {"first line of a word wins", "CAT : A pet\ncat : A feline\n", {"CAT"}, {"A pet"}},
    {"further colons stay in the clue", "TIME : 12:30 sharp", {"TIME"}, {"12:30 sharp"}},
    {"inner space of a word", "ICE CREAM : A cold dessert", {"ICE CREAM"}, {"A cold dessert"}},
    {"accented clue", "ELEVE : Un \xc3\xa9l\xc3\xa8ve studieux", {"ELEVE"}, {"Un \xc3\xa9l\xc3\xa8ve studieux"}},
    {"clue keeps case and trailing blanks", "DOG : A Loyal Friend  ", {"DOG"}, {"A Loyal Friend  "}},
    {"lower-case word is upper-cased", "owl : Night bird", {"OWL"}, {"Night bird"}},
    {"accented word is upper-cased whole", "\xc3\xa9l\xc3\xa8ve : Pupil", {"\xc3\x89L\xc3\x88VE"}, {"Pupil"}},
    {"no blank around the colon", "DOG:Barks", {"DOG"}, {"Barks"}},
    {"every blank after the colon is dropped", "DOG :  Barks", {"DOG"}, {"Barks"}},
    {"blanks around the word are trimmed", "   OWL    : Hoots", {"OWL"}, {"Hoots"}},
    {"lines without a colon and empty words give nothing",
     "3\n\nplain text\n : no word\nANT : Small insect\n",
     {"ANT"},
     {"Small insect"}},
    {"CR, LF and CR LF line ends",
     "ANT : a\rBEE : b\r\nCOW : c\nDOG : d",
     {"ANT", "BEE", "COW", "DOG"},
     {"a", "b", "c", "d"}},
    {"byte-order mark is skipped",
     "\xef\xbb\xbf"
     "ANT : a\n",
     {"ANT"},
     {"a"}},
    {"empty clue", "ANT :\nBEE : \n", {"ANT", "BEE"}, {"", ""}},
    {"file order is kept", "ZEBRA : z\nAPE : a\nMOLE : m\n", {"ZEBRA", "APE", "MOLE"}, {"z", "a", "m"}},
};

INSTANTIATE_TEST_SUITE_P(Table, DictionaryParse, ::testing::ValuesIn(kParseCases), gentest::CaseNamer());

// A path that cannot be read leaves the dictionary empty. It raises exactly one error dialog, and
// the only cursor change is back to the arrow.
TEST(Dictionary, MissingFileShowsOneMessageAndStaysEmpty)
{
    fake::Platform fp;
    const ADictionary d(fp.tempDir() + "/nothing-here.txt");
    EXPECT_EQ(d.count(), 0);
    ASSERT_EQ(fp.dialogs.messages.size(), 1);
    EXPECT_EQ(fp.dialogs.messages[0].message, "Dictionary Error");
    EXPECT_EQ(
        fp.dialogs.messages[0].explanation,
        "There has been a problem loading the Dictionary. It is most likely the wrong format. Check the manual.(Nil)");
    EXPECT_EQ(fp.cursor.calls, QStringList{"arrow"});
    // The list starts with a stale entry to show that the search empties it before reporting that
    // nothing matched.
    QStringList results{"stale"};
    EXPECT_FALSE(d.FindInDictionary(".*", results));
    EXPECT_TRUE(results.isEmpty());

    // Braces rather than parentheses are needed here: "ADictionary none(QString())" would declare
    // a function. An empty path goes through the same failure path and adds a second message.
    const ADictionary none{QString()};
    EXPECT_EQ(fp.dialogs.messages.size(), 2);
}

TEST(Dictionary, GetDefinitionIgnoresCaseAndNamesAnUnknownWord)
{
    // fromText builds a dictionary from text in memory, with no file and no platform needed.
    const ADictionary d = ADictionary::fromText("ZEBRA : Striped horse\n");
    EXPECT_EQ(d.GetDefinition("zebra"), "Striped horse");
    // An unknown word gives a sentence naming the word as it was passed, not an empty string.
    EXPECT_EQ(d.GetDefinition("OKAPI"), "OKAPI is not in this Dictionary");
}

struct SearchCase {
    const char* name;
    const char* pattern;
    std::vector<const char*> found;
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class DictionarySearch : public ::testing::TestWithParam<SearchCase> {};

// The words are chosen to probe where a match may end. They include a space inside a word (ICE
// CREAM), a plural that extends a shorter word (CAT, CATS), a hyphenated word and words with
// accented letters.
const char* const kSearchWords =
    "CAT : c\nCATS : c\nICE CREAM : i\nDOG : d\nWALKING : w\nWALKING STICK : w\nSING : s\nBROOM : b\n"
    "\xc3\x89T\xc3\x89 : summer\n\xc3\x89L\xc3\x88VE : pupil\nROCK-A-BYE : song\n";

// The pattern must match from the first character and stop at a word boundary. For example,
// ".{3,3}" takes "ICE CREAM", because a space follows ICE, and "CAT", which ends there. It rejects
// "CATS", because S follows CAT.
TEST_P(DictionarySearch, MatchesFromTheStartUpToAWordBoundary)
{
    const SearchCase& c = GetParam();
    const ADictionary d = ADictionary::fromText(QString::fromUtf8(kSearchWords));
    QStringList results{"stale"};
    const bool any = d.FindInDictionary(QString::fromUtf8(c.pattern), results);
    QStringList expected;
    for (const char* w : c.found) expected << QString::fromUtf8(w);
    EXPECT_EQ(results, expected) << c.name;
    // The return value is true exactly when at least one word was found.
    EXPECT_EQ(any, !expected.isEmpty()) << c.name;
}

// "sound inside" traced: in BROOM, ".*" takes BR, "oo" takes OO and ".{1,5}" takes M up to the
// end. "accented first letter" shows that matching ignores case for accented letters too. A
// leading digit or a leading brace is accepted but finds nothing, unlike the patterns that throw
// further down.
const SearchCase kSearchCases[] = {
    {"exactly three characters", ".{3,3}", {"CAT", "ICE CREAM", "DOG", "\xc3\x89T\xc3\x89"}},
    {"lower-case suffix", ".*ing", {"WALKING", "WALKING STICK", "SING"}},
    {"every word",
     ".*",
     {"CAT", "CATS", "ICE CREAM", "DOG", "WALKING", "WALKING STICK", "SING", "BROOM", "\xc3\x89T\xc3\x89",
      "\xc3\x89L\xc3\x88VE", "ROCK-A-BYE"}},
    {"sound inside", ".*oo.{1,5}", {"BROOM"}},
    {"pattern starting with a letter searches the loaded words", "B.*", {"BROOM"}},
    {"accented sound, either case", ".*\\\xc3\xa8.*", {"\xc3\x89L\xc3\x88VE"}},
    {"escaped hyphen", ".*\\-BYE", {"ROCK-A-BYE"}},
    {"accented first letter", "\xc3\xa9.*", {"\xc3\x89T\xc3\x89", "\xc3\x89L\xc3\x88VE"}},
    {"five characters: accented letters are word characters", ".{5,5}", {"BROOM", "\xc3\x89L\xc3\x88VE", "ROCK-A-BYE"}},
    {"no match", ".{20,20}", {}},
    {"starting with a digit finds nothing", "1.*", {}},
    {"starting with a brace finds nothing", "{1,2}", {}},
};

INSTANTIATE_TEST_SUITE_P(Table, DictionarySearch, ::testing::ValuesIn(kSearchCases), gentest::CaseNamer());

// The search runs over all words at once; it must find exactly what the pattern finds
// word by word.
TEST(Dictionary, SearchAgreesWithWordByWordMatching)
{
    // One-letter X, a word with a circumflex and words built from every menu suffix and sound give
    // each pattern words that should and should not match.
    QStringList words;
    for (const char* w : {"CAT",
                          "CATS",
                          "ICE CREAM",
                          "DOG",
                          "WALKING",
                          "WALKING STICK",
                          "SING",
                          "BROOM",
                          "ROCK-A-BYE",
                          "\xc3\x89T\xc3\x89",
                          "\xc3\x89L\xc3\x88VE",
                          "CH\xc3\x82TEAU",
                          "SCHOOLBAG",
                          "PHONE",
                          "X",
                          "QUEEN",
                          "WHEEL",
                          "SHALL",
                          "SHOCK",
                          "BACK",
                          "PLAY",
                          "HELPFUL",
                          "QUICKLY",
                          "KINDNESS",
                          "VISIBLE",
                          "CAPABLE",
                          "BIGGEST",
                          "HAPPILY",
                          "HOPELESS",
                          "ACTOR",
                          "FINAL",
                          "TEACHER"})
        words << QString::fromUtf8(w);
    QString text;
    for (const QString& w : words) text += w + " : clue\n";
    const ADictionary d = ADictionary::fromText(text);
    // A fixed-length pattern, two sound forms, and the escaped hyphen and space, which are the
    // only kinds of escape used here.
    QStringList patterns = {".*", ".{3,3}", ".{5,5}", ".{1,4}ing", ".*oo.{1,5}", ".*\\-.*", ".*\\ .*"};
    // Each suffix or sound part is tried in four shapes: at the end, inside, after up to six
    // characters, and followed by up to four more.
    for (const char* part : {"able", "al", "er", "est", "ful", "ible", "ily", "ing", "less", "ly", "ness", "or",
                             "oo",   "ee", "qu", "ch",  "ock", "ack",  "all", "ay",  "wh",   "sh", "ph"}) {
        patterns << QString(".*%1").arg(part) << QString(".*%1.*").arg(part) << QString(".{1,6}%1").arg(part)
                 << QString(".*%1.{1,4}").arg(part);
    }
    for (const QString& p : patterns) {
        // The reference rule for one word: the whole pattern anchored at the start, grouped so an
        // alternative cannot escape the anchor, then a word boundary. Matching ignores case, and
        // Unicode properties make accented letters word characters. FindInDictionary must give the
        // same words in the same order.
        const QRegularExpression one("^(?:" + p + ")\\b", QRegularExpression::CaseInsensitiveOption |
                                                              QRegularExpression::UseUnicodePropertiesOption);
        QStringList expected;
        for (const QString& w : words)
            if (one.match(w).hasMatch()) expected << w;
        QStringList results;
        d.FindInDictionary(p, results);
        EXPECT_EQ(results, expected) << p.toStdString();
    }
}

TEST(Dictionary, SearchOverAVeryLargeDictionaryFindsEveryWord)
{
    QString text;
    // 200000 words, W0 to W199999, check that searching everything at once neither drops nor caps
    // results.
    for (int i = 0; i < 200000; ++i) text += QString("W%1 : c\n").arg(i);
    const ADictionary d = ADictionary::fromText(text);
    QStringList results;
    EXPECT_TRUE(d.FindInDictionary(".*", results));
    EXPECT_EQ(results.size(), 200000);
    // The same list is passed again, and its size shows the results replace the earlier ones.
    // Worked number: only W plus four digits is five characters with a boundary after it, so W1000
    // to W9999 gives 9000 words. In W10000, the fifth character is followed by a digit, so there
    // is no boundary.
    EXPECT_TRUE(d.FindInDictionary(".{5,5}", results));
    EXPECT_EQ(results.size(), 9000);  // W1000 .. W9999
}

TEST(Dictionary, InvalidPatternsThrowWithEmptyResults)
{
    const ADictionary d = ADictionary::fromText("CAT : c\n");
    // Each pattern here is rejected: empty, a bare quantifier, a class, a group, an anchor, an
    // unescaped space, a digit class, alternation and a reversed range {5,3}. Rejection throws
    // DictionarySearchError rather than returning false.
    for (const char* p : {"", "?", "[A]", "(CAT)", "^CAT", "C T", ".*\\d", ".*|.*", "C$", ".{5,3}"}) {
        QStringList results{"stale"};
        EXPECT_THROW(d.FindInDictionary(QString::fromUtf8(p), results), DictionarySearchError) << p;
        // Even when it throws, the search has already emptied the caller's list.
        EXPECT_TRUE(results.isEmpty()) << p;
    }
}

TEST(Dictionary, BuiltWordByWordKeepsOrderIndexAndWritesWhatItReads)
{
    fake::Platform fp;
    // A default-constructed dictionary starts with NeedsSorted set, unlike one loaded from text.
    ADictionary d;
    EXPECT_TRUE(d.NeedsSorted);
    // Added words are upper-cased and put into alphabetical order, whatever order they come in. A
    // repeated word, a word without a letter and a word with a colon are refused with false.
    EXPECT_TRUE(d.AddToDictionary("bee", "Makes honey"));
    EXPECT_TRUE(d.AddToDictionary("ant", "Small insect"));
    EXPECT_TRUE(d.AddToDictionary("cow", "Gives milk: lots of it"));
    EXPECT_FALSE(d.AddToDictionary("ant", "again"));
    EXPECT_FALSE(d.AddToDictionary("123", "no letter"));
    EXPECT_FALSE(d.AddToDictionary("A:B", "colon"));
    EXPECT_EQ(d.words(), (QStringList{"ANT", "BEE", "COW"}));
    // letterIndex has 27 entries: for letter k, the position of the first word starting with that
    // letter or a later one, and a final entry equal to the count. Worked: ANT, BEE, COW give 0,
    // 1, 2 for A, B, C, and 3 for D through the end.
    std::array<int, 27> index{};
    index.fill(3);
    index[0] = 0;
    index[1] = 1;
    index[2] = 2;
    EXPECT_EQ(d.letterIndex(), index);
    EXPECT_TRUE(d.DictionaryChanged);

    const QString path = fp.tempDir() + "/custom.txt";
    // Saving clears the changed flag, which decides whether a later save writes anything.
    ASSERT_TRUE(d.SaveCustomDictionary(path));
    EXPECT_FALSE(d.DictionaryChanged);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The written format is a count line, then "WORD : clue" lines, each ended by a bare CR. The
    // clue's own colon is written as it stands.
    EXPECT_EQ(f.readAll(), QByteArray("3\rANT : Small insect\rBEE : Makes honey\rCOW : Gives milk: lots of it\r"));
    f.close();

    // Nothing changed since: a second call writes nothing.
    QFile::remove(path);
    // With nothing changed, the save reports success but writes no file.
    EXPECT_TRUE(d.SaveCustomDictionary(path));
    EXPECT_FALSE(QFile::exists(path));

    // Read back: the count line gives no word.
    d.DictionaryChanged = true;
    ASSERT_TRUE(d.SaveCustomDictionary(path));
    // On reload the count line "3" has no colon, so it adds no word, and the lists compare equal.
    const ADictionary back(path);
    EXPECT_EQ(back.words(), d.words());
    for (const QString& w : d.words()) EXPECT_EQ(back.GetDefinition(w), d.GetDefinition(w));

    // Removing is case-insensitive and reports false once the word is gone.
    EXPECT_TRUE(d.RemoveFromDictionary("bee"));
    EXPECT_FALSE(d.RemoveFromDictionary("bee"));
    EXPECT_EQ(d.words(), (QStringList{"ANT", "COW"}));
    // Worked after BEE goes: ANT is at 0, and no word starts with B, so B points to COW at 1. C
    // also gives 1, and every later entry is 2, the new count.
    index.fill(2);
    index[0] = 0;
    index[1] = 1;
    index[2] = 1;
    EXPECT_EQ(d.letterIndex(), index);

    // With the flag false, the text replaces the clue. With it true, the text becomes the new word
    // and the old clue moves with it.
    EXPECT_TRUE(d.EditDictionaryEntry("cow", "Farm animal", false));
    EXPECT_EQ(d.GetDefinition("COW"), "Farm animal");
    EXPECT_TRUE(d.EditDictionaryEntry("cow", "bull", true));
    EXPECT_EQ(d.words(), (QStringList{"ANT", "BULL"}));
    EXPECT_EQ(d.GetDefinition("BULL"), "Farm animal");
    // A replacement that cannot be added puts the old entry back.
    EXPECT_FALSE(d.EditDictionaryEntry("bull", "ant", true));
    EXPECT_EQ(d.words(), (QStringList{"ANT", "BULL"}));
    EXPECT_EQ(d.GetDefinition("BULL"), "Farm animal");
    EXPECT_FALSE(d.EditDictionaryEntry("yak", "x", false));

    // The search sees every change.
    QStringList results;
    // The search runs on the edited list: ANT has three letters and BULL four, so only BULL
    // matches.
    EXPECT_TRUE(d.FindInDictionary(".{4,4}", results));
    EXPECT_EQ(results, QStringList{"BULL"});
}

TEST(Dictionary, AddingToALoadedDictionaryInsertsInPlace)
{
    // Text loaded in order needs no sort, so an add inserts straight into its place between BAT
    // and DOG.
    ADictionary d = ADictionary::fromText("BAT : b\nDOG : d\n");
    EXPECT_FALSE(d.NeedsSorted);
    EXPECT_TRUE(d.AddToDictionary("cat", "c"));
    EXPECT_EQ(d.words(), (QStringList{"BAT", "CAT", "DOG"}));
}

}  // namespace

namespace {

TEST(Dictionary, FindAnswersSearchesTheAnswersAndFollowsEdits)
{
    // ÉTÉ and ETE fold to the same answer, and C++ has no letters to fold to.
    ADictionary d = ADictionary::fromText(
        QString::fromUtf8("ICE CREAM : Cold\n\xc3\x89T\xc3\x89 : Saison chaude\nETE : Summer again\nC++ : Code\n"));
    QStringList r;
    // Answers are searched in folded form: spaces go, so "ICE CREAM" is searched as ICECREAM and
    // matches "icec.*". The word itself keeps its space, so FindInDictionary fails on the same
    // pattern.
    EXPECT_TRUE(d.FindAnswers("icec.*", r));
    EXPECT_EQ(r, QStringList{"ICE CREAM"});
    EXPECT_FALSE(d.FindInDictionary("icec.*", r));  // the words themselves are searched as written
    EXPECT_TRUE(d.FindAnswers(".*", r));
    // Only the first word with a given answer is listed, and a word whose answer has no letters is
    // left out.
    EXPECT_EQ(r, (QStringList{"ICE CREAM", QString::fromUtf8("\xc3\x89T\xc3\x89")}));  // the first ETE only, no C++

    d.RemoveFromDictionary(QString::fromUtf8("\xc3\x89T\xc3\x89"));
    // After ÉTÉ is removed, the answer ETE belongs to the plain ETE entry. This shows the answer
    // list follows removals.
    EXPECT_TRUE(d.FindAnswers("ete", r));
    EXPECT_EQ(r, QStringList{"ETE"});
    d.AddToDictionary(QString::fromUtf8("l'\xc3\xa9t\xc3\xa9"), "La saison");
    // The apostrophe and accents of an added word are dropped from its answer, so "lete" finds it.
    EXPECT_TRUE(d.FindAnswers("lete", r));
    EXPECT_EQ(r, QStringList{QString::fromUtf8("L'\xc3\x89T\xc3\x89")});
    EXPECT_THROW(d.FindAnswers("", r), DictionarySearchError);
}

}  // namespace

namespace {

// ---- Encodings of a dictionary file ---------------------------------------------------

// The file chosen as a teacher does: the auto-create window's Open Dictionary button, its
// file dialog answered with the file. Gives the dictionary then in force; the window's
// title must have become the file's path.
std::shared_ptr<ADictionary> chosenWithOpenDictionary(fake::Platform& fp, const QString& path)
{
    // The globals are reset first, so settings left by an earlier test cannot change which
    // dictionary the window loads.
    theGlobals() = Globals{};
    theGlobals().dictbuild = true;  // no default dictionary: every word comes from the file
    theGlobals().showprompt = 1;    // the format note was seen before
    // The auto-create window needs a player window as its parent. Its quit request is replaced
    // with one that does nothing, so anything triggered during the test has no effect.
    auto main = std::make_unique<PlayerWnd>();
    main->quitRequest = [] {};
    AutoDictWnd* w = AutoDictWnd::instance(main.get());
    // The fake file dialog answers its next open request with this path. The button then loads it
    // as a teacher's pick would.
    fp.dialogs.openAnswers = {path};
    w->OpenCustomBtn()->click();
    EXPECT_EQ(fp.dialogs.openSpecs.size(), 1);
    EXPECT_EQ(w->windowTitle(), QDir::toNativeSeparators(path));
    // The shared pointer is copied out before the globals are reset, so the chosen dictionary
    // outlives the reset.
    std::shared_ptr<ADictionary> chosen = theGlobals().myDictionary;
    w->close();
    // Runs the deletions queued with deleteLater, so the window is gone before its parent is
    // destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main.reset();
    theGlobals() = Globals{};
    return chosen;
}

// A teacher's French dictionary as editors save it. Built from the UTF-8 text, except
// Windows-1252, whose bytes are written out here.
const QString kFrenchText = QString::fromUtf8(
    "crème brûlée : Dessert à la crème\nété : Saison chaude\ngarçon : Un enfant\n");
// The e after \xe9 is written as \x65 because a hex escape runs on through any following hex
// digit, and a literal e would join it.
const QByteArray kFrenchWindows1252(
    "cr\xe8me br\xfbl\xe9\x65 : Dessert \xe0 la cr\xe8me\n\xe9t\xe9 : Saison chaude\ngar\xe7on : Un enfant\n");

struct EncodingCase {
    const char* name;
    // The bytes function builds the file's content from the text and this line-end choice.
    bool crlf;  // lines end in CR LF, else LF
    QByteArray (*bytes)(const QString& text, bool crlf);
};

void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.name; }

QString withLineEnds(const QString& text, bool crlf)
{
    // The text is copied before replacing, because QString::replace changes the string it is
    // called on.
    return crlf ? QString(text).replace(QLatin1Char('\n'), QLatin1String("\r\n")) : text;
}

QByteArray utf8(const QString& text, bool crlf) { return withLineEnds(text, crlf).toUtf8(); }
QByteArray utf8Bom(const QString& text, bool crlf) { return "\xef\xbb\xbf" + utf8(text, crlf); }
QByteArray utf16(QStringConverter::Encoding encoding, const QString& text, bool crlf)
{
    // WriteBom makes the encoder put the byte-order mark first, so every UTF-16 case starts with
    // one.
    QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
    return encoder.encode(withLineEnds(text, crlf));
}
// UTF-16 after its byte-order mark, one code unit after another: unlike an encoder, this
// writes a lone surrogate as it stands.
QByteArray utf16Units(const QString& text, bool bigEndian)
{
    // The byte-order mark comes first. Each 16-bit unit is then split into its high and low byte
    // and written in the chosen order.
    QByteArray out = bigEndian ? QByteArray("\xfe\xff") : QByteArray("\xff\xfe");
    for (QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xff);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    }
    return out;
}
QByteArray utf16le(const QString& text, bool crlf) { return utf16(QStringConverter::Utf16LE, text, crlf); }
QByteArray utf16be(const QString& text, bool crlf) { return utf16(QStringConverter::Utf16BE, text, crlf); }
// The text is ignored: the Windows-1252 bytes are fixed above, and only their line ends change.
QByteArray windows1252(const QString&, bool crlf)
{
    return crlf ? QByteArray(kFrenchWindows1252).replace("\n", "\r\n") : kFrenchWindows1252;
}

class DictionaryEncodings : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(DictionaryEncodings, ReadAsTheUtf8FileAndWrittenAsUtf8)
{
    const EncodingCase& c = GetParam();
    fake::Platform fp;
    // A space in the file name checks that the path is used as given, in the window title too.
    const QString path = fp.tempDir() + "/Mon dictionnaire.txt";
    ASSERT_TRUE(testfiles::writeBytes(path, c.bytes(kFrenchText, c.crlf)));
    const QString creme = QString::fromUtf8("CRÈME BRÛLÉE");
    const QStringList words{creme, QString::fromUtf8("ÉTÉ"), QString::fromUtf8("GARÇON")};
    const QString clue = QString::fromUtf8("Dessert à la crème");

    // The file as a dictionary, and as the user's dictionary chosen with Open Dictionary.
    const std::shared_ptr<ADictionary> chosen = chosenWithOpenDictionary(fp, path);
    ASSERT_TRUE(chosen);
    ADictionary file(path);
    // The same checks run on both the file loaded directly and the dictionary that Open Dictionary
    // put in force.
    for (const ADictionary* d : {&file, chosen.get()}) {
        EXPECT_EQ(d->words(), words);
        QStringList found;
        EXPECT_TRUE(d->FindAnswers(".*", found));
        QStringList answers;
        // Folding strips accents and spaces, so CRÈME BRÛLÉE becomes CREMEBRULEE, in every
        // encoding alike.
        for (const QString& w : found) answers << generator::foldAnswer(w);
        EXPECT_EQ(answers, (QStringList{"CREMEBRULEE", "ETE", "GARCON"}));
        EXPECT_EQ(d->GetDefinition(creme), clue);
        EXPECT_EQ(d->GetDefinition(QString::fromUtf8("été")), QString::fromUtf8("Saison chaude"));
    }
    EXPECT_TRUE(fp.dialogs.messages.isEmpty());

    // Written back, it is UTF-8 without a byte-order mark.
    ASSERT_TRUE(file.EditDictionaryEntry("GARÇON", "Un jeune homme", false));
    const QString written = fp.tempDir() + "/written.txt";
    ASSERT_TRUE(file.SaveCustomDictionary(written));
    QFile f(written);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray out = f.readAll();
    // The output starts with the count line and no byte-order mark, whatever encoding was read.
    EXPECT_TRUE(out.startsWith("3\r"));
    EXPECT_TRUE(out.contains(QString(creme + " : " + clue + "\r").toUtf8()));
}

const EncodingCase kEncodingCases[] = {
    {"UTF-8", false, utf8},
    {"UTF-8 CR LF", true, utf8},
    {"UTF-8 with byte-order mark", false, utf8Bom},
    {"UTF-8 with byte-order mark CR LF", true, utf8Bom},
    {"UTF-16LE with byte-order mark", false, utf16le},
    {"UTF-16LE with byte-order mark CR LF", true, utf16le},
    {"UTF-16BE with byte-order mark", false, utf16be},
    {"UTF-16BE with byte-order mark CR LF", true, utf16be},
    {"Windows-1252", false, windows1252},
    {"Windows-1252 CR LF", true, windows1252},
};

INSTANTIATE_TEST_SUITE_P(Table, DictionaryEncodings, ::testing::ValuesIn(kEncodingCases), gentest::CaseNamer());

TEST(DictionaryEncodings, FileTextFollowsTheBytes)
{
    // Windows-1252 has letters and typographic signs in 0x80-0x9F where Latin-1 has none.
    EXPECT_EQ(ADictionary::textOfFile("c\x9cur : L\x92organe \x85 \x80\x8a\x8c\x9f\x93\x94\x96\x97"),
              QString::fromUtf8("cœur : L’organe … €ŠŒŸ“”–—"));
    // ASCII in UTF-16 has NUL bytes that pass for UTF-8: the byte-order mark decides.
    EXPECT_EQ(ADictionary::textOfFile(QByteArray("\xff\xfe" "C\0A\0T\0", 8)).remove(QChar(0xFEFF)), "CAT");
    EXPECT_EQ(ADictionary::textOfFile(QByteArray("\xfe\xff" "\0C\0A\0T", 8)).remove(QChar(0xFEFF)), "CAT");
    // Valid UTF-8 stays UTF-8, even where its bytes would also be Windows-1252 text.
    EXPECT_EQ(ADictionary::textOfFile("\xc3\xa9t\xc3\xa9"), QString::fromUtf8("été"));
    // The same word in one-byte form is not valid UTF-8, so it is read as Windows-1252.
    EXPECT_EQ(ADictionary::textOfFile("\xe9t\xe9"), QString::fromUtf8("été"));
    // Line by line: lines that are not UTF-8 leave the others alone, and every line end stays.
    EXPECT_EQ(ADictionary::textOfFile("caf\xc3\xa9\r\ngar\xe7on\rb\x9cuf\n\xc3\xa9t\xc3\xa9\n"),
              QString::fromUtf8("café\r\ngarçon\rbœuf\nété\n"));
    // A UTF-8 byte-order mark goes, whatever the lines after it are.
    EXPECT_EQ(ADictionary::textOfFile("\xef\xbb\xbf\xc3\xa9t\xc3\xa9\ngar\xe7on"), QString::fromUtf8("été\ngarçon"));
    EXPECT_EQ(ADictionary::textOfFile("\xef\xbb\xbfgar\xe7on\n\xc3\xa9t\xc3\xa9"), QString::fromUtf8("garçon\nété"));
    // In UTF-16 a surrogate that is not half of a pair becomes U+FFFD; a pair stays.
    const QString lone = QString(QChar(0xD800)) + "A" + QChar(0xDC00) + QString::fromUtf8("🍎") + QChar(0xD83D);
    // The low surrogate before the apple and the cut-off high surrogate at the end both become
    // U+FFFD. The real pair in between is kept.
    EXPECT_EQ(ADictionary::textOfFile(utf16Units(lone, false)).remove(QChar(0xFEFF)),
              QString::fromUtf8("\uFFFDA\uFFFD🍎\uFFFD"));
    EXPECT_EQ(ADictionary::textOfFile(utf16Units(lone, true)).remove(QChar(0xFEFF)),
              QString::fromUtf8("\uFFFDA\uFFFD🍎\uFFFD"));
}

// ---- A file that is mostly right: lines that are not -----------------------------------

// A teacher's own UTF-8 list with one line pasted from a Windows "ANSI" editor: the
// GARÇON line is Windows-1252, its neighbours UTF-8.
QByteArray teacherList(const char* lineEnd)
{
    QByteArray out;
    // Only the second line is Windows-1252: \xc7 is Ç, \x92 is the curly apostrophe and \xe0, \xf4
    // and \xe9 are accented letters. The last literal is split before "cole" because c is a hex
    // digit and would join the escape.
    for (const char* line : {"CAF\xc3\x89 : Une boisson chaude", "GAR\xc7ON : Le gar\xe7on d\x92\xe0 c\xf4t\xe9",
                             "\xc3\x89T\xc3\x89 : La saison chaude",
                             "\xc3\x89L\xc3\x88VE : Il apprend \xc3\xa0 l\xe2\x80\x99\xc3\xa9"
                             "cole"})
        out += QByteArray(line) + lineEnd;
    return out;
}

// Answers are listed apart from words, because words holding U+FFFD or a control character have
// none.
struct OneBadLineCase {
    const char* name;
    QByteArray (*bytes)();
    std::vector<const char*> words;    // in file order
    std::vector<const char*> clues;    // of each word
    std::vector<const char*> answers;  // the answers the answer search finds, in order
};

void PrintTo(const OneBadLineCase& c, std::ostream* os) { *os << c.name; }

class DictionaryOneBadLine : public ::testing::TestWithParam<OneBadLineCase> {};

// Turns UTF-8 literals into a QStringList for comparing with the dictionary's lists.
QStringList fromUtf8(const std::vector<const char*>& texts)
{
    QStringList out;
    for (const char* t : texts) out << QString::fromUtf8(t);
    return out;
}

TEST_P(DictionaryOneBadLine, SpoilsNoOtherLine)
{
    const OneBadLineCase& c = GetParam();
    fake::Platform fp;
    const QString path = fp.tempDir() + "/Ma liste.txt";
    ASSERT_TRUE(testfiles::writeBytes(path, c.bytes()));
    const QStringList words = fromUtf8(c.words);
    const QStringList clues = fromUtf8(c.clues);

    // The file as a dictionary, and as the user's dictionary chosen with Open Dictionary.
    const std::shared_ptr<ADictionary> chosen = chosenWithOpenDictionary(fp, path);
    ASSERT_TRUE(chosen);
    ADictionary file(path);
    for (const ADictionary* d : {&file, chosen.get()}) {
        EXPECT_EQ(d->words(), words);
        // value(i) gives an empty string past the end, so a short clue list fails the comparison
        // instead of crashing.
        for (qsizetype i = 0; i < words.size(); ++i) EXPECT_EQ(d->GetDefinition(words[i]), clues.value(i));
        QStringList found;
        // The word search still finds every word, including those holding U+FFFD, though the
        // answer search leaves them out.
        d->FindInDictionary(".*", found);
        EXPECT_EQ(found, words);
        d->FindAnswers(".*", found);
        QStringList answers;
        for (const QString& w : found) answers << generator::foldAnswer(w);
        EXPECT_EQ(answers, fromUtf8(c.answers));
    }
    EXPECT_TRUE(fp.dialogs.messages.isEmpty());
}

const std::vector<const char*> kTeacherWords = {"CAFÉ", "GARÇON", "ÉTÉ", "ÉLÈVE"};
const std::vector<const char*> kTeacherClues = {"Une boisson chaude", "Le garçon d’à côté", "La saison chaude",
                                                "Il apprend à l’école"};
const std::vector<const char*> kTeacherAnswers = {"CAFE", "GARCON", "ETE", "ELEVE"};

// UTF-16 with lone surrogates: one in a word, one in a clue; a cut-off pair at the end.
QString withLoneSurrogates(const char* lineEnd)
{
    // One lone surrogate sits in a word, one in a clue, and a high surrogate with nothing after it
    // ends the text. POMME's clue holds a real pair, which must survive.
    return QString::fromUtf8("CAFÉ : Une boisson chaude") + lineEnd + "GAR" + QChar(0xD800) + "ON : Un enfant" + lineEnd +
           QString::fromUtf8("ÉTÉ : La saison ") + QChar(0xDC00) + "chaude" + lineEnd +
           QString::fromUtf8("ÉLÈVE : Il apprend à l’école") + lineEnd + QString::fromUtf8("POMME : Un fruit 🍎") +
           lineEnd + "PRUNE : Un fruit " + QChar(0xD83D);
}
const std::vector<const char*> kLoneWords = {"CAFÉ", "GAR\uFFFDON", "ÉTÉ", "ÉLÈVE", "POMME", "PRUNE"};
const std::vector<const char*> kLoneClues = {"Une boisson chaude",   "Un enfant",         "La saison \uFFFDchaude",
                                             "Il apprend à l’école", "Un fruit 🍎", "Un fruit \uFFFD"};
// The word with U+FFFD cannot be typed, so it has no answer.
const std::vector<const char*> kLoneAnswers = {"CAFE", "ETE", "ELEVE", "POMME", "PRUNE"};

// A spreadsheet's export: a tab after the colon, around it, twice, and inside a clue.
const std::vector<const char*> kTabWords = {"CHAT", "CHIEN", "CAT", "OISEAU"};
// The spreadsheet lines use tabs: blanks and tabs after the colon are dropped, and a tab inside a
// clue reads as a space.
const std::vector<const char*> kTabClues = {"Un animal qui miaule", "Un animal qui aboie", "A pet", "Il vole"};

// Two lists joined together, the second with its own byte-order mark.
const std::vector<const char*> kJoinedWords = {"CHAT", "CHIEN", "POMME", "POIRE"};
const std::vector<const char*> kJoinedClues = {"Un animal", "Il aboie", "Un fruit", "Un autre fruit"};
// The two halves of the joined file. Each is written with its own byte-order mark, so the second
// mark lands mid-file.
QString joinedFirst(const char* lineEnd)
{
    return QString("CHAT : Un animal") + lineEnd + "CHIEN : Il aboie" + lineEnd;
}
QString joinedSecond(const char* lineEnd)
{
    return QString("POMME : Un fruit") + lineEnd + "POIRE : Un autre fruit" + lineEnd;
}

// All the bytes of a literal, NUL bytes too.
template <size_t N>
QByteArray withNul(const char (&bytes)[N])
{
    // N counts the terminating NUL, so N - 1 keeps every byte of the literal, including inner NULs
    // that a C string would stop at.
    return QByteArray(bytes, qsizetype(N - 1));
}

// A UTF-16 file cut after an odd byte: the half character shows.
QByteArray utf16CutShort(bool bigEndian)
{
    // The extra byte cannot complete a UTF-16 unit, so it decodes to U+FFFD at the end of the last
    // clue.
    return utf16Units("CHAT : Un animal\r\nCHIEN : Il aboie", bigEndian) + "x";
}
const std::vector<const char*> kCutWords = {"CHAT", "CHIEN"};
const std::vector<const char*> kCutClues = {"Un animal", "Il aboie\uFFFD"};

const OneBadLineCase kOneBadLineCases[] = {
    {"UTF-8 with a Windows-1252 line", [] { return teacherList("\n"); }, kTeacherWords, kTeacherClues,
     kTeacherAnswers},
    {"UTF-8 with a Windows-1252 line CR LF", [] { return teacherList("\r\n"); }, kTeacherWords, kTeacherClues,
     kTeacherAnswers},
    {"UTF-8 with a Windows-1252 line CR", [] { return teacherList("\r"); }, kTeacherWords, kTeacherClues,
     kTeacherAnswers},
    {"UTF-8 byte-order mark and a Windows-1252 line",
     [] { return "\xef\xbb\xbf" + teacherList("\r\n"); }, kTeacherWords, kTeacherClues, kTeacherAnswers},
    {"Windows-1252 line last without a line end",
     [] { return "CAF\xc3\x89 : Une boisson chaude\nGAR\xc7ON : Le gar\xe7on d\x92\xe0 c\xf4t\xe9" + QByteArray(); },
     {"CAFÉ", "GARÇON"}, {"Une boisson chaude", "Le garçon d’à côté"}, {"CAFE", "GARCON"}},
    {"UTF-16LE with lone surrogates", [] { return utf16Units(withLoneSurrogates("\n"), false); }, kLoneWords,
     kLoneClues, kLoneAnswers},
    {"UTF-16BE with lone surrogates CR LF", [] { return utf16Units(withLoneSurrogates("\r\n"), true); }, kLoneWords,
     kLoneClues, kLoneAnswers},
    {"tabs after the colon, from a spreadsheet",
     [] {
         // Tabs after the colon, tabs around it, two tabs then a space before the clue, and a tab
         // inside a clue.
         return QByteArray("CHAT :\tUn animal qui miaule\r\nCHIEN\t:\tUn animal\tqui aboie\r\nCAT :A pet\r\n"
                           "OISEAU\t:\t\t Il vole\r\n");
     },
     kTabWords, kTabClues, kTabWords},
    {"two UTF-8 files joined, each with its mark",
     [] { return "\xef\xbb\xbf" + joinedFirst("\n").toUtf8() + "\xef\xbb\xbf" + joinedSecond("\n").toUtf8(); },
     kJoinedWords, kJoinedClues, kJoinedWords},
    {"two UTF-8 files joined CR LF, the second one starting with a Windows-1252 line",
     [] {
         // The second byte-order mark sits right before a Windows-1252 line. The mark is dropped
         // and the line is still decoded as Windows-1252. The literal is split before CHAT because
         // C is a hex digit.
         return QByteArray("\xef\xbb\xbf" "CHAT : Un animal\r\n\xef\xbb\xbfGAR\xc7ON : Un enfant\r\n\xc3\x89T\xc3\x89 : L'\xc3\xa9t\xc3\xa9\r\n");
     },
     {"CHAT", "GARÇON", "ÉTÉ"}, {"Un animal", "Un enfant", "L'été"}, {"CHAT", "GARCON", "ETE"}},
    {"two UTF-16LE files joined, each with its mark",
     [] { return utf16Units(joinedFirst("\r\n"), false) + utf16Units(joinedSecond("\r\n"), false); }, kJoinedWords,
     kJoinedClues, kJoinedWords},
    {"UTF-16LE cut after an odd byte", [] { return utf16CutShort(false); }, kCutWords, kCutClues, kCutWords},
    {"UTF-16BE cut after an odd byte", [] { return utf16CutShort(true); }, kCutWords, kCutClues, kCutWords},
    {"Windows-1252 line with the bytes Windows-1252 leaves undefined",
     [] { return QByteArray("CAF\xc3\x89 : Une boisson\nGAR\xc7ON : Un\x81\x8d\x8f\x90\x9d enfant\nP\x90RE : Le p\xe8re\n"); },
     {"CAFÉ", "GARÇON", "P\uFFFDRE"}, {"Une boisson", "Un\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD enfant", "Le père"},
     {"CAFE", "GARCON"}},
    {"control characters in UTF-8 lines",
     [] { return withNul("PE\0AR : A fruit\nAPPLE : Red\x01 or green\x7f\nPLUM : Purple\xc2\x85\x1b\n"); },
     {"PE\uFFFDAR", "APPLE", "PLUM"}, {"A fruit", "Red\uFFFD or green\uFFFD", "Purple\uFFFD\uFFFD"}, {"APPLE", "PLUM"}},
    {"control characters in a Windows-1252 line",
     [] { return QByteArray("\xc9T\xc9 : La saison\x0c chaude\nLAIT : Blanc\x0b\n"); },
     {"ÉTÉ", "LAIT"}, {"La saison\uFFFD chaude", "Blanc\uFFFD"}, {"ETE", "LAIT"}},
};

// The last cases: bytes Windows-1252 leaves undefined, and control characters. Both become U+FFFD,
// and any word containing one gets no answer.
INSTANTIATE_TEST_SUITE_P(Table, DictionaryOneBadLine, ::testing::ValuesIn(kOneBadLineCases), gentest::CaseNamer());

// The shipped French dictionary with one line added in a Windows editor.
TEST(DictionaryOneBadLine, ShippedFrenchDictionaryKeepsEveryClue)
{
    fake::Platform fp;
    // Uses the shipped file from the source tree, not the resource copy, so it can be read as
    // bytes and extended.
    const QString shipped = QStringLiteral(ZZP_SOURCE_DIR "/resources/dictionaries/Dictionary_French.txt");
    const ADictionary original(shipped);
    ASSERT_GT(original.count(), 0);
    const QString facade = QString::fromUtf8("FAÇADE");
    // If FAÇADE were already present, it would be dropped as a duplicate and the comparisons below
    // would mean nothing.
    ASSERT_FALSE(original.contains(facade)) << "the added word must be a new one";
    const QString path = fp.tempDir() + "/Dictionary_French.txt";
    // A line break first, in case the file does not end with one. The added line is in
    // Windows-1252: Ç as \xc7, the curly apostrophe as \x92 and â as \xe2. The literal is split
    // before ADE because A is a hex digit.
    ASSERT_TRUE(testfiles::writeBytes(path, testfiles::readBytes(shipped) + "\nFA\xc7" "ADE : Le devant d\x92un b\xe2timent\n"));

    const ADictionary added(path);
    QStringList garbled;
    for (const QString& w : added.words()) {
        const QString line = w + " : " + added.GetDefinition(w);
        // Ã is what a UTF-8 accented letter shows as when its bytes are read one per character.
        // Any such line means the one foreign line changed how the whole file was read.
        if (line.contains(QString::fromUtf8("Ã"))) garbled << line;
    }
    EXPECT_TRUE(garbled.isEmpty()) << garbled.size() << " garbled lines, such as: "
                                   << garbled.value(0).toStdString();
    // The new word comes last, so the loaded list keeps the file's order.
    EXPECT_EQ(added.words(), original.words() + QStringList{facade});
    QStringList changed;
    for (const QString& w : original.words())
        if (added.GetDefinition(w) != original.GetDefinition(w)) changed << w;
    EXPECT_TRUE(changed.isEmpty()) << changed.join(", ").toStdString();
    EXPECT_EQ(added.GetDefinition(facade), QString::fromUtf8("Le devant d’un bâtiment"));
    QStringList before, after;
    original.FindAnswers(".*", before);
    added.FindAnswers(".*", after);
    // The answer search on the extended file gives the old answers plus the new word, in the same
    // order.
    EXPECT_EQ(after, before + QStringList{facade});
    EXPECT_TRUE(fp.dialogs.messages.isEmpty());
}

}  // namespace

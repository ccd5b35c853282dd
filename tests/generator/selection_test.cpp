// Word selection: the count, the pattern table, the length test, the draw and the sort.
#include "FakePlatform.h"
#include "GeneratorTestSupport.h"
#include "generator/ADictionary.h"
#include "generator/WordSelection.h"

#include <gtest/gtest.h>

#include <set>

using generator::SelectionChoices;

namespace {

// Builds a dictionary through ADictionary::fromText from one line per word, of the form WORD :
// clue of WORD.
ADictionary dictionaryOf(const QStringList& words)
{
    QString text;
    for (const QString& w : words) text += w + " : clue of " + w + "\n";
    return ADictionary::fromText(text);
}

// wantedWordCount rewrites the field only when it corrects the count. Zero, empty, non-numeric and
// negative text become 30, and anything above 100 becomes 100. " 7" and "12abc" yield 7 and 12 and
// keep their text.
TEST(Selection, CountFieldIsClampedAndCorrected)
{
    struct Case {
        const char* text;
        int count;
        const char* shown;  // the field's text afterwards
    };
    for (const Case c : {Case{"0", 30, "30"}, Case{"", 30, "30"}, Case{"abc", 30, "30"}, Case{"-5", 30, "30"},
                         Case{"250", 100, "100"}, Case{"101", 100, "100"}, Case{"99999999999999", 100, "100"},
                         Case{"1", 1, "1"}, Case{"100", 100, "100"}, Case{" 7", 7, " 7"}, Case{"12abc", 12, "12abc"}}) {
        QString shown = c.text;
        EXPECT_EQ(generator::wantedWordCount(c.text, &shown), c.count) << c.text;
        EXPECT_EQ(shown, c.shown) << c.text;
    }
}

// With n > 0, a sound gives .*sound.{1,n}, a suffix gives .{1,n}suffix, and neither gives .{n,n}.
// With n = 0, the bounded parts become .*. The sound wins when both are given, and the chosen text
// is regex-escaped, so a.b turns into a\.b.
TEST(Selection, PatternTable)
{
    struct Case {
        int n;
        const char* sound;
        const char* suffix;
        const char* pattern;
    };
    for (const Case c : {Case{5, "oo", "ing", ".*oo.{1,5}"}, Case{5, "", "ing", ".{1,5}ing"}, Case{5, "", "", ".{5,5}"},
                         Case{0, "oo", "ing", ".*oo.*"}, Case{0, "", "ing", ".*ing"}, Case{0, "", "", ".*"},
                         Case{10, "ch", "", ".*ch.{1,10}"}, Case{0, "\xc3\xa9", "", ".*\\\xc3\xa9.*"},
                         Case{3, "", "a.b", ".{1,3}a\\.b"}})
        EXPECT_EQ(generator::searchPattern(c.n, QString::fromUtf8(c.sound), QString::fromUtf8(c.suffix)),
                  QString::fromUtf8(c.pattern));
}

// Characters are counted, not UTF-8 bytes, so the accented five-letter word passes at n = 5. A
// suffix raises the limit by its length, to 4 + 3 = 7 for ing. That admits WALKING but not the 13
// characters of WALKING STICK. n = 0 passes anything.
TEST(Selection, LengthTestCountsCharacters)
{
    struct Case {
        const char* word;
        int n;
        const char* sound;
        const char* suffix;
        bool passes;
    };
    for (const Case c : {Case{"ICE CREAM", 3, "", "", false}, Case{"CAT", 3, "", "", true},
                         Case{"WALKING STICK", 4, "", "ing", false}, Case{"WALKING", 4, "", "ing", true},
                         Case{"SCHOOLBAG", 4, "oo", "", false}, Case{"SCHOOL", 4, "oo", "ing", true},
                         Case{"\xc3\x89L\xc3\x88VE", 5, "", "", true}, Case{"ANYTHING AT ALL", 0, "", "", true}})
        EXPECT_EQ(generator::passesLengthTest(QString::fromUtf8(c.word), c.n, c.sound, c.suffix), c.passes) << c.word;
}

// Random in the length menu gives length 0, and a number row gives that length. No Selection, in
// any letter case, gives an empty suffix or sound.
TEST(Selection, MenuRowsBecomeChoices)
{
    const SelectionChoices random = generator::choicesFromMenus("Random", 0, "No Selection", 0, "No Selection");
    EXPECT_EQ(random.dictwordlen, 0);
    EXPECT_EQ(random.Dictsuffix, "");
    EXPECT_EQ(random.DictPrefix, "");
    const SelectionChoices seven = generator::choicesFromMenus("7", 8, "ing", 2, "ee");
    EXPECT_EQ(seven.dictwordlen, 7);
    EXPECT_EQ(seven.Dictsuffix, "ing");
    EXPECT_EQ(seven.DictPrefix, "ee");

    EXPECT_EQ(generator::menuChoice("No Selection"), "");
    EXPECT_EQ(generator::menuChoice("no selection"), "");
    EXPECT_EQ(generator::menuChoice("able"), "able");
}

// One Findwords case: the dictionary words, the count text, the choices and the sorted words
// expected.
struct FindCase {
    const char* name;
    QStringList dictionary;
    const char* count;
    SelectionChoices choices;
    QStringList expected;  // sorted
};

void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

class Findwords : public ::testing::TestWithParam<FindCase> {};

// When no more words match than are wanted, every match that passes the length test is taken
// without drawing. So cnt stays 0, the list comes back sorted, and MaxWords equals its size.
TEST_P(Findwords, TakesEveryMatchThatPassesWhenNoMoreMatchThanWanted)
{
    const FindCase& c = GetParam();
    fake::Platform fp;
    const ADictionary d = dictionaryOf(c.dictionary);
    gentest::SeededRandom random(1);
    const generator::WordSelection s = generator::Findwords(c.count, c.choices, &d, random);
    EXPECT_EQ(s.xlist, c.expected) << c.name;
    EXPECT_EQ(s.MaxWords, c.expected.size()) << c.name;
    EXPECT_EQ(s.cnt, 0) << c.name;
    EXPECT_EQ(fp.cursor.calls, (QStringList{"wait", "arrow"}));
}

const QStringList kAnimals = {"HORSE", "TIGER", "ZEBRA", "CAT", "ICE CREAM"};
const QStringList kTwelve = {"LION", "BEAR", "WOLF", "DEER", "MOOSE", "OTTER",
                             "SEAL", "CROW", "OWL",  "BAT",  "EEL",   "YAK"};
const QStringList kSounds = {"SCHOOL", "BROOM", "SCHOOLBAG", "WALKING", "RUNNING", "SWIMMING", "WALKING STICK", "ROOF"};

// In "sound wins over suffix", SCHOOLBAG is kept and every ing word is dropped. In the last case,
// C++, 100 and the non-Latin word are not taken. ETE, whose answer is the same as that of the
// accented word before it, is not taken a second time.
const FindCase kFindCases[] = {
    {"length 5", kAnimals, "30", {5, "", ""}, {"HORSE", "TIGER", "ZEBRA"}},
    {"any length takes all",
     kTwelve,
     "30",
     {0, "", ""},
     {"BAT", "BEAR", "CROW", "DEER", "EEL", "LION", "MOOSE", "OTTER", "OWL", "SEAL", "WOLF", "YAK"}},
    {"five of five, sorted",
     {"EMU", "BAT", "ANT", "COD", "DOE"},
     "5",
     {0, "", ""},
     {"ANT", "BAT", "COD", "DOE", "EMU"}},
    {"one match", kAnimals, "30", {0, "", "bra"}, {"ZEBRA"}},
    {"no ten-letter word", kAnimals, "30", {10, "", ""}, {}},
    {"sound oo, length 4", kSounds, "30", {4, "", "oo"}, {"BROOM", "ROOF", "SCHOOL"}},
    {"suffix ing, length 4", kSounds, "30", {4, "ing", ""}, {"RUNNING", "WALKING"}},
    {"sound wins over suffix", kSounds, "30", {0, "ing", "oo"}, {"BROOM", "ROOF", "SCHOOL", "SCHOOLBAG"}},
    {"accented word passes by characters",
     {"\xc3\x89L\xc3\x88VE", "ROUGE"},
     "30",
     {5, "", ""},
     {"ROUGE", "\xc3\x89L\xc3\x88VE"}},
    // The length rows count the letters of the answer in the grid.
    {"length 8 counts ICE CREAM as ICECREAM and HOT DOGS as HOTDOGS", {"ICE CREAM", "CAT", "HOT DOGS"}, "30",
     {8, "", ""}, {"ICE CREAM"}},
    {"length 4 counts L'ÉTÉ as LETE", {"L'\xc3\x89T\xc3\x89", "ICE CREAM", "LION"}, "30", {4, "", ""},
     {"L'\xc3\x89T\xc3\x89", "LION"}},
    {"suffix on the answer", {"L'\xc3\x89TABLE", "TABLE", "PORTABLE"}, "30", {3, "able", ""},
     {"L'\xc3\x89TABLE", "TABLE"}},
    {"no answer, no draw; one word per answer",
     {"C++", "\xe6\x97\xa5\xe6\x9c\xac", "B52", "\xc3\x89T\xc3\x89", "ETE", "100"},
     "30",
     {0, "", ""},
     {"B52", "\xc3\x89T\xc3\x89"}},
};

INSTANTIATE_TEST_SUITE_P(Table, Findwords, ::testing::ValuesIn(kFindCases), gentest::CaseNamer());

// Wanting 2 of 50 matches forces a draw. Each seed must give two different words with cnt 2, and
// over 400 seeds every word must appear at least once.
TEST(Selection, RandomDrawTakesDistinctWordsAndCanReachEveryOne)
{
    fake::Platform fp;
    QStringList words;
    // i = 0 gives WAXQ and i = 26 gives WAXQQ, so all 50 words differ.
    for (int i = 0; i < 50; ++i) words << QString("W%1X").arg(QChar('A' + i % 26)) + QString(i / 26 + 1, QChar('Q'));
    const ADictionary d = dictionaryOf(words);
    std::set<QString> seen;
    for (unsigned seed = 1; seed <= 400; ++seed) {
        gentest::SeededRandom random(seed);
        const generator::WordSelection s = generator::Findwords("2", {0, "", ""}, &d, random);
        ASSERT_EQ(s.xlist.size(), 2);
        EXPECT_NE(s.xlist[0], s.xlist[1]);
        EXPECT_EQ(s.MaxWords, 2);
        EXPECT_EQ(s.cnt, 2);
        seen.insert(s.xlist.begin(), s.xlist.end());
    }
    EXPECT_EQ(seen.size(), 50u);  // the last word of the dictionary order included
}

TEST(Selection, ScriptedDrawSkipsRepeatsAndLengthFailures)
{
    fake::Platform fp;
    // ".{1,4}ing" matches SING, RING, KING, WING, WALKING, RUNNING (not SWIMMING); all six
    // pass the length limit of 4 + 3 characters.
    const ADictionary d = dictionaryOf({"SING", "RING", "KING", "WING", "WALKING", "RUNNING", "SWIMMING"});
    // The six matches are in dictionary order. 0.0 picks position 0 (SING), the second 0.0 repeats
    // it and is skipped, 0.99 gives trunc(0.99 * 6) = 5 (RUNNING), and 0.5 gives 3 (WING). Four
    // draws take three words.
    gentest::ScriptedRandom random({0.0, 0.0, 0.99, 0.5});
    const generator::WordSelection s = generator::Findwords("3", {4, "ing", ""}, &d, random);
    EXPECT_EQ(s.matches, 6);
    EXPECT_EQ(s.cnt, 3);
    EXPECT_EQ(s.xlist, (QStringList{"RUNNING", "SING", "WING"}));  // positions 0, 5, 3
    EXPECT_EQ(random.draws, 4);

    // A drawn match that fails the length test counts as tried but is not taken.
    const ADictionary e = dictionaryOf({"ICE CREAM", "ANT", "BEE", "DOG"});
    // 0.0 draws ICE CREAM, which fails length 3. 0.3 and 0.6 give positions 1 and 2 of four, ANT
    // and BEE.
    gentest::ScriptedRandom r2({0.0, 0.3, 0.6});
    const generator::WordSelection t = generator::Findwords("2", {3, "", ""}, &e, r2);
    EXPECT_EQ(t.xlist, (QStringList{"ANT", "BEE"}));
}

TEST(Selection, EarlierWordsStayAndNoDictionaryFindsNothing)
{
    fake::Platform fp;
    const ADictionary d = dictionaryOf({"CAT", "DOG"});
    gentest::SeededRandom random(1);
    // Words passed in from earlier are kept and sorted together with the new matches. A null
    // dictionary yields an empty selection.
    const generator::WordSelection s = generator::Findwords("30", {0, "", ""}, &d, random, {"ZEBRA", "APE"});
    EXPECT_EQ(s.xlist, (QStringList{"APE", "CAT", "DOG", "ZEBRA"}));
    EXPECT_EQ(s.MaxWords, 4);

    const generator::WordSelection none = generator::Findwords("30", {0, "", ""}, nullptr, random);
    EXPECT_TRUE(none.xlist.isEmpty());
    EXPECT_EQ(none.MaxWords, 0);
}

TEST(Selection, GlobalsVariantLeavesTheCountInMaxWords)
{
    fake::Platform fp;
    auto g = gentest::freshGlobals();
    g->myDictionary = std::make_shared<ADictionary>(dictionaryOf({"CAT", "DOG", "EMU"}));
    // This overload reads the dictionary from the globals and stores the count in g.MaxWords. It
    // also returns the corrected count text, 30 for abc.
    const generator::WordSelection s = generator::Findwords(*g, "abc", {0, "", ""});
    EXPECT_EQ(g->MaxWords, 3);
    EXPECT_EQ(s.countText, "30");
}

}  // namespace

// The text table: keys, English defaults and the lookup through translators and
// catalogues.
#include "texts/AppTexts.h"
#include "texts/TextLookup.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

namespace {

using Getter = QString (*)(const QString&);

// Compares texts as UTF-8 bytes, the same form as englishDefault.
std::string bytes(const QString& s) { return s.toUtf8().toStdString(); }

// Linear search by exact, case-sensitive name; nullptr when no entry has it.
const AppTexts::Entry* entryNamed(const char* name)
{
    for (const auto& e : AppTexts::table())
        if (std::strcmp(e.name, name) == 0) return &e;
    return nullptr;
}

// The application object derives from the table the same way.
struct AppLike : AppTexts {};

TEST(AppTextsTable, HoldsAllKeysOnceInDeclarationOrder)
{
    const auto& table = AppTexts::table();
    // ASSERT, because the index checks below read up to entry 540.
    ASSERT_EQ(table.size(), 541u);

    // The sets catch duplicates: 541 distinct names and 541 distinct keys mean none repeats.
    QSet<QString> names, keys;
    for (const auto& e : table) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(std::string(e.key), std::string("App.") + e.name);
        EXPECT_EQ(e.name[0], 'k');
        EXPECT_NE(e.getter, nullptr);
        names.insert(QString::fromLatin1(e.name));
        keys.insert(QString::fromLatin1(e.key));
    }
    EXPECT_EQ(names.size(), 541);
    EXPECT_EQ(keys.size(), 541);

    // Player block (first half), alphabetical block, player block (second half).
    EXPECT_STREQ(table[0].name, "kHelpVersionCheck");
    // Layout: entries 0..26 are the first player block (27 entries), 27..462 the alphabetical
    // block (436), and 463..540 the second player block (78), 541 in all.
    EXPECT_STREQ(table[26].name, "kToolMark");
    EXPECT_STREQ(table[27].name, "kAcross");
    EXPECT_STREQ(table[27 + 435].name, "kWorksheetMsgPT9");
    EXPECT_STREQ(table[27 + 436].name, "kSaveMsg2");
    EXPECT_STREQ(table[540].name, "kDictionaryPrompt2");

    // Unusual capitals are names of their own.
    ASSERT_NE(entryNamed("kSHowAllAnswers"), nullptr);
    EXPECT_STREQ(entryNamed("kSHowAllAnswers")->key, "App.kSHowAllAnswers");
    // A name differing only in capitals does not exist, so lookups must keep the declared
    // capitals.
    EXPECT_EQ(entryNamed("kShowAllAnswers"), nullptr);
    EXPECT_NE(entryNamed("kCipboardInstructions"), nullptr);
    EXPECT_NE(entryNamed("kFileExporthtml"), nullptr);
}

TEST(AppTextsTable, OwnTextsBeyondTheTableHaveKeysOfTheirOwnAndTheSameLookup)
{
    QSet<QString> keys;
    for (const auto& e : AppTexts::table()) keys.insert(QString::fromLatin1(e.key));
    // Each added key is checked against every table key and every earlier added key, since it is
    // inserted only after its check.
    for (const auto& e : AppTexts::addedTexts()) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(std::string(e.key), std::string("App.") + e.name);
        EXPECT_FALSE(keys.contains(QString::fromLatin1(e.key)));
        keys.insert(QString::fromLatin1(e.key));
        EXPECT_EQ(bytes(e.getter(QString())), std::string(e.englishDefault));
    }
    // The final count confirms that no added key overlaps: the table's keys plus the added ones.
    EXPECT_EQ(keys.size(), qsizetype(541 + AppTexts::addedTexts().size()));
}

TEST(AppTextsTable, EveryGetterReturnsItsDefaultWithoutATranslation)
{
    for (const auto& e : AppTexts::table()) {
        SCOPED_TRACE(e.name);
        // The empty language means the current-language translators, and none is installed in this
        // test.
        EXPECT_EQ(bytes(e.getter(QString())), std::string(e.englishDefault));
        // A language that has no catalogue falls back the same way.
        EXPECT_EQ(bytes(e.getter(QStringLiteral("xx"))), std::string(e.englishDefault));
    }
}

TEST(AppTextsTable, TextsAreStoredAsTheyAreShown)
{
    struct Case {
        Getter getter;
        const char* expected;
    };
    // Each case compares exact bytes, so leading and trailing spaces, ampersands, newlines and
    // tabs are all part of the stored text.
    const Case cases[] = {
        {&AppTexts::kCancel, "Cancel"},
        {&AppTexts::kManualOK, "OK"},
        {&AppTexts::kOn, "On"},
        {&AppTexts::kSave1, "&Save"},
        {&AppTexts::kSaveDont, "&Don't Save"},
        {&AppTexts::kInvalidFileError2, "Only Crosword Zandor V5 & V7 can be played!"},
        {&AppTexts::kHintsFirstLetter,
         "The First Letter of the current word will appear briefly then be erased. "},
        {&AppTexts::kHintsVowels, "All the Vowels of all the words will appear briefly then be erased."},
        {&AppTexts::kHintsFirstLetter1, "Your overall score will be reduced by an additional 5%."},
        {&AppTexts::kReportIncorrect, "Incorrect Answers: "},
        {&AppTexts::kReportCorrect, "Correct Answers: "},
        {&AppTexts::kReportPercentage, "Percentage Correct: "},
        {&AppTexts::kReportAdjusted, "Adjusted Score: "},
        {&AppTexts::kReportPeeks, "Peeks: "},
        {&AppTexts::kReportTime, "Time: "},
        {&AppTexts::kPlayerReport4, "Correct Answers:"},
        {&AppTexts::kPrintTitle1, "Make your selections clicking the buttons below and then click OK. "},
        {&AppTexts::kDropShadow2, "Drop Shadow\nBlackouts\nPlain Grid"},
        {&AppTexts::kOpenDictBtn4, "Random\n4\n5\n6\n7\n8\n9\n10"},
        {&AppTexts::kOpenDictBtn5, "No Selection\nable\nal\ner\nest\nful\nible\nily\ning\nless\nly\nness\nor"},
        {&AppTexts::kOpenDictBtn6, "No Selection\noo\nee\nqu\nch\nock\nack\nall\ner\nay\nwh\nsh\nph"},
        {&AppTexts::kDictionaryError2,
         "Problem loading dictionary. Please locate the file 'Default Dictionary.txt' in the "
         "Zuzedavev Zandor application folder.\n"},
        {&AppTexts::kDictionaryError1, "No words found yet, Click SEARCH to try again or Cancel."},
        {&AppTexts::kDictionaryPrompt2, "Dictionary format is WORD : CLUE"},
        {&AppTexts::kDialogDictionary, "Open a Dictionary to create your Worldlist."},
        {&AppTexts::kFileTypeErrorMsg1, "File type not recognised"},
        {&AppTexts::kSaveMsg2, "Save Cancelled"},
        {&AppTexts::kMarkMsg3, "The time will appear in the Window Title."},
        {&AppTexts::kHintsShow, "Hints - Show..."},
        {&AppTexts::kFilePageSetup, "Page Setup..."},
        {&AppTexts::kShowFirstLetter, "Show First Letter..."},
        {&AppTexts::kDCurrentClue, "Current Clue:"},
        {&AppTexts::kSearchDictHelp3, "Max Words (100)"},
        {&AppTexts::kWordEntryError1, "The Word will not fit in the chosen location! Try again."},
        {&AppTexts::kInstruct, "Instructions: Fill in each answer by using the clues below."},
        {&AppTexts::kInstruct17, "Instructions: Fill in each answer by answering the clues below."},
        {&AppTexts::kOpenDictBtn3, "Create Zuzedavev"},
        {&AppTexts::kOpenDictTip1, "Create Zuzedavev"},
        {&AppTexts::kAnswerAlert,
         "The answers will appear briefly then be erased. Your overall score will be reduced by an "
         "additional 5% each peek."},
        {&AppTexts::kPassword, "Enter Password:"},
        {&AppTexts::kWordlistClues, "Word\tClue"},
        {&AppTexts::kHTML3, "<table border=\"1\" cellpadding=\"2\" width=\"100%\">\n"},
        {&AppTexts::kOptionClueLength, " letters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(bytes(c.getter(QString())), std::string(c.expected));
    }
}

TEST(AppTextsTable, WholeTableHasTheStatedShape)
{
    int withLf = 0, endingInLf = 0, withTab = 0, leadingBlank = 0, trailingBlank = 0, withAmp = 0;
    // shortest starts above any expected length, so the first entry sets it.
    size_t longest = 0, shortest = 10000;
    const char* longestName = nullptr;
    for (const auto& e : AppTexts::table()) {
        const std::string s = e.englishDefault;
        SCOPED_TRACE(e.name);
        // Every byte is checked, so every default must be plain ASCII.
        for (unsigned char c : s) EXPECT_TRUE(c < 0x80) << "non-ASCII byte";
        withLf += s.find('\n') != std::string::npos;
        // front and back are read on every text; the expected shortest length of 2 shows that none
        // is empty.
        endingInLf += s.back() == '\n';
        withTab += s.find('\t') != std::string::npos;
        leadingBlank += s.front() == ' ';
        trailingBlank += s.back() == ' ';
        withAmp += s.find('&') != std::string::npos;
        // On ties the first longest entry is kept, since only a strictly greater size replaces it.
        if (s.size() > longest) longest = s.size(), longestName = e.name;
        shortest = std::min(shortest, s.size());
    }
    EXPECT_EQ(withLf, 47);
    EXPECT_EQ(endingInLf, 34);
    EXPECT_EQ(withTab, 1);
    EXPECT_EQ(leadingBlank, 3);
    EXPECT_EQ(trailingBlank, 16);
    EXPECT_EQ(withAmp, 5);
    EXPECT_EQ(shortest, 2u);
    // ASSERT, because the longest entry's name is used below.
    ASSERT_EQ(longest, 571u);

    // The longest text comes back whole.
    const AppTexts::Entry* e = entryNamed(longestName);
    ASSERT_NE(e, nullptr);
    const QString text = e->getter(QString());
    // Checks that the getter's result is not cut short: 571 UTF-8 bytes, the same as the ASCII
    // default.
    EXPECT_EQ(text.toUtf8().size(), 571);
    EXPECT_EQ(bytes(text), std::string(e->englishDefault));
}

TEST(AppTextsTable, PopupItemListsSplitIntoTheirItems)
{
    const QStringList styles = AppTexts::kDropShadow2().split(u'\n');
    EXPECT_EQ(styles, (QStringList{"Drop Shadow", "Blackouts", "Plain Grid"}));

    const QStringList lengths = AppTexts::kOpenDictBtn4().split(u'\n');
    ASSERT_EQ(lengths.size(), 8);
    EXPECT_EQ(lengths[0], "Random");
    // "Random" is not a number, so toInt gives 0.
    EXPECT_EQ(lengths[0].toInt(), 0);
    for (int i = 1; i < lengths.size(); ++i) {
        bool ok = false;
        // Items 1..7 parse as 4..10: i = 1 gives 4, and i = 7 gives 10.
        EXPECT_EQ(lengths[i].toInt(&ok), i + 3);
        EXPECT_TRUE(ok);
    }

    for (Getter g : {&AppTexts::kOpenDictBtn5, &AppTexts::kOpenDictBtn6}) {
        const QStringList items = g(QString()).split(u'\n');
        ASSERT_EQ(items.size(), 13);
        EXPECT_EQ(items[0], "No Selection");
        EXPECT_TRUE(items.contains("er"));
        // No item carries surrounding whitespace.
        for (const QString& item : items) EXPECT_EQ(item, item.trimmed());
    }
}

// A translator for the current language that knows a few keys and counts the questions.
class CountingTranslator : public QTranslator {
public:
    std::map<std::string, QString> texts;
    mutable std::map<std::string, int> asked;

    // It loads no file, so isEmpty is made to answer false.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        // Only the App context is handled; another context or a null source gets a null string,
        // which leaves the text untranslated.
        if (std::strcmp(context, "App") != 0 || !sourceText) return QString();
        // Every question is counted, including ones that have no translation.
        ++asked[sourceText];
        auto it = texts.find(sourceText);
        // A null result for an unknown key makes the lookup fall back to the English default, as
        // the table loop in the test shows.
        return it == texts.end() ? QString() : it->second;
    }
};

// Installs the translator before each test and removes it after, so it does not reach other tests.
class InstalledTranslator : public ::testing::Test {
protected:
    void SetUp() override { QCoreApplication::installTranslator(&translator); }
    void TearDown() override { QCoreApplication::removeTranslator(&translator); }
    CountingTranslator translator;
};

TEST_F(InstalledTranslator, TranslatesOnlyItsKeyAndIsAskedOnEveryCall)
{
    translator.texts["App.kCancel"] = QStringLiteral("Annuler");

    // The class and a type derived from it reach the same lookup.
    EXPECT_EQ(AppTexts::kCancel(), "Annuler");
    EXPECT_EQ(AppLike::kCancel(), "Annuler");
    for (const auto& e : AppTexts::table()) {
        if (std::strcmp(e.name, "kCancel") == 0) continue;
        SCOPED_TRACE(e.name);
        EXPECT_EQ(bytes(e.getter(QString())), std::string(e.englishDefault));
    }

    // Nothing is remembered: a changed translation shows at the next call.
    const int before = translator.asked["App.kCancel"];
    translator.texts["App.kCancel"] = QStringLiteral("Abbrechen");
    EXPECT_EQ(AppTexts::kCancel(), "Abbrechen");
    EXPECT_EQ(AppTexts::kCancel(), "Abbrechen");
    // Two calls make two questions, so no result is cached.
    EXPECT_EQ(translator.asked["App.kCancel"], before + 2);

    // Keys of the same wording are separate keys.
    translator.texts["App.kOpenDictTip1"] = QStringLiteral("Tip");
    EXPECT_EQ(AppTexts::kOpenDictTip1(), "Tip");
    EXPECT_EQ(AppTexts::kOpenDictBtn3(), "Create Zuzedavev");

    // The key is asked for with its capitals as declared.
    translator.texts["App.kSHowAllAnswers"] = QStringLiteral("X");
    EXPECT_EQ(AppTexts::kSHowAllAnswers(), "X");

    // Translations come back untrimmed.
    translator.texts["App.kReportPeeks"] = QStringLiteral(" Coups d'oeil : ");
    EXPECT_EQ(AppTexts::kReportPeeks(), " Coups d'oeil : ");

    // A named language does not use the current-language translators.
    EXPECT_EQ(AppTexts::kCancel(QStringLiteral("xx")), "Cancel");

    QCoreApplication::removeTranslator(&translator);
    // Once the translator is removed, the English default comes back at the next call.
    EXPECT_EQ(AppTexts::kCancel(), "Cancel");
}

class RecordingCatalogue : public texts::TextCatalogue {
public:
    std::map<std::pair<QString, std::string>, QString> texts;
    mutable QStringList asked;  // "language|key"

    // Records every question as language|key and answers from its map, or with a null string.
    QString find(const QString& language, const char* key) const override
    {
        asked << language + u'|' + QString::fromLatin1(key);
        auto it = texts.find({language, key});
        return it == texts.end() ? QString() : it->second;
    }
};

TEST(TextCatalogue, NamedLanguageReachesTheCatalogue)
{
    RecordingCatalogue catalogue;
    catalogue.texts[{QStringLiteral("fr"), "App.kCancel"}] = QStringLiteral("Annuler");
    catalogue.texts[{QStringLiteral("fr"), "App.kDropShadow2"}] =
        QStringLiteral("Ombre port\u00e9e\nNoirs\nGrille simple");
    // The catalogue is installed only for this test's scope.
    texts::ScopedCatalogue scoped(catalogue);

    EXPECT_EQ(AppTexts::kCancel(QStringLiteral("fr")), "Annuler");
    EXPECT_EQ(AppTexts::kDropShadow2(QStringLiteral("fr")).split(u'\n').size(), 3);
    // A language with no entry falls back to English, but the catalogue is still asked.
    EXPECT_EQ(AppTexts::kCancel(QStringLiteral("de")), "Cancel");
    EXPECT_EQ(AppTexts::kManualOK(QStringLiteral("fr")), "OK");
    // The order shows one question per call, in call order, with nothing cached.
    EXPECT_EQ(catalogue.asked,
              (QStringList{"fr|App.kCancel", "fr|App.kDropShadow2", "de|App.kCancel", "fr|App.kManualOK"}));

    // The empty language asks the current-language translators, not the catalogue.
    catalogue.asked.clear();
    // The empty language skips the catalogue entirely.
    EXPECT_EQ(AppTexts::kCancel(), "Cancel");
    EXPECT_TRUE(catalogue.asked.isEmpty());
}

TEST(TextCatalogue, BuiltInCatalogueFallsBackAndIgnoresOddNames)
{
    // setCatalogue answers the catalogue installed before it; nullptr shows the scoped one from
    // the earlier test was removed, and none is left installed.
    EXPECT_EQ(texts::setCatalogue(nullptr), nullptr);
    const texts::TextCatalogue& builtIn = texts::resourceCatalogue();
    // Unknown languages, names with path parts or spaces, the empty name and a resource-style path
    // all find nothing.
    for (const char* language : {"zz", "../zz", "fr/../../x", "a b", "", ":/translations/zzp_fr"})
        EXPECT_TRUE(builtIn.find(QString::fromLatin1(language), "App.kCancel").isEmpty()) << language;
    // A lookup through an odd language name still yields the English default.
    EXPECT_EQ(AppTexts::kSave1(QStringLiteral("../zz")), "&Save");
}

}  // namespace

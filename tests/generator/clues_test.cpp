// The clues of the bundled dictionaries: none gives its answer away or holds a piece of it,
// none is just another answer of the same length, and no two answers share the same clue.
#include "FakePlatform.h"
#include "GeneratorTestSupport.h"
#include "generator/ADictionary.h"
#include "generator/Answers.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// The words of a clue, each folded the way answers are (marks and case dropped). Any
// character that is neither a letter nor a mark ends a word: "l'Allemagne" gives L and
// ALLEMAGNE.
QStringList foldedWords(const QString& clue)
{
    QStringList words;
    QString word;
    auto endWord = [&] {
        if (!word.isEmpty()) words << generator::foldAnswer(word);
        word.clear();
    };
    for (const QChar c : clue) {
        if (c.isLetter() || c.isMark())
            word += c;
        else
            endWord();
    }
    endWord();
    return words;
}

// For an answer of five letters or more: the clue holds the whole answer (inside a word
// or across words, "ice cream" for ICECREAM), or a word of the clue holds the answer's
// first five letters.
bool givesAnswerAway(const QString& word, const QString& clue)
{
    const QString answer = generator::foldAnswer(word);
    if (answer.size() < 5) return false;
    const QStringList words = foldedWords(clue);
    if (words.join(QString()).contains(answer)) return true;
    const QString start = answer.left(5);
    return std::any_of(words.begin(), words.end(), [&start](const QString& w) { return w.contains(start); });
}

TEST(ClueCheck, FindsTheAnswerOrItsFirstFiveLetters)
{
    struct Case {
        const char* word;  // UTF-8
        const char* clue;  // UTF-8
        bool givesAway;
    };
    const Case cases[] = {
        {"ALLEMAND", "Habitant de l'Allemagne, ou sa langue", true},
        {"NOISETIER", "Arbuste qui donne des noisettes", true},
        {"PLEASURABLE", "Fun and pleasant", true},
        {"SEMBLABLE", "Pareil, ressemblant", true},
        {"\xc3\x89L\xc3\x88VE", "Un \xc3\xa9l\xc3\xa8ve studieux", true},  // ÉLÈVE, élève
        {"ECLAIR", "Un \xc3\x89" "CLAIR au chocolat", true},                 // ÉCLAIR
        {"ICECREAM", "An ice cream", true},
        {"SOUTHWEST", "Between south and west", true},
        {"TIGER", "Big striped cat", false},
        {"GREEK", "The language spoken in Athens", false},
        {"SHARK", "A sea fish with rows of sharp teeth", false},  // SHARP is not SHARK
        {"CAT", "A cat that purrs", false},                       // shorter than five letters
    };
    for (const Case& c : cases) {
        EXPECT_EQ(givesAnswerAway(QString::fromUtf8(c.word), QString::fromUtf8(c.clue)), c.givesAway)
            << c.word << " : " << c.clue;
    }
}

// Short everyday words a clue may hold though they are a piece of its answer, as the words
// of a clue fold: "able" (ADAPTABLE), "not" (NOTHING), "elle" (ECHELLE), "eau" (BATEAU),
// "que" (QUESTION) and "des" (DESHERBER).
bool isEverydayWord(const QString& folded)
{
    static const QSet<QString> everyday = {
        QStringLiteral("ABLE"), QStringLiteral("NOT"), QStringLiteral("ELLE"),
        QStringLiteral("EAU"),  QStringLiteral("QUE"), QStringLiteral("DES"),
    };
    return everyday.contains(folded);
}

// Clue words that read as two words joined, the one a piece that the answer begins or ends
// with, and yet are one word of their own that hands nothing over: "armour" holds no arm
// (ARMADILLO), and the "let" of "booklet" is only an ending (PAMPHLET).
bool isOneWordOfItsOwn(const QString& folded)
{
    static const QSet<QString> words = {QStringLiteral("ARMOUR"), QStringLiteral("BOOKLET")};
    return words.contains(folded);
}

// Whether a clue word holds six letters in a row of the answer: "millions" holds ILLION of
// BILLION. Five would take in endings that many words share and that say nothing of the
// answer: "smoothness" ROUGHNESS, "possible" FEASIBLE, "making" BAKING.
bool holdsARunOfTheAnswer(const QString& word, const QString& answer)
{
    for (qsizetype i = 0; i + 6 <= answer.size(); ++i) {
        if (word.contains(answer.mid(i, 6))) return true;
    }
    return false;
}

// Whether a clue word is two words of the vocabulary joined, where the one at its start is
// a piece of three letters or more that the answer begins with, or the one at its end a piece
// that the answer ends with: "to|day" for YESTER|DAY, "which|ever" for WHO|EVER. The other
// word needs two letters or more. A piece found anywhere else in the word, or beside letters
// that are no word, is mostly a rhyme or a shared ending: "heart" ARTERY, "brown" SPARROW,
// "making" BAKING.
bool joinsAPieceOfTheAnswer(const QString& word, const QString& answer, const QSet<QString>& vocabulary)
{
    for (qsizetype n = 3; n + 2 <= word.size(); ++n) {
        const QString head = word.left(n);
        const QString tail = word.right(n);
        if (answer.startsWith(head) && vocabulary.contains(head) && vocabulary.contains(word.mid(n))) return true;
        if (answer.endsWith(tail) && vocabulary.contains(tail) && vocabulary.contains(word.chopped(n))) return true;
    }
    return false;
}

// The first word of a clue that hands the pupil a piece of its answer, as it folds; "" when
// none does. Answer and clue words are folded (A-Z, accents and case dropped), the
// vocabulary is the words that the answer's dictionary knows (see vocabularyOf), and a word
// counts, unless it is one of the everyday words above, when
// - it has four letters or more and its first four are in the answer: a piece of the
//   answer, or a word that shares a stem with it ("back" BACKPACK, "bones" BONELESS,
//   "héritage" DESHERITER, "angles" RECTANGLE);
// - it holds the first four letters of an answer of four letters or more ("alone" LONELY);
// - it has three letters or more and the answer begins or ends with it ("any" ANYTHING,
//   "day" YESTERDAY, "cat" CAT);
// - it ends in Y and, with I for that Y, meets one of the first and third rules ("body"
//   BODILY, "day" DAILY);
// - it begins with the answer less a final E, three letters or more ("valley" VALE);
// - it holds six letters in a row of the answer ("millions" BILLION);
// - it is two words of the vocabulary joined, one of them a piece at the answer's start or
//   end ("today" YESTERDAY, "whichever" WHOEVER), unless it is one word of its own as above.
QString pieceOfItsAnswer(const QString& word, const QString& clue, const QSet<QString>& vocabulary)
{
    const QString answer = generator::foldAnswer(word);
    const QString stem = answer.endsWith(QLatin1Char('E')) ? answer.chopped(1) : QString();
    for (const QString& w : foldedWords(clue)) {
        if (isEverydayWord(w)) continue;
        QStringList forms{w};
        if (w.size() >= 3 && w.endsWith(QLatin1Char('Y'))) forms << w.chopped(1) + QLatin1Char('I');
        for (const QString& f : forms) {
            if (f.size() >= 4 && answer.contains(f.left(4))) return w;
            if (f.size() >= 3 && (answer.startsWith(f) || answer.endsWith(f))) return w;
        }
        if (answer.size() >= 4 && w.contains(answer.left(4))) return w;
        if (stem.size() >= 3 && w.startsWith(stem)) return w;
        if (holdsARunOfTheAnswer(w, answer)) return w;
        if (!isOneWordOfItsOwn(w) && joinsAPieceOfTheAnswer(w, answer, vocabulary)) return w;
    }
    return {};
}

TEST(ClueCheck, FindsAPieceOfTheAnswer)
{
    // Words that a dictionary's answers and clues might write.
    const QSet<QString> vocabulary = {
        QStringLiteral("TO"), QStringLiteral("DAY"), QStringLiteral("WHICH"), QStringLiteral("EVER"),
        QStringLiteral("HE"), QStringLiteral("ART"), QStringLiteral("KING"),  QStringLiteral("ROW"),
        QStringLiteral("BOOK"), QStringLiteral("LET"),
    };
    struct Case {
        const char* word;   // UTF-8
        const char* clue;   // UTF-8
        const char* piece;  // the clue word that gives it, folded; "" none
    };
    const Case cases[] = {
        {"BACKPACK", "A bag worn on your back", "BACK"},
        {"BONELESS", "With no bones in it", "BONES"},
        {"DOCKYARD", "Docks and workshops", "DOCKS"},
        {"DESHERITER", "Priver son enfant de sa part d'h\xc3\xa9ritage", "HERITAGE"},  // héritage
        {"RECTANGLE", "Figure \xc3\xa0 quatre angles droits", "ANGLES"},               // à
        {"GAULOIS", "Habitant de l'ancienne Gaule", "GAULE"},
        {"LONELY", "Sad because you are alone", "ALONE"},
        {"ANYTHING", "Any object at all", "ANY"},
        {"YESTERDAY", "The day before today", "DAY"},
        {"CAT", "A cat that purrs", "CAT"},
        {"BODILY", "To do with the body", "BODY"},
        {"DAILY", "Happening every day", "DAY"},
        {"VALE", "A valley in a poem", "VALLEY"},
        {"BILLION", "A thousand millions", "MILLIONS"},  // ILLION
        {"YESTERDAY", "Before today", "TODAY"},         // to + day
        {"WHOEVER", "Whichever person", "WHICHEVER"},   // which + ever
        {"ADAPTABLE", "Able to change", ""},           // everyday words
        {"ECHELLE", "Elle sert \xc3\xa0 monter", ""},  // à
        {"BATEAU", "Il flotte sur l'eau", ""},
        {"BRIGHTNESS", "How much light something gives off", ""},  // LIGH is not in it
        {"COLDNESS", "Chill, or unfriendliness", ""},              // only the ending is shared
        {"ASH", "Grey dust that a splash washes away", ""},        // SPLASH ends with it
        {"VALLEY", "Low land between hills", ""},
        {"DAY", "Twenty-four hours", ""},
        {"ROUGHNESS", "Bumpiness, not smoothness", ""},          // HNESS: five letters in a row
        {"ARTERY", "A tube carrying blood from the heart", ""},  // he + art, but ARTERY starts with ART
        {"BAKING", "Making bread", ""},                          // MA is no word
        {"SPARROW", "A small brown bird", ""},                   // ROW is inside
        {"PAMPHLET", "A small thin booklet", ""},                // one word of its own
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pieceOfItsAnswer(QString::fromUtf8(c.word), QString::fromUtf8(c.clue), vocabulary).toStdString(),
                  c.piece)
            << c.word << " : " << c.clue;
    }
}

// The articles a clue may put before the word it defines with, as the words of a clue
// fold: English a, an, the; French le, la, les, l', un, une, des, du, de and d'.
bool isArticle(const QString& folded)
{
    static const QSet<QString> articles = {
        QStringLiteral("A"),  QStringLiteral("AN"),  QStringLiteral("THE"),                     // English
        QStringLiteral("LE"), QStringLiteral("LA"),  QStringLiteral("LES"), QStringLiteral("L"),  // French
        QStringLiteral("UN"), QStringLiteral("UNE"), QStringLiteral("DES"), QStringLiteral("DU"),
        QStringLiteral("DE"), QStringLiteral("D"),
    };
    return articles.contains(folded);
}

// The other answer that a clue writes: once its articles and punctuation are dropped, the
// clue is a single word that is another of the answers, with as many letters as its own
// ("NEATLY : Tidily" writes TIDILY). "" when it writes none.
QString otherAnswerWritten(const QString& word, const QString& clue, const QSet<QString>& answers)
{
    QStringList words = foldedWords(clue);
    words.removeIf(isArticle);
    if (words.size() != 1) return {};
    const QString answer = generator::foldAnswer(word);
    const QString& other = words.front();
    if (other == answer || other.size() != answer.size() || !answers.contains(other)) return {};
    return other;
}

TEST(ClueCheck, FindsAClueThatIsAnotherAnswerOfTheSameLength)
{
    const QSet<QString> answers = {
        QStringLiteral("TIDILY"), QStringLiteral("EXAM"),  QStringLiteral("FIGHTER"), QStringLiteral("CLOSEST"),
        QStringLiteral("TEST"),   QStringLiteral("SOFA"),  QStringLiteral("LOOSE"),   QStringLiteral("PANIQUE"),
        QStringLiteral("CHENE"),  QStringLiteral("OCEAN"), QStringLiteral("YEUX"),    QStringLiteral("BARQUE"),
        QStringLiteral("OURS"),   QStringLiteral("RIZ"),   QStringLiteral("NEIGE"),   QStringLiteral("ACIER"),
        QStringLiteral("PERLES"),
    };
    struct Case {
        const char* word;   // UTF-8
        const char* clue;   // UTF-8
        const char* other;  // the answer it writes, "" none
    };
    const Case cases[] = {
        {"NEATLY", "Tidily", "TIDILY"},
        {"TEST", "An exam", "EXAM"},
        {"WARRIOR", "A fighter.", "FIGHTER"},
        {"NEAREST", "The closest!", "CLOSEST"},
        {"FRAYEUR", "La panique", "PANIQUE"},
        {"ARBRE", "Le ch\xc3\xaane", "CHENE"},    // chêne: the accent folds away
        {"ETANG", "L'oc\xc3\xa9" "an", "OCEAN"},  // l'océan
        {"OEIL", "Les yeux", "YEUX"},
        {"BATEAU", "Une barque", "BARQUE"},
        {"LOUP", "Un ours", "OURS"},
        {"BILLES", "Des perles", "PERLES"},
        {"SEL", "Du riz", "RIZ"},
        {"SUCRE", "De la neige", "NEIGE"},
        {"METAL", "D'acier", "ACIER"},
        {"EXAM", "A test at school", ""},  // more than one word
        {"SLACK", "Loose, not tight", ""},
        {"COUCH", "A sofa", ""},           // SOFA is shorter
        {"HUMBLE", "Modest", ""},          // MODEST is not an answer here
        {"BARQUE", "Une barque", ""},      // its own answer is the other check's
        {"SHIP", "The", ""},               // nothing but an article
    };
    for (const Case& c : cases) {
        EXPECT_EQ(otherAnswerWritten(QString::fromUtf8(c.word), QString::fromUtf8(c.clue), answers),
                  QString::fromUtf8(c.other))
            << c.word << " : " << c.clue;
    }
}

// The words that a dictionary knows: its answers and every word of its clues, folded. The
// English one has no answer EVER, but its clues write "ever" ("lived ... ever after"). The
// pieces that an apostrophe cuts off ("it's" gives S, "we'll" LL) are in it too, which is
// why the rest of a joined clue word needs two letters.
QSet<QString> vocabularyOf(const ADictionary& dictionary)
{
    QSet<QString> vocabulary;
    for (const QString& w : dictionary.words()) {
        vocabulary.insert(generator::foldAnswer(w));
        for (const QString& word : foldedWords(dictionary.GetDefinition(w))) vocabulary.insert(word);
    }
    return vocabulary;
}

struct Bundled {
    const char* name;
    const char* file;
};

void PrintTo(const Bundled& b, std::ostream* os) { *os << b.file; }

class BundledClues : public ::testing::TestWithParam<Bundled> {
protected:
    void SetUp() override
    {
        const QString source = QStringLiteral(ZZP_SOURCE_DIR "/resources/dictionaries/") + GetParam().file;
        ASSERT_TRUE(QFile::exists(source)) << GetParam().file;
        dictionary = std::make_unique<ADictionary>(source);
        ASSERT_TRUE(fp.dialogs.messages.isEmpty());
        ASSERT_GT(dictionary->count(), 0);
    }

    // The entry as its line in the file reads.
    QString line(const QString& word) const { return word + QStringLiteral(" : ") + dictionary->GetDefinition(word); }

    fake::Platform fp;
    std::unique_ptr<ADictionary> dictionary;
};

TEST_P(BundledClues, NoClueGivesItsAnswerAway)
{
    QStringList offending;
    for (const QString& w : dictionary->words()) {
        if (givesAnswerAway(w, dictionary->GetDefinition(w))) offending << line(w);
    }
    EXPECT_TRUE(offending.isEmpty()) << GetParam().file << ": clues that give their answer away:\n"
                                     << offending.join(QLatin1Char('\n')).toStdString();
}

TEST_P(BundledClues, NoClueHoldsAPieceOfItsAnswer)
{
    const QSet<QString> vocabulary = vocabularyOf(*dictionary);
    QStringList offending;
    for (const QString& w : dictionary->words()) {
        const QString piece = pieceOfItsAnswer(w, dictionary->GetDefinition(w), vocabulary);
        if (!piece.isEmpty()) offending << line(w) + QStringLiteral("   (") + piece + QLatin1Char(')');
    }
    EXPECT_TRUE(offending.isEmpty()) << GetParam().file << ": " << offending.size()
                                     << " clues that hold a piece of their answer:\n"
                                     << offending.join(QLatin1Char('\n')).toStdString();
}

TEST_P(BundledClues, NoTwoAnswersShareAClue)
{
    QHash<QString, QStringList> wordsOfClue;
    for (const QString& w : dictionary->words()) wordsOfClue[dictionary->GetDefinition(w)] << w;
    QStringList shared;
    for (auto it = wordsOfClue.cbegin(); it != wordsOfClue.cend(); ++it) {
        QStringList answers;
        for (const QString& w : it.value()) answers << generator::foldAnswer(w);
        answers.removeDuplicates();
        if (answers.size() < 2) continue;
        QStringList lines;
        for (const QString& w : it.value()) lines << line(w);
        shared << lines.join(QStringLiteral("  |  "));
    }
    shared.sort();
    EXPECT_TRUE(shared.isEmpty()) << GetParam().file << ": different answers with the same clue:\n"
                                  << shared.join(QLatin1Char('\n')).toStdString();
}

TEST_P(BundledClues, NoClueIsJustAnotherAnswerOfTheSameLength)
{
    QSet<QString> answers;
    for (const QString& w : dictionary->words()) answers.insert(generator::foldAnswer(w));
    QStringList offending;
    for (const QString& w : dictionary->words()) {
        const QString other = otherAnswerWritten(w, dictionary->GetDefinition(w), answers);
        if (!other.isEmpty()) offending << line(w) + QStringLiteral("   (writes ") + other + QLatin1Char(')');
    }
    EXPECT_TRUE(offending.isEmpty()) << GetParam().file << ": clues that are another answer of the same length:\n"
                                     << offending.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, BundledClues,
                         ::testing::Values(Bundled{"English", "Default Dictionary.txt"},
                                           Bundled{"French", "Dictionary_French.txt"}),
                         gentest::CaseNamer());

}  // namespace

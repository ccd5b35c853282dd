// The bundled dictionaries: size, word shape, and enough words for every row of the
// suffix and sound menus.
#include "FakePlatform.h"
#include "GeneratorTestSupport.h"
#include "generator/ADictionary.h"
#include "generator/WordSelection.h"
#include "texts/AppTexts.h"

#include <QFile>

#include <gtest/gtest.h>

#include <map>

namespace {

struct Coverage {
    const char* name;
    const char* file;
    int minEntries;
    int minPerRow;
    // Rows ("suffix ful", "sound wh") held to a lower figure: English endings and letter
    // groups that French words seldom have. They stay thin rather than padded with English.
    std::map<std::string, int> fewer = {};
};

void PrintTo(const Coverage& c, std::ostream* os) { *os << c.file; }

class BundledDictionary : public ::testing::TestWithParam<Coverage> {};

TEST_P(BundledDictionary, HasTheWordsTheMenusNeed)
{
    const Coverage& c = GetParam();
    fake::Platform fp;
    const QString source = QStringLiteral(ZZP_SOURCE_DIR "/resources/dictionaries/") + c.file;
    ASSERT_TRUE(QFile::exists(source)) << c.file;
    const ADictionary d(source);
    EXPECT_TRUE(fp.dialogs.messages.isEmpty());

    // The copy in the program's resources is the same file.
    const ADictionary bundled(QStringLiteral(":/dictionaries/") + c.file);
    EXPECT_EQ(bundled.words(), d.words());

    EXPECT_GE(d.count(), c.minEntries) << c.file;
    for (const QString& w : d.words()) {
        EXPECT_TRUE(w.size() >= 3 && w.size() <= 12) << w.toStdString();
        // Upper-case A-Z only: one letter a pupil can type in each cell.
        EXPECT_TRUE(std::all_of(w.begin(), w.end(), [](QChar ch) { return ch >= u'A' && ch <= u'Z'; }))
            << w.toStdString();
        EXPECT_FALSE(d.GetDefinition(w).trimmed().isEmpty()) << w.toStdString();
    }

    // Every row but "No Selection" of the suffix and sound menus finds enough words.
    auto rows = [](const QString& lines) {
        QStringList r = lines.split(QLatin1Char('\n'));
        r.removeFirst();
        return r;
    };
    auto wanted = [&c](const std::string& row) {
        auto it = c.fewer.find(row);
        return it == c.fewer.end() ? c.minPerRow : it->second;
    };
    for (const QString& suffix : rows(AppTexts::kOpenDictBtn5())) {
        QStringList found;
        d.FindInDictionary(generator::searchPattern(0, QString(), suffix), found);
        const std::string row = "suffix " + suffix.toStdString();
        EXPECT_GE(found.size(), wanted(row)) << c.file << " " << row;
    }
    for (const QString& sound : rows(AppTexts::kOpenDictBtn6())) {
        QStringList found;
        d.FindInDictionary(generator::searchPattern(0, sound, QString()), found);
        const std::string row = "sound " + sound.toStdString();
        EXPECT_GE(found.size(), wanted(row)) << c.file << " " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BundledDictionary,
                         ::testing::Values(Coverage{"English", "Default Dictionary.txt", 2000, 20},
                                           Coverage{"French",
                                                    "Dictionary_French.txt",
                                                    1070,
                                                    20,
                                                    {{"suffix est", 5},
                                                     {"suffix ful", 0},
                                                     {"suffix ily", 0},
                                                     {"suffix ing", 2},
                                                     {"suffix less", 0},
                                                     {"suffix ly", 1},
                                                     {"suffix ness", 0},
                                                     {"suffix or", 18},
                                                     {"sound oo", 13},
                                                     {"sound ock", 0},
                                                     {"sound ack", 0},
                                                     {"sound wh", 0},
                                                     {"sound sh", 11}}}),
                         gentest::CaseNamer());

}  // namespace

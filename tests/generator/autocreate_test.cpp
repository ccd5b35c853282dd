// Dictionary choice and creating the puzzle, without the window.
#include "FakePlatform.h"
#include "GeneratorTestSupport.h"
#include "generator/ADictionary.h"
#include "generator/AutoCreate.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using gentest::place;

namespace {

// Bundled resources looked up in a folder of the test's own.
class FolderPaths final : public platform::Paths {
public:
    // root stands in for the preference, picture and resource folders, and docs is the documents
    // folder.
    QString root, docs;
    QString preferencesDir() override { return root; }
    QString documentsDir() override { return docs; }
    QString picturesDir() override { return root; }
    // Resources resolve under root, so files written by writeBundled into root/dictionaries are
    // found as bundled ones.
    QString resourcePath(const QString& name) override { return root + "/" + name; }
};

class AutoCreate : public ::testing::Test {
protected:
    // Each test installs FolderPaths into the platform services and keeps the services that were
    // there before. TearDown installs those again.
    void SetUp() override
    {
        // The resource folder sits in the fake platform's temp dir, so each test starts with no
        // bundled dictionary. docs is the fake's, which lets the open dialog's initialDir be
        // compared with fp.paths.docs.
        paths.root = fp.tempDir() + "/res";
        paths.docs = fp.paths.docs;
        QDir().mkpath(paths.root + "/dictionaries");
        platform::Services s = platform::services();
        s.paths = &paths;
        previous = platform::install(s);
    }
    void TearDown() override { platform::install(previous); }

    void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void writeBundled(const QString& name, const QByteArray& bytes)
    {
        writeFile(paths.root + "/dictionaries/" + name, bytes);
    }
    QStringList messageTexts() const
    {
        // Message and explanation are joined with " | ", so a whole box compares as one string.
        QStringList out;
        for (const auto& m : fp.dialogs.messages) out << m.message + " | " + m.explanation;
        return out;
    }

    fake::Platform fp;
    FolderPaths paths;
    platform::Services previous;
    // freshGlobals gives the default 25 by 20 zone.
    std::unique_ptr<Globals> g = gentest::freshGlobals();
};

TEST_F(AutoCreate, DefaultDictionaryFollowsTheLanguageAndLoadsOncePerRun)
{
    writeBundled("Default Dictionary.txt", "CAT : A pet\n");
    writeBundled("Dictionary_French.txt", "CHAT : Un animal\n");
    struct Case {
        const char* language;
        const char* word;
    };
    // "fr" and "FR" both pick Dictionary_French.txt. "en", "de" and an empty code fall back to
    // Default Dictionary.txt without a message.
    for (const Case c :
         {Case{"fr", "CHAT"}, Case{"FR", "CHAT"}, Case{"en", "CAT"}, Case{"de", "CAT"}, Case{"", "CAT"}}) {
        // A fresh state for each case, since a load done once is recorded in the state itself
        // (dictbuild). The second call returns false and keeps the same shared dictionary.
        auto state = gentest::freshGlobals();
        EXPECT_TRUE(generator::loadDefaultDictionaryOnce(*state, c.language)) << c.language;
        ASSERT_TRUE(state->myDictionary) << c.language;
        EXPECT_EQ(state->myDictionary->words(), QStringList{c.word}) << c.language;
        EXPECT_TRUE(state->dictbuild);
        // The second window of the run loads nothing.
        const auto first = state->myDictionary;
        EXPECT_FALSE(generator::loadDefaultDictionaryOnce(*state, "en"));
        EXPECT_EQ(state->myDictionary, first);
    }
    EXPECT_TRUE(fp.dialogs.messages.isEmpty());
}

TEST_F(AutoCreate, MissingDefaultDictionaryGivesOneMessageNamingIt)
{
    writeBundled("Default Dictionary.txt", "CAT : A pet\n");
    // Only the default file exists, so French fails with one box that names the missing file.
    EXPECT_FALSE(generator::loadDefaultDictionaryOnce(*g, "fr"));
    EXPECT_FALSE(g->myDictionary);
    ASSERT_EQ(fp.dialogs.messages.size(), 1);
    EXPECT_EQ(fp.dialogs.messages[0].message, "Dictionary Error");
    EXPECT_EQ(fp.dialogs.messages[0].explanation,
              "Problem loading dictionary. Please locate the file 'Dictionary_French.txt' in the Zuzedavev Zandor "
              "application folder.\n");
    // A second try on the same state shows no new box and makes no cursor calls, so wait then
    // arrow appear only once.
    EXPECT_FALSE(generator::loadDefaultDictionaryOnce(*g, "fr"));
    EXPECT_EQ(fp.dialogs.messages.size(), 1);
    EXPECT_EQ(fp.cursor.calls, (QStringList{"wait", "arrow"}));

    // A fresh state with the default file removed gives a second box, this time naming Default
    // Dictionary.txt.
    auto english = gentest::freshGlobals();
    QFile::remove(paths.root + "/dictionaries/Default Dictionary.txt");
    generator::loadDefaultDictionaryOnce(*english, "en");
    ASSERT_EQ(fp.dialogs.messages.size(), 2);
    EXPECT_EQ(fp.dialogs.messages[1].explanation,
              "Problem loading dictionary. Please locate the file 'Default Dictionary.txt' in the Zuzedavev Zandor "
              "application folder.\n");
}

TEST_F(AutoCreate, UsersFileIsLoadedWhenItHoldsAnEntry)
{
    writeBundled("Default Dictionary.txt", "CAT : A pet\n");
    const QString good = fp.tempDir() + "/good.txt";
    // Lines without " : " are skipped. One WORD : CLUE line is enough for the file to load.
    writeFile(good, "plain line\nanother\nOWL : Night bird");
    EXPECT_EQ(generator::loadCustomDictionary(*g, good), generator::CustomLoad::Loaded);
    EXPECT_EQ(g->myDictionary->words(), QStringList{"OWL"});
    EXPECT_EQ(g->sseparator, 1);
    EXPECT_TRUE(fp.dialogs.messages.isEmpty());

    // No line gives an entry: the file is refused with a message naming it, and the
    // dictionary in use stays.
    const auto before = g->myDictionary;
    struct Refused {
        const char* name;
        QByteArray bytes;
    };
    // The three refused files hold only plain lines, nothing at all, and entries whose word part
    // is blank.
    for (const Refused& r : {Refused{"words.txt", "just words\nno entries\n"}, Refused{"empty.txt", ""},
                             Refused{"no word.txt", " : a clue\n\t:\tanother\n"}}) {
        SCOPED_TRACE(r.name);
        fp.dialogs.clear();
        fp.cursor.calls.clear();
        writeFile(fp.tempDir() + "/" + r.name, r.bytes);
        EXPECT_EQ(generator::loadCustomDictionary(*g, fp.tempDir() + "/" + r.name), generator::CustomLoad::NoEntries);
        EXPECT_EQ(g->myDictionary, before);
        EXPECT_EQ(messageTexts(), QStringList{QString("Dictionary Error | The file \"%1\" was not used as the "
                                                      "dictionary: none of its lines holds a word and its clue.\n"
                                                      "Dictionary format is WORD : CLUE")
                                                  .arg(r.name)});
        EXPECT_EQ(fp.cursor.calls, QStringList{"arrow"});  // before the message
    }

    // Unreadable: a message naming the file, and the dictionary stays; the window's title
    // goes on naming the dictionary in use.
    fp.dialogs.clear();
    // This path is never written, so the load reports Unreadable rather than NoEntries.
    const QString missing = fp.tempDir() + "/missing.txt";
    EXPECT_EQ(generator::loadCustomDictionary(*g, missing), generator::CustomLoad::Unreadable);
    EXPECT_EQ(g->myDictionary, before);
    ASSERT_EQ(fp.dialogs.messages.size(), 1);
    EXPECT_EQ(fp.dialogs.messages[0].explanation,
              "The file \"" + missing + "\" could not be read, so it was not used as the dictionary.");
    // With showprompt at 1 and the open dialog answering with the missing path,
    // openCustomDictionary returns an empty path and the dictionary stays.
    g->showprompt = 1;
    fp.dialogs.openAnswers = {missing};
    EXPECT_EQ(generator::openCustomDictionary(*g), "");
    EXPECT_EQ(g->myDictionary, before);
}

TEST_F(AutoCreate, OpenDictionaryShowsTheFormatNoteOnceThenTheDialog)
{
    const QString file = fp.tempDir() + "/mine.txt";
    writeFile(file, "YAK : Hairy ox\n");
    // The first open answer is empty, like a cancelled dialog. The second is the file.
    fp.dialogs.openAnswers = {QString(), file};

    // The first call shows the format note, then a cancelled dialog: it returns an empty path and
    // no dictionary is loaded.
    EXPECT_EQ(generator::openCustomDictionary(*g), "");
    EXPECT_FALSE(g->myDictionary);
    ASSERT_EQ(fp.dialogs.messages.size(), 1);
    EXPECT_EQ(messageTexts()[0], "Dictionary Search Options | Dictionary format is WORD : CLUE");
    ASSERT_EQ(fp.dialogs.openSpecs.size(), 1);
    const platform::OpenFileSpec& request = fp.dialogs.openSpecs[0];
    EXPECT_EQ(request.initialDir, fp.paths.docs);
    EXPECT_EQ(request.prompt, "Open a Dictionary to create your Worldlist.");
    EXPECT_EQ(request.title, "Open Dictionary");
    ASSERT_EQ(request.filters.size(), 1);
    EXPECT_EQ(request.filters[0].extensions, (QStringList{"txt", "text"}));
    EXPECT_EQ(fp.cursor.calls, (QStringList{"wait", "arrow"}));

    // The second call returns the chosen path with native separators. A definition is then found
    // from the lowercase word.
    EXPECT_EQ(generator::openCustomDictionary(*g), QDir::toNativeSeparators(file));
    EXPECT_EQ(fp.dialogs.messages.size(), 1);  // no second note
    ASSERT_TRUE(g->myDictionary);
    EXPECT_EQ(g->myDictionary->GetDefinition("yak"), "Hairy ox");
}

TEST_F(AutoCreate, CreateXWordOrdersLongestFirstKeepsThePictureAndShowsTheClues)
{
    g->myDictionary = std::make_shared<ADictionary>(
        ADictionary::fromText("ANT : Small insect\nBEE : Makes honey\nGOAT : Has horns\nZEBRA : Striped horse\n"));
    g->Clipart = QImage(4, 4, QImage::Format_RGB32);
    g->newbmp = 1;
    g->MaxWords = 4;
    g->ClipartJpeg = "jpeg bytes";
    g->ClipartJpegKey = g->Clipart.cacheKey();
    // An old placed word and a stray letter at (20,15) show that the grid is cleared before the
    // new layout.
    place(*g, "old", 2, 2, kAcross, "old clue");
    g->letter[20][15] = "q";
    gentest::RecordingWindow window;
    gentest::SeededRandom random(4);
    generator::RunReport report;
    // The close callback records "close", so its place among the window calls is checked too.
    ASSERT_TRUE(generator::CreateXWord(
        *g, window, {"ANT", "BEE", "GOAT", "ZEBRA"}, [&] { window.calls << "close"; }, random, &report));

    // newfw (a clean start, lists, current clue, redraw), the window closing, the generator's
    // repaint, the clues.
    EXPECT_EQ(window.calls, (QStringList{"stopPeekTimer", "peekCounter", "stopRaceClock", "deleteAllClueRows", "currentClue", "drawgrid",
                                         "refreshCanvas", "close", "refreshCanvas", "showclues"}));
    EXPECT_EQ(g->letter[20][15], "");
    EXPECT_EQ(g->wcnt, 4);
    const QStringList words{g->words[1], g->words[2], g->words[3], g->words[4]};
    // Longest first: ZEBRA (5) and GOAT (4), then ANT and BEE (3 each) in the order they came. The
    // clues move with their words.
    EXPECT_EQ(words, (QStringList{"ZEBRA", "GOAT", "ANT", "BEE"}));
    EXPECT_EQ(g->clues[1], "Striped horse");
    EXPECT_EQ(g->clues[3], "Small insect");
    EXPECT_EQ(g->clues[4], "Makes honey");
    EXPECT_FALSE(g->Clipart.isNull());
    EXPECT_EQ(g->newbmp, 1);
    EXPECT_EQ(g->ClipartJpeg, "jpeg bytes");  // the picture's own bytes stay with it
    EXPECT_EQ(g->ClipartJpegKey, g->Clipart.cacheKey());
    // Each of the four words is counted once, as placed, unplaced or skipped.
    EXPECT_EQ(report.placed + report.unplaced + report.skipped, 4);
    EXPECT_EQ(g->totalwords, report.placed);
    EXPECT_EQ(g->pick, g->totalwords);
    EXPECT_EQ(g->oldpick, g->totalwords);
    EXPECT_EQ(g->regen, 1);
    EXPECT_EQ(g->saveaction, 2);
    EXPECT_TRUE(g->gsavecrossword);
    EXPECT_TRUE(fp.dialogs.messages.isEmpty());
}

TEST_F(AutoCreate, CreatePuzzleNotesTheDefaultOnceAndMarksThePuzzleChanged)
{
    QString text;
    // Eight animals, of which countText "5" keeps five, so MaxWords and wcnt are 5.
    const QStringList animals{"HORSE", "TIGER", "ZEBRA", "CAMEL", "LLAMA", "OTTER", "RABBIT", "BADGER"};
    for (const QString& w : animals) text += w + " : An animal called " + w.toLower() + "\n";
    g->myDictionary = std::make_shared<ADictionary>(ADictionary::fromText(text));
    g->currentfile = "old.zdp";
    gentest::RecordingWindow window;
    int closed = 0;
    auto close = [&] { ++closed; };
    gentest::SeededRandom random(8);

    generator::CreateRequest request;
    request.countText = "5";
    request.languageCode = "fr";
    const generator::CreateOutcome out = generator::createPuzzle(*g, window, request, close, random);
    EXPECT_TRUE(out.created);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(out.selection.MaxWords, 5);
    EXPECT_EQ(g->wcnt, 5);
    // The new puzzle has the bare title, no file name and gsavecrossword false. The French note is
    // shown once, and initmsg becomes 1.
    EXPECT_EQ(window.title, "Zuzedavev Zandor Player V7");
    EXPECT_FALSE(g->gsavecrossword);
    EXPECT_EQ(g->currentfile, "");
    EXPECT_EQ(messageTexts(),
              QStringList{QString::fromUtf8("The default dictionary is French | Le dictionnaire par d\xc3\xa9"
                                            "faut est le fran\xc3\xa7"
                                            "ais")});
    EXPECT_EQ(g->initmsg, 1);

    // Second click (say in a new window): no note; nothing matches length 10, so the
    // loaded puzzle stays as it is, with its name, title and saved state.
    const int placed = g->totalwords;
    const QString firstLetter = g->list[1];
    g->gsavecrossword = true;
    g->currentfile = "saved.zdp";
    // No animal has ten letters (the longest, RABBIT and BADGER, have six), so nothing matches and
    // no puzzle is built.
    request.choices.dictwordlen = 10;
    request.languageCode = "en";
    window.calls.clear();
    const generator::CreateOutcome none = generator::createPuzzle(*g, window, request, close, random);
    EXPECT_FALSE(none.created);
    EXPECT_EQ(none.selection.MaxWords, 0);
    // close is not called again, the window gets no call, and the loaded puzzle keeps its words,
    // file name and saved flag.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(window.calls.isEmpty());  // not even the title
    EXPECT_EQ(g->totalwords, placed);
    EXPECT_EQ(g->list[1], firstLetter);
    EXPECT_TRUE(g->gsavecrossword);
    EXPECT_EQ(g->currentfile, "saved.zdp");
    ASSERT_EQ(fp.dialogs.messages.size(), 2);
    EXPECT_EQ(messageTexts()[1], "Dictionary Error | No words found yet, Click SEARCH to try again or Cancel.");
}

TEST_F(AutoCreate, TheGridHoldsTheAnswersAndTheCluesKeepTheirAccents)
{
    // Both answers are folded from accented words: GATEAU is longer, so it comes first, and L'ÉTÉ
    // becomes LETE. Each clue keeps its own text.
    g->myDictionary = std::make_shared<ADictionary>(ADictionary::fromText(QString::fromUtf8(
        "L'\xc3\x89T\xc3\x89 : La saison chaude\nG\xc3\x82TEAU : Se mange au go\xc3\xbbter\n")));
    g->MaxWords = 2;
    gentest::RecordingWindow window;
    gentest::SeededRandom random(6);
    ASSERT_TRUE(generator::CreateXWord(*g, window, g->myDictionary->words(), {}, random));
    EXPECT_EQ(g->words[1], "GATEAU");
    EXPECT_EQ(g->clues[1], QString::fromUtf8("Se mange au go\xc3\xbbter"));
    EXPECT_EQ(g->words[2], "LETE");
    EXPECT_EQ(g->clues[2], "La saison chaude");
    ASSERT_EQ(g->totalwords, 2);  // they cross at their E or T
    // Every cell of the grid is empty or holds one uppercase letter from A to Z.
    for (int x = 1; x <= 25; ++x)
        for (int y = 1; y <= 20; ++y) {
            const QString& cell = g->letter[x][y];
            EXPECT_TRUE(cell.isEmpty() || (cell.size() == 1 && cell.at(0) >= 'A' && cell.at(0) <= 'Z')) << x << "," << y;
        }
}

// A loaded puzzle of one word with a typed letter, its name and unsaved progress.
void loadOldPuzzle(Globals& g)
{
    // place writes o, l, d into letter from (2,2) and adds entry 1 with the lowercased word. The
    // typed "o" and gsavecrossword false stand for unsaved progress.
    place(g, "old", 2, 2, kAcross, "old clue");
    g.pletter[2][2] = "o";
    g.wcnt = 1;
    g.words[1] = "OLD";
    g.currentfile = "old.zdp";
    g.gsavecrossword = false;
}

// Checks everything loadOldPuzzle set. letter[3][2] is the middle "l".
void expectOldPuzzle(const Globals& g)
{
    EXPECT_EQ(g.totalwords, 1);
    EXPECT_EQ(g.list[1], "old");
    EXPECT_EQ(g.letter[3][2], "l");
    EXPECT_EQ(g.pletter[2][2], "o");
    EXPECT_EQ(g.wcnt, 1);
    EXPECT_EQ(g.words[1], "OLD");
    EXPECT_EQ(g.currentfile, "old.zdp");
    EXPECT_FALSE(g.gsavecrossword);
}

TEST_F(AutoCreate, WhenNoWordFitsTheMessageShowsAndTheLoadedPuzzleStays)
{
    struct Case {
        const char* name;
        bool smallShape;  // a kept shape of 3 x 3 cells
        QStringList words;
        const char* message;
    };
    // 26 and 30 letters are longer than the 25 by 20 grid. Five-letter words cannot fit the 3 by 3
    // shape whose cells are set to 2.
    const Case cases[] = {
        {"longer than the grid", false, {QString(26, 'A'), QString(30, 'B')},
         "The puzzle could not be built. | The grid is too small for these words."},
        {"longer than the shape", true, {"ZEBRA", "HORSE"}, "Shape Error | The words do not fit in the shape."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto state = gentest::freshGlobals();
        loadOldPuzzle(*state);
        if (c.smallShape) {
            state->applyshape = 1;
            state->worksheet = 1;
            for (int x = 5; x <= 7; ++x)
                for (int y = 5; y <= 7; ++y) state->grid[x][y] = 2;
        }
        state->MaxWords = int(c.words.size());
        gentest::RecordingWindow window;
        gentest::SeededRandom random(1);
        fp.dialogs.clear();
        int asked = 0, closed = 0;
        EXPECT_FALSE(generator::CreateXWord(
            *state, window, c.words, [&] { ++closed; }, random, nullptr, [&] { return ++asked, true; }));
        EXPECT_EQ(messageTexts(), QStringList{c.message});
        EXPECT_EQ(asked, 0);  // nothing to replace the puzzle with: no question
        EXPECT_EQ(closed, 0);
        EXPECT_TRUE(window.calls.isEmpty());
        expectOldPuzzle(*state);
        // applyshape is left as the case set it.
        EXPECT_EQ(state->applyshape, c.smallShape ? 1 : 0);
    }
}

TEST_F(AutoCreate, TheLoadedPuzzleIsReplacedOnlyWhenTheUserLetsItGo)
{
    const QStringList words{"ZEBRA", "HORSE", "OTTER", "TIGER"};
    g->myDictionary = std::make_shared<ADictionary>(
        ADictionary::fromText("ZEBRA : Striped\nHORSE : Neighs\nOTTER : Swims\nTIGER : Roars\n"));
    loadOldPuzzle(*g);
    g->MaxWords = 4;
    gentest::RecordingWindow window;
    int closed = 0;
    auto close = [&] { ++closed; };

    // No: nothing happens.
    gentest::SeededRandom first(11);
    // The question answers no: CreateXWord returns false, close is not called, the window gets no
    // call, and the old puzzle is unchanged.
    EXPECT_FALSE(generator::CreateXWord(*g, window, words, close, first, nullptr, [] { return false; }));
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(window.calls.isEmpty());
    expectOldPuzzle(*g);

    // Yes: the layout tried before the question is the one the puzzle gets: the same as
    // one layout run straight from the same draws, with no trial before it.
    auto direct = gentest::freshGlobals();
    // The reference is built with setWords, orderLongestFirst, regen 1 and one resetwords2 run
    // from seed 12.
    gentest::setWords(*direct, words);
    generator::orderLongestFirst(*direct);
    direct->regen = 1;
    gentest::RecordingWindow elsewhere;
    gentest::SeededRandom same(12);
    generator::resetwords2(*direct, same, &elsewhere);
    ASSERT_GE(direct->totalwords, 2);

    // The same seed 12 in CreateXWord. If a second layout were drawn after the question, the grid
    // and entries would not match the reference.
    gentest::SeededRandom second(12);
    int asked = 0;
    ASSERT_TRUE(generator::CreateXWord(*g, window, words, close, second, nullptr, [&] {
        ++asked;
        EXPECT_TRUE(window.calls.isEmpty());  // asked before anything was cleared
        return true;
    }));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(g->letter, direct->letter);
    ASSERT_EQ(g->totalwords, direct->totalwords);
    for (int i = 1; i <= g->totalwords; ++i) {
        EXPECT_EQ(g->list[i], direct->list[i]) << i;
        EXPECT_EQ(g->listx[i], direct->listx[i]) << i;
        EXPECT_EQ(g->listy[i], direct->listy[i]) << i;
        EXPECT_EQ(g->listd[i], direct->listd[i]) << i;
    }
    // The typed letter of the old puzzle is gone.
    EXPECT_EQ(g->pletter[2][2], "");
    EXPECT_TRUE(fp.dialogs.messages.isEmpty());
}

TEST_F(AutoCreate, EnglishNoteAndCorrectedCount)
{
    g->myDictionary = std::make_shared<ADictionary>(ADictionary::fromText("CAT : c\nDOG : d\n"));
    gentest::RecordingWindow window;
    gentest::SeededRandom random(2);
    generator::CreateRequest request;
    // A count of 250 is corrected to "100". A region code such as en_GB counts as English and
    // gives the English note.
    request.countText = "250";
    request.languageCode = "en_GB";  // not a bare language code: English
    // The close callback is empty, and a puzzle is still created from only two dictionary words.
    const generator::CreateOutcome out = generator::createPuzzle(*g, window, request, {}, random);
    EXPECT_EQ(out.selection.countText, "100");
    EXPECT_TRUE(out.created);
    ASSERT_GE(fp.dialogs.messages.size(), 1);
    EXPECT_EQ(messageTexts()[0], "The default dictionary is English | Click Dictionary to change");
}

}  // namespace

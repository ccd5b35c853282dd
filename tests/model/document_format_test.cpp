// Reading and writing the puzzle document, without windows.
#include "ModelTestSupport.h"

#include "gridview/PictureZone.h"
#include "model/DocumentFormat.h"

#include <gtest/gtest.h>

using namespace modeltest;
using docformat::EntriesBlock;
using docformat::ReadOutcome;

namespace {

// The whole state of one read: a Globals of its own, the player entries and the outcome, so each
// read in a test starts from fresh slots and nothing carries over from an earlier case.
struct Read {
    std::unique_ptr<Globals> g = freshGlobals();
    docformat::PlayerEntries entries{};
    docformat::ReadResult result;
};

Read readBytesAs(const QByteArray& bytes, EntriesBlock block)
{
    // Every entry is set to "untouched" before reading, so a test can tell whether readDocument
    // wrote the entries block: an entry that still says "untouched" afterwards was never read, as
    // with mini6.zdqtext under Skip.
    Read r;
    for (auto& e : r.entries) e = QStringLiteral("untouched");
    r.result = docformat::readDocument(bytes, block, *r.g, r.entries);
    return r;
}

// A failed write fails the current test here, but the bytes produced so far are still returned, so
// a caller that compares them fails again at its own line.
QByteArray write(const Globals& g, const docformat::PlayerEntries& e)
{
    QByteArray out;
    EXPECT_TRUE(docformat::writeDocument(g, e, out));
    return out;
}

// The text part of a document and its picture tail (from "*BMP*" on).
std::pair<QByteArray, QByteArray> splitTail(const QByteArray& doc)
{
    // Splits at the first "*BMP*" only. For example, "abc*BMP*xyz" gives "abc" and "*BMP*xyz", and
    // a document without the marker gives the whole document and an empty tail.
    const qsizetype at = doc.indexOf("*BMP*");
    if (at < 0) return {doc, {}};
    return {doc.left(at), doc.mid(at)};
}

}  // namespace

// Every fixture holds the same 5 x 4 puzzle, so the checks below are shared, and only the marker,
// the entries, the word case, pletter and the picture differ by row.
TEST(DocumentFormat, ReadsEachLayoutAndVariant)
{
    struct Case {
        const char* file;
        EntriesBlock block;
        int marker;
        bool entriesRead;
        const char* word1;     // words(1)
        const char* clue1;     // clues(1)
        const char* pletter11;
        bool picture;
    };
    // mini5.zd5 reports no entries read even under Read, and its words come back lower case.
    // mini6-old.zdp has no entries block, but under ReadOrSkip it still reads and keeps pletter
    // "C".
    const Case cases[] = {
        {"mini6.zdptext", EntriesBlock::Read, 6, true, "CAT", "Pet that purrs", "C", false},
        {"mini6.zdptext", EntriesBlock::ReadOrSkip, 6, true, "CAT", "Pet that purrs", "C", false},
        {"mini6.zdqtext", EntriesBlock::Skip, 6, false, "CAT", "Pet that purrs", "", false},
        {"mini6-old.zdp", EntriesBlock::ReadOrSkip, 6, false, "CAT", "Pet that purrs", "C", false},
        {"mini5.zd5", EntriesBlock::Skip, 5, false, "cat", "Pet that purrs", "", false},
        {"mini5.zd5", EntriesBlock::Read, 5, false, "cat", "Pet that purrs", "", false},
        {"mini6-picture.zdptext", EntriesBlock::Read, 6, true, "CAT", "Pet that purrs", "C", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Read r = readBytesAs(readBytes(fixturePath(c.file)), c.block);
        // ASSERT ends the whole test, not just this row, and it prints the reader's problem text
        // to say why the read failed.
        ASSERT_EQ(r.result.outcome, ReadOutcome::Ok) << r.result.problem.toStdString();
        EXPECT_EQ(r.result.marker, c.marker);
        EXPECT_EQ(r.result.entriesRead, c.entriesRead);
        const Globals& g = *r.g;
        EXPECT_EQ(g.xzone, 5);
        EXPECT_EQ(g.yzone, 4);
        EXPECT_EQ(g.totalwords, 4);
        EXPECT_EQ(g.ucnt, 1);
        EXPECT_EQ(g.wcnt, 5);
        EXPECT_EQ(g.wordlisttype, 1);
        EXPECT_EQ(g.Puzzletitle, QStringLiteral("Farm Words"));
        EXPECT_EQ(g.author, QStringLiteral("Ann Author"));
        EXPECT_EQ(g.Playerpassword, QStringLiteral("owl"));
        EXPECT_EQ(g.words[1], QString::fromLatin1(c.word1));
        EXPECT_EQ(g.clues[1], QString::fromLatin1(c.clue1));
        EXPECT_EQ(g.pletter[1][1], QString::fromLatin1(c.pletter11));
        EXPECT_EQ(g.list[4], QStringLiteral("WIN"));
        EXPECT_EQ(g.listd[4], kAcross);
        EXPECT_EQ(g.listx[3], 3);
        EXPECT_EQ(g.clist[2], QStringLiteral("Gives milk"));
        EXPECT_EQ(g.ulist[1], QStringLiteral("DOG"));
        EXPECT_EQ(g.grid[5][4], 1);
        EXPECT_EQ(g.letter[5][4], QStringLiteral("~"));
        EXPECT_EQ(g.grid[1][1], 2);
        // Entries are written only when the block was read; otherwise the "untouched" fill from
        // readBytesAs survives.
        EXPECT_EQ(r.entries[1], c.entriesRead ? QStringLiteral("CA") : QStringLiteral("untouched"));
        EXPECT_EQ(g.newbmp, c.picture ? 1 : 0);
        // Clipart is null exactly when the fixture has no picture. The one picture fixture holds a
        // 16 x 12 image in zone 1, not stretched.
        EXPECT_EQ(g.Clipart.isNull(), !c.picture);
        if (c.picture) {
            EXPECT_EQ(g.Clipart.size(), QSize(16, 12));
            EXPECT_EQ(g.gposition, 1);
            EXPECT_FALSE(g.stretch);
        }
    }
}

// The fixture sets 4 placed words on a 5 x 4 grid. list[50] and letter[20][15] lie past those
// counts and keep their old values, but words[150] lies past wcnt 5 and is still emptied.
TEST(DocumentFormat, ReadingKeepsSlotsBeyondTheNewCountsButEmptiesInputWords)
{
    auto g = freshGlobals();
    g->list[50] = QStringLiteral("OLD");
    g->letter[20][15] = QStringLiteral("Q");
    g->words[150] = QStringLiteral("STALE");
    docformat::PlayerEntries e{};
    ASSERT_EQ(docformat::readDocument(readBytes(fixturePath("mini6.zdptext")), EntriesBlock::Read, *g, e).outcome,
              ReadOutcome::Ok);
    EXPECT_EQ(g->list[50], QStringLiteral("OLD"));
    EXPECT_EQ(g->letter[20][15], QStringLiteral("Q"));
    EXPECT_TRUE(g->words[150].isEmpty());
}

// Read and then write must give back the exact bytes, including the picture tail of an unchanged
// picture, for the fixtures and for the shipped samples.
TEST(DocumentFormat, WriteAfterReadGivesTheSameBytes)
{
    const QString files[] = {fixturePath("mini6.zdptext"), fixturePath("mini6-picture.zdptext"),
                             samplePath("Solar System.zdptext"), samplePath("Solar System Picture.zdptext")};
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray original = readBytes(file);
        Read r = readBytesAs(original, EntriesBlock::Read);
        ASSERT_EQ(r.result.outcome, ReadOutcome::Ok) << r.result.problem.toStdString();
        EXPECT_EQ(write(*r.g, r.entries), original);
    }
}

// The writer always writes LF ends and no byte order mark, whichever of these four forms was read.
TEST(DocumentFormat, LineEndsAndByteOrderMarkReadAlike)
{
    for (const char* file : {"mini6.zdptext", "mini6-picture.zdptext"}) {
        SCOPED_TRACE(file);
        const QByteArray lf = readBytes(fixturePath(file));
        auto [text, tail] = splitTail(lf);
        // Only the text part gets new line ends. The picture tail is added back unchanged, because
        // replacing bytes inside the image data would damage it.
        QByteArray crlf = text, cr = text;
        crlf.replace("\n", "\r\n");
        cr.replace('\n', '\r');
        const QByteArray variants[] = {lf, crlf + tail, cr + tail, "\xEF\xBB\xBF" + crlf + tail};
        for (const QByteArray& bytes : variants) {
            Read r = readBytesAs(bytes, EntriesBlock::Read);
            ASSERT_EQ(r.result.outcome, ReadOutcome::Ok) << r.result.problem.toStdString();
            EXPECT_EQ(write(*r.g, r.entries), lf);
        }
    }
}

// Each row either replaces one line of the fixture or cuts it short, then checks the outcome.
// Markers that are numbers but not a known version are refused, while a marker that is no number
// at all is Corrupt.
TEST(DocumentFormat, RefusesBrokenDocuments)
{
    // Line numbers of mini6.zdptext: 1 marker, 2 X, 3 Y, 4 kind, 6 T, 11..50 letters,
    // 51..70 masks, 71..90 placed words (71 answer, 72 direction, 73 column, 74 row,
    // 75 clue of the first), 91 W, 102 U, 104..108 entries, 110 zone, 111 picture line.
    struct Case {
        const char* name;
        int line;             // 0: no replacement
        const char* value;
        int keepLines;        // 0: keep all
        ReadOutcome outcome;
    };
    // "T + U above 200" sets U to 197 next to the fixture's T of 4, so 201 words in all; the 150 +
    // 50 puzzle further down shows that exactly 200 is accepted. Kind 11 passes while 12 is
    // refused. " 4.0 " reads as the same 4 the fixture already holds.
    const Case cases[] = {
        {"marker 4", 1, "4", 0, ReadOutcome::RefusedMarker},
        {"marker 7", 1, "7", 0, ReadOutcome::RefusedMarker},
        {"marker -3", 1, " -3 ", 0, ReadOutcome::RefusedMarker},
        // A first line that is no number at all makes no document of any version.
        {"marker empty", 1, "", 0, ReadOutcome::Corrupt},
        {"marker x", 1, "x", 0, ReadOutcome::Corrupt},
        {"marker 6x", 1, "6x", 0, ReadOutcome::Corrupt},
        {"kind 11", 4, "11", 0, ReadOutcome::Ok},
        {"kind 12", 4, "12", 0, ReadOutcome::KindRefused},
        {"X 26", 2, "26", 0, ReadOutcome::Corrupt},
        {"X 0", 2, "0", 0, ReadOutcome::Corrupt},
        {"Y 21", 3, "21", 0, ReadOutcome::Corrupt},
        {"T 201", 6, "201", 0, ReadOutcome::Corrupt},
        {"T negative", 6, "-1", 0, ReadOutcome::Corrupt},
        {"word off the grid", 73, "4", 0, ReadOutcome::Corrupt},
        {"word before the grid", 74, "0", 0, ReadOutcome::Corrupt},
        // Starts so far off that start plus length would wrap around to a small number.
        {"across word at the last column a number holds", 73, "2147483647", 0, ReadOutcome::Corrupt},
        {"down word at the last row a number holds", 79, "2147483647", 0, ReadOutcome::Corrupt},
        {"direction 3", 72, "3", 0, ReadOutcome::Corrupt},
        {"mask 3", 51, "3", 0, ReadOutcome::Corrupt},
        {"zone 7", 110, "7", 0, ReadOutcome::Corrupt},
        {"W 201", 91, "201", 0, ReadOutcome::Corrupt},
        {"T + U above 200", 102, "197", 0, ReadOutcome::Corrupt},
        {"non-numeric count", 91, "five", 0, ReadOutcome::Corrupt},
        {"non-numeric column", 73, "1x", 0, ReadOutcome::Corrupt},
        {"huge number", 6, "99999999999", 0, ReadOutcome::Corrupt},
        {"truncated after the placed words", 0, "", 90, ReadOutcome::Corrupt},
        {"truncated before the picture line", 0, "", 110, ReadOutcome::Corrupt},
        {"only the marker", 0, "", 1, ReadOutcome::Corrupt},
        {"number with blanks and a fraction", 6, " 4.0 ", 0, ReadOutcome::Ok},
    };
    const QList<QByteArray> lines = linesOf(readBytes(fixturePath("mini6.zdptext")));
    // The line map above only holds if the fixture has exactly these 111 lines, so a changed
    // fixture stops the test here.
    ASSERT_EQ(lines.size(), 111);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<QByteArray> l = lines;
        // The map counts lines from 1 and the list from 0.
        if (c.line) l[c.line - 1] = c.value;
        // Cutting short happens after any replacement and keeps the first keepLines lines; for
        // example, 90 ends the document right after the placed words.
        if (c.keepLines) l = l.mid(0, c.keepLines);
        Read r = readBytesAs(joinLines(l), EntriesBlock::Read);
        EXPECT_EQ(r.result.outcome, c.outcome) << r.result.problem.toStdString();
    }
    // The smallest such document: one across word "AB" at column 2147483647 of a 1 x 1 grid.
    EXPECT_EQ(readBytesAs(readBytes(fixturePath("word-far-off-grid.zdptext")), EntriesBlock::Read).result.outcome,
              ReadOutcome::Corrupt);
    // A document with nothing in it is damaged, not of an old layout.
    for (const QByteArray& empty : {QByteArray(), QByteArray(" \t\r\n\n  \r\n"), QByteArray("\xEF\xBB\xBF\n")}) {
        // The empty inputs are traced as hex, since blanks, CR and the byte order mark would not
        // show in plain text.
        SCOPED_TRACE(empty.toHex().toStdString());
        // Even ReadOrSkip, which accepts a missing entries block, treats an empty or blank-only
        // document as Corrupt.
        EXPECT_EQ(readBytesAs(empty, EntriesBlock::ReadOrSkip).result.outcome, ReadOutcome::Corrupt);
    }
}

// Each break character in a text value becomes one blank, so "\r\n" gives two blanks, and the
// document keeps one value per line. The password still reads correctly afterwards, which shows no
// line was added or lost.
TEST(DocumentFormat, TextValuesWithLineBreaksAreWrittenWithBlanks)
{
    Read r = readBytesAs(readBytes(fixturePath("mini6.zdptext")), EntriesBlock::Read);
    r.g->Puzzletitle = QStringLiteral("Farm\nWords");
    r.g->clist[2] = QStringLiteral("Gives\r\nmilk");
    r.entries[1] = QStringLiteral("C\rA");
    // A negative direction must also survive the write and read.
    r.g->direction = -12;
    Read back = readBytesAs(write(*r.g, r.entries), EntriesBlock::Read);
    ASSERT_EQ(back.result.outcome, ReadOutcome::Ok);
    EXPECT_EQ(back.g->Puzzletitle, QStringLiteral("Farm Words"));
    EXPECT_EQ(back.g->clist[2], QStringLiteral("Gives  milk"));
    EXPECT_EQ(back.entries[1], QStringLiteral("C A"));
    EXPECT_EQ(back.g->direction, -12);
    EXPECT_EQ(back.g->Playerpassword, QStringLiteral("owl"));
}

// Under these cases, the picture line is 11, or 12 when stretched, only when newbmp is 1 and
// Clipart is not null. Any other state writes 0 and no tail.
TEST(DocumentFormat, PictureLineIsWrittenOnlyWithAPicture)
{
    Read r = readBytesAs(readBytes(fixturePath("mini6-picture.zdptext")), EntriesBlock::Read);
    ASSERT_FALSE(r.g->Clipart.isNull());
    struct Case {
        int newbmp;
        bool picture;
        bool stretch;
        QByteArray ending;
    };
    const Case cases[] = {
        {2, false, false, "\n1\n0\n"},   // the player reset's "none yet"
        {0, true, false, "\n1\n0\n"},    // a picture that is not in force
        {1, false, false, "\n1\n0\n"},   // in force but missing
        {1, true, false, "\n1\n11\n*BMP*"},
        {1, true, true, "\n1\n12\n*BMP*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newbmp);
        // Each case works on a copy, so changing newbmp, stretch or Clipart does not leak into the
        // next case.
        Globals g = *r.g;
        g.newbmp = c.newbmp;
        g.stretch = c.stretch;
        if (!c.picture) g.Clipart = QImage();
        const QByteArray out = write(g, r.entries);
        // at points to the '\n' before "owl", so at + 4 is the '\n' after it. The zone line "1"
        // comes next, then the picture line.
        const qsizetype at = out.indexOf("\nowl\n");
        ASSERT_GE(at, 0);
        EXPECT_TRUE(out.mid(at + 4).startsWith(c.ending)) << out.mid(at + 4, 12).toStdString();
        // When the ending is "0\n", nothing may follow it: no "*BMP*" tail is written.
        if (c.ending.endsWith("0\n")) {
            EXPECT_TRUE(out.endsWith(c.ending));
        }
    }
}

// After a picture is replaced, the writer must code the new image rather than copy the old tail.
// The read-back colour is checked within 3 per channel rather than exactly.
TEST(DocumentFormat, ChangedPictureIsCodedAnewAndReadsBack)
{
    Read r = readBytesAs(readBytes(fixturePath("mini6-picture.zdptext")), EntriesBlock::Read);
    QImage big(64, 48, QImage::Format_RGB32);
    big.fill(QColor(200, 40, 40));
    r.g->Clipart = big;
    Read back = readBytesAs(write(*r.g, r.entries), EntriesBlock::Read);
    ASSERT_EQ(back.result.outcome, ReadOutcome::Ok);
    EXPECT_EQ(back.g->Clipart.size(), QSize(64, 48));
    const QColor centre = back.g->Clipart.pixelColor(32, 24);
    EXPECT_NEAR(centre.red(), 200, 3);
    EXPECT_NEAR(centre.green(), 40, 3);
}

// The text part still says a picture follows, yet a missing, empty or broken tail still gives Ok,
// with no picture and newbmp 0. The old 4 x 4 picture must not survive the read.
TEST(DocumentFormat, MissingOrUnreadablePictureTailMeansNoPicture)
{
    const QByteArray text = splitTail(readBytes(fixturePath("mini6-picture.zdptext"))).first;
    const QByteArray tails[] = {QByteArray(), QByteArray("*BMP*"), QByteArray("*BMP*not a jpeg at all"),
                                QByteArray("*BMP*\xFF\xD8\xFF\xE0 truncated", 20)};
    for (const QByteArray& tail : tails) {
        SCOPED_TRACE(tail.toStdString());
        auto g = freshGlobals();
        g->Clipart = QImage(4, 4, QImage::Format_RGB32);  // an earlier puzzle's picture
        docformat::PlayerEntries e{};
        ASSERT_EQ(docformat::readDocument(text + tail, EntriesBlock::Read, *g, e).outcome, ReadOutcome::Ok);
        EXPECT_TRUE(g->Clipart.isNull());
        EXPECT_EQ(g->newbmp, 0);
    }
}

TEST(DocumentFormat, OldZdpDocumentsWithoutEntriesOpenToo)
{
    // A ".zdp" document with a picture and without the entries block.
    QList<QByteArray> lines = linesOf(splitTail(readBytes(fixturePath("mini6-picture.zdptext"))).first);
    const QByteArray tail = splitTail(readBytes(fixturePath("mini6-picture.zdptext"))).second;
    lines.remove(103, 5);
    const QByteArray withoutEntries = joinLines(lines) + tail;
    // The extension is matched without regard to case: ".ZDP" gets the same rule as ".zdp".
    ASSERT_EQ(docformat::entriesBlockForName(QStringLiteral("Week.ZDP")), EntriesBlock::ReadOrSkip);
    Read r = readBytesAs(withoutEntries, EntriesBlock::ReadOrSkip);
    ASSERT_EQ(r.result.outcome, ReadOutcome::Ok) << r.result.problem.toStdString();
    EXPECT_FALSE(r.result.entriesRead);
    EXPECT_EQ(r.g->Playerpassword, QStringLiteral("owl"));
    EXPECT_EQ(r.g->gposition, 1);
    EXPECT_FALSE(r.g->Clipart.isNull());
    EXPECT_EQ(r.entries[1], QStringLiteral("untouched"));
    // Read strictly with the entries block, the same document does not fit.
    EXPECT_EQ(readBytesAs(withoutEntries, EntriesBlock::Read).result.outcome, ReadOutcome::Corrupt);
}

// Only .zdptext reads entries, and .zdqtext, .zd6, .zd5 and .zdq skip them. .zdp and names without
// a known extension get ReadOrSkip.
TEST(DocumentFormat, EntriesRuleFollowsTheName)
{
    const std::pair<const char*, EntriesBlock> cases[] = {
        {"a.zdptext", EntriesBlock::Read},     {"A.ZdPtExT", EntriesBlock::Read},
        {"a.zdqtext", EntriesBlock::Skip},     {"a.ZD6", EntriesBlock::Skip},
        {"a.zd5", EntriesBlock::Skip},         {"a.zdq", EntriesBlock::Skip},
        {"a.zdp", EntriesBlock::ReadOrSkip},   {"puzzle", EntriesBlock::ReadOrSkip},
    };
    for (auto [name, block] : cases) EXPECT_EQ(docformat::entriesBlockForName(QString::fromLatin1(name)), block) << name;
}

// The counts sit exactly on the limits: T 150 plus U 50 makes 200, and wcnt is 200. Each "WORD"
// fits the grid: an across start column of at most 1 + 19 = 20 ends at column 23 of 25, and a down
// start row of at most 1 + 15 = 16 ends at row 19 of 20.
TEST(DocumentFormat, PuzzlesOfMoreThanAHundredWordsRoundTrip)
{
    auto g = freshGlobals();
    docformat::PlayerEntries e{};
    g->xzone = 25;
    g->yzone = 20;
    g->totalwords = 150;
    g->ucnt = 50;
    g->wcnt = 200;
    for (int i = 1; i <= 150; ++i) {
        g->list[i] = QStringLiteral("WORD");
        g->listd[i] = i % 2 ? kAcross : kDown;
        g->listx[i] = 1 + i % 20;
        g->listy[i] = 1 + i % 16;
        g->clist[i] = QStringLiteral("Clue %1").arg(i);
    }
    for (int i = 1; i <= 200; ++i) {
        g->words[i] = QStringLiteral("W%1").arg(i);
        g->clues[i] = QStringLiteral("C%1").arg(i);
        e[i] = QStringLiteral("E%1").arg(i);
    }
    for (int i = 1; i <= 50; ++i) g->ulist[i] = QStringLiteral("U%1").arg(i);
    const QByteArray bytes = write(*g, e);
    Read r = readBytesAs(bytes, EntriesBlock::Read);
    ASSERT_EQ(r.result.outcome, ReadOutcome::Ok) << r.result.problem.toStdString();
    EXPECT_EQ(r.g->wcnt, 200);
    EXPECT_EQ(r.entries[200], QStringLiteral("E200"));
    EXPECT_EQ(r.g->clist[150], QStringLiteral("Clue 150"));
    EXPECT_EQ(write(*r.g, r.entries), bytes);
}

// Each breach goes past one limit: 25 columns, 20 rows, 200 words, or a negative count. The writer
// must return false, leave the output buffer as it was, and give a problem text.
TEST(DocumentFormat, WriterRefusesCountsBeyondTheLimits)
{
    Read r = readBytesAs(readBytes(fixturePath("mini6.zdptext")), EntriesBlock::Read);
    const std::function<void(Globals&)> breaches[] = {
        [](Globals& g) { g.xzone = 26; }, [](Globals& g) { g.yzone = 21; },
        [](Globals& g) { g.totalwords = 201; }, [](Globals& g) { g.wcnt = 201; },
        [](Globals& g) { g.ucnt = 201; }, [](Globals& g) { g.wcnt = -1; },
    };
    for (const auto& breach : breaches) {
        Globals g = *r.g;
        breach(g);
        QByteArray out = "kept";
        QString problem;
        EXPECT_FALSE(docformat::writeDocument(g, r.entries, out, &problem));
        EXPECT_EQ(out, QByteArray("kept"));
        EXPECT_FALSE(problem.isEmpty());
    }
}

// Beyond reading the samples, this checks that their content is a consistent crossword: words and
// letters agree, no mask is set, entries match the answers, and the picture zone holds no letter.
TEST(DocumentFormat, SamplesAreValidCrosswords)
{
    struct Case {
        const char* file;
        EntriesBlock block;
        bool progress;
        bool picture;
    };
    const Case cases[] = {
        {"Solar System.zdqtext", EntriesBlock::Skip, false, false},
        {"Solar System.zdptext", EntriesBlock::Read, true, false},
        {"Solar System Picture.zdptext", EntriesBlock::Read, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Read r = readBytesAs(readBytes(samplePath(c.file)), c.block);
        ASSERT_EQ(r.result.outcome, ReadOutcome::Ok) << r.result.problem.toStdString();
        const Globals& g = *r.g;
        EXPECT_EQ(r.result.marker, 6);
        EXPECT_GE(g.totalwords, 20);
        EXPECT_EQ(g.Puzzletitle.startsWith(QStringLiteral("Solar System")), true);
        // Every placed word lies on its letters; every letter belongs to a word.
        CellArray<int> used{};
        for (int i = 1; i <= g.totalwords; ++i) {
            EXPECT_FALSE(g.clist[i].isEmpty());
            for (int k = 0; k < g.list[i].size(); ++k) {
                // Across words step the column by k and down words step the row; the other
                // coordinate stays at the start.
                const int x = g.listd[i] == kAcross ? g.listx[i] + k : g.listx[i];
                const int y = g.listd[i] == kDown ? g.listy[i] + k : g.listy[i];
                // ASSERT here stops the whole test before a cell outside the grid is used to index
                // letter or used.
                ASSERT_TRUE(g.inGrid(x, y));
                EXPECT_EQ(g.letter[x][y], g.list[i].mid(k, 1)) << g.list[i].toStdString();
                used[x][y] = 1;
            }
        }
        int typed = 0;
        for (int x = 1; x <= g.xzone; ++x)
            for (int y = 1; y <= g.yzone; ++y) {
                EXPECT_EQ(g.grid[x][y], 0);
                // A cell has a letter exactly when some placed word covers it.
                EXPECT_EQ(!g.letter[x][y].isEmpty(), used[x][y] == 1);
                // The picture zone is given over to the picture, and the printed grid
                // leaves it out: a letter there would lose its box on paper.
                if (c.picture && !g.letter[x][y].isEmpty()) {
                    EXPECT_FALSE(gridview::inPictureZone(g.gposition, x, y, g.xzone, g.yzone))
                        << "letter " << g.letter[x][y].toStdString() << " at (" << x << ", " << y << ")";
                }
                if (!g.pletter[x][y].isEmpty()) {
                    ++typed;
                    EXPECT_EQ(g.pletter[x][y], g.letter[x][y]);
                }
            }
        // Only the sample with saved progress has typed entries, and each of them must match its
        // answer.
        EXPECT_EQ(typed > 0, c.progress);
        EXPECT_EQ(!g.Clipart.isNull(), c.picture);
        if (c.picture) {
            EXPECT_EQ(g.gposition, 3);
        }
    }
}

// The same picture tail is added to each older layout to show that all of them read it the same
// way as .zdptext.
TEST(DocumentFormat, PictureTailInEveryLayoutAndVariant)
{
    const QByteArray tail = splitTail(readBytes(fixturePath("mini6-picture.zdptext"))).second;
    struct Case {
        const char* file;
        EntriesBlock block;
    };
    for (const Case& c : {Case{"mini5.zd5", EntriesBlock::Skip}, Case{"mini6.zdqtext", EntriesBlock::Skip},
                          Case{"mini6-old.zdp", EntriesBlock::ReadOrSkip}}) {
        SCOPED_TRACE(c.file);
        QList<QByteArray> lines = linesOf(readBytes(fixturePath(c.file)));
        // The second-to-last line is the picture zone and the last is the picture line, as in the
        // line map of mini6.zdptext.
        lines[lines.size() - 2] = "5";   // picture zone
        lines[lines.size() - 1] = "12";  // a stretched picture follows
        Read r = readBytesAs(joinLines(lines) + tail, c.block);
        ASSERT_EQ(r.result.outcome, ReadOutcome::Ok) << r.result.problem.toStdString();
        EXPECT_EQ(r.g->newbmp, 1);
        EXPECT_TRUE(r.g->stretch);
        EXPECT_EQ(r.g->gposition, 5);
        EXPECT_EQ(r.g->Clipart.size(), QSize(16, 12));
        EXPECT_EQ(r.g->Playerpassword, QStringLiteral("owl"));
    }
}

// The clue columns of the printed crossword: texts, the fit rule, waiting columns and
// page breaks, and the bounds on clues that never fit and on cancelled jobs.

#include "print_support.h"

#include "printing/Page.h"
#include "solving/ClueNumbering.h"

using printtest::emptyPuzzle;
using printtest::PdfPrinting;
using printtest::placeWord;

namespace {

TEST(PrintedClueTexts, HyphenatedAnswersGetTimesTwoOnceAndNumbersAParenthesis)
{
    Globals g;
    const struct {
        QString answer, clue, printed;
    } cases[] = {
        {QStringLiteral("sea-horse"), QStringLiteral("A small fish"), QStringLiteral("A small fish x2")},
        {QStringLiteral("a-b-c"), QStringLiteral("Letters"), QStringLiteral("Letters x2")},
        {QStringLiteral("comet"), QStringLiteral("Icy body"), QStringLiteral("Icy body")},
        {QStringLiteral("moon"), QString(), QString()},
    };
    // Words are numbered from 1, so slot 0 of the lists stays unset and totalwords ends at 4.
    for (const auto& c : cases) {
        ++g.totalwords;
        g.list[g.totalwords] = c.answer;
        g.clist[g.totalwords] = c.clue;
    }
    const QStringList texts = printing::printedClueTexts(g);
    // There are five texts for four words because index 0 is kept and the texts follow the same
    // 1-based numbering as g.list. That is why the loop below compares texts[i + 1].
    ASSERT_EQ(texts.size(), 5);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(texts[i + 1], cases[i].printed) << i;
    // The " x2" mark goes only into the returned texts and is never written back into g.clist.
    EXPECT_EQ(g.clist[1], QStringLiteral("A small fish"));  // the lists on screen keep theirs
    EXPECT_EQ(printing::clueNumberText(1), QStringLiteral("1)"));
    EXPECT_EQ(printing::clueNumberText(12), QStringLiteral("12)"));
}

class ClueColumns : public PdfPrinting {
protected:
    // Every number token "n)" of the PDF, in reading order.
    QList<int> numbersInText() const
    {
        QList<int> out;
        // The lookbehind skips a number that directly follows a word character or a ')'. For
        // example, the "2)" in "a2)" is not counted, so only stand-alone clue numbers are read.
        static const QRegularExpression re(QStringLiteral("(?<![\\w)])(\\d+)\\)"));
        for (auto it = re.globalMatch(text()); it.hasNext();) out << it.next().captured(1).toInt();
        return out;
    }
    // Every test of this fixture that calls this prints the clues under the same title.
    void printAll()
    {
        g.printclues = true;
        g.Puzzletitle = QStringLiteral("Long list");
        printCrossword();
    }
};

TEST_F(ClueColumns, HundredAcrossCluesRunOnAloneOverFurtherPagesInOrder)
{
    emptyPuzzle(g);
    // Five words a row (x = 1, 6, 11, 16, 21) over 20 rows make the 100 across clues asserted
    // below. Each clue is long enough to take two lines.
    for (int y = 1; y <= 20; ++y)
        for (int x = 1; x <= 21; x += 5)
            placeWord(g, QStringLiteral("abcd"), QStringLiteral("Across clue at row %1 column %2, long enough to wrap onto a second line").arg(y).arg(x), x, y, kAcross);
    printAll();
    ASSERT_EQ(g.ac, 100);
    ASSERT_EQ(g.dc, 0);
    QList<int> expected;
    for (int i = 1; i <= 100; ++i) expected << i;
    // The numbers must read 1 to 100 exactly once each, so the across column runs on over the
    // pages without repeating or skipping a clue.
    EXPECT_EQ(numbersInText(), expected);
    EXPECT_GE(pages(), 3);
    const QString t = text();
    // Each heading appears once, so the continuation pages carry no repeated heading.
    EXPECT_EQ(t.count(QStringLiteral("Down Clues")), 1);
    EXPECT_EQ(t.count(QStringLiteral("Across Clues")), 1);
}

TEST_F(ClueColumns, BothColumnsFillEveryPageAndEachClueAppearsOnce)
{
    emptyPuzzle(g);
    // Ten rows of five across words give 50 across clues.
    for (int y = 1; y <= 10; ++y)
        for (int x = 1; x <= 21; x += 5) placeWord(g, QStringLiteral("abcd"), QStringLiteral("Across %1").arg(g.totalwords + 1), x, y, kAcross);
    // Rows 12 and 17 with x from 1 to 25 give 50 down words. Each four-letter word spans y 12 to
    // 15 or 17 to 20.
    for (int y : {12, 17})
        for (int x = 1; x <= 25; ++x) placeWord(g, QStringLiteral("wxyz"), QStringLiteral("Down %1").arg(g.totalwords + 1), x, y, kDown);
    printAll();
    ASSERT_EQ(g.ac, 50);
    ASSERT_EQ(g.dc, 50);
    const QString t = text();
    for (int w = 1; w <= g.totalwords; ++w) {
        const QString clue = g.clist[w];
        // The negative lookahead keeps "Across 1" from matching inside "Across 10", so each clue
        // is counted only by its exact text.
        const QRegularExpression exact(QRegularExpression::escape(clue) + QStringLiteral("(?!\\d)"));
        EXPECT_EQ(int(t.count(exact)), 1) << clue.toStdString();
    }
    EXPECT_GE(pages(), 2);
    // Page 2 carries both columns: the down side did not wait for the across side.
    const QStringList sheets = t.split(QLatin1Char('\f'));
    ASSERT_GE(sheets.size(), 2);
    EXPECT_TRUE(sheets[1].contains(QStringLiteral("Across ")));
    EXPECT_TRUE(sheets[1].contains(QStringLiteral("Down ")));
}

// The fit rule at the page's bottom: a clue whose column line plus height is
// BodyBottom + 9 is drawn on this page; at BodyBottom + 10 it goes to the next.
class FitRule : public PdfPrinting, public ::testing::WithParamInterface<int> {};

TEST_P(FitRule, ClueAtTheBottom)
{
    const int offset = GetParam();
    emptyPuzzle(g);
    placeWord(g, QStringLiteral("sun"), QStringLiteral("The star of our system"), 1, 1, kAcross);
    pcluenum(g);
    g.printclues = true;
    g.cluecolumns = 2;
    Printer printer(QString(), &g);
    auto page = printer.StartPrinting();
    ASSERT_TRUE(page);
    // The layout has four columns: a blank one, the across column, a blank gap and the down
    // column. Only columns 1 and 3 carry headings.
    page->AddColumn(QString(), 0.5, 0);
    page->AddColumn(QStringLiteral("Across Clues"), 3.3, 0.1);
    page->AddColumn(QString(), 0.4, 0);
    page->AddColumn(QStringLiteral("Down Clues"), 3.3, 0.1);
    page->Columns[1].Alignment = page->Columns[3].Alignment = 2;
    // Both lines start at 200 and the Down heading is drawn first, so the across clue is the only
    // thing left to place.
    page->CurrentLine = page->CurrentLineDown = 200;
    page->DrawColumn(4, QStringLiteral("Down Clues"));
    const int h = page->GetCluePosition(g.clist[1]);
    ASSERT_GT(h, 0);
    // The clue is set to end exactly at BodyBottom + offset. For example, with BodyBottom 700, h
    // 24 and offset 10, it starts at 686 and would end at 710, one point past the allowed 709, so
    // it moves to page 2.
    page->CurrentLineAcross = page->BodyBottom() + offset - h;
    page->PrintAcross = page->PrintDown = true;
    printing::printcrossclues21(g, *page, &printer);
    EXPECT_TRUE(page->acrosscomplete);
    EXPECT_TRUE(page->downcomplete);
    if (offset <= 9) {
        EXPECT_EQ(page->mPageNum, 1);
        // On page 1 the line has advanced by h from where it started.
        EXPECT_EQ(page->CurrentLineAcross, page->BodyBottom() + offset);
    } else {
        EXPECT_EQ(page->mPageNum, 2);
        // On the next page the clue starts 20 below BodyFirstLine and the line advances by h from
        // there.
        EXPECT_EQ(page->CurrentLineAcross, page->BodyFirstLine() + 20 + h);
    }
}

INSTANTIATE_TEST_SUITE_P(Offsets, FitRule, ::testing::Values(9, 10));

TEST_F(ClueColumns, AClueTallerThanAnyPageIsPlacedAndTheFlowEnds)
{
    emptyPuzzle(g);
    placeWord(g, QStringLiteral("abc"), QStringLiteral("Short one"), 1, 1, kAcross);
    // Four hundred repetitions make a clue taller than any page. The clue after it must still
    // print, and the page count must stay bounded.
    placeWord(g, QStringLiteral("def"), QString(QStringLiteral("very long words ")).repeated(400), 1, 3, kAcross);
    placeWord(g, QStringLiteral("ghi"), QStringLiteral("After the long one"), 1, 5, kAcross);
    printAll();
    const QString t = text();
    EXPECT_TRUE(t.contains(QStringLiteral("Short one")));
    EXPECT_TRUE(t.contains(QStringLiteral("After the long one")));
    EXPECT_LE(pages(), 4);
}

TEST_F(ClueColumns, CancelledJobEndsTheClueFlow)
{
    // The job stops after its second page. printAll must still return, with no more than two pages
    // written.
    options.cancelAfterPages = 2;
    emptyPuzzle(g);
    for (int y = 1; y <= 20; ++y)
        for (int x = 1; x <= 21; x += 5) placeWord(g, QStringLiteral("abcd"), QStringLiteral("Clue %1 that wraps onto a second line of the column").arg(g.totalwords + 1), x, y, kAcross);
    printAll();  // returns: the flow stops once the job has stopped
    EXPECT_LE(pages(), 2);
}

TEST_F(ClueColumns, ClueFlowEndsQuietlyAfterTheChosenLastPage)
{
    // Only page 1 is printed. Clue 1 reaches it, but the flow stops before clue 100.
    options.lastPage = 1;
    emptyPuzzle(g);
    for (int y = 1; y <= 20; ++y)
        for (int x = 1; x <= 21; x += 5) placeWord(g, QStringLiteral("abcd"), QStringLiteral("Clue %1 that wraps onto a second line of the column").arg(g.totalwords + 1), x, y, kAcross);
    printAll();
    EXPECT_EQ(pages(), 1);
    const QString t = text();
    EXPECT_TRUE(t.contains(QStringLiteral("Clue 1 ")));
    EXPECT_FALSE(t.contains(QStringLiteral("Clue 100 ")));
}

TEST_F(ClueColumns, WithoutCluePrintingThePageHoldsTitleInstructionsAndGridOnly)
{
    emptyPuzzle(g);
    placeWord(g, QStringLiteral("sun"), QStringLiteral("Our star"), 1, 1, kAcross);
    g.Puzzletitle = QStringLiteral("Tiny");
    g.instructions = QStringLiteral("Fill it in.");
    g.printclues = false;
    printCrossword();
    const QString t = text();
    EXPECT_TRUE(t.contains(QStringLiteral("Tiny")));
    EXPECT_TRUE(t.contains(QStringLiteral("Fill it in.")));
    EXPECT_FALSE(t.contains(QStringLiteral("Across Clues")));
    EXPECT_FALSE(t.contains(QStringLiteral("Our star")));
    EXPECT_EQ(pages(), 1);
    // cluecolumns stays 2 even when no clues are printed.
    EXPECT_EQ(g.cluecolumns, 2);
}

TEST_F(ClueColumns, BorderPrintsTheDateHeaderAndNumberedFooters)
{
    emptyPuzzle(g);
    for (int y = 1; y <= 20; ++y)
        for (int x = 1; x <= 21; x += 5) placeWord(g, QStringLiteral("abcd"), QStringLiteral("Clue %1 that wraps onto a second line of the column").arg(g.totalwords + 1), x, y, kAcross);
    g.printborder = true;
    g.printclues = true;
    {
        // The braces end the report, and with it the job, before the PDF text is read.
        ZuzedavevReport report(g, w);
        report.publisherNotice = QStringLiteral("Notice");
        // A fixed print time makes the header's date text known in advance.
        report.printTime = QDateTime(QDate(2026, 3, 4), QTime(9, 30));
        report.Run(true, nullptr);
    }  // releasing the report sends the job
    const QString t = text();
    const int n = pages();
    ASSERT_GE(n, 2);
    // The date is formatted in the current locale's short format and must appear once on every
    // page.
    const QString date = QLocale().toString(QDate(2026, 3, 4), QLocale::ShortFormat);
    EXPECT_EQ(int(t.count(date)), n);
    for (int p = 1; p <= n; ++p) EXPECT_TRUE(t.contains(QStringLiteral("Page %1").arg(p))) << p;
}

}  // namespace

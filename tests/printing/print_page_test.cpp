// The page engine: geometry, line flow and page breaks, the page range, border,
// header and footer, columns, and the report driver.

#include "print_support.h"

#include "printing/Page.h"

#include <functional>

using printtest::PdfPrinting;

namespace {

// Fixture that opens one job on the test's PDF backend with the printed crossword's margins, given
// in inches, and half-inch header and footer bands; finish ends the job so that pages() and text()
// can read the PDF.
class PageEngine : public PdfPrinting {
protected:
    // A page of a new job, with the printed crossword's margins and bands.
    void start()
    {
        printer = std::make_unique<Printer>(QString(), &g);
        page = printer->StartPrinting();
        ASSERT_TRUE(page);
        page->LeftMargin = page->RightMargin = 0.3;
        page->TopMargin = 0.4;
        page->BottomMargin = 0.5;
        page->Header.Height = page->Footer.Height = 0.5;
    }
    void addCrosswordColumns()
    {
        page->AddColumn(QString(), 0.5, 0);
        page->AddColumn(QStringLiteral("Across Clues"), 3.3, 0.1);
        page->AddColumn(QString(), 0.4, 0);
        page->AddColumn(QStringLiteral("Down Clues"), 3.3, 0.1);
    }
    void finish()
    {
        printer->EndPrinting();
        page.reset();
    }
    std::unique_ptr<Printer> printer;
    std::unique_ptr<Page> page;
};

TEST_F(PageEngine, GeometryOfLetterPaperWithQuarterInchOffsets)
{
    // Expected values fit 72 points an inch less the 18-point offset, truncated: left 0.3 × 72 =
    // 21.6 − 18 gives 3, top 28.8 − 18 gives 10, width 612 − 43.2 gives 568, and height 792 − 28.8
    // − 36 gives 727. The 36-point header ends at 46, and the body starts one point lower.
    start();
    EXPECT_EQ(printer->LeftOffset(), 18);
    EXPECT_EQ(printer->TopOffset(), 18);
    EXPECT_EQ(page->mWidth, 612);
    EXPECT_EQ(page->mHeight, 792);
    const struct {
        const char* name;
        int value;
        int expected;
    } cases[] = {
        {"PrintAreaLeft", page->PrintAreaLeft(), 3},     {"PrintAreaTop", page->PrintAreaTop(), 10},
        {"PrintAreaWidth", page->PrintAreaWidth(), 568}, {"PrintAreaHeight", page->PrintAreaHeight(), 727},
        {"PrintAreaRight", page->PrintAreaRight(), 571}, {"PrintAreaBottom", page->PrintAreaBottom(), 737},
        {"HeaderTop", page->HeaderTop(), 10},            {"HeaderBottom", page->HeaderBottom(), 46},
        {"BodyTop", page->BodyTop(), 47},                {"BodyFirstLine", page->BodyFirstLine(), 47},
        {"BodyBottom", page->BodyBottom(), 700},         {"BodyLastLine", page->BodyLastLine(), 697},
        {"FooterTop", page->FooterTop(), 701},           {"FooterBottom", page->FooterBottom(), 736},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
    EXPECT_EQ(page->LineHeight(), int(std::lround(page->g->TextAscent() + 3)));
}

TEST_F(PageEngine, NextLineBreaksThePageOnlyPastTheBodysLastLine)
{
    start();
    const int lh = page->LineHeight();
    ASSERT_GT(lh, 0);
    page->NextLine(2);  // never placed: counts from 0
    EXPECT_EQ(page->CurrentLine, 2 * lh);
    // Landing exactly on BodyLastLine stays on page 1; one point lower goes past it and begins
    // page 2, where the three line counters restart together.
    page->CurrentLine = page->BodyLastLine() - lh;
    page->NextLine(1);
    EXPECT_EQ(page->CurrentLine, page->BodyLastLine());
    EXPECT_EQ(page->mPageNum, 1);
    page->CurrentLine = page->BodyLastLine() - lh + 1;
    page->NextLine(1);
    EXPECT_EQ(page->mPageNum, 2);
    EXPECT_EQ(page->CurrentLine, 67);
    EXPECT_EQ(page->CurrentLineAcross, 67);
    EXPECT_EQ(page->CurrentLineDown, 67);
    finish();
    EXPECT_EQ(pages(), 2);
}

TEST_F(PageEngine, CrosswordColumnsAndTheirTextAreas)
{
    start();
    addCrosswordColumns();
    // Widths and pads are 72 points an inch, truncated (3.3 × 72 = 237.6 gives 237, 0.1 × 72 gives
    // 7). Columns count from 1, each left is the previous left plus its width, and ColumnLeft(5)
    // is column 4's right edge, 541.
    const int widths[] = {36, 237, 28, 237}, pads[] = {0, 7, 0, 7}, lefts[] = {3, 39, 276, 304, 541};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(page->Columns[n].Width, widths[n - 1]) << n;
        EXPECT_EQ(page->Columns[n].Pad, pads[n - 1]) << n;
        EXPECT_EQ(page->Columns[n].Alignment, 0) << n;
    }
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(page->ColumnLeft(n), lefts[n - 1]) << n;
    for (int n = 0; n <= 5; ++n) EXPECT_EQ(page->ColumnExists(n), n >= 1 && n <= 4) << n;
    page->DrawColumn(2, QStringLiteral("A clue"));
    // Column 2's text width is its width less a pad on each side, 237 − 14 = 223; column 1 has no
    // pad, so it gets 36.
    EXPECT_EQ(page->ColumnWidthPixels, 223);
    page->DrawColumn(1, QStringLiteral("12)"));
    EXPECT_EQ(page->ColumnWidthPixels, 36);
    page->DrawColumn(7, QStringLiteral("nothing"));  // no such column: nothing, nothing kept
    EXPECT_EQ(page->ColumnWidthPixels, 36);
    // Later columns move down: the former column 3, 28 points wide, becomes column 2.
    page->RemoveColumn(2);
    EXPECT_EQ(page->ColumnCount(), 3);
    EXPECT_EQ(page->Columns[2].Width, 28);
}

TEST_F(PageEngine, AlignedTextsStartWhereTheirAlignmentPutsThem)
{
    start();
    addCrosswordColumns();
    // Alignment 2 puts column 1's text 2 points before its right edge at 39, as DrawRight does
    // against 571. DrawCenter halves with integers, and column 2 starts after its pad, 39 + 7 =
    // 46.
    page->Columns[1].Alignment = 2;
    page->CurrentLine = page->CurrentLineAcross = page->CurrentLineDown = 200;
    Graphics& gr = *page->g;
    const auto width = [&](const char* s) { return gr.StringWidth(QLatin1String(s)); };
    const struct {
        const char* text;
        std::function<void(const QString&)> draw;
        double x;  // on the printer graphics
    } cases[] = {
        {"LEFTMOST", [&](const QString& t) { page->DrawLeft(t); }, 3},
        {"CENTRED", [&](const QString& t) { page->DrawCenter(t); }, double(568 / 2 - int(width("CENTRED")) / 2)},
        {"RIGHTMOST", [&](const QString& t) { page->DrawRight(t); }, std::trunc(571 - width("RIGHTMOST") - 2)},
        {"12)", [&](const QString& t) { page->DrawColumn(1, t); }, std::trunc(39 - width("12)") - 2)},
        {"CLUE", [&](const QString& t) { page->DrawColumn(2, t); }, 46},
    };
    for (const auto& c : cases) {
        c.draw(QLatin1String(c.text));
        // Moving twenty points down each time puts every text on its own line.
        page->CurrentLine += 20;
        page->CurrentLineAcross += 20;
    }
    // Adding the printer's left offset turns graphics x into PDF x; the comparison allows 0.6
    // points of slack.
    const double offset = printer->LeftOffset();
    finish();
    const auto words = printtest::pdfWords(path);
    for (const auto& c : cases) {
        const auto it = std::find_if(words.begin(), words.end(), [&](const auto& w) { return w.text == QLatin1String(c.text); });
        ASSERT_NE(it, words.end()) << c.text;
        EXPECT_NEAR(it->xMin, offset + c.x, 0.6) << c.text;
    }
}

TEST_F(PageEngine, EmptyInstructionsLeaveTheLine)
{
    start();
    page->CurrentLine = 100;
    // An empty instruction does not move the line; a real one moves it down.
    page->DrawCenterInstruct(QString());
    EXPECT_EQ(page->CurrentLine, 100);
    page->DrawCenterInstruct(QStringLiteral("Fill in the grid."));
    EXPECT_GT(page->CurrentLine, 100);
}

// Draws "MARK-<page>" on three pages of a report with the footer's page number.
struct PageRangeCase {
    // first and last are the page range and border is the printborder option; sheets is the
    // expected PDF page count, and present and absent are the strings its text must and must not
    // hold.
    const char* name;
    int first, last;
    bool border;
    int sheets;
    QStringList present, absent;
};

// Makes gtest show a case by its name in its output.
void PrintTo(const PageRangeCase& c, std::ostream* os) { *os << c.name; }

class PageRange : public PageEngine, public ::testing::WithParamInterface<PageRangeCase> {};

TEST_P(PageRange, OutputFollowsTheChosenRangeAndTheBorderOption)
{
    const PageRangeCase& c = GetParam();
    options.firstPage = c.first;
    options.lastPage = c.last;
    g.printborder = c.border;
    start();
    // *PageNumber* becomes each page's number; with printborder off the footer text does not
    // appear, as AllWithoutBorder shows.
    page->Footer.TextCenter = QStringLiteral("Notice           Page *PageNumber*");
    page->Footer.FontSize = 9;
    page->DrawHeaderAndFooter();
    // Putting the line on BodyLastLine makes NextLine(1) begin the next page; the third page gets
    // no break, and the loop stops once page->g is null.
    for (int n = 1; n <= 3 && page->g; ++n) {
        page->CurrentLine = 100;
        page->DrawLeft(QStringLiteral("MARK-%1").arg(n));
        page->CurrentLine = page->BodyLastLine();
        if (n < 3) page->NextLine(1);
    }
    finish();
    // Skipped pages are not output but keep their numbers, so FromPageTwo has two sheets ending
    // with Page 3; footers reach later pages even though DrawHeaderAndFooter ran only once.
    EXPECT_EQ(pages(), c.sheets);
    const QString t = text();
    for (const QString& s : c.present) EXPECT_TRUE(t.contains(s)) << s.toStdString() << "\n" << t.toStdString();
    for (const QString& s : c.absent) EXPECT_FALSE(t.contains(s)) << s.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageRange,
    ::testing::Values(
        PageRangeCase{"AllWithBorder", 1, 9999, true, 3, {"MARK-1", "MARK-3", "Page 1", "Page 3"}, {}},
        PageRangeCase{"AllWithoutBorder", 1, 9999, false, 3, {"MARK-1", "MARK-3"}, {"Page", "Notice"}},
        PageRangeCase{"OnlyPageTwo", 2, 2, true, 1, {"MARK-2", "Page 2"}, {"MARK-1", "Page 1", "MARK-3", "Page 3"}},
        PageRangeCase{"FromPageTwo", 2, 9999, true, 2, {"MARK-2", "MARK-3", "Page 3"}, {"MARK-1", "Page 1"}},
        PageRangeCase{"OnlyPageOne", 1, 1, false, 1, {"MARK-1"}, {"MARK-2", "MARK-3"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A report that records its events.
class RecordingReport : public ReportTemplate {
public:
    explicit RecordingReport(Globals& g) { reportGlobals = &g; }
    QStringList events;
    int lineAtBody = -1;
    int lineHeight = 0;

protected:
    void DefineMargins() override { events << QStringLiteral("margins"); }
    void DefineHeaders() override { events << QStringLiteral("headers"); }
    void DefineFooters() override { events << QStringLiteral("footers"); }
    void DefineColumns() override { events << QStringLiteral("columns"); }
    void DrawTitle() override { events << QStringLiteral("title"); }
    // Records the line and line height where the body starts, and checks that the job is running
    // meanwhile.
    void DrawBody() override
    {
        events << QStringLiteral("body");
        lineAtBody = myPage->CurrentLine;
        lineHeight = myPage->LineHeight();
        EXPECT_TRUE(myPrinter->isPrinting());
    }
};

TEST_F(PageEngine, RunRaisesTheEventsInOrderAndEndsTheJob)
{
    RecordingReport report(g);
    EXPECT_TRUE(report.Run(true, nullptr));
    // Run calls the hooks in this order, and the body begins two line heights down.
    EXPECT_EQ(report.events.join(QLatin1Char(',')), QStringLiteral("margins,headers,footers,columns,title,body"));
    EXPECT_EQ(report.lineAtBody, 2 * report.lineHeight);
    EXPECT_FALSE(report.myPrinter->isPrinting());
    ASSERT_TRUE(last);
    EXPECT_EQ(last->printDialogs, 1);
    // A second run keeps its printer (and its backend) and gets a new page.
    Printer* printerBefore = report.myPrinter.get();
    auto* backendBefore = &report.myPrinter->backend();
    report.Run(true, nullptr);
    EXPECT_EQ(report.myPrinter.get(), printerBefore);
    EXPECT_EQ(&report.myPrinter->backend(), backendBefore);
    EXPECT_EQ(last->printDialogs, 2);
    EXPECT_EQ(report.events.size(), 12);
}

TEST_F(PageEngine, CancelledPrintDialogRaisesNoEvent)
{
    // A cancelled dialog makes Run return false before any hook runs and before any page or PDF
    // file exists.
    options.cancelPrintDialog = true;
    RecordingReport report(g);
    EXPECT_FALSE(report.Run(true, nullptr));
    EXPECT_TRUE(report.events.isEmpty());
    EXPECT_FALSE(report.myPage);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(PageEngine, PrinterThatCannotStartRaisesNoEvent)
{
    // A missing folder lets the dialog pass but stops the printer from starting; the shared
    // counters are read because last is valid only while its Printer lives.
    options.path = dir.filePath(QStringLiteral("no such folder/out.pdf"));
    RecordingReport report(g);
    EXPECT_FALSE(report.Run(true, nullptr));
    EXPECT_EQ(counters->printDialogs, 1);
    EXPECT_TRUE(report.events.isEmpty());
    EXPECT_FALSE(report.myPage);
}

TEST_F(PageEngine, IsPrintingFollowsTheJobAndTheCancelKey)
{
    // The backend reports cancel once two pages have begun, so isPrinting turns false as the
    // second sheet starts.
    options.cancelAfterPages = 2;
    printer = std::make_unique<Printer>(QString(), &g);
    EXPECT_FALSE(printer->isPrinting());
    page = printer->StartPrinting();
    ASSERT_TRUE(page);
    EXPECT_TRUE(printer->isPrinting());
    page->CurrentLine = page->BodyLastLine();
    page->NextLine(1);  // the second sheet begins; the user has pressed cancel
    EXPECT_FALSE(printer->isPrinting());
    // A stopped job begins no page: the line stays.
    const int pageNumber = page->mPageNum;
    page->CurrentLine = page->BodyLastLine();
    page->NextLine(1);
    EXPECT_EQ(page->mPageNum, pageNumber);
    EXPECT_EQ(page->CurrentLine, page->BodyLastLine());
}

TEST_F(PageEngine, SetupStringReachesTheBackend)
{
    // The setup string is kept as given, or empty when there is none; a new Column starts with
    // alignment 0.
    Printer none(QString(), &g);
    EXPECT_EQ(none.SetupString(), QString());
    Printer some(QStringLiteral("size=A4"), &g);
    EXPECT_EQ(some.SetupString(), QStringLiteral("size=A4"));
    Column c(QStringLiteral("n"), 10, 0);
    EXPECT_EQ(c.Alignment, 0);
}

}  // namespace

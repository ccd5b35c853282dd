// The printed results report, printed to PDF and read back with pdftotext.
#include "model/Globals.h"
#include "printing/Graphics.h"
#include "printing/PageSurface.h"
#include "printing/ResultsReport.h"

#include "FakePlatform.h"
#include "print_support.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// pdftotext of the whole file (pages separated by form feeds), or of one page with
// word boxes when `bbox`.
QString pdfText(const QString& path, bool bbox = false, int page = 0)
{
    QStringList args;
    if (page > 0) args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    args << (bbox ? QStringLiteral("-bbox") : QStringLiteral("-layout")) << path << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The lines of the text with their runs of blanks squeezed, empty lines dropped.
QStringList squeezedLines(const QString& text)
{
    QStringList out;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.simplified();
        if (!line.isEmpty()) out << line;
    }
    return out;
}

// Top edge (points from the top of the paper) of the first word box that equals `word`.
double wordTop(const QString& bboxHtml, const QString& word, double* left = nullptr)
{
    static const QRegularExpression re(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re"));
    for (auto it = re.globalMatch(bboxHtml); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(3) == word) {
            if (left) *left = m.captured(1).toDouble();
            return m.captured(2).toDouble();
        }
    }
    return -1;
}

// A PDF printer setup that counts its dialogs in the test's own counters (each print
// job has a printer setup of its own).
class CountingBackend : public printing::PdfPrintBackend {
public:
    CountingBackend(const Options& o, int& pageSetups, int& prints)
        : PdfPrintBackend(o), pageSetups_(pageSetups), prints_(prints)
    {
    }
    bool pageSetupDialog(QObject* parent) override
    {
        ++pageSetups_;
        return PdfPrintBackend::pageSetupDialog(parent);
    }
    std::unique_ptr<printing::PageSurface> startWithDialog(QObject* parent) override
    {
        ++prints_;
        return PdfPrintBackend::startWithDialog(parent);
    }

private:
    int& pageSetups_;
    int& prints_;
};

class ResultsReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = QDir(fakes.tempDir()).filePath(QStringLiteral("report.pdf"));
        QFile::remove(path);
        g.totalwords = 10;
        g.peeks = 1;
        g.gtime = QStringLiteral("3:07");
        g.playername = QStringLiteral("Jane Smith");
        r.correct = 7;
        r.incorrect = 3;
        r.percent = 70;
        r.adjust = 66;
        options.path = path;
        printing::setPrintBackendFactory([this] {
            return std::make_unique<CountingBackend>(options, pageSetupDialogs, printDialogs);
        });
    }
    void TearDown() override { printing::setPrintBackendFactory({}); }

    void setReviewClues(int n, const QString& text = QStringLiteral("Clue number %1 (5)"))
    {
        r.icnt = n;
        g.totalwords = std::max(g.totalwords, n);
        r.reviewclues = QStringList(g.totalwords + 1, QString());
        for (int i = 1; i <= n; ++i) r.reviewclues[i] = text.arg(i);
    }

    void print(int reporttype, const resultsreport::PageSetupDialog& pageSetup = {})
    {
        resultsreport::print(
            g, r, reporttype, pagebottom, nullptr,
            [this](Graphics& gr, int pageNumber) {
                headings << pageNumber;
                gr.TextFont = QStringLiteral("Times");
                gr.TextSize = 12;
                gr.DrawString(QStringLiteral("Continued %1").arg(pageNumber), 30, 40);
            },
            pageSetup);
    }

    fake::Platform fakes;
    Globals g;
    MarkResult r;
    qint64 pagebottom = 0;
    QList<int> headings;
    QString path;
    printing::PdfPrintBackend::Options options;
    int pageSetupDialogs = 0;
    int printDialogs = 0;
};

TEST_F(ResultsReport, ReportOnlyIsOnePageWithTitleNameAndScoreLines)
{
    g.settings = QStringLiteral("stored");
    print(1);
    const QString text = pdfText(path);
    EXPECT_EQ(text.count(QLatin1Char('\f')), 1) << text.toStdString();
    const QStringList expected = {"Zuzedavev Report", "Jane Smith", "Correct Answers: 7/10", "Incorrect Answers: 3",
                                  "Percentage Correct: 70 %", "Adjusted Score: 66 %", "Peeks: 1", "Time: 3:07"};
    EXPECT_EQ(squeezedLines(text), expected);
    EXPECT_TRUE(headings.isEmpty());
    // The report's "Times" is the table's serif face on paper.
    const QStringList fonts = printtest::pdfFonts(path);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString& f : fonts) EXPECT_TRUE(f.startsWith(QLatin1String("LiberationSerif"))) << f.toStdString();
    // A stored page setup is used without asking.
    EXPECT_EQ(pageSetupDialogs, 0);
    EXPECT_EQ(printDialogs, 1);

    // Title and name centred, the score lines from the fixed left edge.
    const QString boxes = pdfText(path, true);
    const double margin = options.layout.isValid() ? options.layout.marginsPoints().left() : 18;
    const double width = 612 - 2 * margin;
    double left = 0;
    EXPECT_NEAR(wordTop(boxes, QStringLiteral("Correct"), &left), 0, 200);
    EXPECT_NEAR(left, margin + resultsreport::scoreLeft(width), 1.0);
    EXPECT_EQ(resultsreport::scoreLeft(width), int(40 + (width - 520) / 2));
}

TEST_F(ResultsReport, EmptyNameAndTimeLeaveTheLabelsAlone)
{
    g.playername.clear();
    g.gtime.clear();
    print(1);
    const QStringList lines = squeezedLines(pdfText(path));
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[1], QStringLiteral("Correct Answers: 7/10"));
    EXPECT_EQ(lines.last(), QStringLiteral("Time:"));
}

TEST_F(ResultsReport, WideNameWrapsFromTheLeftEdge)
{
    g.playername = QStringLiteral("Bartholomew Maximilian Fitzwilliam Montgomery-Throckmorton Alexandrovich");
    print(1);
    const QString text = pdfText(path);
    const QStringList lines = squeezedLines(text);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Bartholomew Maximilian"))) << text.toStdString();
    EXPECT_FALSE(lines[1].contains(QStringLiteral("Alexandrovich"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Alexandrovich")));
    double left = 0;
    wordTop(pdfText(path, true), QStringLiteral("Bartholomew"), &left);
    EXPECT_NEAR(left, 18 + 30, 1.0);
}

TEST_F(ResultsReport, ReviewCluesHeadingWithNoWrongAnswers)
{
    setReviewClues(0);
    print(2);
    const QString text = pdfText(path);
    EXPECT_EQ(text.count(QLatin1Char('\f')), 1);
    EXPECT_EQ(squeezedLines(text).last(), QStringLiteral("Review Clues"));
    const double top = wordTop(pdfText(path, true), QStringLiteral("Review"));
    EXPECT_GT(top, 18 + 230 - 16);
    EXPECT_LT(top, 18 + 230);
}

TEST_F(ResultsReport, ReviewCluesRunOnOverContinuationPages)
{
    setReviewClues(100);
    print(2);
    const QString text = pdfText(path);
    const int pages = int(text.count(QLatin1Char('\f')));
    ASSERT_GE(pages, 3);
    // Every further page is headed, numbered from 2.
    QList<int> expected;
    for (int p = 2; p <= pages; ++p) expected << p;
    EXPECT_EQ(headings, expected);
    EXPECT_EQ(pagebottom, qint64(792 - 36 - 20));

    const QStringList first = squeezedLines(text.section(QLatin1Char('\f'), 0, 0));
    EXPECT_EQ(first.mid(8, 2), (QStringList{"Review Clues", "1. Clue number 1 (5)"}));
    // Every clue once, in order, across the pages.
    int next = 1;
    // (From 100 on the number fills its 20 points and touches the clue.)
    for (QString line : squeezedLines(text)) {
        line.remove(QLatin1Char(' '));
        if (line.startsWith(QString::number(next) + QLatin1Char('.'))) {
            EXPECT_EQ(line, QStringLiteral("%1.Cluenumber%1(5)").arg(next));
            ++next;
        }
    }
    EXPECT_EQ(next, 101);
    // The first clue of a continuation page starts 90 points down.
    const QStringList second = squeezedLines(text.section(QLatin1Char('\f'), 1, 1));
    ASSERT_GE(second.size(), 2);
    EXPECT_EQ(second[0], QStringLiteral("Continued 2"));
    const QString firstOnPage2 = second[1].section(QLatin1Char(' '), 0, 0);
    const double top = wordTop(pdfText(path, true, 2), firstOnPage2);
    EXPECT_GT(top, 18 + 90 - 14);
    EXPECT_LT(top, 18 + 90);
}

TEST_F(ResultsReport, LongClueRunsPastTheBottomAndTheNextStartsAPage)
{
    // A clue taller than a page, a short one, and a last one that ends below the limit.
    setReviewClues(3);
    QString lines;
    for (int i = 0; i < 70; ++i) lines += QStringLiteral("line%1\n").arg(i);
    r.reviewclues[1] = lines + QStringLiteral("(5)");
    r.reviewclues[3] = lines + QStringLiteral("(5)");
    print(2);
    const QString text = pdfText(path);
    EXPECT_EQ(text.count(QLatin1Char('\f')), 3);
    EXPECT_EQ(headings, (QList<int>{2, 3}));
    const QStringList second = squeezedLines(text.section(QLatin1Char('\f'), 1, 1));
    EXPECT_EQ(second.mid(0, 2), (QStringList{"Continued 2", "2. Clue number 2 (5)"}));
    // The last clue ended low too: a further page with only the heading.
    EXPECT_EQ(squeezedLines(text.section(QLatin1Char('\f'), 2, 2)), QStringList{"Continued 3"});
}

TEST_F(ResultsReport, PageSetupIsAskedOnceAndCancelledPrintDialogPrintsNothing)
{
    int asked = 0;
    auto setupDialog = [&](QString& setup) {
        ++asked;
        setup = QStringLiteral("paper=A4");
        return true;
    };
    options.cancelPrintDialog = true;
    print(1, setupDialog);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(g.settings, QStringLiteral("paper=A4"));
    EXPECT_FALSE(QFile::exists(path));

    options.cancelPrintDialog = false;
    print(1, setupDialog);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(QFile::exists(path));

    // A cancelled page setup leaves the setting empty; the report still prints.
    g.settings.clear();
    QFile::remove(path);
    print(1, [&](QString&) { ++asked; return false; });
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(g.settings.isEmpty());
    EXPECT_TRUE(QFile::exists(path));
}

}  // namespace

TEST_F(ResultsReport, NarrowPaperKeepsEveryLineOnThePage)
{
    // A5 is narrower than the 520-point block the score lines are centred in.
    options.layout = QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                                 QPageLayout::Point);
    setReviewClues(12, QStringLiteral("A rather long review clue number %1 that needs wrapping on narrow paper (7)"));
    print(2);
    const double paperWidth = QPageSize(QPageSize::A5).sizePoints().width();
    const QString boxes = pdfText(path, true);
    static const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\""));
    int words = 0;
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        EXPECT_GE(m.captured(1).toDouble(), 18 - 0.5);
        EXPECT_LE(m.captured(2).toDouble(), paperWidth - 18 + 0.5);
        ++words;
    }
    EXPECT_GT(words, 100);
    EXPECT_EQ(resultsreport::scoreLeft(612 - 36), int(40 + (612 - 36 - 520) / 2));
    EXPECT_EQ(resultsreport::clueWrapWidth(612 - 36), 480);
}

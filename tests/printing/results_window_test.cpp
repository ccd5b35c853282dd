// The results window: marking when it opens, its fields, Cancel, Email and Print.
#include "app/PlayerWnd.h"
#include "app/SelectAllField.h"
#include "app/Toolbar2.h"
#include "model/Globals.h"
#include "printing/PageSurface.h"
#include "printing/ui/ReportWnd.h"

#include "FakePlatform.h"
#include "results_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

using platform::MsgButton;

// Fixture: a fresh main window over the small puzzle with one wrong letter at (2,2), one peek, and
// a running clock at 65 seconds. Tests open the results window through the main window, and their
// output goes through the fake platform.
class ResultsWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Globals are reset before the window is built; the puzzle is then loaded into the same
        // global instance that the window reads.
        theGlobals() = Globals{};
        main = std::make_unique<PlayerWnd>();
        Globals& g = theGlobals();
        g = results::smallPuzzle();
        // The x lies in both owl across and aw down, so exactly two of the four words are wrong.
        results::type(g, {"cat", "oxl", "w"});  // x is wrong: owl and aw are wrong
        g.peeks = 1;
        g.gtime = QStringLiteral("1:05");
        g.currentfile = QStringLiteral("Animals.zdptext");
        g.gsavecrossword = true;
        // The clock is marked as running so the tests can see that opening the results window
        // stops it.
        main->starttimer = true;
        main->ptime = 65;
    }
    void TearDown() override
    {
        printing::setPrintBackendFactory({});
        main.reset();
        // Closed report windows are deleted later, so deferred deletes are flushed before the
        // globals they may read are reset.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        theGlobals() = Globals{};
    }

    // Asks the main window to open the results window and returns the instance that ReportWnd
    // keeps track of, or null if none is open.
    ReportWnd* open()
    {
        main->openResultsWindow();
        return ReportWnd::existing();
    }

    fake::Platform fakes;
    std::unique_ptr<PlayerWnd> main;
};

TEST_F(ResultsWindow, OpensAsASheetThatMarksAndShowsTheResult)
{
    ReportWnd* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowModality(), Qt::WindowModal);
    EXPECT_EQ(w->parentWidget(), main.get());
    // A minimum size equal to the maximum size means the window cannot be resized.
    EXPECT_EQ(w->size(), QSize(536, 318));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Zuzedavev Player Report"));

    // cat and cow do not touch (2,2), so two words are correct and two are incorrect.
    EXPECT_EQ(w->CorrectEF()->text(), QStringLiteral("2"));
    EXPECT_EQ(w->IncorrectEF()->text(), QStringLiteral("2"));
    EXPECT_EQ(w->PercentageEF()->text(), QStringLiteral("50%"));
    EXPECT_EQ(w->PeekEF()->text(), QStringLiteral("1"));
    // 50 percent with one peek gives 47.5, truncated to 47.
    EXPECT_EQ(w->AdjustedEF()->text(), QStringLiteral("47%"));
    // Five slots for four words plus the unused slot 0, with the wrong clues in word order from
    // slot 1.
    EXPECT_EQ(w->reviewclues, (QStringList{"", "Night bird (3)", "Word of pity (2)", "", ""}));
    EXPECT_EQ(w->icnt, 2);
    EXPECT_TRUE(w->CorrectEF()->isReadOnly());

    // The clock stopped with its time kept; the wrong letter is gone; nothing unsaved.
    const Globals& g = theGlobals();
    EXPECT_FALSE(main->starttimer);
    EXPECT_EQ(main->ptime, 65);
    EXPECT_EQ(g.gtime, QStringLiteral("1:05"));
    // Only the wrong letter at (2,2) is erased; the rest of owl stays.
    EXPECT_TRUE(g.pletter[2][2].isEmpty());
    EXPECT_EQ(g.pletter[1][2], QStringLiteral("o"));
    EXPECT_TRUE(g.gsavecrossword);

    EXPECT_TRUE(w->NameEF()->text().isEmpty());
    EXPECT_EQ(w->NameEF()->maxLength(), 50);
    EXPECT_TRUE(w->ReportCBox()->isChecked());
    EXPECT_FALSE(w->ReportCluesCBox()->isChecked());
    EXPECT_TRUE(w->PrintBtn()->isDefault());
    EXPECT_EQ(w->Label2()->text(), QStringLiteral("Adjusted Score:"));

    // Controls where the form puts them (window coordinates).
    const std::pair<QWidget*, QRect> places[] = {
        {w->StaticText5(), {20, 21, 496, 51}},   {w->NameEF(), {150, 104, 366, 22}},
        {w->PrintBtn(), {437, 276, 79, 22}},     {w->CancelBtn(), {255, 276, 79, 22}},
        {w->EmailBtn(), {346, 276, 79, 22}},     {w->GroupBox1(), {252, 174, 264, 90}},
        {w->ReportCBox(), {272, 235, 230, 20}},  {w->ReportCluesCBox(), {272, 207, 230, 20}},
        {w->AdjustedEF(), {423, 138, 92, 22}},   {w->PeekEF(), {150, 242, 80, 22}},
    };
    for (const auto& [widget, rect] : places)
        EXPECT_EQ(QRect(widget->mapTo(w, QPoint(0, 0)), widget->size()), rect) << widget->objectName().toStdString();
}

TEST_F(ResultsWindow, MarkToolAsksFirstAndCancelChangesNothing)
{
    // The fake message box answers Cancel, so no window opens, the clock keeps running, and the
    // wrong letter is not erased.
    fakes.dialogs.messageAnswers = {MsgButton::Cancel};
    main->Toolbar21_Action(main->Toolbar21()->MarkTool);
    EXPECT_EQ(ReportWnd::existing(), nullptr);
    EXPECT_TRUE(main->starttimer);
    EXPECT_EQ(theGlobals().pletter[2][2], QStringLiteral("x"));

    fakes.dialogs.messageAnswers = {MsgButton::Action};
    main->Toolbar21_Action(main->Toolbar21()->MarkTool);
    ASSERT_NE(ReportWnd::existing(), nullptr);
    // The confirmation is asked once per use of the tool, giving two prompts in all.
    EXPECT_EQ(fakes.dialogs.messages.size(), 2);
    EXPECT_EQ(fakes.dialogs.messages.last().message, QStringLiteral("Would you like to check your answers?"));
}

TEST_F(ResultsWindow, CancelClosesAndTheNextMarkBuildsAFreshWindow)
{
    ReportWnd* w = open();
    w->NameEF()->setText(QStringLiteral("Sam"));
    // Cancel discards the typed name instead of storing it in playername.
    w->CancelBtn()->click();
    EXPECT_EQ(ReportWnd::existing(), nullptr);
    EXPECT_FALSE(main->starttimer);
    EXPECT_TRUE(theGlobals().playername.isEmpty());

    ReportWnd* again = open();
    ASSERT_NE(again, nullptr);
    // Opening again builds a new window, so the name typed before is gone while the marking is
    // repeated.
    EXPECT_NE(again, w);
    EXPECT_TRUE(again->NameEF()->text().isEmpty());
    EXPECT_EQ(again->CorrectEF()->text(), QStringLiteral("2"));

    // Escape closes it the same way; the closed window goes away.
    QPointer<ReportWnd> closing = again;
    // Escape is sent straight to the window and must close it as Cancel does.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(again, &escape);
    EXPECT_EQ(ReportWnd::existing(), nullptr);
    // Once deferred deletes run, the QPointer turns null, which shows the closed window was
    // deleted and not just hidden.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
    // Neither Cancel nor Escape may hand anything to the mail program.
    EXPECT_TRUE(fakes.urls.opened.isEmpty());
}

TEST_F(ResultsWindow, EmailHandsTheLinkToTheMailProgramAndCloses)
{
    ReportWnd* w = open();
    // Typed in mixed case; Email stores the name title-cased before building the link.
    w->NameEF()->setText(QStringLiteral("jane SMITH"));
    w->EmailBtn()->click();
    EXPECT_EQ(ReportWnd::existing(), nullptr);
    EXPECT_EQ(theGlobals().playername, QStringLiteral("Jane Smith"));
    ASSERT_EQ(fakes.urls.opened.size(), 1);
    const QUrl url = fakes.urls.opened[0];
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    const QUrlQuery q(url);
    EXPECT_EQ(q.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Zuzedavev Results for - Jane Smith"));
    const QString body = q.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
    // Once decoded, the body lines end in CR LF, and the counts match the window's fields.
    EXPECT_TRUE(body.contains(QStringLiteral("\r\nFilename:  Animals.zdptext\r\nCorrect:  2/4\r\nIncorrect:  2\r\n"
                                             "Percentage:  50 %\r\nAdjusted Score:  47 %\r\nPeeks:  1\r\nTime:  1:05\r\n")))
        << body.toStdString();
    // A successful hand-over shows no message.
    EXPECT_TRUE(fakes.dialogs.messages.isEmpty());
}

TEST_F(ResultsWindow, EmailThatNoMailProgramTookSaysSoAndKeepsTheWindowForPrinting)
{
    const QString path = QDir(fakes.tempDir()).filePath(QStringLiteral("after-mail.pdf"));
    // The PDF backend writes to a temp file so the test can read back the report printed after the
    // failed mail.
    printing::setPrintBackendFactory([path] {
        printing::PdfPrintBackend::Options o;
        o.path = path;
        return std::make_unique<printing::PdfPrintBackend>(o);
    });
    // With a page setup already stored, printing does not ask for one.
    theGlobals().settings = QStringLiteral("kept");
    // The fake URL opener reports that no program took the link.
    fakes.urls.answer = false;
    ReportWnd* w = open();
    w->NameEF()->setText(QStringLiteral("jane smith"));
    w->EmailBtn()->click();
    ASSERT_EQ(fakes.dialogs.messages.size(), 1);
    EXPECT_EQ(fakes.dialogs.messages[0].message, QStringLiteral("The results e-mail could not be started."));
    // The address stands in the box, for sending the results by hand.
    EXPECT_EQ(fakes.dialogs.messages[0].explanation,
              QStringLiteral("No mail program took the message to " ZZP_RESULTS_RECIPIENT
                             ". Set up a mail program and try again, print the report instead, or send the results "
                             "to that address yourself."));
    // The hand-over was attempted exactly once before the failure message.
    EXPECT_EQ(fakes.urls.opened.size(), 1);

    // The window stays, the name still typed: Print is one click away.
    ASSERT_EQ(ReportWnd::existing(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->NameEF()->text(), QStringLiteral("jane smith"));
    // After a failed mail, Print still works, closes the window, and prints the name title-cased.
    w->PrintBtn()->click();
    EXPECT_EQ(ReportWnd::existing(), nullptr);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains(QStringLiteral("Jane Smith")));
    // Printing adds no message of its own.
    EXPECT_EQ(fakes.dialogs.messages.size(), 1);
}

TEST_F(ResultsWindow, EmailTriedAgainOnceAMailProgramIsSetUpIsHandedOverAndCloses)
{
    // The first attempt fails and keeps the window open; the second attempt succeeds.
    fakes.urls.answer = false;
    ReportWnd* w = open();
    w->NameEF()->setText(QStringLiteral("sam"));
    w->EmailBtn()->click();
    ASSERT_EQ(ReportWnd::existing(), w);

    fakes.urls.answer = true;
    w->EmailBtn()->click();
    EXPECT_EQ(ReportWnd::existing(), nullptr);
    ASSERT_EQ(fakes.urls.opened.size(), 2);
    EXPECT_EQ(QUrlQuery(fakes.urls.opened[1]).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Zuzedavev Results for - Sam"));
    // Only the first failure produced a message.
    EXPECT_EQ(fakes.dialogs.messages.size(), 1);
}

TEST_F(ResultsWindow, PrintClosesThenPrintsTheChosenReport)
{
    const QString path = QDir(fakes.tempDir()).filePath(QStringLiteral("results.pdf"));
    printing::setPrintBackendFactory([path] {
        printing::PdfPrintBackend::Options o;
        o.path = path;
        return std::make_unique<printing::PdfPrintBackend>(o);
    });
    theGlobals().settings = QStringLiteral("kept");
    ReportWnd* w = open();
    w->NameEF()->setText(QStringLiteral("jane smith"));
    // Checking the clue box makes the report type 2, which adds the review clues.
    w->ReportCluesCBox()->click();
    w->PrintBtn()->click();
    EXPECT_EQ(ReportWnd::existing(), nullptr);
    // w is read again before any posted deletions are processed.
    EXPECT_EQ(w->reporttype, 2);
    EXPECT_EQ(theGlobals().playername, QStringLiteral("Jane Smith"));

    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    QStringList lines;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (!line.simplified().isEmpty()) lines << line.simplified();
    // The review clues are renumbered from 1 in review order, not by their word numbers.
    const QStringList expected = {"Zuzedavev Report", "Jane Smith", "Correct Answers: 2/4", "Incorrect Answers: 2",
                                  "Percentage Correct: 50 %", "Adjusted Score: 47 %", "Peeks: 1", "Time: 1:05",
                                  "Review Clues", "1. Night bird (3)", "2. Word of pity (2)"};
    EXPECT_EQ(lines, expected);
}

TEST_F(ResultsWindow, ReviewCluesGoOnUnderTheMainWindowsContinuationHeading)
{
    // A page so short that the second clue starts a new page.
    const QString path = QDir(fakes.tempDir()).filePath(QStringLiteral("short.pdf"));
    printing::setPrintBackendFactory([path] {
        printing::PdfPrintBackend::Options o;
        o.path = path;
        // A page only 300 points tall with 18 point margins leaves room for the scores and the
        // first clue only.
        o.layout = QPageLayout(QPageSize(QSizeF(612, 300), QPageSize::Point), QPageLayout::Portrait,
                               QMarginsF(18, 18, 18, 18), QPageLayout::Point);
        return std::make_unique<printing::PdfPrintBackend>(o);
    });
    Globals& g = theGlobals();
    g.settings = QStringLiteral("kept");
    // The continuation heading on page 2 is built from the title and instructions, followed by the
    // page number.
    g.Puzzletitle = QStringLiteral("Animals");
    g.instructions = QStringLiteral("Fill in the grid.");
    ReportWnd* w = open();
    w->ReportCluesCBox()->click();
    w->PrintBtn()->click();

    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].simplified().endsWith(QStringLiteral("Review Clues 1. Night bird (3)")));
    // Page 2 starts with the main window's heading and then continues with the second clue.
    EXPECT_EQ(pages[1].simplified(), QStringLiteral("Animals Fill in the grid. (Page 2) 2. Word of pity (2)"));
}

}  // namespace

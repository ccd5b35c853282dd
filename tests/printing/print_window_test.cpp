// Printing from the main window: File > Print and the Print tool through the print
// options sheet to the PDF, and the QPrinter backend's output.

#include "print_support.h"

#include "FakePlatform.h"
#include "app/PlayerWnd.h"
#include "app/SelectAllField.h"
#include "app/Toolbar2.h"
#include "printing/ui/PPrintWnd.h"
#include "printing/ui/QtPrintBackend.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>

namespace {

// Fixture for printing through the main window, built on the PDF printing fixture whose output
// file the tests read back with text(). Each test starts with a fresh window and a freshly opened
// copy of the sample puzzle, and a hook answers the print options sheet instead of a user.
class PrintFromWindow : public printtest::PdfPrinting {
protected:
    void SetUp() override
    {
        PdfPrinting::SetUp();
        // Globals are reset before the window is built, so no puzzle, title or button state from
        // an earlier test reaches the new window.
        theGlobals() = Globals{};
        main = std::make_unique<PlayerWnd>();
        // The sample is opened from a copy in the fake platform's temp directory, so the test
        // never works on the sample itself. Any copy left by an earlier run is removed first
        // because QFile::copy does not overwrite an existing file.
        const QString copy = QDir(fakes.tempDir()).filePath(QStringLiteral("Solar System.zdptext"));
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(printtest::samplePath(QStringLiteral("Solar System.zdptext")), copy));
        // Makes the copy readable and writable by its owner, whatever permissions the sample has.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        main->openDocumentFromDesktop(copy);
        // A positive word count shows the document really loaded, and the clue checks below depend
        // on that.
        ASSERT_GT(theGlobals().totalwords, 0);
        // The hook runs just before the sheet would be shown. It records both edit fields as the
        // sheet filled them, then clicks OK or Cancel according to answerOk, so the sheet never
        // waits for input.
        PPrintWnd::beforeShowHook() = [this](PPrintWnd& sheet) {
            shownTitle = sheet.EditField1()->text();
            shownInstructions = sheet.EditField2()->text();
            (answerOk ? sheet.OKBtn() : sheet.CancelBtn())->click();
        };
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it is cleared before the fixture goes away.
        PPrintWnd::beforeShowHook() = nullptr;
        main.reset();
        // Widgets closed with deleteLater are destroyed here, before the globals they read are
        // reset.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        theGlobals() = Globals{};
        PdfPrinting::TearDown();
    }

    fake::Platform fakes;
    std::unique_ptr<PlayerWnd> main;
    bool answerOk = true;
    QString shownTitle, shownInstructions;
};

TEST_F(PrintFromWindow, FilePrintShowsTheSheetThenPrintsWithItsTexts)
{
    // The title is read before printing. When it is empty, the sheet is expected to fall back to
    // defaultTitle().
    const QString title = theGlobals().Puzzletitle;
    main->_FilePrint_Action();
    EXPECT_EQ(shownInstructions, QStringLiteral("Instructions: Fill in each answer by using the clues below."));
    EXPECT_EQ(shownTitle, title.isEmpty() ? PPrintWnd::defaultTitle() : title);
    // After OK, ButtonPressed stays empty. The Cancel test shows that it holds "Cancel" when
    // Cancel is clicked.
    EXPECT_EQ(theGlobals().ButtonPressed, QString());
    const QString t = text();
    EXPECT_TRUE(t.contains(shownInstructions)) << t.toStdString();
    EXPECT_TRUE(t.contains(shownTitle));
    EXPECT_TRUE(t.contains(QStringLiteral("Across Clues")));
    EXPECT_EQ(counters->printDialogs, 1);
}

TEST_F(PrintFromWindow, PrintToolPutsItsOwnTitleAndInstructions)
{
    // The Print tool fills the sheet with its own fixed title and instructions instead of the
    // puzzle's.
    main->Toolbar21_Action(main->Toolbar21()->PrintTool);
    EXPECT_EQ(shownTitle, QStringLiteral("Zuzedavev Zandor Player"));
    EXPECT_EQ(shownInstructions, QStringLiteral("Instructions: Fill in each answer by answering the clues below."));
    EXPECT_TRUE(text().contains(QStringLiteral("Zuzedavev Zandor Player")));
}

TEST_F(PrintFromWindow, CancelledSheetPrintsNothing)
{
    answerOk = false;
    main->_FilePrint_Action();
    EXPECT_EQ(theGlobals().ButtonPressed, QStringLiteral("Cancel"));
    // A cancelled sheet leaves no output file at the fixture's path.
    EXPECT_FALSE(QFile::exists(path));
}

// The QPrinter backend lays the page out as the PDF backend does: same words at the
// same places, whatever the printer's resolution.
TEST_F(PrintFromWindow, QPrinterOutputMatchesThePdfBackend)
{
    Globals& g = theGlobals();
    g.printclues = true;
    g.Puzzletitle = QStringLiteral("Resolution check");
    // Prints the same report once for each backend. The factory is replaced before each run, so
    // the report picks up the backend chosen for that run.
    const auto run = [&](const QString& file, bool viaQPrinter) {
        printing::setPrintBackendFactory([&]() -> std::unique_ptr<printing::PrintBackend> {
            if (!viaQPrinter) {
                auto o = options;
                o.path = file;
                return std::make_unique<printing::PdfPrintBackend>(o);
            }
            auto backend = std::make_unique<printing::QtPrintBackend>();
            // The QPrinter is set to write a PDF with the PDF backend's default layout, so only
            // the backend differs between the two files.
            backend->printer().setOutputFormat(QPrinter::PdfFormat);
            backend->printer().setOutputFileName(file);
            backend->printer().setPageLayout(printing::PdfPrintBackend::defaultLayout());
            return backend;
        });
        ZuzedavevReport report(g, *main);
        report.Run(false, nullptr);
    };
    const QString viaPdf = dir.filePath(QStringLiteral("pdf.pdf"));
    const QString viaPrinter = dir.filePath(QStringLiteral("printer.pdf"));
    run(viaPdf, false);
    run(viaPrinter, true);
    const auto a = printtest::pdfWords(viaPdf);
    const auto b = printtest::pdfWords(viaPrinter);
    // Requiring more than 50 words keeps the comparison from passing on two empty pages.
    ASSERT_GT(a.size(), 50);
    ASSERT_EQ(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].text, b[i].text) << i;
        // The 0.6 point tolerance absorbs rounding from the printer's resolution while still
        // catching any misplaced word.
        EXPECT_NEAR(a[i].xMin, b[i].xMin, 0.6) << a[i].text.toStdString();
        EXPECT_NEAR(a[i].yMax, b[i].yMax, 0.6) << a[i].text.toStdString();
    }
}

}  // namespace

// The printed crossword to PDF: what the page says and where it breaks.

#include "print_support.h"
#include "platform/Fonts.h"

using printtest::PdfPrinting;
using printtest::samplePath;

namespace {

class PrintedCrossword : public PdfPrinting {};

TEST_F(PrintedCrossword, SamplePrintsTitleInstructionsGridAndBothClueColumns)
{
    load(samplePath(QStringLiteral("Solar System.zdptext")));
    g.Puzzletitle = QStringLiteral("Our Solar System");
    g.instructions = QStringLiteral("Instructions: Fill in each answer by using the clues below.");
    g.printclues = true;
    // Each Across clue takes a second line, so that column cannot end under the grid.
    for (int i = 1; i <= g.totalwords; ++i)
        if (g.listd[i] == kAcross) g.clist[i] += QStringLiteral(" - a clue long enough to take two lines");
    printCrossword();
    const QString t = text();
    EXPECT_TRUE(t.contains(QStringLiteral("Our Solar System"))) << t.toStdString();
    EXPECT_TRUE(t.contains(g.instructions));
    EXPECT_TRUE(t.contains(QStringLiteral("Across Clues")));
    EXPECT_TRUE(t.contains(QStringLiteral("Down Clues")));
    EXPECT_TRUE(t.contains(QStringLiteral("1)")));
    // The 24 Across clues do not fit under the grid: the Down column completes, the
    // Across column goes on at the top of page 2.
    EXPECT_EQ(pages(), 2);
    const QStringList sheets = t.split(QLatin1Char('\f'));
    ASSERT_GE(sheets.size(), 2);
    EXPECT_TRUE(sheets[1].contains(QStringLiteral("22)")));
    EXPECT_FALSE(sheets[1].contains(QStringLiteral("Across Clues")));
    EXPECT_EQ(g.cluecolumns, 2);
}

TEST_F(PrintedCrossword, PrintsInTheFacesOfTheFontTable)
{
    load(samplePath(QStringLiteral("Solar System.zdptext")));
    g.Puzzletitle = QStringLiteral("Our Solar System");
    g.instructions = QStringLiteral("Fill in each answer.");
    g.printclues = true;
    g.pletter[g.listx[1]][g.listy[1]] = QStringLiteral("M");
    printCrossword();
    // Title, instructions, headings, grid numbers and letters, and the clues: every
    // text on paper is set in the grid's face, plain or bold.
    const QString family = QString::fromLatin1(platform::typeface(platform::FontRole::PrintedGridLetters).family).remove(QLatin1Char(' '));
    const QStringList fonts = printtest::pdfFonts(path);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString& f : fonts) EXPECT_TRUE(f == family || f.startsWith(family + QLatin1Char('-'))) << f.toStdString();
}

}  // namespace

namespace {

TEST_F(PrintedCrossword, PictureSamplePrintsItsFadedPictureUnderTheGrid)
{
    load(samplePath(QStringLiteral("Solar System Picture.zdptext")));
    ASSERT_EQ(g.newbmp, 1);
    ASSERT_FALSE(g.Clipart.isNull());
    g.printclues = true;
    g.blackouts = 1;
    g.phints = 2;
    printCrossword();
    EXPECT_TRUE(text().contains(QStringLiteral("Across Clues")));
    const QString images = printtest::runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    EXPECT_GE(images.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 3) << images.toStdString();
}

}  // namespace

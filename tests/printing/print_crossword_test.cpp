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

namespace {

// The puzzle's picture on the printed page: the pixels of page 1 that differ between
// the page printed with the picture and the same page printed without it.
class PrintedPicture : public PdfPrinting {
protected:
    struct Area {
        QRect box;           // bounding box of the picture's pixels, in points from the paper's corner
        QList<QPoint> dots;  // every such pixel
    };
    Area pictureArea()
    {
        const QImage picture = g.Clipart;
        printCrossword();
        const QImage with = printtest::pdfPageImage(path);
        const QString plainPath = dir.filePath(QStringLiteral("without-picture.pdf"));
        options.path = plainPath;
        g.Clipart = QImage();  // newbmp stays 1: the grid keeps its place
        printCrossword();
        g.Clipart = picture;
        options.path = path;
        const QImage without = printtest::pdfPageImage(plainPath);
        Area area;
        EXPECT_FALSE(with.isNull());
        EXPECT_EQ(with.size(), without.size());
        if (with.isNull() || with.size() != without.size()) return area;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x) {
                const QColor a = with.pixelColor(x, y), b = without.pixelColor(x, y);
                if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 24) {
                    area.dots.append(QPoint(x, y));
                    area.box |= QRect(x, y, 1, 1);
                }
            }
        return area;
    }
    // Left edge of the printable area on the paper, and of the grid band within it.
    static int paperLeft() { return int(printing::PdfPrintBackend::defaultLayout().paintRectPoints().left()); }
    static int bandLeft() { return printing::gridBandLeft(printing::PdfPrintBackend::defaultLayout().paintRectPoints().width(), 1); }
};

// The 20 x 17 picture sample: the picture covers the grid's own rectangle, its cells
// and 5 points for the shadow, and nothing under the clue headings or in the margin.
TEST_F(PrintedPicture, SmallerGridPrintsItsPictureOverTheGridOnly)
{
    load(samplePath(QStringLiteral("Solar System Picture.zdptext")));
    ASSERT_EQ(g.newbmp, 1);
    ASSERT_EQ(g.xzone, 20);
    ASSERT_EQ(g.yzone, 17);
    g.printclues = true;
    const Area area = pictureArea();
    ASSERT_FALSE(area.dots.isEmpty());
    EXPECT_NEAR(area.box.left(), paperLeft() + bandLeft() + 50, 1);
    EXPECT_NEAR(area.box.width(), 20 * 20 + 5, 2);
    EXPECT_NEAR(area.box.height(), 17 * 20 + 5, 2);

    double headingsTop = 1e9;
    for (const printtest::PdfWord& word : printtest::pdfWords(path))
        if (word.text == QLatin1String("Across") || word.text == QLatin1String("Down")) headingsTop = std::min(headingsTop, word.yMin);
    ASSERT_LT(headingsTop, 792);
    const double marginRight = 612 - 0.3 * 72;  // the page's right margin starts here
    int underHeadings = 0, inMargin = 0;
    for (const QPoint& p : area.dots) {
        underHeadings += p.y() >= headingsTop - 1;
        inMargin += p.x() >= marginRight - 1;
    }
    EXPECT_EQ(underHeadings, 0);
    EXPECT_EQ(inMargin, 0);
}

// A full 25 x 20 grid prints its picture over 505 x 405 points from the grid's corner.
TEST_F(PrintedPicture, FullGridPrintsItsPictureOverTheWholeBox)
{
    printtest::emptyPuzzle(g);
    printtest::placeWord(g, QStringLiteral("comet"), QStringLiteral("Icy visitor"), 1, 1, kAcross);
    printtest::placeWord(g, QStringLiteral("moon"), QStringLiteral("Earth's companion"), 25, 17, kDown);
    g.Clipart = QImage(40, 30, QImage::Format_RGB32);
    g.Clipart.fill(QColor(20, 30, 120));
    g.newbmp = 1;
    g.printclues = true;
    const Area area = pictureArea();
    ASSERT_FALSE(area.dots.isEmpty());
    EXPECT_NEAR(area.box.left(), paperLeft() + bandLeft(), 1);
    EXPECT_NEAR(area.box.width(), 505, 2);
    EXPECT_NEAR(area.box.height(), 405, 2);
}

}  // namespace

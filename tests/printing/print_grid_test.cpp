// The printed grid (cell styles, shape, picture zone, picture, hint letters, letter
// case), its placement on the page, and the results report's continuation heading.

#include "print_support.h"

#include <QPainter>

using printtest::emptyPuzzle;
using printtest::PdfPrinting;
using printtest::placeWord;

namespace {

// A sheet in memory, one pixel a point, for looking at the drawing's colours.
class ImageSurface final : public printing::PageSurface {
public:
    // `printable`: the printable area's size (the whole sheet by default).
    explicit ImageSurface(QSizeF printable = {612, 792}) : image(612, 792, QImage::Format_ARGB32), printable_(printable)
    {
        // White fill makes every pixel nothing drew compare equal to kWhite.
        image.fill(Qt::white);
        // The painter draws straight into image. release() destroys it so the drawing is finished
        // before pixels are read.
        painter_ = std::make_unique<QPainter>(&image);
    }
    QPainter* painter() override { return painter_.get(); }
    // There is only one sheet here: a request for a new page is refused.
    bool newPage() override { return false; }
    void release() override { painter_.reset(); }
    QSizeF paperSize() const override { return {612, 792}; }
    // The printable area starts at the sheet's corner. Only the picture-edge test makes it smaller
    // than the sheet.
    QRectF printableRect() const override { return {QPointF(0, 0), printable_}; }
    QImage image;

private:
    std::unique_ptr<QPainter> painter_;
    QSizeF printable_;
};

TEST(PrintedGridPlacement, BandAndGridEdges)
{
    const struct {
        double width;
        int newbmp, left;
    } bands[] = {{1100, 0, 300}, {1100, 1, 297}, {451, 0, -24}, {576, 0, 38}, {576, 1, 35}};
    // The band cases fit left = width / 2 - 250, with a picture (newbmp 1) three points further
    // left. For example, 576 gives 38 and 35, and 451 gives -24.
    for (const auto& c : bands) EXPECT_EQ(printing::gridBandLeft(c.width, c.newbmp), c.left) << c.width << " " << c.newbmp;
    Globals g;
    const struct {
        int xzone, x, y, gridLeft;
    } grids[] = {{25, 38, 90, 38}, {15, 38, 90, 138}, {10, 0, 5, 150}};
    for (const auto& c : grids) {
        g.xzone = c.xzone;
        EXPECT_EQ(printing::gridOrigin(g, c.x, c.y), QPoint(c.gridLeft, c.y)) << c.xzone;
    }
}

// Colours on a red picture at 20 % transparency: what shows at sample points.
const QColor kPicture(255, 51, 51);
const QColor kWhite(255, 255, 255);
const QColor kShadow(50, 50, 50);
const QColor kBlue(89, 141, 217);

// The sample colour to compare: one of the colours above when within rounding of it.
QColor nearest(const QColor& c)
{
    for (const QColor& k : {kPicture, kWhite, kShadow, kBlue, QColor(Qt::black)}) {
        if (std::abs(c.red() - k.red()) <= 2 && std::abs(c.green() - k.green()) <= 2 && std::abs(c.blue() - k.blue()) <= 2)
            return k;
    }
    return c;
}

struct CellCase {
    const char* name;
    int blackouts, applyshape;
    bool zone;           // the word's first cell is in the picture zone
    QColor shadow;       // below-right of the word's last cell, inside its offset box
    QColor firstCell;    // inside the word's first cell
    QColor tilde;        // inside the "~" cell
};

// GoogleTest calls this overload when printing a parameter, so a failing case is shown by its
// name.
void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

class PrintedGridCells : public ::testing::TestWithParam<CellCase> {};

TEST_P(PrintedGridCells, StyleShapeAndPictureZone)
{
    const CellCase& c = GetParam();
    Globals g;
    PlayerWndData w;
    emptyPuzzle(g);
    placeWord(g, QStringLiteral("cat"), QStringLiteral("Pet"), 2, 2, kAcross);  // cells at x 20..80, y 20..40
    g.letter[6][2] = QStringLiteral("~");                                         // x 100..120
    g.grid[10][10] = 2;                                                            // an empty shape cell at 180..200
    g.applyshape = c.applyshape;
    g.blackouts = c.blackouts;
    g.Clipart = QImage(8, 8, QImage::Format_RGB32);
    g.Clipart.fill(Qt::red);
    // A playgrid value of 1 puts the cell in the picture zone.
    if (c.zone) w.playgrid[2][2] = 1;
    w.playgrid[10][10] = 1;  // a shape cell in the zone still prints blue
    auto surface = std::make_unique<ImageSurface>();
    ImageSurface* sheet = surface.get();
    {
        // gr owns the surface from here on. sheet stays usable only while gr lives, which is why
        // the checks sit inside these braces.
        Graphics gr(std::move(surface));
        printing::Drawcrossword(g, w, gr, 0, 0);
        // Painting must end before the image is sampled.
        sheet->release();
        const auto at = [&](int x, int y) { return nearest(sheet->image.pixelColor(x, y)); };
        // The point (82, 42) lies just past the last cell's corner at (80, 40), where a drop
        // shadow would fall.
        EXPECT_EQ(at(82, 42), c.shadow) << "shadow";
        EXPECT_EQ(at(33, 33), c.firstCell) << "first cell";
        EXPECT_EQ(at(110, 30), c.tilde) << "tilde cell";
        // The point (20, 33) lies on the first cell's left frame line. In the zone, the picture
        // shows there instead of black.
        EXPECT_EQ(at(20, 33), c.zone ? kPicture : QColor(Qt::black)) << "frame";
        EXPECT_EQ(at(190, 190), c.applyshape == 1 ? kBlue : kPicture) << "shape cell";
        EXPECT_EQ(at(450, 350), kPicture) << "picture reaches 505 x 405";
        EXPECT_EQ(at(510, 300), kWhite) << "and no further";
    }
    // Drawcrossword renumbers the clues, so the first word's cell carries number 1.
    EXPECT_EQ(g.clnum[2][2], 1);  // numbered afresh
}

INSTANTIATE_TEST_SUITE_P(
    Styles, PrintedGridCells,
    ::testing::Values(CellCase{"DropShadow", 0, 0, false, kShadow, kWhite, kShadow},
                      CellCase{"DropShadowWithShape", 0, 1, false, kWhite, kWhite, kWhite},
                      CellCase{"Blackouts", 1, 0, false, kWhite, kWhite, kWhite},
                      CellCase{"PlainGrid", 2, 0, false, kPicture, kWhite, kPicture},
                      CellCase{"PictureZone", 2, 0, true, kPicture, kPicture, kPicture}),
    [](const auto& info) { return std::string(info.param.name); });

// On a printable area smaller than the grid the picture stops at its edges.
TEST(PrintedGridPicture, StopsAtThePrintableArea)
{
    Globals g;
    PlayerWndData w;
    emptyPuzzle(g);
    placeWord(g, QStringLiteral("cat"), QStringLiteral("Pet"), 2, 2, kAcross);
    g.Clipart = QImage(8, 8, QImage::Format_RGB32);
    g.Clipart.fill(Qt::red);
    // The printable area is 300 by 200, smaller than the grid's 505 by 405 box.
    auto surface = std::make_unique<ImageSurface>(QSizeF(300, 200));
    ImageSurface* sheet = surface.get();
    Graphics gr(std::move(surface));
    printing::Drawcrossword(g, w, gr, 0, 0);
    sheet->release();
    const auto at = [&](int x, int y) { return nearest(sheet->image.pixelColor(x, y)); };
    // (290, 190) lies inside the printable area. (305, 100) lies past its width and (100, 205)
    // past its height.
    EXPECT_EQ(at(290, 190), kPicture);
    EXPECT_EQ(at(305, 100), kWhite);
    EXPECT_EQ(at(100, 205), kWhite);
}

// Hint letters and the player's letters, read back from the PDF.
struct HintCase {
    const char* name;
    int phints, lettercase;
    QStringList shown, hidden;
};

void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }

class PrintedGridLetters : public PdfPrinting, public ::testing::WithParamInterface<HintCase> {};

TEST_P(PrintedGridLetters, HintsAndCase)
{
    const HintCase& c = GetParam();
    emptyPuzzle(g);
    placeWord(g, QStringLiteral("cat"), QStringLiteral("Pet"), 2, 2, kAcross);  // C numbered, A vowel
    placeWord(g, QStringLiteral("cow"), QStringLiteral("Milk"), 2, 2, kDown);   // O vowel
    placeWord(g, QStringLiteral("elk"), QStringLiteral("Deer"), 8, 8, kAcross); // E numbered vowel, in the zone
    // The player's letter sits on the T of "cat" and is expected to show in every case.
    g.pletter[4][2] = QStringLiteral("x");                                       // the player's (wrong) letter
    // The FirstLetters case expects E, which sits in this zone cell, not to show.
    w.playgrid[8][8] = 1;
    g.phints = c.phints;
    w.plettercase = c.lettercase;
    {
        // Leaving these braces ends gr and backend before the PDF is read back.
        printing::PdfPrintBackend backend(options);
        Graphics gr(backend.start());
        printing::Drawcrossword(g, w, gr, 0, 0);
    }
    QStringList words;
    for (const auto& word : printtest::pdfWords(path)) words << word.text;
    for (const QString& s : c.shown) EXPECT_TRUE(words.contains(s)) << s.toStdString() << " in " << words.join(' ').toStdString();
    for (const QString& s : c.hidden) EXPECT_FALSE(words.contains(s)) << s.toStdString() << " in " << words.join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Hints, PrintedGridLetters,
    ::testing::Values(HintCase{"None", 0, 1, {"X", "1"}, {"C", "A", "O", "E", "2"}},
                      HintCase{"FirstLetters", 1, 1, {"X", "C"}, {"A", "O", "E"}},
                      HintCase{"Vowels", 2, 1, {"X", "A", "O"}, {"C", "E", "T", "W"}},
                      HintCase{"VowelsLowerCase", 2, 0, {"x", "a", "o"}, {"X", "A", "O"}}),
    [](const auto& info) { return std::string(info.param.name); });

class LetterCase : public PdfPrinting {};

TEST_F(LetterCase, LowerCaseLettersSitOnePointHigher)
{
    emptyPuzzle(g);
    placeWord(g, QStringLiteral("ox"), QStringLiteral("Beast"), 1, 1, kAcross);
    g.pletter[1][1] = QStringLiteral("o");
    // Indexed by lettercase: slot 0 holds the lower-case run and slot 1 the upper-case run.
    double baseline[2] = {0, 0};
    for (int lc = 0; lc <= 1; ++lc) {
        w.plettercase = lc;
        {
            printing::PdfPrintBackend backend(options);
            Graphics gr(backend.start());
            printing::Drawcrossword(g, w, gr, 0, 0);
        }
        for (const auto& word : printtest::pdfWords(path))
            if (word.text.compare(QStringLiteral("o"), Qt::CaseInsensitive) == 0) baseline[lc] = word.yMax;
    }
    ASSERT_GT(baseline[0], 0);
    // PDF word coordinates grow downward. A lower-case baseline one point smaller therefore sits
    // one point higher on the page.
    EXPECT_NEAR(baseline[1] - baseline[0], 1.0, 0.3);
}

// The continuation heading of the results report.
struct HeadingCase {
    const char* name;
    QString instructions;
    int page;
    bool wraps;
};

void PrintTo(const HeadingCase& c, std::ostream* os) { *os << c.name; }

class ContinuationHeading : public PdfPrinting, public ::testing::WithParamInterface<HeadingCase> {};

TEST_P(ContinuationHeading, TitleAndInstructionsWithThePageMark)
{
    const HeadingCase& c = GetParam();
    g.Puzzletitle = QStringLiteral("Planets");
    g.instructions = c.instructions;
    double width = 0;
    {
        printing::PdfPrintBackend backend(options);
        Graphics gr(backend.start());
        // The printable width is kept to work out the margin after the backend is gone.
        width = gr.Width();
        printing::Printborder2(g, gr, c.page);
        // Printborder2 must leave Times 12 without underline in place for whatever is drawn after
        // it.
        EXPECT_EQ(gr.TextFont, QStringLiteral("Times"));
        EXPECT_EQ(gr.TextSize, 12);
        EXPECT_FALSE(gr.Underline);
    }
    const QString t = text().simplified();
    EXPECT_TRUE(t.contains(QStringLiteral("Planets")));
    EXPECT_TRUE(t.contains(QStringLiteral("(Page %1)").arg(c.page))) << t.toStdString();
    const auto words = printtest::pdfWords(path);
    ASSERT_FALSE(words.isEmpty());
    // The instructions line: every word after the title.
    QList<printtest::PdfWord> line(words.begin() + 1, words.end());
    double left = 1e9, right = 0;
    QSet<int> rows;
    for (const auto& word : line) {
        left = std::min(left, word.xMin);
        right = std::max(right, word.xMax);
        // Rows are grouped by truncated yMax, so a single entry means the words share one line.
        rows.insert(int(word.yMax));
    }
    // The printable area is centred on the 612-point paper. For example, a width of 576 gives a
    // margin of 18.
    const double margin = (612 - width) / 2;  // the printable area's offset on the paper
    if (c.wraps) {
        // Wrapped instructions start 30 points inside the printable area's left edge and end no
        // more than 30 points inside its right edge.
        EXPECT_NEAR(left, margin + 30, 1.0);
        EXPECT_GT(rows.size(), 1);
        EXPECT_LE(right, margin + width - 30 + 1);
    } else {
        // A single line is centred on the paper: 306 is half of 612.
        EXPECT_NEAR((left + right) / 2, 306, 2.0);
        EXPECT_EQ(rows.size(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContinuationHeading,
    ::testing::Values(HeadingCase{"Short", QStringLiteral("Fill in each answer."), 2, false},
                      HeadingCase{"Empty", QString(), 3, false},
                      HeadingCase{"Long",
                                  QStringLiteral("Instructions that go on and on, far wider than the page less sixty "
                                                 "points, so that they have to wrap onto a second line of text."),
                                  4, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

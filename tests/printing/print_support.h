#pragma once
// Shared helpers of the printing tests: a PDF print backend installed for the test,
// the puzzle fixtures, and poppler-utils to read the PDF back.

#include "RecordingWindow.h"
#include "model/Globals.h"
#include "model/PlayerDocuments.h"
#include "printing/PageSurface.h"
#include "printing/PrintedCrossword.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace printtest {

inline QString samplePath(const QString& name) { return QStringLiteral(ZZP_SOURCE_DIR "/resources/samples/") + name; }
inline QString fixturePath(const QString& name) { return QStringLiteral(ZZP_FIXTURES_DIR "/") + name; }

// Runs a poppler tool and returns its standard output ("" when it failed).
inline QString runTool(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of a PDF as pdftotext -layout gives it; pages separated by form feeds.
inline QString pdfText(const QString& pdf) { return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}); }

// Page `page` of a PDF rendered at one pixel a point (pdftoppm); null when that failed.
inline QImage pdfPageImage(const QString& pdf, int page = 1)
{
    QTemporaryDir out;
    if (!out.isValid()) return {};
    const QString prefix = out.filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"), QStringLiteral("-f"),
                                         number, QStringLiteral("-l"), number, QStringLiteral("-singlefile"), pdf, prefix});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// Number of pages of a PDF (pdfinfo), 0 when unreadable.
inline int pdfPages(const QString& pdf)
{
    const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The fonts a PDF draws with (pdffonts), without the subset tag: "LiberationSerif-Bold".
inline QStringList pdfFonts(const QString& pdf)
{
    QStringList fonts;
    const QStringList lines = runTool(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < lines.size(); ++i) {
        QString name = lines[i].section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        name = name.mid(name.indexOf(QLatin1Char('+')) + 1);
        if (!fonts.contains(name)) fonts << name;
    }
    return fonts;
}

// A PDF print backend for the length of a test; every Printer made meanwhile prints
// to `path` (one job per test).
class PdfPrinting : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("out.pdf"));
        options.path = path;
        options.counters = counters;
        printing::setPrintBackendFactory([this] {
            auto backend = std::make_unique<printing::PdfPrintBackend>(options);
            last = backend.get();
            return backend;
        });
    }
    void TearDown() override
    {
        printing::setPrintBackendFactory(nullptr);
        // ZZP_PRINT_KEEP=<folder> keeps every test's PDF there for a look.
        const QString keep = qEnvironmentVariable("ZZP_PRINT_KEEP");
        if (!keep.isEmpty() && QFile::exists(path)) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            const QString name = QString::fromLatin1(info->test_suite_name()) + QLatin1Char('.') +
                                 QString::fromLatin1(info->name()) + QStringLiteral(".pdf");
            QFile::remove(keep + QLatin1Char('/') + name);
            QFile::copy(path, keep + QLatin1Char('/') + name);
        }
    }

    // Reads a puzzle document into g.
    void load(const QString& file)
    {
        documents::OpenFW(g, w, file);
        ASSERT_GT(g.totalwords, 0) << file.toStdString();
    }
    // Prints the crossword as File > Print does after the options sheet closed with OK.
    void printCrossword()
    {
        ZuzedavevReport report(g, w);
        report.publisherNotice = QStringLiteral("Printed by the test");
        report.Run(true, nullptr);
    }
    QString text() const { return pdfText(path); }
    int pages() const { return pdfPages(path); }

    QTemporaryDir dir;
    QString path;
    printing::PdfPrintBackend::Options options;
    printing::PdfPrintBackend* last = nullptr;  // valid while its Printer lives
    std::shared_ptr<printing::PdfPrintBackend::Options::Counters> counters =
        std::make_shared<printing::PdfPrintBackend::Options::Counters>();
    Globals g;
    fake::RecordingWindow w;
};

}  // namespace printtest

namespace printtest {

// Places a word on the grid of g (lower-case answer), with its clue.
inline void placeWord(Globals& g, const QString& answer, const QString& clue, int x, int y, int dir)
{
    const int w = ++g.totalwords;
    g.list[w] = answer;
    g.clist[w] = clue;
    g.listx[w] = x;
    g.listy[w] = y;
    g.listd[w] = dir;
    for (int k = 0; k < answer.size(); ++k) {
        const int cx = dir == kAcross ? x + k : x;
        const int cy = dir == kAcross ? y : y + k;
        g.letter[cx][cy] = answer.mid(k, 1);
    }
}

// A 25 x 20 grid with nothing placed yet.
inline void emptyPuzzle(Globals& g)
{
    g.xzone = 25;
    g.yzone = 20;
    g.totalwords = 0;
}

// The words of a PDF with their boxes (pdftotext -bbox), in reading order.
struct PdfWord {
    QString text;
    double xMin, yMin, xMax, yMax;
};
inline QList<PdfWord> pdfWords(const QString& pdf)
{
    const QString html = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression re(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.append({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                      m.captured(4).toDouble()});
    }
    return words;
}

}  // namespace printtest

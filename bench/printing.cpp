// Printing the crossword to PDF: a full 25 x 20 puzzle with 50 Across and 50 Down
// two-line clues over several pages, border, header and footer on, with and without its picture (target: 250 ms, so the
// print dialog's OK is followed at once by the job).

#include "BenchMain.h"
#include "model/Globals.h"
#include "model/PlayerWndData.h"
#include "printing/Page.h"
#include "printing/PageSurface.h"
#include "printing/PrintedCrossword.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void place(Globals& g, const QString& answer, int x, int y, int dir)
{
    const int w = ++g.totalwords;
    g.list[w] = answer;
    g.clist[w] = QStringLiteral("Clue %1: a sentence long enough to wrap onto a second line").arg(w);
    g.listx[w] = x;
    g.listy[w] = y;
    g.listd[w] = dir;
    for (int k = 0; k < answer.size(); ++k) {
        const int cx = dir == kAcross ? x + k : x;
        const int cy = dir == kAcross ? y : y + k;
        g.letter[cx][cy] = answer.mid(k, 1);
        g.pletter[cx][cy] = answer.mid(k, 1).toUpper();
    }
}

std::unique_ptr<Globals> bigPuzzle(bool picture)
{
    auto g = std::make_unique<Globals>();
    g->xzone = 25;
    g->yzone = 20;
    // 50 across words in rows 1..10, 50 down words below them.
    for (int y = 1; y <= 10; ++y)
        for (int x = 1; x <= 21; x += 5) place(*g, QStringLiteral("abcd"), x, y, kAcross);
    for (int y : {12, 17})
        for (int x = 1; x <= 25; ++x) place(*g, QStringLiteral("wxyz"), x, y, kDown);
    g->Puzzletitle = QStringLiteral("Benchmark");
    g->instructions = QStringLiteral("Instructions: Fill in each answer by using the clues below.");
    g->printclues = true;
    g->printborder = true;
    if (picture) {
        QImage img(800, 600, QImage::Format_RGB32);
        img.fill(QColor(40, 120, 200));
        g->Clipart = img;
        g->newbmp = 1;
    }
    return g;
}

void printPuzzle(benchmark::State& state, bool picture)
{
    QTemporaryDir dir;
    printing::PdfPrintBackend::Options options;
    options.path = dir.filePath(QStringLiteral("bench.pdf"));
    printing::setPrintBackendFactory([&] { return std::make_unique<printing::PdfPrintBackend>(options); });
    auto g = bigPuzzle(picture);
    PlayerWndData w;
    for (auto _ : state) {
        ZuzedavevReport report(*g, w);
        report.Run(true, nullptr);
    }
    printing::setPrintBackendFactory(nullptr);
}

void BM_PrintCrossword100Clues(benchmark::State& state) { printPuzzle(state, false); }
void BM_PrintCrossword100CluesPicture(benchmark::State& state) { printPuzzle(state, true); }

BENCHMARK(BM_PrintCrossword100Clues)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintCrossword100CluesPicture)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }

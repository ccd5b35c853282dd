// Full grid renderings: a 25 x 20 puzzle with every cell lettered into a 1400 x 1000
// canvas, at pixel ratio 1 and 2 (target: 2 ms each, so typing never waits for the
// grid); the same with the puzzle's picture behind it, and the empty grid.

#include "BenchMain.h"
#include "gridview/GridRenderer.h"


#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<Globals> fullPuzzle(bool picture)
{
    auto g = std::make_unique<Globals>();
    g->xzone = 25;
    g->yzone = 20;
    int number = 0;
    for (int y = 1; y <= 20; ++y)
        for (int x = 1; x <= 25; ++x) {
            g->letter[x][y] = QString(QChar('A' + (x * 7 + y * 3) % 26));
            g->pletter[x][y] = g->letter[x][y];
            if ((x + 2 * y) % 5 == 0) g->clnum[x][y] = ++number;
        }
    g->totalwords = 60;
    g->listx[1] = 5;
    g->listy[1] = 1;
    if (picture) {
        QImage img(800, 600, QImage::Format_RGB32);
        img.fill(QColor(40, 120, 200));
        g->Clipart = img;
        g->newbmp = 1;
    }
    return g;
}

void renderPuzzle(benchmark::State& state, qreal dpr, bool picture, bool empty)
{
    auto g = fullPuzzle(picture);
    if (empty) g->totalwords = 0;
    PlayerWndData w;
    gridview::RenderInput in;
    in.canvas = QSize(1400, 1000);
    in.windowWidth = 1920;
    in.devicePixelRatio = dpr;
    for (auto _ : state) {
        gridview::RenderResult r = gridview::drawgrid(*g, w, in);
        benchmark::DoNotOptimize(r.picture.constBits());
    }
}

void BM_Render25x20(benchmark::State& s) { renderPuzzle(s, 1.0, false, false); }
void BM_Render25x20Dpr2(benchmark::State& s) { renderPuzzle(s, 2.0, false, false); }
void BM_Render25x20Picture(benchmark::State& s) { renderPuzzle(s, 1.0, true, false); }
void BM_Render25x20PictureDpr2(benchmark::State& s) { renderPuzzle(s, 2.0, true, false); }
void BM_RenderEmptyGrid(benchmark::State& s) { renderPuzzle(s, 1.0, false, true); }

BENCHMARK(BM_Render25x20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Render25x20Dpr2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Render25x20Picture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Render25x20PictureDpr2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderEmptyGrid)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }

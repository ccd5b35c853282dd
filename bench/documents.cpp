// Reading (with validation) and writing a full player document: a 25 x 20 grid with a
// letter and a player letter in every cell, 200 placed words with clues, 200 input words
// and entries; without a picture, and with a picture tail of about 200 KB.
#include "BenchMain.h"
#include "model/DocumentFormat.h"

#include <QDir>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Document {
    std::unique_ptr<Globals> state = std::make_unique<Globals>();
    docformat::PlayerEntries entries{};
    QByteArray bytes;
};

// A noisy picture whose JPEG at quality 100 is at least `bytes` long.
QImage noisyPicture(qsizetype bytes)
{
    QRandomGenerator rng(7);
    for (int w = 160;; w += 20) {
        QImage img(w, w * 3 / 4, QImage::Format_RGB32);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, 0xFF000000u | (rng.generate() & 0xFFFFFFu));
        if (docformat::encodePicture(img).size() >= bytes) return img;
    }
}

const Document& fullDocument(bool withPicture)
{
    static Document docs[2];
    Document& d = docs[withPicture ? 1 : 0];
    if (!d.bytes.isEmpty()) return d;
    Globals& g = *d.state;
    g.xzone = 25;
    g.yzone = 20;
    g.totalwords = 200;
    g.wcnt = 200;
    g.ucnt = 0;
    g.author = QStringLiteral("Benchmark");
    g.Puzzletitle = QStringLiteral("A full puzzle");
    g.instructions = QStringLiteral("Fill in every word of the grid from its clue.");
    g.applyshape = 1;
    for (int x = 1; x <= 25; ++x)
        for (int y = 1; y <= 20; ++y) {
            g.letter[x][y] = QString(QChar('A' + (x * 7 + y) % 26));
            g.pletter[x][y] = QString(QChar('A' + (x + y * 3) % 26));
            g.grid[x][y] = 2;
        }
    for (int i = 1; i <= 200; ++i) {
        const int len = 3 + i % 8;
        QString word;
        for (int k = 0; k < len; ++k) word += QChar('A' + (i + k) % 26);
        g.list[i] = word;
        g.listd[i] = i % 2 ? kAcross : kDown;
        g.listx[i] = 1 + i % 15;
        g.listy[i] = 1 + i % 10;
        g.clist[i] = QStringLiteral("Clue number %1 of the benchmark puzzle").arg(i);
        g.words[i] = word;
        g.clues[i] = g.clist[i];
        d.entries[i] = word.left(len / 2);
    }
    g.Playerpassword = QStringLiteral("teacher");
    if (withPicture) {
        g.Clipart = noisyPicture(200 * 1024);
        g.newbmp = 1;
        g.gposition = 3;
    }
    if (!docformat::writeDocument(g, d.entries, d.bytes)) d.bytes.clear();
    // Read it back so that the picture carries the bytes it was read from.
    auto fresh = std::make_unique<Globals>();
    docformat::readDocument(d.bytes, docformat::EntriesBlock::Read, *fresh, d.entries);
    d.state = std::move(fresh);
    return d;
}

void ReadAndValidate(benchmark::State& st)
{
    const Document& d = fullDocument(st.range(0) != 0);
    const Globals live = *d.state;  // the open puzzle the reader copies
    for (auto _ : st) {
        auto fresh = std::make_unique<Globals>(live);
        docformat::PlayerEntries entries{};
        const auto r = docformat::readDocument(d.bytes, docformat::EntriesBlock::Read, *fresh, entries);
        if (r.outcome != docformat::ReadOutcome::Ok) st.SkipWithError("document refused");
        benchmark::DoNotOptimize(fresh->totalwords);
    }
    st.counters["document_bytes"] = static_cast<double>(d.bytes.size());
}
BENCHMARK(ReadAndValidate)->Arg(0)->Arg(1)->ArgName("picture")->Unit(benchmark::kMicrosecond);

void Write(benchmark::State& st)
{
    const Document& d = fullDocument(st.range(0) != 0);
    Globals g = *d.state;
    if (st.range(0) == 2) g.Clipart = g.Clipart.copy();  // a changed picture: coded anew
    for (auto _ : st) {
        QByteArray out;
        if (!docformat::writeDocument(g, d.entries, out)) st.SkipWithError("not written");
        benchmark::DoNotOptimize(out.size());
    }
}
// 0 no picture, 1 the picture as read (its JPEG bytes reused), 2 a changed picture.
BENCHMARK(Write)->Arg(0)->Arg(1)->Arg(2)->ArgName("picture")->Unit(benchmark::kMicrosecond);

void WriteToDisk(benchmark::State& st)
{
    const Document& d = fullDocument(st.range(0) != 0);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.zdptext"));
    for (auto _ : st) {
        QByteArray out;
        docformat::writeDocument(*d.state, d.entries, out);
        if (!docformat::saveDocumentFile(path, out)) st.SkipWithError("not saved");
    }
}
BENCHMARK(WriteToDisk)->Arg(0)->Arg(1)->ArgName("picture")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }

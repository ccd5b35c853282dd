// Generator and dictionary speed.
//
//   BM_Generate/N        N words drawn from the default dictionary (any length, no filter),
//                        longest first, laid out on 25 x 20. The layouts of 100 seeds are
//                        timed in turn; the counters give, averaged over those 100 seeds,
//                        words placed out of requested, filled cells out of 500 and
//                        crossings (cells shared by two words) per placed word.
//   BM_LoadDictionary    loading a 100,000-line "WORD : CLUE" file.
//   BM_LoadDictionaryOneWindowsLine
//                        the same file with one Windows-1252 line in the middle, which makes
//                        the file be read line by line.
//   BM_Search/k          one search over that dictionary with a selection pattern.
//   BM_FirstSearch/k     loading it and its first search, over the words (0) or the answers (1).
#include "generator/ADictionary.h"
#include "generator/Answers.h"
#include "generator/AutoCreate.h"
#include "generator/Generator.h"
#include "generator/WordSelection.h"
#include "model/Globals.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <random>
#include <vector>

namespace {

class Seeded final : public platform::Random {
public:
    explicit Seeded(unsigned long long seed) : engine_(seed) {}
    double uniform() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    int inRange(int lo, int hi) override { return std::uniform_int_distribution<int>(lo, hi)(engine_); }

private:
    std::mt19937_64 engine_;
};

constexpr int kSeeds = 100;

const ADictionary& defaultDictionary()
{
    static const ADictionary d = [] {
        QString path = QStringLiteral(ZZP_SOURCE_DIR "/resources/dictionaries/Default Dictionary.txt");
        if (!QFile::exists(path)) path = QStringLiteral(":/dictionaries/Default Dictionary.txt");
        if (!QFile::exists(path)) {
            std::fprintf(stderr, "Default Dictionary.txt not found: cannot measure the generator\n");
            std::exit(1);
        }
        return ADictionary(path);
    }();
    return d;
}

// The word lists of the 100 seeds for a count, with their clues, longest first.
struct WordList {
    QStringList words, clues;
};

std::vector<WordList> wordLists(int count)
{
    std::vector<WordList> lists;
    for (int seed = 0; seed < kSeeds; ++seed) {
        Seeded random(1000 + seed);
        const generator::WordSelection s =
            generator::Findwords(QString::number(count), {0, QString(), QString()}, &defaultDictionary(), random);
        Globals g;
        g.wcnt = int(s.xlist.size());
        for (int i = 0; i < g.wcnt; ++i) {
            g.words[i + 1] = generator::foldAnswer(s.xlist[i]);
            g.clues[i + 1] = defaultDictionary().GetDefinition(s.xlist[i]);
        }
        generator::orderLongestFirst(g);
        WordList l;
        for (int i = 1; i <= g.wcnt; ++i) {
            l.words << g.words[i];
            l.clues << g.clues[i];
        }
        lists.push_back(l);
    }
    return lists;
}

void load(Globals& g, const WordList& l)
{
    g.xzone = 25;
    g.yzone = 20;
    g.wcnt = int(l.words.size());
    for (int i = 0; i < g.wcnt; ++i) {
        g.words[i + 1] = l.words[i];
        g.clues[i + 1] = l.clues[i];
    }
}

void BM_Generate(benchmark::State& state)
{
    const int count = int(state.range(0));
    const std::vector<WordList> lists = wordLists(count);
    auto g = std::make_unique<Globals>();

    // The layouts' figures, once per seed.
    double placed = 0, requested = 0, filled = 0, crossingsPerWord = 0;
    for (int seed = 0; seed < kSeeds; ++seed) {
        load(*g, lists[size_t(seed)]);
        Seeded random(seed);
        const generator::RunReport r = generator::resetwords2(*g, random);
        placed += r.placed;
        requested += r.requested;
        int cells = 0, letters = 0;
        for (int x = 1; x <= 25; ++x)
            for (int y = 1; y <= 20; ++y) cells += g->letter[x][y].isEmpty() ? 0 : 1;
        for (int t = 1; t <= g->totalwords; ++t) letters += int(g->list[t].size());
        filled += cells;
        crossingsPerWord += r.placed ? double(letters - cells) / r.placed : 0.0;
    }

    int seed = 0;
    for (auto _ : state) {
        load(*g, lists[size_t(seed)]);
        Seeded random(seed);
        benchmark::DoNotOptimize(generator::resetwords2(*g, random));
        seed = (seed + 1) % kSeeds;
    }
    state.counters["placed"] = placed / kSeeds;
    state.counters["requested"] = requested / kSeeds;
    state.counters["filled_of_500"] = filled / kSeeds;
    state.counters["crossings_per_word"] = crossingsPerWord / kSeeds;
}
BENCHMARK(BM_Generate)->Arg(30)->Arg(60)->Arg(100)->Unit(benchmark::kMicrosecond);

// A 100,000-line dictionary of made-up words and clues.
const QString& bigDictionaryPath()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.path() + QStringLiteral("/big.txt");
        std::mt19937 rng(42);
        std::uniform_int_distribution<int> len(3, 12), letter(0, 25), clueLen(15, 60);
        QByteArray out;
        out.reserve(100000 * 50);
        for (int i = 0; i < 100000; ++i) {
            const int n = len(rng);
            for (int k = 0; k < n; ++k) out += char('A' + letter(rng));
            out += " : ";
            const int c = clueLen(rng);
            for (int k = 0; k < c; ++k) out += (k % 6 == 5) ? ' ' : char('a' + letter(rng));
            out += '\n';
        }
        QFile f(p);
        if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size()) std::exit(1);
        return p;
    }();
    return path;
}

// Loads the dictionary file at `path` in each iteration.
void loadEachTime(benchmark::State& state, const QString& path)
{
    int words = 0;
    for (auto _ : state) {
        const ADictionary d(path);
        words = d.count();
        benchmark::DoNotOptimize(words);
    }
    state.counters["words"] = words;
}

void BM_LoadDictionary(benchmark::State& state) { loadEachTime(state, bigDictionaryPath()); }
BENCHMARK(BM_LoadDictionary)->Unit(benchmark::kMillisecond);

void BM_LoadDictionaryOneWindowsLine(benchmark::State& state)
{
    static QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/one-windows-line.txt");
    {
        QFile in(bigDictionaryPath());
        if (!in.open(QIODevice::ReadOnly)) std::exit(1);
        QByteArray bytes = in.readAll();
        bytes.insert(bytes.indexOf('\n', bytes.size() / 2) + 1, "GAR\xc7ON : Un enfant\n");
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) std::exit(1);
    }
    loadEachTime(state, path);
}
BENCHMARK(BM_LoadDictionaryOneWindowsLine)->Unit(benchmark::kMillisecond);

void BM_Search(benchmark::State& state)
{
    static const char* const patterns[] = {".*", ".{1,5}ing", ".*oo.*", ".{5,5}", ".*ch.{1,7}"};
    const QString pattern = QString::fromLatin1(patterns[state.range(0)]);
    const ADictionary d(bigDictionaryPath());
    QStringList results;
    d.FindInDictionary(pattern, results);  // the joined search text is built once per dictionary
    for (auto _ : state) {
        benchmark::DoNotOptimize(d.FindInDictionary(pattern, results));
    }
    state.SetLabel(pattern.toStdString());
    state.counters["matches"] = double(results.size());
}
BENCHMARK(BM_Search)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_FirstSearch(benchmark::State& state)
{
    // Load plus the first search, which also joins the words (/0) or their answers (/1,
    // the search of a puzzle's word selection) for searching.
    const bool answers = state.range(0) == 1;
    const QString& path = bigDictionaryPath();
    for (auto _ : state) {
        state.PauseTiming();
        auto d = std::make_unique<ADictionary>(path);
        state.ResumeTiming();
        QStringList results;
        const QString pattern = QStringLiteral(".{1,5}ing");
        benchmark::DoNotOptimize(answers ? d->FindAnswers(pattern, results) : d->FindInDictionary(pattern, results));
        state.PauseTiming();
        d.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstSearch)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

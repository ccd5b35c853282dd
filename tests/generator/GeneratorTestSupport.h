#pragma once
// Shared helpers of the generator tests: a seeded random source that restarts with its
// seed, a recording main window, and small grid builders.

#include "model/Globals.h"
#include "model/PlayerWindow.h"
#include "RecordingWindow.h"
#include "platform/Platform.h"

#include <QStringList>

#include <cctype>
#include <memory>
#include <random>
#include <string>

namespace gentest {

// Restarts from its own seed (each instance is independent).
class SeededRandom final : public platform::Random {
public:
    explicit SeededRandom(unsigned long long seed) : engine_(seed) {}
    double uniform() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    int inRange(int lo, int hi) override { return std::uniform_int_distribution<int>(lo, hi)(engine_); }

private:
    std::mt19937_64 engine_;
};

// Plays the given values in order, then 0.
class ScriptedRandom final : public platform::Random {
public:
    explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}
    double uniform() override
    {
        ++draws;
        if (next_ < values_.size()) return values_[next_++];
        return 0.0;
    }
    int inRange(int lo, int) override { return lo; }
    int draws = 0;  // values asked for

private:
    std::vector<double> values_;
    size_t next_ = 0;
};

using RecordingWindow = fake::RecordingWindow;

inline std::unique_ptr<Globals> freshGlobals(int xzone = 25, int yzone = 20)
{
    auto g = std::make_unique<Globals>();
    g->xzone = xzone;
    g->yzone = yzone;
    return g;
}

// Writes a word's letters into the grid (no placed-word entry).
inline void put(Globals& g, const QString& word, int x, int y, int dir)
{
    for (int k = 0; k < word.size(); ++k)
        g.letter[dir == kAcross ? x + k : x][dir == kDown ? y + k : y] = QString(word.at(k));
}

// Writes a word's letters and appends its placed-word entry.
inline void place(Globals& g, const QString& word, int x, int y, int dir, const QString& clue = {})
{
    put(g, word, x, y, dir);
    const int t = ++g.totalwords;
    g.list[t] = word.toLower();
    g.listd[t] = dir;
    g.listx[t] = x;
    g.listy[t] = y;
    g.clist[t] = clue;
}

inline void setWords(Globals& g, const QStringList& words)
{
    g.wcnt = int(words.size());
    for (int i = 0; i < words.size(); ++i) {
        g.words[i + 1] = words.at(i);
        g.clues[i + 1] = QStringLiteral("clue of ") + words.at(i);
    }
}

// A test-name part made of the words of a case's description: "rule 3 above" -> Rule3Above.
inline std::string caseName(const char* text)
{
    std::string out;
    bool upper = true;
    for (const char* c = text; *c; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            out += upper ? char(std::toupper(static_cast<unsigned char>(*c))) : *c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return out.empty() ? std::string("Empty") : out;
}

// Names the cases of a table after their descriptions.
struct CaseNamer {
    template <class Info>
    std::string operator()(const Info& info) const
    {
        return caseName(info.param.name) + "_" + std::to_string(info.index);
    }
};

}  // namespace gentest

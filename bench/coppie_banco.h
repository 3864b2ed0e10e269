#pragma once
// What the paired benchmarks share: the program's run and a bare
// hand-written run go in turn, each program run is set against the bare
// run just before it, and the median ratio is reported as two manual
// times (the bare median, and the bare median times the median ratio).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace vesk::banco {

inline double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Coppie {
    double nuda = 0;
    double programma = 0;
    bool valide = true;

    // Closes the pairs measured: `nude` the bare times, `rapporti` each
    // program run over its bare run.
    void chiudi(const std::vector<double> &nude, const std::vector<double> &rapporti)
    {
        if (!valide || nude.empty() || rapporti.empty()) {
            valide = false;
            return;
        }
        nuda = mediana(nude);
        programma = nuda * mediana(rapporti);
    }
};

// One figure of a pair, as a manual time in milliseconds.
inline void riporta(benchmark::State &state, const Coppie &c, double ms)
{
    if (!c.valide)
        state.SkipWithError("the run failed or wrote other than the bare run");
    for (auto _ : state)
        state.SetIterationTime(ms / 1000.0);
}

} // namespace vesk::banco

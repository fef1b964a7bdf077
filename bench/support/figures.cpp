/*
 * Registers each figure as a benchmark and holds the timing helpers that a figure's `measure` can
 * call. A table only registers, so it must be built before `main` runs the benchmarks; `runFigure`
 * then measures, shows the value and its limit as counters, and adds a line to the shared output
 * file. Ratios compare the lowest reading of each side, and `coldSeconds` is the one place where a
 * clock is read.
 */
#include "bench/support/figures.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iomanip>
#include <limits>
#include <vector>

namespace vandrel {
namespace {

// Stays closed when no path is given; writing to it then has no effect and the counters alone
// carry the result.
std::ofstream figureFile;

void runFigure(benchmark::State& state, const figureDef& figure) {
    double measured = 0;
    for ([[maybe_unused]] auto round : state) {
        measured = figure.measure();
    }
    state.counters["measured"] = measured;
    state.counters["limit"] = figure.limit;
    // The precision stays set on the stream, so the limit too gets three significant digits:
    // 0.12345 is written as 0.123.
    figureFile << figure.name << '\t' << std::setprecision(3) << measured << '\t' << figure.limit
               << std::endl;
}

/// Writes over more memory than the caches hold, so that what `prepare` just made is no nearer at hand
/// for a small side, which fits in them, than for a large one, which does not.
void leaveCachesCold() {
    static std::vector<char> sweep(std::size_t{128} << 20);
    // One write in 64 bytes touches every cache line of that length or longer, in 2,097,152 steps
    // over the 128 MiB.
    for (std::size_t at = 0; at < sweep.size(); at += 64) {
        sweep[at] = static_cast<char>(sweep[at] + 1);
    }
    benchmark::DoNotOptimize(sweep.data());
}

} // namespace

figureTable::figureTable(std::initializer_list<figureDef> figures) {
    for (const figureDef& figure : figures) {
        // A second iteration would repeat the whole measurement, and `runFigure` keeps just the
        // last value.
        benchmark::RegisterBenchmark(figure.name.c_str(), runFigure, figure)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
}

void returnFreedMemory() {
    malloc_trim(0);
}

double bestReading(const std::function<double()>& reading) {
    double best = std::numeric_limits<double>::infinity();
    for (int round = 0; round < timingRounds; ++round) {
        best = std::min(best, reading());
    }
    return best;
}

double coldSeconds(const std::function<void()>& work, const std::function<void()>& prepare) {
    if (prepare) {
        prepare();
    }
    // Comes after `prepare`, so that what it freed is given back too; the sweep is last before the
    // clock starts.
    returnFreedMemory();
    leaveCachesCold();
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

double bestSeconds(const std::function<void()>& work, const std::function<void()>& prepare) {
    return bestReading([&] { return coldSeconds(work, prepare); });
}

double bestRatio(const std::function<double()>& ours, const std::function<double()>& theirs, int rounds) {
    // With no rounds both stay infinite and the ratio is NaN, so `rounds` must be at least 1.
    double bestOurs = std::numeric_limits<double>::infinity();
    double bestTheirs = std::numeric_limits<double>::infinity();
    for (int round = 0; round < rounds; ++round) {
        bestOurs = std::min(bestOurs, ours());
        bestTheirs = std::min(bestTheirs, theirs());
    }
    return bestOurs / bestTheirs;
}

double growthRatio(const std::function<double(int size)>& secondsFor, int large, int small) {
    return bestRatio([&] { return secondsFor(large); }, [&] { return secondsFor(small); });
}

} // namespace vandrel

/// Takes Google Benchmark's options and, optionally, a file to which the figures are appended.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize takes the options it knows out of `argv`, so a path moves up to the first place.
    if (argc > 1) {
        vandrel::figureFile.open(argv[1], std::ios::app);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

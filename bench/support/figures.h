#pragma once

#include <functional>
#include <initializer_list>
#include <string>

namespace vandrel {

/// One promise about speed or memory. Lower is better; a speed is a ratio of two times of the same run.
struct figureDef {
    std::string name;
    double limit = 0;
    std::function<double()> measure;
};

/// Enters figures into the benchmark program: `const figureTable figures = {{...}, {...}};`
struct figureTable {
    figureTable(std::initializer_list<figureDef> figures);
};

/// Gives the pages of every freed block back to the system. Otherwise a small case would reuse pages that
/// earlier work freed while a large one takes fresh pages, which cost far more to touch the first time.
void returnFreedMemory();

/// How many times each side of a figure is timed, unless the figure asks for more.
constexpr int timingRounds = 3;

/// The lowest of `timingRounds` readings, one from each call of `reading`: the statistic of every timing
/// here, ours or another program's.
double bestReading(const std::function<double()>& reading);

/// One timing of `work`, in seconds. `prepare` runs untimed before it, and then the freed memory goes back
/// to the system and the caches are filled with other data, so that the run, whatever its size, starts from
/// fresh pages and from memory rather than cache.
double coldSeconds(const std::function<void()>& work, const std::function<void()>& prepare = {});

/// The shortest of `timingRounds` timings of `work` by `coldSeconds`.
double bestSeconds(const std::function<void()>& work, const std::function<void()>& prepare = {});

/// The lowest reading of `ours` over the lowest of `theirs`, over `rounds` readings of each taken in turn,
/// so that a change in what else the machine runs falls on both sides alike.
double bestRatio(const std::function<double()>& ours, const std::function<double()>& theirs,
                 int rounds = timingRounds);

/// How many times longer `secondsFor(large)` takes than `secondsFor(small)`, by `bestRatio`: each call
/// builds its input, untimed, and times the work on it.
double growthRatio(const std::function<double(int size)>& secondsFor, int large, int small);

} // namespace vandrel

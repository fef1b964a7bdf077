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

/// The lowest of a few readings, one from each call of `reading`: the number of runs and the statistic of
/// every timing here, ours or another program's.
double bestReading(const std::function<double()>& reading);

/// The shortest of a few timings of `work`, in seconds. `prepare` runs untimed before each, and then the
/// freed memory goes back to the system and the caches are filled with other data, so that every timed run,
/// whatever its size, starts from fresh pages and from memory rather than cache.
double bestSeconds(const std::function<void()>& work, const std::function<void()>& prepare = {});

} // namespace vandrel

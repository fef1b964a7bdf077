#pragma once

#include "base/core/clock.h"

#include <string_view>

namespace vandrel {

/// Where the frames of a speed test spent their milliseconds.
struct time3dDef {
    bool running = false; ///< Reading the clock for every face is too dear for ordinary frames.
    std::uint32_t nbPolygons = 0;
    std::uint32_t transformTime = 0;
    std::uint32_t projectTime = 0;
    std::uint32_t sortTime = 0;
    std::uint32_t clipTime = 0;
    std::uint32_t scanTime = 0;
    std::uint32_t flatTime = 0;
    std::uint32_t gouraudTime = 0;
    std::uint32_t textureTime = 0;
    std::uint32_t totalTime = 0;
};

extern time3dDef time3d;

/// Clears the counters and starts timing.
void time3dInit();

/// Stops timing and appends the counters to "3dtime.txt", if that can be opened.
void write3dTime(std::string_view title);

/// Adds its own lifetime to a counter of `time3d`.
class timedSection {
public:
    explicit timedSection(std::uint32_t& counter) : counter(counter), start(time3d.running ? getTime() : 0) {}
    timedSection(const timedSection&) = delete;
    timedSection& operator=(const timedSection&) = delete;
    ~timedSection() {
        if (time3d.running) {
            counter += getTime() - start;
        }
    }

private:
    std::uint32_t& counter;
    std::uint32_t start;
};

} // namespace vandrel

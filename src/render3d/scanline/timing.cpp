/*
 * Collects the time of a speed test in one global record. time3dInit starts it, each timedSection
 * adds to its counter while it runs, and write3dTime stops it and writes the totals.
 */
#include "render3d/scanline/timing.h"

#include <fmt/chrono.h>

#include <fstream>

namespace vandrel {

time3dDef time3d;

void time3dInit() {
    // Replacing the whole record also sets every counter to 0.
    time3d = {.running = true};
}

void write3dTime(std::string_view title) {
    time3d.running = false;
    // Appending keeps earlier reports. If the file cannot be opened, the writes below have no
    // effect.
    std::ofstream report("3dtime.txt", std::ios::app);
    report << fmt::format("time3d :  date: {:%a %b %e %H:%M:%S %Y}\n\n  {}\n",
                          fmt::localtime(std::time(nullptr)), title);
    const std::pair<std::string_view, std::uint32_t> counters[] = {
        {"Nb. Polygons", time3d.nbPolygons},
        {"Transform time", time3d.transformTime},
        {"Project time", time3d.projectTime},
        {"Sort time", time3d.sortTime},
        {"Clip time", time3d.clipTime},
        {"Scan time", time3d.scanTime},
        {"Flat draw time", time3d.flatTime},
        {"Gouraud draw time", time3d.gouraudTime},
        {"Texture draw time", time3d.textureTime},
        {"Total draw time", time3d.totalTime},
    };
    for (const auto& [label, value] : counters) {
        report << fmt::format("  {} : {}\n", label, value);
    }
    report << "\n\n";
}

} // namespace vandrel

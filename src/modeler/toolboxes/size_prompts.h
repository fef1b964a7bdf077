#pragma once

#include "base/io/operation_log.h"
#include "gui/dialogs/prompts.h"
#include "render3d/math/vector.h"

namespace vandrel {

/// The divisions of a box or a lattice along x, y and z, as typed.
[[nodiscard]] inline std::array<int, 3> askBoxDivisions(const std::string& title) {
    return askInts(title, {{"Number of subdivision on X :", 1},
                           {"Number of subdivision on Y :", 1},
                           {"Number of subdivision on Z :", 1}});
}

[[nodiscard]] inline std::array<int, 2> askGridDivisions() {
    return askInts("Add Grid", {{"Number of subdivision on X :", 1}, {"Number of subdivision on Y :", 1}});
}

/// Writes three whole numbers to the log, in the form of a vector.
inline void logTriple(std::string_view label, std::array<int, 3> numbers) {
    const auto at = [&](int index) { return static_cast<float>(numbers[index]); };
    addVectorModelerLogFile(label, vector3dDef{at(0), at(1), at(2)});
}

} // namespace vandrel

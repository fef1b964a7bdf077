#pragma once

#include "generators/plant/lsystem.h"

namespace vandrel {

struct lsystemSegmentDef {
    int start = 0; ///< A node index, like `end`.
    int end = 0;
    float diameter = 0;
};

struct lsystemLeafDef {
    vector3dDef position;
    vector3dDef heading;
    vector3dDef side;
    int symbol = 0; ///< An index into the L-system's symbols.
};

/// The skeleton of a plant. Node 0 is the origin.
struct lsystemTreeDef {
    std::vector<vector3dDef> nodes;
    std::vector<lsystemSegmentDef> segments;
    std::vector<lsystemLeafDef> leaves;
};

/// Reads `text` with a turtle that starts upward along y:
///   F    draws a segment            * /  thicken and thin
///   + -  pitch up and down          < >  roll
///   & ^  turn left and right        |    turns back
///   [ ]  save and restore the turtle
/// Any other character places the leaf that it names, if any. Reseeds `vdRand` with the plant's seed.
[[nodiscard]] lsystemTreeDef lsystemBuildTree(const lsystemDef& lsystem, std::string_view text);

} // namespace vandrel

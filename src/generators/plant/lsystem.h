#pragma once

#include "render3d/mesh/obj3d.h"

#include <optional>
#include <string>
#include <string_view>

namespace vandrel {

struct lsystemRuleDef {
    char predecessor = 0;
    std::string successor; ///< Empty deletes the character.

    bool operator==(const lsystemRuleDef&) const = default;
};

/// A leaf: the shape that is placed wherever `symbol` stands in the final string.
struct lsystemSymbolDef {
    char symbol = 0;
    obj3dDef object;
    vector3dDef origin;    ///< The point of `object` that touches the branch.
    vector3dDef direction; ///< The unit direction of `object` that is turned onto the turtle's heading.
};

/// A plant. Of several rules or symbols for one character only the first counts. Variations and random
/// spreads are percentages.
struct lsystemDef {
    std::vector<lsystemRuleDef> rules;
    std::vector<lsystemSymbolDef> symbols;
    std::uint32_t seed = 0;
    float deltaAngle = 0; ///< Degrees.
    int angleRandom = 0;
    float length = 0;
    int lengthVariation = 0; ///< The shrinking after each segment.
    int lengthRandom = 0;
    float diameter = 0;
    int diameterVariation = 0; ///< The change at each "*" and "/".
    int diameterRandom = 0;
    rgbValue color = 0;
    midmapPtr texture; ///< Stored and shown, but not mapped onto the branches. May be null.
    std::string axiom;
    int generations = 0;
};

void lsystemAddRule(lsystemDef& lsystem, char predecessor, std::string successor);
void lsystemAddSymbol(lsystemDef& lsystem, lsystemSymbolDef symbol);

/// These remove the first entry for the character, if there is one.
void lsystemDelRule(lsystemDef& lsystem, char predecessor);
void lsystemDelSymbol(lsystemDef& lsystem, char symbol);

/// One line "F->successor" for each rule.
[[nodiscard]] std::string lsystemRulesToText(const lsystemDef& lsystem);

constexpr std::size_t maxLsystemLength = 1'000'000;

/// `text` with every character replaced by its rule. None when that is longer than `maxLsystemLength`.
[[nodiscard]] std::optional<std::string> lsystemComputeNextGeneration(const lsystemDef& lsystem,
                                                                      std::string_view text);

/// The axiom after all generations. None when it outgrows the limit on the way, or takes too long.
[[nodiscard]] std::optional<std::string> lsystemFinalString(const lsystemDef& lsystem);

} // namespace vandrel

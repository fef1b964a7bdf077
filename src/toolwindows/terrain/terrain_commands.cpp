/*
 * Holds the table of terrain commands and the functions behind them. Each one works on the stack
 * and look passed to it, asking for its own numbers first, and relies on the caller to have
 * checked `fieldsNeeded`. The brush is the one thing kept here between calls: one command shapes
 * it in the curve window, and `applyTerrainBrush` later puts it on a field at the place the user
 * presses.
 */
#include "toolwindows/terrain/terrain_commands.h"

#include "base/core/limits.h"
#include "generators/terrain/random_terrain.h"
#include "generators/terrain/terrain_operations.h"
#include "geometry/builders/height_mesh.h"
#include "gui/dialogs/prompts.h"
#include "toolwindows/terrain/curve_window.h"
#include "toolwindows/terrain/voxel_window.h"

namespace vandrel {

namespace {

/// Empty for no brush. Not a `polygon2dDef`, whose tracked block must not live until exit.
std::vector<point2dDef> rememberedBrush;

struct filterRowDef {
    const char* name = nullptr;
    kernelDef<5> kernel;
};

constexpr filterRowDef filterRows[] = {
    {"low Soften", lowSoften},
    {"high Soften", highSoften},
    {"medium Sharpen", mediumSharpen},
    {"soft Sharpen", softSharpen},
    {"diagonal Shatter", diagonalShatter},
    {"horizontal Blur", horizontalBlur},
    {"vertical Blur", verticalBlur},
};

// Takes the size of the present top field where there is one, and asks only when the stack is
// empty. That is why this command needs no fields and tests for null itself.
void pushFlat(terrainWorkDef& work) {
    if (const heightfieldDef* top = work.stack.top()) {
        work.stack.pushNew(top->width, top->height);
    } else {
        constexpr numberRuleDef width = rangeRule("The width", 2, maxImageSide);
        constexpr numberRuleDef height = rangeRule("The height", 2, maxImageSide);
        const auto [columns, rows] =
            askInts("Height Field Size", {{"width :", 64, width}, {"height :", 64, height}});
        // Each side has already passed its own rule, but two permitted sides can still make too
        // large a field together. The refusal is worded by the number of mesh faces.
        if (!heightfieldSizeFits(columns, rows)) {
            warnRefused("Height Field Size", "No height field of this size is made.",
                        meshSizeRefusal(heightMeshFaceCount(columns, rows)));
            return;
        }
        work.stack.pushNew(columns, rows);
    }
}

void setRandomHills(terrainWorkDef& work) {
    // The fields come back as text in the order of the list, so the names on the left must keep
    // that order. The clock only supplies the suggested seed, which the user may replace.
    const auto [low, high, frequency, seed] =
        askTexts("Height Field Set", {{"min height :", -1},
                                      {"max height :", 1},
                                      {"frequency :", 10},
                                      {"seed :", static_cast<int>(clockSeed())}});
    heightfieldSet(*work.stack.top(), typedFloat(low), typedFloat(high), typedInt(frequency), typedInt(seed));
}

void perturb(terrainWorkDef& work) {
    heightfieldPertub(*work.stack.top(), askInt("Height Field Pertub", "Perturbation amplitude :", 2));
}

void filter(terrainWorkDef& work) {
    std::vector<std::string> names;
    std::ranges::transform(filterRows, std::back_inserter(names), &filterRowDef::name);
    // The names are listed in the order of `filterRows`, so the chosen index finds the kernel
    // directly. No choice leaves the field as it is.
    if (const std::optional<int> chosen = selectWinOpen("Height Field Filter", "Ok", "", names)) {
        heightfieldFilter(*work.stack.top(), filterRows[*chosen].kernel);
    }
}

void addIfHigher(terrainWorkDef& work) {
    const float threshold = askFloat("Height Field Add", "Add if height is greater than :", 0);
    // The threshold is captured because `combineTopTwo` passes just the two fields, the top one
    // being the one changed.
    work.stack.combineTopTwo([&](heightfieldDef& top, const heightfieldDef& second) {
        heightfieldAddIfHigher(top, second, threshold);
    });
}

void increase(terrainWorkDef& work) {
    heightfieldInc(*work.stack.top(), askFloat("Height Field Increase", "height to add :", 0));
}

void scale(terrainWorkDef& work) {
    // A factor of 0 flattens the field for good.
    heightfieldScale(*work.stack.top(),
                     askFloat("Height Field Scale", "factor :", 1, nonZeroRule("The factor")));
}

void shapeBrush(terrainWorkDef& /*work*/) {
    // Starts from the window's default profile, not from the remembered brush. Cancel gives an
    // empty profile, which clears the brush, and presses on the map then do nothing until another
    // is shaped.
    const polygon2dDef profile = curveEditWinOpen().value_or(polygon2dDef{});
    rememberedBrush.assign(profile.points.begin(), profile.points.end());
}

void flyOver(terrainWorkDef& work) {
    // The factor 1 asks for one texel per sample, as the voxel window needs. The finished field is
    // a temporary that lives until the call returns, which is after the window closes.
    voxelWinOpen(finishedTerrain(*work.stack.top(), work.look, 1));
}

// The number is the count of fields that the function uses without a test. It must be raised along
// with the function's needs: 2 for what combines or swaps, 0 only for what copes with an empty
// stack.
constexpr terrainCommandDef commands[] = {
    {"new", 0, pushFlat},
    {"set", 1, setRandomHills},
    {"ptb", 1, perturb},
    {"flt", 1, filter},
    {"ero", 1, [](terrainWorkDef& work) { weatherTerrain(*work.stack.top()); }},
    {"Add", 2, [](terrainWorkDef& work) { work.stack.combineTopTwo(heightfieldAdd); }},
    {"Mul", 2, [](terrainWorkDef& work) { work.stack.combineTopTwo(heightfieldMult); }},
    {"addi", 2, addIfHigher},
    {"Inc", 1, increase},
    {"Scl", 1, scale},
    {"Swp", 2, [](terrainWorkDef& work) { work.stack.swapTopTwo(); }},
    {"Del", 1, [](terrainWorkDef& work) { work.stack.removeTop(); }},
    {"Dup", 1, [](terrainWorkDef& work) { work.stack.duplicateTop(); }},
    {"Drw", 0, shapeBrush},
    {"View", 1, flyOver},
};

} // namespace

std::span<const terrainCommandDef> terrainCommands() {
    return commands;
}

bool applyTerrainBrush(heightfieldDef& field, int column, int row) {
    if (rememberedBrush.empty()) {
        return false;
    }
    // The remembered points are copied into a polygon made for this call, so the brush itself
    // stays unchanged for the next press.
    heightfieldDraw(field, {{rememberedBrush.begin(), rememberedBrush.end()}}, column, row);
    return true;
}

} // namespace vandrel

/*
 * Times redraws, picks, key commands, rectangle selections and drag steps in a view of one large
 * grid. A `workDef` describes the work, and `secondsOf` builds a rig for it, selects everything,
 * starts a drag if asked and then times the events or a redraw. `growth` compares 1,000,000 faces
 * with 100,000, while `againstRedraw` compares a drag step with a plain redraw at the larger size.
 */
#include "bench/support/figures.h"
#include "editview/interaction/selecting.h"
#include "support/editview/view_rig.h"

namespace vandrel {
namespace {

using enum selectionKind;

constexpr int manyFaces = 1'000'000;
// Linear work gives 10 and work of order n log n gives 12, as 10 x 6 / 5, so both pass; quadratic
// work would give 100.
constexpr double mostGrowth = 15;

/// Something done in a view of one grid that has all its elements of a kind selected.
struct workDef {
    actionCode action = actionCode::objectSelect;
    selectionKind kind = objects;
    viewDrawType drawType = viewDrawType::wireVisible;
    std::vector<eventDef> events; ///< None for a plain redraw.
    bool duringDrag = false;      ///< Whether the first vertex is being held.
};

double secondsOf(const workDef& work, int faceCount) {
    viewRig rig;
    editObj3dDef& grid = rig.add(sampleGrid(faceCount));
    rig.view.drawType = work.drawType;
    // Runs once by hand before a drag can start, and again as the setup of the timing, because a
    // pick or an invert leaves another selection behind.
    const auto selectEverything = [&] {
        rig.use(work.action, work.kind, &grid, {0});
        selectAll(rig.document);
    };
    const auto perform = [&] {
        for (const eventDef& event : work.events) {
            ed3ddrawEvent(rig.view, event);
        }
        if (work.events.empty()) {
            ed3ddrawDraw(rig.view);
        }
    };
    double seconds = 0;
    rig.gui.run([&] {
        selectEverything();
        if (work.duringDrag) {
            // Objects are held by the grid's centre, other kinds by its first vertex. `rig.at`
            // turns the point into the view coordinates that the press event needs.
            const pointDef held = rig.at(work.kind == objects ? grid.center : grid.mesh.vertices[0].local);
            ed3ddrawEvent(rig.view, {.type = eventType::press, .x = held.x, .y = held.y});
        }
        seconds = bestSeconds(perform, selectEverything);
    });
    return seconds;
}

figureDef growth(const std::string& name, const workDef& work) {
    // `work` is copied into the closure, since the figure is measured after the `workDef` passed
    // in is gone.
    return {.name = name + ": 1,000,000 faces against 100,000", .limit = mostGrowth, .measure = [work] {
                return growthRatio([&](int faceCount) { return secondsOf(work, faceCount); }, manyFaces,
                                   manyFaces / 10);
            }};
}

figureDef redrawGrowth(viewDrawType type) {
    // The enum's value is the index into `drawTypeList`, so the two must keep the same order.
    return growth("redraw in \"" + std::string(drawTypeList[static_cast<int>(type)]) + "\"",
                  {.action = actionCode::vertexSelect, .kind = vertices, .drawType = type});
}

figureDef againstRedraw(const std::string& name, const workDef& work) {
    return {.name = name + " against a redraw", .limit = 2, .measure = [work] {
                // The redraw side takes over the action and the kind alone; its empty event list
                // is what makes `secondsOf` draw.
                return bestRatio(
                    [&] { return secondsOf(work, manyFaces); },
                    [&] { return secondsOf({.action = work.action, .kind = work.kind}, manyFaces); });
            }};
}

// `click` and `sweep` must stand above `figures`, which copies them while it is initialized;
// within a file that goes from top to bottom.
const std::vector<eventDef> click = {{eventType::press, 280, 280}, {eventType::release, 280, 280}};
const std::vector<eventDef> sweep = {
    {eventType::press, 100, 100}, {eventType::move, 450, 450}, {eventType::release, 450, 450}};

workDef dragStep(actionCode action, selectionKind kind) {
    // Holds the move alone: `secondsOf` sends the press beforehand, outside the time taken.
    return {.action = action, .kind = kind, .events = {{eventType::move, 300, 300}}, .duringDrag = true};
}

const figureTable figures = {
    redrawGrowth(viewDrawType::wireAll),
    redrawGrowth(viewDrawType::wireVisible),
    redrawGrowth(viewDrawType::wireHidden),
    redrawGrowth(viewDrawType::flatShaded),
    redrawGrowth(viewDrawType::textured),
    redrawGrowth(viewDrawType::border),
    growth("face pick", {.action = actionCode::faceSelect, .kind = faces, .events = click}),
    growth("vertex pick", {.action = actionCode::vertexSelect, .kind = vertices, .events = click}),
    growth("select all", {.kind = faces, .events = {{eventType::key, 100, 100, 'a'}}}),
    growth("invert", {.kind = vertices, .events = {{eventType::key, 100, 100, 'i'}}}),
    growth("face rectangle", {.action = actionCode::faceRectangle, .kind = faces, .events = sweep}),
    growth("vertex rectangle", {.action = actionCode::vertexRectangle, .kind = vertices, .events = sweep}),
    growth("vertex drag step", dragStep(actionCode::vertexMove, vertices)),
    againstRedraw("object drag step", dragStep(actionCode::objectTranslate, objects)),
    againstRedraw("vertex drag step", dragStep(actionCode::vertexMove, vertices)),
    againstRedraw("face scale step", dragStep(actionCode::faceScale, faces)),
};

} // namespace
} // namespace vandrel

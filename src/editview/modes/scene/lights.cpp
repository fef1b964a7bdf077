// Adding, removing and moving the document's lights.

#include "editview/draw/marks.h"
#include "editview/modes/mode_kit.h"
#include "gui/graphics/markers.h"

namespace vandrel {
namespace {

// Adds, removes and drags lights in the document's own list, one mode for each. Removing and
// dragging find their light through pickLight, by its position on the screen. Adding and removing
// finish at the press, while a drag writes the position at each move and leaves the release only
// to log and report it.
std::optional<int> pickLight(const ed3dDrawDef& view, pointDef pointer) {
    return pickPoint(view, pointer, view.document->lights,
                     [](const light3dDef& light) { return light.position.local; });
}

pressResult addLight(ed3dDrawDef& view, pointDef press) {
    auto& lights = view.document->lights;
    // The empty vector is the origin, so the new light lies at the origin's depth in this view.
    const vector3dDef position = snappedAtDepthOf(view, press, {});
    // The new light becomes number 0, and the index of each earlier one goes up by one.
    lights.insert(lights.begin(), {.position = {.local = position}});
    addVectorModelerLogFile("light: add light at : ", position);
    view.host.redrawViews();
    reportPoint(view, position);
    return noDrag;
}

pressResult removeLight(ed3dDrawDef& view, pointDef press) {
    auto& lights = view.document->lights;
    // The last light can't be removed: with one left, a press on it does nothing.
    if (const auto light = pickLight(view, press); light && lights.size() > 1) {
        // The log line reads the position, so it must come before the erase.
        addVectorModelerLogFile("light: delete light at : ", lights[*light].position.local);
        lights.erase(lights.begin() + *light);
        view.host.redrawViews();
    }
    return noDrag;
}

pressResult dragLight(ed3dDrawDef& view, pointDef press) {
    const auto light = pickLight(view, press);
    if (!light) {
        return noDrag;
    }
    vector3dDef& position = view.document->lights[*light].position.local;
    // The depth comes from the position at the press, since the live one is overwritten at each
    // move.
    const auto move = [&, start = position](pointDef pointer) {
        showRubberBand(view, [=] { xorStar(pointer.x, pointer.y, starHalfSize); });
        position = snappedAtDepthOf(view, pointer, start);
        reportPoint(view, position, "light:");
    };
    const auto release = [&](const dragEndDef&) {
        addVectorModelerLogFile("light: set light pos at : ", position);
        reportPoint(view, position, "light:");
    };
    return dragDef{move, release};
}

} // namespace

const modeHandlerDef ed3ddrawLightMoveEv = {.press = dragLight};
const modeHandlerDef ed3ddrawLightAddEv = {.press = addLight};
const modeHandlerDef ed3ddrawLightDeleteEv = {.press = removeLight};

} // namespace vandrel

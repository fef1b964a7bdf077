// Selecting, placing and dragging the components of the blob being built. Only spheres can be picked.

#include "base/core/numbers.h"
#include "document/editing/builders.h"
#include "document/editing/grid_snap.h"
#include "editview/handles.h"
#include "editview/interaction/selecting.h"
#include "editview/modes/mode_kit.h"
#include "gui/core/event_loop.h"
#include "gui/dialogs/prompts.h"

#include <numeric>

namespace vandrel {
namespace {

// Edits the blob under construction in five modes: select, add, type values, drag and duplicate.
// They share the blob of the document's blobTool and the document's selection, whose elements here
// hold a component index and no object. A press looks for a sphere with pickSphere, and drags of
// selected components then go through dragComponents, which works from a copy of the blob taken at
// the press. Drags and typed values call updateBlobPreview after the change, so that the preview
// follows the components.
constexpr float newStrength = 2;

blobDef& blobOf(const ed3dDrawDef& view) {
    return *view.document->blobTool.blob;
}

std::vector<int> everyComponent(const ed3dDrawDef& view) {
    std::vector<int> indices(blobOf(view).count());
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
}

// The null object goes with the way this mode fills the selection: by index, with no object set.
std::vector<int> selectedComponents(const ed3dDrawDef& view) {
    return selectedBelow(*view.document, nullptr, blobOf(view).count());
}

vector3dDef centreHandle(const blobComponentDef& component) {
    return component.centre;
}

/// The first sphere of `candidates` that has its `handle` under the pointer.
std::optional<int> pickSphere(const ed3dDrawDef& view, pointDef pointer, std::vector<int> candidates,
                              vector3dDef (*handle)(const blobComponentDef&) = centreHandle) {
    const auto& components = blobOf(view).components;
    // The list came by value, so dropping the other shapes leaves the caller's list as it was.
    std::erase_if(candidates, [&](int index) { return components[index].type != blobShape::sphere; });
    const auto place =
        pickPoint(view, pointer, candidates, [&](int index) { return handle(components[index]); });
    // The place counts within the filtered list and has to be turned back into a component index.
    // With candidates 0, 1, 2 where 1 is not a sphere, the list becomes 0, 2, and place 1 means
    // component 2.
    return place ? std::optional(candidates[*place]) : std::nullopt;
}

void reportRadius(const ed3dDrawDef& view, const blobComponentDef& sphere) {
    report(view, "{}\nrad={}", coordinateLines(sphere.centre), numberText(sphere.radius));
}

void reportStrength(const ed3dDrawDef& view, const blobComponentDef& sphere) {
    report(view, "{}\nstrength={}", coordinateLines(sphere.centre), numberText(sphere.strength));
}

pressResult selectComponent(ed3dDrawDef& view, pointDef press) {
    if (const auto index = pickSphere(view, press, everyComponent(view))) {
        const clickEffect effect = clickSelect(view.document->selection, {.index = *index});
        addModelerLogFile("blob: {} compo nu {}",
                          effect == clickEffect::replaced ? "unique select"
                          : effect == clickEffect::added  ? "select"
                                                          : "unselect",
                          *index);
        // The radius is reported whatever the click did, even when it took the sphere out of the
        // selection.
        reportRadius(view, blobOf(view).components[*index]);
        view.host.redrawViews();
    }
    return noDrag;
}

void selectEveryComponent(ed3dDrawDef& view, keyCode key) {
    if (key == 'a' || key == 'A') {
        addModelerLogFile("blob: select all");
        // Clearing first keeps components that were already selected from being added a second
        // time.
        view.document->selection.clear();
        for (const int index : everyComponent(view)) {
            view.document->selection.add({.index = index});
        }
        view.host.redrawViews();
    }
}

// The press fixes the centre and the drag sets the radius. A click without a move keeps the radius
// that a new blobComponentDef starts with.
pressResult placeSphere(ed3dDrawDef& view, pointDef press) {
    edit3dDef& document = *view.document;
    const vector3dDef centre = onOriginPlane(view, press);
    addVectorModelerLogFile("blob: add compo, center", centre);
    const int index =
        blobAddComponent(blobOf(view), {.centre = ed3ddrawToGrid(document, centre), .strength = newStrength});
    document.selection.selectOnly({.index = index});
    // The drag keeps this reference into the component list, so components must not be added or
    // removed until it ends.
    blobComponentDef& sphere = blobOf(view).components[index];
    reportRadius(view, sphere);
    return dragDef{.move = [&](pointDef pointer) {
        // Both ends are snapped, so the radius is the distance between two grid points: from a
        // centre at (0, 0, 0) to a pointer at (3, 4, 0) it is 5.
        sphere.radius = vectorLen(ed3ddrawToGrid(document, onOriginPlane(view, pointer)) - sphere.centre);
        updateBlobPreview(document.blobTool);
        reportRadius(view, sphere);
    }};
}

pressResult typeParameters(ed3dDrawDef& view, pointDef press) {
    if (const auto index = pickSphere(view, press, everyComponent(view))) {
        addModelerLogFile("blob: param compo nu {}", *index);
        blobComponentDef& sphere = blobOf(view).components[*index];
        // The five names take the answers in the order of the prompts below, so the two lists must
        // change together.
        const auto [x, y, z, radius, strength] =
            askFloats("Blob Sphere parameters", {{" center x :", sphere.centre.x},
                                                 {"center y :", sphere.centre.y},
                                                 {"center z :", sphere.centre.z},
                                                 {"radius :", sphere.radius},
                                                 {"strenght :", sphere.strength}});
        // This replaces the whole component, so fields not named here go back to their defaults.
        sphere = {.centre = {x, y, z}, .radius = radius, .strength = strength};
        updateBlobPreview(view.document->blobTool);
        reportRadius(view, sphere);
        view.host.redrawViews();
    }
    return noDrag;
}

/// At each move, calls `change(component&, pointer)` on every selected component as it was at the press.
template <class Change>
dragDef dragComponents(ed3dDrawDef& view, int picked, Change change,
                       decltype(&reportRadius) show = reportRadius) {
    reportRadius(view, blobOf(view).components[picked]);
    // The copy of the blob and the list of selected indices are both taken now, at the press. A
    // caller that changes the selection or adds components must do so before calling this.
    return {.move = [=, &view, start = blobOf(view), selected = selectedComponents(view)](pointDef pointer) {
        auto& components = blobOf(view).components;
        for (const int index : selected) {
            // Going back to the press state first keeps moves from adding up: an offset of 3
            // followed by one of 5 ends at 5, not 8.
            components[index] = start.components[index];
            change(components[index], pointer);
        }
        updateBlobPreview(view.document->blobTool);
        show(view, components[picked]);
    }};
}

// One offset is applied to the whole selection, so the components keep their distances from each
// other.
dragDef dragCentres(ed3dDrawDef& view, int picked) {
    const vector3dDef grabbed = blobOf(view).components[picked].centre;
    return dragComponents(view, picked, [&view, grabbed](blobComponentDef& component, pointDef pointer) {
        // The target is snapped but the grabbed centre is not, so the picked sphere lands on the
        // grid. Grabbed at x 1.2 with a target of 3, the offset is 1.8, and another component at x
        // 5 goes to 6.8.
        component.centre += snappedAtDepthOf(view, pointer, grabbed) - grabbed;
    });
}

dragDef dragStrengths(ed3dDrawDef& view, int picked, pointDef press) {
    constexpr float pixelsPerUnit = 10;
    const auto change = [press](blobComponentDef& component, pointDef pointer) {
        // The distance is a factor on the strength at the press: 10 pixels to the right keep it,
        // 20 double it, 0 make it zero, and a pointer to the left changes its sign.
        component.strength *= pixelsRight(press, pointer) / pixelsPerUnit;
    };
    return dragComponents(view, picked, change, reportStrength);
}

// The grabbed sphere and the centroid are taken at the press, so the factor is measured against
// sizes that stay fixed while the drag changes the live ones.
dragDef dragSizes(ed3dDrawDef& view, int picked) {
    const blobComponentDef grabbed = blobOf(view).components[picked];
    const std::vector<int> selected = selectedComponents(view);
    vector3dDef centroid;
    for (const int index : selected) {
        // The selection can't be empty here, since the picked sphere came out of it.
        centroid += blobOf(view).components[index].centre / static_cast<float>(selected.size());
    }
    return dragComponents(view, picked, [=, &view](blobComponentDef& component, pointDef pointer) {
        const vector3dDef reach = snappedAtDepthOf(view, pointer, radiusHandle(grabbed)) - grabbed.centre;
        // The mean of the three coordinates is compared with the old radius: a reach of (3, 3, 3)
        // on radius 2 gives 1.5. The absolute value keeps sizes from turning negative when the
        // pointer crosses the centre.
        const float factor = std::abs((reach.x + reach.y + reach.z) / 3 / grabbed.radius);
        if (component.type == blobShape::sphere) {
            component.radius *= factor;
            // Spheres also spread out from the centroid or close in on it. With the centroid at x
            // 4 and a factor of 1.5, a centre at x 6 goes to 7.
            component.centre = centroid + (component.centre - centroid) * factor;
        } else {
            component.halfSize *= factor;
        }
    });
}

pressResult grabComponents(ed3dDrawDef& view, pointDef press) {
    // Centres are tried before radius handles, so a centre wins where the two overlap on the
    // screen.
    if (const auto picked = pickSphere(view, press, selectedComponents(view))) {
        addModelerLogFile(shiftHeld() ? "blob: strength edit" : "blob: move selected");
        // Shift is read at the press, so letting go of it later doesn't change the kind of drag.
        return shiftHeld() ? dragStrengths(view, *picked, press) : dragCentres(view, *picked);
    }
    if (const auto picked = pickSphere(view, press, selectedComponents(view), radiusHandle)) {
        addModelerLogFile("blob: radius edit");
        return dragSizes(view, *picked);
    }
    return noDrag;
}

pressResult duplicateComponents(ed3dDrawDef& view, pointDef press) {
    addModelerLogFile("blob: duplicate");
    const std::vector<int> sources = selectedComponents(view);
    const auto picked = pickSphere(view, press, sources);
    if (!picked) {
        return noDrag;
    }
    blobDef& blob = blobOf(view);
    const int firstCopy = blob.count();
    // Copies are appended in the order of the sources, so the picked one has the same place among
    // them. With sources 1, 4, 6, a pick of 4 and a first copy at 8, its copy is 9.
    const int pickedCopy =
        firstCopy + static_cast<int>(std::ranges::find(sources, *picked) - sources.begin());
    for (const int source : sources) {
        // The explicit copy means that the argument doesn't refer into the list that the call is
        // adding to.
        blobAddComponent(blob, blobComponentDef(blob.components[source]));
    }
    view.document->selection.clear();
    for (int copy = blob.count() - 1; copy >= firstCopy; --copy) {
        view.document->selection.add({.index = copy});
    }
    // The copies must exist and be selected by now, because the drag records both the blob and the
    // selection here.
    dragDef drag = dragCentres(view, pickedCopy);
    // A click without a move leaves one copy on the grid: the last besides the picked one, if there is any.
    const int lastCopy = blob.count() - 1;
    // With copies 5 to 7, this takes 6 if 7 was picked and 7 otherwise. A single copy at 5 would
    // give 4, which the maximum brings back to 5.
    vector3dDef& centre = blob.components[std::max(lastCopy - (lastCopy == pickedCopy), firstCopy)].centre;
    // The drag already holds its own copy of the blob, so its first move starts again from the
    // centre before this snap.
    centre = ed3ddrawToGrid(*view.document, centre);
    reportRadius(view, {.centre = centre});
    return drag;
}

} // namespace

const modeHandlerDef ed3ddrawBlobSelEv = {.press = selectComponent, .key = selectEveryComponent};
const modeHandlerDef ed3ddrawBlobAddEv = {.press = placeSphere};
const modeHandlerDef ed3ddrawBlobParamEv = {.press = typeParameters};
const modeHandlerDef ed3ddrawBlobMoveEv = {.press = grabComponents};
const modeHandlerDef ed3ddrawBlobDupEv = {.press = duplicateComponents};

} // namespace vandrel

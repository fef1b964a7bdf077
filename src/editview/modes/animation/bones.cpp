// Selecting, shaping and adding bones, and linking vertices to them.

#include "editview/draw/marks.h"
#include "editview/handles.h"
#include "editview/interaction/selecting.h"
#include "editview/modes/mode_kit.h"
#include "gui/dialogs/prompts.h"

namespace vandrel {
namespace {

editObj3dDef& animatedObject(const ed3dDrawDef& view) {
    return *view.document->animation.object;
}

/// The newest selected bone, or else the root.
bone3dDef& currentBone(const ed3dDrawDef& view) {
    // The selection stores bone ids, not places in the bone list, so the bone is looked up by id.
    // An id that the skeleton no longer has also falls back to the root.
    const selectionDef& selection = view.document->selection;
    skeletonDef& skeleton = animatedObject(view).skeleton;
    bone3dDef* selected = selection.empty() ? nullptr : skeleton.find(selection.front().index);
    return selected != nullptr ? *selected : skeleton.root();
}

pressResult selectBone(ed3dDrawDef& view, pointDef press) {
    editObj3dDef& object = animatedObject(view);
    // The pick yields a place in the bone list, which is good only for reading the bone here; what
    // goes into the selection is its id, as currentBone expects.
    if (const auto place = pickPoint(view, press, object.skeleton.bones, boneMarker)) {
        const bone3dDef& bone = object.skeleton.bones[*place];
        clickSelect(view.document->selection, {.object = &object, .index = bone.id});
        view.host.refresh();
        reportPoint(view, bone.center, "bone :");
    }
    return noDrag;
}

/// Keeps the X axis as near to the old one as it can. A bone without length keeps its axes.
void stretchBone(bone3dDef& bone, vector3dDef start, vector3dDef tip) {
    constexpr float vanishing = 1e-3F;
    bone.center = start;
    bone.length = vectorLen(tip - start);
    // With both ends on one point there is no direction to normalise, so the old axes stay and
    // only the centre and length change.
    if (bone.length > 0) {
        bone.zAxis = vectorNorm(tip - start);
        // Removes the part of an axis that runs along the new Z. With Z = (0, 0, 1), the axis
        // (0.6, 0, 0.8) becomes (0.6, 0, 0).
        const auto across = [&](vector3dDef axis) { return axis - bone.zAxis * vectorDot(axis, bone.zAxis); };
        // If the bone now points along its old X axis, almost nothing of X is left to normalise.
        // The old Y, at right angles to X, then takes its place.
        bone.xAxis = vectorNorm(across(vectorLen(across(bone.xAxis)) > vanishing ? bone.xAxis : bone.yAxis));
        bone.yAxis = vectorCross(bone.zAxis, bone.xAxis);
    }
}

pressResult dragBone(ed3dDrawDef& view, pointDef press) {
    enum handleIndex { marker, start, tip };
    bone3dDef& bone = currentBone(view);
    // The order must match handleIndex, because the picked place is compared with its names.
    // Picking the last hit lets the tip win over the start where they coincide, so a bone without
    // length can be pulled out again.
    const std::array handles = {boneMarker(bone), bone.center, bone.tip()};
    const auto grabbed = pickPoint(view, press, handles, std::identity(), {.rule = pickRule::last});
    // currentBone falls back to the root, so the empty selection needs its own test; otherwise a
    // press could drag a root that nobody selected.
    if (!grabbed || view.document->selection.empty()) {
        return noDrag;
    }
    // The handles are copied as they were at the press, and each move is worked out from them, so
    // steps do not add up. The bone itself is held by reference and must stay in place until the
    // drag ends.
    return dragDef{.move = [=, &view, &bone](pointDef pointer) {
        const vector3dDef target = snappedAtDepthOf(view, pointer, handles[*grabbed]);
        if (*grabbed == marker) {
            // Shifts the start by as much as the marker moved. Length and axes are untouched, so
            // the whole bone moves along; the other two handles keep the opposite end fixed
            // instead.
            bone.center = handles[start] + (target - handles[marker]);
        } else if (*grabbed == start) {
            stretchBone(bone, target, handles[tip]);
        } else {
            stretchBone(bone, handles[start], target);
        }
        reportPoint(view, *grabbed == tip ? target : bone.center, "bone :");
    }};
}

void spinBone(ed3dDrawDef& view, keyCode key) {
    if ((key == 'r' || key == 'R') && !view.document->selection.empty()) {
        bone3dDef& bone = currentBone(view);
        bone.xAxis = vectorNorm(vectorTransform(bone.xAxis, axeRotate(bone.zAxis, 1)));
        // Derived again from Z and the turned X, not turned by itself, so that the axes stay at
        // right angles over many key presses.
        bone.yAxis = vectorCross(bone.zAxis, bone.xAxis);
        view.host.redrawViews();
        reportPoint(view, bone.xAxis, "bone x:");
    }
}

pressResult drawBone(ed3dDrawDef& view, pointDef press) {
    const vector3dDef start = snappedAtDepthOf(view, press, currentBone(view).center);
    const auto move = [&view, start](pointDef pointer) {
        const vector3dDef tip = snappedAtDepthOf(view, pointer, start);
        // The ends and the projection are captured by value, so the band can be drawn again
        // exactly as before, whatever the pointer has done since.
        showRubberBand(view, [=, projection = viewProjection(view)] { invertLine(projection, start, tip); });
        reportPoint(view, tip, "bone :");
    };
    const auto release = [&view, start](const dragEndDef& end) {
        // A press without a move gives a bone whose tip is its start.
        const vector3dDef tip = end.lastMove ? snappedAtDepthOf(view, *end.lastMove, start) : start;
        const std::string name = askString("New Bone", "Bone name :", "bone");
        editObj3dDef& object = animatedObject(view);
        // The current bone's id is read before the selection changes. The new bone then becomes
        // current, so the next press takes its depth from there.
        const boneId added = addBone3d(object.skeleton, currentBone(view).id, start, tip, name);
        view.document->selection.selectOnly({.object = &object, .index = added});
        view.host.refresh();
        reportPoint(view, tip, "bone :");
    };
    return dragDef{move, release};
}

/// The link of the current bone whose vertex is nearest under the pointer, or null.
attachmentDef* pickAttachment(const ed3dDrawDef& view, pointDef pointer) {
    const obj3dDef& mesh = animatedObject(view).mesh;
    std::vector<attachmentDef*> links;
    for (attachmentDef& link : currentBone(view).attachments) {
        // A link may name a vertex that the mesh does not have; reading its position would run
        // past the vertex list.
        if (link.vertex < mesh.nbVertex()) {
            links.push_back(&link);
        }
    }
    const auto positionOf = [&](const attachmentDef* link) { return mesh.vertices[link->vertex].local; };
    const auto place = pickPoint(view, pointer, links, positionOf, {.rule = pickRule::nearest});
    return place ? links[*place] : nullptr;
}

void commitLinks(const ed3dDrawDef& view) {
    // Runs over the whole skeleton after each change of a link, and before the count is reported,
    // so the number shown is the one after normalising.
    bone3dNormalizeWeights(animatedObject(view).mesh, animatedObject(view).skeleton);
    view.host.redrawViews();
    report(view, "bone :\nnb pts={}", currentBone(view).attachments.size());
}

pressResult toggleLink(ed3dDrawDef& view, pointDef press) {
    if (attachmentDef* link = pickAttachment(view, press)) {
        // An existing link is looked for first, which makes a click on a linked vertex loosen it
        // and a click on another vertex attach it. The weight is set to 0 and the rest is left to
        // commitLinks.
        link->weight = 0;
        commitLinks(view);
    } else if (const auto vertex =
                   pickVertex(view, press, animatedObject(view).mesh.vertices, {.rule = pickRule::nearest})) {
        bone3dAttachVertex(currentBone(view), *vertex);
        commitLinks(view);
    }
    return noDrag;
}

pressResult typeLinkWeight(ed3dDrawDef& view, pointDef press) {
    if (attachmentDef* link = pickAttachment(view, press)) {
        // A negative entry becomes 0. Normalising follows, so the stored weight can differ from
        // the typed one.
        link->weight = std::max(askFloat("Bone", "weight of the link bone-vertex :", link->weight), 0.0F);
        commitLinks(view);
    }
    return noDrag;
}

} // namespace

// A const at namespace scope is private to its file unless declared extern before; handlers.h must
// be visible here, or the mode table would not link.
const modeHandlerDef ed3ddrawAnimSelectEv = {.press = selectBone};
const modeHandlerDef ed3ddrawAnimMoveEv = {.press = dragBone, .key = spinBone};
const modeHandlerDef ed3ddrawAnimAddEv = {.press = drawBone};
const modeHandlerDef ed3ddrawAnimAttachEv = {.press = toggleLink};
const modeHandlerDef ed3ddrawAnimWeightEv = {.press = typeLinkWeight};

} // namespace vandrel

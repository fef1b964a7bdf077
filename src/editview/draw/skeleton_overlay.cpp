/*
 * Draws the bones of the animated object over a view in one of two forms, chosen once per call
 * from the current action. The posed form moves each bone by its own matrix, while the rest form
 * colours bones by the selection and adds handles to the selected ones. Both turn a bone into a
 * temporary mesh and hand it to the wire drawing, so the skeleton itself is only read.
 */
#include "editview/draw/skeleton_overlay.h"

#include "editview/draw/marks.h"
#include "editview/draw/wire_mesh.h"
#include "editview/edited_items.h"
#include "editview/handles.h"

namespace vandrel {
namespace {

bool boneInSelected(const edit3dDef& document, const bone3dDef& bone) {
    return document.selection.kind == selectionKind::bones &&
           document.selection.contains(document.animation.object, bone.id);
}

bool fatherOfSelected(const edit3dDef& document, const bone3dDef& father) {
    return std::ranges::any_of(document.animation.object->skeleton.bones, [&](const bone3dDef& bone) {
        return bone.parent == father.id && boneInSelected(document, bone);
    });
}

obj3dPtr boneShape(const bone3dDef& bone, const matrix3dDef& pose = {}) {
    obj3dPtr shape = boneObj3d(bone);
    transformObject(*shape, pose);
    // Drops the bounding spheres, which an iso view would otherwise draw as circles around the
    // bone.
    shape->bounds.clear();
    return shape;
}

void drawPosedBone(const ed3dDrawDef& view, const bone3dDef& bone) {
    setColor(colors::blue);
    drawWireMesh(view, *boneShape(bone, bone.matrix), wireStyle::all);
    setColor(colors::magenta);
    markBox(viewProjection(view), posedTip(bone));
}

void drawBoneHandles(const viewProjection& projection, const edit3dDef& document, const bone3dDef& bone) {
    constexpr float axisLength = 3;
    const auto drawAxis = [&](vector3dDef axis, char letter, colorIndex color) {
        setColor(color);
        markLine(projection, bone.center, bone.center + axis * axisLength);
        markLetter(projection, bone.center + axis * axisLength, letter);
    };
    drawAxis(bone.xAxis, 'x', colors::cyan);
    drawAxis(bone.yAxis, 'y', colors::red);
    setColor(colors::yellow);
    markBox(projection, bone.center);
    markBox(projection, bone.tip());
    // Relies on the order of the enumerators: the actions from boneAttach to boneWeight also mark
    // the attached vertices.
    if (isBetween(document.action, actionCode::boneAttach, actionCode::boneWeight)) {
        const obj3dDef& mesh = document.animation.object->mesh;
        for (const attachmentDef& attachment : bone.attachments) {
            // An attachment whose index is past the end of the mesh is skipped rather than read.
            if (attachment.vertex < mesh.nbVertex()) {
                markBox(projection, mesh.vertices[attachment.vertex].local);
            }
        }
    }
}

void ed3ddrawDrawBone(const ed3dDrawDef& view, const bone3dDef& bone) {
    const edit3dDef& document = *view.document;
    const viewProjection projection(view);
    const bool selected = boneInSelected(document, bone);
    // A selected bone gets handleColor(true), the direct father of a selected one
    // handleColor(false), and the rest blue. A grandfather stays blue, because only the immediate
    // parent is compared.
    setColor(selected || fatherOfSelected(document, bone) ? handleColor(selected) : colors::blue);
    drawToolMesh(view, *boneShape(bone));
    if (selected) {
        drawBoneHandles(projection, document, bone);
    }
    setColor(colors::magenta);
    markBox(projection, boneMarker(bone));
}

} // namespace

void drawSkeleton(const ed3dDrawDef& view) {
    const actionCode action = view.document->action;
    const bool isOptional = action == actionCode::pose || action == actionCode::playback;
    if (!hasSkeleton(*view.document) || (isOptional && !view.bonesShown)) {
        return;
    }
    // Keyframes uses the posed form too but is not optional, so bonesShown hides nothing there.
    const auto draw = isOptional || action == actionCode::keyframes ? drawPosedBone : ed3ddrawDrawBone;
    for (const bone3dDef& bone : view.document->animation.object->skeleton.bones) {
        draw(view, bone);
    }
}

} // namespace vandrel

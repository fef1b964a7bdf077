/*
 * Lets the user choose a plane on behalf of another command, then carries that command on.
 * startPlanePick sets the selection aside in savedSelection, switches to picking faces and notes
 * the asking command in requestingAction. The panel's callbacks then settle on a coordinate plane,
 * the picked face or a cancel, and usePlane branches on the noted request. Sticking two faces
 * passes through selFaceOkCallback twice, the first time just to remember a face. endPick puts the
 * old selection back, so it has to run before work that reads the selected objects.
 */
#include "modeler/toolboxes/plane_pick.h"

#include "base/io/operation_log.h"
#include "document/editing/object_ops.h"
#include "document/editing/undo.h"
#include "geometry/operations/plane_cut.h"
#include "modeler/icons/tool_icons.h"
#include "modeler/toolboxes/path_requests.h"
#include "modeler/toolboxes/tool_tables.h"

namespace vandrel {

namespace {

using enum actionCode;

/// The polygon that a polygon cut starts from, before it is moved onto the picked plane.
using cutOutlineDef = std::array<vector3dDef, 3>;

// These objects serve as template arguments of selFacePlaneCallback, which takes them by reference
// and therefore needs them to have static storage.
struct coordinatePlaneDef {
    std::string_view name;
    vector3dDef normal;
    cutOutlineDef outline;
};

// In each of these outlines the nonzero corners have no component along the normal: (10, 10, 0)
// and (10, -10, 0) both give 0 against (0, 0, 1).
constexpr coordinatePlaneDef xyPlane = {"xy", {0, 0, 1}, {{{10, 10, 0}, {}, {10, -10, 0}}}};
constexpr coordinatePlaneDef yzPlane = {"yz", {1, 0, 0}, {{{0, 10, 10}, {}, {0, 10, -10}}}};
constexpr coordinatePlaneDef xzPlane = {"xz", {0, 1, 0}, {{{10, 0, 10}, {}, {10, 0, -10}}}};
constexpr cutOutlineDef outlineOnFace = {{{10, 10, 10}, {}, {-10, -10, -10}}};

// Leaves one element selected at its default index, so there is a pick before the user clicks. An
// object without faces leaves the selection empty, which selFaceOkCallback handles as a cancel.
void pickOn(edit3dDef& document, editObj3dDef& object) {
    document.selection.clear();
    document.selection.kind = selectionKind::faces;
    if (!object.mesh.faces.empty()) {
        document.selection.add({.object = &object});
    }
}

// The exchange also empties savedSelection. The kind is set after it, because the restored
// selection overwrites the whole of the current one. Clearing firstStickFace drops the object
// pointer it may hold from a half-finished stick.
void endPick(edit3dDef& document, selectionKind kind, actionCode next) {
    document.selection = std::exchange(document.savedSelection, {});
    document.selection.kind = kind;
    document.firstStickFace = {};
    document.action = next;
}

// Works on document.selection, so the pick must have ended first; during the pick that selection
// holds picked faces instead of the user's objects. One undo step covers all the cuts.
void cutSelectedObjects(edit3dDef& document) {
    edit3dAddUndo(document, undoKind::changed, "Cut Object with a plane", objectSelect);
    for (editObj3dDef* object : document.selection.objects()) {
        editObj3dTakeCut(*object, obj3dPlaneCut(object->mesh, document.pickedPlane));
    }
}

void startPolygonCut(edit3dDef& document, const cutOutlineDef& outline) {
    addModelerLogFile("plane: open cut poly");
    path3dDef path;
    for (const vector3dDef corner : outline) {
        path.polygon.addPoint(projectPoint(corner, document.pickedPlane));
    }
    startPath3d(document, polygonCut, std::move(path), true);
}

/// Goes on with the command that asked for a plane. The stick tool needs faces, so its pick continues.
void usePlane(edit3dDef& document, const plane3dDef& plane, const cutOutlineDef& outline) {
    // Stored ahead of the switch because cutSelectedObjects and startPolygonCut read the plane
    // from the document.
    document.pickedPlane = plane;
    switch (document.requestingAction) {
    case planeCut:
        endPick(document, selectionKind::objects, objectSelect);
        cutSelectedObjects(document);
        break;
    case polygonCut:
        endPick(document, selectionKind::vertices, path3dMove);
        startPolygonCut(document, outline);
        break;
    case vertexPlaneRequest:
        endPick(document, selectionKind::vertices, vertexMoveInPlane);
        break;
    case vertexNormalRequest:
        endPick(document, selectionKind::vertices, vertexMoveAlongNormal);
        break;
    default:
        break;
    }
}

// A row's callback is a plain function pointer that receives nothing but the document, so the
// plane is fixed at compile time, with one function for each.
template <const coordinatePlaneDef& plane>
void selFacePlaneCallback(edit3dDef& document) {
    addModelerLogFile("plane sel : select {} plane", plane.name);
    usePlane(document, {.normal = plane.normal}, plane.outline);
}

void selFaceOkCallback(edit3dDef& document) {
    if (document.selection.empty()) {
        selFaceCancelCallback(document);
        return;
    }
    const selected3dDef picked = document.selection.front();
    addModelerLogFile("plane sel : select face {} plane", picked.index);
    if (document.requestingAction == stickFirstFace) {
        // First of the two rounds of a stick: keep this face and move the pick to the other
        // object. Entry 1 exists because stick3dFacesCallback turns away fewer than two selected
        // elements.
        document.firstStickFace = picked;
        document.requestingAction = stickSecondFace;
        pickOn(document, *document.savedSelection[1].object);
    } else if (document.requestingAction == stickSecondFace) {
        const auto [fixedObject, fixedFace] = document.firstStickFace;
        editObj3dStickFace(*fixedObject, fixedFace, *picked.object, picked.index);
        endPick(document, selectionKind::objects, objectSelect);
    } else {
        usePlane(document, planeOfFace(picked.object->mesh.faces[picked.index]), outlineOnFace);
    }
}

// No row names an action, so what applies is the one the callback left: planePick while a stick
// waits for its second face, otherwise the one given to endPick.
constexpr toolFuncDef planePickRows[] = {
    {.icon = &i_select, .help = "Select a face to define a plane"},
    {},
    {.icon = &i_xyplan, .help = "Select the (xy) plane", .callback = selFacePlaneCallback<xyPlane>},
    {.icon = &i_yzplan, .help = "Select the (yz) plane", .callback = selFacePlaneCallback<yzPlane>},
    {.icon = &i_xzplan, .help = "Select the (xz) plane", .callback = selFacePlaneCallback<xzPlane>},
    {},
    {.icon = &i_ok, .help = "Select the plane define by the selected face", .callback = selFaceOkCallback},
    {.icon = &i_cancel, .help = "Cancel the plane selection", .callback = selFaceCancelCallback},
};

} // namespace

const toolTableDef selFace3dFunc = planePickRows;

void startPlanePick(edit3dDef& document, actionCode request, std::string_view logLine) {
    editObj3dDef* object = document.selection.firstObject();
    if (object == nullptr) {
        return;
    }
    // Comes after the null test, so a request with no object selected leaves no trace in the log.
    if (!logLine.empty()) {
        addModelerLogFile(logLine);
    }
    document.ghost.reset();
    // Has to come before pickOn, which clears the selection.
    document.savedSelection = document.selection;
    pickOn(document, *object);
    document.requestingAction = request;
    document.action = planePick;
}

void selFaceCancelCallback(edit3dDef& document) {
    addModelerLogFile("plane sel : cancel");
    document.ghost.reset();
    const actionCode request = document.requestingAction;
    // The two vertex requests came from the vertex toolbox and return there with vertices
    // selected; the cuts and both stages of a stick return to objects.
    if (request == vertexPlaneRequest || request == vertexNormalRequest) {
        endPick(document, selectionKind::vertices, vertexSelect);
    } else {
        endPick(document, selectionKind::objects, objectSelect);
    }
}

} // namespace vandrel

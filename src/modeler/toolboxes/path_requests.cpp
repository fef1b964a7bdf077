/*
 * Opens the profile and 3D path editors on behalf of a command and carries out that command on
 * Proceed. The command's code waits in document.requestingAction, and the two Proceed callbacks
 * switch on it. Lathes, faces and pyramids are built from the profile alone; extrusions and skins
 * go on to a 3D path and are built after that. Paths, their closed flags and the object being
 * rebuilt all live in the document between these steps.
 */
#include "modeler/toolboxes/path_requests.h"

#include "base/io/operation_log.h"
#include "document/editing/builders.h"
#include "document/editing/duplicate.h"
#include "document/editing/undo.h"
#include "geometry/curves/even_spacing.h"
#include "geometry/operations/polygon_cut.h"
#include "gui/dialogs/prompts.h"

namespace vandrel {

namespace {

void endPathTools(edit3dDef& document) {
    document.path2d = {};
    document.path3d = {};
    // The pointer serves one build; clearing it keeps it from outliving the object it points to.
    document.reeditedObject = nullptr;
    document.action = actionCode::objectTranslate;
}

/// `build(document, rebuilt)` is one of the document's builders.
template <class Build>
void buildFromPaths(edit3dDef& document, const char* description, Build build) {
    // Null means that a new object is to be made, otherwise this one is rebuilt.
    editObj3dDef* rebuilt = document.reeditedObject;
    if (rebuilt != nullptr) {
        // A rebuild changes an existing object, so its state has to be recorded before the builder
        // runs.
        edit3dAddObjectUndo(document, *rebuilt, undoKind::changed, description, actionCode::objectSelect);
    }
    // Returning here skips endPathTools, so the path and the editor remain and the user can
    // correct the path.
    if (build(document, rebuilt) == nullptr) {
        warnRefused(description, "No object can be built from the path as it stands.");
        return;
    }
    if (rebuilt == nullptr) {
        // A new object is recorded as added, which has to wait until it exists.
        edit3dAddUndo(document, undoKind::added, description, actionCode::objectSelect);
    }
    endPathTools(document);
}

void buildFace(edit3dDef& document) {
    const bool twoSided =
        displayWarningMsg("polygon", "Do you want an object with :", "2 sides", "1 side") == 1;
    addModelerLogFile("poly2d: add {} sided face", twoSided ? 2 : 1);
    buildFromPaths(document, "Add polygon", twoSided ? modelerNewBiface : modelerNewSingleface);
}

void goOnToPath(edit3dDef& document, actionCode request) {
    // When an object that was made along a path is edited again, the editor starts from a copy of
    // its recorded path. In other cases it starts from the default one. Both open as open paths.
    const editObj3dDef* rebuilt = document.reeditedObject;
    if (rebuilt != nullptr && rebuilt->record.path3d) {
        startPath3d(document, request, *rebuilt->record.path3d, false);
    } else {
        startDefaultPath3d(document, request);
    }
}

void buildExtrusion(edit3dDef& document) {
    addModelerLogFile("poly3d: add extrude");
    const bool convexCaps =
        displayWarningMsg("Extrude", "Do you want to convert the end faces to convex faces ?", "Yes", "No") ==
        1;
    // The lambda fits the extra caps argument into the two-argument form that buildFromPaths
    // calls.
    buildFromPaths(document, "Add extrude", [&](edit3dDef& target, editObj3dDef* rebuilt) {
        return modelerNewExtrude(target, convexCaps, rebuilt);
    });
}

void addBlobsAlongPath(edit3dDef& document) {
    addModelerLogFile("poly3d: blob on poly");
    // Spheres of no radius are not added, and the path would be gone with nothing made of it.
    const auto [start, end] =
        askFloats("Blob path", {{"start radius :", "1.0", positiveRule("The start radius")},
                                {"end radius :", "1.0", positiveRule("The end radius")}});
    // The path is sampled here, so it must not be cleared before this call.
    modelerAddBolbPath(document, sampledPath(document), start, end);
    updateBlobPreview(document.blobTool);
    document.path3d = {};
    // Goes back to the blob tool, which is still open, instead of to objectTranslate as
    // endPathTools would.
    document.action = actionCode::blobSelect;
}

void cutWithPolygon(edit3dDef& document) {
    addModelerLogFile("poly3d: cut");
    // The cut alters the mesh in place, so the undo entry has to come first.
    edit3dAddUndo(document, undoKind::changed, "Cut Object with a polygon", actionCode::objectSelect);
    if (editObj3dDef* object = document.selection.firstObject()) {
        polyLineOfIntersection3dObj(object->mesh, document.pickedPlane.normal, document.path3d.polygon);
    }
    endPathTools(document);
}

void duplicateAlongPath(edit3dDef& document) {
    if (const editObj3dDef* source = document.selection.firstObject()) {
        constexpr int fewest = 3;
        const int count = askInt("Duplicate", "Nb objects on Curve :", 3);
        // A refused count, such as one below 3, leaves the path and its editor open for another
        // try.
        if (const std::string why = copiesRefusal(*source, count, fewest); !why.empty()) {
            warnRefused("Duplicate", "No copy is made.", why);
            return;
        }
        addModelerLogFile("poly3d: dup {} obj on 3d curve", count);
        // The path is first sampled to points, so that a spline is followed along its curve, and
        // one copy is placed at each of the count places.
        for (const vector3dDef place : pointsAlongPath(sampledPath(document), count)) {
            addStandingCopy(document, *source, place);
        }
        document.path3d = {};
    }
    document.action = actionCode::objectDuplicate;
}

} // namespace

path2dDef squareProfile() {
    // A square with sides of 20, centred on the origin.
    return {.polygon = {.points = {{10, 10}, {10, -10}, {-10, -10}, {-10, 10}}}};
}

void startPath2d(edit3dDef& document, actionCode request, path2dDef path, bool closed,
                 editObj3dDef* reedited) {
    document.path2d = std::move(path);
    document.path2dClosed = closed;
    // Set on each call, and null by default, so an object from an earlier edit is not rebuilt by
    // mistake.
    document.reeditedObject = reedited;
    document.selection.clear();
    document.requestingAction = request;
    document.action = actionCode::path2dMove;
}

// Leaves the profile, the object being rebuilt and the selection alone. Extrude and skin still
// need the first two from the profile step, and cutting and duplicating work on the selected
// object.
void startPath3d(edit3dDef& document, actionCode request, path3dDef path, bool closed) {
    document.path3d = std::move(path);
    document.path3dClosed = closed;
    document.requestingAction = request;
    document.action = actionCode::path3dMove;
}

void startDefaultPath3d(edit3dDef& document, actionCode request) {
    path3dDef path;
    path.polygon.addPoint({0, 0, 0});
    path.polygon.addPoint({0, 0, 10});
    startPath3d(document, request, std::move(path), false);
}

void path2dOkCallback(edit3dDef& document) {
    // Extrude and skin swap their profile code for a path code, which poly3dOkCallback then
    // handles. With a code that is not listed, nothing is built and just the mode changes.
    switch (document.requestingAction) {
    case actionCode::latheProfile:
        addModelerLogFile("poly2d: add lathe");
        buildFromPaths(document, "Add lath",
                       document.path2dClosed ? modelerNewClosedRotate : modelerNewRotate);
        break;
    case actionCode::faceProfile:
        buildFace(document);
        break;
    case actionCode::pyramidProfile:
        addModelerLogFile("poly2d: add pyramid");
        buildFromPaths(document, "Add pyramid", modelerNewPyramid);
        break;
    case actionCode::extrudeProfile:
        addModelerLogFile("poly2d: open extrude path");
        goOnToPath(document, actionCode::extrudePath);
        break;
    case actionCode::skinProfile:
        addModelerLogFile("poly2d: open skin path");
        goOnToPath(document, actionCode::skinPath);
        break;
    default:
        document.action = actionCode::objectTranslate;
    }
}

void poly3dOkCallback(edit3dDef& document) {
    // Each case sets the next mode itself, because a refused build or copy has to stay in the
    // editor.
    switch (document.requestingAction) {
    case actionCode::extrudePath:
        buildExtrusion(document);
        break;
    case actionCode::skinPath:
        addModelerLogFile("poly3d: add skin");
        buildFromPaths(document, "Add skin", modelerNewSkin);
        break;
    case actionCode::blobSelect:
        addBlobsAlongPath(document);
        break;
    case actionCode::polygonCut:
        cutWithPolygon(document);
        break;
    case actionCode::objectDuplicate:
        duplicateAlongPath(document);
        break;
    default:
        document.action = actionCode::objectTranslate;
    }
}

} // namespace vandrel

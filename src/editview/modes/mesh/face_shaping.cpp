// Extruding, scaling and tilting the selected faces.

#include "base/core/numbers.h"
#include "document/editing/undo.h"
#include "editview/modes/mode_kit.h"
#include "geometry/editing/face_corners.h"
#include "geometry/editing/face_extrude.h"
#include "gui/dialogs/prompts.h"

namespace vandrel {
namespace {

// Extrudes, scales or tilts the selected faces by dragging, and scales them by a typed factor as
// well. Each drag saves an undo step before it touches the mesh and records the shape it starts
// from. Its moves then compute positions from that record and the whole pointer distance since the
// press, so successive moves do not build on each other. Releasing refreshes the object.
void addFaceUndo(const ed3dDrawDef& view, std::string description) {
    edit3dAddUndo(*view.document, undoKind::changed, std::move(description), actionCode::faceSelect);
}

pressResult extrudeFaces(ed3dDrawDef& view, pointDef press) {
    constexpr float unitsPerPixel = 0.05F;
    std::vector<int> oldestFirst = selectedFaces(*view.document);
    if (oldestFirst.empty()) {
        return noDrag;
    }
    // The selection lists the newest face first, whereas the extrusion takes the faces in the
    // order they were chosen.
    std::ranges::reverse(oldestFirst);
    addModelerLogFile("face: extrude faces");
    addFaceUndo(view, "Extrude faces");
    editObj3dDef& object = editedObject(view);
    const faceRegionDef region = ed3ddrawFaceExtrudeRegion(object.mesh, oldestFirst);
    // The extruded faces take the place of the old ones in the selection.
    view.document->selection.clear();
    for (const int face : region.newFaces) {
        view.document->selection.add({.object = &object, .index = face});
    }
    const auto move = [=, &view, &object](pointDef pointer) {
        const float distance = pixelsRight(press, pointer) * unitsPerPixel;
        setExtrusionDistance(object.mesh, region, distance);
        report(view, "extrude faces :\n{}", numberText(distance));
    };
    // Sets distance 0 and shows the report before the pointer has moved.
    move(press);
    ed3ddrawDraw(view);
    const auto release = [&](const dragEndDef&) {
        editObj3dRefresh(object);
        // The action goes back to face selection after one extrusion.
        switchAction(view, actionCode::faceSelect);
        clearReport(view);
    };
    return dragDef{move, release};
}

float scaleFactorAt(pointDef press, pointDef pointer) {
    constexpr int pixelsPerStep = 3;
    constexpr int mostStepsDown = 49;
    // Three pixels make a step, of 5% up or 2% down: 30 pixels right give 1.5 and 30 left give
    // 0.8. The limit of 49 steps down leaves 0.02, so the factor stays above zero and a face
    // neither collapses nor turns inside out.
    const int steps = std::max((pointer.x - press.x) / pixelsPerStep, -mostStepsDown);
    return static_cast<float>(1 + steps * (steps >= 0 ? 0.05 : 0.02));
}

/// A corner of a face that is scaled about its own centre.
struct scaledCornerDef {
    int vertex = 0;
    vector3dDef centre;
    // From the centre to the corner at the moment the list is made.
    vector3dDef offset;
};

// A vertex shared by two of the faces gets an entry for each, with the centre of that face.
std::vector<scaledCornerDef> cornersToScale(const obj3dDef& mesh, std::span<const int> faces) {
    std::vector<scaledCornerDef> corners;
    for (const int face : faces) {
        const vector3dDef centre = faceCenter(mesh, mesh.faces[face]);
        for (const int vertex : mesh.faces[face].vertexIndexes) {
            corners.push_back(
                {.vertex = vertex, .centre = centre, .offset = mesh.vertices[vertex].local - centre});
        }
    }
    return corners;
}

/// Of the corners at one vertex, the last decides.
void scaleCorners(obj3dDef& mesh, std::span<const scaledCornerDef> corners, float factor) {
    for (const auto& [vertex, centre, offset] : corners) {
        mesh.vertices[vertex].local = centre + offset * factor;
    }
}

pressResult dragFaceScale(ed3dDrawDef& view, pointDef press) {
    const std::vector<int> faces = selectedFaces(*view.document);
    if (faces.empty()) {
        return noDrag;
    }
    addFaceUndo(view, "Scale Faces");
    addModelerLogFile("face: scale faces");
    report(view, "scale factor :\n1");
    editObj3dDef& object = editedObject(view);
    // The corners are taken once, at the press, so the factors do not multiply from one move to
    // the next.
    const auto move = [&, press, corners = cornersToScale(object.mesh, faces)](pointDef pointer) {
        const float factor = scaleFactorAt(press, pointer);
        scaleCorners(object.mesh, corners, factor);
        initObj3dNormal(object.mesh);
        report(view, "scale factor :\n{}", numberText(factor));
    };
    return dragDef{move, [&](const dragEndDef&) { editObj3dRefresh(object); }};
}

void typeFaceScale(ed3dDrawDef& view, keyCode key) {
    const std::vector<int> faces = key == keys::enter ? selectedFaces(*view.document) : std::vector<int>();
    if (faces.empty()) {
        return;
    }
    const float factor = askFloat("Scale face", "scale factor :", "1.0");
    addModelerLogFile("face: scale faces of {:g}", factor);
    editObj3dDef& object = editedObject(view);
    // One after the other: each face starts from what the faces before it have left.
    for (const int face : faces) {
        // A vertex shared by two faces is moved twice here, whereas the drag lets the last face
        // decide. A factor of zero or less counts as 1.
        scaleCorners(object.mesh, cornersToScale(object.mesh, {&face, 1}), factor > 0 ? factor : 1);
    }
    editObj3dRefresh(object);
    view.host.redrawViews();
    clearReport(view);
}

/// In 0..45 or 315..359.
int tiltAngle(int pixels) {
    constexpr int pixelsPerDegree = 5;
    constexpr int steepest = 45;
    // For example, -50 pixels give -10 degrees, returned as 350, and 300 pixels give 60, cut to
    // 45.
    return wrapIndex(std::clamp(pixels / pixelsPerDegree, -steepest, steepest), 360);
}

pressResult dragFaceTilt(ed3dDrawDef& view, pointDef press) {
    const std::vector<int> faces = selectedFaces(*view.document);
    editObj3dDef& object = editedObject(view);
    obj3dDef& mesh = object.mesh;
    // A face without points has no corner 0 from which to take the first axis.
    if (faces.empty() || mesh.faces[faces.front()].nbPoints() == 0) {
        return noDrag;
    }
    // Only the first selected face is tilted, so the selection is cut down to it.
    view.document->selection.selectOnly({.object = &object, .index = faces.front()});
    addFaceUndo(view, "Rotate Face");
    addModelerLogFile("face: rotate faces");
    ed3ddrawDraw(view);
    face3dDef& face = mesh.faces[faces.front()];
    const vector3dDef centre = faceCenter(mesh, face);
    const vector3dDef firstAxis = vectorNorm(mesh.cornerPosition(face, 0) - centre);
    // On a flat face both axes lie in its plane, at right angles to each other. They stay as they
    // were at the press.
    const vector3dDef secondAxis = vectorCross(firstAxis, face.normal.local);
    const std::vector<movedVertexDef> corners = startsOf(mesh.vertices, face.vertexIndexes);
    const auto move = [=, &view, &mesh, &face](pointDef pointer) {
        const int first = tiltAngle(pointer.x - press.x);
        const int second = tiltAngle(pointer.y - press.y);
        const matrix3dDef tilt =
            matrixAbout(centre, matrix4x4Mul(axeRotate(firstAxis, first), axeRotate(secondAxis, second)));
        for (const movedVertexDef& corner : corners) {
            mesh.vertices[corner.index].local = pointTransform(corner.start, tilt);
        }
        // Only this face's normal is recomputed during the drag; the whole object is refreshed on
        // release.
        initFace3dNormal(mesh, face);
        report(view, "rotate face :\nteta1={}\nteta2={}", first, second);
    };
    const auto release = [&](const dragEndDef&) {
        editObj3dRefresh(object);
        clearReport(view);
    };
    return dragDef{move, release};
}

void clearOnEnter(ed3dDrawDef& view, keyCode key) {
    if (key == keys::enter) {
        ed3ddrawDraw(view);
        clearReport(view);
    }
}

} // namespace

const modeHandlerDef ed3ddrawFaceExtEv = {.press = extrudeFaces, .key = clearOnEnter};
const modeHandlerDef ed3ddrawFaceScaleEv = {.press = dragFaceScale, .key = typeFaceScale};
const modeHandlerDef ed3ddrawFaceRotEv = {.press = dragFaceTilt, .key = clearOnEnter};

} // namespace vandrel

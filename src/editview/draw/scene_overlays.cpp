/*
 * Draws the marks that lie over a wire or hidden-line scene. `drawSceneOverlays` reads the action
 * code to choose among paths, object handles and the divided face, while lights and camera are
 * drawn whatever the action. One projection serves all of them. The helpers draw in the current
 * colour, so each `setColor` holds until the next one.
 */
#include "document/editing/builders.h"
#include "document/editing/selection_geometry.h"
#include "editview/draw/marks.h"
#include "editview/draw/overlays.h"
#include "editview/edited_items.h"
#include "editview/handles.h"

namespace vandrel {
namespace {

// Lifts the flat profile to z = 0, so that both kinds of path can go through `drawPath`.
polygon3dDef inPathPlane(const polygon2dDef& profile) {
    polygon3dDef polygon;
    for (const auto [x, y] : profile.points) {
        polygon.addPoint({x, y, 0});
    }
    return polygon;
}

void drawPath(const viewProjection& projection, const polygon3dDef& controls, const polygon3dDef& curve,
              bool closed) {
    setColor(colors::yellow);
    const int count = curve.nbPoints();
    // A closed curve of 4 points gets 4 lines, the last from point 3 back to point 0 by the
    // remainder; an open one gets 3. An empty curve gets none, so the remainder never divides by
    // zero.
    for (int point = 0; point < (closed ? count : count - 1); ++point) {
        markLine(projection, curve.points[point].local, curve.points[(point + 1) % count].local);
    }
    for (const point3dDef& point : controls.points) {
        markBox(projection, point.local);
    }
}

void drawCamera(const viewProjection& projection, const camera3dDef& camera) {
    const vector3dDef aim = cameraAimPoint(camera.position, camera.direction);
    markLine(projection, camera.position, aim);
    markBox(projection, camera.position);
    const screenPointDef tail = projection.toScreen(camera.position);
    const screenPointDef head = projection.toScreen(aim);
    // The barbs are worked out in pixels and need both ends in sight. With both on one pixel the
    // arrow has no direction to build them from.
    if (tail.inSight && head.inSight && tail.pixel != head.pixel) {
        const auto [x, y] = head.pixel;
        const int dx = x - tail.pixel.x;
        const int dy = y - tail.pixel.y;
        // The barbs go half the arrow back and a quarter aside, rounded down.
        putLine(x, y, x - (dx >> 1) - (dy >> 2), y - (dy >> 1) + (dx >> 2));
        // The mirror image of the first barb: for an arrow from (0, 0) to (8, 0) they end at (4,
        // 2) and (4, -2).
        putLine(x, y, x - (dx >> 1) + (dy >> 2), y - (dy >> 1) - (dx >> 2));
    }
}

void drawObjectHandles(const viewProjection& projection, const edit3dDef& document) {
    setColor(colors::cyan);
    for (const auto& [object, id] : document.objects) {
        markBox(projection, object.center);
    }
    // An empty selection has no barycentre to mark.
    if (!document.selection.empty()) {
        const vector3dDef centre = computeBarycenter(document);
        setColor(colors::magenta);
        markBox(projection, centre);
        markBox(projection, computeMax(document, centre));
    }
}

void drawDividedFace(const viewProjection& projection, const faceEdgesToolDef& tool, viewDrawType drawType) {
    const obj3dDef& mesh = tool.object->mesh;
    const face3dDef& face = mesh.faces[tool.face];
    setColor(colors::green);
    // The added vertices sit at the end of the mesh's list, so they run from the tool's first one
    // to the last vertex.
    for (int vertex = tool.firstAddedVertex(); vertex < mesh.nbVertex(); ++vertex) {
        markBox(projection, mesh.vertices[vertex].local);
    }
    // In the hidden-line type, and for a face turned away in `wireVisible`, only the added
    // vertices are marked.
    if (drawType == viewDrawType::wireAll ||
        (drawType == viewDrawType::wireVisible && projection.isFrontFacing(mesh, face))) {
        markOutline(projection, mesh, face);
        for (const int vertex : face.vertexIndexes) {
            markBox(projection, mesh.vertices[vertex].local);
        }
    }
}

} // namespace

void drawSceneOverlays(const ed3dDrawDef& view) {
    using enum actionCode;
    const edit3dDef& document = *view.document;
    const actionCode action = document.action;
    const viewProjection projection(view);
    if (isBetween(action, path2dMove, path2dDelete)) {
        drawPath(projection, inPathPlane(document.path2d.polygon),
                 inPathPlane(sampledProfile(document, document.path2dClosed)), document.path2dClosed);
    } else if (isBetween(action, path3dMove, path3dDelete)) {
        drawPath(projection, document.path3d.polygon, sampledPath(document, document.path3dClosed),
                 document.path3dClosed);
    }
    // The camera is drawn in this white too, as `drawCamera` sets no colour.
    setColor(colors::white);
    for (const light3dDef& light : document.lights) {
        markStar(projection, light.position.local);
    }
    drawCamera(projection, document.camera);
    // The range runs from the first 2D path code to the last 3D one, so object handles stay away
    // while either path is edited.
    if (!isBetween(action, path2dMove, path3dDelete) && !isBlobAction(action) && !isPatchAction(action)) {
        drawObjectHandles(projection, document);
    }
    // The check has to come first, because `faceEdges` is dereferenced in the call.
    if (isBetween(action, faceEdgeAdd, faceEdgeRegular) && hasFaceToDivide(document)) {
        drawDividedFace(projection, *document.faceEdges, view.drawType);
    }
}

} // namespace vandrel

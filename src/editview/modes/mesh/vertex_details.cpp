// Inserting a vertex on an edge, and turning vertex normals.

#include "document/editing/undo.h"
#include "editview/draw/marks.h"
#include "editview/handles.h"
#include "editview/modes/mode_kit.h"
#include "geometry/editing/edge_cut.h"
#include "geometry/queries/incidence.h"

#include <ranges>

namespace vandrel {
namespace {

/// How far along the edge the pointer is, if it is on an edge of a face that turns its front to the viewer.
std::optional<float> shareUnderPointer(const viewProjection& projection, const obj3dDef& mesh,
                                       const segmentDef& edge, pointDef pointer) {
    constexpr int squaredReach = 11;
    // The second face is tried only if the first turns away, so the test below fails when neither
    // faces the viewer.
    const int face = projection.isFrontFacing(mesh, mesh.faces[edge.face1]) ? edge.face1 : edge.face2;
    if (!projection.isFrontFacing(mesh, mesh.faces[face])) {
        return std::nullopt;
    }
    // The plane of the visible face turns the pointer into a point in space to measure from.
    const std::optional<vector3dDef> target = projection.onPlane(pointer, planeOfFace(mesh.faces[face]));
    if (!target) {
        return std::nullopt;
    }
    // The share runs from `p1` to `p2`, the order in which insertVertex passes them on.
    const segmentPickDef pick =
        pickOnSegment(projection, *target, mesh.vertices[edge.p1].local, mesh.vertices[edge.p2].local);
    return pick.isCloserThan(pointer, squaredReach) ? std::optional(pick.t) : std::nullopt;
}

pressResult insertVertex(ed3dDrawDef& view, pointDef press) {
    const viewProjection projection(view);
    editObj3dDef& object = editedObject(view);
    obj3dDef& mesh = object.mesh;
    // Each edge is copied because adding a vertex can change the list it comes from; for the same
    // reason the loop must end after an insertion. The first edge in reach is taken, even if a
    // later one is closer.
    for (const segmentDef edge : mesh.segments) {
        if (const std::optional<float> share = shareUnderPointer(projection, mesh, edge, press)) {
            edit3dAddUndo(*view.document, undoKind::changed, "Add vertex", actionCode::vertexSelect);
            addModelerLogFile("vertex: add vertex");
            obj3dAddVertex(mesh, edge.p1, edge.p2, *share);
            // Relies on the new vertex being the last in the mesh.
            view.document->selection.selectOnly({.object = &object, .index = mesh.nbVertex() - 1});
            view.host.refresh();
            reportPoint(view, mesh.vertices.back().local, "new vertex :");
            break;
        }
    }
    return noDrag;
}

pressResult dragNormal(ed3dDrawDef& view, pointDef press) {
    addModelerLogFile("vertex: edit normal ");
    obj3dDef& mesh = editedObject(view).mesh;
    // Gives for each normal the vertex it belongs to, since the two lists are indexed separately.
    const std::vector<int> vertexOf = obj3dNormalsIndex(mesh);
    const auto tipOf = [&](int index) {
        return normalTip(mesh.vertices[vertexOf[index]].local, mesh.normals[index].local);
    };
    // A mesh without vertices offers nothing to pick, so no tip is looked up in an empty list.
    const int count = mesh.nbVertex() > 0 ? countOf(vertexOf) : 0;
    const std::optional<int> picked = pickPoint(view, press, std::views::iota(0, count), tipOf);
    if (!picked) {
        return noDrag;
    }
    vector3dDef& normal = mesh.normals[*picked].local;
    reportPoint(view, normal, "normal :");
    const viewProjection projection(view);
    const vector3dDef vertex = mesh.vertices[vertexOf[*picked]].local;
    const auto move = [=, &view, &normal](pointDef pointer) {
        // The pointer is taken at the depth of the present tip, and the direction from the vertex
        // to it becomes the new normal.
        const vector3dDef turned =
            vectorNorm(projection.atDepthOf(pointer, normalTip(vertex, normal)) - vertex);
        // A pointer exactly on the vertex gives no direction, so the last normal stays.
        if (turned != vector3dDef{}) {
            normal = turned;
        }
        showRubberBand(view, [=, tip = normalTip(vertex, normal)] { invertLine(projection, vertex, tip); });
        reportPoint(view, normal, "normal :");
    };
    return dragDef{move, [&view](const dragEndDef&) { clearReport(view); }};
}

} // namespace

const modeHandlerDef ed3ddrawVertexAddEv = {.press = insertVertex};
const modeHandlerDef ed3ddrawNormalEv = {.press = dragNormal};

} // namespace vandrel

// Drawing edges on a face, removing them and moving their ends.

#include "document/editing/face_edges_tool.h"
#include "document/editing/grid_snap.h"
#include "editview/draw/marks.h"
#include "editview/modes/mode_kit.h"

namespace vandrel {
namespace {

// Lets the user draw edges inside one face, delete them again and drag their ends. The tool kept
// in the document names the object and the face, and small accessors fetch both afresh from the
// view on each call. Pointer positions are projected onto the plane of that face, and a press that
// finds something to work on returns a drag that does the rest. Free vertices and drawn edges sit
// at the end of the mesh lists, so the tool's first added indices divide them from what comes
// before.
faceEdgesToolDef& toolOf(const ed3dDrawDef& view) {
    return *view.document->faceEdges;
}

obj3dDef& meshOf(const ed3dDrawDef& view) {
    return toolOf(view).object->mesh;
}

const face3dDef& faceOf(const ed3dDrawDef& view) {
    return meshOf(view).faces[toolOf(view).face];
}

// Empty when the pointer has no point on the plane. Nothing here tests whether the point lies
// within the face's border.
std::optional<vector3dDef> onFace(const ed3dDrawDef& view, pointDef pointer) {
    return viewProjection(view).onPlane(pointer, planeOfFace(faceOf(view)));
}

/// A corner of the face, or else a free vertex.
std::optional<int> pickEnd(const ed3dDrawDef& view, pointDef pointer) {
    std::vector<int> candidates(faceOf(view).vertexIndexes.begin(), faceOf(view).vertexIndexes.end());
    // Vertices of the object that are neither corners of this face nor free are not offered.
    for (int vertex = toolOf(view).firstAddedVertex(); vertex < meshOf(view).nbVertex(); ++vertex) {
        candidates.push_back(vertex);
    }
    return pickListedVertex(view, pointer, meshOf(view).vertices, candidates);
}

/// The vertex under the pointer, or else a new one on the face's border there.
std::optional<int> endOrBorderVertex(const ed3dDrawDef& view, pointDef pointer, vector3dDef target) {
    // An existing vertex comes first, so a press at a corner reuses it instead of splitting the
    // border beside it.
    if (const std::optional<int> vertex = pickEnd(view, pointer)) {
        return vertex;
    }
    const viewProjection projection(view);
    const obj3dDef& mesh = meshOf(view);
    const face3dDef& face = faceOf(view);
    for (int corner = 0; corner < face.nbPoints(); ++corner) {
        const segmentPickDef pick = pickOnSegment(projection, target, mesh.cornerPosition(face, corner),
                                                  mesh.cornerPosition(face, face.nextCorner(corner)));
        if (isUnderPointer(pick.mark, pointer)) {
            // Inserting changes the face whose corners this loop walks, so it has to return at
            // once.
            return insertBorderVertex(toolOf(view), corner, pick.t);
        }
    }
    return std::nullopt;
}

void finishEdge(const ed3dDrawDef& view, int start, pointDef pointer) {
    const std::optional<vector3dDef> target = onFace(view, pointer);
    if (!target) {
        return;
    }
    faceEdgesToolDef& tool = toolOf(view);
    // Read before the border is searched, because an insertion there raises it. With 8 before and
    // 9 after, a start of 9 becomes 10, while a start of 3 on the border stays 3.
    const int firstFree = tool.firstAddedVertex();
    const std::optional<int> hit = endOrBorderVertex(view, pointer, *target);
    const int end = hit ? *hit : addFreeVertex(tool, *target);
    // A vertex inserted on the border has pushed the free ones up.
    start += start >= firstFree ? tool.firstAddedVertex() - firstFree : 0;
    // Releasing on the start vertex adds no edge, as it would have no length.
    if (start != end) {
        meshOf(view).segments.push_back({.p1 = start, .face1 = tool.face, .p2 = end, .face2 = tool.face});
    }
}

pressResult drawEdge(ed3dDrawDef& view, pointDef press) {
    const std::optional<vector3dDef> target = onFace(view, press);
    if (!target) {
        return noDrag;
    }
    std::optional<int> start = endOrBorderVertex(view, press, *target);
    if (!start) {
        start = addFreeVertex(toolOf(view), ed3ddrawToGrid(*view.document, *target));
        ed3ddrawDraw(view);
        reportPoint(view, meshOf(view).vertices[*start].local);
    }
    const auto move = [&view, from = meshOf(view).vertices[*start].local](pointDef pointer) {
        if (const std::optional<vector3dDef> to = onFace(view, pointer)) {
            showRubberBand(view,
                           [=, projection = viewProjection(view)] { invertLine(projection, from, *to); });
            reportPoint(view, *to);
        }
    };
    // The edge enters the mesh only on release; until then the drag just shows a rubber band.
    return dragDef{move, [&view, start](const dragEndDef& end) { finishEdge(view, *start, end.pointer); }};
}

void removeEdgeAt(const ed3dDrawDef& view, pointDef pointer) {
    constexpr int squaredReach = 4;
    const viewProjection projection(view);
    const obj3dDef& mesh = meshOf(view);
    const std::optional<vector3dDef> target = onFace(view, pointer);
    // Starting at the first added edge keeps the face's own edges out of reach. The first match in
    // list order is the one removed.
    for (int edge = toolOf(view).firstAddedEdge(); target && edge < mesh.nbSeg(); ++edge) {
        const segmentPickDef pick =
            pickOnSegment(projection, *target, mesh.vertices[mesh.segments[edge].p1].local,
                          mesh.vertices[mesh.segments[edge].p2].local);
        // The two ends do not count, as several edges may meet there.
        if (pick.t > 0 && pick.t < 1 && pick.isCloserThan(pointer, squaredReach)) {
            removeDrawnEdge(toolOf(view), edge);
            return;
        }
    }
}

pressResult removeEdgeOnRelease(ed3dDrawDef& view, pointDef /*press*/) {
    return dragDef{.release = [&view](const dragEndDef& end) { removeEdgeAt(view, end.pointer); }};
}

bool endsDrawnEdge(const faceEdgesToolDef& tool, int vertex) {
    const auto& edges = tool.object->mesh.segments;
    return std::any_of(edges.begin() + tool.firstAddedEdge(), edges.end(),
                       [vertex](const segmentDef& edge) { return edge.p1 == vertex || edge.p2 == vertex; });
}

pressResult dragEdgeEnd(ed3dDrawDef& view, pointDef press) {
    const std::optional<int> vertex = pickEnd(view, press);
    if (!vertex || !endsDrawnEdge(toolOf(view), *vertex)) {
        return noDrag;
    }
    // This reference points into the vertex list, so no vertex may be added while the drag lasts.
    vector3dDef& position = meshOf(view).vertices[*vertex].local;
    reportPoint(view, position);
    return dragDef{.move = [&](pointDef pointer) {
        if (const std::optional<vector3dDef> target = onFace(view, pointer)) {
            position = ed3ddrawToGrid(*view.document, *target);
            reportPoint(view, position);
        }
    }};
}

} // namespace

const modeHandlerDef ed3ddrawEdgeAddEv = {.press = drawEdge};
const modeHandlerDef ed3ddrawEdgeDeleteEv = {.press = removeEdgeOnRelease};
const modeHandlerDef ed3ddrawEdgeMoveEv = {.press = dragEdgeEnd};

} // namespace vandrel

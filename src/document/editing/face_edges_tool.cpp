/*
 * Lets edges be drawn on one face of an object and then divides the face along them. While the
 * tool is active its additions live in the object's own mesh, behind the saved content: border
 * vertices before free ones, border edges before drawn ones. The tool tells these groups apart by
 * index alone, so each insertion and removal here keeps that order. `ed3ddrawFaceCancel` takes the
 * additions back, and `ed3ddrawFaceProceed` replaces the face by the pieces.
 */
#include "document/editing/face_edges_tool.h"

#include "document/editing/undo.h"
#include "geometry/editing/cleanup.h"
#include "geometry/editing/convex_split.h"
#include "geometry/editing/edge_cut.h"
#include "geometry/editing/face_loops.h"
#include "geometry/editing/face_replace.h"

namespace vandrel {
namespace {

/// Moves the last vertex to index `place`, and those from there on up by one.
void moveLastVertexTo(obj3dDef& mesh, int place) {
    const int last = mesh.nbVertex() - 1;
    // With 10 vertices and place 7, index 9 becomes 7, 7 becomes 8 and 8 becomes 9. The rotation
    // below moves the vertices in the same way, and the two must agree.
    const auto renumber = [&](int& vertex) { vertex = vertex == last ? place : vertex + (vertex >= place); };
    std::rotate(mesh.vertices.begin() + place, mesh.vertices.end() - 1, mesh.vertices.end());
    for (face3dDef& face : mesh.faces) {
        std::ranges::for_each(face.vertexIndexes, renumber);
    }
    for (segmentDef& edge : mesh.segments) {
        renumber(edge.p1);
        renumber(edge.p2);
    }
}

/// Drops the vertices from `firstFree` on that no edge ends in.
void dropLooseVertices(obj3dDef& mesh, int firstFree) {
    // Vertices before `firstFree` are kept even if no edge uses them; later ones must be found in
    // an edge.
    std::vector<bool> kept(firstFree, true);
    kept.resize(mesh.nbVertex(), false);
    for (const segmentDef& edge : mesh.segments) {
        kept[edge.p1] = true;
        kept[edge.p2] = true;
    }
    keepVertices(mesh, kept);
}

/// The convex faces that the drawn edges make of the tool's face. None when they bound nothing.
faceListDef piecesOf(const faceEdgesToolDef& tool) {
    // The face and edge indexes below hold only while the mesh is as the tool expects it.
    if (!tool.fitsItsMesh()) {
        return {};
    }
    const obj3dDef& mesh = tool.object->mesh;
    const auto drawn = std::span(mesh.segments).subspan(tool.firstAddedEdge());
    if (drawn.empty()) {
        return {};
    }
    faceListDef pieces;
    for (const face3dDef& region : facesBoundedByEdges(mesh, mesh.faces[tool.face], drawn)) {
        std::ranges::move(convexPiecesOf(mesh, region), std::back_inserter(pieces));
    }
    return pieces;
}

} // namespace

// The index returned grows by one with each later `insertBorderVertex`, which puts its vertex
// before the free ones.
int addFreeVertex(faceEdgesToolDef& tool, vector3dDef position) {
    return tool.object->mesh.addVertex(position);
}

int insertBorderVertex(faceEdgesToolDef& tool, int corner, float t) {
    obj3dDef& mesh = tool.object->mesh;
    const face3dDef& face = mesh.faces[tool.face];
    // Read before `borderVertices` grows, so it is the place right after the earlier border
    // vertices.
    const int place = tool.firstAddedVertex();
    // The drawn edges are set aside, so that the new piece of the border comes before them.
    const std::vector<segmentDef> drawn(mesh.segments.begin() + tool.firstAddedEdge(), mesh.segments.end());
    mesh.segments.resize(tool.firstAddedEdge());
    obj3dAddVertex(mesh, face.vertexIndexes[corner], face.vertexIndexes[face.nextCorner(corner)], t);
    // Counted while the drawn edges are out of the mesh, or they would be taken for border edges.
    tool.borderEdges = mesh.nbSeg() - tool.savedMesh.nbSeg();
    ++tool.borderVertices;
    // The drawn edges must be back before the vertex is moved, because the renumbering has to
    // reach their ends too.
    mesh.segments.insert(mesh.segments.end(), drawn.begin(), drawn.end());
    moveLastVertexTo(mesh, place);
    return place;
}

// `edge` counts from the start of the mesh's edges, not from the first drawn one. Free vertices
// left without an edge go as well, while border vertices stay.
void removeDrawnEdge(faceEdgesToolDef& tool, int edge) {
    obj3dDef& mesh = tool.object->mesh;
    mesh.segments.erase(mesh.segments.begin() + edge);
    dropLooseVertices(mesh, tool.firstAddedVertex());
}

bool drawnEdgesBoundARegion(const faceEdgesToolDef& tool) {
    if (!tool.fitsItsMesh()) {
        return false;
    }
    // Dangling edges leave the face whole: one region, the face itself.
    const obj3dDef& mesh = tool.object->mesh;
    const auto drawn = std::span(mesh.segments).subspan(tool.firstAddedEdge());
    return countOf(facesBoundedByEdges(mesh, mesh.faces[tool.face], drawn)) > 1;
}

void ed3ddrawFaceCancel(edit3dDef& document) {
    if (document.faceEdges) {
        document.faceEdges->giveBack();
        document.faceEdges.reset();
    }
}

void ed3ddrawFaceProceed(edit3dDef& document) {
    if (!document.faceEdges) {
        return;
    }
    // Copied out of the tool because cancelling destroys it before they are used.
    editObj3dDef& object = *document.faceEdges->object;
    const int face = document.faceEdges->face;
    const int firstFree = document.faceEdges->firstAddedVertex();
    // The pieces are worked out while the mesh is still in the object, then the mesh is moved out
    // to keep the drawn vertices that the pieces refer to.
    faceListDef pieces = piecesOf(*document.faceEdges);
    obj3dDef divided = std::move(object.mesh);
    // Cancelling first gives the object its mesh back, so the undo step is recorded without the
    // drawn edges.
    ed3ddrawFaceCancel(document);
    edit3dAddObjectUndo(document, object, undoKind::changed, "Face insert polygons", actionCode::faceSelect);
    if (!pieces.empty()) {
        replace3dFace(divided, face, std::move(pieces));
        // Loose vertices go only after the replacement: dropping them earlier would renumber
        // vertices that the pieces name by index.
        dropLooseVertices(divided, firstFree);
        object.mesh = std::move(divided);
        editObj3dRefresh(object);
    }
}

} // namespace vandrel

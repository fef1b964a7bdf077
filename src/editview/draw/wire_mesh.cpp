/*
 * Draws meshes as lines and marks what is selected on them. A mesh is first projected once into a
 * seenMeshDef, which holds a pixel and a sight flag per vertex and a shown flag per face. The
 * edges, face outlines and vertex boxes then all read that record instead of projecting again.
 * Edges are drawn in the colour the caller has set, whereas the selection marks set their own and
 * leave it changed.
 */
#include "editview/draw/wire_mesh.h"

#include "editview/draw/marks.h"
#include "editview/edited_items.h"
#include "editview/handles.h"
#include "geometry/queries/incidence.h"
#include "gui/graphics/line_batch.h"

namespace vandrel {
namespace {

/// A mesh as one view sees it.
struct seenMeshDef {
    // A reference, so the mesh must outlive this record and keep its vertices and faces unchanged
    // while it is in use.
    const obj3dDef& mesh;
    wireStyle style;
    viewProjection projection;
    // Each vertex's pixel and sight apart take half the memory of its screen point; a large mesh writes them
    // once and reads them twice a redraw.
    std::vector<pointDef> pixels;
    std::vector<bool> isInSight;
    std::vector<bool> isShown; ///< For each face: whether it faces the viewer, or the style shows all.
};

seenMeshDef lookAt(const ed3dDrawDef& view, const obj3dDef& mesh, wireStyle style) {
    seenMeshDef seen = {.mesh = mesh, .style = style, .projection = viewProjection(view)};
    seen.pixels.reserve(mesh.nbVertex());
    seen.isInSight.reserve(mesh.nbVertex());
    for (const point3dDef& vertex : mesh.vertices) {
        const screenPointDef point = seen.projection.toScreen(vertex.local);
        seen.pixels.push_back(point.pixel);
        seen.isInSight.push_back(point.inSight);
    }
    seen.isShown.assign(mesh.nbFace(), true);
    // The style is part of the loop condition, so style all skips the facing test and leaves every
    // face shown.
    for (int face = 0; style != wireStyle::all && face < mesh.nbFace(); ++face) {
        seen.isShown[face] = seen.projection.isFrontFacing(mesh, mesh.faces[face]);
    }
    return seen;
}

void putEdge(const lineBatch& batch, const seenMeshDef& seen, int a, int b) {
    // With both ends in sight the stored pixels are enough. Otherwise the segment is projected
    // again from its 3D ends, which may yield a shortened line or none at all.
    if (seen.isInSight[a] && seen.isInSight[b]) {
        batch.line(seen.pixels[a], seen.pixels[b]);
    } else if (const auto ends = seen.projection.segmentToScreen(seen.mesh.vertices[a].local,
                                                                 seen.mesh.vertices[b].local)) {
        batch.line(ends->front(), ends->back());
    }
}

bool isDrawn(const seenMeshDef& seen, const segmentDef& edge) {
    if (seen.style == wireStyle::all) {
        return true;
    }
    // Both face indices are read even for a border edge, so each must name a face of the mesh.
    const bool first = seen.isShown[edge.face1];
    const bool second = seen.isShown[edge.face2];
    // In style border an inner edge is drawn when exactly one of its faces is shown, which is the
    // silhouette. With both faces shown, style visible draws the edge and style border drops it. A
    // free edge needs just one shown face in either style.
    return seen.style == wireStyle::border && !edge.isBorder() ? first != second : first || second;
}

void putEdges(const seenMeshDef& seen) {
    const lineBatch batch;
    for (const segmentDef& edge : seen.mesh.segments) {
        if (isDrawn(seen, edge)) {
            putEdge(batch, seen, edge.p1, edge.p2);
        }
    }
}

void putMesh(const ed3dDrawDef& view, const seenMeshDef& seen) {
    putEdges(seen);
    if (view.iso && seen.style == wireStyle::all) {
        for (const boundingSphereDef& sphere : seen.mesh.bounds) {
            // An iso view has the same scale at any depth, so the radius needs only the zoom: 2
            // units at zoom 10 make 20 pixels.
            markCircle(seen.projection, sphere.center.local, toInt(sphere.radius * view.zoom));
        }
    }
}

void putFaceOutlines(const seenMeshDef& seen, std::span<const int> faces) {
    setColor(colors::green);
    const lineBatch batch;
    for (const int index : faces) {
        const face3dDef& face = seen.mesh.faces[index];
        // Joins each corner to the one before it, so corner 0 closes the outline. A face turned
        // away from the viewer is skipped whole.
        for (int corner = 0; seen.isShown[index] && corner < face.nbPoints(); ++corner) {
            putEdge(batch, seen, face.vertexIndexes[face.previousCorner(corner)], face.vertexIndexes[corner]);
        }
    }
}

void putVertexBoxes(const seenMeshDef& seen, const std::vector<bool>& isMarked, colorIndex color) {
    setColor(color);
    const lineBatch batch;
    for (int vertex = 0; vertex < countOf(isMarked); ++vertex) {
        if (isMarked[vertex] && seen.isInSight[vertex]) {
            batch.box(seen.pixels[vertex], boxHalfSize);
        }
    }
}

/// `forEachSelected(mark)` calls `mark(vertex)` for each selected vertex.
template <class ForEachSelected>
void putSelectedVertices(const seenMeshDef& seen, ForEachSelected forEachSelected) {
    const bool showsAll = seen.style == wireStyle::all;
    // Left empty in style all, where it is not needed. The test in the lambda below must therefore
    // check showsAll first, or it would index an empty list.
    const std::vector<bool> isOnShownFace =
        showsAll ? std::vector<bool>() : verticesOfFaces(seen.mesh, seen.isShown);
    std::vector<bool> isMarked(seen.mesh.nbVertex());
    forEachSelected([&](int vertex) { isMarked[vertex] = showsAll || isOnShownFace[vertex]; });
    if (showsAll) {
        // Unselected vertices get boxes only in style all. They go first, so that the selected
        // boxes lie on top where they overlap.
        std::vector<bool> isUnselected = isMarked;
        isUnselected.flip();
        putVertexBoxes(seen, isUnselected, handleColor(false));
    }
    putVertexBoxes(seen, isMarked, handleColor(true));
}

void putNormals(const seenMeshDef& seen) {
    const std::vector<int> vertexOf = obj3dNormalsIndex(seen.mesh);
    setColor(colors::green);
    // Without vertices there is nothing to anchor a normal to, so the vertex count also guards the
    // lookup below.
    for (int normal = 0; normal < countOf(vertexOf) && seen.mesh.nbVertex() > 0; ++normal) {
        const vector3dDef vertex = seen.mesh.vertices[vertexOf[normal]].local;
        markLine(seen.projection, vertex, normalTip(vertex, seen.mesh.normals[normal].local));
    }
}

} // namespace

void drawWireMesh(const ed3dDrawDef& view, const obj3dDef& mesh, wireStyle style) {
    putMesh(view, lookAt(view, mesh, style));
}

void drawToolMesh(const ed3dDrawDef& view, const obj3dDef& mesh) {
    drawWireMesh(view, mesh,
                 view.drawType == viewDrawType::wireVisible ? wireStyle::visible : wireStyle::all);
}

void drawWireObject(const ed3dDrawDef& view, const editObj3dDef& object, wireStyle style) {
    const edit3dDef& document = *view.document;
    const seenMeshDef seen = lookAt(view, object.mesh, style);
    putMesh(view, seen);
    if (isBeingDivided(document, object)) {
        // Marks no vertex as selected, so style all gives each vertex in sight an unselected box
        // and the other styles add nothing.
        putSelectedVertices(seen, [](const auto& /*mark*/) {});
        return;
    }
    // Marks go only to the object of the newest selected element, even if the selection also holds
    // elements of others.
    if (document.selection.firstObject() != &object) {
        return;
    }
    if (document.selection.kind == selectionKind::faces) {
        putFaceOutlines(seen, selectedFaces(document));
    } else if (document.selection.kind == selectionKind::vertices) {
        // Marked straight from the selection, which spares a large mesh a list of its indices each redraw.
        putSelectedVertices(seen, [&](const auto& mark) {
            forSelectedBelow(document, &object, object.mesh.nbVertex(), mark);
        });
        if (document.action == actionCode::vertexNormals) {
            putNormals(seen);
        }
    }
}

} // namespace vandrel

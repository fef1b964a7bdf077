// Moving, grabbing and spreading the selected vertices.

#include "base/core/numbers.h"
#include "document/editing/undo.h"
#include "editview/modes/mode_kit.h"
#include "geometry/editing/triangulate.h"
#include "gui/dialogs/prompts.h"

namespace vandrel {
namespace {

// Moves selected vertices by dragging or typing: all by one offset, as a neighbourhood that
// follows a grabbed vertex, or away from their common centre. A drag saves an undo step, records
// start positions and then writes start plus displacement on each pointer move, so its moves do
// not add up. The current action decides whether an offset is held to the picked plane, to its
// normal, or left free. A finished change ends with a refresh of the object.
void addVertexUndo(const ed3dDrawDef& view, std::string description) {
    edit3dAddUndo(*view.document, undoKind::changed, std::move(description), actionCode::vertexSelect);
}

/// The part of `offset` that the current tool lets through.
vector3dDef constrained(const edit3dDef& document, vector3dDef offset) {
    // The part of the offset along the normal, which must have unit length. For the normal (0, 0,
    // 1), an offset of (3, 4, 5) becomes (3, 4, 0) in the plane and (0, 0, 5) along the normal.
    const vector3dDef alongNormal =
        document.pickedPlane.normal * vectorDot(offset, document.pickedPlane.normal);
    return document.action == actionCode::vertexMoveInPlane       ? offset - alongNormal
           : document.action == actionCode::vertexMoveAlongNormal ? alongNormal
                                                                  : offset;
}

void displace(obj3dDef& mesh, std::span<const movedVertexDef> moved, vector3dDef offset) {
    for (const auto& [index, start, weight] : moved) {
        mesh.vertices[index].local = start + offset * weight;
    }
}

/// The vertices within `radius` of `centre`, with weights that fall from 1 to 0.
std::vector<movedVertexDef> neighbourhood(const obj3dDef& mesh, vector3dDef centre, float radius) {
    std::vector<movedVertexDef> moved;
    for (int vertex = 0; vertex < mesh.nbVertex(); ++vertex) {
        const vector3dDef start = mesh.vertices[vertex].local;
        // All vertices of the mesh are considered, selected or not. With radius 10 a vertex at
        // distance 5 weighs 1 - 25 / 100 = 0.75. The strict comparison also keeps a radius of 0
        // from causing a division by zero, as nothing then qualifies.
        if (const float squared = vectorDot(start - centre, start - centre); squared < radius * radius) {
            moved.push_back({.index = vertex, .start = start, .weight = 1 - squared / (radius * radius)});
        }
    }
    return moved;
}

pressResult dragVertices(ed3dDrawDef& view, pointDef press) {
    const edit3dDef& document = *view.document;
    editObj3dDef& object = editedObject(view);
    obj3dDef& mesh = object.mesh;
    const std::vector<int> selected = selectedVertices(document);
    // Only a selected vertex can be grabbed, so `selected` is sure to have a front element further
    // down.
    const std::optional<int> grabbed = pickListedVertex(view, press, mesh.vertices, selected);
    if (!grabbed) {
        return noDrag;
    }
    addVertexUndo(view, "Move vertices");
    const vector3dDef start = mesh.vertices[*grabbed].local;
    // Shared because the move function is copied into the release function, and both can then use
    // one list.
    const auto moved = std::make_shared<const std::vector<movedVertexDef>>(
        document.action == actionCode::vertexGrab ? neighbourhood(mesh, start, document.grabRadius)
                                                  : startsOf(mesh.vertices, selected));
    if (moved->empty()) {
        return noDrag;
    }
    const auto move = [=, &view, &mesh](pointDef pointer) {
        displace(mesh, *moved, constrained(*view.document, snappedAtDepthOf(view, pointer, start) - start));
        reportPoint(view, mesh.vertices[*grabbed].local, "vertex :");
    };
    const auto release = [&, move, newest = selected.front()](const dragEndDef& end) {
        // Places the vertices once more at the release point, which may differ from that of the
        // last move.
        move(end.pointer);
        addVectorModelerLogFile("vertex: move to ", mesh.vertices[newest].local);
        editObj3dRefresh(object);
        reportPoint(view, mesh.vertices[newest].local, "vertex :");
    };
    return dragDef{move, release};
}

void typeVertexMove(ed3dDrawDef& view, keyCode key) {
    const std::vector<int> selected =
        key == keys::enter ? selectedVertices(*view.document) : std::vector<int>();
    if (selected.empty()) {
        return;
    }
    addVertexUndo(view, "Move vertices");
    editObj3dDef& object = editedObject(view);
    // One vertex gets the typed position as it is; several get an offset, which passes through the
    // tool's constraint.
    if (selected.size() == 1) {
        vector3dDef& position = object.mesh.vertices[selected.front()].local;
        position = askVector("Vertex Position", position);
        addVectorModelerLogFile("vertex: move to ", position);
    } else {
        const vector3dDef offset = askVector("Vertices Translation", {}, "d");
        addVectorModelerLogFile("vertex: move of ", offset);
        displace(object.mesh, startsOf(object.mesh.vertices, selected), constrained(*view.document, offset));
    }
    // The planes first, or a face that has moved as a whole would count as bent.
    initObj3dNormal(object.mesh);
    everyFaceToPlanarFaces(object.mesh);
    editObj3dRefresh(object);
    view.host.refresh();
}

/// A function that puts the vertices a given distance further from their centre than they are now.
auto spreaderOf(obj3dDef& mesh, std::span<const int> vertices) {
    vector3dDef centre;
    int count = 0;
    for (const int vertex : vertices) {
        // A running mean: x values of 2, 4 and 9 give 2, then 3, then 5.
        centre += (mesh.vertices[vertex].local - centre) / static_cast<float>(++count);
    }
    // The mesh is held by reference and must outlive the returned function; the start positions
    // are its own.
    return [&mesh, centre, moved = startsOf(mesh.vertices, vertices)](float distance) {
        for (const movedVertexDef& vertex : moved) {
            // Each vertex moves by the same distance, not in proportion. One that lies 4 from the
            // centre goes to 5.5 for a distance of 1.5, and -5 carries it past the centre to the
            // other side.
            mesh.vertices[vertex.index].local = vertex.start + vectorNorm(vertex.start - centre) * distance;
        }
    };
}

pressResult dragSpread(ed3dDrawDef& view, pointDef press) {
    constexpr float unitsPerPixel = 0.1F;
    const std::vector<int> selected = selectedVertices(*view.document);
    if (selected.empty()) {
        return noDrag;
    }
    addVertexUndo(view, "Scale vertices");
    editObj3dDef& object = editedObject(view);
    // The spreader is built at the press, so its centre and start positions stay fixed while the
    // pointer moves.
    const auto move = [&view, press, spread = spreaderOf(object.mesh, selected)](pointDef pointer) {
        const float distance = pixelsRight(press, pointer) * unitsPerPixel;
        spread(distance);
        report(view, "vertex sale:\nd={}", numberText(distance));
    };
    const auto release = [&](const dragEndDef&) {
        editObj3dRefresh(object);
        clearReport(view);
        addModelerLogFile("vertex: scale");
    };
    return dragDef{move, release};
}

void typeSpread(ed3dDrawDef& view, keyCode key) {
    const std::vector<int> selected =
        key == keys::enter ? selectedVertices(*view.document) : std::vector<int>();
    if (selected.empty()) {
        return;
    }
    addVertexUndo(view, "Move vertices");
    // The offered 0 leaves the vertices in place.
    const float distance = askFloat("Scale vertices", "distance :", 0);
    addModelerLogFile("vertex: scale of : {:g}", distance);
    spreaderOf(editedObject(view).mesh, selected)(distance);
    editObj3dRefresh(editedObject(view));
    view.host.refresh();
}

} // namespace

const modeHandlerDef ed3ddrawVertexMovEv = {.press = dragVertices, .key = typeVertexMove};
const modeHandlerDef ed3ddrawVertexScaleEv = {.press = dragSpread, .key = typeSpread};

} // namespace vandrel

/*
 * Edits the mesh through its selected vertices, working on the object that holds the newest one.
 * Deleting, merging, edge cutting and edge bevelling go through changeVertices, which records the
 * undo step, gathers that object's selected indices and returns to vertexSelect. An edit that
 * renumbers the vertices has to report the new numbering to editObj3dRenumbered and then reset the
 * selection with keepOneVertex, because the old indices no longer fit. Moves tied to a plane are
 * passed to the plane pick, and the remaining tools mainly choose the next action.
 */
#include "base/core/limits.h"
#include "base/core/numbers.h"
#include "base/core/text.h"
#include "document/editing/object_ops.h"
#include "document/editing/undo.h"
#include "geometry/editing/collapse.h"
#include "geometry/editing/convex_split.h"
#include "geometry/editing/edge_cut.h"
#include "geometry/editing/edge_finder.h"
#include "geometry/editing/face_merge.h"
#include "geometry/operations/bevel.h"
#include "modeler/icons/tool_icons.h"
#include "modeler/toolboxes/plane_pick.h"
#include "modeler/toolboxes/size_prompts.h"
#include "modeler/toolboxes/tool_tables.h"

namespace vandrel {

namespace {

using enum actionCode;

/// The selected vertices of the newest element's object, newest first.
struct selectedVerticesDef {
    // Being a reference, it lets the work change the mesh even though the struct itself arrives as
    // const.
    editObj3dDef& object;
    // Indices into the object's mesh, valid until an edit renumbers its vertices.
    std::vector<int> vertices;

    // Guards the use of vertices[0] and vertices[1], the two newest, which the edge commands take
    // as the ends of an edge.
    [[nodiscard]] bool hasPair() const { return vertices.size() > 1; }
};

/// Runs `work(selectedVerticesDef)` as one undo step, unless nothing is selected.
template <class Work>
void changeVertices(edit3dDef& document, const char* description, Work work) {
    // Selected vertices of other objects are left out: indicesOf collects those of this one
    // object.
    if (editObj3dDef* object = document.selection.firstObject()) {
        edit3dAddUndo(document, undoKind::changed, description, vertexSelect);
        work(selectedVerticesDef{.object = *object, .vertices = document.selection.indicesOf(object)});
        // Set after the work, so it overrides an action that the work may have chosen.
        document.action = vertexSelect;
    }
}

/// After vertices were renumbered only one stays selected, if the mesh still has it.
void keepOneVertex(edit3dDef& document, editObj3dDef& object, int vertex = 0) {
    document.selection.clear();
    // With the default vertex 0 the test fails only for a mesh left without vertices, where 0 < 0
    // is false and the selection stays empty.
    if (vertex < object.mesh.nbVertex()) {
        document.selection.add({.object = &object, .index = vertex});
    }
}

// The third number is filler, since logTriple writes a three-part vector.
void logPair(std::string_view verb, int a, int b) {
    logTriple(fmt::format("vertex: {}, nu vertices=", verb), {a, b, 0});
}

void grab3dVertexCallback(edit3dDef& document) {
    // The current radius is offered as the default, so confirming the dialog keeps it.
    const float radius = askFloat("Grab vertices parameters", "Magnetic Radius :", document.grabRadius);
    // A radius of zero, a negative one and NaN all fail this test; the stored radius is then left
    // alone and the tool does not start.
    if (radius > 0) {
        addModelerLogFile("vertex: grab radius={:g}", radius);
        document.grabRadius = radius;
        document.action = vertexGrab;
    } else {
        warnRefused(
            "Grab vertices parameters",
            fmt::format("No vertex is grabbed with a radius of {}.", numberText(radius, readBackDigits)),
            "The magnetic radius is above 0.");
        document.action = vertexSelect;
    }
}

void del3dVertexCallback(edit3dDef& document) {
    changeVertices(document, "Remove vertices", [&](const selectedVerticesDef& selected) {
        addModelerLogFile("vertex: delete {} vertices", selected.vertices.size());
        // removeVertices runs first, as an argument, so the mesh has already shrunk when
        // editObj3dRenumbered receives the map from old to new indices.
        editObj3dRenumbered(selected.object, removeVertices(selected.object.mesh, selected.vertices));
        keepOneVertex(document, selected.object);
    });
}

void merge3dVertexCallback(edit3dDef& document) {
    changeVertices(document, "Merge vertices", [&](const selectedVerticesDef& selected) {
        if (!selected.hasPair()) {
            return;
        }
        // The newest vertex survives and the others are merged into it. Selected as 7, 2, 5,
        // vertex 7 is kept, and the log gets the pairs 7, 2 and 7, 5.
        const int kept = selected.vertices.front();
        // A view into selected.vertices, not a copy. Skipping the first element is valid because
        // hasPair has ensured there are at least two.
        const std::span<const int> dropped = std::span(selected.vertices).subspan(1);
        for (const int vertex : dropped) {
            logPair("merge vertices", kept, vertex);
        }
        const vertexMapDef newIndexOf = obj3dMergeVertices(selected.object.mesh, kept, dropped);
        editObj3dRenumbered(selected.object, newIndexOf);
        // The kept vertex may itself have a new number once others are gone, so it is looked up in
        // the map instead of being reused.
        keepOneVertex(document, selected.object, newIndexOf[kept]);
    });
}

// The selection serves just to find the object: removeSmallEdges receives the whole mesh and no
// vertex list. The offered distance is the grid step along x.
void mergeNear3dVertexCallback(edit3dDef& document) {
    changeVertices(document, "merge near vertices", [&](const selectedVerticesDef& selected) {
        const float distance = askFloat(
            "Merge Vertices", "Minimum distance between two vertices to be merged : ", document.gridStep.x);
        addModelerLogFile("vertex: merge near vertex, dis = {:g}", distance);
        editObj3dRenumbered(selected.object, removeSmallEdges(selected.object.mesh, distance));
        keepOneVertex(document, selected.object);
    });
}

void cut3dEdgeCallback(edit3dDef& document) {
    changeVertices(document, "Cut edge", [](const selectedVerticesDef& selected) {
        obj3dDef& mesh = selected.object.mesh;
        // Too few vertices and two vertices that share no edge both end as noEdge, so one message
        // covers both. The conditional keeps the indices from being read when there is no pair.
        const int edge =
            selected.hasPair() ? findEdge(mesh, selected.vertices[0], selected.vertices[1]) : noEdge;
        if (edge == noEdge) {
            displayWarningMsg("Cut Edges", "the first two selected vertices must defined an edge");
            return;
        }
        const int parts = askInt("Cut edge", "How many part the edge will be cut ?", 2);
        // Built ahead of the tests because both refusals below use it.
        const std::string refused =
            fmt::format("The edge is not cut into {}.", countedNoun(parts, "part", "parts"));
        if (parts < 2) {
            warnRefused("Cut Edges", refused, "An edge is cut into 2 parts or more.");
            return;
        }
        addModelerLogFile("vertex : cut egde, nbParts = {}", parts);
        // A false result is reported as a mesh that would grow too large. The sum for that message
        // is done in double, so a huge number of parts cannot overflow an int.
        if (!cut3dEgde(mesh, edge, parts)) {
            warnRefused("Cut Edges", refused,
                        meshSizeRefusal(static_cast<double>(mesh.nbVertex()) + parts, "vertices"));
        }
    });
}

// Shared by adding and removing an edge, which differ in their texts and in the function passed as
// change. It receives the newest vertex first, then the one selected before it; with fewer than
// two the mesh is untouched.
void changeEdge(edit3dDef& document, const char* description, std::string_view logVerb,
                bool (*change)(obj3dDef&, int, int)) {
    changeVertices(document, description, [&](const selectedVerticesDef& selected) {
        if (selected.hasPair()) {
            logPair(logVerb, selected.vertices[0], selected.vertices[1]);
            change(selected.object.mesh, selected.vertices[0], selected.vertices[1]);
        }
    });
}

void add3dEdgeCallback(edit3dDef& document) {
    changeEdge(document, "Add edge", "add edge", addEgde);
}

void del3dEdgeCallback(edit3dDef& document) {
    changeEdge(document, "Remove edge", "remove edge", removeEgde);
}

// The selected vertices wait in savedSelection while a face is picked. usePlane then gives them
// back and starts vertexMoveInPlane.
void faceMove3dVertexCallback(edit3dDef& document) {
    startPlanePick(document, vertexPlaneRequest, "vertex : open move on face");
}

// Differs from the move on a face in its request, which usePlane turns into vertexMoveAlongNormal.
void normalMove3dVertexCallback(edit3dDef& document) {
    startPlanePick(document, vertexNormalRequest, "vertex : open move along face normal");
}

// An empty optional means there is no bevel, and both object and selection stay as they are.
// Otherwise the new mesh must be taken first, since keepOneVertex checks the index against its
// vertex count.
void takeBevel(edit3dDef& document, editObj3dDef& object, std::optional<cutMeshDef> bevelled) {
    if (bevelled) {
        editObj3dTakeCut(object, std::move(*bevelled));
        keepOneVertex(document, object);
    }
}

void bevel3dEdgeCallback(edit3dDef& document) {
    // Tested before changeVertices, which would otherwise record an undo step for a bevel that
    // cannot be made. It also makes the two indices used below valid.
    if (document.selection.indicesOf(document.selection.firstObject()).size() < 2) {
        return;
    }
    changeVertices(document, "Bevel edge", [&](const selectedVerticesDef& selected) {
        const auto& [object, vertices] = selected;
        logPair("bevel edge", vertices[0], vertices[1]);
        takeBevel(document, object, bevelEdge(object.mesh, vertices[0], vertices[1]));
    });
}

void bevel3dVertexCallback(edit3dDef& document) {
    edit3dAddUndo(document, undoKind::changed, "Bevel vertex", vertexSelect);
    if (!document.selection.empty()) {
        // Bevels the newest selected vertex alone. Its object and index are copied out, so they
        // outlast the clearing of the selection in takeBevel.
        const auto [object, vertex] = document.selection.front();
        addModelerLogFile("vertex: bevel vertex nu {}", vertex);
        takeBevel(document, *object, bevelVertex(object->mesh, vertex));
    }
}

// Scaling needs at least two selected vertices. With fewer, the action falls back to vertexSelect
// and no undo step is added; with enough, the step is recorded now, before vertexScale begins.
void scale3dVertexCallback(edit3dDef& document) {
    const bool hasSeveral = document.selection.size() > 1;
    if (hasSeveral) {
        edit3dAddUndo(document, undoKind::changed, "Scale vertices", vertexSelect);
    }
    document.action = hasSeveral ? vertexScale : vertexSelect;
}

// A row's action is applied after its callback and would override it. Grabbing and scaling
// therefore name none: with three vertices selected, scale3dVertexCallback leaves vertexScale,
// which must stand. The bevel rows do name vertexSelect, which also covers a callback that returns
// early.
constexpr toolFuncDef vertexRows[] = {
    {.icon = &i_select, .help = "Select vertices", .action = vertexSelect},
    {.icon = &i_selrec, .help = "Select vertices by rectangle", .action = vertexRectangle},
    {.icon = &i_mv_pt, .help = "Move the selected vertices", .action = vertexMove},
    {.icon = &i_grabpt, .help = "Grab the selected vertices", .callback = grab3dVertexCallback},
    {.icon = &i_add_pt, .help = "Add vertices on edges", .action = vertexAdd},
    {.icon = &i_del_pt, .help = "Remove selected vertices", .callback = del3dVertexCallback},
    {.icon = &i_mergev, .help = "Merge selected vertices", .callback = merge3dVertexCallback},
    {.icon = &i_nearvx,
     .help = "Merge close vertices",
     .callback = mergeNear3dVertexCallback,
     .action = vertexSelect},
    {.icon = &i_edgcut, .help = "Cut an edge in equal parts", .callback = cut3dEdgeCallback},
    {.icon = &i_adedge,
     .help = "Add an edge between the last two selected vertices",
     .callback = add3dEdgeCallback},
    {.icon = &i_rmedge,
     .help = "Remove the edge between the last two selected vertices",
     .callback = del3dEdgeCallback},
    {.icon = &i_vxf_mv,
     .help = "Move selected vertices in parallel direction to a plane",
     .callback = faceMove3dVertexCallback},
    {.icon = &i_vxn_mv,
     .help = "Move selected vertices perpendicularly to a plane",
     .callback = normalMove3dVertexCallback},
    {.icon = &i_normal, .help = "Edit the vertices normals", .action = vertexNormals},
    {.icon = &i_fc_bvl,
     .help = "Bevel the edge define by the last two selected vertices",
     .callback = bevel3dEdgeCallback,
     .action = vertexSelect},
    {.icon = &i_pt_bvl,
     .help = "Bevel the selected vertices",
     .callback = bevel3dVertexCallback,
     .action = vertexSelect},
    {.icon = &i_ptscal, .help = "Scale the selected vertices", .callback = scale3dVertexCallback},
};

// The first row has neither callback nor action, so choosing it leaves the current action in
// place.
constexpr toolFuncDef normalRows[] = {
    {.icon = &i_select, .help = "Move the normal direction"},
    {.icon = &i_ok, .help = "Return to the vertex toolbox", .action = vertexSelect},
};

} // namespace

// The rows have static storage, which these tables need because a span refers to its elements
// without owning them.
const toolTableDef vertex3dFunc = vertexRows;
const toolTableDef normal3dFunc = normalRows;

} // namespace vandrel

/*
 * Runs the commands on selected faces and the tool that draws edges on one face. Most commands
 * that change faces go through changeFaces, which logs, records the undo step, does the work and
 * returns to picking faces. Drawing is a mode of its own: it starts from one selected face, keeps
 * its state in the document's faceEdges and switches the selection to vertices. Ok and Cancel both
 * leave it through endDrawingOnFace, which switches the selection back to faces.
 */
#include "modeler/toolboxes/face_toolbox.h"

#include "base/core/limits.h"
#include "base/io/operation_log.h"
#include "document/editing/face_commands.h"
#include "document/editing/face_edges_tool.h"
#include "document/editing/undo.h"
#include "gui/dialogs/prompts.h"
#include "gui/dialogs/standard_dialogs.h"
#include "modeler/icons/tool_icons.h"
#include "modeler/materials/material_window.h"
#include "modeler/toolboxes/tool_tables.h"

namespace vandrel {

namespace {

using enum actionCode;

// Tells changeFaces how to name a command: `logVerb` goes into the log line, as in "face : delete
// 3 selected faces", and `description` names the undo step.
struct faceCommandDef {
    std::string_view logVerb;
    const char* description;
    bool recordedWithoutFaces = false; ///< Whether it logs and leaves an undo step even then.
};

// `work` gets the document and may be a plain function or a lambda that carries a typed value, as
// the inset does with its percentage. It runs only when faces are selected.
template <class Work>
void changeFaces(edit3dDef& document, const faceCommandDef& command, Work work) {
    const bool hasFaces = !document.selection.empty();
    // With nothing selected, such a command ends here without a log line or undo step, and the
    // current action stays.
    if (!hasFaces && !command.recordedWithoutFaces) {
        return;
    }
    addModelerLogFile("face : {} {} selected faces", command.logVerb, document.selection.size());
    // The step is recorded before the work changes the mesh, and the count is logged before the
    // work can alter the selection.
    edit3dAddUndo(document, undoKind::changed, command.description, faceSelect);
    if (hasFaces) {
        work(document);
    }
    document.action = faceSelect;
}

void color3dFaceCallback(edit3dDef& document) {
    addModelerLogFile("face : open material");
    // The step is recorded before the window opens, so what is set there comes after it.
    edit3dAddUndo(document, undoKind::changed, "Faces material properties", faceSelect);
    materialWinOpen(document);
}

void del3dFaceCallback(edit3dDef& document) {
    changeFaces(document, {.logVerb = "delete", .description = "Remove faces"}, deleteSelectedFaces);
}

void midPoint3dFaceCallback(edit3dDef& document) {
    changeFaces(document, {.logVerb = "split middle", .description = "Faces split middle"},
                splitSelectedFaces);
}

void small3dFaceCallback(edit3dDef& document) {
    // The size is asked for before the selection is looked at. Typed values are brought into 1 to
    // 100, so 0 becomes 1 and 250 becomes 100.
    const int percent = std::clamp(askInt("Reduce", "Inner face size in %% :", 50), 1, 100);
    changeFaces(document,
                {.logVerb = "small", .description = "Faces insert small", .recordedWithoutFaces = true},
                [&](edit3dDef& target) { insetSelectedFaces(target, static_cast<float>(percent)); });
}

void invert3dFaceCallback(edit3dDef& document) {
    changeFaces(document, {.logVerb = "invert", .description = "Faces invert"}, flipSelectedFaces);
}

void toConvex3dFaceCallback(edit3dDef& document) {
    changeFaces(
        document,
        {.logVerb = "to convex", .description = "Faces to convex faces", .recordedWithoutFaces = true},
        makeSelectedFacesConvex);
}

void separate3dFaceCallback(edit3dDef& document) {
    // The reach is checked before changeFaces, so a refusal leaves neither a log line nor an undo
    // step.
    if (!selectedFacesWithinReach(document)) {
        warnRefused("Separate faces", "The faces stay where they are.", coordinateRefusal());
        return;
    }
    changeFaces(document, {.logVerb = "separate", .description = "Separate faces"}, separateSelectedFaces);
}

// Turns the face selection into one of vertices and goes on to moving them. No undo step is
// recorded, as only the selection changes.
void vertex3dFaceCallback(edit3dDef& document) {
    if (!document.selection.empty()) {
        addModelerLogFile("face : select vertex of {} selected faces", document.selection.size());
        selectVerticesOfFaces(document);
        document.action = vertexMove;
    }
}

void addPoly3dFaceCallback(edit3dDef& document) {
    if (document.selection.empty()) {
        document.action = faceSelect;
        return;
    }
    addModelerLogFile("face : draw poly");
    // The object and face are copied out of the selection, because it is cleared below. Only the
    // front face is drawn on, however many are selected.
    const auto [object, face] = document.selection.front();
    // The mesh is saved before the first edge is drawn.
    document.faceEdges = {.object = object, .face = face, .savedMesh = object->mesh};
    document.selection.clear();
    // While drawing, the selection holds vertices; endDrawingOnFace sets it back to faces.
    document.selection.kind = selectionKind::vertices;
    document.action = faceEdgeAdd;
}

/// Closes the tool by `close`, and goes back to picking faces of its object.
void endDrawingOnFace(edit3dDef& document, void (*close)(edit3dDef&)) {
    // Without a drawing there is nothing to close, and only the action is reset.
    if (document.faceEdges) {
        // The object is taken from faceEdges before `close` runs, so the selection does not depend
        // on what `close` leaves there.
        document.selection.selectOnly({.object = document.faceEdges->object});
        document.selection.kind = selectionKind::faces;
        close(document);
    }
    document.action = faceSelect;
}

void faceAddPolyOkCallback(edit3dDef& document) {
    // Edges that enclose nothing would split the face into no new polygon. The drawing then stays
    // open with its edges, so the user can add the missing ones. Cancel skips this check.
    if (document.faceEdges && !drawnEdgesBoundARegion(*document.faceEdges)) {
        warnRefused("Face insert polygons", "The drawn edges bound no region of the face.",
                    "Close a region with edges from border to border or in a loop, or press Cancel.");
        return;
    }
    endDrawingOnFace(document, ed3ddrawFaceProceed);
}

// Rows with an action alone switch the mode, and the work follows in the view. Rows with a
// callback alone leave it to the callback to choose the next action.
constexpr toolFuncDef faceRows[] = {
    {.icon = &i_select, .help = "Select faces", .action = faceSelect},
    {.icon = &i_selrec, .help = "Select faces by rectangle", .action = faceRectangle},
    {.icon = &i_color,
     .help = "Material edit of selected faces",
     .callback = color3dFaceCallback,
     .action = faceSelect},
    {.icon = &i_delete, .help = "Remove the selected faces", .callback = del3dFaceCallback},
    {.icon = &i_fc_mdp,
     .help = "Add a vertex in the center and split the selected faces",
     .callback = midPoint3dFaceCallback},
    {.icon = &i_fc_sml, .help = "Add small faces inside the selected faces", .callback = small3dFaceCallback},
    {.icon = &i_fc_spl, .help = "Not done"},
    {.icon = &i_add_pl,
     .help = "Split the last selected face by drawing poygons on it",
     .callback = addPoly3dFaceCallback},
    {.icon = &i_fc_flp, .help = "Flip the normal of the selected faces", .callback = invert3dFaceCallback},
    {.icon = &i_fc_ext, .help = "Extrude the selected faces", .action = faceExtrude},
    {.icon = &i_fc_scl, .help = "Scale the selected faces", .action = faceScale},
    {.icon = &i_fc_rot, .help = "Rotate the selected faces", .action = faceRotate},
    {.icon = &i_tocovx,
     .help = "Convert the selected faces to planar convex faces",
     .callback = toConvex3dFaceCallback},
    {.icon = &i_fc_cut,
     .help = "Create a new object with the selected faces",
     .callback = separate3dFaceCallback},
    {.icon = &i_fc_vtx,
     .help = "Select the vertices of the selected faces and activate the vertex Toolbox",
     .callback = vertex3dFaceCallback},
};

// These rows serve while a face is being drawn on. All but the last two pick what the next drawing
// step does to the edges or vertices.
constexpr toolFuncDef faceAddPolyRows[] = {
    {.icon = &i_nw_edg, .help = "Add a new edge", .action = faceEdgeAdd},
    {.icon = &i_dl_edg, .help = "Remove an added edge", .action = faceEdgeDelete},
    {.icon = &i_select, .help = "Move an added vertex", .action = faceEdgeMoveVertex},
    {.icon = &i_del_pt, .help = "Remove an added vertex", .action = faceEdgeDeleteVertex},
    {.icon = &i_rg_edg, .help = "Add a regular polygon", .action = faceEdgeRegular},
    {.icon = &i_sq_edg, .help = "Add a rectangle", .action = faceEdgeRectangle},
    {.icon = &i_ok, .help = "Proceed", .callback = faceAddPolyOkCallback},
    {.icon = &i_cancel, .help = "Cancel", .callback = faceAddPolyCancelCallback},
};

} // namespace

const toolTableDef face3dFunc = faceRows;
const toolTableDef faceAddPolyFunc = faceAddPolyRows;

// Needs no check of the edges, since an unfinished drawing can be dropped at any point.
void faceAddPolyCancelCallback(edit3dDef& document) {
    endDrawingOnFace(document, ed3ddrawFaceCancel);
}

} // namespace vandrel

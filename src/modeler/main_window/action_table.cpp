/*
 * Maps the document's current action to what the main window offers for it. One table row
 * describes a mode: its actions, its toolbox or sub-mode, the selection it needs, its status text
 * and its tools. A change first replaces an action that cannot be entered, then looks up the row,
 * adapts the selection and refills the selector, the panel and the state bar. The selector's
 * buttons close the circle: they set a new action through the window's command runner. To add a
 * mode, add a row, and mind its place, because the search stops at the first fit.
 */
#include "modeler/main_window/action_table.h"

#include "document/editing/selection_rules.h"
#include "modeler/icons/tool_icons.h"
#include "modeler/main_window/tool_panel.h"

namespace vandrel {
namespace {

using enum actionCode;

/// An entry of the selector.
struct toolboxDef {
    std::string_view name;
    // Null marks an empty place in the selector, which can never be the highlighted one.
    const iconDef* icon = nullptr;
    // The action that a press on the entry starts, and also the key by which a row names its
    // toolbox.
    actionCode action = objectSelect;
};

constexpr toolboxDef toolboxes[] = {
    {"Vertex and Edge toolbox", &i_vertex, vertexSelect},
    {"Face toolbox", &i_face, faceSelect},
    {"Object toolbox", &i_object, objectSelect},
    {"Tools toolbox", &i_toolbo, tools},
    {"Animation toolbox", &i_anim, boneSelect},
    {},
    {"Camera toolbox", &i_camera, cameraMove},
    {"Light toolbox", &i_light, lightMove},
};

// One mode of the main window. Several actions may share a mode and then differ only in the
// highlighted panel row. The same action may also stand in several rows, told apart by the action
// that requested it.
struct actionRowDef {
    /// Each with the row of the panel that it highlights.
    std::vector<std::pair<actionCode, int>> actions;
    // Left empty, the row fits every requester, so such a row must come after the limited rows for
    // the same action.
    std::optional<actionCode> requestedBy; ///< Limits the row to one requesting action.
    // Compared with the action of the selector's entries, so it must be the action that the entry
    // itself starts. Rows for face extrusion, for example, still name faceSelect here.
    std::optional<actionCode> toolbox;     ///< The selector's entry; without one it shows only `subMode`.
    toolboxDef subMode;
    // Null leaves the selection as it is, which the light, camera and path modes rely on.
    void (*adaptSelection)(edit3dDef&) = nullptr;
    std::string_view status;
    // Just the address is kept, so the order in which the tables and this one are initialized does
    // not matter.
    const toolTableDef* table = nullptr;
};

// Binds the kind at compile time, which yields a plain function that fits the `adaptSelection`
// pointer without any captured state.
template <selectionKind kind>
void keepFirst(edit3dDef& document) {
    changeSelectionKind(document, kind);
}

// The row builders from here on hold what related modes have in common, so a change to one of them
// reaches every row built with it.
actionRowDef objectRow(std::vector<std::pair<actionCode, int>> actions) {
    return {.actions = std::move(actions),
            .toolbox = objectSelect,
            .adaptSelection = keepFirst<selectionKind::objects>,
            .status = "Add, Scale, Rotate, Translate objects",
            .table = &obj3dFunc};
}

// The status differs per row while toolbox and tools stay the same, so scaling or rotating faces
// keeps the face panel open and moves only the highlight.
actionRowDef faceRow(std::vector<std::pair<actionCode, int>> actions, std::string_view status) {
    return {.actions = std::move(actions),
            .toolbox = faceSelect,
            .adaptSelection = keepFirst<selectionKind::faces>,
            .status = status,
            .table = &face3dFunc};
}

actionRowDef vertexRow(actionCode action, int panelRow, std::string_view status) {
    return {.actions = {{action, panelRow}},
            .toolbox = vertexSelect,
            .adaptSelection = keepFirst<selectionKind::vertices>,
            .status = status,
            .table = &vertex3dFunc};
}

// Picking a face serves several tools. The requester selects which title and icon appear, while
// the tools and the status text are the same for all of them.
actionRowDef pickRow(actionCode action, std::optional<actionCode> requestedBy, toolboxDef subMode) {
    return {.actions = {{action, 0}},
            .requestedBy = requestedBy,
            .subMode = subMode,
            .adaptSelection = keepFirst<selectionKind::faces>,
            .status = "Select a face",
            .table = &selFace3dFunc};
}

// Panel row 1 is left out here on purpose: the lookup gives it to a move when the path is a
// spline.
actionRowDef path2dRow(actionCode requestedBy, toolboxDef subMode, std::string_view status) {
    return {.actions = {{path2dMove, 0}, {path2dAdd, 2}, {path2dDelete, 3}},
            .requestedBy = requestedBy,
            .subMode = subMode,
            .status = status,
            .table = &path2dFunc};
}

// Follows the numbering of the 2D rows, with row 1 again reserved for splines. The requester is
// optional because one row serves 3D paths that no listed tool asked for.
actionRowDef path3dRow(std::optional<actionCode> requestedBy, toolboxDef subMode, std::string_view status) {
    return {.actions = {{path3dMove, 0}, {path3dAdd, 2}, {path3dDelete, 3}},
            .requestedBy = requestedBy,
            .subMode = subMode,
            .status = status,
            .table = &poly3dFunc};
}

/// A sub-mode of one action that leaves the selection alone.
actionRowDef plainRow(actionCode action, toolboxDef subMode, std::string_view status,
                      const toolTableDef& table) {
    return {.actions = {{action, 0}}, .subMode = subMode, .status = status, .table = &table};
}

/// The first row that fits counts; the very first also serves the actions that have none.
const std::vector<actionRowDef> actionRows = {
    objectRow({{objectSelect, 0},
               {objectTranslate, 1},
               {objectRotate, 2},
               {objectScale, 3},
               {objectDuplicate, 4},
               {objectDelete, 5}}),
    {.actions = {{tools, 0}},
     .toolbox = tools,
     .adaptSelection = keepFirst<selectionKind::objects>,
     .status = "Symetry, Rotation, Triangulation of selected objects",
     .table = &modif3dFunc},
    {.actions = {{mirrorSelect, 0}, {mirrorThickness, 1}},
     .subMode = {"Miror tool", &i_miror},
     .adaptSelection = keepFirst<selectionKind::vertices>,
     .status = "Select 3 vertices that define the miror plane",
     .table = &miror3dFunc},
    {.actions = {{blobSelect, 0},
                 {blobDelete, 1},
                 {blobAdd, 2},
                 {blobMove, 3},
                 {blobDuplicate, 4},
                 {blobParameters, 5}},
     .subMode = {"Blob toolbox", &i_blob},
     .adaptSelection = keepFirst<selectionKind::blobComponents>,
     .status = "Blob Edit",
     .table = &blobFunc},

    faceRow({{faceSelect, 0}, {faceRectangle, 1}}, "Color, Triangulate, Add smaller faces"),
    faceRow({{faceExtrude, 9}}, "Extrude selected faces"),
    faceRow({{faceScale, 10}}, "Scale selected faces"),
    faceRow({{faceRotate, 11}}, "rotate selected faces"),

    vertexRow(vertexSelect, 0, "Select vertices"),
    vertexRow(vertexRectangle, 1, "Select vertices inside a rectangle"),
    vertexRow(vertexMove, 2, "Move selected vertices"),
    vertexRow(vertexGrab, 3, "Grab vertices"),
    vertexRow(vertexAdd, 4, "Add a vertex on a segment"),
    vertexRow(vertexDelete, 5, "Del a vertex"),
    vertexRow(vertexMoveInPlane, 11, "Move vertices // to the selected face"),
    vertexRow(vertexMoveAlongNormal, 12, "Move vertices // to the normal of the selected face"),
    vertexRow(vertexScale, 16, "Scale selected vertices"),
    plainRow(vertexNormals, {"Edit vertices normals tool", &i_normal}, "Select vertices and change normals",
             normal3dFunc),

    pickRow(stickFirstFace, {}, {"Stick objects tool", &i_stickf}),
    pickRow(stickSecondFace, {}, {"Stick objects tool", &i_stickf}),
    pickRow(planePick, planeCut, {"Plane cut tool", &i_placut}),
    pickRow(planePick, vertexPlaneRequest, {"Select a face tool", &i_vxf_mv}),
    pickRow(planePick, polygonCut, {"Select a polygon plane", &i_polcut}),
    pickRow(planePick, {}, {"Select a plane", &i_vxn_mv}),

    {.actions = {{lightMove, 0}, {lightAdd, 1}, {lightDelete, 2}},
     .toolbox = lightMove,
     .status = "Move, Del, Configure lights",
     .table = &light3dFunc},
    {.actions = {{cameraMove, 0}},
     .toolbox = cameraMove,
     .status = "Move Camera, Point it toward selected objects",
     .table = &camera3dFunc},
    {.actions = {{deformSelect, 0}, {deformMove, 1}},
     .subMode = {"Deform tool", &i_deform},
     .adaptSelection = [](edit3dDef& document) { emptySelection(document, selectionKind::vertices); },
     .status = "Deforms the selected objects",
     .table = &deformFunc},

    path2dRow(latheProfile, {"Lathe profile", &i_rotate}, "Edit Rotate Profil"),
    path2dRow(extrudeProfile, {"Extrude tool", &i_extrud}, "Edit Extrude Base"),
    path2dRow(faceProfile, {"1 face object", &i_polygo}, "Edit 2 faces polygon"),
    path2dRow(pyramidProfile, {"Pyramid tool", &i_pyrami}, "Edit pyramid base polygon"),
    path2dRow(skinProfile, {"Skin tool", &i_skin}, "Edit skin base"),
    path3dRow(polygonCut, {"Cut with a polygon tool", &i_polcut}, "Edit Cut profil"),
    path3dRow(extrudePath, {"extrude path tool", &i_extrud}, "Edit Extrude Profil"),
    path3dRow(skinPath, {"Skin tool", &i_skin}, "Edit Skin Profile"),
    path3dRow({}, {"Edit 3d polygon tool", &i_adpoly}, "Edit 3d Polygon"),

    plainRow(architecturePlan, {"Draw plan", &i_archit}, "Draw an architectural plane", architecture3dFunc),
    plainRow(ghostEllipse, {"Place ghost ellipse", &i_circle}, "Place a 3d ellipse", ellipse3dFunc),
    plainRow(ghostRectangle, {"Place ghost rectangle", &i_rect}, "Place a 3d rectangle", rectangle3dFunc),
    {.actions = {{patchSelect, 0}, {patchMove, 1}},
     .subMode = {"Edit patch toolbox", &i_patch},
     .adaptSelection = keepFirst<selectionKind::patchPoints>,
     .status = "Edit Bezier Patch",
     .table = &bezierPatchFunc},
    {.actions = {{faceEdgeAdd, 0},
                 {faceEdgeDelete, 1},
                 {faceEdgeMoveVertex, 2},
                 {faceEdgeDeleteVertex, 3},
                 {faceEdgeRectangle, 4},
                 {faceEdgeRegular, 5}},
     .subMode = {"Draw polygons on a face toolbox", &i_add_pl},
     .status = "Edit Polygons on a face",
     .table = &faceAddPolyFunc},

    {.actions =
         {{boneSelect, 0}, {boneMove, 1}, {boneAdd, 2}, {boneDelete, 3}, {boneAttach, 6}, {boneWeight, 7}},
     .toolbox = boneSelect,
     .adaptSelection = selectSkeleton,
     .status = "Define bones",
     .table = &animation3dFunc},
    {.actions = {{weightRectangle, 0}},
     .subMode = {"Bone animation tool", &i_weight},
     .adaptSelection = keepFirst<selectionKind::vertices>,
     .status = "Select vertices",
     .table = &animWeight3dFunc},
    plainRow(pose, {"Edit a keyframe", &i_edtpos}, "Define an position (keyframe)", posEdit3dFunc),
    plainRow(keyframes, {"Edit keyframes toolbox", &i_keyfrm}, "Define a mouvement", keyframe3dFunc),
    plainRow(sequences, {"Edit movement toolbox", &i_anim}, "Define an animation", sequence3dFunc),
    plainRow(playback, {"Play a keyframes sequence", &i_play}, "Play a sequence", play3dFunc),
};

/// The table's row for the document's action, and the row of the panel to highlight.
std::pair<const actionRowDef&, int> lookUpAction(const edit3dDef& document) {
    // Moving points has one action but two panel rows, for straight and for spline paths. The flag
    // of the path that is being moved decides, and the other path's flag is ignored.
    const bool movesSpline = (document.action == path2dMove && document.path2d.isSpline) ||
                             (document.action == path3dMove && document.path3d.isSpline);
    for (const actionRowDef& row : actionRows) {
        for (const auto& [action, panelRow] : row.actions) {
            // A row without a requester is compared with the document's own requester and so
            // always fits. For planePick requested by polygonCut, the rows for planeCut and
            // vertexPlaneRequest are passed over and "Select a polygon plane" is taken; with an
            // unlisted requester the search goes on to "Select a plane".
            if (action == document.action &&
                row.requestedBy.value_or(document.requestingAction) == document.requestingAction) {
                // The pair holds a reference into the table, which lives as long as the program,
                // so the caller may keep using the row.
                return {row, movesSpline ? 1 : panelRow};
            }
        }
    }
    // Without a fitting row the object tools appear with their first row highlighted. The
    // document's action itself is not changed by this.
    return {actionRows.front(), 0};
}

// Face commands lead back to face selection, and the bone actions need an object to animate,
// without which object selection takes their place. Both tests work on ranges, so they depend on
// the order of the enumerators: a new action placed inside a range is treated like its neighbours.
actionCode enterableAction(const edit3dDef& document) {
    if (isBetween(document.action, faceCommandFirst, faceCommandLast)) {
        return faceSelect;
    }
    return isBetween(document.action, boneSelect, boneWeight) && objectToAnimate(document) == nullptr
               ? objectSelect
               : document.action;
}

void fillSelector(win3dDef& window, const actionRowDef& row) {
    toolGrpObjDef& selector = window.selector;
    // Reset first, because a sub-mode has a single button and the loop below sets the index only
    // on a match.
    selector.selected = 0;
    if (!row.toolbox) {
        // The button gets no callback, as it only names the mode; the way out is not through the
        // selector.
        selector.tools = {toolButton(row.subMode.icon, row.subMode.name)};
        return;
    }
    selector.tools.clear();
    for (const toolboxDef& toolbox : toolboxes) {
        // The icon test matters for object selection: the empty entry has objectSelect as its
        // default action too. Without the test the index would go from 2, the object toolbox, to
        // 5, the gap.
        if (toolbox.icon != nullptr && toolbox.action == row.toolbox) {
            // Taken before the button is appended, so the count equals the index that the button
            // is about to get.
            selector.selected = countOf(selector.tools);
        }
        // The captured entry belongs to the constant array and outlives the loop. The command
        // runner is read at the time of the press, so it has to be set before the user can reach
        // the buttons.
        const auto toolChangeCallback = [&window, &toolbox] {
            window.commandRunner([&](edit3dDef& document) { document.action = toolbox.action; });
        };
        selector.tools.push_back(toolButton(toolbox.icon, toolbox.name, toolChangeCallback));
    }
}

} // namespace

// The order of the steps counts. The action is corrected before the lookup, so that row, selection
// and panel all belong to the action that the document really ends up with.
void changeActionCallback(win3dDef& window) {
    edit3dDef& document = window.document;
    document.action = enterableAction(document);
    const auto [row, panelRow] = lookUpAction(document);
    if (row.adaptSelection != nullptr) {
        row.adaptSelection(document);
    }
    fillSelector(window, row);
    fillToolPanel(window, *row.table);
    // Set after the panel is refilled, so the highlight from the table is the one that remains.
    window.panel.selected = panelRow;
    window.stateBar.text = row.status;
}

} // namespace vandrel

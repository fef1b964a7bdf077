/*
 * Holds the commands of the object toolbox: duplicate, edit material, add solids, convert to a
 * patch, merge and unmerge. Simple solids are built at once and handed to finishAdding. Shapes
 * that need a profile instead leave a request code in the document and open the path editor, whose
 * Proceed does the building. The table at the end ties icons to these callbacks; where a row has
 * no action code, the mode is left to its callback.
 */
#include "base/core/limits.h"
#include "base/io/operation_log.h"
#include "document/editing/builders.h"
#include "document/editing/groups.h"
#include "document/editing/undo.h"
#include "geometry/builders/solids.h"
#include "geometry/patches/patch_builders.h"
#include "gui/dialogs/prompts.h"
#include "modeler/icons/tool_icons.h"
#include "modeler/materials/material_window.h"
#include "modeler/menus/edit_commands.h"
#include "modeler/menus/object_commands.h"
#include "modeler/toolboxes/patch_toolbox.h"
#include "modeler/toolboxes/path_requests.h"
#include "modeler/toolboxes/size_prompts.h"
#include "modeler/toolboxes/tool_tables.h"
#include "modeler/windows/duplicate_chooser.h"

namespace vandrel {
namespace {

using enum actionCode;

void dup3dObjCallback(edit3dDef& document) {
    // The polygon choice depends on this code: Proceed in the 3D path editor reads it and then
    // places copies of the selected object along the path.
    document.requestingAction = objectDuplicate;
    switch (duplicate3dWinOpen()) {
    case duplicateKind::ellipse:
        addModelerLogFile("object: open dup on ellipse");
        // A ghost and its mode go together: the outline is stored first, then the mode that works
        // on it is set.
        document.ghost = ellipseDrawObj3d();
        document.action = ghostEllipse;
        break;
    case duplicateKind::rectangle:
        addModelerLogFile("object: open dup on rectangle");
        document.ghost = rectangleDrawObj3d();
        document.action = ghostRectangle;
        break;
    case duplicateKind::polygon:
        addModelerLogFile("object: open dup on polygon");
        startDefaultPath3d(document, objectDuplicate);
        break;
    case duplicateKind::hand:
        addModelerLogFile("object: start free dup");
        // Free duplication needs no guide, so the mode is entered directly without a ghost or
        // path.
        document.action = objectDuplicate;
        break;
    }
}

void color3dObjCallback(edit3dDef& document) {
    addModelerLogFile("object: open material");
    // Recorded before the window opens, so that the entry comes ahead of the changes made there.
    edit3dAddUndo(document, undoKind::changed, "Object material properties", objectSelect);
    materialWinOpen(document);
}

void addCubeCallback(edit3dDef& document) {
    const auto [x, y, z] = askBoxDivisions("Add Cube");
    // The same three counts go into the cube, the log line and the refusal text. The refusal is
    // worked out before finishAdding runs, while the log is a lambda that waits to be called.
    finishAdding(document, modelerNewCube(document, x, y, z),
                 {.description = "Add cube",
                  .next = objectTranslate,
                  .log =
                      [&] {
                          logTriple("object: add cube : ", {x, y, z});
                      },
                  .refusal = meshSizeRefusal(cubeFaceCount(x, y, z))});
}

void addCylinderCallback(edit3dDef& document) {
    // Typed values below 1 are raised to 1, so 0 or -3 gives a cylinder of one part.
    const int parts = std::max(askInt("Add Cylinder", "Number of parts :", 1), 1);
    // The number of faces depends on the curve resolution as well as on the parts, so the refusal
    // text needs both.
    finishAdding(document, modelerNewCylinder(document, parts),
                 {.description = "Add cylinder",
                  .next = objectTranslate,
                  .log = [&] { addModelerLogFile("object: add cylinder with {} parts", parts); },
                  .refusal = meshSizeRefusal(cylinderFaceCount(parts, document.curveResolution))});
}

void addSphereCallback(edit3dDef& document) {
    finishAdding(document, modelerNewSphere(document),
                 {.description = "Add sphere", .next = objectTranslate, .log = [] {
                      addModelerLogFile("object: add sphere");
                  }});
}

// Opens the profile editor on a closed square. The request code decides what Proceed makes of it:
// faceProfile and pyramidProfile build straight from the profile, while skinProfile and
// extrudeProfile first go on to a 3D path.
void startFromSquare(edit3dDef& document, actionCode request, std::string_view logName) {
    addModelerLogFile("object: start add {}", logName);
    startPath2d(document, request, squareProfile(), true);
}

void addPolygonCallback(edit3dDef& document) {
    startFromSquare(document, faceProfile, "polygon");
}

void addSkinCallback(edit3dDef& document) {
    startFromSquare(document, skinProfile, "Skin");
}

void addPyramidCallback(edit3dDef& document) {
    startFromSquare(document, pyramidProfile, "pyramid");
}

void addExtrudeCallback(edit3dDef& document) {
    startFromSquare(document, extrudeProfile, "Extrude");
}

void addRotateCallback(edit3dDef& document) {
    // Buttons count from 1, so "Open" is 2. Any other answer gives a closed path.
    constexpr int openButton = 2;
    const bool closed = displayWarningMsg("Rotate",
                                          "The path can be :\n- closed => torus\n"
                                          "- fixed to the rotation axis => cylinder.\nDo you want a path :",
                                          "Closed", "Open") != openButton;
    addModelerLogFile("object: start add lathe, closed = {:d}", closed);
    // The starting profile is 10 wide and 20 high, with two corners at x = 0, unlike the square
    // centred on the origin that the other builders start from. The closed flag is kept in the
    // document, where Proceed uses it to choose between the two lathe builders.
    startPath2d(document, latheProfile, {.polygon = {{{0, -10}, {10, -10}, {10, 10}, {0, 10}}}}, closed);
}

void addPatchCallback(edit3dDef& document) {
    // Set first as the fallback: startPatchTool replaces it with patchSelect, but with no object
    // selected the mode stays at objectSelect.
    document.action = objectSelect;
    if (const editObj3dDef* object = document.selection.firstObject()) {
        addModelerLogFile("object: start add patch");
        startPatchTool(document, obj3dToPatch3d(object->mesh));
    }
}

void merge3dCallback(edit3dDef& document) {
    std::vector<editObj3dDef*> members = document.selection.objects();
    if (members.size() < 2) {
        displayWarningMsg("Merge Objects", "You need at least 2 selected objects");
        return;
    }
    addModelerLogFile("object: merge {} objects", members.size());
    // Members are merged in the reverse of the order in which the selection lists them.
    std::ranges::reverse(members);
    // The group has to be made while its members still exist, so they are removed from the
    // document afterwards. The new group then becomes the selection.
    editObj3dDef group = merge3dObjects(members, askString("Merge Objects", "Group name :", "group"));
    edit3dRemoveObjects(document, members);
    edit3dSelectObject(document, edit3dAddObject(document, std::move(group)));
}

void unmerge3dCallback(edit3dDef& document) {
    if (document.selection.empty()) {
        displayWarningMsg("Unmerge Objects", "You need a merged object selected");
        return;
    }
    addModelerLogFile("object: unmerge");
    for (editObj3dDef* group : document.selection.objects()) {
        // An empty result means that the object was not split. Then it stays in the document, and
        // a warning appears if it is of the group kind; objects of other kinds are passed over
        // silently.
        std::vector<editObj3dDef> members = unmerge3dObjects(*group);
        if (!members.empty()) {
            edit3dRemoveObject(document, *group);
        } else if (group->record.kind == csgKind::group) {
            displayWarningMsg("Unmerge Objects", group->record.name + " was edited after the merge");
        }
        // Members are moved to the end of the object list, so the vector is spent after this loop.
        for (editObj3dDef& member : members) {
            document.objects.addElemAtEnd(std::move(member));
        }
    }
    // The list cannot have become empty through the loop: a group is removed just when it has
    // members, and these are added in the same pass.
    edit3dSelectObject(document, document.objects.front().data);
}

constexpr toolFuncDef objectRows[] = {
    {.icon = &i_select, .help = "Select objects", .action = objectSelect},
    {.icon = &i_move, .help = "Move selected objects", .action = objectTranslate},
    {.icon = &i_rotobj, .help = "Rotate selected objects", .action = objectRotate},
    {.icon = &i_scale, .help = "Scale selected objects", .action = objectScale},
    {.icon = &i_dup, .help = "Duplicate selected objects", .callback = dup3dObjCallback},
    {.icon = &i_delete, .help = "Delete selected objects", .callback = del3dObjCallback},
    {.icon = &i_color, .help = "Material edit", .callback = color3dObjCallback, .action = objectSelect},
    {.icon = &i_cube, .help = "Add a cube", .callback = addCubeCallback},
    {.icon = &i_cylind, .help = "Add a cylinder", .callback = addCylinderCallback},
    {.icon = &i_sphere, .help = "Add a sphere", .callback = addSphereCallback},
    {.icon = &i_polygo, .help = "Add a one face object", .callback = addPolygonCallback},
    {.icon = &i_patch, .help = "Convert last selected object to Patch", .callback = addPatchCallback},
    {.icon = &i_skin, .help = "Add a skin object", .callback = addSkinCallback},
    {.icon = &i_pyrami, .help = "Add a pyramid", .callback = addPyramidCallback},
    {.icon = &i_rotate, .help = "Add a lathe object", .callback = addRotateCallback},
    {.icon = &i_extrud, .help = "Add an extrude object", .callback = addExtrudeCallback},
    {.icon = &i_merge,
     .help = "Merge the selected object",
     .callback = merge3dCallback,
     .action = objectSelect},
    {.icon = &i_umerge, .help = "Unmerge", .callback = unmerge3dCallback, .action = objectSelect},
};

} // namespace

constexpr toolTableDef obj3dFunc = objectRows;

} // namespace vandrel

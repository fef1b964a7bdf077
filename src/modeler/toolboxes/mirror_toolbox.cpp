/*
 * Mirrors the first selected object across a plane through three of its vertices and adds the
 * result as a new object. Picks reach the build through the document's selection, in pick-list
 * order, and the outcome is a numbered object with its undo entry. The row table ties the picking
 * modes to the callbacks that finish or cancel.
 */
#include "base/core/limits.h"
#include "base/io/operation_log.h"
#include "document/editing/undo.h"
#include "geometry/operations/mirror.h"
#include "gui/dialogs/standard_dialogs.h"
#include "modeler/icons/tool_icons.h"
#include "modeler/toolboxes/tool_tables.h"

namespace vandrel {
namespace {

using enum actionCode;

void miror3dOkCallback(edit3dDef& document) {
    const editObj3dDef* source = document.selection.firstObject();
    const std::vector<int> picked = document.selection.indicesOf(source);
    // Picks beyond the third are ignored; with fewer than three there is no plane, so nothing
    // changes.
    if (source == nullptr || picked.size() < 3) {
        return;
    }
    const auto position = [&](int pick) { return source->mesh.vertices[picked[pick]].local; };
    const plane3dDef plane = mirrorPlaneThrough(position(0), position(1), position(2));
    // Three points in one line span no plane, so a zero or non-finite normal ends the command
    // before a mesh is built.
    if (plane.normal == vector3dDef{} || !isFinite(plane.normal)) {
        return;
    }
    obj3dPtr mesh = mirorObj3d(source->mesh, plane, document.mirrorTolerance);
    if (modelerNewNumberedObj3d(document, csgKind::imported, "Mirored ", std::move(mesh)) == nullptr) {
        warnRefused("Miror object", "No mirrored object is made.", coordinateRefusal());
        return;
    }
    addModelerLogFile("miror : proceed, ref vertices :  ({}, {}, {})", picked[0], picked[1], picked[2]);
    // The entry is of the added kind, so it follows the object and is skipped when that was
    // refused.
    edit3dAddUndo(document, undoKind::added, "Miror object", vertexSelect);
}

void miror3dCancelCallback(edit3dDef& /*document*/) {
    addModelerLogFile("miror : cancel");
}

constexpr toolFuncDef mirrorRows[] = {
    {.icon = &i_select, .help = "Select the 3 vertices that define the miror plane", .action = mirrorSelect},
    {.icon = &i_thickn, .help = "Change the thickness of the miror", .action = mirrorThickness},
    {.icon = &i_ok, .help = "Miror the object", .callback = miror3dOkCallback, .action = objectSelect},
    {.icon = &i_cancel,
     .help = "Cancel the miror operation",
     .callback = miror3dCancelCallback,
     .action = objectSelect},
};

} // namespace

constexpr toolTableDef miror3dFunc = mirrorRows;

} // namespace vandrel

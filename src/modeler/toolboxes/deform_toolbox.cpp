/*
 * Ends or hides the lattice that deforms a group of objects. Ok keeps the shapes as they are,
 * while Cancel first restores them; both then close the net and select its objects. The callbacks
 * need a net to be open, as they dereference it directly.
 */
#include "modeler/toolboxes/deform_toolbox.h"

#include "base/io/operation_log.h"
#include "modeler/icons/tool_icons.h"
#include "modeler/toolboxes/tool_tables.h"

#include <ranges>

namespace vandrel {
namespace {

using enum actionCode;

void closeDeformNet(edit3dDef& document) {
    document.selection.clear();
    document.selection.kind = selectionKind::objects;
    // The objects are read from the net, so they must be selected before it is reset.
    for (const deformedObjectDef& deformed : document.deformNet->objects | std::views::reverse) {
        document.selection.add({.object = deformed.object});
    }
    document.deformNet.reset();
    document.action = objectSelect;
}

void deformViewCallback(edit3dDef& document) {
    document.deformNet->shown = !document.deformNet->shown;
    addModelerLogFile("deform : visible = {:d}", document.deformNet->shown);
}

void deformOkCallback(edit3dDef& document) {
    addModelerLogFile("deform : ok => set");
    closeDeformNet(document);
}

constexpr toolFuncDef deformRows[] = {
    {.icon = &i_select, .help = "Select handles", .action = deformSelect},
    {.label = "Mv", .help = "Move selected handles", .action = deformMove},
    {.label = "nb", .action = deformSelect},
    {.icon = &i_view,
     .help = "View/hide the deform net",
     .callback = deformViewCallback,
     .action = deformSelect},
    {.icon = &i_ok, .help = "Let the object in its current set", .callback = deformOkCallback},
    {.icon = &i_cancel, .help = "Cancel the deformation", .callback = deformCancelCallback},
};

} // namespace

void deformCancelCallback(edit3dDef& document) {
    addModelerLogFile("deform : cancel");
    // The restoring works from the net, so it has to come before closeDeformNet drops it.
    ed3ddrawDeformRestore(*document.deformNet);
    closeDeformNet(document);
}

constexpr toolTableDef deformFunc = deformRows;

} // namespace vandrel

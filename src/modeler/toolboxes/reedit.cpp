/*
 * Reopens the builder of an existing object, chosen by the kind kept in its record.
 * edit3dObjCallback takes the newest selected object and hands it to one function per family of
 * kinds. Boxes, cylinders and grids ask for their numbers again and go through finishAdding, while
 * profiles and blobs reopen an interactive tool loaded with the recorded path or blob. The
 * object's address travels with each of these calls, so that the result replaces that object
 * instead of adding another.
 */
#include "modeler/toolboxes/reedit.h"

#include "base/core/limits.h"
#include "document/editing/builders.h"
#include "geometry/builders/flats.h"
#include "geometry/builders/solids.h"
#include "modeler/menus/object_commands.h"
#include "modeler/toolboxes/blob_toolbox.h"
#include "modeler/toolboxes/path_requests.h"
#include "modeler/toolboxes/size_prompts.h"

namespace vandrel {

namespace {

// Links a kind of object drawn from a 2D path to the path tool request that rebuilds it.
struct profileKindDef {
    csgKind kind;
    std::string_view logName;
    actionCode request;
    // Whether the path tool treats the outline as closed; the open lathe is the one row that turns
    // this off.
    bool closed = true;
};

// Both lathe kinds send the same request, so the closed flag is what tells them apart for the path
// tool.
constexpr profileKindDef profileKinds[] = {
    {.kind = csgKind::openLathe,
     .logName = "torus lathe",
     .request = actionCode::latheProfile,
     .closed = false},
    {.kind = csgKind::closedLathe, .logName = "lathe", .request = actionCode::latheProfile},
    {.kind = csgKind::extrusion, .logName = "extrude", .request = actionCode::extrudeProfile},
    {.kind = csgKind::pyramid, .logName = "pyramid", .request = actionCode::pyramidProfile},
    {.kind = csgKind::face, .logName = "poly3d", .request = actionCode::faceProfile},
};

// Looks the kind up in profileKinds and does nothing when no row matches. The recorded path is
// dereferenced here, which edit3dObjCallback allows only once csg3dHasSources has accepted the
// record.
void editProfile(edit3dDef& document, editObj3dDef& object) {
    const auto* row = std::ranges::find(profileKinds, object.record.kind, &profileKindDef::kind);
    if (row != std::end(profileKinds)) {
        addModelerLogFile("tools: edit {}", row->logName);
        startPath2d(document, row->request, *object.record.path2d, row->closed, &object);
    }
}

void editBox(edit3dDef& document, editObj3dDef& object) {
    const auto [x, y, z] = askBoxDivisions("Add Cube");
    // The log text is passed as a lambda, so finishAdding decides when the line is written. It
    // captures the local numbers by reference and must therefore run before this function returns.
    finishAdding(document, modelerNewCube(document, x, y, z, &object),
                 {.description = "Add Cube",
                  .log =
                      [&] {
                          logTriple("tools: edit cude : nb=", {x, y, z});
                      },
                  .refusal = meshSizeRefusal(cubeFaceCount(x, y, z)),
                  .rebuilding = true});
    document.action = actionCode::objectSelect;
}

// The face count behind the refusal depends on the document's curve resolution as well as on the
// typed number, so the same answer can be accepted in one document and refused in another.
void editCylinder(edit3dDef& document, editObj3dDef& object) {
    const int parts = askInt("Create Cylinder", "Nb Parts", 1);
    finishAdding(document, modelerNewCylinder(document, parts, &object),
                 {.description = "Create Cylinder",
                  .log = [&] { addModelerLogFile("tools: edit cylinder, nbPart={}", parts); },
                  .refusal = meshSizeRefusal(cylinderFaceCount(parts, document.curveResolution)),
                  .rebuilding = true});
    document.action = actionCode::objectSelect;
}

// Has no numbers to ask for, so the sphere is rebuilt at once, without a size refusal prepared
// here.
void editSphere(edit3dDef& document, editObj3dDef& object) {
    addModelerLogFile("tools: edit sphere");
    modelerNewSphere(document, &object);
    document.action = actionCode::objectSelect;
}

void editGrid(edit3dDef& document, editObj3dDef& object) {
    const auto [x, y] = askGridDivisions();
    // The user types subdivisions but the builder takes points, one more each way: 4 subdivisions
    // need 5 points. Adding 1.0 does the sum in double, where the largest int cannot overflow,
    // before toInt brings it back. The log keeps the typed numbers.
    const int xPoints = toInt(x + 1.0);
    const int yPoints = toInt(y + 1.0);
    finishAdding(document, modelerNewGrid(document, xPoints, yPoints, false, &object),
                 {.description = "Add Grid",
                  .log =
                      [&] {
                          logTriple("tools: edit grid : nb=", {x, y, 0});
                      },
                  .refusal = meshSizeRefusal(gridFaceCount(xPoints, yPoints, false)),
                  .rebuilding = true});
}

void editTerrain(edit3dDef& document, editObj3dDef& object) {
    askTerrain(document, {.description = "Edit heightfield", .rebuilding = true}, &object);
}

void editPlant(edit3dDef& document, editObj3dDef& object) {
    addModelerLogFile("tools: edit plant");
    askPlant(document, {.description = "Edit plant", .rebuilding = true}, &object);
}

// Nothing is rebuilt here; the blob tool opens on the recorded blob and is told which object it
// belongs to.
void editBlob(edit3dDef& document, editObj3dDef& object) {
    addModelerLogFile("tools: edit blob");
    startBlobTool(document, *object.record.blob, &object);
}

} // namespace

void edit3dObjCallback(edit3dDef& document) {
    editObj3dDef* object = document.selection.firstObject();
    // The functions that dereference record.path2d or record.blob are reached only past this test.
    if (object == nullptr || !csg3dHasSources(object->record)) {
        return;
    }
    switch (object->record.kind) {
    case csgKind::box:
        return editBox(document, *object);
    case csgKind::cylinder:
        return editCylinder(document, *object);
    case csgKind::sphere:
        return editSphere(document, *object);
    case csgKind::grid:
    case csgKind::otherGrid:
        return editGrid(document, *object);
    case csgKind::terrain:
        return editTerrain(document, *object);
    case csgKind::plant:
        return editPlant(document, *object);
    case csgKind::blob:
        return editBlob(document, *object);
    // The remaining kinds are left to the profileKinds table, so another kind drawn from a path
    // needs a row there and no case here.
    default:
        return editProfile(document, *object);
    }
}

} // namespace vandrel

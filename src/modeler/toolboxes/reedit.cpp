#include "modeler/toolboxes/reedit.h"

#include "document/editing/builders.h"
#include "modeler/toolboxes/blob_toolbox.h"
#include "modeler/toolboxes/path_requests.h"
#include "modeler/toolboxes/size_prompts.h"
#include "toolwindows/generators/plant_window.h"
#include "toolwindows/terrain/heightfield_window.h"

namespace vandrel {

namespace {

struct profileKindDef {
    csgKind kind;
    std::string_view logName;
    actionCode request;
    bool closed = true;
};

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

void editProfile(edit3dDef& document, editObj3dDef& object) {
    const auto* row = std::ranges::find(profileKinds, object.record.kind, &profileKindDef::kind);
    if (row != std::end(profileKinds)) {
        addModelerLogFile("tools: edit {}", row->logName);
        startPath2d(document, row->request, *object.record.path2d, row->closed, &object);
    }
}

void editBox(edit3dDef& document, editObj3dDef& object) {
    const auto [x, y, z] = askBoxDivisions("Add Cube");
    logTriple("tools: edit cude : nb=", {x, y, z});
    modelerNewCube(document, x, y, z, &object);
    document.action = actionCode::objectSelect;
}

void editCylinder(edit3dDef& document, editObj3dDef& object) {
    const int parts = askInt("Create Cylinder", "Nb Parts", 1);
    addModelerLogFile("tools: edit cylinder, nbPart={}", parts);
    modelerNewCylinder(document, parts, &object);
    document.action = actionCode::objectSelect;
}

void editSphere(edit3dDef& document, editObj3dDef& object) {
    addModelerLogFile("tools: edit sphere");
    modelerNewSphere(document, &object);
    document.action = actionCode::objectSelect;
}

void editGrid(edit3dDef& document, editObj3dDef& object) {
    const auto [x, y] = askGridDivisions();
    logTriple("tools: edit grid : nb=", {x, y, 0});
    modelerNewGrid(document, toInt(x + 1.0), toInt(y + 1.0), false, &object);
}

void editTerrain(edit3dDef& document, editObj3dDef& object) {
    constexpr float sampleSpacing = 5;
    if (std::optional<heightfieldDef> field = heightfieldWinOpen(&*object.record.heightfield)) {
        modelerNewTerrain(document, std::move(*field), sampleSpacing, &object);
    }
}

void editPlant(edit3dDef& document, editObj3dDef& object) {
    addModelerLogFile("tools: edit plant");
    if (std::optional<lsystemDef> lsystem = plantWinOpen(document, &*object.record.lsystem)) {
        modelerNewPlant(document, std::move(*lsystem), &object);
    }
}

void editBlob(edit3dDef& document, editObj3dDef& object) {
    addModelerLogFile("tools: edit blob");
    startBlobTool(document, *object.record.blob, &object);
}

} // namespace

void edit3dObjCallback(edit3dDef& document) {
    editObj3dDef* object = document.selection.firstObject();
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
    default:
        return editProfile(document, *object);
    }
}

} // namespace vandrel

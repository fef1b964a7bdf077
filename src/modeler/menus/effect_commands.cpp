/*
 * Applies the effect commands to the document: mesh reduction and repair, grid snapping, mass
 * properties, ray tracing and baked materials. Decimation, mass properties and baking work on the
 * first selected object and return quietly without one, while ray tracing takes every object in
 * the document. Where a dialog supplies the result, an empty answer leaves the mesh as it is.
 * Commands that alter meshes end the open tool before they write to them.
 */
#include "modeler/menus/effect_commands.h"

#include "base/core/numbers.h"
#include "base/io/operation_log.h"
#include "document/editing/grid_snap.h"
#include "document/editing/selection_rules.h"
#include "document/editing/undo.h"
#include "generators/volume_texture/bake.h"
#include "geometry/editing/cleanup.h"
#include "geometry/operations/mass_properties.h"
#include "gui/dialogs/standard_dialogs.h"
#include "modeler/main_window/modeler.h"
#include "modeler/toolboxes/open_tool.h"
#include "modeler/windows/decimation_window.h"
#include "toolwindows/generators/material_window.h"
#include "toolwindows/ray_tracing/raster_window.h"
#include "toolwindows/ray_tracing/ray_dialog.h"
#include "toolwindows/ray_tracing/ray_progress.h"

namespace vandrel {
namespace {

/// The part of the world's y axis that stands across the viewing direction; z when looking along y.
vector3dDef upForRendering(vector3dDef direction) {
    // Along y the cross product below would be the zero vector, which has no direction to
    // normalise.
    if (direction.x == 0 && direction.z == 0) {
        return {0, 0, 1};
    }
    // The inner product is level and at right angles to the view, and the outer one turns it back
    // towards y. Direction (0, -1, -1) gives (-1, 0, 0), then (0, 1, -1), which is normalised and
    // stands at right angles to the view.
    return vectorNorm(vectorCross(direction, vectorCross({0, 1, 0}, direction)));
}

void bakeMaterial(edit3dDef& document, material3dKind kind, std::string_view logLine) {
    editObj3dDef* object = document.selection.firstObject();
    if (object == nullptr) {
        return;
    }
    // sphereTexture3dCallback passes an empty line to bake without logging.
    if (!logLine.empty()) {
        addModelerLogFile(logLine);
    }
    // The tool is ended only once a material has been chosen, so cancelling leaves it open.
    if (const std::optional<material3dDef> material = material3dWinOpen(kind)) {
        endToolThatHoldsMesh(document);
        texture3dObj(object->mesh, material->volume(bakedVolumeSize, bakedVolumeSize));
        edit3dAdoptTextures(document, *object);
    }
}

std::string tensorRow(vector3dDef row) {
    return fmt::format("|{}, {}, {}|\n", numberText(row.x, 4), numberText(row.y, 4), numberText(row.z, 4));
}

} // namespace

void decimation3dCallback(edit3dDef& document) {
    addModelerLogFile("decimation of {} 3d objects", document.selection.size());
    editObj3dDef* object = document.selection.firstObject();
    if (object == nullptr) {
        return;
    }
    endOpenTool(document);
    obj3dPtr decimated = decimationWinOpen(object->mesh, document.camera);
    edit3dAddObjectUndo(document, *object, undoKind::changed, "Decimation", actionCode::objectSelect);
    if (decimated) {
        // The object is overwritten in place, so its address stays the same while its mesh is
        // replaced. That is why the tools let go of it first and it is selected anew afterwards.
        // The old name is read before the assignment takes effect.
        edit3dReleaseFromTools(document, *object);
        *object = newEditObj3d(csgKind::imported, object->record.name, std::move(*decimated));
        edit3dSelectObject(document, *object);
    }
}

void reinit3dCallback(edit3dDef& document) {
    endToolThatHoldsMesh(document);
    addModelerLogFile("reinit of {} 3d objects", document.selection.size());
    for (editObj3dDef* object : selectedWholeObjects(document)) {
        // obj3dCheck runs first, as the argument, and its result tells the object how the mesh was
        // renumbered. The two calls after it work on the mesh that it leaves.
        editObj3dRenumbered(*object, obj3dCheck(object->mesh));
        initObj3d(object->mesh);
        initSegObj3d(object->mesh, progress3dSeg);
    }
}

void roundVertexToGridCallback(edit3dDef& document) {
    endToolThatHoldsMesh(document);
    edit3dAddUndo(document, undoKind::changed, "Vertices to grid", actionCode::objectSelect);
    for (editObj3dDef* object : document.selection.objects()) {
        for (point3dDef& vertex : object->mesh.vertices) {
            vertex.local = ed3ddrawToGrid(document, vertex.local);
        }
        // Refreshed once per object, after its last vertex has moved. Vertices that land on the
        // same grid point are not merged here.
        editObj3dRefresh(*object);
    }
}

void physicProperties3dCallback(edit3dDef& document) {
    const editObj3dDef* object = document.selection.firstObject();
    if (object == nullptr) {
        return;
    }
    addModelerLogFile("compute physical properties");
    // With a density of 1 the mass equals the volume: a cube with sides of 2 shows 8.
    const auto [density, mass, center, inertia] = obj3dMassProperties(object->mesh, 1);
    displayWarningMsg("Object Properties",
                      fmt::format("Object : {}\nMass   : {}\nCenter : ({}, {}, {})\n"
                                  "         {}Tensor = {}         {}",
                                  object->record.name, numberText(mass, 4), numberText(center.x, 4),
                                  numberText(center.y, 4), numberText(center.z, 4), tensorRow(inertia[0]),
                                  tensorRow(inertia[1]), tensorRow(inertia[2])));
}

void rayTrace3dCallback(edit3dDef& document) {
    addModelerLogFile("open ray tracing");
    // Written to the document's own camera, not just to the scene's copy, so it remains after the
    // rendering.
    document.camera.up = upForRendering(document.camera.direction);
    rayTraceSceneDef scene = {.lights = {document.lights.begin(), document.lights.end()},
                              .camera = document.camera};
    for (const auto& [object, id] : document.objects) {
        // The scene points at the document's meshes instead of copying them, so the objects must
        // stay in place until the tracing is done.
        scene.objects.push_back(&object.mesh);
    }
    // The output is dereferenced only after the tracing has run, and a refused dialog skips both.
    if (rayWinOpen(scene)) {
        rayTracingWithProgress(scene);
        rstWinOpen(*scene.output);
    }
}

void wood3dCallback(edit3dDef& document) {
    addModelerLogFile("open wood texture");
    sphereTexture3dCallback(document);
}

void marble3dCallback(edit3dDef& document) {
    bakeMaterial(document, material3dKind::marble, "open marble texture");
}

void sphereTexture3dCallback(edit3dDef& document) {
    bakeMaterial(document, material3dKind::wood, {});
}

} // namespace vandrel

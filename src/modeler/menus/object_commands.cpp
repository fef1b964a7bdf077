/*
 * Brings new objects into a document from a prompt, a window or a tool. Grid, terrain and plant
 * pass what their builder returned to finishAdding, which either warns or logs, sets the next
 * action and records the undo step. Surfaces, texts and textured polygons arrive as meshes and go
 * through addNumberedMesh, which ends the open tool on the way and gives its own warning. The blob
 * and architecture commands end the open tool and start another mode, while the image command just
 * opens a window.
 */
#include "modeler/menus/object_commands.h"

#include "base/core/limits.h"
#include "base/io/operation_log.h"
#include "document/editing/builders.h"
#include "document/editing/undo.h"
#include "geometry/builders/flats.h"
#include "gui/dialogs/standard_dialogs.h"
#include "modeler/menus/build_refusals.h"
#include "modeler/toolboxes/blob_toolbox.h"
#include "modeler/toolboxes/open_tool.h"
#include "modeler/toolboxes/size_prompts.h"
#include "modeler/windows/image_modeler_window.h"
#include "toolwindows/generators/plant_window.h"
#include "toolwindows/generators/surface_window.h"
#include "toolwindows/generators/text_window.h"
#include "toolwindows/shape/shape_window.h"
#include "toolwindows/terrain/heightfield_window.h"

#include <tuple>

namespace vandrel {
namespace {

/// Null, with the user told why under `description`, when a typed size put a vertex beyond reach; the open
/// tool then stays as it was.
editObj3dDef* addNumberedMesh(edit3dDef& document, csgKind kind, std::string_view word, obj3dPtr mesh,
                              const std::string& description) {
    // The tool is ended from inside the call and not before it, because a refused mesh must leave
    // the open tool alone.
    editObj3dDef* added = modelerNewNumberedObj3d(document, kind, word, std::move(mesh), [&] {
        endOpenTool(document);
        document.action = actionCode::objectSelect;
    });
    if (added == nullptr) {
        warnRefused(description, "No object can be built from these values.", coordinateRefusal());
    }
    return added;
}

} // namespace

// `adding` comes by value, so its description can be moved into the undo step while the caller's
// own stays whole.
bool finishAdding(edit3dDef& document, const editObj3dDef* built, addingDef adding) {
    if (built == nullptr) {
        warnRefused(adding.description,
                    adding.rebuilding ? "The object is not built again from these values."
                                      : "No object can be built from these values.",
                    adding.refusal);
        return false;
    }
    if (adding.log) {
        adding.log();
    }
    if (!adding.rebuilding) {
        document.action = adding.next;
        // The step carries objectSelect even where `next` differs: a new grid goes on to
        // objectTranslate, but its step does not.
        edit3dAddUndo(document, undoKind::added, std::move(adding.description), actionCode::objectSelect);
    }
    return true;
}

// Where `rebuilt` is given, its record must hold a heightfield, which is dereferenced to fill the
// window.
void askTerrain(edit3dDef& document, addingDef adding, editObj3dDef* rebuilt) {
    constexpr float unitsPerCell = 5;
    const heightfieldDef* initial = rebuilt != nullptr ? &*rebuilt->record.heightfield : nullptr;
    heightfieldWinOpen(initial, [&](const heightfieldDef& field) {
        // An object built again takes no new place in the document, so only a new one ends the
        // open tool.
        if (rebuilt == nullptr) {
            endOpenTool(document);
        }
        buildFault fault{};
        const editObj3dDef* built = modelerNewTerrain(document, field, unitsPerCell, rebuilt, &fault);
        if (built == nullptr) {
            adding.refusal = terrainRefusal(fault, field);
        }
        // `adding` is copied into the call, so after a refusal the next Ok still finds its
        // description and log.
        return finishAdding(document, built, adding);
    });
}

// Goes the way of askTerrain with the record's lsystem, which must likewise be there when
// `rebuilt` is given. Its refusal is worded from the fault and the document's curve resolution.
void askPlant(edit3dDef& document, addingDef adding, editObj3dDef* rebuilt) {
    const lsystemDef* initial = rebuilt != nullptr ? &*rebuilt->record.lsystem : nullptr;
    plantWinOpen(document, initial, [&](const lsystemDef& lsystem) {
        if (rebuilt == nullptr) {
            endOpenTool(document);
        }
        buildFault fault{};
        const editObj3dDef* built = modelerNewPlant(document, lsystem, rebuilt, &fault);
        if (built == nullptr) {
            adding.refusal = plantRefusal(fault, document.curveResolution);
        }
        return finishAdding(document, built, adding);
    });
}

void addGrid3dCallback(edit3dDef& document) {
    const auto [xCells, yCells] = askGridDivisions();
    endOpenTool(document);
    // A row of 10 cells has 11 points. The sum is made in long long, because one more than the
    // largest int would overflow before saturate saw it.
    const int xPoints = saturate(xCells + 1LL);
    const int yPoints = saturate(yCells + 1LL);
    // The refusal is worked out beforehand from the same point counts, and is read only if the
    // builder gives null.
    finishAdding(document, modelerNewGrid(document, xPoints, yPoints, false),
                 {.description = "Add grid",
                  .next = actionCode::objectTranslate,
                  .log =
                      [&] {
                          logTriple("object: add grid : ", {xCells, yCells, 0});
                      },
                  .refusal = meshSizeRefusal(gridFaceCount(xPoints, yPoints, false))});
}

void blob3dCallback(edit3dDef& document) {
    endOpenTool(document);
    document.blobTool.gridStep = defaultBlobGridStep;
    // No object is passed to build again, so the tool's Ok makes a new one.
    startBlobTool(document, {.threshold = 0.7F});
}

void terrain3dCallback(edit3dDef& document) {
    addModelerLogFile("open heightfiled");
    askTerrain(document, {.description = "Add hieghfield"});
}

void plant3dCallback(edit3dDef& document) {
    addModelerLogFile("open l-system");
    askPlant(document, {.description = "Add plant"});
}

void texturedPoly2dCallback(edit3dDef& document) {
    addModelerLogFile("open poly2d");
    const std::string description = "Add Textured polygon";
    if (obj3dPtr mesh = editPoly2dObjWinOpen(document, "2d polygon")) {
        // addNumberedMesh has already warned when it gives null, so finishAdding is called only
        // with an object; otherwise the user would be told twice.
        if (const editObj3dDef* added =
                addNumberedMesh(document, csgKind::texturedPolygon, "Poly ", std::move(mesh), description)) {
            finishAdding(document, added, {.description = description});
        }
    }
}

void architectureCallback(edit3dDef& document) {
    endOpenTool(document);
    document.action = actionCode::architecturePlan;
}

void mathSurface3dCallback(edit3dDef& document) {
    addModelerLogFile("open math surface");
    const std::optional<equation3dDef> equation = surfaceEquationWinOpen();
    if (!equation) {
        return;
    }
    // The ranges are checked before any meshing. A null mesh after that is put down to the
    // expression, which has its own refusal.
    if (const std::string why = surfaceRangeRefusal(*equation); !why.empty()) {
        warnRefused("Add surface", "No surface is made from these ranges.", why);
    } else if (obj3dPtr mesh = build3dSurface(*equation)) {
        // The result can be dropped, since a refusal has been shown by then.
        std::ignore =
            addNumberedMesh(document, csgKind::surfaceOrText, "Surface ", std::move(mesh), "Add surface");
    } else {
        warnRefused("Evalaute expression", "Error !", surfaceExpressionRefusal(*equation));
    }
}

void ttf3dCallback(edit3dDef& document) {
    addModelerLogFile("open ttf window");
    if (obj3dPtr mesh = ttfTextWinOpen("ttf", 1, 0.04F)) {
        std::ignore = addNumberedMesh(document, csgKind::surfaceOrText, "Text ", std::move(mesh), "Add text");
    }
}

void objectFromImages3dCallback(edit3dDef& /*document*/) {
    imgModelerWinOpen();
}

} // namespace vandrel

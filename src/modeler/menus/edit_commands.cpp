/*
 * Carries out the editing commands on a document: undo, the transforms, face inversion, copy,
 * paste and delete. The transforms turn the numbers from a dialog into a matrix and go through
 * transformSelection, which ends the tool, checks reach, records the undo step and only then moves
 * the objects. Copy and paste meet in document.copyBuffer, and document.action decides whether
 * they deal with a 2D path, a 3D path or an object. Commands that change or delete existing
 * objects record their undo step before the change, and a new one has to keep that order.
 */
#include "modeler/menus/edit_commands.h"

#include "base/core/limits.h"
#include "base/io/operation_log.h"
#include "document/editing/object_ops.h"
#include "document/editing/selection_geometry.h"
#include "document/editing/selection_rules.h"
#include "document/editing/undo.h"
#include "gui/dialogs/prompts.h"
#include "gui/dialogs/standard_dialogs.h"
#include "modeler/toolboxes/open_tool.h"

namespace vandrel {
namespace {

/// The frame of the transforms: log, record the step, then move each object by `matrixAbout(barycentre)`.
/// A transform that would put any vertex beyond reach is refused before anything changes.
template <class MatrixAbout>
void transformSelection(edit3dDef& document, std::string_view logLabel, vector3dDef logged,
                        std::string description, MatrixAbout matrixAbout) {
    // The tool ends first, so that the barycentre and the object list are taken from the state the
    // transform will act on.
    endToolThatHoldsMesh(document);
    const vector3dDef center = computeBarycenter(document);
    const matrix3dDef m = matrixAbout(center);
    const std::vector<editObj3dDef*> objects = selectedWholeObjects(document);
    // Every object is tested before the step is recorded: one object out of reach refuses the
    // whole selection, and no undo step is left behind for a move that did not happen.
    if (!std::ranges::all_of(objects,
                             [&](const editObj3dDef* object) { return transformKeepsReach(*object, m); })) {
        warnRefused(description, "The selection stays as it was.", coordinateRefusal());
        return;
    }
    addVectorModelerLogFile(logLabel, logged);
    edit3dAddUndo(document, undoKind::changed, std::move(description), actionCode::objectSelect);
    for (editObj3dDef* object : objects) {
        editObj3dTransform(*object, m);
    }
}

void scaleSelection(edit3dDef& document, vector3dDef factors) {
    transformSelection(document, "menu scale :", factors, "Scale", [&](vector3dDef center) {
        // This matrixAbout is the free function taking a point and a matrix, not the parameter of
        // the same name in transformSelection.
        return matrixAbout(center, addScaleMatrix({}, factors.x, factors.y, factors.z));
    });
}

// Rests on the order of actionCode: the 2D path actions have to stay together between these two
// enumerators, or copy and paste take the wrong branch.
bool isDrawing2dPath(const edit3dDef& document) {
    return isBetween(document.action, actionCode::path2dMove, actionCode::path2dDelete);
}

bool isDrawing3dPath(const edit3dDef& document) {
    return isBetween(document.action, actionCode::path3dMove, actionCode::path3dDelete);
}

template <class Path>
void pastePath(Path& drawn, const std::optional<Path>& copied, std::string_view logLine) {
    // With nothing of this kind copied, the drawn path stays as it is. Otherwise the whole path is
    // replaced, not extended.
    if (copied) {
        addModelerLogFile(logLine);
        drawn = *copied;
    }
}

// Relies on past3dCallback having tested copyBuffer.object, which is dereferenced below.
void pasteObject(edit3dDef& document) {
    addModelerLogFile("menu past of 3d object");
    endOpenTool(document);
    if (!isMeshSelection(document.selection.kind)) {
        document.action = actionCode::objectSelect;
        document.selection.kind = selectionKind::objects;
    }
    // A duplicate goes into the document, so the buffer keeps its object for the next paste.
    editObj3dDef& pasted = edit3dAddObject(document, dupEditObj3d(*document.copyBuffer.object));
    // Shifts the copy off the original by the way from its center to its maxCorner: with center
    // (0, 0, 0) and maxCorner (1, 2, 3) it moves by (1, 2, 3).
    editObj3dTranslate(pasted, pasted.maxCorner - pasted.center);
    document.selection.selectOnly({.object = &pasted});
    // Recorded after the copy is added and selected, unlike the transforms, whose step comes
    // before the change.
    edit3dAddUndo(document, undoKind::added, "Duplicate", actionCode::objectSelect);
}

} // namespace

void undo3dCallback(edit3dDef& document) {
    if (!isMeshSelection(document.selection.kind)) {
        return;
    }
    std::vector<std::string> rows = edit3dUndoDescriptions(document);
    if (rows.empty()) {
        displayWarningMsg("Undo", "Nothing to Undo");
        return;
    }
    // Choosing a step goes back to just after it, so row k takes back k steps.
    rows.emplace_back("undo all");
    // With three descriptions the added row has index 3 and so takes back all three steps. Row 0
    // takes back none, which is why the tool is ended only for a positive count.
    if (const std::optional<int> steps = selectWinOpen("Undo", "Ok", "Cancel", std::move(rows))) {
        addModelerLogFile("undo: {} back", *steps);
        if (*steps > 0) {
            endOpenTool(document);
            edit3dUndoSteps(document, *steps);
        }
    }
}

void translate3dCallback(edit3dDef& document) {
    constexpr numberRuleDef offset = {.what = "An offset"};
    const auto [dx, dy, dz] =
        askFloats("Translate parameters", {{"dx :", 0, offset}, {"dy :", 0, offset}, {"dz :", 0, offset}});
    const vector3dDef moved = {dx, dy, dz};
    transformSelection(document, "menu translate :", moved, "Translate",
                       [&](vector3dDef /*center*/) { return translationMatrix(moved); });
}

void rotate3dCallback(edit3dDef& document) {
    constexpr numberRuleDef angle = {.what = "An angle"};
    const auto degrees = askInts(
        "Rotate parameters", {{"around x :", 0, angle}, {"around y :", 0, angle}, {"around z :", 0, angle}});
    const auto logged = [&](int axis) { return static_cast<float>(degrees[axis]); };
    transformSelection(document, "menu rotate :", {logged(0), logged(1), logged(2)}, "Rotate",
                       [&](vector3dDef center) {
                           // makeRotateMatrix is given the z angle first: 10, 20 and 30 entered
                           // for x, y and z are passed as 30, 10, 20.
                           return matrixAbout(center, makeRotateMatrix(degrees[2], degrees[0], degrees[1]));
                       });
}

// A factor of 0 flattens the selection onto a plane through the barycentre, as the scale drag can, and the
// undo step gives the shape back.
void scale3dCallback(edit3dDef& document) {
    constexpr numberRuleDef factor = {.what = "A scale factor"};
    const auto [x, y, z] =
        askFloats("Scale parameters", {{"x :", 1, factor}, {"y :", 1, factor}, {"z :", 1, factor}});
    scaleSelection(document, {x, y, z});
}

void scaleXYZ3dCallback(edit3dDef& document) {
    // A factor of 1, which is also the value the dialog starts with, changes nothing and so leaves
    // no log line or undo step.
    if (const float factor = askFloat("Scale", "Scale parameter", 1, {.what = "The scale factor"});
        factor != 1) {
        scaleSelection(document, {factor, factor, factor});
    }
}

void center3dCallback(edit3dDef& document) {
    // The barycentre passed here is only logged. The move uses the one transformSelection takes
    // after ending the tool: a barycentre of (2, 0, -1) gives a move by (-2, 0, 1).
    transformSelection(document, "menu center :", computeBarycenter(document), "Center",
                       [](vector3dDef center) { return translationMatrix(-center); });
}

void invert3dCallback(edit3dDef& document) {
    endToolThatHoldsMesh(document);
    addModelerLogFile("invert faces");
    edit3dAddUndo(document, undoKind::changed, "Invert objects' faces", actionCode::objectSelect);
    invert3dFaces(document);
}

void copy3dCallback(edit3dDef& document) {
    if (isDrawing2dPath(document)) {
        addModelerLogFile("menu copy of 2d polygon");
        // Assigning a whole new buffer empties the other slots, so it holds one kind of copy at a
        // time. A 2D path copied here cannot be pasted while a 3D path is being drawn.
        document.copyBuffer = {.path2d = document.path2d};
    } else if (isDrawing3dPath(document)) {
        addModelerLogFile("menu copy of 3d polygon");
        document.copyBuffer = {.path3d = document.path3d};
    } else if (const editObj3dDef* object = document.selection.firstObject()) {
        addModelerLogFile("menu copy of {} 3d objects", document.selection.size());
        document.copyBuffer = {.object = snapshotEditObj3d(*object)};
    }
}

void past3dCallback(edit3dDef& document) {
    if (isDrawing2dPath(document)) {
        pastePath(document.path2d, document.copyBuffer.path2d, "menu past of 2d polygon");
    } else if (isDrawing3dPath(document)) {
        pastePath(document.path3d, document.copyBuffer.path3d, "menu past of 3d polygon");
    } else if (document.copyBuffer.object) {
        pasteObject(document);
    }
}

void cut3dCallback(edit3dDef& /*document*/) {}

void del3dObjCallback(edit3dDef& document) {
    // Ending a tool can hand the selection back as whole objects, which the user did not ask to delete.
    const bool deletes = document.selection.kind == selectionKind::objects;
    endOpenTool(document);
    addModelerLogFile("object: delete {} objects", document.selection.size());
    if (deletes) {
        edit3dAddUndo(document, undoKind::deleted, "Delete object(s)", actionCode::objectSelect);
        delSelected3dObj(document);
    }
    // Set whether or not anything was deleted, so the command ends in object selection either way.
    document.action = actionCode::objectSelect;
}

} // namespace vandrel

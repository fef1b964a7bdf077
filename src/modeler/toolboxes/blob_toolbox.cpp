/*
 * Runs the tool that edits a blob before it becomes an object. startBlobTool puts the blob, the
 * grid step and the object to rebuild, if any, into the document; the callbacks in the table then
 * work on that shared state until Ok or Cancel closes it. They dereference the blob without
 * asking, so they may run only while the tool is open. The selection holds indices into the blob's
 * components, and is cleared whenever those are replaced.
 */
#include "modeler/toolboxes/blob_toolbox.h"

#include "base/core/numbers.h"
#include "base/io/operation_log.h"
#include "document/editing/builders.h"
#include "generators/blob/blob_files.h"
#include "generators/blob/blob_mesh.h"
#include "gui/dialogs/file_selector.h"
#include "gui/dialogs/prompts.h"
#include "gui/dialogs/standard_dialogs.h"
#include "modeler/icons/tool_icons.h"
#include "modeler/menus/build_refusals.h"
#include "modeler/toolboxes/path_requests.h"
#include "modeler/toolboxes/tool_tables.h"

namespace vandrel {

namespace {

using enum actionCode;

float askGridStep(const blobToolDef& tool) {
    return askFloat("Blob", "Evaluation grid step :", tool.gridStep, positiveRule("The grid step"));
}

// The grid step is left in place on purpose of startBlobTool, which offers it again when an object
// is reedited.
void closeBlobTool(edit3dDef& document) {
    document.blobTool.blob.reset();
    document.blobTool.preview.reset();
    document.reeditedObject = nullptr;
    document.action = objectSelect;
}

// Components are selected by index with a null object. With four of them and 1 and 2 selected, 0
// and 3 are kept, and the old 3 becomes 1. The selection is therefore read to the end of the loop
// and cleared afterwards, as its indices no longer fit.
void blobDelCallback(edit3dDef& document) {
    addModelerLogFile("blob: delete {} components", document.selection.size());
    trackedVector<blobComponentDef>& components = document.blobTool.blob->components;
    trackedVector<blobComponentDef> kept;
    for (int index = 0; index < countOf(components); ++index) {
        if (!document.selection.contains(nullptr, index)) {
            kept.push_back(components[index]);
        }
    }
    components = std::move(kept);
    updateBlobPreview(document.blobTool);
    document.selection.clear();
}

void blobThresholdCallback(edit3dDef& document) {
    float& threshold = document.blobTool.blob->threshold;
    // At 0 every point of the grid is inside, and a blob file cannot hold it.
    threshold = askFloat("Blob", "Threshold :", threshold, nonZeroRule("The threshold"));
    addModelerLogFile("blob: change threshold = {:g}", threshold);
}

void blobAddPoly3dCallback(edit3dDef& document) {
    addModelerLogFile("blob: add poly3d");
    startDefaultPath3d(document, blobSelect);
}

// Works as a switch: a preview that is there is dropped, otherwise one is computed. The step is
// kept in the tool, so the next prompt starts from it.
void blobViewCallback(edit3dDef& document) {
    blobToolDef& tool = document.blobTool;
    if (tool.preview) {
        tool.preview.reset();
    } else {
        const float step = askGridStep(tool);
        addModelerLogFile("blob: 3d view, step = {:g}", step);
        tool.gridStep = step;
        tool.preview = blobQuickPolygonize(*tool.blob, step);
    }
}

void blobImportCallback(edit3dDef& document) {
    const std::optional<std::string> name = askFile("*.blb");
    if (!name) {
        return;
    }
    addModelerLogFile("blob: import file {}", *name);
    fileReasonDef why;
    // The file is read into a blob of its own, so a failed reading leaves the edited one
    // untouched.
    if (std::optional<blobDef> blob = readBlobFile(*name, &why)) {
        document.blobTool.blob = std::move(blob);
        updateBlobPreview(document.blobTool);
        // The selected indices belonged to the blob that was just replaced.
        document.selection.clear();
    } else {
        warnLoadingFailed("Blob", *name, why);
    }
    document.action = blobSelect;
}

// Builds the object with a step asked for here, in place of the reedited object if there is one.
// The tool is closed only on success; after a refusal the blob stays open, so its values can be
// changed and Ok pressed again.
void blobOkCallback(edit3dDef& document) {
    const float step = askGridStep(document.blobTool);
    buildFault fault{};
    if (modelerNewBolb(document, *document.blobTool.blob, step, document.reeditedObject, &fault) != nullptr) {
        addModelerLogFile("blob: create object, step = {:g}", step);
        closeBlobTool(document);
    } else {
        warnRefused("Blob", "No object can be built from these values.",
                    blobRefusal(fault, *document.blobTool.blob, step));
    }
}

// A row names an action to go into, a callback to run, or both.
constexpr toolFuncDef blobRows[] = {
    {.icon = &i_select, .help = "Select blobs", .action = blobSelect},
    {.icon = &i_delete, .help = "Delete selected blobs", .callback = blobDelCallback, .action = blobSelect},
    {.icon = &i_blb_ad, .help = "Add  blobs", .action = blobAdd},
    {.icon = &i_blb_mv, .help = "Move the selected blobs", .action = blobMove},
    {.icon = &i_dup, .help = "Dupliacte the selected blobs", .action = blobDuplicate},
    {.label = "Par", .help = "Set the selected blobs parameters", .action = blobParameters},
    {.label = "d", .help = "Set the threshold", .callback = blobThresholdCallback, .action = blobSelect},
    {.icon = &i_adspli, .help = "Add a blob spline", .callback = blobAddPoly3dCallback},
    {.icon = &i_view,
     .help = "Switch between differents view modes",
     .callback = blobViewCallback,
     .action = blobSelect},
    {.icon = &i_load, .help = "Import a blob file", .callback = blobImportCallback},
    {.icon = &i_ok, .help = "Compute the blob object", .callback = blobOkCallback},
    {.icon = &i_cancel, .help = "Cancel", .callback = blobCancelCallback},
};

} // namespace

const toolTableDef blobFunc = blobRows;

// The last step is read first, because the assignment replaces the whole tool, any preview
// included. It is kept only when an object is reedited and a step was set: after a step of 3, a
// reedited blob starts at 3 and a new one at 8.
void startBlobTool(edit3dDef& document, blobDef blob, editObj3dDef* reedited) {
    const float lastStep = document.blobTool.gridStep;
    const bool keepsStep = reedited != nullptr && lastStep > 0;
    document.blobTool = {.blob = std::move(blob), .gridStep = keepsStep ? lastStep : defaultBlobGridStep};
    document.reeditedObject = reedited;
    document.selection.clear();
    document.action = blobAdd;
}

// The object being reedited is not touched, only the tool's link to it is dropped.
void blobCancelCallback(edit3dDef& document) {
    addModelerLogFile("blob: cancel");
    document.selection.clear();
    closeBlobTool(document);
}

} // namespace vandrel

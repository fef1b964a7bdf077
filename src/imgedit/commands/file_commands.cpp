/*
 * Provides the commands that create, load and save the picture. They are tied together by
 * `fileName`: loading and saving set it, a new picture clears it, and Save uses it or asks when it
 * is empty. It changes only after an operation has succeeded, so a failure leaves the old name in
 * force.
 */
#include "imgedit/commands/file_commands.h"

#include "base/image_files/image_files.h"
#include "base/io/file_names.h"
#include "gui/dialogs/file_selector.h"
#include "gui/dialogs/prompts.h"
#include "imgedit/windows/controls.h"

namespace vandrel {
namespace {

void newCallback(imgeditDef& editor) {
    const auto [typedWidth, typedHeight] =
        askInts("Size", {{"width :", defaultPictureSide}, {"height :", defaultPictureSide}});
    const int width = positiveOr(typedWidth, defaultPictureSide);
    const int height = positiveOr(typedHeight, defaultPictureSide);
    if (imageSizeAccepted("New", width, height)) {
        changeRaster(editor, newRaster(width, height));
    }
}

void loadCallback(imgeditDef& editor) {
    const std::optional<std::string> name = askFile("*.pcx");
    if (!name) {
        return;
    }
    fileReasonDef why;
    // An empty raster counts as a failure, like null, so the editor keeps its present picture.
    if (rasterPtr loaded = loadRaster(*name, &why); loaded && !loaded->empty()) {
        editor.fileName = absolutePath(*name);
        // `showRaster` leaves the name just set alone, where `changeRaster` would clear it.
        showRaster(editor, std::move(loaded));
    } else {
        warnFileFailed("Load", "Cannot read the image {}", *name, why);
    }
}

void saveUnder(imgeditDef& editor, const std::string& name) {
    // `name` may refer to `editor.fileName` itself, as it does from `saveCallback`, so the member
    // must not change before the save is done.
    if (fileReasonDef why; saveRaster(editor.picture(), name, &why)) {
        editor.fileName = absolutePath(name);
    } else {
        warnFileFailed("Save", "The image was not saved as {}.", name, why);
    }
}

void saveAsCallback(imgeditDef& editor) {
    // An empty answer ends the command without saving.
    if (const std::string name = askString("Save As", "File Name", editor.fileName); !name.empty()) {
        saveUnder(editor, name);
    }
}

void saveCallback(imgeditDef& editor) {
    editor.fileName.empty() ? saveAsCallback(editor) : saveUnder(editor, editor.fileName);
}

constexpr editorCommandDef commands[] = {
    {"New", newCallback},
    {"Load...", loadCallback},
    {"Save", saveCallback},
    {"Save as...", saveAsCallback},
};

} // namespace

editorCommands fileCommands() {
    return commands;
}

} // namespace vandrel

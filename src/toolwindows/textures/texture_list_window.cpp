/*
 * Runs the texture list of a document: textures can be added, copied, edited, saved or removed,
 * and one can be chosen. The buttons work directly on the document, so Cancel withholds the choice
 * but does not take back the changes. Adding and removing rebuild the list through `relist`, which
 * ends in `showSelected`; that method also serves the list and the scale bar and refreshes the
 * view and its readings. The list box holds only names, and its index is what leads back to the
 * texture in the document.
 */
#include "toolwindows/textures/texture_list_window.h"

#include "base/core/limits.h"
#include "base/image_files/image_files.h"
#include "gui/dialogs/file_selector.h"
#include "gui/dialogs/standard_dialogs.h"
#include "gui/graphics/screen_image.h"
#include "gui/toolkit/modal_dialog.h"
#include "gui/widgets/paint.h"
#include "gui/widgets/select_list.h"
#include "imgedit/image_editor.h"
#include "render3d/texture/midmap.h"
#include "toolwindows/shared_controls.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <unordered_set>

namespace vandrel {

namespace {

constexpr int viewMargin = 3;
constexpr const char* imageFilter = "*.pcx";

/// The scroll position of `step` among `stepCount`. Rounded up, so that it reads back as the same step.
int positionOfStep(std::int64_t step, int stepCount) {
    // With four steps and a `scrollRange` of, say, 1000, step 1 gives (1000 + 2) / 3 = 334, and 3
    // * 334 / 1000 reads back as 1. Rounded down to 333 it would read back as 0. One step or none
    // has only position 0.
    const int last = stepCount - 1;
    return last > 0 ? saturate((step * scrollRange + last - 1) / last) : 0;
}

/// The largest level, from `level` down, that fits into a square of `side`; else the last.
int fittingLevel(const midmapDef& midmap, int level, int side) {
    // The level count is tested first, so the search stops at the last level even if that is still
    // too large.
    while (level + 1 < midmap.nbLevel() &&
           std::max(midmap.levels[level].width, midmap.levels[level].height) > side) {
        ++level;
    }
    return level;
}

/// Files bind faces to textures by name, so no name may stand twice.
std::string unusedName(const idList<textureElemDef>& textures, const std::string& wanted) {
    // The empty name counts as taken, so a texture never goes without one: an empty wish becomes
    // "_2". The views point into the list's own names, which do not change during the search.
    std::unordered_set<std::string_view> taken = {""};
    for (const auto& [texture, id] : textures) {
        taken.insert(texture.name);
    }
    std::string name = wanted;
    // Numbers start at 2, the wanted name itself being the first: a second "texture" becomes
    // "texture_2", a third "texture_3".
    for (int number = 2; taken.contains(name); ++number) {
        name = fmt::format("{}_{}", wanted, number);
    }
    return name;
}

constexpr numberRuleDef widthRule = atMostRule("The width", maxImageSide);
constexpr numberRuleDef heightRule = atMostRule("The height", maxImageSide);

/// New has only Ok: a whole number below 1 in either size field, however far below, leaves without a
/// texture, whatever the other field holds.
bool leavesNew(std::string_view widthText, std::string_view heightText) {
    return std::ranges::any_of(std::array{widthText, heightText}, [](std::string_view text) {
        // Text that is not a whole number does not count as leaving; it is left for
        // `blankSizeRefusal` to refuse.
        const std::optional<std::int64_t> side = wholeInteger(text);
        return side && *side < 1;
    });
}

/// Why New refuses a typed size; empty when it makes a texture of it or leaves.
std::string blankSizeRefusal(std::string_view widthText, std::string_view heightText) {
    // Must come before the rules, so that a 0 meant for leaving does not meet a refusal.
    if (leavesNew(widthText, heightText)) {
        return {};
    }
    for (const auto& [text, rule] : {std::pair{widthText, widthRule}, {heightText, heightRule}}) {
        if (std::string why = ruleRefusal(text, rule, true); !why.empty()) {
            return why;
        }
    }
    // Both texts have passed their rules by now, so the values are there to be read. What remains
    // is whether the two sides fit together.
    const int width = *checkedInt(widthText, widthRule);
    const int height = *checkedInt(heightText, heightRule);
    return imageSizeFits(width, height)
               ? std::string()
               : "No picture of this size is made.\n" + imageSizeRefusal(width, height);
}

// The button callbacks hold `this` and `accepted` is handed to the Ok button, so the struct has to
// stay in place while the dialog runs.
struct textureListWinDef {
    edit3dDef& document;
    bool accepted = false;
    screenImage shownLevel;

    groupObjDef frame = {{.y = 10, .x = 10, .width = 320, .height = 450}, "Texture view"};
    userObjDef view = {.head = {.y = 20, .x = 20, .width = 300, .height = 300},
                       .draw = [this] { drawView(); }};
    inputObjDef width = underPrompt("Width :", displayOnly(inputLine(60, 350, fieldWidth)));
    inputObjDef height = underPrompt("Height :", displayOnly(inputLine(180, 350, fieldWidth)));
    inputObjDef scale = labelledInput("Scale :", 50, 400, displayOnly(inputLine(120, 395, fieldWidth)));
    scrollObjDef scaleBar = horizontalBar(120, 430, 100, 0, [this] { showSelected(); });
    promptObjDef listPrompt = promptAt(340, 10, "Texture List :");
    selectObjDef list = {.head = {.y = 35, .x = 340, .width = 200, .height = 390},
                         .callback = [this] { showSelected(); }};
    std::vector<buttonObjDef> buttons = {
        pushButton(buttonPlace(350, 440), "Add", [this] { addFromFile(); }),
        pushButton(buttonPlace(450, 440), "Del", onSelected(&textureListWinDef::remove)),
        pushButton(buttonPlace(350, 470), "Dup", onSelected(&textureListWinDef::duplicate)),
        pushButton(buttonPlace(450, 470), "Edit", onSelected(&textureListWinDef::edit)),
        pushButton(buttonPlace(350, 500), "New", [this] { addBlank(); }),
        pushButton(buttonPlace(450, 500), "Save ...", onSelected(&textureListWinDef::save)),
        okButton(buttonPlace(20, 510), accepted),
        cancelButton(buttonPlace(110, 510))};

    // Looks the texture up on each call, since pointers into the list should not be kept across
    // adding or removing. The result can be null, as with an empty document, and callers test for
    // it.
    textureElemDef* selected() { return document.textures.getNthElem(list.selectedIndex()); }

    midmapPtr selectedMidmap() {
        const textureElemDef* texture = selected();
        return texture != nullptr ? texture->midmap : nullptr;
    }

    // Wraps a command so that it gets the texture selected at the moment of the press, and does
    // nothing when there is none.
    callbackFunc<> onSelected(void (textureListWinDef::*command)(textureElemDef&)) {
        return [this, command] {
            if (textureElemDef* texture = selected()) {
                (this->*command)(*texture);
            }
        };
    }

    void drawView() const {
        fillBox(view.head, faceColor);
        sunkenFrame(view.head);
        const graphObjDef area = inset(view.head, viewMargin);
        if (shownLevel) {
            clipToBox(area);
            putImage(shownLevel, area.x, area.y);
            endClip();
        } else {
            constexpr int blankSide = 256;
            // Centres the black square: the area is 300 - 2 * 3 = 294 wide, so it is inset by (294
            // - 256) / 2 = 19 on each side.
            fillBox(inset(area, (area.width - blankSide) / 2), colors::black);
        }
    }

    void showLevel(const midmapDef& midmap) {
        // Position 0 means the full size and `scrollRange` the smallest level. Positions between
        // are rounded down to a level.
        const int chosen = (midmap.nbLevel() - 1) * scaleBar.position / scrollRange;
        // The level may end up smaller than the bar asked for. A texture of 1024 by 1024 cannot
        // show levels 0 and 1 in 294 pixels, so it starts at level 2, with 256 by 256 and the
        // scale "1:4".
        const int level = fittingLevel(midmap, chosen, view.head.width - 2 * viewMargin);
        // Moves the bar to the level really shown. The position reads back as the same level, so
        // showing it again does not make it drift.
        scaleBar.position = positionOfStep(level, midmap.nbLevel());
        shownLevel = canvasToImage(midmap.levels[level]);
        width.setInt(midmap.width() >> level);
        height.setInt(midmap.height() >> level);
        scale.setText(fmt::format("1:{}", 1 << level));
    }

    // Serves as the callback of both the list and the scale bar. Without a texture it frees the
    // picture, so the black square is drawn, and sets the readings to 0.
    void showSelected() {
        if (const midmapPtr midmap = selectedMidmap()) {
            showLevel(*midmap);
        } else {
            freeImage(shownLevel);
            for (inputObjDef* field : {&width, &height, &scale}) {
                field->setInt(0);
            }
        }
        objDraw(view);
        objDraw(scaleBar);
    }

    /// Lists the textures anew, and selects the one of `midmap` or else the first.
    void relist(const midmapPtr& midmap = nullptr) {
        list.texts.clear();
        // Index 0 stands even when the document has no textures; `selected` is then expected to
        // find nothing.
        list.selected = {0};
        for (const auto& [texture, id] : document.textures) {
            if (midmap && texture.midmap == midmap) {
                // The name is not pushed yet, so the count so far is the index that this texture
                // is about to get.
                list.selected = {countOf(list.texts)};
            }
            list.texts.push_back(texture.name);
        }
        list.scroll = positionOfStep(list.selected.front(), countOf(list.texts));
        // Asks for the largest level again, as the former position belonged to another texture.
        // `showSelected` corrects it to one that fits.
        scaleBar.position = 0;
        objDraw(list);
        showSelected();
    }

    // The name is settled before the element joins the list, so `duplicate` may pass the name of a
    // texture in that same list. Afterwards the first texture is selected, not the new one.
    void add(const std::string& name, rasterDef raster) {
        document.textures.addElem(newTextureElem(unusedName(document.textures, name), std::move(raster)));
        relist();
    }

    void addFromFile() {
        const std::optional<std::string> path = askFile(imageFilter);
        if (!path) {
            return;
        }
        fileReasonDef why;
        // A file that loads as an empty picture is treated like one that fails, so no texture
        // without texels gets in. The path serves as the texture's name.
        if (const rasterPtr raster = loadRaster(*path, &why); raster && !raster->empty()) {
            add(*path, std::move(*raster));
        } else {
            warnLoadingFailed("Load Texture", *path, why);
        }
    }

    void addBlank() {
        const std::string title = "New Texture";
        std::array<multiStringDef, 3> entries = {
            {{"name :", "texture"}, {"width :", "256"}, {"height :", "256"}}};
        const bool accepted = askMultipleStrings(title, entries, [&](std::span<const multiStringDef> typed) {
            const std::string why = blankSizeRefusal(typed[1].value, typed[2].value);
            if (!why.empty()) {
                warnRefused(title, why, "A width or height below 1 leaves without a texture.");
            }
            return why.empty();
        });
        // The check above lets two cases through, a size that can be made and one that leaves.
        // They are told apart again here, and only then are the numbers read.
        if (accepted && !leavesNew(entries[1].value, entries[2].value)) {
            add(entries[0].value, std::move(*newRaster(*checkedInt(entries[1].value, widthRule),
                                                       *checkedInt(entries[2].value, heightRule))));
        }
    }

    void duplicate(textureElemDef& texture) { add(texture.name, texture.raster); }

    void remove(textureElemDef& texture) {
        // Faces may still show the texture, so it is removed only when none does.
        if (edit3dTextureElemUsed(document, texture)) {
            warnRefused("Delete Texture", fmt::format("The texture {} is kept.", texture.name),
                        "Faces of the document show it.");
            return;
        }
        // `texture` refers to the element that goes away here, so it must not be used after this
        // line.
        document.textures.rmNthElem(list.selectedIndex());
        relist();
    }

    void edit(textureElemDef& texture) {
        // The editor works on a copy, so the texture stays intact until one of the cases below
        // takes the result over.
        const rasterPtr edited = imgeditWinOpen(dupRaster(texture.raster));
        if (edited->width == texture.raster.width && edited->height == texture.raster.height) {
            // With the size unchanged the texels can be replaced even while faces use the texture.
            // The derived data is then recomputed to match them.
            texture.raster = std::move(*edited);
            textureElemRecompute(texture);
        } else if (edit3dTextureElemUsed(document, texture)) {
            displayWarningMsg("Edit Texture", "Can't resize a texture in use : changes discarded");
        } else {
            // Undo copies and the like hold texels of the old size, so they keep the old mip map.
            texture = newTextureElem(texture.name, std::move(*edited));
        }
        showSelected();
    }

    void save(textureElemDef& texture) {
        const std::optional<std::string> path = askFile(imageFilter);
        // No path means that the user gave up the file prompt, which is not reported as a failure.
        if (fileReasonDef why; path && !saveRaster(texture.raster, *path, &why)) {
            warnFileFailed("Save Texture", "Can't save the image (.pcx, .tga or .jpg)", *path, why);
        }
    }
};

} // namespace

midmapPtr textureListWinOpen(edit3dDef& document, const midmapPtr& current) {
    textureListWinDef win{document};
    // Fills the list and selects `current` before the window opens. A null or unlisted `current`
    // selects the first texture.
    win.relist(current);

    graphWinDef window;
    addObjects(window, win.frame, win.view, win.width, win.height, win.scale, win.scaleBar, win.listPrompt,
               win.list);
    addEach(window, win.buttons);
    runDialog(window, "Texture List", 550, 540);
    // Null stands for Cancel and equally for Ok with nothing to select, so the caller cannot tell
    // the two apart.
    return win.accepted ? win.selectedMidmap() : nullptr;
}

} // namespace vandrel

/*
 * Builds the painting window, runs it and hands back the picture. The menus, tool buttons and
 * colour strip do not talk to one another: their callbacks change the shared widget or the fields
 * through references to locals of imgeditWinOpen. Those locals must therefore stay in place until
 * runDialog has returned. Menu commands get the whole editor, while a tool button only sets the
 * widget's tool.
 */
#include "imgedit/image_editor.h"

#include "gui/toolkit/modal_dialog.h"
#include "gui/widgets/menu.h"
#include "gui/widgets/tool_group.h"
#include "imgedit/commands/effect_commands.h"
#include "imgedit/commands/file_commands.h"
#include "imgedit/commands/filter_commands.h"
#include "imgedit/commands/transform_commands.h"
#include "imgedit/icons.h"
#include "imgedit/widgets/color_strip.h"
#include "imgedit/windows/controls.h"

namespace vandrel {
namespace {

// The two pictures can differ in size, so the size field is written again after the exchange.
void swapClipboardCallback(imgeditDef& editor) {
    drawRasterSwap(editor.widget);
    showPictureSize(editor);
}

// The factor is a template argument so that a menu row can hold a plain function without a
// capture.
template <int factor>
void zoomCallback(imgeditDef& editor) {
    editor.zoomField.setInt(factor);
    drawRasterSetZoom(editor.widget, factor);
}

constexpr editorCommandDef editCommands[] = {
    {"Undo"}, {},        {"Select All"}, {}, {"Copy"},
    {"Cut"},  {"Clear"}, {"Past"},       {}, {"Clipboard /Image", swapClipboardCallback},
};

constexpr editorCommandDef zoomCommands[] = {
    {"No zoom", zoomCallback<1>},
    {"4 times", zoomCallback<4>},
    {"6 times", zoomCallback<6>},
};

// A row gives either an icon or a label; a null icon reaches the tool bar as an empty raster.
struct toolRowDef {
    paintTool tool;
    const iconDef* icon = nullptr;
    const char* label = "";
};

constexpr toolRowDef toolRows[] = {
    {.tool = paintTool::select, .icon = &img_arr},
    {.tool = paintTool::paste, .label = "Past"},
    {.tool = paintTool::plot, .icon = &img_plt},
    {.tool = paintTool::line, .icon = &img_line},
    {.tool = paintTool::rectangle, .icon = &img_rect},
    {.tool = paintTool::filledRectangle, .icon = &img_recf},
    {.tool = paintTool::ellipse, .icon = &img_cir},
    {.tool = paintTool::filledEllipse, .icon = &img_cirf},
    {.tool = paintTool::floodFill, .label = "Fill"},
};

std::vector<menuObjDef> makeMenus(imgeditDef& editor) {
    std::vector<menuObjDef> menus;
    // The count is taken before the new menu joins, so the heads stand at x = 5, 80, 155 and so
    // on. The returned reference lasts only until the next addMenu, which may move the vector's
    // storage.
    const auto addMenu = [&](const char* label, editorCommands commands) -> menuObjDef& {
        menuObjDef menu{.head = buttonPlace(5 + 75 * countOf(menus), 5), .label = label};
        for (const editorCommandDef& command : commands) {
            menuItemDef& item = menu.items.emplace_back(menuItemDef{.label = command.label});
            if (command.run != nullptr) {
                item.callback = [&editor, run = command.run] { run(editor); };
            }
        }
        return menus.emplace_back(std::move(menu));
    };
    addMenu("File", fileCommands()).items.push_back({"Exit", [] { return loopAction::stop; }});
    addMenu("Edit", editCommands);
    addMenu("Zoom", zoomCommands);
    addMenu("filter", filterCommands());
    addMenu("effect", effectCommands());
    addMenu("Trans", transformCommands());
    return menus;
}

// Two buttons of 30 with gaps of 5 take 75 of the 80 pixels across. A callback copies its row's
// tool but refers to the widget.
toolGrpObjDef makeToolBar(drawRasterDef& widget) {
    toolGrpObjDef bar{
        .head = {.y = 40, .x = 5, .width = 80, .height = 150}, .horizontalGap = 5, .verticalGap = 5};
    for (const toolRowDef& row : toolRows) {
        bar.tools.push_back({.width = 30,
                             .height = 20,
                             .label = row.label,
                             .icon = row.icon != nullptr ? *iconRaster(*row.icon) : rasterDef{},
                             .callback = [&widget, tool = row.tool] { widget.tool = tool; }});
    }
    return bar;
}

/// The fields stand one under another below the tool bar.
inputObjDef statusField(int row, const char* label, std::string_view text = {}) {
    return displayOnly(
        fieldUnder(label, 5, 200 + row * (lineHeight + inputHeight() + 10), lineHeight, 80, text));
}

// Keeps the painting colour and the swatch equal; both the colour strip and the start of the
// window go through here.
void imgeditSetCurrentColor(drawRasterDef& widget, imageObjDef& swatch, rgbValue color) {
    widget.color = color;
    swatch.raster = swatchIcon(swatch.head.width, swatch.head.height, color);
    objDraw(swatch);
}

} // namespace

rasterPtr imgeditWinOpen(rasterPtr raster) {
    if (!raster || raster->empty()) {
        raster = newRaster(defaultPictureSide, defaultPictureSide);
    }
    imgeditDef editor{
        .widget = {.head = {.y = 35, .x = 90, .width = 680, .height = 450}, .raster = std::move(raster)},
        .sizeField = statusField(1, "Size :"),
        .zoomField = statusField(2, "Zoom :", "1")};
    drawRasterDef& widget = editor.widget;
    showPictureSize(editor);
    inputObjDef posField = statusField(0, "Pos :");
    // Pixels count from 0 but are shown from 1, so the top left one reads 1 and 1.
    widget.positionFunc = [&](pointDef pixel) { posField.setText(pairText(pixel.x + 1, pixel.y + 1)); };

    groupObjDef colorFrame{.head = {.y = 495, .x = 5, .width = 482, .height = 51}, .label = "Current Color"};
    imageObjDef swatch{.head = {.y = 505, .x = 10, .width = 20, .height = 36}};
    colorStripDef strip =
        colorStripAt(45, 505, [&](rgbValue color) { imgeditSetCurrentColor(widget, swatch, color); });
    imgeditSetCurrentColor(widget, swatch, widget.color);

    std::vector<menuObjDef> menus = makeMenus(editor);
    toolGrpObjDef toolBar = makeToolBar(widget);

    graphWinDef window;
    addEach(window, menus);
    addObjects(window, toolBar, widget, colorFrame, strip, swatch, posField, editor.sizeField,
               editor.zoomField);
    runDialog(window, "Draw Images", 780, 560);
    // widget is a reference, so a plain return would not move the pointer out. After a clipboard
    // exchange this is the picture that was swapped in.
    return std::move(widget.raster);
}

} // namespace vandrel

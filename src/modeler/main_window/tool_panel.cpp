/*
 * Fills the tool panel from a table and links each row to a Ctrl letter by its position. The same
 * letter list serves for stamping the icons and for looking up keys, so the letter on a button is
 * the one that calls it. A button's callback hands its row to the window's commandRunner.
 */
#include "modeler/main_window/tool_panel.h"

namespace vandrel {
namespace {

constexpr int toolSide = 33;
constexpr int glyphColumns = 3;
constexpr int glyphRows = 5;

struct rowLetterDef {
    char letter;
    std::string_view glyph; ///< Its rows, each followed by a blank.
};

/// The letters that no other Ctrl shortcut takes, in the order of the panel's rows.
constexpr rowLetterDef fontFreeLetters[] = {
    {'b', "##. #.# ##. #.# ##."}, {'d', "##. #.# #.# #.# ##."}, {'f', "### #.. ##. #.. #.."},
    {'g', ".## #.. #.# #.# .##"}, {'h', "#.# #.# ### #.# #.#"}, {'i', "### .#. .#. .#. ###"},
    {'j', "..# ..# #.# #.# .#."}, {'k', "#.# #.# ##. #.# #.#"}, {'n', "##. #.# #.# #.# #.#"},
    {'o', ".#. #.# #.# #.# .#."}, {'p', "##. #.# ##. #.. #.."}, {'q', ".#. #.# #.# #.# .##"},
    {'r', "##. #.# ##. #.# #.#"}, {'t', "### .#. .#. .#. .#."}, {'u', "#.# #.# #.# #.# ###"},
    {'w', "#.# #.# #.# ### #.#"}, {'y', "#.# #.# .## ..# ..#"}, {'z', "### ..# .#. #.. ###"},
};

void stampLetter(rasterDef& icon, std::string_view glyph) {
    constexpr rgbValue ink = 0x3F0000;
    constexpr int lightening = 127;
    for (int row = 0; row < glyphRows; ++row) {
        for (int column = 0; column < glyphColumns; ++column) {
            // The letter takes the bottom five pixel rows and leaves the last column free: in an
            // icon 33 pixels wide and high it covers columns 29 to 31 and rows 28 to 32. The icon
            // must therefore be at least 4 wide and 5 high.
            rgbValue& pixel = icon.at(icon.width - glyphColumns - 1 + column, icon.height - glyphRows + row);
            // A glyph row takes four characters with its blank, so row 2, column 1 is character 9.
            if (glyph[row * (glyphColumns + 1) + column] == '#') {
                pixel = ink;
            } else if (pixel != transparentRgb) {
                pixel = packRgb(redOf(pixel) + lightening, greenOf(pixel) + lightening,
                                blueOf(pixel) + lightening);
            }
        }
    }
}

void runToolRow(const win3dDef& window, const toolFuncDef& row) {
    window.commandRunner([&](edit3dDef& document) {
        if (row.callback != nullptr) {
            row.callback(document);
        }
        // The row's action is set after the callback and so overrides an action the callback
        // chose; a row without one leaves that choice standing.
        if (row.action) {
            document.action = *row.action;
        }
    });
}

} // namespace

toolGrpItemDef toolButton(const iconDef* icon, std::string_view tip, callbackFunc<> callback) {
    return {.width = toolSide,
            .height = toolSide,
            .icon = icon != nullptr ? *iconRaster(*icon) : rasterDef{},
            .name = std::string(tip),
            .callback = std::move(callback)};
}

void fillToolPanel(win3dDef& window, toolTableDef table) {
    toolGrpObjDef& panel = window.panel;
    panel.tools.clear();
    for (const toolFuncDef& row : table) {
        // The callback keeps references to the window and the table row, so both must outlive the
        // panel's tools.
        toolGrpItemDef tool = toolButton(row.icon, row.help, [&window, &row] { runToolRow(window, row); });
        tool.label = row.label;
        if (!tool.icon.empty()) {
            // The tool is not yet in the panel, so the size is its own row number. A row without
            // an icon still uses up its letter. There are 18 letters, and a row with an icon must
            // lie within them.
            stampLetter(tool.icon, fontFreeLetters[panel.tools.size()].glyph);
        }
        panel.tools.push_back(std::move(tool));
    }
}

std::optional<int> panelRowOfKey(keyCode key) {
    for (int row = 0; row < countOf(fontFreeLetters); ++row) {
        const char letter = fontFreeLetters[row].letter;
        if (key == keys::control(letter) || key == keys::control(static_cast<char>(letter - 'a' + 'A'))) {
            return row;
        }
    }
    return std::nullopt;
}

} // namespace vandrel

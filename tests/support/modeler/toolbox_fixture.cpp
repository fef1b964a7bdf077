/*
 * Changes the document through commands run inside the GUI driver, and works the panel with clicks
 * at places taken from its layout. The steps share the one document of the main window, so each
 * starts from the action and selection that the last one left.
 */
#include "support/modeler/toolbox_fixture.h"

#include "document/editing/builders.h"
#include "document/editing/object_ops.h"
#include "document/editing/undo.h"
#include "gui/graphics/draw.h"
#include "modeler/main_window/modeler.h"

namespace vandrel {

void toolboxFixture::change(const std::function<void()>& work) {
    gui.run([&] { runCommand([&](edit3dDef&) { work(); }); });
}

editObj3dDef& toolboxFixture::addCube(vector3dDef center) {
    change([&] { editObj3dTranslate(*modelerNewCube(document, 1, 1, 1), center); });
    // The cube is fetched from the selection after the command has ended, so it must still be the
    // first selected object.
    return *document.selection.firstObject();
}

void toolboxFixture::select(actionCode action, editObj3dDef& object, const std::vector<int>& indices) {
    // The action is set in a command of its own, and the second command then replaces the
    // selection in the order of the indices. An empty list leaves nothing selected.
    change([&] { document.action = action; });
    change([&] {
        document.selection.clear();
        for (const int index : indices) {
            document.selection.add({.object = &object, .index = index});
        }
    });
}

void toolboxFixture::undo(int steps) {
    change([&] { edit3dUndoSteps(document, steps); });
}

void toolboxFixture::press(std::string_view help) {
    const std::vector<toolGrpItemDef>& rows = win3d().panel.tools;
    const auto row =
        std::ranges::find_if(rows, [&](const auto& tool) { return tool.name.starts_with(help); });
    // A failed ASSERT returns from this method before the click, but the calling test runs on.
    ASSERT_EQ(gui.windowCount(), 1) << "\"" << gui.title() << "\" is open before " << help;
    ASSERT_TRUE(row != rows.end()) << "no row " << help;
    pressRow(saturate(row - rows.begin()));
}

void toolboxFixture::pressRow(int row) {
    const graphObjDef place = toolGrpLayout(win3d().panel).at(row);
    gui.click(pointDef{place.x + place.width / 2, place.y + place.height / 2});
}

pointDef toolboxFixture::listRow(int row) {
    const graphObjDef& list = win3d().objectList.head;
    return {list.x + 20, list.y + 3 + row * lineHeight + lineHeight / 2};
}

} // namespace vandrel

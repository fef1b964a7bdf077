/*
 * Drives the built program through a virtual desktop, with mouse and keyboard as a user would, and
 * judges it by its log, its memory report and the files it leaves. Small helpers turn menu rows,
 * tool rows and dialogs into clicks, and the one test chains them into a whole session. The steps
 * build on the state left by those before them, so their order matters.
 */
#include "document/files/document_file.h"
#include "gui/graphics/draw.h"
#include "support/base/scratch_dir.h"
#include "support/gui/virtual_desktop.h"
#include "support/render3d/mesh_check.h"

#include <gmock/gmock.h>

namespace vandrel {
namespace {

using testing::HasSubstr;

constexpr const char* mainTitle = "3D Modeler";
constexpr pointDef viewCentre = {496, 274};

// The arrow boxes of the menus.
constexpr int fileMenu = 55;
constexpr int viewsMenu = 195;
constexpr int effectMenu = 285;

struct shippedProgram : testing::Test {
    // Members are made in this order and destroyed in reverse, so the folder and the desktop are
    // there before the program starts and outlast it.
    scratchDir folder;
    virtualDesktop desktop;
    childProcess program{{builtProgram("vandrel")}};

    void drag(pointDef from, pointDef to) const {
        desktop.awaitFocus(mainTitle);
        desktop.moveTo(mainTitle, from);
        desktop.send("mousedown 1");
        // The stop halfway gives the program a motion with the button held, besides the one at the
        // end.
        desktop.moveTo(mainTitle, {(from.x + to.x) / 2, (from.y + to.y) / 2});
        desktop.moveTo(mainTitle, to);
        desktop.send("mouseup 1");
    }

    void chooseMenuRow(int menu, int row) const { drag({menu, 15}, {menu, 34 + row * lineHeight}); }

    // Tools stand in two columns: `row` 7 is in the right one, at 24 + 35 = 59, and on the fourth
    // line, at 219 + 3 * 35 = 324.
    void pressToolRow(int row) const {
        desktop.awaitFocus(mainTitle);
        desktop.click(mainTitle, {24 + row % 2 * 35, 219 + row / 2 * 35});
    }

    void pressKey(const std::string& key) const {
        desktop.awaitFocus(mainTitle);
        desktop.moveTo(mainTitle, viewCentre);
        desktop.send("key " + key);
    }

    void closeDialog(const std::string& title, pointDef button) const {
        desktop.awaitFocus(title);
        desktop.click(title, button);
        // Waiting for the window to go keeps the next input from meeting a dialog that is still
        // closing.
        ASSERT_TRUE(eventually([&] { return !desktop.hasWindow(title); })) << title;
    }

    void chooseFile(const std::string& name) const {
        desktop.awaitFocus("File");
        desktop.moveTo("File", {100, 40});
        desktop.send("type " + name);
        closeDialog("File", {315, 28});
    }

    static void awaitLog(const std::string& line) {
        ASSERT_TRUE(eventually([&] { return fileContents("vandrel.log").find(line) != std::string::npos; }))
            << line << " is not in:\n"
            << fileContents("vandrel.log");
    }

    void modelAMovedTower() const {
        pressToolRow(7);
        closeDialog("Add Cube", {150, 117});
        drag(viewCentre, {viewCentre.x + 60, viewCentre.y});
        awaitLog("object: move object");

        pressKey("F6");
        pressKey("Up Up Up Up Up Up");
        pressToolRow(9);
        drag({viewCentre.x + 60, viewCentre.y}, {viewCentre.x + 100, viewCentre.y - 40});
        awaitLog("face: extrude faces");

        pressKey("F7");
        pressToolRow(6);
        desktop.awaitFocus("Flat Material Cfg");
        closeDialog("Flat Material Cfg", {45, 220});
    }

    void rayTraceInto(const std::string& name) const {
        chooseMenuRow(effectMenu, 7);
        desktop.awaitFocus("Ray Tracing");
        desktop.click("Ray Tracing", {45, 180});
        desktop.awaitFocus("Raster");
        desktop.click("Raster", {45, 20});
        chooseFile(name);
        closeDialog("Raster", {45, desktop.pixels("Raster").height - 25});
    }
};

TEST_F(shippedProgram, ANewUserModelsSavesLoadsImportsAndRenders) {
    putFile("sail.obj", "v -30 0 0\nv -10 0 0\nv -30 20 0\nf 1 2 3\n");
    modelAMovedTower();
    chooseMenuRow(viewsMenu, 3);
    chooseMenuRow(fileMenu, 3);
    chooseFile("tower.3de");
    chooseMenuRow(fileMenu, 0);
    pressKey("F3");
    chooseFile("tower.3de");
    chooseMenuRow(fileMenu, 22);
    chooseFile("sail.obj");
    pressKey("F4");
    rayTraceInto("picture.tga");
    chooseMenuRow(fileMenu, 24);
    ASSERT_EQ(program.exitStatus(), 0);

    for (const char* line :
         {"add cube", "open material", "4 views", "\nnew\n", "load file", "import obj", "open ray tracing"}) {
        EXPECT_THAT(fileContents("vandrel.log"), HasSubstr(line));
    }
    // The pattern must match the whole file, so a damage report before the total or a leaked block
    // after it fails the test.
    EXPECT_THAT(fileContents("mem.dbg"),
                testing::MatchesRegex("\n*#+ End, not free memory block #+\nmax allocated : [0-9]+ bytes\n"));

    edit3dDef saved;
    ASSERT_TRUE(load3dEdit(saved, "tower.3de"));
    const editObj3dDef& tower = saved.objects.front().data;
    EXPECT_TRUE(isClosedSolid(tower.mesh));
    // A cube has 6 faces; extruding one keeps it as the cap and adds 4 sides, 6 + 4 = 10.
    EXPECT_EQ(tower.mesh.nbFace(), 10);
    EXPECT_GT(std::abs(tower.center.x), 10);
    // The test types this name nowhere, so the program chose it. The 2 objects are the loaded
    // tower and the imported sail.
    ASSERT_TRUE(load3dEdit(saved, "tower00.3de"));
    EXPECT_EQ(saved.objects.nbElem(), 2);
    EXPECT_GT(std::stoi(runTool("tgatoppm picture.tga | ppmhist -noheader | wc -l")), 2);
}

} // namespace
} // namespace vandrel

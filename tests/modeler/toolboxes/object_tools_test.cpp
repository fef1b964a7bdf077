/*
 * Checks what happens to whole objects: selecting and hiding them in the list, deforming them with
 * a lattice, mirroring, grouping, saving and exporting. The tests share a fixture that starts with
 * one cube in the document and can open a half-finished lattice on it. Several tests then run
 * another command while a tool is still open, to see whether the tool ends, survives, or stays out
 * of the file. The others compare the object list, the undo steps and the log before and after a
 * command.
 */
#include "document/files/document_file.h"
#include "formats/readers/wavefront_reader.h"
#include "gui/widgets/scroll_bar.h"
#include "modeler/toolboxes/blob_toolbox.h"
#include "support/modeler/toolbox_fixture.h"
#include "support/render3d/mesh_check.h"

#include <gmock/gmock.h>

namespace vandrel {
namespace {

using enum actionCode;
using objectList = std::vector<editObj3dDef*>;

// Looks at positions only, in order, so it tells a deformed mesh from the original one but not a
// change in the faces.
bool sameVertices(const obj3dDef& a, const obj3dDef& b) {
    return std::ranges::equal(a.vertices, b.vertices, {}, &point3dDef::local, &point3dDef::local);
}

struct objectTools : toolboxFixture {
    // Initialised after the base, so the document is ready when the cube is added. The tests hold
    // on to this reference while further objects join the document.
    editObj3dDef& cube = addCube();

    // Opens the lattice with the default answers and moves its last handle by 7 along x, leaving
    // the deformation neither kept nor dropped. The corner at 10 should then reach about 17. An
    // assertion in a helper leaves only the helper, so the calling test goes on even if it fails.
    void openDeformNet() {
        select(tools, cube);
        press("Deform tool");
        answerDialog(gui);
        change([&] {
            document.deformNet->handles.back().position.x += 7;
            ed3ddrawDeformUpdate(*document.deformNet);
        });
        ASSERT_GT(cube.maxCorner.x, 16);
    }
};

// The newest object is on top: row 0 is the newer box and row 1 the cube. Row 2 is below the last
// object, and a click there leaves the selection as it is. With shift held, a click adds an object
// or takes a selected one out.
TEST_F(objectTools, TheListSelectsHidesAndScrolls) {
    editObj3dDef& newer = addCube();
    gui.click(listRow(1));
    gui.click(listRow(2));
    EXPECT_EQ(document.selection.objects(), objectList{&cube});
    gui.hold({keys::leftShift});
    gui.click(listRow(0));
    EXPECT_EQ(document.selection.objects(), (objectList{&newer, &cube}));
    gui.click(listRow(1));
    EXPECT_EQ(document.selection.objects(), objectList{&newer});
    gui.hold({});
    gui.type("a");
    EXPECT_EQ(document.selection.objects(), (objectList{&cube, &newer}));
    gui.type("n");
    EXPECT_TRUE(document.selection.empty());

    for (int more = 0; more < 30; ++more) {
        addCube();
    }
    // Scrolled to its end, the list shows the oldest object, the cube, in the bottom row. The
    // secondary click a few pixels above the lower border must therefore hide the cube and not the
    // newer box.
    change([&] { win3d().listScroll = scrollRange; });
    const graphObjDef& list = win3d().objectList.head;
    gui.click(pointDef{list.x + 20, list.y + list.height - 4}, pointerButton::secondary);
    EXPECT_FALSE(cube.visible);
    EXPECT_TRUE(newer.visible);
}

// A glyph is a run of columns with ink, and the row shows as many of them as fit, whatever their bytes.
TEST_F(objectTools, TheListShowsAsManyCharactersOfSeveralBytesAsOfOne) {
    const graphObjDef& list = win3d().objectList.head;
    const int top = list.y + 3;
    const auto glyphsShown = [&](const std::string& name) {
        change([&] { cube.record.name = name; });
        const rasterDef shown = gui.pixels();
        // The corner of the row serves as the background colour, so the count does not depend on
        // the colours in use.
        const rgbValue background = shown.at(list.x + 4, top);
        int runs = 0;
        bool inRun = false;
        for (int x = list.x + 4; x < list.x + list.width - scrollBarThickness - 3; ++x) {
            bool inked = false;
            for (int y = top; y < top + lineHeight; ++y) {
                inked = inked || shown.at(x, y) != background;
            }
            // Counts the steps from an empty column to an inked one, so a glyph several columns
            // wide counts once. The scroll bar is left out of the scan because its ink would add
            // to the count.
            runs += inked && !inRun ? 1 : 0;
            inRun = inked;
        }
        return runs;
    };
    // Each of these characters takes two bytes in UTF-8, 120 bytes for 60 characters. A row cut by
    // bytes would show fewer of them than of the plain letter.
    std::string accented;
    for (int count = 0; count < 60; ++count) {
        accented += "\u00E9";
    }
    const int plain = glyphsShown(std::string(60, 'e'));
    // Guards the comparison below, which would also hold if neither name were drawn.
    EXPECT_GT(plain, 10);
    EXPECT_EQ(glyphsShown(accented), plain);
}

TEST_F(objectTools, CommandsOnObjectsEndAHalfAppliedLatticeButSpareABlobInTheMaking) {
    openDeformNet();
    chooseMenuItem(gui, "Edit", "Move ...");
    answerDialog(gui, {"1"});
    EXPECT_FALSE(document.deformNet);
    // The move by 1 starts from the undeformed cube, 10 + 1 = 11; had the lattice been kept, the
    // corner would lie near 18.
    EXPECT_EQ(cube.maxCorner, (vector3dDef{11, 10, 10}));

    // A blob still being made has no object in the document, so the same kind of commands must
    // leave its tool open and its single sphere in place.
    change([&] { startBlobTool(document, {.components = {{.radius = 5, .strength = 2}}}); });
    chooseMenuItem(gui, "Edit", "Center selected objects");
    chooseMenuItem(gui, "Edit", "Invert faces");
    for (const char* entry : {"Simplify", "Reinit. objects", "Vertex to Grid"}) {
        chooseMenuItem(gui, "Effect", entry);
    }
    EXPECT_TRUE(isBlobAction(document.action));
    ASSERT_TRUE(document.blobTool.blob);
    EXPECT_EQ(document.blobTool.blob->count(), 1);
}

TEST_F(objectTools, ASaveOrExportTakesTheShapeFromBeforeAnOpenLattice) {
    const editObj3dDef before = cube;
    openDeformNet();
    const obj3dDef deformed = cube.mesh;
    gui.key(keys::function(2));
    answerDialog(gui, {"lattice.3de"});
    chooseMenuItem(gui, "File", "Export to OBJ");
    answerDialog(gui, {"lattice.obj"});
    // Saving and exporting must not end the deformation on screen: the mesh is still the deformed
    // one and the lattice is still open, although both files get the earlier shape.
    EXPECT_TRUE(sameVertices(cube.mesh, deformed));
    ASSERT_TRUE(document.deformNet);

    edit3dDef saved;
    ASSERT_TRUE(load3dEdit(saved, "lattice.3de"));
    const editObj3dDef& filed = saved.objects.front().data;
    EXPECT_TRUE(sameVertices(filed.mesh, before.mesh));
    EXPECT_EQ(filed.maxCorner, before.maxCorner);
    const importedMeshesDef exported = loadWObj3dObjects("lattice.obj");
    ASSERT_EQ(exported.size(), 1U);
    EXPECT_NEAR(meshVolume(*exported[0].mesh), 8000, 0.01);
    // Shows that the deformed mesh differs in volume as well, so the 8000 read from the export
    // cannot come from it.
    EXPECT_GT(meshVolume(cube.mesh), 8001);
}

TEST_F(objectTools, AKeptDeformationLeavesItsObjectSelected) {
    openDeformNet();
    press("Let the object in its current set");
    // The shift of the handle is now part of the object: 10 + 7 = 17.
    EXPECT_TRUE(isNear(cube.maxCorner, {17, 10, 10}));
    EXPECT_EQ(document.selection.objects(), objectList{&cube});
    EXPECT_EQ(document.selection.kind, selectionKind::objects);
}

TEST_F(objectTools, TheMirrorNeedsAPlaneAndUndoRemovesItsObject) {
    const auto& side = cube.mesh.faces[0].vertexIndexes;
    // Three corners of one face define the mirror plane. They are copied as numbers, so they can
    // be used again after the undo.
    const std::vector picked = {side[0], side[1], side[2]};
    const auto mirror = [&] {
        select(tools, cube);
        press("Miror the last selected object");
        select(mirrorSelect, cube, picked);
        press("Miror the object");
    };
    mirror();
    ASSERT_EQ(document.objects.nbElem(), 2);
    const editObj3dDef& mirrored = *document.selection.firstObject();
    EXPECT_EQ(mirrored.record.name, "Mirored 001");
    // The mirrored object joins both halves at the face that lies in the plane: 8 + 8 - 4 = 12
    // vertices and, without the two faces that meet there, 6 + 6 - 2 = 10 faces.
    EXPECT_EQ(mirrored.mesh.nbVertex(), 12);
    EXPECT_EQ(mirrored.mesh.nbFace(), 10);
    undo();
    ASSERT_EQ(document.objects.nbElem(), 1);

    // Two of the three picked vertices now coincide, so they span no plane and no object may be
    // made.
    change([&] { cube.mesh.vertices[picked[0]] = cube.mesh.vertices[picked[1]]; });
    mirror();
    EXPECT_EQ(document.objects.nbElem(), 1);
}

TEST_F(objectTools, ARefusedMirrorOrNewObjectSaysWhyAndLogsNothing) {
    std::vector<int> farSide;
    change([&] {
        // From 0 to 6e14 along x: its mirror about the far side reaches 1.2e15.
        for (int index = 0; index < cube.mesh.nbVertex(); ++index) {
            float& x = cube.mesh.vertices[index].local.x;
            x = x > 0 ? 6e14F : 0;
            if (x > 0) {
                farSide.push_back(index);
            }
        }
        // The vertices were written directly, so the values derived from them have to be brought
        // up to date before the commands use the cube.
        editObj3dRefresh(cube);
    });
    ASSERT_GE(farSide.size(), 3U);
    const struct {
        std::function<void()> steps;
        std::string title, words, logged;
    } cases[] = {
        {[&] {
             select(tools, cube);
             press("Miror the last selected object");
             select(mirrorSelect, cube, {farSide[0], farSide[1], farSide[2]});
             press("Miror the object");
         },
         "Miror object", "No mirrored object is made.\nA vertex would lie further than 1e15 from the origin.",
         "miror : proceed"},
        {[&] {
             press("Add a cube");
             answerDialog(gui, {"99999999999", "1", "1"});
         },
         "Add cube",
         "No object can be built from these values.\n8589934590 faces: a mesh is at most 8388608 (2^23).",
         "add cube"},
        {[&] {
             press("Add a cylinder");
             answerDialog(gui, {"99999999999"});
         },
         "Add cylinder", "faces: a mesh is at most 8388608 (2^23).", "add cylinder"},
    };
    for (const auto& [steps, title, words, logged] : cases) {
        SCOPED_TRACE(title);
        // Counted before the steps, because a refused command must add nothing to the undo list.
        const std::size_t undoSteps = document.undoSteps.size();
        steps();
        // Only the end is compared, since the cylinder case does not state its number of faces.
        // For the cube, the typed 99999999999 is held to 2147483647, and 4 * 2147483647 + 2 gives
        // the 8589934590 faces of the message.
        EXPECT_THAT(readWarning(gui, title), testing::EndsWith(words));
        EXPECT_EQ(document.objects.nbElem(), 1);
        EXPECT_EQ(document.undoSteps.size(), undoSteps);
        EXPECT_THAT(fileContents(folder.path("vandrel.log")), testing::Not(testing::HasSubstr(logged)));
    }
}

TEST_F(objectTools, AGroupTakesThePlaceOfItsMembersAndGivesThemBack) {
    addCube({30, 0, 0});
    // The pointer is put over the list before the key is typed, so that the key selects the
    // objects there.
    gui.moveTo(listRow(0));
    gui.type("a");
    press("Merge the selected object");
    answerDialog(gui, {"pair"});
    ASSERT_EQ(document.objects.nbElem(), 1);
    EXPECT_EQ(document.selection.firstObject()->record.name, "pair");

    press("Unmerge");
    // Ungrouping must give back two separate objects, with their own names and their places, here
    // the box at x = 30. The cube reference is not used after the grouping, since the group has
    // replaced its members.
    ASSERT_EQ(document.objects.nbElem(), 2);
    EXPECT_EQ(document.selection.firstObject()->record.name, "Box 000");
    EXPECT_EQ(document.objects.getNthElem(1)->center, (vector3dDef{30, 0, 0}));
}

} // namespace
} // namespace vandrel

/*
 * Drives the modeling commands for faces, vertices and whole objects the way a user does: select
 * something, press a toolbox row, answer its dialog, read the warning. The fixture supplies the
 * gui, the document and the select, press, change and undo steps. Each test keeps a reference into
 * the document together with a copy of the mesh or its stored form, runs commands, and compares.
 * Accepted commands are checked by counts, volume and undo; refused ones by their exact words and
 * by a mesh, selection or undo list left as it was.
 */
#include "base/core/limits.h"
#include "document/editing/builders.h"
#include "document/editing/face_edges_tool.h"
#include "document/editing/object_ops.h"
#include "document/editing/undo.h"
#include "document/files/document_file.h"
#include "editview/projection.h"
#include "generators/plant/default_plant.h"
#include "generators/terrain/heightfield.h"
#include "geometry/editing/edge_finder.h"
#include "geometry/operations/mass_properties.h"
#include "support/modeler/document_check.h"
#include "support/modeler/toolbox_fixture.h"
#include "support/render3d/mesh_check.h"
#include "support/toolwindows/dialog_steps.h"

#include <gmock/gmock.h>

#include <sstream>

namespace vandrel {
namespace {

using enum actionCode;
using meshTools = toolboxFixture;

// Compares positions, the corner indexes of each face and the segments, in order. Two meshes of
// the same form with renumbered vertices or faces therefore count as different, which is what an
// exact undo needs. Other fields of the vertices and faces are not looked at.
bool sameShape(const obj3dDef& a, const obj3dDef& b) {
    return std::ranges::equal(a.vertices, b.vertices, {}, &point3dDef::local, &point3dDef::local) &&
           std::ranges::equal(a.faces, b.faces, {}, &face3dDef::vertexIndexes, &face3dDef::vertexIndexes) &&
           a.segments == b.segments;
}

// The expected counts follow from a cube of side 20 with 8 vertices, 12 edges and 6 faces.
// Subdivision gives 8 + 12 + 6 = 26 vertices and 6 * 4 = 24 faces; beveling an edge swaps 2
// vertices for 4 and adds a face, 10 and 7; cutting an edge into 4 parts adds 3 vertices, 11.
TEST_F(meshTools, EachLeavesACubeClosedAndIsUndoneExactly) {
    editObj3dDef& cube = addCube();
    const obj3dDef before = cube.mesh;
    // The two ends of segment 0 serve the edge cases as a vertex selection. The indexes stay valid
    // from case to case only because each undo restores the same numbering.
    const std::vector<int> edge = {before.segments[0].p1, before.segments[0].p2};
    const struct {
        actionCode toolbox;
        std::vector<int> selected;
        const char* row;
        std::function<void()> answer;
        int vertices;
        int faces;
        double volume;
    } cases[] = {
        {tools,
         {0},
         "Cut the selected objects with a plane",
         [&] { press("Select the (xy) plane"); },
         8,
         6,
         4000},
        {tools, {0}, "Triangulate", [&] { gui.clickButton("Triangles"); }, 8, 12, 8000},
        {tools, {0}, "Mesh subdivision", {}, 26, 24, 0},
        {tools, {0}, "(yz) Symmetry", {}, 8, 6, 8000},
        {faceSelect, {2}, "Add small faces inside", [&] { answerDialog(gui); }, 12, 10, 8000},
        {faceSelect, {4, 1}, "Add a vertex in the center", {}, 10, 12, 8000},
        {vertexSelect, edge, "Bevel the edge", {}, 10, 7, 7980},
        {vertexSelect, {3}, "Bevel the selected vertices", {}, 10, 7, 7999.13},
        {vertexSelect, edge, "Cut an edge", [&] { answerDialog(gui, {"4"}); }, 11, 6, 8000},
    };
    // The cases share one cube, so a case whose undo fails also spoils the mesh that the following
    // ones start from. The trace names the row, which tells the first failure from its
    // consequences.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.row);
        select(test.toolbox, cube, test.selected);
        press(test.row);
        // A row that opens no dialog has an empty function here, and calling an empty
        // std::function would throw.
        if (test.answer) {
            test.answer();
        }
        EXPECT_TRUE(isClosedSolid(cube.mesh));
        EXPECT_EQ(cube.mesh.nbVertex(), test.vertices);
        EXPECT_EQ(cube.mesh.nbFace(), test.faces);
        // A volume of 0 in the table means that the volume is not compared, as for the
        // subdivision. The others start from 20 * 20 * 20 = 8000, so the cut by the middle plane
        // leaves 4000.
        if (test.volume > 0) {
            EXPECT_NEAR(meshVolume(cube.mesh), test.volume, 0.02);
        }
        // One undo must take back the whole command, including what its dialog added.
        undo();
        EXPECT_TRUE(sameShape(cube.mesh, before));
    }
}

// Works through screen pixels instead of the select helper, so it also covers picking and dragging
// in the first view.
TEST_F(meshTools, AFaceIsPickedExtrudedAndDrawnOnInTheMainWindow) {
    editObj3dDef& cube = addCube();
    const obj3dDef before = cube.mesh;
    const ed3dDrawDef& view = win3d().views.front();
    // The projection is built anew at each call from a reference to the live view, so a point is
    // placed according to the view as it is at that moment.
    const auto at = [&](vector3dDef point) { return viewProjection(view).toScreen(point).pixel; };
    const pointDef centre = at({});
    // Fixes the geometry that the later clicks depend on: the origin falls on the centre of the
    // view, and the corner at 10, 10, 10 lies 18 pixels to the left and 18 up. The assertion stops
    // the test here, since clicks at wrong pixels would only give confusing failures.
    ASSERT_EQ(centre, (pointDef{view.head.x + 256, view.head.y + (view.head.height - 18) / 2}));
    EXPECT_EQ(at({10, 10, 10}), (pointDef{centre.x - 18, centre.y - 18}));

    // After this key a click picks a face, which the extrusion needs as its selection.
    gui.key(keys::function(6));
    gui.click(centre);
    press("Extrude the selected faces");
    // A drag of 100 pixels to the right moves the picked face 5 units outwards, so the top of the
    // box goes from z = 10 to z = 15 while x and y keep their 10.
    gui.drag(centre, {centre.x + 100, centre.y});
    EXPECT_TRUE(isClosedSolid(cube.mesh));
    EXPECT_TRUE(isNear(cube.maxCorner, {10, 10, 15}));
    EXPECT_EQ(document.selection.size(), 5);
    undo();
    EXPECT_TRUE(sameShape(cube.mesh, before));

    gui.click(centre);
    press("Split the last selected face");
    // Draws from border to border of the face at z = 10, along y = 5, so the new edge divides the
    // face into two regions.
    gui.drag(at({-10, 5, 10}), at({10, 5, 10}));
    gui.key('z');
    // The pixel is computed after the key press, so the probe follows whatever the key did to the
    // view.
    EXPECT_EQ(gui.pixel(at({5, 10, -10})), colorToRgb(colors::yellow));
    press("Proceed");
    // One face gives way to two: 6 - 1 + 2 = 7.
    EXPECT_EQ(cube.mesh.nbFace(), 7);
    EXPECT_TRUE(isClosedSolid(cube.mesh));
}

// The edge runs from x = -5 to x = 5 on a face that reaches from -10 to 10, so it touches no
// border and closes nothing. Proceed must then keep both the drawing and the drawing mode, and
// only Cancel goes back to the first mesh.
TEST_F(meshTools, EdgesThatBoundNoRegionAreKeptAndTold) {
    editObj3dDef& cube = addCube();
    const obj3dDef before = cube.mesh;
    const auto at = [&](vector3dDef point) {
        return viewProjection(win3d().views.front()).toScreen(point).pixel;
    };
    gui.key(keys::function(6));
    gui.click(at({}));
    press("Split the last selected face");
    gui.drag(at({-5, 0, 10}), at({5, 0, 10}));
    const obj3dDef drawn = cube.mesh;
    // Without a segment that was really drawn, the later comparison with the drawn mesh would hold
    // for the wrong reason.
    ASSERT_GT(drawn.nbSeg(), before.nbSeg());
    press("Proceed");
    EXPECT_EQ(
        readWarning(gui, "Face insert polygons"),
        "The drawn edges bound no region of the face.\nClose a region with edges from border to border or "
        "in a loop, or press Cancel.");
    // Compared with the drawn mesh and not with the first one: the refusal must not throw away the
    // user's work.
    EXPECT_TRUE(sameShape(cube.mesh, drawn));
    EXPECT_EQ(document.action, faceEdgeAdd);
    press("Cancel");
    EXPECT_TRUE(sameShape(cube.mesh, before));
}

// The cases need no undo between them, because each refusal has to leave the cube exactly as the
// next case expects it. A single vertex is refused before a number is asked for; the number of
// parts is judged after the dialog.
TEST_F(meshTools, ARefusedEdgeCutSaysWhyAndLeavesTheMesh) {
    editObj3dDef& cube = addCube();
    const obj3dDef before = cube.mesh;
    const std::vector<int> edge = {before.segments[0].p1, before.segments[0].p2};
    const struct {
        std::vector<int> selected;
        const char* parts;
        const char* words;
    } cases[] = {
        {{0}, nullptr, "the first two selected vertices must defined an edge"},
        {edge, "1", "The edge is not cut into 1 part.\nAn edge is cut into 2 parts or more."},
        {edge, "abc", "The edge is not cut into 0 parts.\nAn edge is cut into 2 parts or more."},
        {edge, "8388601",
         "The edge is not cut into 8388601 parts.\n8388609 vertices: a mesh is at most 8388608 (2^23)."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.words);
        select(vertexSelect, cube, test.selected);
        press("Cut an edge");
        // A null count marks the case in which the warning comes at once, with no dialog to answer
        // first.
        if (test.parts != nullptr) {
            answerDialog(gui, {test.parts});
        }
        EXPECT_EQ(readWarning(gui, "Cut Edges"), test.words);
        EXPECT_TRUE(sameShape(cube.mesh, before));
    }
}

TEST_F(meshTools, GrabbingWithoutARadiusIsTold) {
    editObj3dDef& cube = addCube();
    select(vertexSelect, cube, {0});
    // Pairs of what is typed and what the warning repeats. A negative zero is told as plain 0,
    // while -1e-7 keeps its sign and size and is not rounded to 0.
    const std::pair<const char*, const char*> typedAndTold[] = {{"0", "0"}, {"-0", "0"}, {"-1e-7", "-1e-7"}};
    for (const auto& [typed, told] : typedAndTold) {
        press("Grab the selected vertices");
        answerDialog(gui, {typed});
        EXPECT_EQ(
            readWarning(gui, "Grab vertices parameters"),
            fmt::format("No vertex is grabbed with a radius of {}.\nThe magnetic radius is above 0.", told));
        // A refusal leaves the mode alone, so the same row can be pressed again in the next round.
        EXPECT_EQ(document.action, vertexSelect);
    }
    // The counterpart of the refusals: with a radius of 5 the same row and dialog do switch to
    // grabbing.
    press("Grab the selected vertices");
    answerDialog(gui, {"5"});
    EXPECT_EQ(document.action, vertexGrab);
}

// The box is rebuilt with 2, 3 and 4 cells along its sides, which gives 2 * (2 * 3 + 3 * 4 + 2 *
// 4) = 52 faces. The rebuild happens inside the same object, so the reference, the name and the
// position at x = 30 must all survive it.
TEST_F(meshTools, ABoxIsBuiltAgainWhereItStands) {
    editObj3dDef& box = addCube({30, 0, 0});
    select(tools, box);
    press("Edit the last selected object");
    answerDialog(gui, {"2", "3", "4"});
    ASSERT_EQ(document.objects.nbElem(), 1);
    EXPECT_EQ(box.record.name, "Box 000");
    EXPECT_EQ(box.mesh.nbFace(), 52);
    EXPECT_TRUE(isNear(box.center, {30, 0, 0}));
}

// A refused rebuild says why and keeps the object; a window in which the values were made stays open with
// them, and nothing is logged.
TEST_F(meshTools, ARefusedRebuildSaysWhyAndKeepsTheObject) {
    // Only the end of the message, so that it also fits the cases that leave the number of faces
    // open; the comparison below looks at the start and the end of the text.
    const std::string tooLarge = "faces: a mesh is at most 8388608 (2^23).";
    // Each generation doubles every F. From the axiom F, 11 generations give 2^11 = 2048 branches;
    // the plant case types FF as the axiom and so gets 4096.
    lsystemDef doubling = defaultPlant();
    doubling.axiom = "F";
    doubling.rules = {{'F', "FF"}};
    doubling.generations = 11;
    // Returns a step that fills the fields from the first one on and confirms. The counts are
    // captured by value because the step runs long after the argument is gone.
    const auto answerCounts = [&](std::vector<std::string> counts) {
        return [this, counts] {
            for (int index = 0; index < countOf(counts); ++index) {
                gui.fillInput(index, counts[index]);
            }
            gui.clickButton("Ok");
        };
    };
    // In the box case the number shows how the typed count is read: 99999999999 is held to
    // 2147483647, and a box of n by 1 by 1 cells has 4n + 2 faces, so 4 * 2147483647 + 2 =
    // 8589934590.
    const struct {
        std::function<editObj3dDef*()> add;
        std::function<void()> answer;
        std::string title, words;
        std::string logged;      ///< What a rebuild that is taken logs, if anything.
        std::string window = {}; ///< That stays open, showing in its field `field` what the user left there.
        int field = 0;
        std::string shown = {};
    } cases[] = {
        {[&] { return modelerNewCube(document, 1, 1, 1); }, answerCounts({"99999999999", "1", "1"}),
         "Add Cube", "8589934590 " + tooLarge, "edit cude"},
        {[&] { return modelerNewCylinder(document, 1); }, answerCounts({"99999999999"}), "Create Cylinder",
         tooLarge, "edit cylinder"},
        {[&] { return modelerNewGrid(document, 2, 2, false); }, answerCounts({"99999999999", "99999999999"}),
         "Add Grid", tooLarge, "edit grid"},
        {[&] { return modelerNewTerrain(document, newHeightfield(8, 4), 5); },
         [&] {
             // Two edits are made before the window is confirmed. The 1e30 leads to the refusal
             // for coordinates, and the duplication leaves "(2) 8 x 4" in field 3, which is read
             // again afterwards to show that the edits were kept.
             clickTool(gui, "set");
             answerDialog(gui, {"0", "1e30", "10", "7"});
             clickTool(gui, "Dup");
             answerDialog(gui);
         },
         "Edit heightfield", coordinateRefusal(), "", "Height field Edit", 3, "(2) 8 x 4"},
        // A document may store a height field of one column, which has no cell to build.
        {[&] {
             editObj3dDef* terrain = modelerNewTerrain(document, newHeightfield(8, 4), 5);
             // The terrain is first built from a usable field, then its record is replaced,
             // because the rebuild starts from the record and not from the mesh.
             terrain->record.heightfield = newHeightfield(1, 4);
             return terrain;
         },
         [&] {
             // Changes a field before confirming, so there is an entry whose survival can be
             // checked.
             gui.fillInput(1, "5");
             answerDialog(gui);
         },
         "Edit heightfield", "A height field of 1 x 4 has no faces to build: it takes at least 2 x 2.", "",
         "Height field Edit", 1, "5"},
        // Grown in the window on a few sides, but 4096 branches at the finest resolution pass the limit.
        {[&] {
             editObj3dDef* plant = modelerNewPlant(document, doubling);
             // Raised only after the plant exists, so that the refusal concerns the rebuild and
             // not the first build.
             document.curveResolution = 2896;
             return plant;
         },
         [&] {
             gui.fillInput(0, "FF");
             gui.clickButton("Next");
             answerDialog(gui);
         },
         "Edit plant",
         "At a curve resolution of 2896, the plant would have too many faces: a mesh is at most 8388608 "
         "(2^23).",
         "", "Make plant", 0, "FF"},
    };
    for (const auto& [add, answer, title, words, logged, window, field, shown] : cases) {
        SCOPED_TRACE(title);
        editObj3dDef* object = nullptr;
        change([&] { object = add(); });
        ASSERT_NE(object, nullptr);
        // Taken after the object is built and before its window opens; this is the state that a
        // refusal must preserve.
        const obj3dDef before = object->mesh;
        select(tools, *object);
        press("Edit the last selected object");
        answer();
        EXPECT_THAT(readWarning(gui, title),
                    testing::AllOf(testing::StartsWith("The object is not built again from these values.\n"),
                                   testing::EndsWith(words)));
        if (!window.empty()) {
            EXPECT_EQ(gui.title(), window);
            EXPECT_EQ(inputText(gui, field), shown);
            // The window that stayed open is closed here; otherwise the count of one window below
            // could not hold.
            gui.clickButton("Cancel");
        }
        EXPECT_EQ(gui.windowCount(), 1);
        EXPECT_TRUE(sameShape(object->mesh, before));
        EXPECT_EQ(document.objects.nbElem(), 1);
        // The empty text has to be skipped, since every string contains it and the negated match
        // would always fail.
        if (!logged.empty()) {
            EXPECT_THAT(fileContents(folder.path("vandrel.log")), testing::Not(testing::HasSubstr(logged)));
        }
        // Removes the object so that the next case again finds exactly one in the document.
        change([&] { edit3dRemoveObjects(document, {object}); });
    }
}

// The boxes are centred at x = 0 and x = 40, so their common centre is x = 20. Mirroring about it
// swaps them: the left one goes to 40 and the right one to 0.
TEST_F(meshTools, ObjectsTurnMirrorAndAreCutAboutTheirCommonCentre) {
    editObj3dDef& left = addCube();
    editObj3dDef& right = addCube({40, 0, 0});
    // The second box is added to the selection that the first call made, so that the commands see
    // both.
    const auto selectBoth = [&] {
        select(tools, left);
        gui.run([&] { document.selection.add({.object = &right}); });
    };
    selectBoth();
    press("(yz) Symmetry");
    EXPECT_TRUE(isNear(left.center, {40, 0, 0}));
    press("Rotate by 45\xA7 around the x");
    // A square of half side 10 turned by 45 degrees reaches 10 * sqrt(2) = 14.142 in y and z,
    // while x keeps its 10. The space after \xA7 in the row name ends the hex escape.
    EXPECT_TRUE(isNear(obj3dExtent(right.mesh).max, {10, 14.142F, 14.142F}, 0.01F));
    // Takes back the turn only. The mirroring stays, which is why the right box is still expected
    // at x = 0 below.
    undo();

    selectBoth();
    press("Cut the selected objects with a plane");
    press("Select the (xy) plane");
    // The half above the plane remains, from z = 0 to z = 10, so its centre lies at z = 5.
    EXPECT_TRUE(isNear(obj3dMassProperties(right.mesh, 1).center, {0, 0, 5}));
    EXPECT_TRUE(isNear(left.center, {40, 0, 5}));
    EXPECT_EQ(document.selection.size(), 2);
}

TEST_F(meshTools, StickMovesTheOlderObjectAndCancelGivesTheSelectionBack) {
    editObj3dDef& moved = addCube({50, 7, 0});
    editObj3dDef& fixed = addCube();
    select(tools, moved);
    press("Move the second object");
    // With a single object selected there is nothing to stick it to, so a message appears and has
    // to be closed before the second try.
    EXPECT_EQ(gui.title(), "Merge");
    gui.clickButton("Ok");

    gui.run([&] { document.selection.add({.object = &fixed}); });
    press("Move the second object");
    press("Select the plane define");
    press("Select the (xy) plane");
    press("Select the plane define");
    EXPECT_TRUE(isNear(fixed.center, {}));
    // The boxes end up face against face: each centre is 10 from the shared plane, so the centres
    // are 20 apart along the normal of the face.
    EXPECT_TRUE(isNear(moved.center, fixed.mesh.faces[0].normal.local * 20, 0.01F));

    select(vertexSelect, fixed, {5, 2});
    press("Move selected vertices in parallel");
    press("Cancel the plane selection");
    EXPECT_EQ(document.action, vertexSelect);
    // The indexes come back in ascending order, although they were selected as 5 and 2.
    EXPECT_EQ(document.selection.indicesOf(&fixed), (std::vector{2, 5}));
}

TEST_F(meshTools, SelectionFollowsFacesThatAreSplitSeparatedAndRemoved) {
    editObj3dDef& cube = addCube();
    select(faceSelect, cube, {4, 1});
    press("Add a vertex in the center");
    // The two split faces give 12 faces in all, and the selection follows them: index 7 does not
    // exist on the cube before the split, whose faces end at 5.
    EXPECT_EQ(document.selection.indicesOf(&cube), (std::vector{1, 7}));
    press("Remove the selected faces");
    EXPECT_EQ(document.selection.indicesOf(&cube), std::vector{5});
    // Two steps, the removal and the split, so that the following part starts from the plain cube
    // again.
    undo(2);

    // Two faces that share segment 0 have 4 + 4 corners, of which 2 are common, so 6 vertices get
    // selected.
    select(faceSelect, cube, {cube.mesh.segments[0].face1, cube.mesh.segments[0].face2});
    press("Select the vertices of the selected faces");
    EXPECT_EQ(document.selection.size(), 6);
    EXPECT_EQ(document.action, vertexMove);

    select(faceSelect, cube, {0, 1, 2, 3, 4, 5});
    press("Create a new object");
    const editObj3dDef& separated = *document.selection.firstObject();
    EXPECT_EQ(separated.record.name, "Box 000'");
    EXPECT_NEAR(meshVolume(separated.mesh), 8000, 0.01);
    // The source stays in the document without faces when each of its faces has moved to the new
    // object.
    EXPECT_EQ(cube.mesh.nbFace(), 0);
}

// Vertex 0 is merged into vertex 7. With one lower vertex gone, the survivor becomes number 6, so
// the attachment of 7 must be renumbered with its weight of 0.5 kept, and the one of vertex 0 must
// go.
TEST_F(meshTools, BonesKeepTheirVerticesWhenOthersAreMerged) {
    editObj3dDef& cube = addCube();
    const vector3dDef last = cube.mesh.vertices[7].local;
    cube.skeleton = newBone3d(cube.mesh);
    cube.skeleton.root().attachments = {{.vertex = 0}, {.vertex = 7, .weight = 0.5F}};
    select(vertexSelect, cube, {0, 7});
    press("Merge selected vertices");
    EXPECT_TRUE(isSoundMesh(cube.mesh));
    EXPECT_EQ(document.selection.indicesOf(&cube), std::vector{6});
    EXPECT_EQ(cube.mesh.vertices[6].local, last);
    EXPECT_EQ(cube.skeleton.root().attachments, (trackedVector<attachmentDef>{{6, 0.5F}}));
}

TEST_F(meshTools, DrawingOnAFaceIsTakenBackByCancelAndByUndo) {
    editObj3dDef& cube = addCube();
    const obj3dDef before = cube.mesh;
    // Draws an edge between the middles of sides 2 and 0 of face 3. It is written straight into
    // the mesh, with face 3 on both sides because the edge lies inside that face.
    const auto drawAcross = [&] {
        select(faceSelect, cube, {3});
        press("Split the last selected face");
        gui.run([&] {
            const int from = insertBorderVertex(*document.faceEdges, 2, 0.5F);
            const int to = insertBorderVertex(*document.faceEdges, 0, 0.5F);
            cube.mesh.segments.push_back({.p1 = from, .face1 = 3, .p2 = to, .face2 = 3});
        });
    };
    drawAcross();
    gui.key(keys::function(2));
    answerDialog(gui, {"drawing.3de"});
    // The 8 corners and the 2 border vertices: saving does not end the drawing on screen, while
    // the file gets the mesh from before it.
    EXPECT_EQ(cube.mesh.nbVertex(), 10);
    edit3dDef saved;
    ASSERT_TRUE(load3dEdit(saved, "drawing.3de"));
    EXPECT_TRUE(sameShape(saved.objects.front().data.mesh, before));
    chooseMenuItem(gui, "File", "Export to OBJ");
    answerDialog(gui, {"drawing.obj"});
    std::istringstream exported(fileContents("drawing.obj"));
    int vertexLines = 0;
    for (std::string line; std::getline(exported, line);) {
        // The space after the v keeps the normals and texture coordinates of the OBJ format, vn
        // and vt, out of the count.
        vertexLines += line.starts_with("v ") ? 1 : 0;
    }
    EXPECT_EQ(vertexLines, 8);
    EXPECT_EQ(cube.mesh.nbVertex(), 10);
    press("Cancel");
    EXPECT_TRUE(sameShape(cube.mesh, before));

    drawAcross();
    press("Proceed");
    EXPECT_EQ(cube.mesh.nbFace(), 7);
    EXPECT_TRUE(isClosedSolid(cube.mesh));
    undo();
    EXPECT_TRUE(sameShape(cube.mesh, before));
}

// Each command changes two objects but must count as a single step, so one undo has to restore
// both stored forms.
TEST_F(meshTools, OneUndoTakesBackACommandOnFacesOfTwoObjects) {
    const struct {
        const char* command;
        std::function<void()> run;
    } cases[] = {
        {"Invert faces", [&] { chooseMenuItem(gui, "Edit", "Invert faces"); }},
        {"Vertex to Grid", [&] { chooseMenuItem(gui, "Effect", "Vertex to Grid"); }},
        {"Simplify", [&] { chooseMenuItem(gui, "Effect", "Simplify"); }},
        {"Material edit of selected faces",
         [&] {
             press("Material edit of selected faces");
             gui.fillInput(1, "7");
             gui.clickButton("Ok");
         }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.command);
        editObj3dDef* objects[2] = {};
        change([&] {
            edit3dClear(document);
            for (editObj3dDef*& object : objects) {
                object = modelerNewCube(document, 2, 2, 2);
                // The offsets put the vertices off whole coordinates, so that moving them to the
                // grid changes something. The 2 x 2 x 2 cells likewise give Simplify flat parts to
                // reduce.
                editObj3dTranslate(*object, {object == objects[0] ? 0.3F : 30.3F, 0.4F, 0});
            }
        });
        select(faceSelect, *objects[0], {0, 1});
        change([&] { document.selection.add({.object = objects[1], .index = 2}); });
        const std::string before[] = {storedForm(*objects[0]), storedForm(*objects[1])};
        test.run();
        ASSERT_EQ(gui.windowCount(), 1);
        EXPECT_NE(storedForm(*objects[0]), before[0]);
        EXPECT_NE(storedForm(*objects[1]), before[1]);
        undo();
        EXPECT_EQ(storedForm(*objects[0]), before[0]);
        EXPECT_EQ(storedForm(*objects[1]), before[1]);
    }
}

TEST_F(meshTools, UndoTakesANewObjectOfFacesBackIntoItsSource) {
    editObj3dDef& cube = addCube();
    select(faceSelect, cube, {0, 1});
    const std::vector<std::string> before = storedObjects(document);
    press("Create a new object with the selected faces");
    ASSERT_EQ(document.objects.nbElem(), 2);
    undo();
    EXPECT_EQ(document.objects.nbElem(), 1);
    // Compares everything stored for the objects and not just their number, so the source must
    // have its faces back in the same form.
    EXPECT_EQ(storedObjects(document), before);
    EXPECT_TRUE(isSoundDocument(document));
}

/// The document's objects in list order: each one's id and name, and what a file holds of it.
struct listedObjectsDef {
    std::vector<std::string> names;
    std::vector<std::string> forms;

    // Both lists are filled in the same pass, so the same position in each belongs to the same
    // object.
    explicit listedObjectsDef(const edit3dDef& document) {
        for (const auto& [object, id] : document.objects) {
            names.push_back(fmt::format("{} {}", id, object.record.name));
            forms.push_back(storedForm(object));
        }
    }
};

TEST_F(meshTools, EachUndoOfSeparatedFacesGivesBackTheObjectsAsTheyWere) {
    const struct {
        const char* name;
        std::vector<int> olderFaces; ///< Of the box selected first.
        std::vector<int> newerFaces; ///< Of the other box, selected after; the command works on these.
        int separations;             ///< The faces of each new object are separated again.
    } cases[] = {
        {"faces of two objects", {0, 1}, {2, 4}, 1},
        {"every face of an object", {}, {0, 1, 2, 3, 4, 5}, 1},
        {"a new object's faces separated again", {}, {0, 1, 2}, 3},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The undo list is emptied too, so that no step of the previous case can be reached by the
        // undos of this one.
        change([&] {
            edit3dClear(document);
            edit3dUndoEmpty(document);
        });
        editObj3dDef& older = addCube({30, 0, 0});
        editObj3dDef& newer = addCube();
        select(faceSelect, older, test.olderFaces);
        change([&] {
            for (const int face : test.newerFaces) {
                document.selection.add({.object = &newer, .index = face});
            }
        });
        std::vector<listedObjectsDef> before;
        for (int step = 0; step < test.separations; ++step) {
            // The states are stacked before each separation; the loop below undoes and compares
            // from the newest to the oldest.
            before.emplace_back(document);
            press("Create a new object with the selected faces");
            // Two boxes plus one object for each separation. A box that gave away its last face
            // still counts.
            ASSERT_EQ(document.objects.nbElem(), 3 + step);
            // New objects come first in the list, so the older box is the last entry. The command
            // must not touch it, even when it has selected faces of its own.
            EXPECT_EQ(storedForm(older), before.front().forms.back());
            if (step == 0) {
                select(faceSelect, document.objects.front().data, {0, 1});
            }
        }
        while (!before.empty()) {
            undo();
            const listedObjectsDef now(document);
            EXPECT_EQ(now.names, before.back().names);
            // A plain truth test keeps the long stored forms out of the failure message.
            EXPECT_TRUE(now.forms == before.back().forms) << "a mesh is not given back as it was";
            EXPECT_TRUE(isSoundDocument(document));
            before.pop_back();
        }
    }
}

TEST_F(meshTools, FacesBeyondReachAreNotSeparatedAndTheUserIsTold) {
    editObj3dDef& cube = addCube();
    change([&] { cube.mesh.vertices[0].local.x = 1e20F; }); // as an older file may hold it
    select(faceSelect, cube, {0, 1, 2, 3, 4, 5});
    // Taken after the vertex was moved out of range, so the refusal must keep even that value.
    const std::vector<std::string> before = storedObjects(document);
    press("Create a new object with the selected faces");
    EXPECT_EQ(readWarning(gui, "Separate faces"),
              "The faces stay where they are.\nA vertex would lie further than 1e15 from the origin.");
    EXPECT_EQ(storedObjects(document), before);
}

// Fills the undo list with five steps, one split and four flips, then runs things that end without
// a change. Had one of them been recorded, the list of descriptions would differ.
TEST_F(meshTools, AStepThatChangesNothingKeepsTheFiveBeforeIt) {
    editObj3dDef& cube = addCube();
    const ed3dDrawDef& view = win3d().views.front();
    const int corner = 6;
    const pointDef cornerOnScreen = viewProjection(view).toScreen(cube.mesh.vertices[corner].local).pixel;
    select(faceSelect, cube, {0});
    press("Add a vertex in the center");
    for (int step = 0; step < 4; ++step) {
        press("Flip the normal of the selected faces");
    }
    const auto descriptions = [&] {
        std::vector<std::string> rows;
        gui.run([&] { rows = edit3dUndoDescriptions(document); });
        return rows;
    };
    const std::vector<std::string> five = descriptions();
    ASSERT_EQ(five.size(), 5U);
    int apart = 1;
    // Looks for the first vertex that shares no edge with vertex 0, to get a pair that the edge
    // cut must refuse.
    while (findEdge(cube.mesh, 0, apart) != noEdge) {
        ++apart;
    }
    const std::vector<int> notAnEdge = {0, apart};
    const struct {
        const char* step;
        std::function<void()> run;
    } cases[] = {
        {"grab with radius 0",
         [&] {
             select(vertexGrab, cube, {corner});
             change([&] { document.grabRadius = 0; });
             gui.drag(cornerOnScreen, {cornerOnScreen.x + 30, cornerOnScreen.y});
         }},
        {"drawing on a face that bounds no region",
         [&] {
             select(faceSelect, cube, {3});
             press("Split the last selected face");
             press("Proceed");
             std::ignore = readWarning(gui, "Face insert polygons");
             press("Cancel");
         }},
        {"a refused edge cut",
         [&] {
             select(vertexSelect, cube, notAnEdge);
             press("Cut an edge");
             // Closes however many messages the refusal shows, until only the main window is left.
             while (gui.windowCount() > 1) {
                 gui.clickButton("Ok");
             }
         }},
    };
    const std::string shape = storedForm(cube);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.step);
        test.run();
        EXPECT_TRUE(storedForm(cube) == shape);
        EXPECT_EQ(descriptions(), five);
    }
}

} // namespace
} // namespace vandrel

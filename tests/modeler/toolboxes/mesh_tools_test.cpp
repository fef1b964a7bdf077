#include "document/editing/face_edges_tool.h"
#include "document/editing/object_ops.h"
#include "document/editing/undo.h"
#include "document/files/document_file.h"
#include "editview/projection.h"
#include "geometry/operations/mass_properties.h"
#include "support/modeler/toolbox_fixture.h"
#include "support/render3d/mesh_check.h"

#include <sstream>

namespace vandrel {
namespace {

using enum actionCode;
using meshTools = toolboxFixture;

bool sameShape(const obj3dDef& a, const obj3dDef& b) {
    return std::ranges::equal(a.vertices, b.vertices, {}, &point3dDef::local, &point3dDef::local) &&
           std::ranges::equal(a.faces, b.faces, {}, &face3dDef::vertexIndexes, &face3dDef::vertexIndexes) &&
           a.segments == b.segments;
}

TEST_F(meshTools, EachLeavesACubeClosedAndIsUndoneExactly) {
    editObj3dDef& cube = addCube();
    const obj3dDef before = cube.mesh;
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
    for (const auto& test : cases) {
        SCOPED_TRACE(test.row);
        select(test.toolbox, cube, test.selected);
        press(test.row);
        if (test.answer) {
            test.answer();
        }
        EXPECT_TRUE(isClosedSolid(cube.mesh));
        EXPECT_EQ(cube.mesh.nbVertex(), test.vertices);
        EXPECT_EQ(cube.mesh.nbFace(), test.faces);
        if (test.volume > 0) {
            EXPECT_NEAR(meshVolume(cube.mesh), test.volume, 0.02);
        }
        undo();
        EXPECT_TRUE(sameShape(cube.mesh, before));
    }
}

TEST_F(meshTools, AFaceIsPickedExtrudedAndDrawnOnInTheMainWindow) {
    editObj3dDef& cube = addCube();
    const obj3dDef before = cube.mesh;
    const ed3dDrawDef& view = win3d().views.front();
    const auto at = [&](vector3dDef point) { return viewProjection(view).toScreen(point).pixel; };
    const pointDef centre = at({});
    ASSERT_EQ(centre, (pointDef{view.head.x + 256, view.head.y + (view.head.height - 18) / 2}));
    EXPECT_EQ(at({10, 10, 10}), (pointDef{centre.x - 18, centre.y - 18}));

    gui.key(keys::function(6));
    gui.click(centre);
    press("Extrude the selected faces");
    gui.drag(centre, {centre.x + 100, centre.y});
    EXPECT_TRUE(isClosedSolid(cube.mesh));
    EXPECT_TRUE(isNear(cube.maxCorner, {10, 10, 15}));
    EXPECT_EQ(document.selection.size(), 5);
    undo();
    EXPECT_TRUE(sameShape(cube.mesh, before));

    gui.click(centre);
    press("Split the last selected face");
    gui.drag(at({-10, 5, 10}), at({10, 5, 10}));
    gui.key('z');
    EXPECT_EQ(gui.pixel(at({5, 10, -10})), colorToRgb(colors::yellow));
    press("Proceed");
    EXPECT_EQ(cube.mesh.nbFace(), 7);
    EXPECT_TRUE(isClosedSolid(cube.mesh));
}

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

TEST_F(meshTools, ObjectsTurnMirrorAndAreCutAboutTheirCommonCentre) {
    editObj3dDef& left = addCube();
    editObj3dDef& right = addCube({40, 0, 0});
    const auto selectBoth = [&] {
        select(tools, left);
        gui.run([&] { document.selection.add({.object = &right}); });
    };
    selectBoth();
    press("(yz) Symmetry");
    EXPECT_TRUE(isNear(left.center, {40, 0, 0}));
    press("Rotate by 45\xA7 around the x");
    EXPECT_TRUE(isNear(obj3dExtent(right.mesh).max, {10, 14.142F, 14.142F}, 0.01F));
    undo();

    selectBoth();
    press("Cut the selected objects with a plane");
    press("Select the (xy) plane");
    EXPECT_TRUE(isNear(obj3dMassProperties(right.mesh, 1).center, {0, 0, 5}));
    EXPECT_TRUE(isNear(left.center, {40, 0, 5}));
    EXPECT_EQ(document.selection.size(), 2);
}

TEST_F(meshTools, StickMovesTheOlderObjectAndCancelGivesTheSelectionBack) {
    editObj3dDef& moved = addCube({50, 7, 0});
    editObj3dDef& fixed = addCube();
    select(tools, moved);
    press("Move the second object");
    EXPECT_EQ(gui.title(), "Merge");
    gui.clickButton("Ok");

    gui.run([&] { document.selection.add({.object = &fixed}); });
    press("Move the second object");
    press("Select the plane define");
    press("Select the (xy) plane");
    press("Select the plane define");
    EXPECT_TRUE(isNear(fixed.center, {}));
    EXPECT_TRUE(isNear(moved.center, fixed.mesh.faces[0].normal.local * 20, 0.01F));

    select(vertexSelect, fixed, {5, 2});
    press("Move selected vertices in parallel");
    press("Cancel the plane selection");
    EXPECT_EQ(document.action, vertexSelect);
    EXPECT_EQ(document.selection.indicesOf(&fixed), (std::vector{2, 5}));
}

TEST_F(meshTools, SelectionFollowsFacesThatAreSplitSeparatedAndRemoved) {
    editObj3dDef& cube = addCube();
    select(faceSelect, cube, {4, 1});
    press("Add a vertex in the center");
    EXPECT_EQ(document.selection.indicesOf(&cube), (std::vector{1, 7}));
    press("Remove the selected faces");
    EXPECT_EQ(document.selection.indicesOf(&cube), std::vector{5});
    undo(2);

    select(faceSelect, cube, {cube.mesh.segments[0].face1, cube.mesh.segments[0].face2});
    press("Select the vertices of the selected faces");
    EXPECT_EQ(document.selection.size(), 6);
    EXPECT_EQ(document.action, vertexMove);

    select(faceSelect, cube, {0, 1, 2, 3, 4, 5});
    press("Create a new object");
    const editObj3dDef& separated = *document.selection.firstObject();
    EXPECT_EQ(separated.record.name, "Box 000'");
    EXPECT_NEAR(meshVolume(separated.mesh), 8000, 0.01);
    EXPECT_EQ(cube.mesh.nbFace(), 0);
}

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
    EXPECT_EQ(cube.mesh.nbVertex(), 10);
    edit3dDef saved;
    ASSERT_TRUE(load3dEdit(saved, "drawing.3de"));
    EXPECT_TRUE(sameShape(saved.objects.front().data.mesh, before));
    chooseMenuItem(gui, "File", "Export to OBJ");
    answerDialog(gui, {"drawing.obj"});
    std::istringstream exported(fileContents("drawing.obj"));
    int vertexLines = 0;
    for (std::string line; std::getline(exported, line);) {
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

} // namespace
} // namespace vandrel

/*
 * Drives the material windows offscreen and checks what they write into the selected faces and
 * objects. A test fills the document, selects, calls open, then types, clicks or drags and
 * inspects the mesh. The element added last to the selection decides what the window shows, so the
 * order of selection matters. Texture tests work on one prepared face and turn texels into canvas
 * pixels to place their drags. The last test calls the outline arithmetic directly, without a
 * window.
 */
#include "base/io/operation_log.h"
#include "geometry/queries/incidence.h"
#include "gui/widgets/button.h"
#include "gui/widgets/input.h"
#include "gui/widgets/radio.h"
#include "gui/widgets/select_list.h"
#include "modeler/materials/material_window.h"
#include "modeler/materials/texel_canvas.h"
#include "support/base/scratch_dir.h"
#include "support/gui/gui_driver.h"
#include "support/render3d/mesh_check.h"
#include "support/render3d/sample_meshes.h"

#include <gmock/gmock.h>

namespace vandrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The rows of the shading selection.
enum shadingRow { flatRow, phongRow, textureRow, pointRow, edgeRow, transparentRow, bumpRow };

// Holds the document that the windows edit and the GUI that shows them. Nothing is opened until a
// test calls open, so the meshes can be prepared first.
class materials : public testing::Test {
protected:
    editObj3dDef& addCube() { return *modelerNewObj3d(document, csgKind{}, "cube", sampleCube()); }

    // The last element listed is the one whose material and shading the window opens with.
    void selectFaces(std::initializer_list<selected3dDef> oldestFirst) {
        document.selection.clear();
        document.selection.kind = selectionKind::faces;
        for (const selected3dDef element : oldestFirst) {
            document.selection.add(element);
        }
    }

    // New textures go to the front of the list, so begin() is the one just added.
    midmapPtr addTexture(int side) {
        document.textures.addElem(newTextureElem("checks", sampleTexture(0xFF0000, 0x0000FF, side)));
        return document.textures.begin()->data.midmap;
    }

    // A square of 20 texels in a texture of 88, which the canvas shows at 3 pixels a texel.
    face3dDef& openTexturedFace() {
        editObj3dDef& cube = addCube();
        cube.mesh.textures = {addTexture(88)};
        // The face is fully textured before open, since the window reads its shading, texture and
        // corners to choose its title and outline.
        face3dDef& face = cube.mesh.faces[2];
        face.drawFunc = drawMode::texture;
        face.textureNumber = 0;
        face.texturePos = square(20, 40);
        selectFaces({{&cube, 2}});
        open();
        return face;
    }

    static cornerArray<texelDef> square(int low, int high) {
        return {{low, low}, {high, low}, {high, high}, {low, high}};
    }
    // Holds for the texture of 88 texels only: texel (20, 20) lies at pixel (73, 73).
    static pointDef onCanvas(int u, int v) { return {13 + 3 * u, 13 + 3 * v}; }

    void open() {
        gui.run([&] { materialWinOpen(document); });
    }
    void toggle(std::string_view label) { gui.click(gui.labelled<radioObjDef>(label)); }
    // The row number is turned into a height, so shadingRow must keep the order of the list. The
    // texture window spells its button "change...", hence the parameter.
    void chooseShading(shadingRow row, std::string_view button = "Change...") {
        gui.clickButton(button);
        gui.click({50, 20 + row * lineHeight});
    }

    edit3dDef document;
    guiDriver gui;
};

TEST_F(materials, okGivesEverySelectedObjectTheTypedMaterial) {
    const scratchDir folder;
    editObj3dDef& other = addCube();
    applySampleTexture(other.mesh);
    editObj3dDef& first = addCube();
    // An object without faces is selected last. The window must pass over it and take its values
    // from first.
    editObj3dDef& empty = edit3dAddObject(document, {});
    document.selection.selectOnly({&other});
    document.selection.add({&first});
    document.selection.add({&empty});
    first.mesh.faces[0].material = {.ambient = 40, .diffuse = 200, .r = 143, .g = 143, .b = 143};
    initModelerLogFile();
    open();
    EXPECT_EQ(gui.title(), "Flat Material Cfg");
    EXPECT_EQ(gui.nth<inputObjDef>(1).text, "200");
    gui.click({199, 89});
    gui.drag({350, 77}, {500, 77}, 50);
    gui.clickButton("Ok");
    // -3 and 900 lie outside the range and end as 0 and 255. Cancelling the shading list in
    // between must not lose what was typed.
    gui.fillInput(1, "-3");
    gui.clickButton("Change...");
    gui.clickButton("Cancel");
    gui.fillInput(2, "900\r");
    // Closed before the file is read, so that the lines are in it.
    closeModelerLogFile();

    const materialDef typed = {.ambient = 40,
                               .diffuse = 0,
                               .specular = 255,
                               .r = 255,
                               .g = 143,
                               .b = 143,
                               .color = cubeColor(5, 3, 3)};
    for (const editObj3dDef* object : {&first, &other}) {
        for (const face3dDef& face : object->mesh.faces) {
            EXPECT_EQ(face.material, typed);
            EXPECT_EQ(face.drawFunc, drawMode::flat);
        }
    }
    EXPECT_THAT(fileContents("vandrel.log"), HasSubstr("material : flat\nmaterial : set to flat\n"));
}

TEST_F(materials, cancelChangesNothingAndKeepsPointsOrEdges) {
    editObj3dDef& cube = addCube();
    applySampleTexture(cube.mesh);
    cube.mesh.faces[1].drawFunc = drawMode::edge;
    cube.mesh.faces[1].material.ambient = 1;
    selectFaces({{&cube, 4}, {&cube, 1}});
    open();
    gui.fillInput(0, "77");
    // Choosing points takes effect at once and survives Cancel, whereas the typed 77 is dropped.
    // Face 1 changes from edges to points, and the textured face 4 stays as it was.
    chooseShading(pointRow);
    EXPECT_EQ(gui.title(), "Flat Material Cfg");
    gui.clickButton("Cancel");

    EXPECT_EQ(gui.windowCount(), 0);
    EXPECT_EQ(cube.mesh.faces[1].drawFunc, drawMode::point);
    EXPECT_EQ(cube.mesh.faces[1].material.ambient, 1);
    EXPECT_EQ(cube.mesh.faces[4].drawFunc, drawMode::texture);
    EXPECT_EQ(cube.mesh.faces[4].material, materialDef{});
}

TEST_F(materials, phongOnObjectsAsksOneAngleForAll) {
    editObj3dDef& other = addCube();
    editObj3dDef& first = addCube();
    document.selection.selectOnly({&other});
    document.selection.add({&first});
    open();
    chooseShading(phongRow);
    EXPECT_EQ(gui.title(), "Phong Material Cfg");
    gui.clickButton("Ok");
    EXPECT_EQ(gui.nth<inputObjDef>().text, "45");
    // The faces of a cube meet at 90 degrees, which is within 100, so the corners are smoothed and
    // one normal for each of the 8 vertices is enough.
    gui.fillInput(0, "100\r");

    EXPECT_EQ(gui.windowCount(), 0);
    for (const editObj3dDef* object : {&first, &other}) {
        EXPECT_EQ(object->mesh.nbNormal(), 8);
        EXPECT_EQ(object->mesh.faces[5].drawFunc, drawMode::phong);
        EXPECT_TRUE(isSoundMesh(object->mesh));
    }
}

TEST_F(materials, phongOnFacesKeepsNormalsWithTheirOwnMesh) {
    editObj3dDef& other = addCube();
    applySampleTexture(other.mesh);
    editObj3dDef& first = addCube();
    selectFaces({{&other, 3}, {&first, 0}, {&first, 2}});
    open();
    chooseShading(phongRow);
    gui.clickButton("Ok");

    // Two faces of 4 corners with 2 in common need 4 + 4 - 2 = 6 normals.
    EXPECT_EQ(first.mesh.nbNormal(), 6); // the two faces share an edge
    for (const int index : {0, 2}) {
        const face3dDef& face = first.mesh.faces[index];
        for (int corner = 0; corner < 4; ++corner) {
            EXPECT_EQ(face.normalIndexes[corner], obj3dNormalIndex(first.mesh, face.vertexIndexes[corner]));
        }
    }
    EXPECT_EQ(other.mesh.nbNormal(), 4);
    // Face 3 is the sole face selected in this mesh, so nothing is averaged and its vertex normals
    // equal the face normal.
    EXPECT_EQ(other.mesh.normals[3].local, other.mesh.faces[3].normal.local);
    EXPECT_EQ(other.mesh.faces[3].textureNumber, noTexture);
    EXPECT_TRUE(isSoundMesh(other.mesh));

    // The selection is still the same. Bump shading on faces without a texture ends as flat, and
    // the normals that phong added are removed.
    open();
    chooseShading(bumpRow);
    gui.clickButton("Ok");
    EXPECT_EQ(first.mesh.faces[0].drawFunc, drawMode::flat);
    EXPECT_EQ(first.mesh.nbNormal(), 0);
}

TEST_F(materials, aFaceWithAnEmptySlotIsUntexturedUntilItGetsATexture) {
    editObj3dDef& cube = addCube();
    applySampleTexture(cube.mesh);
    // The face still names slot 0, but the slot is empty, so the window has to treat it as flat.
    cube.mesh.textures[0] = nullptr;
    const midmapPtr texture = addTexture(32);
    selectFaces({{&cube, 1}});
    open();
    EXPECT_EQ(gui.title(), "Flat Material Cfg");
    chooseShading(textureRow);
    gui.clickButton("Ok");
    EXPECT_EQ(gui.title(), "Texture Material Cfg");
    gui.clickButton("Ok");

    const face3dDef& face = cube.mesh.faces[1];
    EXPECT_EQ(cube.mesh.textureOf(face), texture.get());
    // The face receives the whole texture, 0 to 31 for a side of 32. Which corner comes first is
    // left open.
    EXPECT_TRUE(std::ranges::is_permutation(face.texturePos, square(0, 31)));
}

TEST_F(materials, severalTexturedFacesGoToTheProjectionChooser) {
    editObj3dDef& cube = addCube();
    applySampleTexture(cube.mesh);
    selectFaces({{&cube, 0}, {&cube, 1}});
    // The first type is applied without more questions, so no window is left and the title is
    // empty. The other two open a window of their own.
    for (const auto& [x, title] :
         {std::pair{35, ""}, {105, "Cylinder Projection"}, {175, "Plane Projection"}}) {
        open();
        EXPECT_EQ(gui.title(), "Texture Type");
        gui.click({x, 57});
        EXPECT_EQ(gui.title(), title);
        if (gui.windowCount() > 0) {
            gui.clickButton("Ok");
        }
        EXPECT_EQ(gui.windowCount(), 0);
    }
}

TEST_F(materials, marksMoveTurnAndScaleTheOutlineAndCancelRestoresIt) {
    const face3dDef& face = openTexturedFace();
    EXPECT_NE(gui.pixel({onCanvas(40, 40).x + 2, onCanvas(40, 40).y + 2}), 0xFF0000); // the handle shows
    // Dragging the middle of the outline by 20 texels moves 20..40 to 40..60.
    gui.drag(onCanvas(30, 30), onCanvas(50, 50));
    EXPECT_EQ(face.texturePos, square(40, 60));

    toggle("Scale");
    // The centre is (50, 50), so pulling a corner from 10 to 20 texels away doubles the outline to
    // 30..70.
    gui.drag(onCanvas(60, 60), onCanvas(70, 70));
    EXPECT_EQ(face.texturePos, square(30, 70));

    toggle("Proportional");
    // The corner goes from (+20, +20) to (-20, +20) about the centre. That is a quarter turn at
    // the same distance, so corner 0 moves from (30, 30) to (70, 30). Symmetry then mirrors u
    // about 50, back to 30.
    gui.drag(onCanvas(70, 70), onCanvas(30, 70));
    EXPECT_NEAR(face.texturePos[0].u, 70, 1);
    EXPECT_NEAR(face.texturePos[0].v, 30, 1);

    gui.clickButton("Symmetry");
    EXPECT_NEAR(face.texturePos[0].u, 30, 1);

    gui.clickButton("Cancel");
    EXPECT_EQ(face.texturePos, square(20, 40));
}

TEST_F(materials, freeCornersStayInsideTheTexture) {
    const face3dDef& face = openTexturedFace();
    toggle("Free");
    toggle("Scale");
    EXPECT_FALSE(gui.labelled<radioObjDef>("Scale").state);
    // A corner dragged off the canvas stops at the first or last texel: u becomes 0 here, and both
    // become 87 in the next drag.
    gui.drag(onCanvas(20, 20), {-40, onCanvas(0, 7).y});
    gui.drag(onCanvas(40, 40), {500, 400});
    gui.clickButton("Ok");
    EXPECT_EQ(face.texturePos, (cornerArray<texelDef>{{0, 7}, {40, 20}, {87, 87}, {20, 40}}));
}

TEST_F(materials, afterLoadingASmallerTextureTheFaceStillFollowsTheCanvas) {
    const face3dDef& face = openTexturedFace();
    gui.run([&] { addTexture(33); });
    gui.clickButton("Load image...");
    gui.moveTo(gui.centreOf(gui.nth<selectObjDef>()));
    gui.key(keys::up);
    gui.clickButton("Ok");
    EXPECT_EQ(face.textureNumber, 1);
    // The new texture ends at texel 32, so corners at 40 are pulled in to 32.
    EXPECT_EQ(face.texturePos, square(20, 32));

    const texelCanvasDef& canvas = gui.nth<texelCanvasDef>();
    // toScreen replaces onCanvas because the scale of the canvas depends on the size of the
    // texture. The drag from the centre (26, 26) by -10 gives 10..22.
    gui.drag(canvas.toScreen({26, 26}), canvas.toScreen({16, 16}));
    EXPECT_EQ(face.texturePos, square(10, 22));

    gui.clickButton("Cancel");
    EXPECT_EQ(face.textureNumber, 0);
    EXPECT_EQ(face.texturePos, square(20, 40));
}

TEST_F(materials, leavingTheTextureWindowForPhongDropsTheTexels) {
    const face3dDef& face = openTexturedFace();
    chooseShading(phongRow, "change...");
    EXPECT_EQ(gui.title(), "Phong Material Cfg");
    // The texels and the texture go as soon as phong is chosen, before Ok is pressed.
    EXPECT_TRUE(face.texturePos.empty());
    EXPECT_EQ(face.textureNumber, noTexture);
}

TEST_F(materials, aVeryThinTextureIsStillShown) {
    editObj3dDef& cube = addCube();
    applySampleTexture(cube.mesh, swatchIcon(2000, 1, 0x00FF00));
    selectFaces({{&cube, 0}});
    open();
    // Fitting a width of 2000 would scale a height of 1 to less than a pixel, so the image must be
    // held at 1.
    EXPECT_EQ(imageSize(gui.nth<texelCanvasDef>().image).height, 1);
}

MATCHER_P2(isAt, x, y, "") {
    return std::abs(arg.x - x) < 1e-3 && std::abs(arg.y - y) < 1e-3;
}

TEST(texelOutline, shrinksTowardThePivotToStayInsideTheTexture) {
    texelOutlineDef outline = {.points = {{0, 0}, {63, 0}, {63, 63}, {0, 63}}, .limit = {63, 63}};
    outline.resetMarks();
    // Turned by 45 degrees, the corners would lie 44.5 from the pivot at 31.5, outside the
    // texture. The outline shrinks until they touch the middles of the sides.
    EXPECT_THAT(materialTextureRotate(outline, 45),
                ElementsAre(isAt(31.5, 0), isAt(63, 31.5), isAt(31.5, 63), isAt(0, 31.5)));
    // The pivot moves to (53, 31.5), 10 from the right side, so the half width shrinks from 31.5
    // to 10. The result starts from the unturned square: the rotation above returned new points
    // and left the outline alone.
    EXPECT_THAT(materialTextureTranslate(outline, {21.5, 0}),
                ElementsAre(isAt(43, 21.5), isAt(63, 21.5), isAt(63, 41.5), isAt(43, 41.5)));
    EXPECT_THAT(materialTextureScale(outline, 0.5)[0], isAt(15.75, 15.75));
    EXPECT_THAT(materialTextureScale(outline, 3)[2], isAt(63, 63));
}

} // namespace
} // namespace vandrel

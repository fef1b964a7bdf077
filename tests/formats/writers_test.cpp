/*
 * Puts a ball and a box through the VRML, DXF, Wavefront, POV-Ray and C writers and holds the
 * results against expected text, the program's own readers and outside tools such as Assimp and
 * the C compilers. The fixture's scene refers to its meshes, so what a test changes in them shows
 * in the files it then writes.
 */
#include "formats/readers/dxf_reader.h"
#include "formats/readers/wavefront_reader.h"
#include "formats/writers/c_writer.h"
#include "formats/writers/dxf_writer.h"
#include "formats/writers/pov_writer.h"
#include "formats/writers/vrml_writer.h"
#include "formats/writers/wavefront_writer.h"
#include "render3d/mesh/shading.h"
#include "render3d/texture/midmap.h"
#include "support/base/pictures.h"
#include "support/base/scratch_dir.h"
#include "support/render3d/mesh_check.h"
#include "support/render3d/sample_meshes.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace vandrel {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

class writers : public testing::Test {
protected:
    writers() {
        std::filesystem::create_directory("out");
        phongObj3d(*ball, 80);
        applySampleTexture(*ball, sampleTexture(0xFF0000, 0x0000FF, 30));
        for (face3dDef& face : box->faces) {
            face.material = {.r = 255, .g = 3, .b = 0};
        }
    }

    scratchDir folder;
    obj3dPtr ball = sampleSphere(60);
    obj3dPtr box = sampleCube();
    // Neither name is a valid identifier, one for its dot and one for its leading digit; VRML has
    // to turn them into cube_obj and _0.
    exportSceneDef both = {.meshes = {{*ball, "cube.obj"}, {*box, "0"}}};
};

constexpr modelWriterFunc allWriters[] = {saveVrml3dObjects, saveDxf3dObjects, saveWObj3dObjects,
                                          writePovFile, save3dObjectInC};

TEST_F(writers, aFailedWriteIsReportedAndLeavesTheOldFile) {
    putFile("out/old.x", "old");
    for (const modelWriterFunc write : allWriters) {
        fileReasonDef why;
        EXPECT_FALSE(write("missing/new.x", both, &why));
        EXPECT_EQ(reasonWords(why), "The folder does not exist.");
        // No file may grow past 3000 bytes until this pass of the loop ends, so here the write
        // fails after it has begun.
        const fileSizeLimit fullDisk(3000);
        EXPECT_FALSE(write("out/old.x", both, &why));
        EXPECT_EQ(reasonWords(why), "Writing failed: file too large.");
    }
    EXPECT_EQ(fileContents("out/old.x"), "old");
    // With -A dot files are listed too, so a temporary file left behind would show.
    EXPECT_EQ(runTool("ls -A out"), "old.x\n");
}

// References are broken in three ways: a texture slot that is null, a texture number of 5 where
// there is one slot, and normal indexes into a list that is now empty.
TEST_F(writers, facesWhoseTextureOrNormalsAreGoneAreWrittenPlain) {
    ball->textures = {nullptr};
    ball->normals.clear();
    ball->faces[0].textureNumber = 5;
    ball->faces[1].drawFunc = drawMode::phong;
    for (const modelWriterFunc write : {saveVrml3dObjects, saveWObj3dObjects, writePovFile}) {
        ASSERT_TRUE(write("plain.x", both, nullptr));
        EXPECT_THAT(fileContents("plain.x"), Not(ContainsRegex("url|normalIndex|smooth|vt |/")));
    }
}

TEST_F(writers, wavefrontComesBackAsItWasWritten) {
    ASSERT_TRUE(saveWObj3dObjects("out/first.obj", both));
    const obj3dPtr other = sampleCube();
    applySampleTexture(*other, sampleTexture(0, 0));
    ASSERT_TRUE(saveWObj3dObjects("out/second.obj", {.meshes = {{*other}}}));
    EXPECT_THAT(fileContents("out/second.obj"), HasSubstr("g obj0_0\nusemtl mat00\nf "));

    const obj3dDef back = *loadWObj3dObjects("out/first.obj").at(0).mesh;
    EXPECT_NEAR(meshVolume(back), meshVolume(*ball) + 8000, 1);
    ASSERT_EQ(back.nbFace(), 6 + ball->nbFace());
    EXPECT_EQ(back.faces[0].material.g, 3);
    EXPECT_EQ(midmapToRaster(*back.textures.at(0))->pixels, midmapToRaster(*ball->textures[0])->pixels);
    for (int index = 0; index < ball->nbFace(); ++index) {
        // The box's 6 faces come back first, though the scene lists the ball first. The ball's
        // vertex indexes are unchanged, so its vertices still lead the merged list.
        const face3dDef& face = back.faces[6 + index];
        EXPECT_EQ(face.vertexIndexes, ball->faces[index].vertexIndexes);
        EXPECT_EQ(face.normalIndexes, ball->faces[index].normalIndexes);
        EXPECT_EQ(face.texturePos, ball->faces[index].texturePos);
        EXPECT_TRUE(isNear(back.cornerPosition(face, 0), ball->cornerPosition(ball->faces[index], 0)));
    }
    EXPECT_THAT(fileContents("out/first.mtl"),
                HasSubstr("# \nnewmtl mat01\nKa 0.2 0.2 0.2\nKd 1.000000 0.011765 0.000000\n"
                          "Ks 1.0 1.0 1.0\nNs 0.274510\n\nnewmtl mat00\n"));
    EXPECT_THAT(runTool("assimp info out/first.obj"), HasSubstr("'first_tex00.tga'"));
}

TEST_F(writers, dxfComesBackRightSideOut) {
    const obj3dPtr pentagon =
        meshOf({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {1, 3, 0}, {0, 2, 0}}, {{0, 1, 2, 3, 4}});
    // A line break left in a name would upset a format read by lines, so it becomes an underscore,
    // as the slash does.
    ASSERT_TRUE(saveDxf3dObjects("m.dxf", {.meshes = {{*ball, "a/b\nc d"}, {*box}, {*pentagon}}}));
    EXPECT_THAT(fileContents("m.dxf"), HasSubstr("  8\na_b_c d\n  62\n0\n  10\n"));
    EXPECT_THAT(fileContents("m.dxf"), HasSubstr("  8\n1\n  62\n1\n  10\n"));

    const obj3dDef back = *loadDxf3dObjects("m.dxf").at(0).mesh;
    // The box's quads stay whole and the pentagon becomes 5 - 2 = 3 faces. It lies in the plane z
    // = 0 and adds no volume.
    EXPECT_EQ(back.nbFace(), ball->nbFace() + 6 + 3);
    EXPECT_NEAR(meshVolume(back), meshVolume(*ball) + 8000, 1);
    EXPECT_THAT(runTool("assimp info m.dxf --raw"),
                ContainsRegex(fmt::format("Faces: +{}\n", back.nbFace())));
}

TEST_F(writers, vrmlValidates) {
    // Written at a hundredth of the size with z reversed, 100, 50, 20 becomes 1 0.5 -0.2.
    // Reversing one axis mirrors the mesh, so the corners 0, 1, 2 turn into 2, 1, 0. Specular 51
    // gives 51 / 255 = 0.2.
    const obj3dPtr triangle = meshOf({{100, 50, 20}, {0, 0, 0}, {0, 9, 0}}, {{0, 1, 2}});
    applySampleTexture(*triangle);
    box->faces[5].material.specular = 51;
    both.meshes.push_back({*triangle});
    ASSERT_TRUE(saveVrml3dObjects("m.wrl", both));
    for (const char* part :
         {"DEF cube_obj Transform", "DEF _0 Transform", "          1 0.5 -0.2,\n", "shininess 0.2\n",
          "          0 1,\n          0.9375 1,\n", "url \"obj_02-0.jpg\"", "          2, 1, 0, -1,\n"}) {
        EXPECT_THAT(fileContents("m.wrl"), HasSubstr(part));
    }
    // The world names its images and leaves making them to the user.
    runTool("ppmmake red 2 2 | pnmtojpeg | tee cube_obj-0.jpg > obj_02-0.jpg");
    // Stderr is sent to the pipe before stdout is dropped, so the result holds just the messages.
    EXPECT_EQ(runTool("tovrmlx3d m.wrl 2>&1 >/dev/null"), "") << "warnings";
}

TEST_F(writers, povRayShowsTheBoxWhereTheViewsDo) {
    // With edges of 20 the box now spans -2 to 18 in x and y: it still covers the middle of the
    // picture but lies to one side of it.
    transformObject(*box, translationMatrix({8, 8, 0}));
    phongObj3d(*box, 100);
    box->faces[0].drawFunc = drawMode::flat;
    const camera3dDef camera = {.position = {0, 0, 60}, .direction = {0, 0, -1}};
    ASSERT_TRUE(writePovFile(
        "out/my-scene.pov",
        {.meshes = {{*box}}, .lights = {{.position = {.local = {0, 0, 200}}}}, .camera = camera}));
    const rasterDef picture =
        ppmToRaster(runTool("povray -D +W64 +H48 +FP +O- out/my-scene.pov 2>/dev/null | pamtopnm"));
    ASSERT_EQ(picture.width, 64);
    EXPECT_GT(redOf(picture.at(32, 24)), 150);
    EXPECT_LT(greenOf(picture.at(32, 24)), 50);

    const vector3dDef inView = pointTransform({8, 8, 0}, lookAlong(camera.position, camera.direction));
    // Rows count downwards, hence the opposite sign. If x and y are both above 0, column 42 of row
    // 14 must be red, and its mirror images, in column 22 and in row 34, black.
    const int right = inView.x > 0 ? 10 : -10;
    const int down = inView.y > 0 ? -10 : 10;
    EXPECT_GT(redOf(picture.at(32 + right, 24 + down)), 150);
    EXPECT_EQ(picture.at(32 - right, 24 + down), 0U);
    EXPECT_EQ(picture.at(32 + right, 24 - down), 0U);
}

TEST_F(writers, cSourceCompilesAndHoldsTheMesh) {
    const obj3dDef empty;
    ball->vertices[0].local = {1, 2.5e-7F, -3e6F};
    ASSERT_TRUE(save3dObjectInC("ball.c", {.meshes = {{*ball, "my ball'"}}}));
    ASSERT_TRUE(save3dObjectInC("empty.c", {.meshes = {{empty, "0"}}}));
    EXPECT_THAT(fileContents("ball.c"), HasSubstr("{1.00000f, 2.50000e-07f, -3.00000e+06f}"));
    // main calls draw3dFaceTexture through the drawFunc of face 1, so the numbers appear only if
    // the written table points there. Subtracting obj->faces turns a segment's face pointer back
    // into an index.
    putFile("main.c", R"(#include "ball.c"
        #include "empty.c"
        void draw3dFaceTexture(face3dDef* face, obj3dDef* obj) {
            printf("%d %d %d %d, ", obj->nbVertex, obj->nbNormal, obj->nbFace, obj->nbSeg);
            printf("%d %d %d, ", face->texturePos[2].u, face->texturePos[2].v, face->diffuse);
            printf("%d %.1f %d", (int)(obj->segments[3].face2 - obj->faces), obj->boundRadius[0], _0Obj.nbFace);
        }
        int main(void) { my_ball_Faces[1].drawFunc(my_ball_Faces + 1, &my_ball_Obj); return 0; }
    )");
    const std::string expected =
        fmt::format("{} {} {} {}, 29 29 70, {} {:.1f} 0", ball->nbVertex(), ball->nbNormal(), ball->nbFace(),
                    ball->nbSeg(), ball->segments[3].face2, ball->bounds[0].radius);
    // g++ takes a .c file as C++, so the written source has to be valid in both languages.
    for (const char* compiler : {"gcc", "g++"}) {
        EXPECT_EQ(
            runTool(fmt::format("{} -Wall -Werror -I'{}' main.c && ./a.out", compiler, VANDREL_SHARE_DIR)),
            expected);
    }
}

} // namespace
} // namespace vandrel

// Works the modeler offscreen, and writes what it shows into the current folder as PPM and TGA files.

#include "document/editing/builders.h"
#include "document/editing/object_ops.h"
#include "editview/view_camera.h"
#include "modeler/main_app.h"
#include "modeler/main_window/main_window.h"
#include "modeler/main_window/modeler.h"
#include "render3d/mesh/shading.h"
#include "support/toolwindows/dialog_steps.h"

namespace vandrel {
namespace {

// Scales about the origin before moving the object to its place. In the other order the scale
// would also stretch the offset, and the object would land elsewhere.
void dress(editObj3dDef* object, vector3dDef scale, vector3dDef place, rgbValue color, int specular) {
    editObj3dScale(*object, scale, {});
    editObj3dTranslate(*object, place);
    phongObj3d(object->mesh, 40);
    for (face3dDef& face : object->mesh.faces) {
        // The colour is stored twice, as channels and as the converted color value, so both have
        // to come from the same argument.
        face.material = {.ambient = 175,
                         .diffuse = 70,
                         .specular = specular,
                         .r = redOf(color),
                         .g = greenOf(color),
                         .b = blueOf(color),
                         .color = rgbToColor(color)};
    }
}

void buildStillLife(edit3dDef& document) {
    // Set before the shapes are built, since the sphere takes its number of faces from it.
    document.curveResolution = 28;
    dress(modelerNewCube(document, 6, 1, 6), {7, 0.2F, 5}, {0, -22, 0}, 0x8090A0, 30);
    dress(modelerNewCube(document, 1, 1, 1), {1.1F, 1.1F, 1.1F}, {-40, -9, 5}, 0xE09030, 0);
    dress(modelerNewSphere(document), {1.4F, 1.4F, 1.4F}, {36, -6, 14}, 0x2050E0, 70);
    // The rotated shape is built from the document's path, so the profile must be in place before
    // modelerNewRotate is called. It is cleared afterwards, so the pictures do not show it as a
    // leftover path.
    document.path2d = {.polygon = {{{0, -20},
                                    {11, -20},
                                    {12, -17},
                                    {17, -8},
                                    {19, 2},
                                    {16, 12},
                                    {8, 20},
                                    {6, 26},
                                    {10, 33},
                                    {0, 33}}}};
    dress(modelerNewRotate(document), {1, 1, 1}, {0, -20, -10}, 0xE02828, 15);
    document.path2d = {};
    document.lights = {{.position = {.local = {-90, 140, 150}}}};
    document.camera.position = {30, 50, 115};
    // Aims the camera at (0, -3, 0): target minus position is (-30, -53, -115), brought to length
    // 1. The position must therefore be set first.
    document.camera.direction = vectorNorm(vector3dDef{0, -3, 0} - document.camera.position);
}

// Takes a document because it is passed to runCommand just as buildStillLife is, but it changes
// the views of the main window alone.
void arrangeViews(edit3dDef& /*document*/) {
    auto& [front, side, wire, shaded] = win3d().views;
    lookAlongAxis(front, 2);
    lookAlongAxis(side, 1);
    lookFromCamera(wire);
    lookFromCamera(shaded);
    wire.drawType = viewDrawType::wireHidden;
    shaded.drawType = viewDrawType::textured;
}

void shootToolboxes(guiDriver& gui) {
    using enum actionCode;
    for (const auto& [name, action] : {std::pair{"object", objectSelect},
                                       {"face", faceSelect},
                                       {"vertex", vertexSelect},
                                       {"tools", tools},
                                       {"animation", boneSelect},
                                       {"camera", cameraMove},
                                       {"light", lightMove}}) {
        // The action decides which toolbox is shown, so it is set before each picture is taken.
        // The first one gives toolbox_object.ppm.
        gui.run([code = action] { setAction(code); });
        gui.screenshot(std::string("toolbox_") + name + ".ppm");
    }
}

void rayTrace(guiDriver& gui) {
    chooseMenuItem(gui, "Effect", "Ray Tracing ...");
    answerDialog(gui, {"1280", "800", "1.4"});
    // Save opens a second dialog, whose name field is confirmed by the return character. The Ok
    // after it closes the window of the traced picture, so that it does not cover the toolboxes
    // shot next.
    gui.clickButton("Save ...");
    gui.fillInput(0, "ray_traced.tga\r");
    gui.clickButton("Ok");
}

// The scene and the views are set up before the window shrinks to the size of the pictures. The
// whole window is shot before setAction begins to switch toolboxes. A run leaves eight PPM files
// and one TGA file.
void shootEverything() {
    guiDriver gui(mainApp, {.width = 1920, .height = 1200});
    gui.run([] { runCommand(buildStillLife); });
    gui.run([] { runCommand(arrangeViews); });
    gui.resize(1100, 760);
    chooseMenuItem(gui, "Views", "4 views");
    gui.screenshot("main_window.ppm");
    rayTrace(gui);
    shootToolboxes(gui);
}

} // namespace
} // namespace vandrel

int main() {
    vandrel::shootEverything();
}

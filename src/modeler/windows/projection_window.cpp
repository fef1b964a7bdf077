/*
 * Runs the dialogs that project a texture onto faces of one mesh, from a plane or from a cylinder.
 * The selection supplies the mesh, the faces and the texture; each dialog sets a starting
 * projection and hands over to shared code for the step buttons, the scale bar and the previews. A
 * step or a new scale goes first into the window's projection and from there into the mesh, and
 * the previews are then redrawn.
 */
#include "modeler/windows/projection_window.h"

#include "geometry/operations/texture_projection.h"
#include "gui/icons/arrows.h"
#include "gui/toolkit/modal_dialog.h"
#include "gui/widgets/labels.h"
#include "modeler/materials/shading_dialog.h"
#include "modeler/windows/texture_mapping.h"
#include "toolwindows/preview/view3d.h"
#include "toolwindows/shared_controls.h"
#include "toolwindows/textures/texture_list_window.h"

#include <numeric>

namespace vandrel {
namespace {

// The middle of the bar stands for a scale of 1.0.
constexpr int unitScalePosition = scrollRange / 2;

enum class projectionAxis { u, v, n };

/// `sense` is 1 for the left arrow and -1 for the right one.
using stepFunc = void (*)(textureProjectionDef&, projectionAxis, int sense);

// The callbacks of the buttons and the bar refer to this object, so it must stay in place until
// the dialog ends.
struct projectionWinDef {
    edit3dDef& document;
    obj3dDef& mesh;
    decltype(&texturePlaneObj3d) project;
    textureProjectionDef projection;

    textureMappingDef mapping;
    view3dDef preview = {.head = {.y = 10, .x = 300, .width = 320, .height = 200}};
    inputObjDef scaleField = underPrompt("scale :", displayOnly(inputLine(300, 400, fieldWidth, "1.0")));
    scrollObjDef scaleBar;
    std::vector<groupObjDef> groups;
    std::vector<promptObjDef> prompts;
    std::vector<buttonObjDef> buttons;
};

struct targetDef {
    obj3dDef& mesh;
    std::vector<int> faces;
    midmapPtr texture;
};

/// None unless the first face concerned has a texture.
std::optional<targetDef> selectedTarget(const selectionDef& selection) {
    const std::vector<editObj3dDef*> objects = selection.objects();
    // Only the first selected object that has faces is used; the others are ignored.
    const auto first =
        std::ranges::find_if(objects, [](const editObj3dDef* object) { return !object->mesh.faces.empty(); });
    if (first == objects.end()) {
        return std::nullopt;
    }
    obj3dDef& mesh = (*first)->mesh;
    std::vector<int> faces;
    if (selection.kind == selectionKind::faces) {
        faces = selection.indicesOf(*first);
    } else if (selection.kind == selectionKind::objects) {
        faces.resize(mesh.faces.size());
        std::iota(faces.begin(), faces.end(), 0);
    }
    // With any other kind of selection the list is still empty here. That is tested first, since
    // `front()` needs a face.
    if (faces.empty() || mesh.textureOf(mesh.faces[faces.front()]) == nullptr) {
        return std::nullopt;
    }
    midmapPtr texture = mesh.textures[mesh.faces[faces.front()].textureNumber];
    return targetDef{mesh, std::move(faces), std::move(texture)};
}

/// The first face's normal where the normals cancel out.
vector3dDef meanNormal(const targetDef& target) {
    vector3dDef sum;
    for (const int index : target.faces) {
        sum += target.mesh.faces[index].normal.local;
    }
    // Normals of (0, 0, 1) and (0, 0, -1) add up to nothing, which has no direction to normalise.
    return vectorLen(sum) < 0.001F ? target.mesh.faces[target.faces.front()].normal.local : vectorNorm(sum);
}

// A corner counts once for each face that uses it: two triangles with a common side average six
// corners, not four, which pulls the result towards the shared ones.
vector3dDef meanCorner(const targetDef& target) {
    vector3dDef sum;
    int count = 0;
    for (const int index : target.faces) {
        for (const int vertex : target.mesh.faces[index].vertexIndexes) {
            sum += target.mesh.vertices[vertex].local;
            ++count;
        }
    }
    // Keeps the divisor above zero when the faces have no corners.
    return sum / static_cast<float>(std::max(count, 1));
}

// u runs along `up`, n along `normal`, and v is worked out as their cross product, so it follows
// when either of them turns.
vector3dDef directionOf(const textureProjectionDef& projection, projectionAxis axis) {
    if (axis == projectionAxis::v) {
        return vectorCross(projection.normal, projection.up);
    }
    return axis == projectionAxis::u ? projection.up : projection.normal;
}

/// Only one direction turns, so the two need not stay perpendicular.
void rotateStep(textureProjectionDef& projection, projectionAxis axis, int sense) {
    // About n it is `up` that turns; about u or v it is `normal`, as turning `up` about itself
    // would do nothing.
    vector3dDef& turned = axis == projectionAxis::n ? projection.up : projection.normal;
    // A sense of -1 becomes 359, so that either arrow turns by one degree.
    turned = vectorTransform(turned, axeRotate(directionOf(projection, axis), wrapIndex(sense, 360)));
}

void translateStep(textureProjectionDef& projection, projectionAxis axis, int sense) {
    projection.origin += directionOf(projection, axis) * static_cast<float>(sense);
}

// Brings both directions back to unit length first, so that the errors of many small turns do not
// add up. The mesh itself is changed.
void applyProjection(projectionWinDef& win) {
    win.projection.normal = vectorNorm(win.projection.normal);
    win.projection.up = vectorNorm(win.projection.up);
    win.project(win.mesh, win.mapping.texture, win.mapping.faces, win.projection);
}

void showProjection(projectionWinDef& win) {
    // The mesh must be updated first, because the mapping draws its outlines from it.
    applyProjection(win);
    objDraw(win.mapping);
    objDraw(win.preview);
}

void changeScale(projectionWinDef& win) {
    // Three quarters of the way along the bar gives 1.5.
    win.projection.scale = static_cast<float>(win.scaleBar.position) / unitScalePosition;
    win.scaleField.setFloat(win.projection.scale);
    showProjection(win);
}

void chooseTexture(projectionWinDef& win) {
    // A null answer keeps the old texture, so `mapping.texture` stays set.
    if (midmapPtr chosen = textureListWinOpen(win.document, win.mapping.texture)) {
        win.mapping.texture = std::move(chosen);
        applyProjection(win);
    }
    // The list can repaint a texture and still be cancelled.
    freeImage(win.mapping.image);
    mainRedraw(win.mapping.head.window);
}

void paintOutlines(projectionWinDef& win) {
    if (textureElemDef* element = edit3dGetTextureElem(win.document, win.mapping.texture.get())) {
        // Paints into the document's own raster. The element is recomputed before the window is
        // redrawn, and the scaled image is dropped so that the next draw makes a new one.
        textureMappingDrawOnRaster(win.mapping, element->raster);
        textureElemRecompute(*element);
        freeImage(win.mapping.image);
        mainRedraw(win.mapping.head.window);
    }
}

loopAction changeShading(projectionWinDef& win) {
    // Only the first face is handed over. A true result closes this window too.
    return materialSelectWinOpen(win.document, win.mesh, win.mapping.faces.front()) ? loopAction::stop
                                                                                    : loopAction::proceed;
}

void addStepGroup(projectionWinDef& win, std::string label, int y, stepFunc step) {
    win.groups.push_back({.head = {.y = y, .x = 300, .width = 280, .height = 60}, .label = std::move(label)});
    int x = 320;
    for (const auto& [axis, prompt] :
         {std::pair{projectionAxis::u, "u :"}, {projectionAxis::v, "v :"}, {projectionAxis::n, "n :"}}) {
        win.prompts.push_back(promptAt(x + 20, y + 10, prompt));
        for (const int sense : {1, -1}) {
            win.buttons.push_back({.head = buttonPlace(sense > 0 ? x : x + 40, y + 30, buttonHeight),
                                   .icon = *iconRaster(sense > 0 ? le_arrow : ri_arrow),
                                   .callback = [&win, step, about = axis, sense] {
                                       // `about` and `sense` are copied, since the loops are long
                                       // over when the button is pressed.
                                       step(win.projection, about, sense);
                                       showProjection(win);
                                   }});
        }
        x += 90;
    }
}

/// Adds the controls that both windows have to the buttons already in `win`, and runs it.
void runProjectionWindow(projectionWinDef& win, const targetDef& target, std::string_view title) {
    win.mapping = {.head = {.y = 10, .x = 10, .width = 262, .height = 262},
                   .mesh = &win.mesh,
                   .texture = target.texture,
                   .faces = target.faces};
    win.preview.objects = {&win.mesh};
    view3dResetMatrix(win.preview, win.document.camera.position, win.document.camera.direction);
    addStepGroup(win, "Rotate", 230, rotateStep);
    addStepGroup(win, "Translate", 310, translateStep);
    win.scaleBar = horizontalBar(420, 405, 200, unitScalePosition, [&win] { changeScale(win); });
    win.buttons.push_back(pushButton(buttonPlace(10, 290), "Load...", [&win] { chooseTexture(win); }));
    // The projection is live, and only undo takes it back.
    win.buttons.push_back(closeButton(buttonPlace(20, 430), "Ok"));
    win.buttons.push_back(cancelButton(buttonPlace(110, 430)));
    // Projects once before the window opens, so the first drawing already shows the starting
    // projection.
    applyProjection(win);

    graphWinDef window;
    addEach(window, win.groups);
    addEach(window, win.prompts);
    addEach(window, win.buttons);
    addObjects(window, win.mapping, win.preview, win.scaleField, win.scaleBar);
    runDialog(window, title, 630, 460);
}

} // namespace

void materialPlaneWinOpen(edit3dDef& document) {
    const std::optional<targetDef> target = selectedTarget(document.selection);
    if (!target) {
        return;
    }
    const vector3dDef normal = meanNormal(*target);
    projectionWinDef win = {
        .document = document,
        .mesh = target->mesh,
        .project = texturePlaneObj3d,
        .projection = {.normal = normal, .up = vectorOrtho(normal), .origin = meanCorner(*target)}};
    // Set before the shared code runs, because that appends its own buttons to these.
    win.buttons = {pushButton(buttonPlace(90, 290), "Draw", [&win] { paintOutlines(win); }),
                   pushButton(buttonPlace(200, 430, 80), "Change...", [&win] { return changeShading(win); })};
    runProjectionWindow(win, *target, "Plane Projection");
}

void materialCylinderWinOpen(edit3dDef& document) {
    std::optional<targetDef> target = selectedTarget(document.selection);
    if (!target) {
        return;
    }
    // The projection gets the faces from last to first. The texture has already been taken from
    // the first one, so that choice does not change.
    std::ranges::reverse(target->faces);
    // The starting directions are fixed; only the origin depends on the faces.
    projectionWinDef win = {
        .document = document,
        .mesh = target->mesh,
        .project = textureCylinderObj3d,
        .projection = {.normal = {0, 0, 1}, .up = {1, 0, 0}, .origin = meanCorner(*target)}};
    runProjectionWindow(win, *target, "Cylinder Projection");
}

} // namespace vandrel

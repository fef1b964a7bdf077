/*
 * Draws the cameras of a model's images around a reference sphere, in a view that keys turn and in
 * which cameras can be dragged. Drawing takes world points through worldToView to pixels, and
 * dragging goes back through the inverse of that matrix. Dragging writes straight into the
 * caller's model, so nothing is left to hand over when the window closes.
 */
#include "modeler/windows/image_modeler/camera_window.h"

#include "base/core/numbers.h"
#include "geometry/builders/assembly.h"
#include "geometry/builders/solids.h"
#include "gui/graphics/markers.h"
#include "gui/toolkit/modal_dialog.h"
#include "gui/widgets/input.h"
#include "gui/widgets/paint.h"
#include "toolwindows/preview/orbit_keys.h"
#include "toolwindows/shared_controls.h"

namespace vandrel {
namespace {

/// An orthographic view, one unit to a pixel.
struct camViewDef {
    imgModelerDef& model;
    userObjDef area;
    obj3dPtr sphere = referenceSphere();
    obj3dPtr cameraMesh = camObj();
    matrix3dDef worldToView = lookAlong({0, 0, -150}, {0, 0, 1});
    // Points into model.images, so no image may be added or removed during a drag. Null when no
    // camera is held.
    camera3dDef* dragged = nullptr;

    [[nodiscard]] pointDef centre() const {
        return {area.head.x + area.head.width / 2, area.head.y + area.head.height / 2};
    }

    // Depth is dropped, and y is subtracted because it grows upwards in the view but downwards on
    // the screen. With the centre at (250, 235), a view point (100, 50, z) lands on (350, 185).
    [[nodiscard]] pointDef shown(vector3dDef point, const matrix3dDef& toView) const {
        const vector3dDef seen = pointTransform(point, toView);
        return {centre().x + toInt(seen.x), centre().y - toInt(seen.y)};
    }
};

// Draws the axis as a line right across the box, with its letter at the positive end. The line is
// worked out along the larger of the two view components, so the division is never by zero.
void drawAxis(const camViewDef& view, vector3dDef axis, char letter) {
    const graphObjDef& box = view.area.head;
    const pointDef origin = view.shown({}, view.worldToView);
    const vector3dDef along = vectorTransform(axis, view.worldToView);
    const bool pointsRight = along.x > 0;
    const bool pointsUp = along.y > 0;
    // A slanting axis can leave the view before it reaches the border.
    const auto putLetter = [&](int x, int y) {
        putChar(letter, insideDomain(x, box.x, box.x + box.width - charWidth),
                insideDomain(y, box.y + lineHeight, box.y + box.height));
    };
    // The axis runs straight along the line of sight, so there is no line to draw and the letter
    // goes beside the origin.
    if (along.x == 0 && along.y == 0) {
        putLetter(origin.x - charWidth, origin.y + lineHeight);
    } else if (std::abs(along.x) >= std::abs(along.y)) {
        const auto yAt = [&](int x) {
            // With along = {2, 1}, a place 100 pixels to the right of the origin lies 50 pixels
            // above it.
            return origin.y - toInt(static_cast<float>(x - origin.x) * along.y / along.x);
        };
        putLine(box.x, yAt(box.x), box.x + box.width, yAt(box.x + box.width));
        const int x = pointsRight ? box.x + box.width - charWidth : box.x + charWidth;
        putLetter(x, yAt(x) + (pointsUp ? -3 : lineHeight));
    } else {
        const auto xAt = [&](int y) {
            return origin.x + toInt(static_cast<float>(origin.y - y) * along.x / along.y);
        };
        putLine(xAt(box.y + box.height), box.y + box.height, xAt(box.y), box.y);
        const int y = pointsUp ? box.y + lineHeight : box.y + box.height - 3;
        putLetter(xAt(y) + (pointsRight ? charWidth : -charWidth), y);
    }
}

// Draws an edge when the normal of at least one of its two faces has a view z of 0 or more. This
// leaves out the edges between two faces that are both turned the other way.
void drawWireframe(const camViewDef& view, const obj3dDef& mesh, const matrix3dDef& toView) {
    const auto counts = [&](int face) {
        return vectorTransform(mesh.faces[face].normal.local, toView).z >= 0;
    };
    for (const segmentDef& edge : mesh.segments) {
        if (counts(edge.face1) || counts(edge.face2)) {
            const pointDef from = view.shown(mesh.vertices[edge.p1].local, toView);
            const pointDef to = view.shown(mesh.vertices[edge.p2].local, toView);
            putLine(from.x, from.y, to.x, to.y);
        }
    }
}

void camViewDraw(const camViewDef& view) {
    const graphObjDef& box = view.area.head;
    fillBox(box, colors::black);
    const clipScope clip = clippedTo(box);
    setColor(colors::red);
    drawAxis(view, {1, 0, 0}, 'x');
    drawAxis(view, {0, 1, 0}, 'y');
    drawAxis(view, {0, 0, 1}, 'z');
    setColor(colors::yellow);
    drawWireframe(view, *view.sphere, view.worldToView);
    setColor(colors::white);
    for (const imgModelerImageDef& image : view.model.images) {
        // Sets the camera mesh, whose lens points along +x, at the camera's position and turns it
        // to the camera's direction. This has to come before the change to view coordinates, hence
        // the order of the product.
        const matrix3dDef placement =
            matrixMoveTo({}, {1, 0, 0}, image.camera.position, image.camera.direction);
        drawWireframe(view, *view.cameraMesh, matrix4x4Mul(placement, view.worldToView));
        const pointDef mark = view.shown(image.camera.position, view.worldToView);
        // The box covers the pixels that isOnMark accepts, so what the user sees is what can be
        // picked.
        putBox(mark.x, mark.y, markReach);
        putString(image.name, mark.x, mark.y);
    }
}

void drawWithPosition(camViewDef& view, vector3dDef position) {
    constexpr int margin = 5;
    // Drawing the area first wipes the numbers written by the previous call.
    objDraw(view.area);
    const std::array lines = {"x=" + numberText(position.x), "y=" + numberText(position.y),
                              "z=" + numberText(position.z)};
    const graphObjDef& box = view.area.head;
    // The lines start at one x, chosen so that the widest ends 5 pixels from the right border. The
    // last baseline lies 5 pixels above the lower border, whatever the line height.
    const int x = box.x + box.width - margin - textWidth(std::ranges::max(lines, {}, textWidth));
    int baseline = box.y + box.height - margin - countOf(lines) * lineHeight;
    setColor(colors::white);
    for (const std::string& line : lines) {
        baseline += lineHeight;
        putString(line, x, baseline);
    }
}

void pickCamera(camViewDef& view, pointDef pointer) {
    view.dragged = nullptr;
    for (imgModelerImageDef& image : view.model.images) {
        if (isOnMark(pointer, view.shown(image.camera.position, view.worldToView))) {
            drawWithPosition(view, image.camera.position);
            // The first image's camera shows its position but can't be dragged. The search goes on
            // past it, because a newly added image has its camera at the same default place and
            // must still be found there.
            if (&image != &view.model.images.front()) {
                view.dragged = &image.camera;
                return;
            }
        }
    }
}

// Moves the held camera parallel to the screen: the pointer gives its view x and y, and its depth
// stays as it was. view.dragged must not be null.
void dragCamera(camViewDef& view, pointDef pointer) {
    camera3dDef& camera = *view.dragged;
    const vector3dDef seen = {static_cast<float>(pointer.x - view.centre().x),
                              static_cast<float>(view.centre().y - pointer.y),
                              pointTransform(camera.position, view.worldToView).z};
    camera.position = pointTransform(seen, invertTransform(view.worldToView));
    // At the origin there is no direction towards the origin, so the camera keeps the one it had.
    if (vectorLen(camera.position) > 0) {
        camera.direction = vectorNorm(-camera.position);
    }
    drawWithPosition(view, camera.position);
}

/// False for a key that does not turn the view.
bool turnView(matrix3dDef& worldToView, keyCode key) {
    if (const auto* row = std::ranges::find(orbitKeys, key, &orbitKeyDef::key); row != std::end(orbitKeys)) {
        // The rows of the matrix are the view's axes in world coordinates, so turning about a row
        // turns the picture about an axis of the screen. Normalizing keeps rounding errors from
        // adding up over many key presses.
        worldToView =
            matrixNorm(matrix4x4Mul(axeRotate(worldToView.rows[row->viewAxis], row->degrees), worldToView));
    } else if (key == 'x' || key == 'X') {
        // Looks along the world's x axis, with world y to the right and world z upwards. The
        // matrices for the other two letters follow the same cycle.
        worldToView = {.rows = {{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}}};
    } else if (key == 'y' || key == 'Y') {
        worldToView = {.rows = {{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}}};
    } else if (key == 'z' || key == 'Z') {
        worldToView = {};
    } else if (key == 'f' || key == 'F') {
        // Negating two axes makes a half turn, where negating one would give a mirror image.
        worldToView = addScaleMatrix(worldToView, 1, -1, -1);
    } else {
        return false;
    }
    return true;
}

void camViewEvent(camViewDef& view, const eventDef& event) {
    if (event.type == eventType::press) {
        pickCamera(view, {event.x, event.y});
    } else if (event.type == eventType::move && view.dragged != nullptr) {
        dragCamera(view, {event.x, event.y});
    } else if (event.type == eventType::release) {
        view.dragged = nullptr;
        // Also wipes the position that was written while the button was down.
        objDraw(view.area);
    } else if (event.type == eventType::secondaryRelease ||
               (event.type == eventType::key && turnView(view.worldToView, event.key))) {
        objDraw(view.area);
    }
}

} // namespace

obj3dPtr referenceSphere() {
    return build3dSphere(8);
}

obj3dPtr camObj() {
    obj3dPtr body = build3dCube(1, 1, 1);
    transformObject(*body, addScaleMatrix({}, 0.5F, 1, 0.8F));
    const obj3dPtr lens = build3dCylinder(1, 12);
    // The rows lay the cylinder's z axis along x at a quarter of its length, and scale its round
    // section by 0.4 into y and z.
    transformObject(*lens, {.rows = {{{0, 0, 0.25F}, {0.4F, 0, 0}, {0, 0.4F, 0}}}, .t = {7.4F, 0, -0.1F}});
    obj3dAdd(*body, *lens);
    return body;
}

void setCamWinOpen(imgModelerDef& model) {
    camViewDef view = {.model = model};
    // The callbacks hold references to the local view, which lives until runDialog returns.
    view.area = {.head = {.y = 10, .x = 10, .width = 480, .height = 450},
                 .draw = [&view] { camViewDraw(view); },
                 .event = [&view](const eventDef& event) { camViewEvent(view, event); }};
    buttonObjDef ok = closeButton(buttonPlace(10, 470), "Ok");

    graphWinDef window;
    addObjects(window, ok, view.area);
    runDialog(window, "set Cameras position", 500, 500);
}

} // namespace vandrel

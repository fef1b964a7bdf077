/*
 * Renders the document into `view.canvas` with the scanline renderer, then copies the image to the
 * window. Each scene runs `beginFrame`, one processing call and `showFrame`, in that order,
 * because the renderer keeps its canvas, objects and lights as shared state between calls. The
 * hidden-line scene also adds the marks of selected vertices as a mesh, so that depth applies to
 * them as well.
 */
#include "editview/draw/shaded_scene.h"

#include "document/editing/selection_geometry.h"
#include "editview/draw/marks.h"
#include "geometry/builders/assembly.h"
#include "render3d/scanline/frame.h"
#include "render3d/scanline/lib3d.h"

namespace vandrel {
namespace {

void beginFrame(ed3dDrawDef& view, colorIndex background) {
    view.canvas.width = view.head.width - viewMargin;
    view.canvas.height = view.head.height - viewMargin;
    // The size follows from the width and height just set, so they must come first.
    view.canvas.pixels.assign(view.canvas.size(), background);
    lib3dSetCanvas(&view.canvas);
    lib3dSetWorldToView(view.matrix);
    // The renderer is handed addresses, and the squares of a hidden-line frame are gone when it
    // ends, so the list is emptied before each frame.
    lib3dRemoveObjects();
    lib3dRemoveLights();
    // At most one light is used: the one at the eye, or else the document's first.
    if (view.lightAtUser) {
        lib3dAddLight({.position = {.local = viewProjection(view).eye()}});
    } else if (!view.document->lights.empty()) {
        lib3dAddLight(view.document->lights.front());
    }
    for (auto& [object, id] : view.document->objects) {
        if (object.visible) {
            lib3dAddObject(&object.mesh);
        }
    }
}

void showFrame(const ed3dDrawDef& view, colorIndex background) {
    lib3dSetCanvas(nullptr);
    // The drawing area is one column and one row larger than the canvas.
    const pixelRectDef area = view.drawingArea();
    setColor(background);
    putLine(area.right, area.top, area.right, area.bottom);
    putLine(area.left, area.bottom, area.right, area.bottom);
    putImage(canvasToImage(view.canvas), view.head.x, view.head.y);
}

void ed3ddrawAdd3dSquare(obj3dDef& squares, vector3dDef centre, vector3dDef normal, vector3dDef halfSide) {
    // With a unit normal at right angles to `halfSide`, this is the other half side, equally long.
    // Normal (0, 0, 1) and half side (2, 0, 0) give (0, 2, 0), and the corners run (2, 2), (-2,
    // 2), (-2, -2), (2, -2) around the centre.
    const vector3dDef across = vectorCross(normal, halfSide);
    const int first = squares.nbVertex();
    for (const vector3dDef corner :
         {halfSide + across, across - halfSide, -halfSide - across, halfSide - across}) {
        squares.addVertex(centre + corner);
    }
    face3dDef& face = addFlatFace(squares, consecutiveCorners(first, 4));
    face.material = {.r = 0, .g = 255, .b = 0, .color = colors::green};
    face.normal.local = normal;
    // The plane is known here, so it is set directly: a point p lies on it when its dot product
    // with the normal equals `D`.
    face.D = vectorDot(normal, centre);
}

/// Just in front of the selected vertices. Of those on one pixel only the nearest counts, since its square
/// would cover the others; so there are never more than the canvas has pixels.
std::vector<vector3dDef> squareCentres(const ed3dDrawDef& view) {
    constexpr float lift = 0.1F;
    constexpr int noCentre = -1;
    const viewProjection projection(view);
    // The grid is wider than the canvas by half a box on each side, since a square centred just
    // outside still reaches in. A canvas 100 wide gives 104, and its middle moves from 50 to 52.
    const int width = view.canvas.width + 2 * boxHalfSize;
    const int height = view.canvas.height + 2 * boxHalfSize;
    std::vector<int> centreOnPixel(static_cast<std::size_t>(width) * height, noCentre);
    std::vector<vector3dDef> centres;
    for (const auto& [object, index] : view.document->selection) {
        if (object == nullptr || index >= object->mesh.nbVertex()) {
            continue;
        }
        // Moved a little towards the eye, or the faces that meet at the vertex could hide the
        // mark.
        const vector3dDef centre = object->mesh.vertices[index].local - projection.forward() * lift;
        const vector3dDef seen = pointTransform(centre, view.matrix);
        const float scale = view.iso ? view.zoom : lib3dGetFov() / seen.z;
        const int x = toInt(width / 2.0 + seen.x * scale);
        const int y = toInt(height / 2.0 + seen.y * scale);
        if (seen.z < nearDepth || x < 0 || x >= width || y < 0 || y >= height) {
            continue;
        }
        // Each cell holds a position in `centres`, so a nearer vertex replaces the earlier one in
        // place and the list doesn't grow.
        if (int& place = centreOnPixel[y * width + x]; place == noCentre) {
            place = countOf(centres);
            centres.push_back(centre);
        } else if (seen.z < projection.depthOf(centres[place])) {
            centres[place] = centre;
        }
    }
    return centres;
}

/// The marks of the selected vertices as a mesh, so that the faces before a vertex hide its mark too.
obj3dDef vertexSquares(const ed3dDrawDef& view) {
    obj3dDef squares;
    // The empty mesh returned here is still added to the frame, but draws nothing.
    if (view.document->selection.kind != selectionKind::vertices || view.document->faceEdges) {
        return squares;
    }
    const viewProjection projection(view);
    const std::vector<vector3dDef> centres = squareCentres(view);
    squares.vertices.reserve(4 * centres.size());
    squares.faces.reserve(centres.size());
    for (const vector3dDef centre : centres) {
        // The world length of one pixel at this depth, the inverse of the scale in
        // `squareCentres`. With a field-of-view value of 400 and a depth of 200 it is 0.5, so the
        // half side is 1 and the square keeps its size on screen.
        const float pixel = view.iso ? 1 / view.zoom : projection.depthOf(centre) / lib3dGetFov();
        ed3ddrawAdd3dSquare(squares, centre, -projection.forward(),
                            projection.right() * (boxHalfSize * pixel));
    }
    return squares;
}

} // namespace

void drawShadedScene(ed3dDrawDef& view) {
    beginFrame(view, view.backgroundColor);
    if (view.drawType == viewDrawType::flatShaded) {
        lib3dProcessFlat();
    } else {
        lib3dProcess();
    }
    showFrame(view, view.backgroundColor);
}

void drawHiddenLineScene(ed3dDrawDef& view) {
    beginFrame(view, colors::black);
    // Must live until the border pass is over, as the renderer gets its address.
    obj3dDef squares = vertexSquares(view);
    lib3dAddObject(&squares);
    lib3dSetIsoScale(view.zoom);
    // Works on the document's own faces, so it has to precede the border pass, and
    // `edit3dRgbToColorFaces` has to follow it.
    edit3dColorSelectedfaces(*view.document);
    lib3dProcessBorder(colors::yellow, view.iso);
    edit3dRgbToColorFaces(*view.document);
    // The scale outlasts the frame, and `drawShadedScene` doesn't set one of its own.
    lib3dSetIsoScale(1);
    showFrame(view, colors::black);
}

} // namespace vandrel

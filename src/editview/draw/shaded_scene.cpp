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
    view.canvas.pixels.assign(view.canvas.size(), background);
    lib3dSetCanvas(&view.canvas);
    lib3dSetWorldToView(view.matrix);
    lib3dRemoveObjects();
    lib3dRemoveLights();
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
    const vector3dDef across = vectorCross(normal, halfSide);
    const int first = squares.nbVertex();
    for (const vector3dDef corner :
         {halfSide + across, across - halfSide, -halfSide - across, halfSide - across}) {
        squares.addVertex(centre + corner);
    }
    face3dDef& face = addFlatFace(squares, consecutiveCorners(first, 4));
    face.material = {.r = 0, .g = 255, .b = 0, .color = colors::green};
    face.normal.local = normal;
    face.D = vectorDot(normal, centre);
}

/// A square just in front of each selected vertex, so that the faces before the vertex hide it too.
obj3dDef vertexSquares(const ed3dDrawDef& view) {
    constexpr float lift = 0.1F;
    const edit3dDef& document = *view.document;
    obj3dDef squares;
    if (document.selection.kind != selectionKind::vertices || document.faceEdges) {
        return squares;
    }
    squares.vertices.reserve(std::size_t{4} * document.selection.size());
    squares.faces.reserve(document.selection.size());
    const viewProjection projection(view);
    for (const auto& [object, index] : document.selection) {
        if (object != nullptr && index < object->mesh.nbVertex()) {
            const vector3dDef centre = object->mesh.vertices[index].local - projection.forward() * lift;
            const float pixel = view.iso ? 1 / view.zoom : projection.depthOf(centre) / lib3dGetFov();
            ed3ddrawAdd3dSquare(squares, centre, -projection.forward(),
                                projection.right() * (boxHalfSize * pixel));
        }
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
    obj3dDef squares = vertexSquares(view);
    lib3dAddObject(&squares);
    lib3dSetIsoScale(view.zoom);
    edit3dColorSelectedfaces(*view.document);
    lib3dProcessBorder(colors::yellow, view.iso);
    edit3dRgbToColorFaces(*view.document);
    lib3dSetIsoScale(1);
    showFrame(view, colors::black);
}

} // namespace vandrel

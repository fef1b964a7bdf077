/*
 * Draws what the current tool adds on top of a view's scene. The action picks the overlay, and the
 * tool's own data must exist before it is drawn. Bones and patches come first, then a star at the
 * origin, then the ghost, deform net, mirror or blob overlay, and last the small axis tripod. Each
 * painter sets the drawing colour before its marks, because the colour carries over from one call
 * to the next.
 */
#include "editview/draw/marks.h"
#include "editview/draw/overlays.h"
#include "editview/draw/skeleton_overlay.h"
#include "editview/draw/wire_mesh.h"
#include "editview/edited_items.h"
#include "editview/handles.h"
#include "geometry/operations/mirror.h"

namespace vandrel {
namespace {

vector3dDef meanControlPoint(const patch3dObjDef& patch) {
    vector3dDef sum;
    for (const point3dDef& point : patch.controlPoints) {
        sum += point.local;
    }
    // The divisor is at least 1, so a patch without control points gives the zero vector instead
    // of a division by zero.
    return sum / static_cast<float>(std::max(patch.nbControlPoint(), 1));
}

void ed3ddrawPatchDraw(const ed3dDrawDef& view, const patchToolDef& tool) {
    const viewProjection projection(view);
    setColor(colors::magenta);
    markBox(projection, meanControlPoint(*tool.patch));
    if (tool.view != patchView::net && tool.mesh) {
        setColor(colors::blue);
        drawToolMesh(view, *tool.mesh);
    }
    if (tool.view != patchView::surface && tool.net) {
        setColor(colors::yellow);
        drawToolMesh(view, *tool.net);
        // Control points are selected with a null owner, and the count keeps out indices that this
        // patch does not have.
        for (const int point : selectedBelow(*view.document, nullptr, tool.patch->nbControlPoint())) {
            markBox(projection, tool.patch->controlPoints[point].local);
        }
    }
}

void ed3ddrawPutTmpObj(const ed3dDrawDef& view, const drawObj3dDef& ghost) {
    // Works on a copy, so the ghost keeps its unplaced mesh and its placement can change from one
    // redraw to the next. The control points below go through the same placement to stay on the
    // copy.
    obj3dDef placed = ghost.mesh;
    transformObject(placed, ghost.placement);
    placed.bounds.clear();
    setColor(colors::yellow);
    drawToolMesh(view, placed);
    for (const vector3dDef point : ghost.controlPoints) {
        markBox(viewProjection(view), pointTransform(point, ghost.placement));
    }
}

void ed3ddrawDeformDraw(const viewProjection& projection, const deformNetDef& net) {
    for (const deformHandleDef& handle : net.handles) {
        setColor(handleColor(handle.selected));
        markBox(projection, handle.position);
    }
    setColor(colors::yellow);
    // Each line is a pair of indices into net.handles, so both must be below its size.
    for (const auto [from, to] : net.lines) {
        markLine(projection, net.handles[from].position, net.handles[to].position);
    }
}

/// Marks the vertices that the mirror would weld.
void ed3ddrawMirorDraw(const viewProjection& projection, const edit3dDef& document) {
    std::vector<int> picked = selectedVertices(document);
    if (picked.size() < 3) {
        return;
    }
    // The list runs from the newest selection to the oldest, so the three latest picks define the
    // plane.
    picked.resize(3);
    // There is an object here: with nothing selected the list is empty and the size test above has
    // already returned.
    const obj3dDef& mesh = document.selection.firstObject()->mesh;
    const auto corner = [&](int position) { return mesh.vertices[picked[position]].local; };
    const plane3dDef plane = mirrorPlaneThrough(corner(0), corner(1), corner(2));
    setColor(colors::red);
    for (int vertex = 0; vertex < mesh.nbVertex(); ++vertex) {
        const vector3dDef position = mesh.vertices[vertex].local;
        // The comparison is strict, so a tolerance of 0 marks nothing. The three picks lie on the
        // plane themselves and are left out by the count.
        if (std::abs(plane.distanceTo(position)) < document.mirrorTolerance &&
            std::ranges::count(picked, vertex) == 0) {
            markBox(projection, position);
        }
    }
}

void drawBlobSphere(const viewProjection& projection, const blobComponentDef& sphere) {
    const int centreX = projection.toScreen(sphere.centre).pixel.x;
    // The pixel radius comes from projecting a second point, one radius to the viewer's right. A
    // centre at x 100 and a rim at x 130 give a circle of 30 pixels.
    const int rimX = projection.toScreen(sphere.centre + projection.right() * sphere.radius).pixel.x;
    markBox(projection, sphere.centre);
    markCircle(projection, sphere.centre, std::abs(rimX - centreX));
    markBox(projection, radiusHandle(sphere));
}

void ed3ddrawPutBlob(const ed3dDrawDef& view, const blobToolDef& tool) {
    const viewProjection projection(view);
    if (tool.preview) {
        setColor(colors::yellow);
        drawToolMesh(view, *tool.preview);
    }
    for (int index = 0; index < tool.blob->count(); ++index) {
        const blobComponentDef& component = tool.blob->components[index];
        // Blob components are selected with a null owner and their position in the list.
        setColor(handleColor(view.document->selection.contains(nullptr, index)));
        // Once a preview mesh exists, components show just their centres. Without one, spheres get
        // an outline and a radius handle, and other shapes are not drawn.
        if (tool.preview) {
            markBox(projection, component.centre);
        } else if (component.type == blobShape::sphere) {
            drawBlobSphere(projection, component);
        }
    }
}

void drawTripod(const ed3dDrawDef& view) {
    constexpr float armLength = 20;
    constexpr int inset = 25;
    const auto place = [&](vector3dDef direction) {
        const vector3dDef seen = vectorTransform(direction, view.matrix);
        // Adding 1 keeps the arms inside the corner: a component of -1 lands 25 pixels from the
        // edge, 0 lands at 45 and 1 at 65. The vertical offset is subtracted because pixel rows
        // count downwards.
        return pointDef{view.drawingArea().left + inset + toInt((seen.x + 1) * armLength),
                        view.drawingArea().bottom - inset - toInt((seen.y + 1) * armLength)};
    };
    const pointDef origin = place({});
    setColor(colors::red);
    for (int axis = 0; axis < 3; ++axis) {
        const pointDef end = place(matrix3dDef().rows[axis]);
        putLine(origin.x, origin.y, end.x, end.y);
        putChar("xyz"[axis], end.x, end.y);
    }
}

} // namespace

void drawToolOverlays(const ed3dDrawDef& view) {
    using enum actionCode;
    const edit3dDef& document = *view.document;
    const actionCode action = document.action;
    const viewProjection projection(view);
    // Relies on the order of the enumerators: every action from boneSelect on goes to
    // drawSkeleton, which draws nothing when there is no skeleton.
    if (action >= boneSelect) {
        drawSkeleton(view);
    } else if (isPatchAction(action) && document.patchTool.patch) {
        ed3ddrawPatchDraw(view, document.patchTool);
    }
    setColor(colors::red);
    markStar(projection, {});
    if (isBetween(action, ghostEllipse, ghostRectangle) && document.ghost) {
        ed3ddrawPutTmpObj(view, *document.ghost);
    } else if (isBetween(action, deformSelect, deformMove) && document.deformNet &&
               document.deformNet->shown) {
        ed3ddrawDeformDraw(projection, *document.deformNet);
    } else if (isBetween(action, mirrorSelect, mirrorThickness)) {
        ed3ddrawMirorDraw(projection, document);
    } else if (isBlobAction(action) && document.blobTool.blob) {
        ed3ddrawPutBlob(view, document.blobTool);
    }
    drawTripod(view);
}

} // namespace vandrel

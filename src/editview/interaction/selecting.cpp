/*
 * Changes the selection by click, by list, as a whole or by rectangle. Whole-selection changes
 * build a new selection from the candidates that pass a test and then put it in place of the old
 * one. The rectangle works in two stages: moves only redraw the band and report the point, and the
 * release projects the vertices and hands flags to the caller's function, which decides what to
 * select.
 */
#include "editview/interaction/selecting.h"

#include "base/io/operation_log.h"
#include "editview/interaction/feedback.h"
#include "editview/interaction/picking.h"
#include "gui/core/event_loop.h"
#include "gui/graphics/draw.h"

#include <ranges>

namespace vandrel {
namespace {

/// Selects, of all that `selectAll` would, what passes `test`.
template <class Test>
void selectWhere(edit3dDef& document, Test test) {
    // Built apart from the document's selection because the test of invertSelection still reads
    // the old one while the loop runs.
    selectionDef chosen;
    chosen.kind = document.selection.kind;
    const auto offer = [&](selected3dDef element) {
        if (test(element)) {
            chosen.add(element);
        }
    };
    if (chosen.kind == selectionKind::objects) {
        for (auto& [object, id] : document.objects) {
            offer({.object = &object});
        }
    } else if (editObj3dDef* object = document.selection.firstObject()) {
        const int count =
            chosen.kind == selectionKind::faces ? object->mesh.nbFace() : object->mesh.nbVertex();
        for (int index = 0; index < count; ++index) {
            offer({.object = object, .index = index});
        }
    }
    document.selection = std::move(chosen);
}

void xorRectangle(pointDef a, pointDef b) {
    xorLine(a.x, a.y, a.x, b.y);
    xorLine(a.x, b.y, b.x, b.y);
    xorLine(b.x, b.y, b.x, a.y);
    xorLine(b.x, a.y, a.x, a.y);
}

std::vector<bool> verticesInRectangle(const viewProjection& projection, const obj3dDef& mesh, pointDef a,
                                      pointDef b) {
    // Taking the lesser and greater side lets the drag run in any direction. Both comparisons are
    // strict: with sides 180 and 140, 140.5 is inside and 140 is not.
    const auto isBetweenSides = [](double offset, int centre, int side, int otherSide) {
        return centre + offset > std::min(side, otherSide) && centre + offset < std::max(side, otherSide);
    };
    const pointDef centre = projection.centre();
    std::vector<bool> isInside(mesh.nbVertex());
    for (int vertex = 0; vertex < mesh.nbVertex(); ++vertex) {
        const vector3dDef position = mesh.vertices[vertex].local;
        const point2dDef offset = projection.offsetFromCentre(position);
        isInside[vertex] = projection.isInSight(position) && isBetweenSides(offset.x, centre.x, a.x, b.x) &&
                           isBetweenSides(offset.y, centre.y, a.y, b.y);
    }
    return isInside;
}

} // namespace

clickEffect clickSelect(selectionDef& selection, selected3dDef element, lastElement last) {
    if (!shiftHeld()) {
        selection.selectOnly(element);
        return clickEffect::replaced;
    }
    if (selection.add(element)) {
        return clickEffect::added;
    }
    // Reached when the element was already selected. With `stays`, a shift-click cannot empty the
    // selection.
    if (last == lastElement::stays && selection.size() == 1) {
        return clickEffect::none;
    }
    selection.remove(element);
    return clickEffect::removed;
}

void selectAll(edit3dDef& document) {
    selectWhere(document, [](selected3dDef) { return true; });
}

void invertSelection(edit3dDef& document) {
    selectWhere(document, [&](selected3dDef element) {
        return !document.selection.contains(element.object, element.index);
    });
}

void selectIndices(selectionDef& selection, editObj3dDef& object, std::span<const int> indices) {
    selection.clear();
    // The element added last is the newest, hence the reversed order: {4, 8, 1} is added as 1, 8,
    // 4, which leaves 4 the newest.
    for (const int index : indices | std::views::reverse) {
        selection.add({.object = &object, .index = index});
    }
}

std::vector<bool> frontFaces(const ed3dDrawDef& view, const obj3dDef& mesh) {
    const viewProjection projection(view);
    std::vector<bool> isFront(mesh.nbFace());
    for (int face = 0; face < mesh.nbFace(); ++face) {
        isFront[face] = projection.isFrontFacing(mesh, mesh.faces[face]);
    }
    return isFront;
}

dragDef rectangleDrag(ed3dDrawDef& view, pointDef press, std::string_view logLine,
                      std::function<void(editObj3dDef&, const std::vector<bool>&)> select) {
    reportPoint(view, onOriginPlane(view, press), "vertex :");
    const auto move = [&view, press](pointDef pointer) {
        showRubberBand(view, [=] { xorRectangle(press, pointer); });
        reportPoint(view, onOriginPlane(view, pointer), "vertex :");
    };
    // The lambda keeps `logLine` as a view, so its characters must outlive the drag.
    const auto release = [&view, press, logLine, select = std::move(select)](const dragEndDef& end) {
        addModelerLogFile(logLine);
        const pointDef corner = end.lastMove.value_or(press);
        // Without a move the corner equals the press. An iso view then still calls `select`, with
        // all flags false as nothing lies strictly between equal sides; other views skip
        // rectangles without width or height.
        if (view.iso || (corner.x != press.x && corner.y != press.y)) {
            editObj3dDef& object = *view.document->selection.firstObject();
            select(object, verticesInRectangle(viewProjection(view), object.mesh, press, corner));
        }
    };
    return {move, release};
}

} // namespace vandrel

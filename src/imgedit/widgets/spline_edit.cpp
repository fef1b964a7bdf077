/*
 * Edits a curve kept as one flat list of points, joint, handle, handle, joint, in which
 * neighbouring segments share a joint. The list must hold 3n + 1 points, so inserting and deleting
 * work in threes. Points count from the inner corner: splineEditEvent takes that offset off the
 * pointer, and splineEditDraw adds it to a copy before drawing. A press selects the point under
 * it, moves drag that point, and a release acts by mode; each event ends in a redraw.
 */
#include "imgedit/widgets/spline_edit.h"

#include "geometry/queries/pixel_tests.h"
#include "gui/graphics/curves.h"
#include "gui/widgets/paint.h"

#include <cstdlib>

namespace vandrel {
namespace {

constexpr int border = 3;
constexpr int pointReach = 2;

// Segment 1 takes points 3 to 6, and point 3 is also the end of segment 0.
bSplineDef segmentOf(const splineEditDef& edit, int segment) {
    bSplineDef controls;
    std::copy_n(edit.points.begin() + 3 * segment, controls.size(), controls.begin());
    return controls;
}

int lastPoint(const splineEditDef& edit) {
    return countOf(edit.points) - 1;
}

// Accepts a square of 5 x 5 pixels round a point. Where squares overlap, the point earlier in the
// list wins.
std::optional<int> pointAt(const splineEditDef& edit, pointDef place) {
    const auto found = std::ranges::find_if(edit.points, [&](pointDef point) {
        return std::abs(point.x - place.x) <= pointReach && std::abs(point.y - place.y) <= pointReach;
    });
    return found == edit.points.end() ? std::nullopt : std::optional<int>(found - edit.points.begin());
}

void movePoint(splineEditDef& edit, int index, pointDef place) {
    const graphObjDef inner = inset(edit.head, border);
    const pointFreedomDef freedom = index == 0                 ? edit.firstFreedom
                                    : index == lastPoint(edit) ? edit.lastFreedom
                                                               : pointFreedomDef{};
    pointDef& point = edit.points[index];
    // A locked axis keeps the point's own value. Only this point moves: the handles of a joint
    // stay behind.
    point = {insideDomain(freedom.alongX ? place.x : point.x, 0, inner.width),
             insideDomain(freedom.alongY ? place.y : point.y, 0, inner.height)};
}

void drawGrid(const graphObjDef& inner, int step) {
    setColor(colors::grey);
    for (int x = inner.x; x < inner.x + inner.width; x += step) {
        putLine(x, inner.y, x, inner.y + inner.height);
    }
    for (int y = inner.y; y < inner.y + inner.height; y += step) {
        putLine(inner.x, y, inner.x + inner.width, y);
    }
}

void drawHandles(const bSplineDef& controls) {
    for (const pointDef point : controls) {
        // The box is grown by the reach that pointAt accepts, so it shows where a press takes
        // hold.
        outlineBox(inset({.y = point.y, .x = point.x}, -pointReach), colors::yellow);
    }
    setColor(colors::red);
    putLine(controls[0].x, controls[0].y, controls[1].x, controls[1].y);
    putLine(controls[2].x, controls[2].y, controls[3].x, controls[3].y);
}

} // namespace

polygonDef splineEditPolygon(const splineEditDef& edit) {
    polygonDef curve;
    for (int segment = 0; segment < edit.nbSegment(); ++segment) {
        const bSplineDef controls = segmentOf(edit, segment);
        polygonDef samples = bSplineToPolygon(controls, edit.steps);
        samples.points.back() = controls.back(); // Stepping can miss it, and the joint would stand twice.
        curve = addPolygons(std::move(curve), samples);
    }
    return curve;
}

void splineEditAdd(splineEditDef& edit, pointDef place) {
    const trackedVector<pointDef> samples = splineEditPolygon(edit).points;
    const auto footOn = [&](int edge) { return point2Seg(samples[edge], samples[edge + 1], place); };
    // The distance is |dx| + |dy| to the nearest place on the edge; among equal edges the first
    // one stays.
    const auto distanceTo = [&](int edge) {
        const pointDef foot = footOn(edge);
        return std::abs(foot.x - place.x) + std::abs(foot.y - place.y);
    };
    int nearest = 0;
    for (int edge = 1; edge + 1 < countOf(samples); ++edge) {
        nearest = distanceTo(edge) < distanceTo(nearest) ? edge : nearest;
    }
    // With 8 steps, edge 11 falls in segment 1. The new points go in before index 5, its second
    // handle, so the new joint gets index 6, a multiple of 3, with its handles at 5 and 7.
    const int segment = nearest / edit.steps;
    edit.points.insert(edit.points.begin() + 3 * segment + 2,
                       {samples[nearest], footOn(nearest), samples[nearest + 1]});
}

void splineEditDel(splineEditDef& edit, pointDef place) {
    const std::optional<int> index = pointAt(edit, place);
    // Handles and the two ends of the curve are left alone. Of 7 points, deleting joint 3 removes
    // 2, 3 and 4, and the outer handles 1 and 5 then serve one joined segment.
    if (index && *index % 3 == 0 && *index > 0 && *index < lastPoint(edit)) {
        const auto joint = edit.points.begin() + *index;
        edit.points.erase(joint - 1, joint + 2);
    }
}

void splineEditDraw(splineEditDef& edit) {
    const graphObjDef inner = inset(edit.head, border);
    fillBox(edit.head, colors::black);
    if (edit.gridStep > 0) {
        drawGrid(inner, edit.gridStep);
    }
    for (int segment = 0; segment < edit.nbSegment(); ++segment) {
        bSplineDef controls = segmentOf(edit, segment);
        for (pointDef& point : controls) {
            point = {inner.x + point.x, inner.y + point.y};
        }
        if (edit.show) {
            drawHandles(controls);
        }
        setColor(colors::blue);
        putBSpline(controls, edit.steps);
    }
}

loopAction splineEditEvent(splineEditDef& edit, const eventDef& event) {
    const pointDef place = {event.x - edit.head.x - border, event.y - edit.head.y - border};
    const bool released = event.type == eventType::release;
    if (event.type == eventType::press) {
        edit.show = true;
        edit.selected = pointAt(edit, place);
    } else if (released && edit.mode == splineEditMode::insert) {
        splineEditAdd(edit, place);
    } else if (released && edit.mode == splineEditMode::remove) {
        splineEditDel(edit, place);
    } else if (edit.selected && (released || event.type == eventType::move)) {
        movePoint(edit, *edit.selected, place);
    }
    // Inserting and deleting shift the indices, so a selection must not outlast the release.
    if (released) {
        edit.selected.reset();
    }
    objDraw(edit);
    return loopAction::proceed;
}

} // namespace vandrel

// Adding, moving and removing the points of the 2D path, the 3D path and the profile of a polygon cut.

#include "base/core/numbers.h"
#include "document/editing/grid_snap.h"
#include "editview/modes/mode_kit.h"
#include "geometry/queries/tests_3d.h"
#include "gui/widgets/input.h"

namespace vandrel {
namespace {

// The log lines and report headings that set one kind of path apart, so that the templates below
// serve all three kinds. Editors hold it by reference, and a drag keeps a copy of its editor, so a
// set of texts must outlive the drag, as the namespace-scope constants below do.
struct pathTextsDef {
    std::string_view addLine;
    std::string_view deleteLine;
    std::string_view moveLine;
    std::string_view addHeading;
    std::string_view moveHeading;
};

constexpr pathTextsDef path2dTexts = {.addLine = "poly2d: add point",
                                      .deleteLine = "poly2d: delete point",
                                      .moveLine = "poly2d: move point",
                                      .addHeading = "polygon 2d :",
                                      .moveHeading = "polygon 2d :"};
constexpr pathTextsDef path3dTexts = {.addLine = "poly3d: add point",
                                      .deleteLine = "poly3d: delete point",
                                      .moveLine = "poly3d: move point",
                                      .addHeading = "polygon 3d :",
                                      .moveHeading = "polygon 3d :"};
constexpr pathTextsDef cutTexts = {.addLine = "poly3dPlan: add point",
                                   .deleteLine = "poly3d: delete point",
                                   .moveLine = "poly3d Plan: move point",
                                   .addHeading = "polygon 3d :",
                                   .moveHeading = "polygon 3d cut :"};

// The two kinds of point that a path is made of.

vector3dDef positionOf(const point2dDef& point) {
    // Depth 0 puts the point on the plane z = 0, the same one that `editPath2d` gives the editor
    // to work on.
    return {point.x, point.y, 0};
}

vector3dDef positionOf(const point3dDef& point) {
    return point.local;
}

void setPosition(point2dDef& point, vector3dDef position) {
    point = {position.x, position.y};
}

// Writes `local` alone, so whatever else the point holds survives a move.
void setPosition(point3dDef& point, vector3dDef position) {
    point.local = position;
}

void reportPathPoint(const ed3dDrawDef& view, const point2dDef& point, std::string_view heading) {
    report(view, "{}\nx={}\ny={}", heading, numberText(point.x), numberText(point.y));
}

void reportPathPoint(const ed3dDrawDef& view, const point3dDef& point, std::string_view heading) {
    reportPoint(view, point.local, heading);
}

// What the edits need to know of a path, whichever its kind of point. The view, points and texts
// are references: a copy edits the same path, and a const editor can still change the points.
template <class Point>
struct pathEditorDef {
    ed3dDrawDef& view;
    trackedVector<Point>& points;
    bool closed;
    std::optional<plane3dDef> plane; ///< Without one, a point keeps its depth in the view.
    const pathTextsDef& texts;

    // With a plane, `near` plays no part and the result is empty where the line of sight runs
    // along the plane. Without one, `near` supplies the depth and there is always a result.
    [[nodiscard]] std::optional<vector3dDef> target(pointDef pointer, const Point& near) const {
        const viewProjection projection(view);
        return plane ? projection.onPlane(pointer, *plane) : projection.atDepthOf(pointer, positionOf(near));
    }

    [[nodiscard]] std::optional<int> pick(pointDef pointer) const {
        return pickPoint(view, pointer, points, [](const Point& point) { return positionOf(point); });
    }
};

/// Inserts a point on the nearest segment, however far away that is.
template <class Point>
void addPoint(const pathEditorDef<Point>& path, pointDef pointer) {
    const int count = countOf(path.points);
    std::optional<int> bestSegment;
    vector3dDef bestPoint;
    float bestDistance = 0;
    // A closed path of 4 points has 4 segments, the last running from point 3 back to point 0 by
    // way of the modulo; an open one has 3. An empty path, or an open one with a single point, has
    // none, so nothing is inserted.
    for (int segment = 0; segment < (path.closed ? count : count - 1); ++segment) {
        // Asked anew for each segment because, without a plane, the target takes the depth of that
        // segment's first point.
        const std::optional<vector3dDef> target = path.target(pointer, path.points[segment]);
        if (!target) {
            // Only a plane can fail to give a target, and it would fail alike for the other
            // segments.
            return;
        }
        const vector3dDef start = positionOf(path.points[segment]);
        const vector3dDef end = positionOf(path.points[(segment + 1) % count]);
        const vector3dDef nearest = nearestPointOfSegment(*target, start, end).point;
        // The first segment is taken whatever its distance, since `bestDistance` means nothing
        // until then. The strict comparison keeps the earlier of two equally near segments.
        if (const float distance = vectorLen(nearest - *target); !bestSegment || distance < bestDistance) {
            bestSegment = segment;
            bestPoint = nearest;
            bestDistance = distance;
        }
    }
    if (bestSegment) {
        addModelerLogFile(path.texts.addLine);
        // The new point goes between the two ends of its segment. On the closing segment of 4
        // points, `bestSegment` is 3 and the point lands at index 4, after the last one, which is
        // still between last and first.
        Point& added = *path.points.emplace(path.points.begin() + *bestSegment + 1);
        setPosition(added, ed3ddrawToGrid(*path.view.document, bestPoint));
        path.view.host.redrawViews();
        reportPathPoint(path.view, added, path.texts.addHeading);
    }
}

template <class Point>
void removePoint(const pathEditorDef<Point>& path, int index) {
    addModelerLogFile(path.texts.deleteLine);
    // A closed path keeps at least 3 points and an open one 2. With 4 points a closed path shrinks
    // to 3, and the next attempt leaves it alone.
    if (countOf(path.points) > (path.closed ? 3 : 2)) {
        path.points.erase(path.points.begin() + index);
    }
    path.view.host.redrawViews();
    clearReport(path.view);
}

template <class Point>
dragDef dragPoint(const pathEditorDef<Point>& path, Point& point) {
    // Reported at the press, so the position shows before the pointer has moved.
    reportPathPoint(path.view, point, path.texts.moveHeading);
    // The editor is captured by value because the caller's is a temporary that is gone once the
    // press returns. The point is captured by reference, so no point may be added or removed
    // during the drag. `start` keeps the position at the press, so the depth comes from there and
    // does not drift from move to move.
    const auto move = [path, &point, start = point](pointDef pointer) {
        if (const std::optional<vector3dDef> target = path.target(pointer, start)) {
            setPosition(point, ed3ddrawToGrid(*path.view.document, *target));
            reportPathPoint(path.view, point, path.texts.moveHeading);
        }
    };
    return {move, [path](const dragEndDef&) { addModelerLogFile(path.texts.moveLine); }};
}

template <class Point>
pressResult editPath(const pathEditorDef<Point>& path, pointDef press) {
    const actionCode action = path.view.document->action;
    // Adding comes first because it needs no point under the pointer; the other actions do nothing
    // unless one is picked.
    if (action == actionCode::path2dAdd || action == actionCode::path3dAdd) {
        addPoint(path, press);
    } else if (const std::optional<int> index = path.pick(press)) {
        if (action == actionCode::path2dMove || action == actionCode::path3dMove) {
            return dragPoint(path, path.points[*index]);
        }
        // Any action that is neither adding nor moving ends here, so these handlers must serve no
        // actions but those of the paths.
        removePoint(path, *index);
    }
    return noDrag;
}

pressResult editPath2d(ed3dDrawDef& view, pointDef press) {
    // The point type is spelled out because it cannot be deduced from a braced list.
    return editPath<point2dDef>({.view = view,
                                 .points = view.document->path2d.polygon.points,
                                 .closed = view.document->path2dClosed,
                                 .plane = plane3dDef{.normal = {0, 0, 1}},
                                 .texts = path2dTexts},
                                press);
}

pressResult editPath3d(ed3dDrawDef& view, pointDef press) {
    edit3dDef& document = *view.document;
    // The profile of a cut must stay in the plane picked for it, so its points are placed on that
    // plane. A free 3D path has no plane, and its points keep their depth.
    const bool isCutProfile = document.requestingAction == actionCode::polygonCut;
    return editPath<point3dDef>({.view = view,
                                 .points = document.path3d.polygon.points,
                                 .closed = document.path3dClosed,
                                 .plane = isCutProfile ? std::optional(document.pickedPlane) : std::nullopt,
                                 .texts = isCutProfile ? cutTexts : path3dTexts},
                                press);
}

} // namespace

const modeHandlerDef ed3ddrawPoly2dEv = {.press = editPath2d};
const modeHandlerDef ed3ddrawPoly3dEv = {.press = editPath3d};

} // namespace vandrel

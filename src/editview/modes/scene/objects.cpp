// Picking, moving, turning, scaling and duplicating whole objects.

#include "base/core/numbers.h"
#include "document/editing/object_ops.h"
#include "document/editing/selection_geometry.h"
#include "document/editing/undo.h"
#include "editview/interaction/drag_transforms.h"
#include "editview/interaction/selecting.h"
#include "editview/modes/mode_kit.h"
#include "gui/widgets/input.h"

namespace vandrel {
namespace {

// Selects whole objects and moves, turns, scales or duplicates the selection. The four drag modes
// are one template, dragObjects, filled in by an objectDragDef that names the marker to grab and
// the function that turns a pointer place into a matrix. A drag records an undo step, shows its
// matrix through transformPreview on the vertices alone, and at the release applies the last
// matrix once to the objects. Enter leaves typed values to the host's prompts.
pressResult pickObject(ed3dDrawDef& view, pointDef pointer) {
    edit3dDef& document = *view.document;
    const auto place =
        pickPoint(view, pointer, document.objects, [](auto& elem) { return elem.data.center; });
    if (place) {
        const clickEffect effect =
            clickSelect(document.selection, {.object = document.objects.getNthElem(*place)});
        addModelerLogFile(effect == clickEffect::replaced ? "object: select object"
                          : effect == clickEffect::added  ? "object: add to selection"
                                                          : "object: remove from selection");
        view.host.refresh();
        reportPoint(view, computeBarycenter(document));
    }
    return noDrag;
}

// Steps through the objects in list order. With one selected, the next is taken; with none or
// several, the first. After the last object the selection is left empty, and another key press
// starts again at the first.
void selectNextObject(ed3dDrawDef& view, keyCode key) {
    if (key != 'n' && key != 'N') {
        return;
    }
    addModelerLogFile("object: select next");
    edit3dDef& document = *view.document;
    auto next = document.objects.begin();
    if (document.selection.size() == 1) {
        // Objects are compared by address, so equal contents don't matter.
        next = std::ranges::find(document.objects, document.selection.firstObject(),
                                 [](auto& elem) { return &elem.data; });
        // The bound keeps the step from passing the end, both from the last object and when the
        // search found nothing.
        std::ranges::advance(next, 1, document.objects.end());
    }
    document.selection.clear();
    if (next != document.objects.end()) {
        document.selection.add({.object = &next->data});
    }
    view.host.refresh();
}

/// Shows a transform on the vertices of the selected objects alone, until it is applied in earnest.
class transformPreview {
public:
    explicit transformPreview(const selectionDef& selection) : objects(selection.objects()) {
        for (const editObj3dDef* object : objects) {
            for (const point3dDef& vertex : object->mesh.vertices) {
                // The starts of the objects lie in one flat list, object after object, in the
                // order in which placeVertices walks them.
                starts.push_back(vertex.local);
            }
        }
    }

    // The matrix is applied to the stored starts, not to what the last call left, so each call
    // replaces the one before.
    void show(const matrix3dDef& m) {
        transform = m;
        placeVertices([&m](vector3dDef start) { return pointTransform(start, m); });
    }

    void commit() {
        // The vertices go back to their starts first, because editObj3dTransform applies the
        // matrix itself. Without this, a translation by 5 would move them by 10.
        placeVertices(std::identity());
        for (editObj3dDef* object : objects) {
            editObj3dTransform(*object, transform);
        }
    }

private:
    template <class Place>
    void placeVertices(Place place) {
        auto start = starts.begin();
        for (editObj3dDef* object : objects) {
            for (point3dDef& vertex : object->mesh.vertices) {
                // The iterator isn't checked, so no vertex may be added to or removed from these
                // objects during the preview.
                vertex.local = place(*start++);
            }
        }
    }

    // These pointers don't own the objects, which must stay in the document until commit.
    std::vector<editObj3dDef*> objects;
    std::vector<vector3dDef> starts;
    matrix3dDef transform;
};

/// The two markers of the selection.
struct objectHandlesDef {
    vector3dDef centre;
    vector3dDef corner;
};

/// Gives the transform for a place of the pointer, and reports it.
using transformFunc = matrix3dDef (*)(const ed3dDrawDef&, const objectHandlesDef&, pointDef);

struct objectDragDef {
    // A pointer to member names the marker, so one template can serve both centre and corner.
    vector3dDef objectHandlesDef::*grabbed;
    transformFunc transformAt;
    std::string_view undoDescription;
    std::string_view logLine;
    // When set, the press makes copies of the selected objects and the drag moves those, leaving
    // the sources in place.
    bool movesCopies = false;
};

void selectCopies(edit3dDef& document) {
    // The sources are listed before the selection is cleared, since afterwards it no longer names
    // them.
    const std::vector<editObj3dDef*> sources = document.selection.objects();
    document.selection.clear();
    for (const editObj3dDef* source : sources) {
        document.selection.add({.object = &edit3dAddObject(document, dupEditObj3d(*source))});
    }
}

template <const objectDragDef& mode>
pressResult dragObjects(ed3dDrawDef& view, pointDef press) {
    edit3dDef& document = *view.document;
    const vector3dDef centre = computeBarycenter(document);
    // The markers are worked out once, at the press. The functions that build the matrix keep
    // measuring from these places, although the preview moves the vertices.
    const objectHandlesDef handles = {.centre = centre, .corner = computeMax(document, centre)};
    const auto hasVertices = [](const editObj3dDef* object) { return object->mesh.nbVertex() > 0; };
    // The member pointer is read from the mode first and then applied to the handles. An empty
    // selection, or one whose objects have no vertices, starts no drag.
    if (!isUnderPointer(view, handles.*mode.grabbed, press) ||
        std::ranges::none_of(document.selection.objects(), hasVertices)) {
        return noDrag;
    }
    if (mode.movesCopies) {
        // This comes before the undo step and the preview, so that both work on the copies. A
        // click without a move still leaves the copies, on top of their sources.
        selectCopies(document);
        view.host.refresh();
    }
    // The step is recorded before the preview first changes a vertex, so it can still see the
    // state from before the drag.
    edit3dAddUndo(document, mode.movesCopies ? undoKind::added : undoKind::changed,
                  std::string(mode.undoDescription), actionCode::objectSelect);
    // Both closures need the same preview: move stores the matrix in it, and release commits that
    // matrix.
    const auto preview = std::make_shared<transformPreview>(document.selection);
    const auto move = [=, &view](pointDef pointer) {
        preview->show(mode.transformAt(view, handles, pointer));
    };
    const auto release = [=, &view](const dragEndDef&) {
        addModelerLogFile(mode.logLine);
        preview->commit();
        // Turning and scaling keep the centre in place, so it is still right to report. After a
        // move it would be out of date, and the report is cleared.
        if (mode.grabbed == &objectHandlesDef::corner) {
            reportPoint(view, centre);
        } else {
            clearReport(view);
        }
    };
    return dragDef{move, release};
}

matrix3dDef translationAt(const ed3dDrawDef& view, const objectHandlesDef& handles, pointDef pointer) {
    const vector3dDef target = snappedAtDepthOf(view, pointer, handles.centre);
    reportPoint(view, target);
    // The target is snapped and the centre isn't, so the centre lands on the grid: from x 1.3 to a
    // target of 4, the objects move by 2.7.
    return translationMatrix(target - handles.centre);
}

// Moves as translationAt does, but keeps reporting the centre of the sources, which stay where
// they are.
matrix3dDef copyOffsetAt(const ed3dDrawDef& view, const objectHandlesDef& handles, pointDef pointer) {
    reportPoint(view, handles.centre);
    return translationMatrix(snappedAtDepthOf(view, pointer, handles.centre) - handles.centre);
}

matrix3dDef rotationAt(const ed3dDrawDef& view, const objectHandlesDef& handles, pointDef pointer) {
    const viewProjection projection(view);
    const auto [centre, corner] = handles;
    const vector3dDef axis = vectorNorm(projection.forward());
    // The corner is followed at its own depth without snapping to the grid, and the angle is a
    // whole number.
    const int angle = angleAbout(axis, corner - centre, projection.atDepthOf(pointer, corner) - centre);
    report(view, "cx={}\ncy={}\ncz={}\nangle={}", numberText(centre.x), numberText(centre.y),
           numberText(centre.z), angle);
    return matrixAbout(centre, axeRotate(axis, angle));
}

matrix3dDef scaleAt(const ed3dDrawDef& view, const objectHandlesDef& handles, pointDef pointer) {
    const auto [centre, corner] = handles;
    // The corner's offset from the centre at the press is compared with the pointer's offset,
    // giving a factor for each axis.
    const vector3dDef factors =
        stretchFactors(corner - centre, viewProjection(view).atDepthOf(pointer, corner) - centre);
    report(view, "sx={}\nsy={}\nsz={}", numberText(factors.x), numberText(factors.y), numberText(factors.z));
    return scaleAbout(centre, factors);
}

constexpr objectDragDef moving = {.grabbed = &objectHandlesDef::centre,
                                  .transformAt = translationAt,
                                  .undoDescription = "Translate",
                                  .logLine = "object: move object"};
constexpr objectDragDef turning = {.grabbed = &objectHandlesDef::corner,
                                   .transformAt = rotationAt,
                                   .undoDescription = "Rotate",
                                   .logLine = "object: scale rotate"};
constexpr objectDragDef scaling = {.grabbed = &objectHandlesDef::corner,
                                   .transformAt = scaleAt,
                                   .undoDescription = "Scale",
                                   .logLine = "object: scale object"};
// Starts from the same marker as moving. The flag is what makes it leave the originals behind.
constexpr objectDragDef duplicating = {.grabbed = &objectHandlesDef::centre,
                                       .transformAt = copyOffsetAt,
                                       .undoDescription = "Duplicate",
                                       .logLine = "object: hand dup object",
                                       .movesCopies = true};

void typeTranslation(ed3dDrawDef& view, keyCode key) {
    if (key == keys::enter) {
        view.host.askTranslation();
    }
}

void typeRotation(ed3dDrawDef& view, keyCode key) {
    if (key == keys::enter) {
        view.host.askRotation();
        // The centre is worked out again after the prompt returns, from the selection as it is
        // then.
        reportPoint(view, computeBarycenter(*view.document));
    }
}

void typeScale(ed3dDrawDef& view, keyCode key) {
    if (key == keys::enter) {
        view.host.askScale();
    }
}

} // namespace

const modeHandlerDef ed3ddrawObjSelectEv = {.press = pickObject, .key = selectNextObject};
const modeHandlerDef ed3ddrawObjTransEv = {.press = dragObjects<moving>, .key = typeTranslation};
const modeHandlerDef ed3ddrawObjRotateEv = {.press = dragObjects<turning>, .key = typeRotation};
const modeHandlerDef ed3ddrawObjScaleEv = {.press = dragObjects<scaling>, .key = typeScale};
// Enter leads to the same translation prompt as in the move mode.
const modeHandlerDef ed3ddrawObjDupEv = {.press = dragObjects<duplicating>, .key = typeTranslation};

} // namespace vandrel

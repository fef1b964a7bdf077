/*
 * Draws the scrolling list beside its scroll bar and turns mouse and key events on its rows into
 * changes of the document. Drawing and event handling both build the rows from the document and
 * derive the first visible one from window.listScroll, so a click lands on the row that was drawn
 * there. Events go through rowsEvent to the handler for the current list mode, and its answer
 * decides whether the selection is tidied and the window redrawn.
 */
#include "modeler/main_window/object_list.h"

#include "document/editing/selection_geometry.h"
#include "gui/core/event_loop.h"
#include "gui/dialogs/prompts.h"
#include "gui/graphics/draw.h"
#include "gui/widgets/scroll_bar.h"
#include "modeler/animation/animated_object.h"
#include "modeler/animation/joint_values.h"
#include "modeler/main_window/list_rows.h"
#include "modeler/main_window/modeler.h"
#include "platform/utf8.h"

namespace vandrel {
namespace {

constexpr int border = 3;

graphObjDef rowArea(const graphObjDef& panel) {
    return {.y = panel.y + border,
            .x = panel.x + border,
            .width = panel.width - scrollBarThickness - 2 * border,
            .height = panel.height - 2 * border};
}

scrollObjDef scrollBarOf(const win3dDef& window) {
    graphObjDef head = window.objectList.head;
    head.x += head.width - scrollBarThickness;
    head.width = scrollBarThickness;
    return {.head = head, .position = window.listScroll};
}

int screenRowCount(const win3dDef& window) {
    // Rounds up, so a row that is only partly visible at the bottom is counted and drawn.
    return (rowArea(window.objectList.head).height + lineHeight - 1) / lineHeight;
}

int firstShownRow(const win3dDef& window, int rowCount) {
    // The scroll position picks a share of the rows that do not fit. With 20 rows, 7 on screen and
    // the bar halfway, 13 / 2 gives row 6 as the first. As long as listScroll stays within
    // scrollRange, the first row plus a screenful never passes the end of the list. The product is
    // formed in 64 bits.
    return saturate(std::max<std::int64_t>(rowCount - screenRowCount(window), 0) * window.listScroll /
                    scrollRange);
}

void drawRow(const listRowDef& row, const graphObjDef& area, int baseline) {
    constexpr int half = lineHeight / 2;
    // A strip as wide as a line is high stays free on the right for the disc. The indent is not
    // subtracted, so the caller's clip has to cut what it pushes too far.
    const int characters = std::max((area.width - lineHeight) / charWidth, 0);
    setColor(row.color);
    putString(std::string_view(row.text).substr(0, bytesOfChars(row.text, characters)),
              area.x + row.indent * charWidth, baseline);
    if (row.disc) {
        setColor(*row.disc);
        putDisc(area.x + area.width - half - 1, baseline - half - 1, half - 2, half - 2);
    }
}

void pickObject(selectionDef& selection, editObj3dDef& object) {
    if (!shiftHeld()) {
        // Without shift the object replaces the selection; with shift it is toggled. An object
        // counts as selected if any element of it is, and deselecting removes all its elements.
        selection.selectOnly({.object = &object});
    } else if (selection.containsAnyOf(&object)) {
        selection.removeIf([&](const selected3dDef& element) { return element.object == &object; });
    } else {
        selection.add({.object = &object});
    }
}

// Each of these answers whether it has changed the document. `row` is a row of the list, if any.

bool objectsEvent(edit3dDef& document, const eventDef& event, std::optional<int> row) {
    const bool selectsAll = event.key == 'a' || event.key == 'A';
    if (event.type == eventType::key && (selectsAll || event.key == 'n' || event.key == 'N')) {
        // Clearing first serves both keys: for N it is the whole job, and for A it keeps objects
        // already selected from being added twice. Neither key needs the pointer to be on a row.
        document.selection.clear();
        for (auto& [object, id] : document.objects) {
            if (selectsAll) {
                document.selection.add({.object = &object});
            }
        }
    } else if (row && event.type == eventType::press) {
        // The row number serves directly as the position in document.objects, so the list must
        // show the objects in that order, one row each and without a header.
        pickObject(document.selection, *document.objects.getNthElem(*row));
    } else if (row && event.type == eventType::secondaryPress) {
        document.objects.getNthElem(*row)->visible ^= true;
    } else {
        return false;
    }
    return true;
}

bool bonesEvent(edit3dDef& document, const eventDef& event, int row) {
    editObj3dDef& object = *document.animation.object;
    bone3dDef& bone = object.skeleton.bones[row];
    const actionCode action = document.action;
    const bool picksBones = action == actionCode::boneSelect || action == actionCode::boneAttach ||
                            action == actionCode::boneWeight;
    if (event.type == eventType::secondaryRelease) {
        bone.name = askString("Bone", "Bone Name :", bone.name);
    } else if (event.type == eventType::release && picksBones) {
        // Bones are selected by their id, which is not the row used to find them.
        document.selection.selectOnly({.object = &object, .index = bone.id});
    } else if (event.type == eventType::release && action == actionCode::pose &&
               document.animation.workingKeyframe) {
        askJointValues(*document.animation.workingKeyframe, bone);
        editObj3dPose(object, *document.animation.workingKeyframe);
    } else {
        return false;
    }
    return true;
}

/// The keyframe moves to its place in time, and the current index stays with its own keyframe.
void askKeyframeTime(sequence3dDef& sequence, int index, int& current) {
    keyframeDef keyframe = sequence.keyframes[index];
    const float seconds = askFloat("Key frame", "Time :", keyframe.time / 1000.0);
    // The time is kept in thousandths of a second. The stored value is narrowed to float as the
    // answer is, so that an unchanged answer compares equal and the keyframe stays untouched.
    if (seconds == static_cast<float>(keyframe.time / 1000.0)) {
        return;
    }
    keyframe.time = toInt(seconds * 1000);
    sequence3dDelKeyframe(sequence, index);
    const int newIndex = sequence3dAddKeyframe(sequence, std::move(keyframe));
    // Removal shifts later keyframes down and insertion shifts them up again. With current 3 and
    // keyframe 1 moved, current becomes 2 after the removal; a new index of 0 raises it back to 3,
    // while a new index of 3 leaves it at 2.
    const int without = current > index ? current - 1 : current;
    current = current == index ? newIndex : without >= newIndex ? without + 1 : without;
}

bool keyframesEvent(edit3dDef& document, const eventDef& event, int index) {
    sequence3dDef& sequence = *currentSequence(document.animation);
    if (event.type == eventType::release) {
        document.animation.keyframeIndex = index;
        editObj3dPose(*document.animation.object, sequence.keyframes[index]);
    } else if (event.type == eventType::secondaryRelease) {
        askKeyframeTime(sequence, index, document.animation.keyframeIndex);
    } else {
        return false;
    }
    return true;
}

bool rowsEvent(edit3dDef& document, const eventDef& event, std::optional<int> row) {
    // An empty optional compares less than any value, so this is false without a row as well as on
    // row 0. Below the header, row 3 stands for element 2.
    const bool isBelowHeader = row > 0;
    switch (listModeOf(document)) {
    case listMode::objects:
        return objectsEvent(document, event, row);
    case listMode::bones:
        return row && bonesEvent(document, event, *row);
    case listMode::keyframes:
        return isBelowHeader && keyframesEvent(document, event, *row - 1);
    case listMode::sequences:
        break;
    }
    if (isBelowHeader && event.type == eventType::release) {
        document.animation.sequenceIndex = *row - 1;
        return true;
    }
    return false;
}

} // namespace

void modeler3dSelectDraw(win3dDef& window) {
    scrollObjDef bar = scrollBarOf(window);
    objDraw(bar);
    const graphObjDef area = rowArea(window.objectList.head);
    const clipScope clip(area.x, area.y, area.x + area.width, area.y + area.height);
    setColor(colors::black);
    putRectangle(area.x, area.y, area.x + area.width, area.y + area.height);
    const std::vector<listRowDef> rows = listRowsOf(window.document);
    const int first = firstShownRow(window, countOf(rows));
    for (int shown = 0; shown < std::min(screenRowCount(window), countOf(rows)); ++shown) {
        drawRow(rows[first + shown], area, area.y + (shown + 1) * lineHeight);
    }
}

void modeler3dSelectEvent(win3dDef& window, const eventDef& event) {
    // The scroll bar is rebuilt from the window for each event, so its position has to be copied
    // back into listScroll. It is handled before the busy test, which lets the list scroll during
    // a long operation.
    if (scrollObjDef bar = scrollBarOf(window); bar.head.contains(event.x, event.y)) {
        objEvent(bar, event);
        if (std::exchange(window.listScroll, bar.position) != bar.position) {
            objDraw(window.objectList);
        }
        return;
    }
    const int rowCount = countOf(listRowsOf(window.document));
    const int row =
        (event.y - rowArea(window.objectList.head).y) / lineHeight + firstShownRow(window, rowCount);
    // A position outside the list is passed on as no row, not dropped, since the keys for the
    // object list work anywhere.
    if (!window.isBusy() &&
        rowsEvent(window.document, event, row >= 0 && row < rowCount ? std::optional(row) : std::nullopt)) {
        dropStaleSelection(window.document);
        modeler3dUpdate();
    }
}

} // namespace vandrel

/*
 * Turns the document into the text rows of the object list. The action and the presence of an
 * animated object decide between objects, bones, sequences and keyframes, and one builder per mode
 * makes the rows. The rows are built afresh on each call and keep no link to the document. The
 * sequence and keyframe lists start with a title row, which shifts their indices by one.
 */
#include "modeler/main_window/list_rows.h"

#include "base/core/numbers.h"
#include "modeler/animation/animated_object.h"

#include <fmt/core.h>

namespace vandrel {
namespace {

constexpr int indentStep = 2;

colorIndex rowColor(bool isCurrent) {
    return isCurrent ? colors::yellow : colors::blue;
}

std::vector<listRowDef> objectRows(const edit3dDef& document) {
    std::vector<listRowDef> rows;
    for (const auto& [object, id] : document.objects) {
        // An object counts as current as soon as the selection holds anything of it, not just when
        // it is selected as a whole.
        rows.push_back({.text = object.record.name,
                        .color = rowColor(document.selection.containsAnyOf(&object)),
                        .disc = object.visible ? colors::green : colors::red});
    }
    return rows;
}

// Needs an animated object, which the mode test guarantees. Parents must come before their
// children, because the indent is read from the parent's finished row: parents -1, 0, 1 give
// indents 0, 2, 4.
std::vector<listRowDef> boneRows(const edit3dDef& document) {
    const editObj3dDef& object = *document.animation.object;
    std::vector<listRowDef> rows;
    for (const int parent : object.skeleton.parentPositions()) {
        // The number of rows made so far is the position of the bone that belongs to this parent
        // entry.
        const bone3dDef& bone = object.skeleton.bones[rows.size()];
        // The kind is tested first, since the identifier alone does not tell a bone from another
        // component.
        const bool selected =
            document.selection.kind == selectionKind::bones && document.selection.contains(&object, bone.id);
        rows.push_back({.indent = parent < 0 ? 0 : rows[parent].indent + indentStep,
                        .text = bone.name,
                        .color = selected ? colors::green : colors::blue});
    }
    return rows;
}

std::vector<listRowDef> sequenceRows(const animationToolDef& animation) {
    std::vector<listRowDef> rows = {{.text = "sequences :", .color = colors::green}};
    for (const sequence3dDef& sequence : animation.object->sequences) {
        // Less one for the title: the first sequence is added when one row exists and so has index
        // 0.
        rows.push_back({.indent = indentStep,
                        .text = sequence.name,
                        .color = rowColor(countOf(rows) - 1 == animation.sequenceIndex)});
    }
    return rows;
}

std::vector<listRowDef> keyframeRows(const sequence3dDef& sequence, int current) {
    std::vector<listRowDef> rows = {{.text = sequence.name + " :", .color = colors::green}};
    for (const keyframeDef& keyframe : sequence.keyframes) {
        // The title row makes the shown numbers start at 1, while the comparison with the current
        // index starts at 0. A time of 1500 is shown as 1.5 seconds.
        rows.push_back({.text = fmt::format("  #{} -> {} s", rows.size(), numberText(keyframe.time / 1000.0)),
                        .color = rowColor(countOf(rows) - 1 == current)});
    }
    return rows;
}

} // namespace

listMode listModeOf(const edit3dDef& document) {
    // Relies on the animation actions standing at or after boneSelect in the enumeration. The null
    // test protects the builders that dereference the object.
    if (document.action < actionCode::boneSelect || document.animation.object == nullptr) {
        return listMode::objects;
    }
    if (document.action == actionCode::sequences) {
        return listMode::sequences;
    }
    return document.action == actionCode::keyframes ? listMode::keyframes : listMode::bones;
}

std::vector<listRowDef> listRowsOf(const edit3dDef& document) {
    switch (listModeOf(document)) {
    case listMode::objects:
        return objectRows(document);
    case listMode::bones:
        return boneRows(document);
    case listMode::sequences:
        return sequenceRows(document.animation);
    case listMode::keyframes:
        break;
    }
    // There may be no current sequence, and then the list stays empty, without even a title.
    const sequence3dDef* sequence = currentSequence(document.animation);
    return sequence != nullptr ? keyframeRows(*sequence, document.animation.keyframeIndex)
                               : std::vector<listRowDef>();
}

} // namespace vandrel

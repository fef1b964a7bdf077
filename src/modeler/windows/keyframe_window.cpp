/*
 * Runs a modal dialog that edits one keyframe's joint values in place. On opening, the joints
 * become blocks of rows that point straight at floats in the keyframe. Drawing and event handling
 * take their layout from one shared function, so a click lands on the slider that is seen there. A
 * slider move writes the float, redraws the panel, poses the object and calls back to the caller.
 */
#include "modeler/windows/keyframe_window.h"

#include "base/core/numbers.h"
#include "gui/toolkit/modal_dialog.h"
#include "gui/widgets/labels.h"
#include "gui/widgets/paint.h"
#include "toolwindows/shared_controls.h"

namespace vandrel {
namespace {

constexpr int titleHeight = lineHeight + 10;
constexpr int rowPitch = 35;
constexpr limitsDef rootAngleLimits = {-180, 180};
constexpr const char* positionLabels[] = {"xPos :", "yPos :", "zPos :"};
constexpr const char* angleLabels[] = {"xRot :", "yRot :", "zRot :"};

struct valueRowDef {
    const char* label = nullptr;
    float* value = nullptr; ///< In the keyframe.
    limitsDef limits;
    bool turnsRoot = false;

    // Must be true before `sliderOf` is called, which divides by the width of the range.
    [[nodiscard]] bool hasRange() const { return limits.min != limits.max; }
};

struct jointBlockDef {
    std::string title;
    colorIndex titleColor = colors::blue;
    std::vector<valueRowDef> rows;

    [[nodiscard]] int height() const { return titleHeight + rowPitch * countOf(rows); }
};

struct animValuesDef {
    editObj3dDef& object;
    keyframeDef& keyframe;
    const std::function<void()>& showPose;
    userObjDef panel;
    // Built once, on opening. `grabbed` holds the address of a row in here, so nothing may be
    // added or removed later.
    std::vector<jointBlockDef> blocks;
    int scroll = 0;
    const valueRowDef* grabbed = nullptr; ///< The row whose slider the button went down on.
};

jointBlockDef rootBlock(const bone3dDef& root, vector3dDef& position, vector3dDef& angles) {
    jointBlockDef block = {.title = root.name};
    for (int axis = 0; axis < 3; ++axis) {
        block.rows.push_back({.label = positionLabels[axis], .value = &position[axis]});
    }
    for (int axis = 0; axis < 3; ++axis) {
        block.rows.push_back({angleLabels[axis], &angles[axis], rootAngleLimits, true});
    }
    return block;
}

// A sliding joint gives one row and a turning joint up to three. With limits of 0..0, -90..90 and
// 0..0 only yRot is left. If no row is left, the block still shows its title.
jointBlockDef limitedBlock(const bone3dDef& bone, jointValuesDef& values) {
    jointBlockDef block = {.title = bone.name};
    if (bone.jointType == jointKind::slide) {
        block.titleColor = colors::black;
        block.rows.push_back({"zTrans :", &values.slide, bone.slideLimits});
    } else {
        for (int axis = 0; axis < 3; ++axis) {
            block.rows.push_back({angleLabels[axis], &values.angles[axis], bone.angleLimits[axis]});
        }
    }
    std::erase_if(block.rows, [](const valueRowDef& row) { return !row.hasRange(); });
    return block;
}

std::vector<jointBlockDef> jointBlocks(keyframeDef& keyframe, const skeletonDef& skeleton) {
    std::vector<jointBlockDef> blocks;
    for (joint3dDef& joint : keyframe.joints) {
        const bone3dDef* bone = skeleton.find(joint.bone);
        if (bone == nullptr) {
            continue;
        }
        // The root is tested first, so it gets its position rows and full turns whatever its joint
        // type is.
        if (bone->parent == noBone) {
            blocks.push_back(rootBlock(*bone, keyframe.matrix.t, joint.values.angles));
        } else if (bone->jointType == jointKind::rotation || bone->jointType == jointKind::slide) {
            blocks.push_back(limitedBlock(*bone, joint.values));
        }
    }
    return blocks;
}

struct shownBlockDef {
    const jointBlockDef& block;
    int top = 0;

    [[nodiscard]] int rowTop(int row) const { return top + titleHeight + rowPitch * row; }
};

/// The panel scrolls by whole blocks and never shows part of one.
std::vector<shownBlockDef> shownBlocks(const animValuesDef& values) {
    const graphObjDef& panel = values.panel.head;
    std::int64_t totalHeight = 0;
    for (const jointBlockDef& block : values.blocks) {
        totalHeight += block.height();
    }
    // The part of the overflow to pass over. With 930 of blocks in a panel of 530 and the bar
    // halfway it is 200, so two blocks of 150 are skipped. It is not positive when the blocks fit.
    // Rounding up to whole blocks makes the rest fit at the bar's end, so the last block can be
    // reached.
    std::int64_t toSkip = (totalHeight - panel.height) * values.scroll / scrollRange;
    std::vector<shownBlockDef> shown;
    int top = panel.y;
    for (const jointBlockDef& block : values.blocks) {
        if (toSkip > 0) {
            toSkip -= block.height();
        } else if (top + block.height() <= panel.y + panel.height) {
            shown.push_back({block, top});
            top += block.height();
        } else {
            // Stops at the first block that does not fit, so that a shorter one further on cannot
            // take its place out of order.
            break;
        }
    }
    return shown;
}

// Made anew from the panel's current place each time. A moved position must be copied back into
// `scroll`.
scrollObjDef panelBar(const animValuesDef& values) {
    graphObjDef place = values.panel.head;
    place.x += place.width - scrollBarThickness;
    place.width = scrollBarThickness;
    return {.head = place, .position = values.scroll};
}

// Maps the limits onto 0..scrollRange: with -180..180, a value of -90 stands at a quarter and 0 in
// the middle. A value beyond its limits puts the slider at the end.
scrollObjDef sliderOf(const graphObjDef& panel, const valueRowDef& row, int y) {
    const int position =
        toInt((*row.value - row.limits.min) * scrollRange / (row.limits.max - row.limits.min));
    scrollObjDef slider =
        horizontalBar(panel.x + 170, y + 5, 180, insideDomain(position, 0, scrollRange), {});
    // The slider is not added to the window, so it takes over the panel's.
    slider.head.window = panel.window;
    return slider;
}

void animValueDraw(const graphObjDef& panel, const valueRowDef& row, int y) {
    const int x = panel.x + 10;
    inputObjDef field =
        labelledInput(row.label, x, y + 3, displayOnly(inputLine(x + 70, y, 80, numberText(*row.value))));
    field.head.window = panel.window;
    objDraw(field);
    if (row.hasRange()) {
        scrollObjDef slider = sliderOf(panel, row, y);
        objDraw(slider);
    }
}

void animValuesDraw(const animValuesDef& values) {
    const graphObjDef& panel = values.panel.head;
    // Drawn before the clip, which keeps the fill and the rows off the strip at the right where
    // the bar stands.
    scrollObjDef bar = panelBar(values);
    objDraw(bar);

    const int right = panel.x + panel.width - 20;
    const clipScope clip(panel.x, panel.y, right, panel.y + panel.height);
    fillBox(panel, faceColor);
    for (const shownBlockDef& shown : shownBlocks(values)) {
        setColor(shown.block.titleColor);
        putString(shown.block.title, panel.x, shown.top + lineHeight);
        for (int row = 0; row < countOf(shown.block.rows); ++row) {
            animValueDraw(panel, shown.block.rows[row], shown.rowTop(row));
        }
    }
}

// Reverses `sliderOf`: a quarter of the range in -180..180 gives 360 / 4 - 180 = -90. The pose is
// updated before `showPose`, so the callback finds the object in its new state.
void setValue(animValuesDef& values, const valueRowDef& row, int position) {
    *row.value =
        (row.limits.max - row.limits.min) * static_cast<float>(position) / scrollRange + row.limits.min;
    // The root's turn is stored both as angles and as matrix rows, and this keeps them in step.
    // The matrix's translation is left alone.
    if (row.turnsRoot) {
        const bone3dDef& root = values.object.skeleton.root();
        values.keyframe.matrix.rows =
            rootRotation(root, values.keyframe.jointOf(root.id)->values.angles).rows;
    }
    objDraw(values.panel);
    editObj3dPose(values.object, values.keyframe);
    values.showPose();
}

void animValueEvent(animValuesDef& values, const valueRowDef& row, int y, const eventDef& event) {
    scrollObjDef slider = sliderOf(values.panel.head, row, y);
    const bool isOver = slider.head.contains(event.x, event.y);
    if (isOver && event.type == eventType::press) {
        values.grabbed = &row;
    }
    // A grabbed slider keeps getting moves after the pointer has left it.
    if (values.grabbed == &row && (isOver || event.type == eventType::move)) {
        const int before = slider.position;
        objEvent(slider, event);
        // Without a change of position the float is left as it was, and is not rounded to a slider
        // step.
        if (slider.position != before) {
            setValue(values, row, slider.position);
        }
    }
}

void offerToSliders(animValuesDef& values, const eventDef& event) {
    for (const shownBlockDef& shown : shownBlocks(values)) {
        for (int row = 0; row < countOf(shown.block.rows); ++row) {
            if (shown.block.rows[row].hasRange()) {
                animValueEvent(values, shown.block.rows[row], shown.rowTop(row), event);
            }
        }
    }
}

void animValuesEvent(animValuesDef& values, const eventDef& event) {
    // The bar stays out of a slider's drag, so the blocks cannot scroll away under a grabbed row.
    if (scrollObjDef bar = panelBar(values);
        values.grabbed == nullptr && bar.head.contains(event.x, event.y)) {
        objEvent(bar, event);
        if (std::exchange(values.scroll, bar.position) != bar.position) {
            objDraw(values.panel);
        }
    } else {
        offerToSliders(values, event);
    }
    // Comes last, so that the grabbed slider can still receive the release.
    if (event.type == eventType::release) {
        values.grabbed = nullptr;
    }
}

} // namespace

void animValuesWinOpen(editObj3dDef& object, keyframeDef& keyframe, const std::function<void()>& showPose) {
    animValuesDef values = {.object = object,
                            .keyframe = keyframe,
                            .showPose = showPose,
                            .blocks = jointBlocks(keyframe, object.skeleton)};
    values.panel = {.head = {.y = 10, .x = 10, .width = 370, .height = 530, .resizeFlags = follows::height},
                    .draw = [&values] { animValuesDraw(values); },
                    .event = [&values](const eventDef& event) { animValuesEvent(values, event); }};
    buttonObjDef ok = following(follows::y, closeButton(buttonPlace(10, 550), "Ok"));

    graphWinDef window;
    addObjects(window, ok, values.panel);
    runDialog(window, "Keyframe", 400, 580);
}

} // namespace vandrel

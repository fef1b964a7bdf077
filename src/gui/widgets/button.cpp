/*
 * Draws push buttons and turns a release inside one into a call of its callback, whose answer goes
 * back to the event loop. The press state lives in the button: the event handler sets it and
 * redraws, and drawing picks the frame from it. The ready-made dialog buttons differ only in label
 * and callback, and end the loop by answering `stop`.
 */
#include "gui/widgets/button.h"

#include "gui/widgets/paint.h"

namespace vandrel {

namespace {

void drawIconWithLabel(const buttonObjDef& button) {
    const graphObjDef& box = button.head;
    const rasterDef& icon = button.icon;
    const int labelWidth = textWidth(button.label);
    // With a box 80 wide and an icon of 16, a label of 60 still fits beside the icon (79 < 80);
    // one of 61 goes below it.
    const bool stacked = icon.width + labelWidth + 3 >= box.width;
    if (stacked) {
        drawRaster(icon, box.x + (box.width - icon.width) / 2 + 1, box.y + 3);
        putBlackText(button.label, box.x + (box.width - labelWidth) / 2,
                     box.y + (icon.height + 3 + box.height + textHeight) / 2);
    } else {
        drawRaster(icon, box.x + 3, box.y + (box.height - icon.height) / 2 + 1);
        // Centres the label in what the icon leaves: box 80, icon 16 and label 40 give (19 + 40) /
        // 2 = 29.
        putBlackText(button.label, box.x + (icon.width + 3 + box.width - labelWidth) / 2,
                     middleBaseline(box));
    }
}

} // namespace

void buttonDraw(buttonObjDef& button) {
    const graphObjDef& box = button.head;
    fillBox(box, faceColor);
    button.pressed ? sunkenFrame(box) : raisedFrame(box);
    if (button.icon.empty()) {
        putBlackText(button.label, box.x + (box.width - textWidth(button.label)) / 2, middleBaseline(box));
    } else if (button.label.empty()) {
        drawRaster(button.icon, box.x + (box.width - button.icon.width) / 2,
                   box.y + (box.height - button.icon.height) / 2);
    } else {
        drawIconWithLabel(button);
    }
}

loopAction buttonEvent(buttonObjDef& button, const eventDef& event) {
    if (event.type != eventType::press && event.type != eventType::release) {
        return loopAction::proceed;
    }
    button.pressed = event.type == eventType::press;
    // Redrawn before the callback, so the button is seen raised however long the callback takes.
    objDraw(button);
    const bool clicked = !button.pressed && button.head.contains(event.x, event.y);
    return clicked ? button.callback() : loopAction::proceed;
}

buttonObjDef okButton(const graphObjDef& head, bool& accepted) {
    // Holds a reference: `accepted` must outlive the button and its copies.
    const auto accept = [&accepted] {
        accepted = true;
        return loopAction::stop;
    };
    return {.head = head, .label = "Ok", .callback = accept};
}

buttonObjDef okButton(const graphObjDef& head, bool& accepted, std::function<bool()> acceptable) {
    const auto accept = [&accepted, acceptable = std::move(acceptable)] {
        // A refusal also writes false, so `accepted` reflects the latest click.
        accepted = acceptable();
        return accepted ? loopAction::stop : loopAction::proceed;
    };
    return {.head = head, .label = "Ok", .callback = accept};
}

buttonObjDef closeButton(const graphObjDef& head, std::string label) {
    return {.head = head, .label = std::move(label), .callback = [] { return loopAction::stop; }};
}

buttonObjDef cancelButton(const graphObjDef& head) {
    return closeButton(head, "Cancel");
}

rasterDef swatchIcon(int width, int height, rgbValue color) {
    const rasterPtr swatch = newRaster(width, height, color);
    // Without a raster the icon is a default one, and the button can still be made.
    return swatch ? std::move(*swatch) : rasterDef{};
}

} // namespace vandrel

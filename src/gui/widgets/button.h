#pragma once

#include "base/image/raster.h"
#include "gui/toolkit/graph_obj.h"

#include <string>

namespace vandrel {

constexpr int buttonHeight = 20;

/// Calls back when it is released with the pointer still inside. Label and icon may each be empty.
struct buttonObjDef {
    graphObjDef head;
    std::string label;
    rasterDef icon;
    callbackFunc<> callback;
    bool pressed = false;
};

void buttonDraw(buttonObjDef& button);
loopAction buttonEvent(buttonObjDef& button, const eventDef& event);

template <>
inline constexpr objectKindDef<buttonObjDef> objectKind<buttonObjDef> = {buttonDraw, buttonEvent};

/// An "Ok" that sets `accepted` and ends the dialog's loop.
[[nodiscard]] buttonObjDef okButton(const graphObjDef& head, bool& accepted);

/// The same, but only when `acceptable()` says so; otherwise the dialog stays, and `acceptable` has told the
/// user why.
[[nodiscard]] buttonObjDef okButton(const graphObjDef& head, bool& accepted,
                                    std::function<bool()> acceptable);

/// A button that only ends the dialog's loop.
[[nodiscard]] buttonObjDef closeButton(const graphObjDef& head, std::string label);
[[nodiscard]] buttonObjDef cancelButton(const graphObjDef& head);

/// An icon of one colour.
[[nodiscard]] rasterDef swatchIcon(int width, int height, rgbValue color);

} // namespace vandrel

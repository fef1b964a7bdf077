#pragma once

#include "gui/toolkit/graph_obj.h"
#include "modeler/windows/image_modeler/image_model.h"

namespace vandrel {

/// In the order of their tools.
enum class markMode { move = 0, addEdges = 1, deletePoints = 2 };

/// What the views of one model share.
struct markEditorDef {
    imgModelerDef model;
    markMode mode = markMode::move;
    std::optional<int> selectedPoint; ///< Only while the button is down.
    pointDef dragPosition;
};

/// A GUI object that shows the top left part of one photograph, and edits the marks on it.
struct netImageDef {
    graphObjDef head;
    markEditorDef* editor = nullptr;
    int image = 0;
    callbackFunc<> redrawViews;
};

void netImageDraw(netImageDef& view);
loopAction netImageEvent(netImageDef& view, const eventDef& event);

template <>
inline constexpr objectKindDef<netImageDef> objectKind<netImageDef> = {netImageDraw, netImageEvent};

} // namespace vandrel

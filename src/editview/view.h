#pragma once

#include "base/image/canvas.h"
#include "document/model/document.h"
#include "editview/interaction/drag.h"
#include "editview/view_host.h"
#include "gui/graphics/screen_image.h"
#include "gui/toolkit/graph_obj.h"
#include "gui/widgets/scroll_bar.h"
#include "platform/surface.h"

namespace vandrel {

enum class viewDrawType { wireAll, wireVisible, wireHidden, flatShaded, textured, border };

/// By `viewDrawType`.
constexpr std::array<std::string_view, 6> drawTypeList = {"wire, all",   "wire, visible", "wire hidden",
                                                          "flat shaded", "textured",      "border"};

/// The strip on the right and at the bottom of a view that holds its scroll bars.
constexpr int viewMargin = 18;

/// Who gets the moves and the release that follow a press in a view.
struct viewGestureDef {
    std::optional<orientation> scrollBar;
    std::optional<dragDef> drag;
    std::optional<pointDef> lastMove;
    std::function<void()> rubberBand; ///< Inverts the pixels of the band that is showing.
};

/// A GUI object that shows the document and edits it with the current tool. Set `head`, `document` and
/// `host`, then call `ed3dDrawResetMatrix`. It must stay where it is during a drag.
struct ed3dDrawDef {
    graphObjDef head;
    edit3dDef* document = nullptr; ///< Borrowed.
    editViewHostDef host;

    /// World to view. Its rows are the right, up and viewing directions.
    matrix3dDef matrix = {.t = {0, 0, -150}};
    int horizontalScroll = centredScroll;
    int verticalScroll = centredScroll;
    float zoom = 1; ///< Pixels per view unit.
    viewDrawType drawType = viewDrawType::wireVisible;
    bool lightAtUser = false;
    bool iso = false;
    bool bonesShown = false; ///< While posing and playing.
    bool frozen = false;     ///< While meshes are being rewritten: the view paints only its scroll bars.

    colorIndex backgroundColor = colors::black; ///< Of the shaded draw types.
    screenImage backgroundImage;                ///< Of the wire draw types; may be empty.

    canvasDef canvas; ///< Kept between frames.
    viewGestureDef gesture;
    bool secondaryHeld = false;

    [[nodiscard]] pixelRectDef drawingArea() const {
        return {head.x, head.y, head.x + head.width - viewMargin, head.y + head.height - viewMargin};
    }
};

/// Selects the view's window and paints the whole view.
void ed3ddrawDraw(ed3dDrawDef& view);

/// Serves the scroll bars, the view keys and the current tool. It always proceeds.
loopAction ed3ddrawEvent(ed3dDrawDef& view, const eventDef& event);

template <>
inline constexpr objectKindDef<ed3dDrawDef> objectKind<ed3dDrawDef> = {ed3ddrawDraw, ed3ddrawEvent};

} // namespace vandrel

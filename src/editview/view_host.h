#pragma once

#include "document/animation/keyframe.h"
#include "gui/core/event.h"

#include <string_view>

namespace vandrel {

/// What an edit view asks of the window around it. An empty callback does nothing.
struct editViewHostDef {
    /// Shows a text in the information box; an empty one clears it.
    callbackFunc<std::string_view> report;
    /// After a change of the document: clears the information box, redraws the object list and the views.
    callbackFunc<> refresh;
    /// Redraws every shown view, and nothing else.
    callbackFunc<> redrawViews;
    /// The view has written a new action code into the document.
    callbackFunc<> actionChanged;
    /// The user has changed the zoom, draw type or flags of a view in its "View Config." window.
    callbackFunc<> viewConfigured;

    // The numeric dialogs that RETURN opens.
    callbackFunc<> askTranslation;
    callbackFunc<> askRotation;
    callbackFunc<> askScale;
    callbackFunc<keyframeDef&> showKeyframeValues;
};

} // namespace vandrel

/*
 * Forwards drawing and events to an object's own functions, after making its window the one drawn
 * to.
 */
#include "gui/toolkit/graph_obj.h"

#include "gui/core/window.h"

namespace vandrel {

void objDraw(const objectRefDef& object) {
    setDrawWindow(object.head->window);
    object.draw();
}

loopAction objEvent(const objectRefDef& object, const eventDef& event) {
    setDrawWindow(object.head->window);
    return object.event(event);
}

} // namespace vandrel

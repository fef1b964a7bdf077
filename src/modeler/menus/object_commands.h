#pragma once

#include "document/model/document.h"

#include <functional>

namespace vandrel {

void addGrid3dCallback(edit3dDef& document);
void blob3dCallback(edit3dDef& document);
void terrain3dCallback(edit3dDef& document);
void plant3dCallback(edit3dDef& document);
void texturedPoly2dCallback(edit3dDef& document);
void architectureCallback(edit3dDef& document);
void mathSurface3dCallback(edit3dDef& document);
void ttf3dCallback(edit3dDef& document);
void objectFromImages3dCallback(edit3dDef& document);

struct addingDef {
    std::string description; ///< The step's, and the title of the warning where nothing is built.
    actionCode next = actionCode::objectSelect;
    std::function<void()> log; ///< Writes the command's line, once the object is there.
    std::string refusal = {};  ///< Why nothing was built, where that is known.
    bool rebuilding = false;   ///< Built again where it stands: no step is recorded here.
};

/// Closes a command whose builder gave `built`, a new object or one built again: logs, and for a new one
/// records the step and goes on to `next`; or, for null, tells the user that nothing was built, and why.
/// Whether there was an object.
bool finishAdding(edit3dDef& document, const editObj3dDef* built, addingDef adding);

/// Opens the terrain or plant window on `rebuilt`'s record, or on none, and builds what Ok gives, new or
/// again in `rebuilt`, as `finishAdding` closes it. Where it is refused, the window stays open over the
/// reason, as the user left it.
void askTerrain(edit3dDef& document, addingDef adding, editObj3dDef* rebuilt = nullptr);
void askPlant(edit3dDef& document, addingDef adding, editObj3dDef* rebuilt = nullptr);

} // namespace vandrel

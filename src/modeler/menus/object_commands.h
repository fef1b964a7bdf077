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
    std::string description;
    actionCode next = actionCode::objectSelect;
    std::function<void()> log; ///< Writes the command's line, once the object is there.
    std::string refusal = {};  ///< Why nothing was built, where a typed count passed a limit.
};

/// Closes a command whose builder gave `added`: logs, records the step and goes on to `next`, or, for null,
/// tells the user that nothing was built, and why where that is known.
void finishAdding(edit3dDef& document, const editObj3dDef* added, addingDef adding);

} // namespace vandrel

#pragma once

#include "document/model/document.h"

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

/// Closes a command whose builder gave `added`: records the step and goes on to `next`, or, for null, tells
/// the user that nothing was built.
void finishAdding(edit3dDef& document, const editObj3dDef* added, std::string description, actionCode next);

} // namespace vandrel

#pragma once

#include "document/model/document.h"

namespace vandrel {

void undo3dCallback(edit3dDef& document);

/// These ask for numbers and transform the selected objects, about their barycentre where that matters.
void translate3dCallback(edit3dDef& document);
void rotate3dCallback(edit3dDef& document);
void scale3dCallback(edit3dDef& document);
void scaleXYZ3dCallback(edit3dDef& document); ///< By one factor.

void center3dCallback(edit3dDef& document);
void invert3dCallback(edit3dDef& document);

/// The path being drawn, or else the first selected object.
void copy3dCallback(edit3dDef& document);
void past3dCallback(edit3dDef& document);

/// Does nothing.
void cut3dCallback(edit3dDef& document);

void del3dObjCallback(edit3dDef& document);

} // namespace vandrel

/*
 * Declares the settings and information commands, which share one signature although several of
 * them make no use of the document they get.
 */
#pragma once

#include "document/model/document.h"

namespace vandrel {

void resolution3dCallback(edit3dDef& document);
void stat3dCallback(edit3dDef& document);
void config3dCallback(edit3dDef& document);
void mipmap3dCallback(edit3dDef& document);
void grid3dCallback(edit3dDef& document);
void viewTextureList3dCallback(edit3dDef& document);
void evaluateEquation3dCallback(edit3dDef& document);
void modelerAbout3dCallback(edit3dDef& document);

} // namespace vandrel

#pragma once

#include "document/model/document.h"

namespace vandrel {

void decimation3dCallback(edit3dDef& document);
void reinit3dCallback(edit3dDef& document);
void roundVertexToGridCallback(edit3dDef& document);
void physicProperties3dCallback(edit3dDef& document);
void rayTrace3dCallback(edit3dDef& document);

/// These bake a material into the first selected object. The last is wood too, without a log line.
void wood3dCallback(edit3dDef& document);
void marble3dCallback(edit3dDef& document);
void sphereTexture3dCallback(edit3dDef& document);

} // namespace vandrel

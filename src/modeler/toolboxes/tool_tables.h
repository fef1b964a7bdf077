#pragma once

#include "document/model/document.h"
#include "gui/icons/icon_painter.h"

#include <span>

namespace vandrel {

/// One row of the tool panel. It shows its icon, or else its label.
struct toolFuncDef {
    std::string_view label;
    const iconDef* icon = nullptr;
    std::string_view help;
    void (*callback)(edit3dDef&) = nullptr;
    /// Set after the callback. Without one, the document's action as the callback left it is applied.
    std::optional<actionCode> action;
};

using toolTableDef = std::span<const toolFuncDef>;

extern const toolTableDef obj3dFunc, camera3dFunc, light3dFunc, architecture3dFunc;
extern const toolTableDef deformFunc, miror3dFunc, ellipse3dFunc, rectangle3dFunc;
extern const toolTableDef path2dFunc, poly3dFunc, face3dFunc, faceAddPolyFunc, modif3dFunc, selFace3dFunc;
extern const toolTableDef vertex3dFunc, normal3dFunc, blobFunc, bezierPatchFunc;
extern const toolTableDef animation3dFunc, animWeight3dFunc, sequence3dFunc, keyframe3dFunc, posEdit3dFunc,
    play3dFunc;

} // namespace vandrel

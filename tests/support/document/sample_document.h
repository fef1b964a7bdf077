#pragma once

#include "document/model/document.h"

namespace vandrel {

/// Gives the object a skeleton with a turning bone that holds its upper half, and a sequence of two poses.
/// Gives that bone.
boneId animate(editObj3dDef& object);

/// Adds a small object of every kind that the builders make, a nested group, textures and an animation.
void fillWithEverything(edit3dDef& document);

/// The bytes of the document's file.
[[nodiscard]] std::string documentBytes(edit3dDef& document);

/// One triangle in the sequential object form 1.`minorVersion`.
[[nodiscard]] std::string legacyObjectBytes(int minorVersion);

} // namespace vandrel

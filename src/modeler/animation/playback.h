#pragma once

#include "document/model/document.h"

namespace vandrel {

/// Shows the current sequence, which must have a keyframe, at `time` in the first view. The information box
/// tells where in the sequence that is.
void showSequenceAt(edit3dDef& document, int time);

/// Plays the current sequence over and over, until Stop or Escape. One without length is only shown. The
/// mesh keeps the last pose.
void keyframe3dPlay(edit3dDef& document);

} // namespace vandrel

#pragma once

#include "document/model/document.h"

namespace vandrel {

constexpr float defaultBlobGridStep = 8;

/// Opens the blob tool on `blob`, ready to add components. Its Ok rebuilds `reedited`, if not null.
void startBlobTool(edit3dDef& document, blobDef blob, editObj3dDef* reedited = nullptr);

/// Drops the blob being edited.
void blobCancelCallback(edit3dDef& document);

} // namespace vandrel

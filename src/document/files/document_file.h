#pragma once

#include "document/model/document.h"

namespace vandrel {

constexpr chunkTag edit3dTag = "edit3d  ";

/// Writes a ".3de" file, with posed objects at rest. Meshes name their textures, so the texture list first
/// gains every mip map that it lacks, and distinct names. False leaves the old file intact and gives the
/// reason in `why`.
[[nodiscard]] bool save3dEdit(edit3dDef& document, const std::string& path, fileReasonDef* why = nullptr);

/// Replaces the objects, textures and lights, each list reversed, and the camera when the file has one.
/// False leaves the document as it was and gives the reason in `why`. The file name is the caller's to set.
[[nodiscard]] bool load3dEdit(edit3dDef& document, const std::string& path, fileReasonDef* why = nullptr);

/// Writes what a file holds of an object, with `writeMesh` writing the mesh in its place. Undo compares
/// objects beside their meshes by what this writes.
void writeEditObj3dParts(byteWriter& out, const editObj3dDef& object, const std::function<void()>& writeMesh);

/// The same in memory.
void write3dEditChunk(byteWriter& out, edit3dDef& document);
[[nodiscard]] bool read3dEditChunk(byteReader& payload, edit3dDef& document);

} // namespace vandrel

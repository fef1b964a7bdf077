#pragma once

// Foreign files as other programs write them, made without our writers.

#include "formats/model_import.h"

#include <span>

namespace vandrel {

/// Numbers as they lie in a binary file.
[[nodiscard]] std::string littleWords(std::initializer_list<int> values);
[[nodiscard]] std::string littleFloats(std::initializer_list<float> values);
[[nodiscard]] std::string bigWords(std::initializer_list<int> values);

[[nodiscard]] std::string terminated(const std::string& text);

[[nodiscard]] std::string studioChunk(int id, const std::string& body);

/// `inFaces` are sub-chunks of the face array; `afterFaces` follow it. The edge flags vary from face to face.
[[nodiscard]] std::string studioObject(const std::string& name, const obj3dDef& triangles,
                                       const std::string& inFaces = {}, const std::string& afterFaces = {});

/// Without a keyframer chunk.
[[nodiscard]] std::string studioFile(const std::string& materialsAndObjects);

[[nodiscard]] std::string lightwaveChunk(const std::string& id, const std::string& body);
[[nodiscard]] std::string lightwavePoints(const obj3dDef& obj);
[[nodiscard]] std::string lightwaveFile(const std::string& chunks);

/// Names the skin "players\skin.pcx" of 8 x 8 pixels. Corner k of each triangle has the texel (k, 2k).
[[nodiscard]] std::string quakeFile(const obj3dDef& triangles);

struct modelFormatDef {
    std::string suffix;
    std::string (*make)(const obj3dDef& triangles) = nullptr;
    modelReaderFunc read = nullptr;
};

/// Every format that we read.
[[nodiscard]] std::span<const modelFormatDef> modelFormats();

/// A cube of side 20 in twelve triangles: a small valid file once given to a format's `make`.
[[nodiscard]] obj3dPtr triangleCube();

} // namespace vandrel

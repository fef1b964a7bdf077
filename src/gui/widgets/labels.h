#pragma once

// The objects that only show something. None of them takes events, and none paints a background.

#include "base/image/raster.h"
#include "gui/toolkit/graph_obj.h"

#include <string>

namespace vandrel {

/// One line of black text. Width and height are not used.
struct promptObjDef {
    graphObjDef head;
    std::string text;
};

/// Blue text, wrapped at the object's width.
struct textObjDef {
    graphObjDef head;
    std::string text;
};

/// A sunken frame with a label in its top edge.
struct groupObjDef {
    graphObjDef head;
    std::string label;
};

/// A raster, which may be empty, shown at the object's corner.
struct imageObjDef {
    graphObjDef head;
    rasterDef raster;
};

enum class graphicShape { line, filledRectangle, ellipse };

struct graphicObjDef {
    graphObjDef head;
    graphicShape shape = graphicShape::line;
    colorIndex color = colors::black;
};

[[nodiscard]] promptObjDef promptAt(int x, int y, std::string text);

[[nodiscard]] int textNbLines(const textObjDef& text);

void promptDraw(promptObjDef& prompt);
void textDraw(textObjDef& text);
void groupDraw(groupObjDef& group);
void imageDraw(imageObjDef& image);
void graphicDraw(graphicObjDef& graphic);

template <>
inline constexpr objectKindDef<promptObjDef> objectKind<promptObjDef> = {promptDraw};

template <>
inline constexpr objectKindDef<textObjDef> objectKind<textObjDef> = {textDraw};

template <>
inline constexpr objectKindDef<groupObjDef> objectKind<groupObjDef> = {groupDraw};

template <>
inline constexpr objectKindDef<imageObjDef> objectKind<imageObjDef> = {imageDraw};

template <>
inline constexpr objectKindDef<graphicObjDef> objectKind<graphicObjDef> = {graphicDraw};

} // namespace vandrel

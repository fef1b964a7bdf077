/*
 * Draws the objects that only show something: prompts, wrapped text, framed groups, rasters and
 * simple shapes. Wrapping cuts views out of the object's own string, one line at a time, and is
 * done afresh for each draw and each count, so both agree. The views are valid only while that
 * string is unchanged.
 */
#include "gui/widgets/labels.h"

#include "base/core/numbers.h"
#include "gui/widgets/paint.h"
#include "platform/utf8.h"

#include <optional>
#include <vector>

namespace vandrel {

namespace {

/// Takes the first line off `rest`, which becomes none after the last. A line breaks at the character that
/// crosses `width`, or at the last space up to there.
std::string_view takeLine(std::optional<std::string_view>& rest, int width) {
    const std::string_view text = *rest;
    // The end of the first character that does not fit: the eleventh where ten do. The added one
    // also makes sure that a width of 0 still takes a character, without which the wrapping would
    // not end.
    const std::size_t overflow = bytesOfChars(text, std::max(width, 0) / charWidth + 1);
    const std::size_t paragraphEnd = std::min(text.find('\n'), text.size());
    if (paragraphEnd <= overflow) {
        // An empty rest is not the same as none: "a" followed by a newline gives two lines, the
        // second empty.
        rest = paragraphEnd < text.size() ? std::optional(text.substr(paragraphEnd + 1)) : std::nullopt;
        return text.substr(0, paragraphEnd);
    }
    // The space at the break is dropped. At five columns "hello world" has its overflow at 6, the
    // space is found at 5, and "world" is left.
    const std::size_t space = text.rfind(' ', overflow);
    const bool atSpace = space != std::string_view::npos;
    rest = text.substr(atSpace ? space + 1 : overflow);
    return text.substr(0, atSpace ? space : overflow);
}

std::vector<std::string_view> wrappedLines(const textObjDef& text) {
    std::vector<std::string_view> lines;
    for (std::optional<std::string_view> rest = text.text; rest;) {
        lines.push_back(takeLine(rest, text.head.width));
    }
    return lines;
}

} // namespace

promptObjDef promptAt(int x, int y, std::string text) {
    return {.head = {.y = y, .x = x}, .text = std::move(text)};
}

int textNbLines(const textObjDef& text) {
    // An empty text would otherwise count as one empty line.
    return text.text.empty() ? 0 : countOf(wrappedLines(text));
}

void promptDraw(promptObjDef& prompt) {
    putBlackText(prompt.text, prompt.head.x, prompt.head.y + textHeight);
}

void textDraw(textObjDef& text) {
    setColor(colors::blue);
    int baseline = text.head.y;
    for (const std::string_view line : wrappedLines(text)) {
        baseline += lineHeight;
        putString(line, text.head.x, baseline);
    }
}

void groupDraw(groupObjDef& group) {
    const graphObjDef& box = group.head;
    sunkenFrame(box);
    // Paints a gap into the top edge for the label, so it must come after the frame and before the
    // text.
    fillBox({.y = box.y - textHeight / 2,
             .x = box.x + 6,
             .width = textWidth(group.label) + 6,
             .height = textHeight},
            faceColor);
    setColor(colors::blue);
    putString(group.label, box.x + 9, box.y + textHeight / 2);
}

void imageDraw(imageObjDef& image) {
    drawRaster(image.raster, image.head.x, image.head.y);
}

void graphicDraw(graphicObjDef& graphic) {
    const graphObjDef& box = graphic.head;
    setColor(graphic.color);
    switch (graphic.shape) {
    case graphicShape::line:
        putLine(box.x, box.y, box.x + box.width, box.y + box.height);
        break;
    case graphicShape::filledRectangle:
        fillBox(box, graphic.color);
        break;
    case graphicShape::ellipse:
        // The ellipse is given by its centre and half axes, hence the halving.
        putEllipse(box.x + box.width / 2, box.y + box.height / 2, box.width / 2, box.height / 2);
        break;
    }
}

} // namespace vandrel

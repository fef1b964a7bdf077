/*
 * Reads the material libraries of a Wavefront model into one shared wobjLibraryDef and answers
 * material lookups from it. Each library is scanned line by line, with color and texture lines
 * changing the material that the latest "newmtl" opened. Textures are held as numbered slots that
 * materials refer to, while pictures are cached by name across libraries. Load all libraries
 * before looking up names, since a lookup sees only what has been read so far.
 */
#include "formats/readers/wavefront_materials.h"

#include "base/image_files/image_files.h"
#include "base/io/files.h"
#include "formats/readers/import_steps.h"
#include "formats/readers/text_scan.h"

namespace vandrel {
namespace {

std::string_view trimmed(std::string_view text) {
    skipSpace(text);
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

/// The words of `text` with one blank between them.
std::string wobjCleanLine(std::string_view text) {
    // "newmtl" and "usemtl" names both pass through here, so "red   metal" and "red metal" give
    // the same key.
    std::string cleaned(takeWord(text));
    for (std::string_view word = takeWord(text); !word.empty(); word = takeWord(text)) {
        cleaned.append(" ").append(word);
    }
    return cleaned;
}

rgbValue parseColor(std::string_view text) {
    // Rounds to the nearest step: a share of 0.5 gives 127.5 and so 128.
    const auto channel = [](float share) { return toInt(std::round(share * 255)); };
    const auto [red, green, blue] = takeVector(text);
    return packRgb(channel(red), channel(green), channel(blue));
}

/// Tells `hooks` of a picture that cannot be loaded, once for each name.
midmapPtr imageNamed(wobjLibraryDef& library, std::string_view name, const std::string& modelPath,
                     const importHooksDef& hooks) {
    // A failed load stays in the map as null, so later uses of the name neither try the file again
    // nor tell of it again.
    const auto [entry, isNew] = library.imageByName.try_emplace(std::string(name));
    if (isNew) {
        fileReasonDef whyNot;
        entry->second = textureFrom(loadNamedFile(name, modelPath, loadRaster, &whyNot));
        if (!entry->second && hooks.fileLeftOut) {
            hooks.fileLeftOut(namedFileKind::picture, entry->first, whyNot);
        }
    }
    return entry->second;
}

void setTexture(wobjLibraryDef& library, wobjMaterialDef& material, midmapPtr texture) {
    if (!texture) {
        return;
    }
    // A second picture for the same material replaces the one in its slot, so numbers already
    // given to other materials stay valid.
    if (material.textureNumber == noTexture) {
        material.textureNumber = countOf(library.textures);
        library.textures.emplace_back();
    }
    library.textures[material.textureNumber] = std::move(texture);
}

} // namespace

void loadWObjMtl(wobjLibraryDef& library, std::string_view argument, const std::string& modelPath,
                 const importHooksDef& hooks) {
    const std::string_view name = trimmed(argument);
    fileReasonDef whyNot;
    const std::optional<fileBytes> bytes = loadNamedFile(name, modelPath, loadFile, &whyNot);
    if (!bytes) {
        // The name is recorded even without a hook to tell.
        if (library.librariesLeftOut.emplace(name).second && hooks.fileLeftOut) {
            hooks.fileLeftOut(namedFileKind::materialLibrary, std::string(name), whyNot);
        }
        return;
    }
    wobjMaterialDef* current = nullptr;
    for (std::string_view text = asText(*bytes); !text.empty();) {
        std::string_view line = takeLine(text);
        const std::string_view key = takeWord(line);
        if (key == "newmtl") {
            // A repeated name starts again from the defaults. The pointer survives later
            // insertions, as map elements do not move.
            current = &library.materials[wobjCleanLine(line)];
            *current = {};
        } else if (current != nullptr && key == "Kd") {
            setMaterialColor(current->material, parseColor(line));
        } else if (current != nullptr && (key == "map_Kd" || key == "map_")) {
            setTexture(library, *current, imageNamed(library, trimmed(line), modelPath, hooks));
        }
    }
}

wobjMaterialDef findWObjMaterial(const wobjLibraryDef& library, std::string_view argument) {
    const auto found = library.materials.find(wobjCleanLine(argument));
    return found != library.materials.end() ? found->second : wobjMaterialDef{};
}

std::optional<std::string> wobjMaterialLeftOut(const wobjLibraryDef& library, std::string_view argument) {
    std::string name = wobjCleanLine(argument);
    const bool isKnown = name.empty() || name == "mat_default" || library.materials.contains(name);
    return isKnown ? std::nullopt : std::optional(std::move(name));
}

} // namespace vandrel

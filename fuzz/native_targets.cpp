/*
 * Tries the program's own file formats, its font reader and its expression parser on arbitrary
 * bytes. Documents, paths and palettes arrive as a chunk, whose payload is unwrapped before the
 * reader sees it; the other inputs go to their readers whole. What is accepted is then used as the
 * program would use it: drawn, repaired, posed, built upon or written again. Refused input passes,
 * so a failure is a crash, an unsound mesh after repair, or an expression whose value and fault
 * contradict each other.
 */
#include "document/editing/builders.h"
#include "document/editing/groups.h"
#include "document/files/document_file.h"
#include "document/files/object_file.h"
#include "fuzz/mesh_trial.h"
#include "fuzz/targets.h"
#include "generators/blob/blob_files.h"
#include "generators/surface/expression.h"
#include "generators/text/text_mesh.h"
#include "render3d/mesh/mesh_repair.h"
#include "render3d/mesh/object_chunk.h"
#include "support/base/scratch_dir.h"
#include "support/document/sample_document.h"
#include "support/generators/tiny_font.h"
#include "support/render3d/sample_meshes.h"

namespace vandrel {
namespace {

using seedList = std::vector<std::string>;

template <class Write, class T>
std::string chunkBytes(Write write, const T& value) {
    byteWriter out;
    write(out, value);
    // Made into a string of its own before the writer goes out of scope.
    return std::string(asText(out.written()));
}

/// Hands the payload of the leading chunk to `use`, if there is one.
template <class Use>
void withPayload(byteSpan bytes, Use use) {
    byteReader in(bytes);
    // Bytes that do not start with a readable chunk pass untried, and whatever follows the first
    // chunk is not looked at.
    if (std::optional<chunkDef> chunk = readChunk(in)) {
        use(chunk->payload);
    }
}

/// Our own files store planes and edges, which are taken as they are; all else must be sound.
void tryStoredMesh(obj3dDef& mesh) {
    // Drawn first, so that the renderers meet the mesh just as it was stored. It has to be sound
    // only after `initObj3d` and `repairObj3d`, in that order.
    drawMesh(mesh);
    initObj3d(mesh);
    repairObj3d(mesh);
    requireSound(mesh);
}

/// One small document for each sample object.
seedList documentSeeds() {
    edit3dDef everything;
    fillWithEverything(everything);
    seedList seeds;
    // Each object is copied into a document of its own, which keeps a seed small and its changes
    // within one object.
    for (const auto& [object, id] : everything.objects) {
        edit3dDef single;
        edit3dAddObject(single, dupEditObj3d(object));
        seeds.push_back(documentBytes(single));
    }
    return seeds;
}

void tryObject(editObj3dDef& object) {
    std::ignore = unmerge3dObjects(object);
    tryStoredMesh(object.mesh);
    // Weights are normalised before any pose is made from them.
    bone3dNormalizeWeights(object.mesh, object.skeleton);
    for (const sequence3dDef& sequence : object.sequences) {
        for (const keyframeDef& keyframe : sequence.keyframes) {
            // Each keyframe is blended halfway with the first of its sequence, the first one with
            // itself. `front` is reached only inside the loop, so a sequence without keyframes
            // never gets there.
            editObj3dPose(object, keyframeLerp(keyframe, sequence.keyframes.front(), 0.5F, object.skeleton));
        }
    }
}

void readDocument(byteSpan bytes) {
    withPayload(bytes, [](byteReader& payload) {
        edit3dDef document;
        if (read3dEditChunk(payload, document)) {
            for (auto& [object, id] : document.objects) {
                tryObject(object);
            }
            // Written after the trials, so the writer meets the objects as those left them. The
            // bytes are dropped; getting through is the test.
            std::ignore = documentBytes(document);
        }
    });
}

seedList objectSeeds() {
    const obj3dPtr cube = sampleCube();
    applySampleTexture(*cube, sampleTexture(0xFF0000, 0x00FF00, 6));
    return {chunkBytes(write3dObjectChunk, *cube), legacyObjectBytes(0), legacyObjectBytes(1),
            legacyObjectBytes(2)};
}

void readObject(byteSpan bytes) {
    if (const obj3dPtr mesh = decode3dObject(bytes)) {
        tryStoredMesh(*mesh);
    }
}

/// Builds on a path that was read, with the other path left at a default.
template <class ReadPath>
void buildOnPath(byteSpan bytes, ReadPath readPath) {
    edit3dDef document;
    document.path2d.polygon.points = {{0, 0}, {4, 0}, {0, 4}};
    document.path3d.polygon.points = {{.local = {0, 0, 0}}, {.local = {0, 0, 5}}};
    withPayload(bytes, [&](byteReader& payload) {
        if (readPath(payload, document)) {
            // The three builders share one document, and none runs when the path was refused.
            modelerNewRotate(document);
            modelerNewExtrude(document, true);
            modelerNewSkin(document);
        }
    });
}

void readPath2d(byteSpan bytes) {
    buildOnPath(bytes, [](byteReader& in, edit3dDef& to) {
        return readInto(to.path2d.polygon, readPolygon2dChunk(in));
    });
}

void readPath3d(byteSpan bytes) {
    buildOnPath(bytes, [](byteReader& in, edit3dDef& to) {
        return readInto(to.path3d.polygon, readPolygon3dChunk(in));
    });
}

void readPalette(byteSpan bytes) {
    withPayload(bytes, [](byteReader& payload) {
        if (const std::optional<paletteObjDef> ramp = readPaletteObjChunk(payload)) {
            std::ignore = paletteObjToPalette(*ramp);
        }
    });
}

void readBlobText(byteSpan bytes) {
    putFile("input.blb", asText(bytes));
    if (const std::optional<blobDef> blob = readBlobFile("input.blb")) {
        const auto [min, max] = blobExtent(*blob);
        edit3dDef document;
        // The last argument is an eighth of the diagonal of the extent, so it grows with the blob:
        // an extent of 3 by 4 by 12 has a diagonal of 13 and gives 1.625.
        modelerNewBolb(document, *blob, vectorLen(max - min) / 8);
    }
}

void readFont(byteSpan bytes) {
    const std::optional<ttfFontDef> font = readTtfFont(bytes);
    // The text has a repeated letter, a space and a character beyond ASCII. An unreadable font and
    // a null text both pass.
    if (const obj3dPtr text = font ? ttfGetStringObj3d(*font, U"A A\u00FF", 2, 0.01F) : nullptr) {
        drawMesh(*text);
    }
}

/// A text is read to a value, or told faulty at a place within it or just past its end.
void readExpression(byteSpan bytes) {
    // Every name has a value, its own length, so `x` is worth 1 and no name is unknown.
    const variableFunc nameLength = [](std::string_view name) { return name.size(); };
    const std::string_view text = asText(bytes);
    const std::optional<expressionFaultDef> fault = expressionFault(text, nameLength);
    // The two sides are equal when there is both a value and a fault, or neither, and each case is
    // wrong. A fault in a text of 3 characters may lie at 0 to 4.
    if (evaluate(text, nameLength).has_value() == fault.has_value() ||
        (fault && (fault->position < 0 || fault->position > countOf(text) + 1))) {
        std::abort();
    }
}

} // namespace

// Seeds are given as functions, so building this list makes none of them.
std::vector<fuzzTargetDef> nativeTargets() {
    return {
        {"3de", documentSeeds, readDocument},
        {"3do", objectSeeds, readObject},
        {"p2d",
         [] {
             return seedList{chunkBytes(writePolygon2dChunk, polygon2dDef{{{0, 0}, {5, 1}, {2, 2}, {1, 5}}})};
         },
         readPath2d},
        {"p3d",
         [] {
             return seedList{chunkBytes(writePolygon3dChunk, polygon3dDef{{{{0, 0, 0}}, {{1, 2, 3}}}})};
         },
         readPath3d},
        {"pal", [] { return seedList{chunkBytes(writePaletteObjChunk, paletteObjDef{})}; }, readPalette},
        {"blb", [] { return seedList{"; two balls\n0.5\n0 0 0 2 10\n8 0 0 2 6\n"}; }, readBlobText},
        {"ttf",
         [] {
             return seedList{tinyFont(0), tinyFont(4), tinyFont(6)};
         },
         readFont},
        {"expression", [] { return seedList{"sin(x) * 2 ^ -y + sqrt 4 / (1.5e2 - pi) % 3"}; },
         readExpression},
    };
}

} // namespace vandrel

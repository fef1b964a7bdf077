/*
 * Saves a plant as one chunk and reads it back. The payload opens with the seed, followed by
 * nested chunks for the branches, the parameters, each rule and each symbol. Every writer has a
 * reader that must take the plain fields in the same order and width, since only the nested chunks
 * carry tags. Reading fills one record part by part through the partReaders table, and a part that
 * fails makes the whole plant none.
 */
#include "generators/plant/lsystem_chunk.h"

#include "render3d/math/math_chunks.h"
#include "render3d/mesh/object_chunk.h"
#include "render3d/texture/midmap.h"

namespace vandrel {
namespace {

constexpr chunkTag branchTag = "lsysbran";
constexpr chunkTag paramTag = "lsyspara";
constexpr chunkTag ruleTag = "lsysrule";
constexpr chunkTag symbolTag = "lsyssymb";
constexpr chunkTag directionTag = "lsyssymd";
constexpr chunkTag originTag = "lsyssymo";

void writeLsystemBranchChunk(byteWriter& out, const lsystemDef& lsystem) {
    writeChunk(out, branchTag, [&] {
        out.f32(lsystem.length);
        out.i32(lsystem.lengthVariation);
        out.i32(lsystem.lengthRandom);
        out.f32(lsystem.diameter);
        out.i32(lsystem.diameterVariation);
        out.i32(lsystem.diameterRandom);
        out.u32(lsystem.color);
        // The texture is a nested chunk after the plain fields, so its absence needs no flag: the
        // reader then leaves the pointer null.
        if (lsystem.texture) {
            writeMidmapChunk(out, lsystem.texture.get());
        }
    });
}

void writeLsystemParamChunk(byteWriter& out, const lsystemDef& lsystem) {
    writeChunk(out, paramTag, [&] {
        out.f32(lsystem.deltaAngle);
        out.i32(lsystem.angleRandom);
        out.i32(lsystem.generations);
        // A new record has an empty axiom already, so leaving the chunk out reads back the same.
        if (!lsystem.axiom.empty()) {
            writeStringChunk(out, lsystem.axiom);
        }
    });
}

void writeLsystemRuleChunk(byteWriter& out, const lsystemRuleDef& rule) {
    writeChunk(out, ruleTag, [&] {
        out.u8(rule.predecessor);
        writeStringChunk(out, rule.successor);
    });
}

void writeLsystemSymbolChunk(byteWriter& out, const lsystemSymbolDef& symbol) {
    writeChunk(out, symbolTag, [&] {
        out.u8(symbol.symbol);
        write3dObjectChunk(out, symbol.object);
        writeChunk(out, directionTag, [&] { write3dVectorChunk(out, symbol.direction); });
        writeChunk(out, originTag, [&] { write3dVectorChunk(out, symbol.origin); });
    });
}

// Other tags answer true and are passed over. Without a string chunk `text` keeps the value it
// had, and of several the last one counts.
bool readNestedString(byteReader& payload, std::string& text) {
    return walkChunks(payload, [&](chunkDef& chunk) {
        if (chunk.is(stringTag)) {
            text = readStringChunk(chunk.payload);
        }
        return true;
    });
}

bool readNestedVector(byteReader& payload, vector3dDef& vector) {
    return walkChunks(payload, [&](chunkDef& chunk) {
        // True for a foreign tag, otherwise whether the vector could be read.
        return !chunk.is(vector3dTag) || readInto(vector, read3dVectorChunk(chunk.payload));
    });
}

bool readLsystemBranchChunk(byteReader& payload, lsystemDef& lsystem) {
    // These reads mirror writeLsystemBranchChunk field by field; a swap would shift or mix up the
    // values without any error here. They must also come before walkChunks, which takes the rest
    // of the payload as chunks.
    lsystem.length = payload.f32();
    lsystem.lengthVariation = payload.i32();
    lsystem.lengthRandom = payload.i32();
    lsystem.diameter = payload.f32();
    lsystem.diameterVariation = payload.i32();
    lsystem.diameterRandom = payload.i32();
    lsystem.color = payload.u32();
    return walkChunks(payload, [&](chunkDef& chunk) {
        if (chunk.is(midmapTag)) {
            lsystem.texture = readMidmapChunk(chunk.payload);
        }
        return true;
    });
}

bool readLsystemParamChunk(byteReader& payload, lsystemDef& lsystem) {
    lsystem.deltaAngle = payload.f32();
    lsystem.angleRandom = payload.i32();
    lsystem.generations = payload.i32();
    return readNestedString(payload, lsystem.axiom);
}

bool readLsystemRuleChunk(byteReader& payload, lsystemDef& lsystem) {
    // The rule is added with an empty successor first, so that the nested string can be read
    // straight into the entry at the back.
    lsystemAddRule(lsystem, static_cast<char>(payload.u8()), "");
    return readNestedString(payload, lsystem.rules.back().successor);
}

/// A symbol without an object is dropped.
bool readLsystemSymbolChunk(byteReader& payload, lsystemDef& lsystem) {
    lsystemSymbolDef symbol = {.symbol = static_cast<char>(payload.u8())};
    obj3dPtr object;
    const bool isWhole = walkChunks(payload, [&](chunkDef& chunk) {
        if (chunk.is(object3dTag)) {
            object = read3dObjectChunk(chunk.payload);
            // A null object ends the symbol as a failure, unlike a missing object chunk, which
            // only drops the symbol.
            return object != nullptr;
        }
        if (chunk.is(originTag)) {
            return readNestedVector(chunk.payload, symbol.origin);
        }
        return !chunk.is(directionTag) || readNestedVector(chunk.payload, symbol.direction);
    });
    // Tested after the walk because the object, origin and direction may come in any order.
    if (object) {
        symbol.object = std::move(*object);
        lsystemAddSymbol(lsystem, std::move(symbol));
    }
    return isWhole;
}

// Ties a tag to the function that reads its payload into the record.
struct partReaderDef {
    chunkTag tag;
    bool (*read)(byteReader& payload, lsystemDef& lsystem);
};

// A new kind of part needs a line here as well as a call in writeLsystemChunk.
constexpr partReaderDef partReaders[] = {
    {.tag = branchTag, .read = readLsystemBranchChunk},
    {.tag = paramTag, .read = readLsystemParamChunk},
    {.tag = ruleTag, .read = readLsystemRuleChunk},
    {.tag = symbolTag, .read = readLsystemSymbolChunk},
};

} // namespace

void writeLsystemChunk(byteWriter& out, const lsystemDef& lsystem) {
    writeChunk(out, lsystemTag, [&] {
        out.u32(lsystem.seed);
        writeLsystemBranchChunk(out, lsystem);
        writeLsystemParamChunk(out, lsystem);
        // The order of the rules matters, since the first one for a character wins; reading
        // appends them in the order written here. The same holds for the symbols.
        for (const lsystemRuleDef& rule : lsystem.rules) {
            writeLsystemRuleChunk(out, rule);
        }
        for (const lsystemSymbolDef& symbol : lsystem.symbols) {
            writeLsystemSymbolChunk(out, symbol);
        }
    });
}

std::optional<lsystemDef> readLsystemChunk(byteReader& payload) {
    lsystemDef lsystem = {.seed = payload.u32()};
    const bool isWhole = walkChunks(payload, [&](chunkDef& chunk) {
        // An entry with another tag counts as passed, so all_of goes on to the matching one and
        // stops at a failed read. A chunk that matches no entry is ignored.
        return std::ranges::all_of(partReaders, [&](const partReaderDef& part) {
            return !chunk.is(part.tag) || part.read(chunk.payload, lsystem);
        });
    });
    return isWhole ? std::optional(std::move(lsystem)) : std::nullopt;
}

} // namespace vandrel

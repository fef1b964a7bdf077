/*
 * Stores the tree of sources that an object was built from as nested chunks, and reads it back. A
 * record starts with its kind, followed by one chunk for each source it has and then by its child
 * records, one level deeper. The reader goes by tags and not by order, so a source that was absent
 * on writing simply stays absent. Damage in a chunk refuses the whole tree, while a record whose
 * sources do not suffice for its kind is kept as an imported one.
 */
#include "document/files/construction_chunk.h"

#include "document/files/wrapped_chunks.h"
#include "generators/blob/blob_files.h"
#include "generators/plant/lsystem_chunk.h"
#include "generators/terrain/heightfield_chunk.h"

namespace vandrel {
namespace {

constexpr chunkTag path2dTag = "csgpol2d";
constexpr chunkTag path3dTag = "csgpol3d";
constexpr chunkTag controlPointsTag = "ctrlpts ";
constexpr chunkTag mergeTag = "csgmerge";
constexpr chunkTag mergeRowTag = "csgmrgob";

// Serves flat and spatial paths alike, with the polygon's writer passed in. The spline flag comes
// first and takes a full 32 bits, and the polygon follows as a chunk of its own. An absent path
// writes nothing.
template <class Polygon, class WritePolygon>
void writePathChunk(byteWriter& out, chunkTag tag, const std::optional<drawnPathDef<Polygon>>& path,
                    WritePolygon writePolygon) {
    if (path) {
        writeChunk(out, tag, [&] {
            out.u32(path->isSpline ? 1 : 0);
            writePolygon(out, path->polygon);
        });
    }
}

template <class Source, class Write>
void writeIfPresent(byteWriter& out, const std::optional<Source>& source, Write write) {
    if (source) {
        write(out, *source);
    }
}

void writeCsg3dCtrlPointsChunk(byteWriter& out, std::span<const vector3dDef> points) {
    writeChunk(out, controlPointsTag, [&] {
        out.i32(countOf(points));
        for (const vector3dDef point : points) {
            writeVector(out, point);
        }
    });
}

/// The counts of a row in the order of its chunk.
std::array<int, 5> countsOf(const mergeRowDef& row) {
    // readCsg3dMergeChunk fills the members of a row in the order they are declared, so that order
    // and this one have to agree.
    return {row.nbVertex, row.nbNormal, row.nbFace, row.nbTexture, row.nbSeg};
}

void writeCsg3dMergeChunk(byteWriter& out, const csg3dMergeDef& rows) {
    writeChunk(out, mergeTag, [&] {
        out.i32(countOf(rows));
        for (const mergeRowDef& row : rows) {
            writeChunk(out, mergeRowTag, [&] {
                for (const int count : countsOf(row)) {
                    out.i32(count);
                }
            });
        }
    });
}

void writeRecord(byteWriter& out, const csg3dDef& record, int depth) {
    // The limit is the one that readRecord applies, so a tree too deep to load fails the write.
    // Returning before the chunk is opened also ends the recursion.
    if (depth > maxChunkDepth) {
        out.fail();
        return;
    }
    writeChunk(out, csg3dTag, [&] {
        out.i32(static_cast<int>(record.kind));
        writeStringChunk(out, record.name);
        write3dMatrixChunk(out, record.matrix);
        writePathChunk(out, path2dTag, record.path2d, writePolygon2dChunk);
        writePathChunk(out, path3dTag, record.path3d, writePolygon3dChunk);
        writeIfPresent(out, record.heightfield, writeHeightfieldChunk);
        writeIfPresent(out, record.blob, write3dBlobChunk);
        if (!record.controlPoints.empty()) {
            writeCsg3dCtrlPointsChunk(out, record.controlPoints);
        }
        writeIfPresent(out, record.lsystem, writeLsystemChunk);
        writeIfPresent(out, record.equation, writeEquation3dChunk);
        writeIfPresent(out, record.merge, writeCsg3dMergeChunk);
        for (const csg3dDef& child : record.children) {
            writeRecord(out, child, depth + 1);
        }
    });
}

/// A path without points counts as none.
template <class Polygon, class ReadPolygon>
bool readPathChunk(byteReader& in, chunkTag polygonTag, std::optional<drawnPathDef<Polygon>>& path,
                   ReadPolygon readPolygon) {
    // The path is made present before anything is known about its points, so that the walk has a
    // polygon to fill. A chunk without a polygon leaves the points empty and is reset below.
    path = {.isSpline = in.u32() != 0};
    const bool whole = walkChunks(in, [&](chunkDef& chunk) {
        return !chunk.is(polygonTag) || readInto(path->polygon, readPolygon(chunk.payload));
    });
    if (path->polygon.points.empty()) {
        path.reset();
    }
    return whole;
}

bool readCsg3dCtrlPointsChunk(byteReader& in, trackedVector<vector3dDef>& points) {
    const int count = in.i32();
    // A point takes 12 bytes, three floats. The test comes before the resize because the count is
    // whatever the file says.
    if (!in.holds(count, 12)) {
        return false;
    }
    points.resize(count);
    std::ranges::generate(points, [&] { return readVector(in); });
    return true;
}

/// Whether no count is below 0 and each column adds up to an int, as in the rows of any mesh, so that
/// whatever walks the rows may sum them.
bool rowsCanBeSummed(const csg3dMergeDef& rows) {
    std::array<std::int64_t, 5> sums = {};
    for (const mergeRowDef& row : rows) {
        const std::array<int, 5> counts = countsOf(row);
        for (std::size_t column = 0; column < counts.size(); ++column) {
            sums[column] += counts[column];
            // The sums are 64 bits wide and tested after each addition, so they cannot overflow
            // themselves. Two rows with 2000000000 and 500000000 in one column give 2500000000,
            // which is above 2147483647, and the rows are refused.
            if (counts[column] < 0 || sums[column] > std::numeric_limits<int>::max()) {
                return false;
            }
        }
    }
    return true;
}

/// Rows that no mesh can have are forgotten: the group keeps its mesh and no longer comes apart.
bool readCsg3dMergeChunk(byteReader& in, std::optional<csg3dMergeDef>& merge) {
    const int count = in.i32();
    csg3dMergeDef rows;
    const bool whole = walkChunks(in, [&](chunkDef& chunk) {
        byteReader& row = chunk.payload;
        // Rows past the stored count are ignored, and a count of 0 or less takes none. Fewer rows
        // than the count are accepted as they are.
        if (chunk.is(mergeRowTag) && countOf(rows) < count) {
            rows.push_back({row.i32(), row.i32(), row.i32(), row.i32(), row.i32()});
        }
        return true;
    });
    // Rows that fail the test clear only the merge table. The result still tells just whether the
    // chunk could be walked, so the rest of the record survives.
    merge = rowsCanBeSummed(rows) ? std::optional(std::move(rows)) : std::nullopt;
    return whole;
}

// Comes last in the chain of tag tests, so a tag that none of them knows ends in true here and is
// skipped.
bool readGeneratorSource(chunkDef& chunk, csg3dDef& record) {
    if (chunk.is(heightfieldTag)) {
        return readInto(record.heightfield, readHeightfieldChunk(chunk.payload));
    }
    if (chunk.is(blob3dTag)) {
        return readInto(record.blob, read3dBlobChunk(chunk.payload));
    }
    if (chunk.is(lsystemTag)) {
        return readInto(record.lsystem, readLsystemChunk(chunk.payload));
    }
    return !chunk.is(equation3dTag) || readInto(record.equation, readEquation3dChunk(chunk.payload));
}

bool readRecordField(chunkDef& chunk, csg3dDef& record) {
    byteReader& in = chunk.payload;
    if (chunk.is(stringTag)) {
        record.name = readStringChunk(in);
        return true;
    }
    if (chunk.is(matrix3dTag)) {
        return readInto(record.matrix, read3dMatrixChunk(in));
    }
    if (chunk.is(path2dTag)) {
        return readPathChunk(in, polygon2dTag, record.path2d, readPolygon2dChunk);
    }
    if (chunk.is(path3dTag)) {
        return readPathChunk(in, polygon3dTag, record.path3d, readPolygon3dChunk);
    }
    if (chunk.is(controlPointsTag)) {
        return readCsg3dCtrlPointsChunk(in, record.controlPoints);
    }
    return chunk.is(mergeTag) ? readCsg3dMergeChunk(in, record.merge) : readGeneratorSource(chunk, record);
}

bool readRecord(byteReader& in, csg3dDef& record, int depth) {
    record.kind = static_cast<csgKind>(in.i32());
    const bool whole = depth <= maxChunkDepth && walkChunks(in, [&](chunkDef& chunk) {
                           // The nested call grows only the new child's own list, so the reference
                           // from emplace_back stays valid while it runs. The depth is tested
                           // before the walk, so a record beyond the limit is not entered.
                           return chunk.is(csg3dTag)
                                      ? readRecord(chunk.payload, record.children.emplace_back(), depth + 1)
                                      : readRecordField(chunk, record);
                       });
    // This has to wait until the walk is over, because the sources may come in any order. Children
    // are settled before their parent, since each nested call ends with the same test.
    if (!csg3dHasSources(record)) {
        record.kind = csgKind::imported;
    }
    return whole;
}

} // namespace

void writeCsg3dChunk(byteWriter& out, const csg3dDef& record) {
    writeRecord(out, record, 0);
}

std::optional<csg3dDef> readCsg3dChunk(byteReader& payload) {
    csg3dDef record;
    return readRecord(payload, record, 0) ? std::optional(std::move(record)) : std::nullopt;
}

} // namespace vandrel

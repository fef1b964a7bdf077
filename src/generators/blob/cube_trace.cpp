/*
 * Works out, for each of the 256 ways in which a cube's corners can be inside or outside, the
 * polygons that part them. A polygon is traced from one crossed edge to the next, each step going
 * over one face of the cube, until it meets an edge already used. The edge and face tables refer
 * to each other by position, so a change of order in one must be carried into the others.
 */
#include "generators/blob/cube_trace.h"

#include <algorithm>
#include <bitset>

namespace vandrel {
namespace {

constexpr int edgeCount = 12;
using cornerSet = std::bitset<8>;

constexpr cubeEdgeDef blobEdgeVertex[edgeCount] = {{0, 1}, {0, 2}, {0, 4}, {1, 5}, {1, 3}, {5, 7},
                                                   {4, 5}, {4, 6}, {2, 3}, {3, 7}, {6, 7}, {2, 6}};
constexpr int blobEdgeFace[edgeCount][2] = {{3, 5}, {0, 3}, {0, 5}, {2, 5}, {2, 3}, {1, 2},
                                            {1, 5}, {0, 1}, {3, 4}, {2, 4}, {1, 4}, {0, 4}};
/// Which of an edge's faces to walk on when its first corner is the inside one; this fixes the winding.
constexpr int blobEdgeScanFace[edgeCount] = {0, 0, 1, 0, 1, 1, 1, 1, 1, 1, 0, 0};
/// In order around each face.
constexpr std::array<int, 4> blobFaceEdge[] = {{1, 2, 7, 11}, {7, 6, 5, 10},  {5, 3, 4, 9},
                                               {4, 0, 1, 8},  {8, 11, 10, 9}, {2, 6, 3, 0}};

bool isCrossed(int edge, cornerSet inside) {
    return inside[blobEdgeVertex[edge][0]] != inside[blobEdgeVertex[edge][1]];
}

/// Walks around a face of the crossed `edge`, past its outside corners, to the next crossed edge.
int nextCrossedEdge(int edge, cornerSet inside) {
    const int insideEnd = inside[blobEdgeVertex[edge][0]] ? 0 : 1;
    const int insideCorner = blobEdgeVertex[edge][insideEnd];
    const auto& around = blobFaceEdge[blobEdgeFace[edge][blobEdgeScanFace[edge] ^ insideEnd]];

    auto position = std::ranges::find(around, edge) - around.begin();
    const cubeEdgeDef& following = blobEdgeVertex[around[(position + 1) % 4]];
    // In a ring of four, three steps on are one step back. The walk passes the outside corner
    // first, so on a face with all four edges crossed each outside corner is cut off and the
    // inside ones stay joined.
    const int stride = following[0] == insideCorner || following[1] == insideCorner ? 3 : 1;
    do {
        // Around a face the number of crossed edges is even, so another one is found before the
        // ring closes.
        position = (position + stride) % 4;
    } while (!isCrossed(around[position], inside));
    return around[position];
}

std::vector<cubePolygonDef> tracePolygons(cornerSet inside) {
    std::vector<cubePolygonDef> polygons;
    std::bitset<edgeCount> used;
    // With only corner 0 inside, the trace takes edges 0, 1 and 2 and stops on meeting 0 again.
    // With corner 7 inside as well, edge 5 is still unused and starts a second polygon.
    for (int start = 0; start < edgeCount; ++start) {
        if (isCrossed(start, inside) && !used[start]) {
            cubePolygonDef& polygon = polygons.emplace_back();
            for (int edge = start; !used[edge]; edge = nextCrossedEdge(edge, inside)) {
                used.set(edge);
                polygon.push_back(blobEdgeVertex[edge]);
            }
        }
    }
    return polygons;
}

} // namespace

const std::vector<cubePolygonDef>& cubePolygons(std::uint8_t insideCorners) {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const auto table = [] {
        std::array<std::vector<cubePolygonDef>, 256> cases;
        for (std::size_t inside = 0; inside < cases.size(); ++inside) {
            cases[inside] = tracePolygons(inside);
        }
        return cases;
    }();
    return table[insideCorners];
}

} // namespace vandrel

/*
 * Gives faces their texels by projecting corner positions onto a plane, a cylinder or a sphere, or
 * by laying a single face out flat. The plane and cylinder versions first build a frame of unit
 * directions, leave the mesh alone if there is none, then find the texture's slot, measure the
 * listed faces together for a common scale and write texels face by face. The sphere version needs
 * no frame and works on the whole mesh. Listed face numbers are used as indexes unchecked, so they
 * must exist in the mesh.
 */
#include "geometry/operations/texture_projection.h"

#include "base/core/fixed.h"
#include "geometry/queries/incidence.h"
#include "geometry/queries/tests_3d.h"
#include "render3d/texture/midmap.h"

#include <limits>
#include <optional>

namespace vandrel {
namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();

/// A projection with unit directions, and the size of its texture.
struct frameDef {
    vector3dDef normal;
    // May lean along the normal; only `right` is sure to be perpendicular to both.
    vector3dDef up;
    vector3dDef right;
    vector3dDef origin;
    float scale = 1;
    int width = 0;
    int height = 0;

    /// From the origin along the normal.
    [[nodiscard]] float heightOf(vector3dDef point) const { return vectorDot(point - origin, normal); }
    [[nodiscard]] vector3dDef onPlane(vector3dDef point) const { return point - normal * heightOf(point); }
    [[nodiscard]] vector3dDef radialOf(vector3dDef point) const {
        return vectorNorm(point - origin - normal * heightOf(point));
    }
};

// Starts inside out, so the first value included sets both ends. A range that got no value has an
// extent of minus infinity, which fails the tests for a positive extent.
struct rangeDef {
    float low = infinity;
    float high = -infinity;

    void include(float value) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    [[nodiscard]] float extent() const { return high - low; }
    [[nodiscard]] float wholeExtent() const { return std::trunc(high) - std::trunc(low); }
};

/// None when there is nothing to project, or the up vector gives no direction across the normal.
std::optional<frameDef> projectionFrame(const midmapPtr& texture, std::span<const int> faces,
                                        const textureProjectionDef& projection) {
    // Within about 2.6 degrees of the normal, in either sense, `up` is too close to parallel for
    // the cross product below to give a dependable `right`.
    constexpr float mostParallel = 0.999F;
    const vector3dDef normal = vectorNorm(projection.normal);
    const vector3dDef up = vectorNorm(projection.up);
    if (!texture || faces.empty() || std::abs(vectorDot(normal, up)) > mostParallel) {
        return std::nullopt;
    }
    return frameDef{.normal = normal,
                    .up = up,
                    .right = vectorNorm(vectorCross(normal, up)),
                    .origin = projection.origin,
                    .scale = std::max(projection.scale, 0.0F),
                    .width = texture->width(),
                    .height = texture->height()};
}

/// Gives `face` the texture of `slot`, with `texelAt(position)` at each corner.
template <class TexelAt>
void textureFace(const obj3dDef& obj, face3dDef& face, int slot, TexelAt texelAt) {
    face.textureNumber = slot;
    face.drawFunc = drawMode::texture;
    // Old texels go first, so that texturing a face again still leaves one texel for each corner,
    // in the same order.
    face.texturePos.clear();
    for (const int vertex : face.vertexIndexes) {
        face.texturePos.push_back(texelAt(obj.vertices[vertex].local));
    }
}

template <class Visit>
void forEachCorner(const obj3dDef& obj, std::span<const int> faces, Visit visit) {
    for (const int face : faces) {
        for (const int vertex : obj.faces[face].vertexIndexes) {
            visit(obj.vertices[vertex].local);
        }
    }
}

/// The texel `offset` from the middle of a side of `size` texels, held at its ends.
int texelFromCentre(float offset, int size) {
    // The sum is made in 64 bits because a far offset could overflow an int. With 256 texels, an
    // offset of 10 gives 138, and 200 gives 328, which is held at 255.
    return insideDomain(saturate(std::int64_t{size / 2} + toInt(offset)), 0, size - 1);
}

/// The texels per unit at which the faces fill the texture along the tighter axis. Extents count in whole
/// units unless the faces are smaller than that; faces without any extent get 0.
float planeFit(const obj3dDef& obj, std::span<const int> faces, const frameDef& frame) {
    rangeDef u;
    rangeDef v;
    forEachCorner(obj, faces, [&](vector3dDef point) {
        u.include(vectorDot(frame.up, frame.onPlane(point)));
        v.include(vectorDot(frame.right, frame.onPlane(point)));
    });
    // An axis without extent counts as infinitely loose, so the other one decides. For a 256 by
    // 256 texture and faces of 10 by 20 units the fits are 25.6 and 12.8, and 12.8 is used. If
    // both whole extents are 0, the real ones are taken instead.
    const bool tiny = u.wholeExtent() == 0 && v.wholeExtent() == 0;
    const auto fitOf = [&](const rangeDef& range, int size) {
        const float extent = tiny ? range.extent() : range.wholeExtent();
        return extent > 0 ? static_cast<float>(size) / extent : infinity;
    };
    const float fit = std::min(fitOf(u, frame.width), fitOf(v, frame.height));
    return std::isfinite(fit) ? fit : 0;
}

/// In degrees, -180..180, counter-clockwise about `axis`; both directions are perpendicular to it.
float angleAround(vector3dDef axis, vector3dDef from, vector3dDef to) {
    const float cosine = vectorDot(from, to);
    // The arc cosine has no sign, so the side of `from` on which `to` lies supplies it. Exactly
    // opposite directions give 180, not -180, whatever rounding does to the cross product.
    const bool clockwise = cosine > -1 && vectorDot(to, vectorCross(axis, from)) < 0;
    return clockwise ? -floatArcCos(cosine) : floatArcCos(cosine);
}

/// The radial direction of the corner that lies farthest clockwise. Measuring a face from there keeps it in
/// one piece across the seam.
vector3dDef referenceRadial(const obj3dDef& obj, const face3dDef& face, const frameDef& frame) {
    const vector3dDef first = face.nbPoints() > 0 ? frame.radialOf(obj.cornerPosition(face, 0)) : frame.up;
    vector3dDef reference = first;
    // Starting at 0 keeps the first corner unless another lies clockwise of it. For corners at 10
    // and 350 degrees the second measures -20 and becomes the reference. This needs the corners to
    // lie within half a turn of the first.
    float smallest = 0;
    for (int corner = 1; corner < face.nbPoints(); ++corner) {
        const vector3dDef radial = frame.radialOf(obj.cornerPosition(face, corner));
        const float angle = angleAround(frame.normal, first, radial);
        if (angle < smallest) {
            smallest = angle;
            reference = radial;
        }
    }
    return reference;
}

/// Longitude and latitude of `offset` as fractions of a whole turn and a half turn.
std::pair<float, float> sphereCoordinates(vector3dDef offset) {
    // A point at the centre has no direction to normalize, so it gets a fixed coordinate.
    if (vectorLen(offset) == 0) {
        return {0.0F, 0.0F};
    }
    const vector3dDef direction = vectorNorm(offset);
    // Latitude counts from +z. Dividing x by the radius of the ring at that latitude leaves the
    // cosine of the longitude; at a pole the radius is 0 and the longitude is set to 0. The arc
    // cosine covers only half a turn, so y below 0 takes the other half: (0, -1, 0) gives 0.75 and
    // 0.5.
    const float latitude = floatArcCos(direction.z);
    const float ringRadius = floatSin(toInt(latitude));
    const float turn = ringRadius == 0 ? 0 : floatArcCos(direction.x / ringRadius) / 360;
    return {direction.y < 0 ? 1 - turn : turn, latitude / 180};
}

} // namespace

int textureSlot(obj3dDef& obj, const midmapPtr& texture) {
    const auto slot = static_cast<int>(std::ranges::find(obj.textures, texture) - obj.textures.begin());
    // An index equal to the count means not found, and it is also the index the appended texture
    // will have.
    if (slot == obj.nbTexture()) {
        obj.textures.push_back(texture);
    }
    return slot;
}

void textureFaceObj3d(obj3dDef& obj, const midmapPtr& texture, int faceIndex) {
    const std::optional<polygon2dDef> layout = faceToPolygon2d(obj, faceIndex);
    if (!layout) {
        return;
    }
    // This reference stays valid across `textureSlot`, which may grow the list of textures but not
    // the faces.
    face3dDef& face = obj.faces[faceIndex];
    face.textureNumber = textureSlot(obj, texture);
    face.drawFunc = drawMode::texture;
    face.texturePos.clear();
    // Scaling by the size less 1 puts a coordinate of 1 on the last texel rather than past it.
    for (const point2dDef point : layout->points) {
        face.texturePos.push_back({toInt(static_cast<float>(texture->width() - 1) * point.x),
                                   toInt(static_cast<float>(texture->height() - 1) * point.y)});
    }
}

void texturePlaneObj3d(obj3dDef& obj, const midmapPtr& texture, std::span<const int> faces,
                       const textureProjectionDef& projection) {
    const std::optional<frameDef> frame = projectionFrame(texture, faces, projection);
    if (!frame || obj.faces.empty()) {
        return;
    }
    const int slot = textureSlot(obj, texture);
    // One scale serves all the listed faces and both axes, so the picture is not stretched and
    // runs on from face to face.
    const float scale = frame->scale * planeFit(obj, faces, *frame);
    for (const int face : faces) {
        textureFace(obj, obj.faces[face], slot, [&](vector3dDef point) {
            const vector3dDef offset = frame->onPlane(point) - frame->origin;
            return texelDef{texelFromCentre(scale * vectorDot(frame->up, offset), frame->width),
                            texelFromCentre(scale * vectorDot(frame->right, offset), frame->height)};
        });
    }
}

void textureCylinderObj3d(obj3dDef& obj, const midmapPtr& texture, std::span<const int> faces,
                          const textureProjectionDef& projection) {
    constexpr float degreesAcrossTexture = 359;
    const std::optional<frameDef> frame = projectionFrame(texture, faces, projection);
    if (!frame || obj.faces.empty()) {
        return;
    }
    const int slot = textureSlot(obj, texture);
    rangeDef heights;
    forEachCorner(obj, faces, [&](vector3dDef point) { heights.include(frame->heightOf(point)); });
    // Heights of -2 to 2 on 65 rows give 16 rows per unit, which puts the ends on rows 0 and 64
    // when the middle is row 32. Faces without height get 0 and so the middle row.
    const float scale =
        heights.extent() > 0 ? frame->scale * static_cast<float>(frame->height - 1) / heights.extent() : 0;
    // The up vector itself may lean along the axis.
    const vector3dDef seam = vectorCross(frame->right, frame->normal);
    for (const int face : faces) {
        const vector3dDef reference = referenceRadial(obj, obj.faces[face], *frame);
        // The seam is `up` without its part along the normal. Angles from it are brought to
        // 0..360, so a face starting 10 degrees before the seam has a base of 350.
        const float fromSeam = angleAround(frame->normal, seam, reference);
        const float base = fromSeam < 0 ? fromSeam + 360 : fromSeam;
        textureFace(obj, obj.faces[face], slot, [&](vector3dDef point) {
            // Corners are measured from the reference and not from the seam, so they count on past
            // 360. On a texture 360 wide, corners at 350 and 10 degrees get u 350 and 370, which
            // keeps the face from being drawn backwards across the whole picture.
            const float angle = base + angleAround(frame->normal, reference, frame->radialOf(point));
            const int u = toInt(static_cast<float>(frame->width - 1) * angle / degreesAcrossTexture);
            return texelDef{std::max(u, 0), texelFromCentre(scale * frame->heightOf(point), frame->height)};
        });
    }
}

void textureSphereObj3d(obj3dDef& obj, const midmapPtr& texture) {
    if (!texture) {
        return;
    }
    const vector3dDef centre = obj3dBarycentre(obj);
    for (face3dDef& face : obj.faces) {
        textureFace(obj, face, 0, [&](vector3dDef point) {
            const auto [u, v] = sphereCoordinates(point - centre);
            return texelDef{toInt(u * static_cast<float>(texture->width())),
                            toInt(v * static_cast<float>(texture->height()))};
        });
    }
    // The faces above were all given slot 0, so this texture must be the first in the list.
    obj.textures = {texture};
}

std::vector<int> obj3dVertexOfFaceList(const obj3dDef& obj, std::span<const int> faces) {
    // Flags make repeated faces harmless, and scanning the vertices in order yields each one once,
    // ascending.
    std::vector<bool> isListed(obj.nbFace());
    for (const int face : faces) {
        isListed[face] = true;
    }
    const std::vector<bool> used = verticesOfFaces(obj, isListed);
    std::vector<int> vertices;
    for (int vertex = 0; vertex < obj.nbVertex(); ++vertex) {
        if (used[vertex]) {
            vertices.push_back(vertex);
        }
    }
    return vertices;
}

} // namespace vandrel

#include "render3d/raytrace/ray_tracer.h"

#include "base/core/worker_threads.h"
#include "base/draw/polygon.h"
#include "render3d/raytrace/face_tree.h"
#include "render3d/texture/midmap.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace vandrel {
namespace {

/// Red, green and blue on the scale 0..255, not limited until the pixel is stored.
using rayColorDef = vector3dDef;

constexpr float fullScale = 255;
constexpr float shadowRayOffset = 0.001F;
constexpr float faintestReflection = 1.0F / 256;

// Perfect mirrors never fade, and each level takes stack.
constexpr int deepestReflection = 2000;

rayColorDef channels(int r, int g, int b) {
    return {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)};
}

rayColorDef channels(rgbValue value) {
    return channels(redOf(value), greenOf(value), blueOf(value));
}

/// An overbright colour keeps its hue.
rgbValue storedPixel(rayColorDef color) {
    const float brightest = std::max({color.x, color.y, color.z});
    if (brightest > fullScale) {
        color = color * fullScale / brightest;
    }
    return packRgb(toInt(color.x), toInt(color.y), toInt(color.z));
}

/// Blends the four pixels around (x, y) of a raster or canvas. The last row and column repeat.
template <class Grid, class ToRgb>
rayColorDef sampleBilinear(const Grid& grid, float x, float y, ToRgb toRgb) {
    const int left = std::clamp(toInt(x), 0, grid.width - 1);
    const int top = std::clamp(toInt(y), 0, grid.height - 1);
    const int right = std::min(left + 1, grid.width - 1);
    const int bottom = std::min(top + 1, grid.height - 1);
    const float across = x - static_cast<float>(left);
    const float down = y - static_cast<float>(top);
    const auto at = [&](int column, int row) { return channels(toRgb(grid.at(column, row))); };
    return at(left, top) * ((1 - down) * (1 - across)) + at(right, top) * ((1 - down) * across) +
           at(left, bottom) * ((1 - across) * down) + at(right, bottom) * (across * down);
}

/// A quantity at the hit, from `atCorner(corner)`.
template <class AtCorner>
auto blendCorners(const rayHitDef& hit, AtCorner atCorner) {
    return (1 - hit.alpha - hit.beta) * atCorner(0) + hit.alpha * atCorner(hit.corner) +
           hit.beta * atCorner(hit.corner + 1);
}

/// The stored normal, blended over the corners of a smooth face; where that is nothing, as it is far from
/// the origin, the normal of the triangle hit.
vector3dDef rayHitNormal(const rayHitDef& hit) {
    const face3dDef& face = *hit.face;
    const bool isSmooth = face.normalIndexes.size() == face.nbPoints();
    const vector3dDef stored =
        isSmooth ? blendCorners(
                       hit, [&](int corner) { return hit.object->normals[face.normalIndexes[corner]].local; })
                 : face.normal.local;
    if (vectorDot(stored, stored) > 0) {
        return isSmooth ? vectorNorm(stored) : stored;
    }
    return hitTriangleNormal(hit).value_or(stored);
}

float wrappedTexel(const rayHitDef& hit, int texelDef::*axis, int size) {
    const auto period = static_cast<float>(size);
    const float position =
        blendCorners(hit, [&](int corner) { return static_cast<float>(hit.face->texturePos[corner].*axis); });
    const float rest = std::fmod(position, period);
    return rest < 0 ? rest + period : rest;
}

rayColorDef surfaceColor(const rayHitDef& hit) {
    const face3dDef& face = *hit.face;
    const midmapDef* texture = hit.object->textureOf(face);
    if (texture == nullptr || face.texturePos.size() != face.nbPoints()) {
        return channels(face.material.r, face.material.g, face.material.b);
    }
    const rayColorDef blend =
        sampleBilinear(texture->levels.front(), wrappedTexel(hit, &texelDef::u, texture->width()),
                       wrappedTexel(hit, &texelDef::v, texture->height()), colorToRgb);
    return {std::trunc(blend.x), std::trunc(blend.y), std::trunc(blend.z)};
}

rayColorDef rayBackground(const rayTraceSceneDef& scene, pointDef pixel, int depth) {
    if (scene.backgroundMode == backgroundKind::fixedColor) {
        return channels(scene.backgroundColor);
    }
    if (depth > 0) {
        return {};
    }
    const auto stretched = [](int position, int from, int to) {
        return static_cast<float>(position) / static_cast<float>(std::max(from - 1, 1)) *
               static_cast<float>(to - 1);
    };
    const rasterDef& picture = *scene.backgroundRaster;
    return sampleBilinear(picture, stretched(pixel.x, scene.output->width, picture.width),
                          stretched(pixel.y, scene.output->height, picture.height), std::identity());
}

/// Carries the colour of the light only, not that of the surface.
rayColorDef diffuseLight(const hitFinder& finder, const light3dDef& light, const rayHitDef& hit,
                         vector3dDef normal) {
    const vector3dDef toLight = light.position.local - hit.point;
    const vector3dDef direction = vectorNorm(toLight);
    const float cosine = vectorDot(direction, normal);
    const bool isLit = cosine > 0 && !finder.isBlocked({hit.point + shadowRayOffset * direction, direction},
                                                       vectorLen(toLight));
    if (!isLit) {
        return {};
    }
    const float diffuse = static_cast<float>(hit.face->material.diffuse) / fullScale;
    return channels(light.r, light.g, light.b) * light.intensity * cosine * diffuse;
}

/// The colour seen along `ray`. `weight` scales the ambient term and decides when reflections end.
rayColorDef rayCast(const rayTraceSceneDef& scene, const hitFinder& finder, pointDef pixel, const rayDef& ray,
                    float weight, int depth) {
    const std::optional<rayHitDef> hit = finder.nearestHit(ray);
    if (!hit) {
        return rayBackground(scene, pixel, depth);
    }
    const materialDef& material = hit->face->material;
    const vector3dDef normal = rayHitNormal(*hit);
    rayColorDef color = surfaceColor(*hit) * (static_cast<float>(material.ambient) * weight / fullScale);
    for (const light3dDef& light : scene.lights) {
        color += diffuseLight(finder, light, *hit, normal);
    }
    const auto specular = static_cast<float>(material.specular);
    const float mirrorWeight = specular * weight / fullScale;
    if (depth < std::min(scene.maxDepth, deepestReflection) && mirrorWeight >= faintestReflection) {
        const rayDef mirrored = {.origin = hit->point,
                                 .direction = ray.direction - 2 * vectorDot(ray.direction, normal) * normal,
                                 .leaving = hit->face};
        color += rayCast(scene, finder, pixel, mirrored, mirrorWeight, depth + 1) * (specular / fullScale);
    }
    return color;
}

rayDef primaryRay(const rayTraceSceneDef& scene, pointDef pixel) {
    const camera3dDef& camera = scene.camera;
    const rasterDef& output = *scene.output;
    const auto shorterSide = static_cast<float>(std::min(output.width, output.height));
    const int pixelsRight = pixel.x - output.width / 2;
    const int pixelsUp = output.height / 2 - pixel.y;
    const vector3dDef right = vectorCross(camera.up, camera.direction);
    return {camera.position, vectorNorm(scene.focal * camera.direction +
                                        static_cast<float>(pixelsRight) / shorterSide * right +
                                        static_cast<float>(pixelsUp) / shorterSide * camera.up)};
}

/// Reads the scene and the meshes only, so that any number of threads may call it at once.
rgbValue tracedPixel(const rayTraceSceneDef& scene, const hitFinder& finder, pointDef pixel) {
    return storedPixel(rayCast(scene, finder, pixel, primaryRay(scene, pixel), 1, 0));
}

void traceOnThisThread(rayTraceSceneDef& scene, const hitFinder& finder) {
    rasterDef& output = *scene.output;
    for (scene.y = 0; scene.y < output.height; ++scene.y) {
        for (scene.x = 0; scene.x < output.width; ++scene.x) {
            output.at(scene.x, scene.y) = tracedPixel(scene, finder, {scene.x, scene.y});
            if (scene.perPixel && !scene.perPixel(scene)) {
                return;
            }
        }
    }
}

/// Hands out the rows in order and learns which are stored, for threads that trace one row at a time.
class rowQueue {
public:
    explicit rowQueue(int count) : isDone(count, false) {}

    /// The next row to trace; none once all are taken or the work is stopped.
    [[nodiscard]] std::optional<int> take() {
        const int row = next.fetch_add(1);
        return row < countOf(isDone) && !isStopped() ? std::optional(row) : std::nullopt;
    }

    void finish(int row) {
        const std::scoped_lock hold(lock);
        isDone[row] = true;
        while (finished < countOf(isDone) && isDone[finished]) {
            ++finished;
        }
        if (finished == countOf(isDone)) {
            allDone.notify_all();
        }
    }

    /// How many rows from the top are stored, once all are or after `patience`. The pixels of those rows may
    /// then be read.
    [[nodiscard]] int awaitRows(std::chrono::milliseconds patience) {
        std::unique_lock hold(lock);
        allDone.wait_for(hold, patience, [this] { return finished == countOf(isDone); });
        return finished;
    }

    void stop() { stopped.store(true, std::memory_order_relaxed); }

    [[nodiscard]] bool isStopped() const { return stopped.load(std::memory_order_relaxed); }

private:
    std::atomic<int> next = 0;
    std::atomic<bool> stopped = false;
    std::mutex lock;
    std::condition_variable allDone;
    std::vector<bool> isDone;
    int finished = 0;
};

// How often the calling thread reports while the others trace.
constexpr std::chrono::milliseconds reportInterval{10};

/// The calling thread only reports, so that `perPixel` runs where the caller does. With fewer threads than
/// asked for, those there are trace every row; with none, the caller traces alone.
void traceOnThreads(rayTraceSceneDef& scene, const hitFinder& finder, int threadCount) {
    const rayTraceSceneDef& shared = scene;
    rasterDef& output = *scene.output;
    rowQueue rows(output.height);
    const auto traceRows = [&] {
        try {
            while (const std::optional<int> row = rows.take()) {
                int x = 0;
                for (; x < output.width && !rows.isStopped(); ++x) {
                    output.at(x, *row) = tracedPixel(shared, finder, {x, *row});
                }
                if (x == output.width) {
                    rows.finish(*row);
                }
            }
        } catch (...) {
            // A row it took would never be whole, and the caller would wait for it.
            rows.stop();
            throw;
        }
    };
    workerThreads threads;
    for (int count = 0; count < threadCount; ++count) {
        if (!threads.start(traceRows)) {
            break;
        }
    }
    if (threads.size() == 0) {
        traceOnThisThread(scene, finder);
        return;
    }
    for (int finished = 0; finished < output.height && !rows.isStopped();) {
        finished = rows.awaitRows(reportInterval);
        scene.x = 0;
        scene.y = finished;
        if (finished < output.height && !rows.isStopped() && scene.perPixel && !scene.perPixel(scene)) {
            rows.stop();
        }
    }
    threads.join();
}

int threadCountFor(const rayTraceSceneDef& scene) {
    const int wanted = scene.threads > 0 ? scene.threads : toInt(std::thread::hardware_concurrency());
    return std::clamp(wanted, 1, std::max(scene.output->height, 1));
}

} // namespace

void rayTracing(rayTraceSceneDef& scene) {
    rayTracing(scene, sceneTrees(scene.objects, scene.camera.position, threadCountFor(scene)));
}

void rayTracing(rayTraceSceneDef& scene, const hitFinder& finder) {
    if (!scene.backgroundRaster || scene.backgroundRaster->empty()) {
        scene.backgroundMode = backgroundKind::fixedColor;
    }
    const int threadCount = threadCountFor(scene);
    if (threadCount == 1) {
        traceOnThisThread(scene, finder);
    } else {
        traceOnThreads(scene, finder, threadCount);
    }
}

} // namespace vandrel

#include "bench/support/figures.h"
#include "render3d/mesh/face_listing.h"
#include "render3d/raytrace/ray_tracer.h"
#include "render3d/scanline/frame.h"
#include "support/base/scratch_dir.h"
#include "support/render3d/sample_meshes.h"

#include <GL/osmesa.h>
#include <fmt/format.h>

#include <cstdlib>
#include <optional>
#include <regex>
#include <thread>

namespace vandrel {
namespace {

constexpr int frameWidth = 1024;
constexpr int frameHeight = 768;
constexpr float ballRadius = 50;
constexpr vector3dDef closeEye = {0, 0, 65};

double frameSeconds(obj3dDef& obj) {
    const canvasPtr canvas = newCanvas(frameWidth, frameHeight);
    lib3dInit(canvas.get());
    lib3dSetWorldToView(lookAlong(closeEye, {0, 0, -1}));
    lib3dAddLight({.position = {closeEye}});
    return bestSeconds([&] {
        std::ranges::fill(canvas->pixels, colors::black);
        lib3dAddObject(&obj);
        lib3dProcessFlat();
    });
}

/// The same frame by Mesa on one thread, from a display list.
double mesaFrameSeconds(const obj3dDef& obj) {
    setenv("GALLIUM_DRIVER", "llvmpipe", 1);
    setenv("LP_NUM_THREADS", "0", 1);
    std::vector<std::uint32_t> pixels(std::size_t{frameWidth} * frameHeight);
    OSMesaContext context = OSMesaCreateContextExt(OSMESA_RGBA, 24, 0, 0, nullptr);
    OSMesaMakeCurrent(context, pixels.data(), GL_UNSIGNED_BYTE, frameWidth, frameHeight);
    for (const GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_LIGHTING, GL_LIGHT0}) {
        glEnable(feature);
    }
    glShadeModel(GL_FLAT);
    const double halfPixel = 0.5 / lib3dGetFov();
    glMatrixMode(GL_PROJECTION);
    glFrustum(-frameWidth * halfPixel, frameWidth * halfPixel, -frameHeight * halfPixel,
              frameHeight * halfPixel, 1, 1024);
    glMatrixMode(GL_MODELVIEW);
    glTranslatef(0, 0, -closeEye.z);

    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glBegin(GL_TRIANGLES);
    for (const face3dDef& face : obj.faces) {
        glNormal3f(face.normal.local.x, face.normal.local.y, face.normal.local.z);
        for (int corner = 0; corner < 3; ++corner) {
            const auto [x, y, z] = obj.cornerPosition(face, corner);
            glVertex3f(x, y, z);
        }
    }
    glEnd();
    glEndList();

    const double seconds = bestSeconds([&] {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glCallList(list);
        glFinish();
    });
    OSMesaDestroyContext(context);
    return seconds;
}

double frameAgainstMesa(int triangleCount) {
    const obj3dPtr ball = sampleSphere(triangleCount, ballRadius);
    return bestRatio([&] { return frameSeconds(*ball); }, [&] { return mesaFrameSeconds(*ball); });
}

std::string povVector(vector3dDef v) {
    return fmt::format("<{}, {}, {}>", v.x, v.y, v.z);
}

std::string povScene(const rayTraceSceneDef& scene) {
    std::string text = fmt::format("#version 3.7;\nglobal_settings {{ assumed_gamma 1 max_trace_level {} }}\n"
                                   "camera {{ location {} direction {} up y right -{} / {} * x }}\n"
                                   "light_source {{ {} rgb 1 }}\n",
                                   scene.maxDepth + 1, povVector(scene.camera.position),
                                   povVector(scene.camera.direction * scene.focal), scene.output->width,
                                   scene.output->height, povVector(scene.lights[0].position.local));
    for (const obj3dDef* obj : scene.objects) {
        text += "mesh {\n";
        for (const face3dDef& face : obj->faces) {
            for (int corner = 1; corner + 1 < face.nbPoints(); ++corner) {
                text += fmt::format("triangle {{ {}, {}, {} }}\n", povVector(obj->cornerPosition(face, 0)),
                                    povVector(obj->cornerPosition(face, corner)),
                                    povVector(obj->cornerPosition(face, corner + 1)));
            }
        }
        text += "pigment { rgb 1 } finish { ambient 0.7 diffuse 0.27 reflection 0.5 } }\n";
    }
    return text;
}

/// The trace time that POV-Ray reports in `log`, or 0.
double povTraceTime(const std::string& log) {
    std::smatch match;
    const bool found = std::regex_search(log, match, std::regex(R"(Trace Time:[^(]*\(([0-9.]+) seconds)"));
    return found ? typedFloat(match.str(1)) : 0;
}

// A run of either side may meet a busy moment of the machine. The runs alternate, and there are enough that
// each side has quiet ones.
constexpr int tracingRounds = 9;

/// Both draw the same scene at `width` by `height` on `threads` threads. Ours is timed with building its face
/// trees. POV-Ray builds the tree of its mesh while it parses the scene, and its "Trace Time" leaves out its
/// start and the parse, and so that tree.
double tracingAgainstPovRay(int threads, int width, int height) {
    const obj3dPtr ball = sampleSphere(70'000, ballRadius);
    const obj3dPtr floor = sampleGrid(1);
    transformObject(
        *floor, {.rows = addScaleMatrix(axeRotate({1, 0, 0}, -90), 4, 4, 4).rows, .t = {0, -ballRadius, 0}});
    for (obj3dDef* obj : {ball.get(), floor.get()}) {
        for (face3dDef& face : obj->faces) {
            face.material.specular = 128;
        }
    }
    rayTraceSceneDef scene = {.objects = {ball.get(), floor.get()},
                              .lights = {{.position = {{100, 200, 200}}}},
                              .camera = {.position = {0, 0, 250}, .direction = {0, 0, -1}, .up = {0, 1, 0}},
                              .output = newRaster(width, height),
                              .threads = threads};
    const scratchDir folder;
    putFile("scene.pov", povScene(scene));
    const std::string command = fmt::format("povray scene.pov +W{} +H{} +WT{} -A -D -F -V 2>&1",
                                            scene.output->width, scene.output->height, threads);
    return bestRatio([&] { return coldSeconds([&] { rayTracing(scene); }); },
                     [&] { return povTraceTime(runTool(command)); }, tracingRounds);
}

int everyCore() {
    return toInt(std::max(std::thread::hardware_concurrency(), 1U));
}

/// How many times longer `secondsFor` takes with ten times the faces.
figureDef growth(const std::string& what, const std::function<double(obj3dDef&)>& secondsFor) {
    return {.name = what + ": 1,000,000 faces against 100,000", .limit = 15, .measure = [secondsFor] {
                return growthRatio([&](int faceCount) { return secondsFor(*sampleSphere(faceCount)); },
                                   1'000'000, 100'000);
            }};
}

double edgeSeconds(obj3dDef& obj) {
    return bestSeconds([&] { initSegObj3d(obj); });
}

// The copy before goes first, so that at either size a copy takes pages just given back to the system.
double copySeconds(obj3dDef& obj) {
    obj3dPtr copy;
    return bestSeconds([&] { copy = dupObj3d(obj); }, [&] { copy.reset(); });
}

// Down to the pages, which go back to the system.
double freeSeconds(obj3dDef& obj) {
    std::optional<obj3dDef> copy;
    const auto release = [&] {
        copy.reset();
        returnFreedMemory();
    };
    return bestSeconds(release, [&] { copy = obj; });
}

double listingSeconds(obj3dDef& obj) {
    const scratchDir folder;
    return bestSeconds([&] {
        if (!writeAsciiFaces3d("faces.3dt", obj)) {
            std::abort();
        }
    });
}

double bytesPerTriangle() {
    const std::size_t before = gMemInUse();
    const obj3dPtr ball = sampleSphere(100'000);
    return static_cast<double>(gMemInUse() - before) / ball->nbFace();
}

const figureTable figures = {
    {.name = "Flat frame of 100,000 triangles against llvmpipe",
     .limit = 1,
     .measure = [] { return frameAgainstMesa(100'000); }},
    {.name = "Flat frame of 1,000,000 triangles against llvmpipe",
     .limit = 1,
     .measure = [] { return frameAgainstMesa(1'000'000); }},
    {.name = "Ray-tracing 70,000 triangles against POV-Ray",
     .limit = 0.4,
     .measure = [] { return tracingAgainstPovRay(1, 640, 480); }},
    // On every core the one-core picture takes a few hundredths of a second on each side, which a busy moment
    // of the machine would decide; five times its width and height take of the order of a second.
    {.name = "Ray-tracing 70,000 triangles on every core against POV-Ray on as many",
     .limit = 0.5,
     .measure = [] { return tracingAgainstPovRay(everyCore(), 3200, 2400); }},
    growth("Edges", edgeSeconds),
    growth("Mesh copy", copySeconds),
    growth("Mesh release", freeSeconds),
    growth("Frame", frameSeconds),
    growth("Face listing", listingSeconds),
    {.name = "Bytes for each triangle of a mesh", .limit = 230, .measure = bytesPerTriangle},
};

} // namespace
} // namespace vandrel

/*
 * Measures the GL renderer on a fixed synthetic board, drawn without a visible window. BoardOnGpu
 * opens the context, starts an engine with the renderer, fills the scene and runs one frame; each
 * benchmark then calls the renderer directly, so scene set-up and engine updates stay out of the
 * time. One benchmark draws the scene to the viewport, the other renders through the board's
 * camera into a texture.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/backends/gl/GlRenderer.h"
#include "platform/backends/sdl/SdlWindow.h"
#include "platform/engine/Engine.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"

namespace {

using engine::Vec3;
using engine::Vec4;

void addMesh(engine::Scene& scene, engine::MeshHandle mesh, engine::MaterialHandle material, Vec3 position) {
  engine::SceneObject& object = scene.create("Item");
  auto& renderer = object.add<engine::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.setMaterial(std::move(material));
  object.transform().setPosition(position);
}

// A level-sized board on the GPU renderer at phone resolution: 600 floor tiles, 600 beads in four
// colours, 12 machines with blob shadows, one camera above and in front.
struct BoardOnGpu {
  // The context comes first because the renderer's GL calls need a current one. On false the state
  // is already marked as skipped, so the caller only has to return.
  bool start(benchmark::State& state) {
    std::string error;
    context = engine::SdlWindow::openOffscreen(540, 960, error);
    if (!context) {
      state.SkipWithError(("no offscreen GL context: " + error).c_str());
      return false;
    }
    engine = std::make_unique<engine::Engine>();
    auto created = engine::GlRenderer::create(engine->clock(), engine->log(), nullptr);
    if (!created) {
      state.SkipWithError("the GL renderer did not start");
      return false;
    }
    // Taken before the move: the engine owns the renderer from then on, and this pointer is valid
    // only while the engine keeps it.
    renderer = created.get();
    renderer->setViewport(540, 960);
    engine->setRenderer(std::move(created));
    build(engine->scene());
    // Work done only on a first frame falls here, before the timed loop.
    engine->runFrame(1.0f / 60.0f);
    return true;
  }

  // Objects share meshes and materials by handle: 1,212 mesh renderers use three meshes and six
  // materials.
  void build(engine::Scene& scene) {
    const auto material = [](Vec4 color) {
      return std::make_shared<engine::Material>(engine::Material{.color = color});
    };
    const auto tile = engine::Mesh::box(Vec3(0.95f, 0.2f, 0.95f));
    const auto bead = engine::Mesh::facetedBead(0.3f, 0.35f, 0.1f);
    const auto machine = engine::Mesh::roundedBox(Vec3(1.6f, 1.2f, 1.2f), 0.15f);
    const auto floor = material({0.85f, 0.8f, 0.7f, 1});
    const engine::MaterialHandle beads[] = {material({1, 0.3f, 0.3f, 1}), material({0.3f, 0.6f, 1, 1}),
                                            material({1, 0.85f, 0.2f, 1}), material({0.4f, 0.9f, 0.4f, 1})};
    for (int index = 0; index < 600; ++index) {
      // 20 columns by 30 rows, one unit apart: index 47 is column 7, row 2, so x is -2.5 and z is
      // -3.
      const Vec3 at{static_cast<float>(index % 20) - 9.5f, 0.0f, static_cast<float>(index / 20) - 5.0f};
      addMesh(scene, tile, floor, at);
      // As 20 is a multiple of 4, each column keeps one colour and the beads form stripes along z.
      addMesh(scene, bead, beads[index % 4], at + Vec3(0, 0.3f, 0));
    }
    const auto machineLook = material({0.6f, 0.4f, 0.9f, 1});
    for (int index = 0; index < 12; ++index) {
      // Two rows of six: index 7 is column 1, row 1, so x is -4.5 and z is 9.
      const Vec3 at{static_cast<float>(index % 6) * 3.0f - 7.5f, 0.8f, static_cast<float>(index / 6) * 12.0f - 3.0f};
      addMesh(scene, machine, machineLook, at);
      engine::SceneObject& shadowed = scene.create("Machine shadow");
      shadowed.transform().setPosition(at);
      auto& shadow = shadowed.add<engine::BlobShadow>();
      shadow.radius = 1.1f;
      shadow.groundHeight = 0.7f;
    }
    engine::SceneObject& eye = scene.create("Main Camera");
    eye.setTag(std::string(engine::Camera::kMainCameraTag));
    camera = &eye.add<engine::Camera>();
    camera->fieldOfView = 50.0f;
    eye.transform().setPosition({0, 18, -16});
    eye.transform().lookAt({0, 0, 8});
  }

  // Members are destroyed in reverse order, so being declared first makes it go last.
  std::unique_ptr<engine::SdlWindow> context;  // outlives the engine and its renderer
  std::unique_ptr<engine::Engine> engine;
  engine::GlRenderer* renderer = nullptr;
  engine::Camera* camera = nullptr;
};

// One frame drawn and finished (glFinish), so the time is the whole frame's, GPU included.
void GlRendererFrame(benchmark::State& state) {
  BoardOnGpu board;
  if (!board.start(state)) return;
  for (auto _ : state) {
    board.renderer->render(board.engine->scene());
    glFinish();
  }
  // Read after the loop, so both counters describe the last frame drawn, not a sum.
  state.counters["draw_calls"] = board.renderer->drawCallsLastFrame();
  state.counters["triangles"] = static_cast<double>(board.renderer->trianglesLastFrame());
}
BENCHMARK(GlRendererFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The pose photo's render: the board into an 880 × 1000 target, read back into its pixels.
void GlRendererPhoto(benchmark::State& state) {
  BoardOnGpu board;
  if (!board.start(state)) return;
  engine::RenderTexture photo(880, 1000);
  for (auto _ : state) board.renderer->renderCamera(*board.camera, photo);
}
BENCHMARK(GlRendererPhoto)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

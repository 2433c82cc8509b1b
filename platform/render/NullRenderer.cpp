/*
 * Counts frames and, while recording is on, turns the collected draw list into DrawRecords that
 * are overwritten from frame to frame. A single camera render touches neither the list nor the
 * records.
 */
#include "platform/render/NullRenderer.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

DrawRecord& NullRenderer::nextRecord() {
  // Grows only when the slots made so far are all taken: after a frame of 5 draws, a frame of 7
  // reuses 5 and adds 2.
  if (recordCount_ == records_.size()) records_.emplace_back();
  return records_[recordCount_++];
}

void NullRenderer::render(Scene& scene) {
  ++framesRendered_;
  recordCount_ = 0;
  // The count is already zero here, so a frame rendered without recording shows no draws instead
  // of old ones.
  if (!recording_) return;
  drawList_.collect(scene);
  for (const DrawList::Item& item : drawList_.items()) {
    DrawRecord& record = nextRecord();
    // assign() reuses the string's buffer, so names cost nothing once each slot has held one.
    record.objectName.assign(item.object->name());
    record.position = item.object->transform().position();
    if (item.mesh) {
      const MaterialHandle& material = item.mesh->material();
      record.kind = DrawRecord::Kind::Mesh;
      record.meshKind = item.mesh->mesh->kind;
      record.materialCount = static_cast<int>(item.mesh->materials.size());
      record.color = material ? material->color : Vec4(1.0f);
      record.textureOffset = material ? material->mainTextureOffset : Vec2(0.0f);
      record.spriteName.clear();
    } else {
      record.kind = DrawRecord::Kind::Sprite;
      // The slot may have held a mesh last frame, so the mesh fields are reset too.
      record.meshKind = MeshKind::Box;
      record.materialCount = 0;
      record.color = item.sprite->color;
      record.textureOffset = Vec2(0.0f);
      record.spriteName.assign(item.sprite->sprite->name);
    }
  }
}

void NullRenderer::renderCamera(Camera& camera, RenderTexture& target) {
  ++singleRenders_;
  target.pixels().fill(Rgba8::fromColor(camera.backgroundColor));
}

}  // namespace engine

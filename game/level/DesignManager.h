#pragma once

#include <vector>

#include "game/level/TotalColor.h"
#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

namespace game {

// The art: child i of its object holds the tiles of letter i.
class DesignManager : public engine::Component {
 public:
  inline static engine::Ref<DesignManager> Inst;  // this art, set at creation

  std::vector<TotalColor> colorTile;  // the template gives its length; tiles are gathered at creation
  // Set by the level template: the mesh every placed bead takes when the art is pressed.
  engine::MeshHandle PressedMesh;

  void onCreate() override;
};

class ScriptBinding;
// What scripts may reach of a DesignManager: the art's colours and their tiles.
void bindScript(ScriptBinding& script, const DesignManager*);

}  // namespace game

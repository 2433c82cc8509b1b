/*
 * Fills each colour's tile list at creation from the matching child of the art; SaveLoad stores
 * positions in these lists, so child order matters.
 */
#include "game/level/DesignManager.h"

#include "game/script/ScriptBinding.h"
#include "platform/core/Transform.h"

namespace game {

void DesignManager::onCreate() {
  Inst = this;
  const engine::Transform& art = transform();
  for (std::size_t i = 0; i < colorTile.size(); ++i) {
    const engine::Transform* group = art.child(static_cast<int>(i));
    // With fewer groups than colours, the remaining lists gain no tiles.
    if (!group) break;
    for (int j = 0; j < group->childCount(); ++j) colorTile[i].alphabetList.emplace_back(group->child(j)->object());
  }
}

void bindScript(ScriptBinding& script, const DesignManager*) { script.field<&DesignManager::colorTile>("colorTile"); }

}  // namespace game

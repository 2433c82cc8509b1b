#pragma once

#include <string_view>

#include "game/assets/SceneAssets.h"
#include "platform/core/SceneObject.h"

namespace game {

// Dresses a keychain model lying flat on the keychain holder, about 0.3 m across before the
// chosen scale: "Heart" a red heart, "Star" a gold star, any other name a silver ring, so that the
// three tell apart by shape and colour even small in the customer's hand.
void dressKeychainModel(engine::SceneObject& model, std::string_view name, const SceneAssets& assets);

}  // namespace game

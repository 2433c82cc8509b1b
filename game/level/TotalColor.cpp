/*
 * Binds the tile list to scripts under the member's own name.
 */
#include "game/level/TotalColor.h"

#include "game/script/ScriptBinding.h"

namespace game {

void bindScript(ScriptBinding& script, const TotalColor*) { script.field<&TotalColor::alphabetList>("alphabetList"); }

}  // namespace game

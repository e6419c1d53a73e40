#pragma once
#include <optional>

#include "app/bot/ScreenChoice.h"

namespace Doll {

// The bot's lucky roll, as a player takes it between runs: from the home screen while the dice are free it
// opens the board, throws each free die in turn, and closes the panel once none is left.
namespace RollPlayer {

// The press the lucky roll asks for now, if any.
std::optional<ScreenPress> Press(bool fromHome);
// The panel is up with a throw or a move under way: nothing to press, and nothing has stalled.
bool Busy();

}  // namespace RollPlayer
}  // namespace Doll

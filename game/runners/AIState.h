#pragma once
#include <cstdint>

namespace Doll {

// The states of an NPC's AI; the machine's state ids are these values.
enum class AIState : uint8_t { Idle = 0, Move = 1, Jump = 2, Fall = 3, Dead = 4, Freeze = 5 };
inline constexpr int kAIStateCount = 6;

// Event ids of the machine's transition table.
enum class FSMTransition : uint8_t { ToIdle = 0, ToMove = 1, ToJump = 2, ToFall = 3, ToDead = 4, ToFreeze = 5 };

}  // namespace Doll

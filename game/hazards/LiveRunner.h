#pragma once

namespace Doll {

class Character;

// A runner still in the race: not dead, and for an NPC not in its AI's dead state either (an NPC dropping
// through shattered glass is dead to its AI before the fall-out volume takes it).
bool IsLiveRunner(const Character& runner);

}  // namespace Doll

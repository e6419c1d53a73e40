#pragma once
#include <cstdint>

namespace Doll {

// The runners: teams, models, input kinds and the crowd's intelligence. Stored values depend on these numbers.

enum class TeamType : uint8_t { Player = 0, Enemy = 1, None = 99 };
enum class RunnerType : uint8_t { Imposter = 0, Poppy = 1, NPC = 2 };
enum class JoyStickType : uint8_t { JoyStick = 0, Key = 1 };
enum class IntelligenceType : uint8_t { Ugly = 0, Smart = 1, SuperSmart = 2 };
enum class NameNPCType : uint8_t { GD = 0, MKT = 1 };

inline constexpr int kIntelligenceKinds = 3;

// True for a player runner model (Imposter or Poppy).
bool IsValidRunnerType(int value);

}  // namespace Doll

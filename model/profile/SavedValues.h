#pragma once
#include <functional>
#include <string>

namespace Doll {

// Reading saved values. A value that is missing reads its default; one saved as another kind than the game
// writes, or outside the range a check allows, reads as its default too (logged by key), and the next save
// writes over it.
namespace SavedValues {

int ReadInt(const std::string& key, int fallback);
std::string ReadString(const std::string& key, const char* fallback);
// An int 0/1 flag: any value but 0 is true.
bool ReadFlag(const std::string& key, bool fallback);
// An int that `valid` accepts; anything else is the default.
int ReadChecked(const std::string& key, int fallback, const std::function<bool(int)>& valid);
// A quantity outside [least, most] is brought to the nearest bound: a level or a balance beyond its range is
// nearer the player's progress than the default.
int ReadClamped(const std::string& key, int fallback, int least, int most);

}  // namespace SavedValues
}  // namespace Doll

#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/util/Log.h"
#include "platform/util/Random.h"

namespace Tamsort::Core::Runtime {

template <class T>
struct WeightedChance {
    WeightedChance(T value, int weight) : Value(std::move(value)), Weight(weight) {}
    T Value;
    int Weight;
    int AdjustedWeight = 0;  // running total of the weights up to and including this entry
};

// Picks values at random in proportion to their weights, with the engine's random generator. Only positive
// weights can be picked: a weight of 0 or less is refused (logged) and takes the value out.
template <class T>
class WeightedRandomizer {
public:
    // A non-zero seed re-seeds the engine's shared generator, for every other user of it too.
    explicit WeightedRandomizer(int maxValue = 0, int _seed = 0) {
        elementList.reserve(static_cast<size_t>(std::max(0, maxValue)));
        if (_seed != 0) Platform::Random::InitState(static_cast<uint32_t>(_seed));
    }

    void AddOrUpdateValue(const T& value, int weight) {
        auto it = std::find_if(elementList.begin(), elementList.end(), [&](const auto& e) { return e.Value == value; });
        if (weight <= 0) {
            Platform::Log::Warning("WeightedRandomizer refuses the weight " + std::to_string(weight) +
                                   ": only a positive weight can be picked");
            if (it != elementList.end()) elementList.erase(it);
        } else if (it != elementList.end()) {
            it->Weight = weight;
        } else {
            elementList.emplace_back(value, weight);
        }
        Recalculate();
    }

    // 0 for a value that is not in the list.
    int GetWeight(const T& value) const {
        auto it = std::find_if(elementList.begin(), elementList.end(), [&](const auto& e) { return e.Value == value; });
        return it == elementList.end() ? 0 : it->Weight;
    }

    // The default of T when there is nothing to pick.
    T GetRandom() const {
        if (totalWeight <= 0) return T{};
        const int r = Platform::Random::Range(0, totalWeight);
        for (const auto& e : elementList)
            if (e.AdjustedWeight > r) return e.Value;
        return T{};
    }

    void ClearElementList() {
        elementList.clear();
        totalWeight = 0;
    }

    const std::vector<WeightedChance<T>>& ElementList() const { return elementList; }

private:
    void Recalculate() {
        totalWeight = 0;
        for (auto& e : elementList) {
            totalWeight += e.Weight;
            e.AdjustedWeight = totalWeight;
        }
    }

    std::vector<WeightedChance<T>> elementList;
    int totalWeight = 0;
};

}  // namespace Tamsort::Core::Runtime

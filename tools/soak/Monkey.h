// The soak's random player. Each move is a short group of driver commands:
// taps (mostly on what `tree` shows as touchable), drags, several fingers at
// once, waits, the back and menu keys, going to the background and back,
// date changes, and the slot, stage and card-stage commands that jump
// straight to any screen. The same seed gives the same moves.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace soak {

struct TouchTarget {
    float x = 0;  // centre, design points
    float y = 0;
    float w = 0;
    float h = 0;
};

// The centres of the nodes that a tap would reach, from a `tree` line.
std::vector<TouchTarget> touchTargets(const std::string& tree);

class Monkey {
public:
    explicit Monkey(unsigned seed) : m_rng(seed) {}
    void setTargets(std::vector<TouchTarget> targets) { m_targets = std::move(targets); }
    // The commands of the next move; `changesScene` is set when they jump
    // to another screen by themselves (slot, stage, card stage).
    std::vector<std::string> nextMove(bool& changesScene);

private:
    float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(m_rng); }
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    void tapPoint(float& x, float& y);
    std::string randomDate();

    std::mt19937 m_rng;
    std::vector<TouchTarget> m_targets;
};

}  // namespace soak

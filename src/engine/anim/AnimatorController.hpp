#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Assets;
struct AnimationClip;

struct AnimatorParameter {
    std::string name;
    bool defaultValue = false;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip; // none: the state animates nothing
    float speed = 1;
    bool loop = false;
};

struct AnimatorCondition {
    int parameter = 0;
    bool value = true;
};

struct AnimatorTransition {
    int from = anyState;
    int to = 0;
    std::vector<AnimatorCondition> conditions; // all must hold
    float duration = 0;                        // seconds of cross-fade
    // When set, the transition waits until the state's normalized time reaches it.
    std::optional<float> exitTime;

    static constexpr int anyState = -1;
};

// States with their clips, bool parameters and the transitions between states; shared by every
// Animator that names it.
//
// File assets/animators/<name>.yaml:
//   parameters: { walkAnim: false, idleAnim: true }   # bool parameters and their defaults
//   defaultState: Idle       # optional, the first state by default
//   states:
//     - name: Idle
//       clip: rider_idle     # optional; a state without a clip animates nothing
//       speed: 1             # optional
//       loop: true           # optional, the clip's own flag by default
//   transitions:             # tried in this order, the first that holds is taken
//     - from: Idle           # or `anyState: true`
//       to: Walk
//       conditions: { walkAnim: true }
//       duration: 0.2        # optional, seconds
//       exitTime: 0.9        # optional, normalized time of the state
struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    int defaultState = 0;
    std::vector<AnimatorTransition> transitions;

    // -1 when there is none of that name.
    int findState(std::string_view state) const;
    int findParameter(std::string_view parameter) const;
};

// Reads a controller file, its clips through `assets`; every fault is a SceneError at
// "file:line".
std::shared_ptr<AnimatorController> parseController(std::string_view text, const std::string& file,
                                                    const std::string& name, Assets& assets);

} // namespace engine

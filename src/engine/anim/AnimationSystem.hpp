#pragma once

#include "engine/core/EngineSystem.hpp"
#include "engine/core/Ref.hpp"

#include <vector>

namespace engine {

class ClipPlayer;

// Advances every active and enabled animator and animation once a frame, in the order they were
// enabled. It runs in onFrameEnd, after lateUpdate: what behaviours set during the frame (bool
// parameters, cross-fades, plays) takes effect in the same frame, and the pose written is the
// one drawn. Players run on scaled game time, or unscaled time when they ask for it.
class AnimationSystem : public EngineSystem {
public:
    void add(ClipPlayer& player);
    void remove(ClipPlayer& player);
    std::size_t playerCount() const { return players_.size(); }

    void onFrameEnd() override;

private:
    std::vector<Ref<ClipPlayer>> players_;
};

} // namespace engine

#pragma once

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/ClipPlayer.hpp"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

template <class T>
class TypeBuilder;

// Legacy clip playback: clips played by name, each with its own time and weight, on scaled game
// time. Every play and cross-fade stops all other clips, at once (play) or by fading them out
// (crossFade). A clip that does not loop stops after showing its last frame; a stopped clip
// leaves its values as it last wrote them.
class Animation : public ClipPlayer {
public:
    // The default clip, played when the component is enabled if playAutomatically is set.
    std::shared_ptr<AnimationClip> clip;
    std::vector<std::shared_ptr<AnimationClip>> clips;
    bool playAutomatically = true;

    // Plays the clip at full weight and stops the others at once. A clip already playing goes on
    // from where it is. False (with an error in the log) for an unknown name.
    bool play(std::string_view name);
    bool play();
    // Fades the clip in over `fadeLength` seconds and the others out (0: a play). Asked again for
    // the clip already playing or fading in, it goes on from where it is: the request can be
    // repeated every frame.
    void crossFade(std::string_view name, float fadeLength);
    // True while the clip plays, fading out included.
    bool isPlaying(std::string_view name) const;
    bool isPlaying() const;
    void stop();

    // Seconds the clip has played since it started (0 when stopped), and its blend weight.
    float time(std::string_view name) const;
    float weight(std::string_view name) const;

    void advance(float deltaTime) override;

    static void reflect(TypeBuilder<Animation>& t);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    struct ClipState {
        std::shared_ptr<AnimationClip> clip;
        bool playing = false;
        float time = 0;
        float weight = 0;
        float targetWeight = 0;
        float fadeRate = 0; // weight per second
    };

    // The state of a clip asked for before; nullptr for the others.
    const ClipState* find(std::string_view name) const;
    // The state of any clip of this component; nullptr (logged) for an unknown name.
    ClipState* stateFor(std::string_view name);

    std::vector<ClipState> states_;
};

} // namespace engine

#pragma once

#include "engine/anim/Animator.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/TypeBuilder.hpp"

#include <vector>

namespace game {

// The coin shop: its animations start a moment after it opens, and its controls each do one
// fixed thing (the 750-coin grant among them).
class gameInapps : public engine::Behaviour {
public:
    static constexpr float animsStartDelay = 0.3f;
    static constexpr int grant = 750;

    static inline engine::StaticRef<gameInapps> instance;

    // Disabled in the scene until the start delay has passed.
    std::vector<engine::Ref<engine::Animator>> uiAnims;
    engine::Ref<engine::GameObject> noVideoDlg;

    void animsDelay();
    void noVideoFtn();
    void watchVideoCash();
    void grantingCash();

    static void reflect(engine::TypeBuilder<gameInapps>& t);

protected:
    void start() override;

private:
    void makeitFalse();
};

} // namespace game

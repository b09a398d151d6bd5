#pragma once

#include "engine/core/Statics.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/ui/Graphic.hpp"

namespace game {

// The full-screen fade overlay of a level. Its alpha steps by 0.1 once per rendered frame, also
// while play is paused, and is never clamped: a fade stops only after the step that passes its
// bound (drawing clamps it).
class fadeInOut : public engine::Behaviour {
public:
    static inline engine::StaticRef<fadeInOut> instance;

    engine::Ref<engine::ui::Image> FadeImage;
    bool fadein = false;
    bool fadeout = false;

    void FadeIn();
    void FadeOut();

    static void reflect(engine::TypeBuilder<fadeInOut>& t);

protected:
    void start() override;
    void onRenderFrame() override;
};

} // namespace game

/*
 * Fades the overlay and switches the sound with it: FadeIn() and FadeOut() set the direction and
 * the listener volume at once, while onRenderFrame() moves the alpha step by step.
 */
#include "game/level/shared/fadeInOut.hpp"

#include "engine/audio/AudioListener.hpp"
#include "game/level/shared/Sound.hpp"

namespace game {

void fadeInOut::reflect(engine::TypeBuilder<fadeInOut>& t) {
    t.field("FadeImage", &fadeInOut::FadeImage)
        .field("fadein", &fadeInOut::fadein)
        .field("fadeout", &fadeInOut::fadeout)
        .method("FadeIn", &fadeInOut::FadeIn)
        .method("FadeOut", &fadeInOut::FadeOut);
}

void fadeInOut::start() {
    instance = this;
}

void fadeInOut::FadeIn() {
    fadein = true;
    fadeout = false;
    sound::restoreIfOn();
}

void fadeInOut::FadeOut() {
    fadein = false;
    fadeout = true;
    engine::AudioListener::setVolume(0);
}

void fadeInOut::onRenderFrame() {
    engine::Color c = FadeImage->color;
    if (fadein) {
        // The flag stays set after the fade, so this bound is what ends it: from 1 it takes ten or
        // eleven steps, depending on rounding, to get below 0.
        if (c.a >= 0) {
            c.a -= 0.1f;
            FadeImage->color = c;
        }
    } else if (fadeout && c.a <= 1) {
        c.a += 0.1f;
        FadeImage->color = c;
    }
}

} // namespace game

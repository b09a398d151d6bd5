#pragma once

namespace engine {

// The one listener of the process: its volume scales every sound. It survives scene loads (a
// pause sets it to 0, a resume restores it) and returns to 1 on statics::resetAll().
class AudioListener {
public:
    static float volume();
    // Held to 0..1; NaN leaves the volume as it was.
    static void setVolume(float volume);
};

} // namespace engine

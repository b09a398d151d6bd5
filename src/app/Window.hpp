#pragma once

#include <SDL.h>
#include <string>

namespace app {

struct WindowOptions {
    std::string title = "Plowday";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    // Benchmarks draw into a window nobody sees.
    bool hidden = false;
};

// The SDL2 window with its OpenGL ES 3.0 context (EGL where SDL offers it; Mesa gives one on the
// desktop and under Xvfb), made current on the calling thread, with vsync where the driver has
// it. Throws std::runtime_error naming what failed (no display, no GL ES 3).
class Window {
public:
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return window_; }
    // The size GL draws in, in pixels (larger than the window's size on high-density screens).
    int drawableWidth() const;
    int drawableHeight() const;
    void swap();

    // Whether the screensaver and display sleep may start while the game runs.
    void setScreenMaySleep(bool maySleep);

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    int sleepState_ = -1; // -1: not applied yet
};

} // namespace app

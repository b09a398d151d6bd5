/*
 * Owns the SDL window, its OpenGL ES 3 context and the SDL subsystems behind them. Construction
 * runs in a fixed order: hints, subsystems, context attributes, window, context, version check,
 * swap interval. The destructor releases the context, the window and the subsystems, in that
 * order. The remaining methods are thin calls on the live window.
 */
#include "app/Window.hpp"

#include <GLES3/gl3.h>
#include <stdexcept>
#include <string_view>

namespace app {
namespace {

// Used for starting and quitting alike, so SDL's count for each subsystem stays balanced.
constexpr Uint32 subsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

} // namespace

// A constructor that throws never gets its destructor run, so each failure below first releases
// what has been made so far, newest first.
Window::Window(const WindowOptions& options) {
    // A tap arrives as a touch only, not also as a mouse click; the mouse stays the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // GL ES through EGL and libGLESv2, the same way on the desktop as on a phone.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // Android's back button then arrives as a key event and does not close the activity by itself.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(subsystems) != 0) {
        fail("SDL video did not start (no display? run under xvfb-run, or with --headless)");
    }
    // These attributes must be set before the window is created, as SDL uses them to choose its
    // pixel format.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    // With high DPI allowed, the drawable can have more pixels than the window's size says, so
    // viewports should come from drawableWidth and drawableHeight.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window_) {
        SDL_QuitSubSystem(subsystems);
        fail("The window could not be made");
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(subsystems);
        fail("No OpenGL ES 3.0 context");
    }
    SDL_GL_MakeCurrent(window_, context_);
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // Checks what the driver really gave. A string such as "OpenGL ES 3.2" passes, while ES 2,
    // desktop GL or a null string is refused.
    if (!version || std::string_view(version).find("OpenGL ES 3") == std::string_view::npos) {
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(subsystems);
        throw std::runtime_error(std::string("The GL context is not OpenGL ES 3: ") +
                                 (version ? version : "no version"));
    }
    // Waits for the display's refresh on each swap where that is supported, and otherwise swaps at
    // once.
    if (SDL_GL_SetSwapInterval(1) != 0) {
        SDL_GL_SetSwapInterval(0);
    }
}

// GL objects have to be deleted before this runs, while the context still exists.
Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(subsystems);
}

int Window::drawableWidth() const {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::drawableHeight() const {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void Window::swap() {
    SDL_GL_SwapWindow(window_);
}

// Remembers the last request and calls SDL only on a change, so repeating the same value costs
// nothing.
void Window::setScreenMaySleep(bool maySleep) {
    int state = maySleep ? 1 : 0;
    if (state == sleepState_) {
        return;
    }
    sleepState_ = state;
    if (maySleep) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

} // namespace app

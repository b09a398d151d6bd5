/*
 * Runs a script's steps and builds the common ones. A step is a closure that Script::tick calls
 * until it reports done or failed. Steps with memory keep it in a shared pointer, so copies share
 * one state and a finished step does not start afresh. Times are game time, counted from a step's
 * first call and not from when the script was built.
 */
#include "levelbot/Script.hpp"

#include "engine/runtime/Engine.hpp"
#include "engine/ui/UiDriver.hpp"
#include "packages/ads/ShownAd.hpp"

#include <memory>
#include <optional>

namespace levelbot {

Script& Script::then(std::string name, Step step) {
    steps_.emplace_back(std::move(name), std::move(step));
    return *this;
}

bool Script::tick() {
    while (running()) {
        // These are references into the vector, so a running step must not add steps to its own
        // script: growth would leave them dangling.
        auto& [name, step] = steps_[next_];
        Progress p = step();
        if (p.state == Progress::State::Running) {
            return true;
        }
        if (p.state == Progress::State::Failed) {
            // The text is never empty, thanks to the colon, and that is what makes running() false
            // from here on.
            failure_ = name + ": " + p.why;
            return false;
        }
        ++next_;
    }
    return false;
}

bool shown(std::string_view path) {
    return engine::Engine::current().find(path) != nullptr;
}

Step waitUntil(std::function<bool()> condition, float seconds, std::string what) {
    auto deadline = std::make_shared<std::optional<double>>();
    return [=]() {
        double now = engine::Engine::current().time().time();
        if (!*deadline) {
            *deadline = now + seconds;
        }
        // Tested before the deadline, so a condition that comes true on a late frame still passes,
        // and a wait of 0 seconds still gets one try.
        if (condition()) {
            return Progress::done();
        }
        return now < **deadline
                   ? Progress::running()
                   : Progress::failed(what + " not within " +
                                      std::to_string(static_cast<int>(seconds)) + " s");
    };
}

Step waitShown(std::string path, float seconds) {
    return waitUntil([path] { return shown(path); }, seconds, path + " shown");
}

Step wait(float seconds) {
    auto end = std::make_shared<std::optional<double>>();
    return [=]() {
        double now = engine::Engine::current().time().time();
        if (!*end) {
            *end = now + seconds;
        }
        // The tiny margin lets a frame that misses the end only by rounding count, where it would
        // otherwise cost one more frame.
        return now + 1e-9 >= **end ? Progress::done() : Progress::running();
    };
}

Step tap(std::string path) {
    return [path]() {
        return engine::ui::driver::click(path) ? Progress::done()
                                               : Progress::failed("cannot tap " + path);
    };
}

Step check(std::function<bool()> condition, std::string what) {
    return [=]() { return condition() ? Progress::done() : Progress::failed("expected " + what); };
}

Step act(std::function<void()> action) {
    return [=]() {
        action();
        return Progress::done();
    };
}

Step nested(std::function<Script()> make) {
    auto script = std::make_shared<std::optional<Script>>();
    return [=]() {
        if (!*script) {
            script->emplace(make());
        }
        if ((*script)->tick()) {
            return Progress::running();
        }
        // The inner failure already reads "step: why", so the outer script reports "outer step:
        // inner step: why".
        return (*script)->passed() ? Progress::done() : Progress::failed((*script)->failure());
    };
}

namespace {

// A tap done is one move of a longer step.
Progress goOn(Progress tapped) {
    return tapped.state == Progress::State::Failed ? tapped : Progress::running();
}

} // namespace

Step buyWatchingWhileShort(std::string buy, std::string offer, std::string watch,
                           std::function<bool()> paid, int videos) {
    struct State {
        int taps = 0;
        int framesToWait = 0;
    };
    // A second for a tap on watch to bring its video and coins, or the next video to load.
    constexpr int patience = 60;
    auto state = std::make_shared<State>();
    return [=]() {
        // The order matters: payment is looked at first so nothing is bought twice, and a video on
        // show is finished before any tap.
        if (paid()) {
            return Progress::done();
        }
        if (packages::ads::shownAd()) {
            packages::ads::finishShownAd();
            return Progress::running();
        }
        if (!shown(offer)) {
            // Clears the pause, so the next time the offer appears its watch button is tapped at
            // once.
            state->framesToWait = 0;
            return goOn(tap(buy)());
        }
        if (state->framesToWait > 0) {
            --state->framesToWait;
            return Progress::running();
        }
        // With 10 videos, 30 taps are made and the step fails where the 31st would come.
        if (state->taps++ == 3 * videos) {
            return Progress::failed("still short after " + std::to_string(3 * videos) +
                                    " taps on watch");
        }
        state->framesToWait = patience;
        return goOn(tap(watch)());
    };
}

Step pictureOf(std::function<void(const std::string&)> picture, std::string name) {
    auto asked = std::make_shared<bool>(false);
    Step hold = wait(0.05f);
    return [=]() {
        if (!*asked) {
            *asked = true;
            if (picture) {
                picture(name);
            }
        }
        // First called in the frame of the picture, so the 0.05 s counts from there; without a
        // picture the pause is the same.
        return hold();
    };
}

} // namespace levelbot

#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace levelbot {

// What a step of a script says after its frame.
struct Progress {
    enum class State { Running, Done, Failed };
    State state = State::Running;
    std::string why;

    static Progress running() { return {}; }
    static Progress done() { return {State::Done, {}}; }
    static Progress failed(std::string why) { return {State::Failed, std::move(why)}; }
};

using Step = std::function<Progress()>;

// A player's session as a list of steps, run one frame at a time by whoever owns the frames (a
// test stepping the headless engine, or the window's loop). Each step is asked once per frame
// until it is done, then the next starts in the same frame; a failed step ends the script.
class Script {
public:
    Script& then(std::string name, Step step);

    // The current steps' work for this frame; false once the script has ended.
    bool tick();
    bool running() const { return next_ < steps_.size() && failure_.empty(); }
    bool passed() const { return next_ == steps_.size() && failure_.empty(); }
    // "step: why" of the step that failed; empty otherwise.
    const std::string& failure() const { return failure_; }

private:
    std::vector<std::pair<std::string, Step>> steps_;
    std::size_t next_ = 0;
    std::string failure_;
};

// Steps anyone's script uses, on the running engine. Objects are named by path from a root;
// "shown" means active in the scene.
bool shown(std::string_view path);
// Waits until `condition` holds, for at most that many seconds of game time.
Step waitUntil(std::function<bool()> condition, float seconds, std::string what);
Step waitShown(std::string path, float seconds);
// Lets that many seconds of game time pass.
Step wait(float seconds);
// Presses and lets go of a control, as a tap; fails when a player could not reach it.
Step tap(std::string path);
Step check(std::function<bool()> condition, std::string what);
Step act(std::function<void()> action);
// Runs a script of its own as one step, built when the step starts: the steps of one level's
// script, spliced into a longer session, find that level's scene as it is then.
Step nested(std::function<Script()> make);
// Buys at a shop's dialog as a player short of coins does: buy; while the no-coins offer shows,
// watch its video to the end and buy again, until `paid` holds; a video not loaded yet is asked
// for again a second later (at most 3 x `videos` taps on watch).
Step buyWatchingWhileShort(std::string buy, std::string offer, std::string watch,
                           std::function<bool()> paid, int videos = 10);
// Asks for a picture of this frame by name (nothing without `picture`) and holds still a moment,
// so the picture shows the moment and not the next steps.
Step pictureOf(std::function<void(const std::string&)> picture, std::string name);

} // namespace levelbot

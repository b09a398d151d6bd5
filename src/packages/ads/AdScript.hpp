#pragma once

#include <deque>
#include <optional>
#include <string_view>
#include <vector>

// How the simulated ad SDKs behave. Tests script each request; the command line picks a named
// profile that sets the behaviour of every request that is not scripted.
namespace packages::ads {

// When a load request (or the video SDK's own fill) completes. Latencies count frames or
// seconds of unscaled time from the request; a load never completes inside the call that asked
// for it, so 0 frames and 1 frame both mean "at the next frame".
class LoadOutcome {
public:
    static LoadOutcome afterFrames(int frames);
    static LoadOutcome afterSeconds(double seconds);
    static LoadOutcome never();

    // The frame and unscaled time from which a request made now counts as loaded.
    struct Due {
        bool never = false;
        long frame = 0;
        double time = 0;
        bool reached() const;
    };
    Due dueFromNow() const;

private:
    enum class Kind { Frames, Seconds, Never };
    LoadOutcome(Kind kind, double amount) : kind_(kind), amount_(amount) {}
    Kind kind_;
    double amount_;
};

// How a shown ad ends when nobody ends it first: watched to its end, skipped, or it failed to
// show at all (then nothing is shown).
enum class ShowEnd { Finished, Skipped, Failed };

// What one SDK does with every request that is not scripted.
struct SdkBehaviour {
    LoadOutcome load = LoadOutcome::afterSeconds(1.0);
    ShowEnd show = ShowEnd::Finished;
};

// The outcomes of one SDK's requests: those queued by a test first, in order, then the
// behaviour's for every later request.
class Script {
public:
    void setBehaviour(const SdkBehaviour& behaviour) { behaviour_ = behaviour; }

    void queueLoad(LoadOutcome outcome) { loads_.push_back(outcome); }
    void queueShow(ShowEnd end) { shows_.push_back(end); }

    LoadOutcome nextLoad();
    ShowEnd nextShow();

private:
    SdkBehaviour behaviour_;
    std::deque<LoadOutcome> loads_;
    std::deque<ShowEnd> shows_;
};

// A named set-up of both SDKs for a run from the command line (--ads NAME).
struct Profile {
    std::string_view name;
    std::string_view description;
    SdkBehaviour network;
    SdkBehaviour video;
};

// "both" (the default), "network", "video", "none", "skip", "fail".
const std::vector<Profile>& profiles();
std::vector<std::string_view> profileNames();
std::optional<Profile> profileByName(std::string_view name);
// Sets the behaviour of both SDKs; requests already scripted keep their outcomes.
void applyProfile(const Profile& profile);

} // namespace packages::ads

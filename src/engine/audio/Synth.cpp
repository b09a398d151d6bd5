#include "engine/audio/Synth.hpp"

#include "engine/core/Math.hpp"
#include "engine/core/Random.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <fmt/format.h>
#include <map>
#include <mutex>
#include <numbers>
#include <optional>
#include <stdexcept>

namespace engine::synth {
namespace {

using Samples = std::vector<float>;

constexpr double twoPi = 2 * std::numbers::pi;
// How a note or a clip ends without an audible click.
constexpr float fadeSeconds = 0.01f;

std::size_t framesOf(double seconds) {
    return seconds <= 0 ? 0 : static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

double noteFrequency(int key) {
    return 440.0 * std::pow(2.0, (key - 69) / 12.0);
}

// sin(2 pi x) from a table, interpolated: within 3e-7 of std::sin and several times faster, which
// matters with a few sines per sample of every clip a scene loads.
class Sine {
public:
    Sine() {
        for (std::size_t i = 0; i < values_.size(); ++i) {
            values_[i] = static_cast<float>(std::sin(twoPi * static_cast<double>(i) / size));
        }
    }
    float operator()(double cycles) const {
        // The fraction without std::floor, which is a library call here.
        double at = (cycles - static_cast<double>(static_cast<std::int64_t>(cycles))) * size;
        if (at < 0) {
            at += size;
        }
        // Through a signed integer: the unsigned conversion costs a test and a branch.
        auto i = static_cast<std::size_t>(static_cast<std::int64_t>(at));
        float w = static_cast<float>(at - static_cast<double>(i));
        return values_[i] + w * (values_[i + 1] - values_[i]);
    }

    static constexpr std::size_t size = 4096;
    // sin(2 pi i / size), exactly what the table holds.
    float point(std::size_t i) const { return values_[i % size]; }

private:
    std::array<float, size + 1> values_{};
};

const Sine sine;

// A tone's harmonics added up over one cycle at the sine table's own points, where it is exact:
// one lookup a sample instead of one a harmonic, within 2e-6 of adding the harmonics up there,
// far below the 16-bit step (3e-5) the clips are played at.
class Wave {
public:
    explicit Wave(const std::array<float, 4>& harmonics) {
        for (std::size_t j = 0; j < values_.size(); ++j) {
            float wave = 0;
            for (std::size_t k = 0; k < harmonics.size(); ++k) {
                if (harmonics[k] != 0) {
                    wave += harmonics[k] * sine.point((k + 1) * j);
                }
            }
            values_[j] = wave;
        }
    }
    // At `phase` from 0 to below 1.
    float operator()(double phase) const {
        double at = phase * Sine::size;
        auto i = static_cast<std::size_t>(static_cast<std::int64_t>(at));
        float w = static_cast<float>(at - static_cast<double>(i));
        return values_[i] + w * (values_[i + 1] - values_[i]);
    }

private:
    std::array<float, Sine::size + 1> values_{};
};

float noise(Random& random) {
    return random.range(-1.0f, 1.0f);
}

class Lowpass {
public:
    explicit Lowpass(double cutoff)
        : a_(static_cast<float>(1 - std::exp(-twoPi * cutoff / sampleRate))) {}
    float operator()(float x) { return y_ += a_ * (x - y_); }

private:
    float a_;
    float y_ = 0;
};

// A state-variable band-pass: damping 0.1 rings narrowly, 1 is broad. Centres are held below a
// sixth of the sample rate, where this filter stays stable.
class Bandpass {
public:
    Bandpass(double centre, float damping)
        : f_(static_cast<float>(
              2 * std::sin(std::numbers::pi * std::min(centre, sampleRate / 6.0) / sampleRate))),
          damping_(damping) {}
    float operator()(float x) {
        low_ += f_ * band_;
        float high = x - low_ - damping_ * band_;
        band_ += f_ * high;
        return band_;
    }

private:
    float f_;
    float damping_;
    float low_ = 0;
    float band_ = 0;
};

// Rises over `attack`, falls by a factor e every `decay` seconds and fades out over the last
// moments of `length`; asked sample after sample from the first. The fall is a running product:
// a multiplication a sample instead of an exponential, and from the end of the rise to the start
// of the fade (where the ratios below reach 1) the fall is the whole value, so those samples are
// found once and need no time worked out.
class Envelope {
public:
    Envelope(float attack, float decay, float length)
        : attack_(attack), length_(length),
          step_(std::exp(-1.0 / (static_cast<double>(decay) * sampleRate))),
          steadyFrom_(firstWhere(attack, [&](std::size_t i) { return timeOf(i) >= attack_; })),
          steadyTo_(firstWhere(length - fadeSeconds,
                               [&](std::size_t i) { return length_ - timeOf(i) < fadeSeconds; })) {}
    float next(std::size_t i) {
        auto fall = static_cast<float>(fall_);
        fall_ *= step_;
        if (i >= steadyFrom_ && i < steadyTo_) {
            return fall;
        }
        float t = timeOf(i);
        float rise = attack_ > 0 ? std::min(1.0f, t / attack_) : 1.0f;
        float end = std::clamp((length_ - t) / fadeSeconds, 0.0f, 1.0f);
        return rise * fall * end;
    }

private:
    static float timeOf(std::size_t i) { return static_cast<float>(i) / sampleRate; }
    // The first sample at which `holds` does, from a guess at the time it starts: once it holds,
    // it holds for every later sample.
    template <class Holds>
    static std::size_t firstWhere(double seconds, const Holds& holds) {
        auto i = static_cast<std::size_t>(std::max(0.0, seconds * sampleRate));
        while (i > 0 && holds(i - 1)) {
            --i;
        }
        while (!holds(i)) {
            ++i;
        }
        return i;
    }

    float attack_;
    float length_;
    double step_;
    double fall_ = 1;
    std::size_t steadyFrom_;
    std::size_t steadyTo_;
};

struct Tone {
    double frequency = 440;
    double glide = 1; // the frequency's factor by the end: a pop falls, a bubble rises
    float level = 1;
    float attack = 0.005f;
    float decay = 0.25f;
    float length = 0.5f;
    std::array<float, 4> harmonics{1, 0, 0, 0};
    auto operator<=>(const Tone&) const = default;
};

struct Burst {
    double centre = 1000;
    float damping = 0.5f;
    float level = 1;
    float decay = 0.01f;
    float length = 0.05f;
};

// A tone at level 1, sample by sample: a tune scales it to each note's loudness.
template <bool gliding>
Samples shapeTone(const Tone& tone, std::size_t count, double glide) {
    const Wave harmonics(tone.harmonics);
    double frequency = tone.frequency;
    double phase = 0;
    Envelope envelope(tone.attack, tone.decay, tone.length);
    Samples shape(count);
    for (std::size_t i = 0; i < count; ++i) {
        // A step stays below a cycle, so this is phase - floor(phase) without the library call.
        phase += frequency / sampleRate;
        if (phase >= 1) {
            phase -= 1;
        }
        if constexpr (gliding) {
            frequency *= glide;
        }
        shape[i] = envelope.next(i) * harmonics(phase);
    }
    return shape;
}

Samples shapeOf(const Tone& tone) {
    std::size_t count = framesOf(tone.length);
    double glide = count > 0 ? std::pow(tone.glide, 1.0 / static_cast<double>(count)) : 1.0;
    // A frequency that stays put lets its step be worked out once.
    return glide == 1 ? shapeTone<false>(tone, count, glide) : shapeTone<true>(tone, count, glide);
}

// Both add a sound `at` seconds in, growing the buffer when it runs past the end.
void addTone(Samples& out, double at, const Tone& tone, const Samples& shape) {
    std::size_t start = framesOf(at);
    out.resize(std::max(out.size(), start + shape.size()));
    for (std::size_t i = 0; i < shape.size(); ++i) {
        out[start + i] += tone.level * shape[i];
    }
}

void addTone(Samples& out, double at, const Tone& tone) {
    addTone(out, at, tone, shapeOf(tone));
}

// A tune's tones, each shape made once: a tune repeats its notes, often at another loudness.
class Tones {
public:
    void add(Samples& out, double at, const Tone& tone) {
        Tone key = tone;
        key.level = 1;
        auto it = shapes_.find(key);
        if (it == shapes_.end()) {
            it = shapes_.emplace(key, shapeOf(tone)).first;
        }
        addTone(out, at, tone, it->second);
    }

private:
    std::map<Tone, Samples> shapes_;
};

void addBurst(Samples& out, double at, const Burst& burst, Random& random) {
    std::size_t start = framesOf(at);
    std::size_t count = framesOf(burst.length);
    out.resize(std::max(out.size(), start + count));
    Bandpass filter(burst.centre, burst.damping);
    Envelope envelope(0.0005f, burst.decay, burst.length);
    for (std::size_t i = 0; i < count; ++i) {
        out[start + i] += burst.level * envelope.next(i) * filter(noise(random));
    }
}

void addInto(Samples& out, const Samples& more) {
    for (std::size_t i = 0; i < out.size() && i < more.size(); ++i) {
        out[i] += more[i];
    }
}

// Scales the clip so that its loudest sample is `peak`.
void normalize(Samples& s, float peak) {
    float loudest = 0;
    for (float x : s) {
        loudest = std::max(loudest, std::abs(x));
    }
    if (loudest > 0) {
        for (float& x : s) {
            x *= peak / loudest;
        }
    }
}

// A sound played once: cut to its length, faded out at the very end, then levelled.
Samples finishOnce(Samples s, std::size_t length, float peak) {
    s.resize(length);
    std::size_t fade = std::min(framesOf(fadeSeconds), length);
    for (std::size_t i = 0; i < fade; ++i) {
        s[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    normalize(s, peak);
    return s;
}

// A loop of notes: what sounds past the end (the last notes' tails) is folded back onto the
// start, as it would sound had the loop already been playing.
void wrapLoop(Samples& s, std::size_t length) {
    s.resize(std::max(s.size(), length));
    for (std::size_t i = length; i < s.size(); ++i) {
        s[i % length] += s[i];
    }
    s.resize(length);
}

// A loop of continuous sound rendered past its end: the extra is blended into the start, so the
// end flows into the beginning.
void crossfadeLoop(Samples& s, std::size_t length) {
    std::size_t overlap = s.size() - length;
    for (std::size_t i = 0; i < overlap; ++i) {
        float w = (static_cast<float>(i) + 0.5f) / static_cast<float>(overlap);
        s[i] = s[i] * w + s[length + i] * (1 - w);
    }
    s.resize(length);
}

std::size_t overlapFor(std::size_t length) {
    return std::min(framesOf(0.1), length / 2);
}

// One firing cycle of an engine at `phase` (0 to 1): a low buzz, loudest just after the spark.
// The pulse rises quickly from nothing rather than jumping, so cycles join without a click. Both
// are read from tables over the cycle, made on first use: two lookups a sample in place of six
// sines and two exponentials, within 1e-6 of working them out.
class FiringCycle {
public:
    FiringCycle() {
        for (std::size_t j = 0; j < pulse_.size(); ++j) {
            double phase = static_cast<double>(j) / size;
            pulse_[j] = static_cast<float>((1 - std::exp(-40 * phase)) * std::exp(-5 * phase));
            float buzz = 0;
            for (int k = 1; k <= 6; ++k) {
                buzz += sine(k * phase + 0.7 * k * k / twoPi) / k;
            }
            buzz_[j] = buzz;
        }
    }
    float pulse(double phase) const { return at(pulse_, phase); }
    float tone(double phase, float pulse) const {
        return 0.6f * at(buzz_, phase) * (0.35f + 0.65f * pulse);
    }

private:
    static constexpr std::size_t size = 16384;
    using Table = std::array<float, size + 1>;
    static float at(const Table& table, double phase) {
        double place = phase * size;
        auto i = static_cast<std::size_t>(static_cast<std::int64_t>(place));
        float w = static_cast<float>(place - static_cast<double>(i));
        return table[i] + w * (table[i + 1] - table[i]);
    }

    Table pulse_{};
    Table buzz_{};
};

const FiringCycle& firingCycle() {
    static const FiringCycle cycle;
    return cycle;
}

// An engine at a steady speed. The firing repeats a whole number of times in the loop, so only
// its rumbling noise needs blending at the seam.
Samples engineLoop(float seconds, double firing, float roughness, Random& random) {
    std::size_t length = std::max<std::size_t>(framesOf(seconds), 1);
    double cycles = std::max(1.0, std::round(seconds * firing));
    double rate = cycles * sampleRate / static_cast<double>(length);
    Samples s(length + overlapFor(length));
    Lowpass rumble(rate * 6);
    const FiringCycle& cycle = firingCycle();
    for (std::size_t i = 0; i < s.size(); ++i) {
        double phase = rate * static_cast<double>(i) / sampleRate;
        phase -= static_cast<double>(static_cast<std::int64_t>(phase));
        float pulse = cycle.pulse(phase);
        s[i] = cycle.tone(phase, pulse) + 5 * roughness * rumble(noise(random)) * pulse;
    }
    crossfadeLoop(s, length);
    return s;
}

// A tap: a tone and a burst of noise struck together, cut to `seconds`.
Samples tap(float seconds, const Tone& tone, const Burst& burst, float peak, Random& random) {
    Samples s;
    addTone(s, 0, tone);
    addBurst(s, 0, burst, random);
    return finishOnce(std::move(s), framesOf(seconds), peak);
}

Samples click(float seconds, float pitch, Random& random) {
    return tap(seconds,
               {.frequency = 2200.0 * pitch,
                .attack = 0.0005f,
                .decay = 0.006f,
                .length = seconds,
                .harmonics = {1, 0.3f, 0, 0}},
               {.centre = 3500.0 * pitch,
                .damping = 0.6f,
                .level = 0.5f,
                .decay = 0.003f,
                .length = seconds},
               0.8f, random);
}

// A softer, falling pop.
Samples button(float seconds, float pitch, Random& random) {
    return tap(seconds,
               {.frequency = 900.0 * pitch,
                .glide = 0.45,
                .attack = 0.001f,
                .decay = 0.025f,
                .length = seconds,
                .harmonics = {1, 0.2f, 0, 0}},
               {.centre = 1800.0 * pitch,
                .damping = 0.8f,
                .level = 0.3f,
                .decay = 0.004f,
                .length = seconds},
               0.7f, random);
}

// Two bell notes, the second ringing on.
Samples coin(float seconds, float pitch, Random&) {
    const std::array<float, 4> bell{1, 0.35f, 0.18f, 0.08f};
    Samples s;
    addTone(s, 0,
            {.frequency = noteFrequency(83) * pitch,
             .attack = 0.002f,
             .decay = 0.08f,
             .length = 0.12f,
             .harmonics = bell});
    addTone(s, 0.08,
            {.frequency = noteFrequency(88) * pitch,
             .attack = 0.002f,
             .decay = 0.25f,
             .length = seconds - 0.08f,
             .harmonics = bell});
    return finishOnce(std::move(s), framesOf(seconds), 0.8f);
}

// The starter turns the engine over against its compressions; then it catches, flares and
// settles to the idle speed.
Samples engineStart(float seconds, float pitch, Random& random) {
    std::size_t count = framesOf(seconds);
    const float catchAt = seconds * 0.6f;
    Samples s(count);
    Lowpass rumble(180);
    const FiringCycle& cycle = firingCycle();
    double crankPhase = 0;
    double firePhase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / sampleRate;
        float compression = 0.5f + 0.5f * sine(9.0 * t);
        crankPhase += (140 + 40 * compression) * pitch / sampleRate;
        float whine = sine(crankPhase) + 0.3f * sine(2 * crankPhase);
        float crankLevel = math::clamp01((catchAt + 0.15f - t) / 0.15f) * std::min(1.0f, t / 0.03f);
        float crank = 0.5f * crankLevel * (0.4f + 0.6f * compression) * whine;

        float running = math::clamp01((t - catchAt) / 0.1f);
        double firing = t < catchAt ? 12.0 : 26 + 30 * std::exp(-(t - catchAt) / 0.15);
        firePhase += firing * pitch / sampleRate;
        firePhase -= std::floor(firePhase);
        float pulse = cycle.pulse(firePhase);
        float engine = cycle.tone(firePhase, pulse) + 5 * rumble(noise(random)) * pulse;
        s[i] = crank + running * engine;
    }
    return finishOnce(std::move(s), count, 0.8f);
}

Samples engineIdle(float seconds, float pitch, Random& random) {
    Samples s = engineLoop(seconds, 26.0 * pitch, 1, random);
    normalize(s, 0.8f);
    return s;
}

Samples engineRev(float seconds, float pitch, Random& random) {
    Samples s = engineLoop(seconds, 60.0 * pitch, 1.6f, random);
    normalize(s, 0.8f);
    return s;
}

// A trot: in each stride two hooves strike close together, a knock on hard ground with a dull
// thump under it.
Samples hooves(float seconds, float pitch, Random& random) {
    std::size_t length = std::max<std::size_t>(framesOf(seconds), 1);
    long strides = std::max(1L, std::lround(seconds / 0.5f));
    double stride = static_cast<double>(length) / static_cast<double>(strides) / sampleRate;
    Samples s;
    for (long n = 0; n < strides; ++n) {
        for (double offset : {0.0, 0.22}) {
            double at = (static_cast<double>(n) + offset) * stride + random.range(0.0f, 0.01f);
            float level = (offset == 0 ? 1.0f : 0.75f) * random.range(0.85f, 1.0f);
            addBurst(s, at,
                     {.centre = 1100.0 * pitch,
                      .damping = 0.35f,
                      .level = level,
                      .decay = 0.012f,
                      .length = 0.1f},
                     random);
            addTone(s, at,
                    {.frequency = 150.0 * pitch,
                     .glide = 0.6,
                     .level = 0.5f * level,
                     .attack = 0.001f,
                     .decay = 0.03f,
                     .length = 0.12f});
        }
    }
    wrapLoop(s, length);
    normalize(s, 0.8f);
    return s;
}

// A heavy engine under the rattle of the cutter bar, which ticks a whole number of times per loop.
Samples harvester(float seconds, float pitch, Random& random) {
    Samples s = engineLoop(seconds, 20.0 * pitch, 1.4f, random);
    std::size_t length = s.size();
    long ticks = std::max(1L, std::lround(seconds * 14));
    Samples rattle;
    for (long n = 0; n < ticks; ++n) {
        double at = static_cast<double>(n) * static_cast<double>(length) /
                    static_cast<double>(ticks) / sampleRate;
        addBurst(rattle, at,
                 {.centre = 2500.0 * pitch,
                  .damping = 0.4f,
                  .level = 0.35f * random.range(0.5f, 1.0f),
                  .decay = 0.006f,
                  .length = 0.03f},
                 random);
    }
    wrapLoop(rattle, length);
    addInto(s, rattle);
    normalize(s, 0.8f);
    return s;
}

// Pouring water: noise in two bands whose balance wanders, and bubbles that rise in pitch.
Samples water(float seconds, float pitch, Random& random) {
    std::size_t length = std::max<std::size_t>(framesOf(seconds), 1);
    Samples s(length + overlapFor(length));
    Bandpass low(700.0 * pitch, 0.7f);
    Bandpass high(1800.0 * pitch, 0.7f);
    for (std::size_t i = 0; i < s.size(); ++i) {
        double cycle = static_cast<double>(i) / static_cast<double>(length);
        float mix = 0.5f + 0.5f * sine(2 * cycle);
        float flutter = 0.7f + 0.3f * sine(7 * cycle);
        float n = noise(random);
        s[i] = (low(n) * (1 - mix) + high(n) * mix) * flutter;
    }
    crossfadeLoop(s, length);
    Samples bubbles;
    long count = std::max(1L, std::lround(seconds * 9));
    for (long n = 0; n < count; ++n) {
        // Drawn one by one, in the order the sound was made with: a call's arguments have none.
        Tone bubble{.frequency = random.range(450.0f, 1100.0f) * pitch,
                    .glide = 1.8,
                    .level = random.range(0.2f, 0.5f),
                    .attack = 0.002f,
                    .decay = 0.012f,
                    .length = 0.04f};
        addTone(bubbles, random.range(0.0f, seconds), bubble);
    }
    wrapLoop(bubbles, length);
    addInto(s, bubbles);
    normalize(s, 0.8f);
    return s;
}

// A gear going in: the lever's click, the thump of the gears meeting, and a softer click as
// they seat.
Samples gearShift(float seconds, float pitch, Random& random) {
    Samples s;
    addBurst(s, 0,
             {.centre = 2600.0 * pitch,
              .damping = 0.3f,
              .level = 0.6f,
              .decay = 0.006f,
              .length = 0.04f},
             random);
    addTone(s, 0.02,
            {.frequency = 95.0 * pitch,
             .glide = 0.7,
             .attack = 0.002f,
             .decay = 0.05f,
             .length = 0.2f,
             .harmonics = {1, 0.5f, 0.2f, 0}});
    addBurst(s, 0.07,
             {.centre = 1900.0 * pitch,
              .damping = 0.35f,
              .level = 0.35f,
              .decay = 0.008f,
              .length = 0.05f},
             random);
    return finishOnce(std::move(s), framesOf(seconds), 0.8f);
}

// Metal struck hard: a deep thud, a broad crunch of noise, panels ringing at unrelated pitches,
// and loose parts rattling after.
Samples crash(float seconds, float pitch, Random& random) {
    Samples s;
    addTone(s, 0,
            {.frequency = 62.0 * pitch,
             .glide = 0.5,
             .attack = 0.002f,
             .decay = 0.14f,
             .length = seconds,
             .harmonics = {1, 0.4f, 0.15f, 0}});
    addBurst(s, 0,
             {.centre = 1200.0 * pitch,
              .damping = 1.0f,
              .level = 1.2f,
              .decay = 0.09f,
              .length = seconds},
             random);
    for (double ring : {430.0, 1130.0, 1870.0}) {
        addTone(s, 0.005,
                {.frequency = ring * pitch,
                 .glide = 0.97,
                 .level = 0.25f,
                 .attack = 0.001f,
                 .decay = 0.25f,
                 .length = seconds,
                 .harmonics = {1, 0, 0.3f, 0}});
    }
    for (int n = 0; n < 6; ++n) {
        double at = random.range(0.06f, seconds * 0.5f);
        Burst rattle{.centre = random.range(1500.0f, 3500.0f) * pitch,
                     .damping = 0.4f,
                     .level = random.range(0.15f, 0.4f),
                     .decay = 0.012f,
                     .length = 0.06f};
        addBurst(s, at, rattle, random);
    }
    return finishOnce(std::move(s), framesOf(seconds), 0.9f);
}

// Tyres rolling on a gravel road: a low rumble under a stream of small stones cracking apart,
// some eighty a second at random loudness.
Samples gravel(float seconds, float pitch, Random& random) {
    std::size_t length = std::max<std::size_t>(framesOf(seconds), 1);
    Samples s(length + overlapFor(length));
    Bandpass rumble(380.0 * pitch, 1.0f);
    for (float& x : s) {
        x = 0.5f * rumble(noise(random));
    }
    crossfadeLoop(s, length);
    Samples stones;
    long count = std::max(1L, std::lround(seconds * 80));
    for (long n = 0; n < count; ++n) {
        double at = random.range(0.0f, seconds);
        Burst stone{.centre = random.range(1400.0f, 3600.0f) * pitch,
                    .damping = 0.5f,
                    .level = random.range(0.1f, 0.6f),
                    .decay = 0.003f,
                    .length = 0.02f};
        addBurst(stones, at, stone, random);
    }
    wrapLoop(stones, length);
    addInto(s, stones);
    normalize(s, 0.8f);
    return s;
}

// A tyre sliding: a narrow squeal of noise with its first overtone, wavering a whole number of
// times a loop, over the broad hiss of rubber scrubbing the ground.
Samples skid(float seconds, float pitch, Random& random) {
    std::size_t length = std::max<std::size_t>(framesOf(seconds), 1);
    Samples s(length + overlapFor(length));
    Bandpass squeal(700.0 * pitch, 0.06f);
    Bandpass overtone(1400.0 * pitch, 0.1f);
    Bandpass scrub(2400.0 * pitch, 1.0f);
    double wavers = std::max(1.0, std::round(seconds * 7.0));
    for (std::size_t i = 0; i < s.size(); ++i) {
        double cycle = static_cast<double>(i) / static_cast<double>(length);
        float waver = 0.75f + 0.25f * sine(wavers * cycle);
        float n = noise(random);
        s[i] = waver * (squeal(n) + 0.5f * overtone(n)) + 0.25f * scrub(n);
    }
    crossfadeLoop(s, length);
    normalize(s, 0.8f);
    return s;
}

// A country tune of eight bars in C, four beats each: the melody over an oom-pah of bass notes on
// the strong beats and chords on the weak ones.
struct Note {
    float beat;
    float beats;
    int key;
};
constexpr Note melody[] = {
    {0, 1, 76},  {1, 1, 79},  {2, 1, 81},  {3, 1, 79},  {4, 2, 74},  {6, 1, 71},  {7, 1, 74},
    {8, 1, 72},  {9, 1, 76},  {10, 1, 81}, {11, 1, 79}, {12, 2, 77}, {14, 1, 76}, {15, 1, 74},
    {16, 1, 76}, {17, 1, 79}, {18, 1, 84}, {19, 1, 79}, {20, 1, 81}, {21, 1, 77}, {22, 1, 81},
    {23, 1, 84}, {24, 1, 83}, {25, 1, 81}, {26, 1, 79}, {27, 1, 74}, {28, 3, 72},
};
struct Chord {
    int root;
    int fifth;
    std::array<int, 3> triad;
};
constexpr Chord C{48, 43, {60, 64, 67}};
constexpr Chord G{43, 50, {59, 62, 67}};
constexpr Chord Am{45, 52, {57, 60, 64}};
constexpr Chord F{41, 48, {57, 60, 65}};
constexpr Chord progression[] = {C, G, Am, F, C, F, G, C};
constexpr int beatsPerBar = 4;
constexpr int bars = sizeof(progression) / sizeof(progression[0]);

Samples music(float seconds, float pitch, Random& random) {
    const float beat = seconds / (bars * beatsPerBar);
    Samples s;
    // Room for the last notes' tails past the end, so the clip is not moved as it grows.
    s.reserve(framesOf(seconds + seconds / bars));
    Tones tones;
    for (const Note& n : melody) {
        tones.add(s, n.beat * beat,
                  {.frequency = noteFrequency(n.key) * pitch,
                   .level = 0.5f * random.range(0.85f, 1.0f),
                   .attack = 0.01f,
                   .decay = 0.45f,
                   .length = n.beats * beat + 0.2f,
                   .harmonics = {1, 0.45f, 0.2f, 0.1f}});
    }
    for (int bar = 0; bar < bars; ++bar) {
        const Chord& chord = progression[bar];
        for (int b = 0; b < beatsPerBar; ++b) {
            double at = (bar * beatsPerBar + b) * beat;
            if (b % 2 == 0) {
                tones.add(s, at,
                          {.frequency = noteFrequency(b == 0 ? chord.root : chord.fifth) * pitch,
                           .level = 0.55f,
                           .decay = 0.35f,
                           .length = 1.8f * beat,
                           .harmonics = {1, 0.3f, 0.05f, 0}});
                continue;
            }
            for (int key : chord.triad) {
                tones.add(s, at,
                          {.frequency = noteFrequency(key) * pitch,
                           .level = 0.16f,
                           .decay = 0.12f,
                           .length = 0.4f * beat + 0.1f,
                           .harmonics = {1, 0.25f, 0.1f, 0}});
            }
        }
    }
    wrapLoop(s, std::max<std::size_t>(framesOf(seconds), 1));
    normalize(s, 0.7f);
    return s;
}

struct Entry {
    const char* name;
    float seconds;
    Samples (*render)(float seconds, float pitch, Random& random);
};
constexpr Entry recipes[] = {
    {"click", 0.03f, click},        {"button", 0.08f, button},
    {"coin", 0.7f, coin},           {"engineStart", 1.2f, engineStart},
    {"music", 16.0f, music},        {"engineIdle", 2.0f, engineIdle},
    {"engineRev", 2.0f, engineRev}, {"hooves", 1.0f, hooves},
    {"harvester", 3.0f, harvester}, {"water", 3.0f, water},
    {"crash", 1.0f, crash},         {"gearShift", 0.25f, gearShift},
    {"gravel", 2.0f, gravel},       {"skid", 1.5f, skid},
};

// The samples of every clip made in this process, by what made them: each engine's assets, and a
// scene loaded again, take them instead of making them again.
struct Made {
    std::string recipe;
    float seconds;
    float pitch;
    std::uint32_t seed;
    auto operator<=>(const Made&) const = default;
};

// The samples as kept on disk: the floats as they lie in memory. Anything but a whole number of
// them is damage.
std::optional<Samples> keptSamples(const DiskCache& kept, std::uint64_t key) {
    std::optional<std::string> bytes = kept.read("sound", version, key);
    if (!bytes || bytes->size() % sizeof(float) != 0) {
        return std::nullopt;
    }
    Samples s(bytes->size() / sizeof(float));
    std::memcpy(s.data(), bytes->data(), bytes->size());
    return s;
}

Samples render(const Entry& entry, float seconds, const Recipe& recipe, const DiskCache& kept) {
    std::uint64_t key = contentHash(
        fmt::format("{} {:08x} {:08x} {} {}", recipe.recipe, std::bit_cast<std::uint32_t>(seconds),
                    std::bit_cast<std::uint32_t>(recipe.pitch), recipe.seed, sampleRate));
    if (std::optional<Samples> s = keptSamples(kept, key)) {
        return std::move(*s);
    }
    Random random(recipe.seed);
    Samples s = entry.render(seconds, recipe.pitch, random);
    kept.write("sound", version, key,
               std::string_view(reinterpret_cast<const char*>(s.data()), s.size() * sizeof(float)));
    return s;
}

const Samples& samplesOf(const Entry& entry, float seconds, const Recipe& recipe,
                         const DiskCache& kept) {
    static std::mutex lock;
    static std::map<Made, Samples> made;
    std::lock_guard guard(lock);
    Made key{recipe.recipe, seconds, recipe.pitch, recipe.seed};
    auto it = made.find(key);
    if (it == made.end()) {
        it = made.emplace(std::move(key), render(entry, seconds, recipe, kept)).first;
    }
    return it->second;
}

const Entry* find(std::string_view name) {
    for (const Entry& e : recipes) {
        if (name == e.name) {
            return &e;
        }
    }
    return nullptr;
}

} // namespace

const std::vector<std::string>& recipeNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const Entry& e : recipes) {
            list.emplace_back(e.name);
        }
        return list;
    }();
    return names;
}

bool isRecipe(std::string_view name) {
    return find(name) != nullptr;
}

AudioClip synthesize(std::string name, const Recipe& recipe, const DiskCache& kept) {
    const Entry* entry = find(recipe.recipe);
    if (!entry) {
        throw std::invalid_argument("unknown recipe '" + recipe.recipe + "'");
    }
    float seconds = recipe.seconds.value_or(entry->seconds);
    if (!(seconds >= minSeconds && seconds <= maxSeconds)) {
        throw std::invalid_argument(fmt::format("a clip lasts from {} to {} seconds, not {}",
                                                minSeconds, maxSeconds, seconds));
    }
    if (!(recipe.pitch >= minPitch && recipe.pitch <= maxPitch)) {
        throw std::invalid_argument(fmt::format("a recipe's pitch lies from {} to {}, not {}",
                                                minPitch, maxPitch, recipe.pitch));
    }
    AudioClip clip;
    clip.name = std::move(name);
    clip.sampleRate = sampleRate;
    clip.channels = 1;
    clip.samples = samplesOf(*entry, seconds, recipe, kept);
    return clip;
}

} // namespace engine::synth

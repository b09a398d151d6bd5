// A small mutating fuzz driver for compilers without libFuzzer. It takes the part of libFuzzer's
// command line that scripts/fuzz uses: seed files or folders, -max_total_time=S, -runs=N,
// -seed=N. Every seed runs once as it is, then mutated copies (bytes flipped, inserted, removed,
// a stretch repeated, a cut, two seeds spliced) until the time or the runs are used up. A fault
// is a sanitizer report or a crash, which ends the process; a sanitizer saves the input first as
// crash-<pid> in the working folder.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sanitizer/common_interface_defs.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

// Supplied by the fuzz target this driver is linked with. The bytes belong to the driver and last
// only for the call; the return value is ignored.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// Stays null until the first run, so a death before that saves nothing.
const std::string* current = nullptr; // the input being run, for the death callback

// Runs inside the sanitizer's death callback. The bytes are written in binary mode, so the saved
// file can be passed back as a seed and gives the same input.
void saveCurrent() {
    if (current) {
        std::ofstream("crash-" + std::to_string(getpid()), std::ios::binary) << *current;
    }
}

std::vector<std::string> readSeeds(const std::vector<std::filesystem::path>& places) {
    std::vector<std::string> seeds;
    auto add = [&](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    // Folders are searched to any depth. A path that is neither a folder nor a regular file is
    // skipped without a message.
    for (const auto& place : places) {
        if (std::filesystem::is_directory(place)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(place)) {
                if (entry.is_regular_file()) {
                    add(entry.path());
                }
            }
        } else if (std::filesystem::is_regular_file(place)) {
            add(place);
        }
    }
    // With no seeds given, one empty input stands in, so the target still runs once and mutate has
    // something to pick.
    if (seeds.empty()) {
        seeds.emplace_back();
    }
    return seeds;
}

// Copies one random seed and stacks 1 to 8 random edits on it. Results never join the seeds, so
// each call starts again from an original.
std::string mutate(const std::vector<std::string>& seeds, std::mt19937_64& random) {
    // Gives 0 to n - 1, and 0 for an empty range, where the modulo would divide by zero.
    auto pick = [&](std::size_t n) { return n == 0 ? 0 : random() % n; };
    std::string data = seeds[pick(seeds.size())];
    const int steps = 1 + static_cast<int>(pick(8));
    static constexpr std::string_view interesting[] = {
        "\n",         ":",     "- ",  "[",        "]",        "{",      "}",       "&a ",
        "*a",         "'",     "\"",  "#",        "---",      "\0",     "\xff",    "-1",
        "2147483648", "1e309", "nan", "prefab: ", "repeat: ", "type: ", "fields: "};
    for (int s = 0; s < steps; ++s) {
        // Drawn from the present size, end included, so it is a valid position for every edit
        // below, even on empty data.
        const std::size_t at = pick(data.size() + 1);
        switch (pick(7)) {
        case 0:
            if (!data.empty()) {
                data[pick(data.size())] ^= static_cast<char>(1u << pick(8));
            }
            break;
        case 1:
            data.insert(at, 1, static_cast<char>(random()));
            break;
        case 2:
            // Asks for 1 to 16 bytes; erase stops at the end of the data, and removes nothing when
            // the position is the end itself.
            data.erase(at, pick(16) + 1);
            break;
        case 3: {
            std::string_view token = interesting[pick(std::size(interesting))];
            // A string_view made from a literal stops at the first zero byte, so the "\0" entry
            // arrives here empty and is turned into one real zero byte.
            data.insert(at, token.empty() ? std::string(1, '\0') : std::string(token));
            break;
        }
        case 4:
            // substr makes a copy first, so inserting into the same string is fine; the stretch is
            // at most 63 bytes.
            data.insert(at, data.substr(pick(data.size() + 1), pick(64)));
            break;
        case 5:
            data.resize(at);
            break;
        default: {
            const std::string& other = seeds[pick(seeds.size())];
            data = data.substr(0, at) + other.substr(pick(other.size() + 1));
            break;
        }
        }
    }
    // Splices and repeats can grow the data, so mutated inputs are cut to 1,048,576 bytes. Seeds
    // run at their full length.
    constexpr std::size_t maxSize = 1 << 20;
    if (data.size() > maxSize) {
        data.resize(maxSize);
    }
    return data;
}

} // namespace

int main(int argc, char** argv) {
    double maxSeconds = 10;
    // A negative count means no limit on runs, leaving only the time to stop the loop.
    long maxRuns = -1;
    std::uint64_t seed = 1;
    std::vector<std::filesystem::path> places;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Empty both when the flag differs and when nothing follows it, so a bare "-runs=" falls
        // through to the ignored options.
        auto value = [&](std::string_view flag) {
            return arg.substr(0, flag.size()) == flag ? arg.substr(flag.size())
                                                      : std::string_view();
        };
        if (auto v = value("-max_total_time="); !v.empty()) {
            maxSeconds = std::atof(std::string(v).c_str());
        } else if (auto r = value("-runs="); !r.empty()) {
            maxRuns = std::atol(std::string(r).c_str());
        } else if (auto s = value("-seed="); !s.empty()) {
            seed = std::strtoull(std::string(s).c_str(), nullptr, 10);
        } else if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "ignoring %s\n", argv[i]);
        } else {
            places.emplace_back(arg);
        }
    }
    const std::vector<std::string> seeds = readSeeds(places);
    std::mt19937_64 random(seed);
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    long runs = 0;
    // Set before the seeds run, so that a fault in an unmutated seed is saved as well.
    __sanitizer_set_death_callback(saveCurrent);
    auto run = [&](const std::string& input) {
        current = &input;
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
        ++runs;
    };
    // Seeds run whatever the limits say, but they count: with -runs=100, 30 seeds leave 70 mutated
    // runs and 200 seeds leave none.
    for (const std::string& s : seeds) {
        run(s);
    }
    // Limits are checked between runs, so a slow input can overshoot the time. The clock started
    // after the seeds were read, and includes running them.
    while ((maxRuns < 0 || runs < maxRuns) && elapsed() < maxSeconds) {
        // The mutated string is a temporary that lives until run returns, which keeps the pointer
        // in current good while the target works.
        run(mutate(seeds, random));
    }
    std::printf("Done %ld runs in %.0f second(s) from %zu seed(s)\n", runs, elapsed(),
                seeds.size());
    return 0;
}

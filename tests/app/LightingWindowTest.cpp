// Light in the window: the sun's shadows and the tractor's headlights in the cultivation level,
// each picture checked against the same view without them.
#include "WindowRun.hpp"

#include <cstdlib>
#include <string>

namespace {

using apptest::count;
using apptest::Image;
using apptest::Pixel;
using apptest::pixel;

int brightness(Pixel p) {
    return p.r + p.g + p.b;
}

// Pixels of [x0, x1) x [y0, y1) that `a` shows at least `by` darker than `b` (summed channels).
int darker(const Image& a, const Image& b, int x0, int y0, int x1, int y1, int by) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            n += brightness(pixel(b, x, y)) - brightness(pixel(a, x, y)) >= by ? 1 : 0;
        }
    }
    return n;
}

Image picture(const std::filesystem::path& folder, const std::string& name) {
    return apptest::readPng(folder / (name + ".png"));
}

} // namespace

// Level 2 in the sun, each view with the shadows and again without: the shadows darken the
// ground under and behind the tractor and beside the barn, never the sky or the open ground in
// the sun (no acne), and they only ever darken.
TEST(LightingWindowTest, TheSunCastsTheTractorsAndTheBuildingsShadowsOnTheGround) {
    std::filesystem::path pictures = apptest::playWithPictures("shadows");
    Image yard = picture(pictures, "yard");
    Image yardFlat = picture(pictures, "yard-flat");
    Image shed = picture(pictures, "shed");
    Image shedFlat = picture(pictures, "shed-flat");
    ASSERT_FALSE(yard.empty() || yardFlat.empty() || shed.empty() || shedFlat.empty());

    EXPECT_GT(darker(yard, yardFlat, 500, 460, 560, 530, 60), 1000) << "beside the tractor";
    EXPECT_GT(darker(shed, shedFlat, 420, 505, 800, 560, 60), 5000) << "behind the tractor";
    EXPECT_GT(darker(shed, shedFlat, 780, 400, 1000, 520, 60), 10000) << "the barn's";
    EXPECT_GT(darker(shed, shedFlat, 0, 200, 260, 340, 60), 10000) << "under the shed roof";

    EXPECT_EQ(darker(shed, shedFlat, 600, 90, 1000, 160, 12), 0) << "the sky";
    EXPECT_EQ(darker(yard, yardFlat, 600, 90, 1000, 160, 12), 0) << "the sky";
    EXPECT_EQ(darker(yard, yardFlat, 250, 290, 500, 340, 12), 0) << "open ground in the sun";
    EXPECT_EQ(darker(shed, shedFlat, 750, 300, 950, 360, 12), 0) << "open ground in the sun";
    EXPECT_LT(darker(shedFlat, shed, 0, 0, shed.width, shed.height, 30), 200)
        << "nothing is lighter with the shadows";
}

// Level 2 at dusk: the tractor's low and high beams light the ground ahead of it, which is dark
// again with the lights off.
TEST(LightingWindowTest, TheHeadlightsLightTheGroundAheadOfTheTractorAtDusk) {
    std::filesystem::path pictures = apptest::playWithPictures("headlights");
    auto lit = [](Pixel p) { return p.r > 110 && p.g > 90 && p.b <= p.r; }; // warm lamp light
    auto litAhead = [&](const Image& shot) { return count(shot, 440, 260, 840, 420, lit); };
    Image off = picture(pictures, "lights-off");
    ASSERT_FALSE(off.empty());
    for (const char* beam : {"low-beam", "high-beam"}) {
        Image shot = picture(pictures, beam);
        ASSERT_FALSE(shot.empty()) << beam;
        EXPECT_GT(litAhead(shot), 1200) << beam << ": the lit ground";
        EXPECT_LT(litAhead(off) * 3, litAhead(shot)) << beam << " against the lights off";
    }
    // Seen from the road ahead, the lamps themselves glow.
    Image lamps = picture(pictures, "lamps");
    ASSERT_FALSE(lamps.empty());
    auto glowing = [](Pixel p) { return p.r > 220 && p.g > 210 && p.b > 150 && p.b < p.r; };
    EXPECT_GT(count(lamps, 560, 400, 780, 500, glowing), 300);
}

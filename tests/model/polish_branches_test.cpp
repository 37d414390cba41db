/*
 * Tests PolishBranches, which sets the order in which the targets' preprocessor tests are written,
 * so that each device with known sizes lands in its own target's branch. A target whose test would
 * also hold on an earlier target's device is moved ahead of it. A later target with the same test
 * as an earlier one gets no branch of its own. taken() gives the index in order() of the branch a
 * device takes, or nothing for the else branch, and captures() lists targets whose device still
 * lands in another target's branch.
 */
#include "polish_branches.h"

#include <gtest/gtest.h>

namespace {

using Size = ProjectTarget::Size;
using Order = std::vector<std::size_t>;

// Targets are named "T" plus their size; only size and test kind matter here.
ProjectTarget Target(int width, int height, Size size) {
    return {"T" + std::to_string(width) + "x" + std::to_string(height), width, height, size};
}

const SideSizes k240x320{240, 320};
const SideSizes k240x266{240, 266};
// A device on which both the 240x320 Screen test and the 240x266 Canvas test hold.
const DeviceSizes kK800i{k240x320, k240x266, k240x320};

TEST(PolishBranches, AKnownDeviceGoesBeforeTheOtherTestsThatHoldOnIt) {
    using Takes = std::vector<std::optional<std::size_t>>; // per device: whose branch it takes
    const struct {
        const char* what;
        std::vector<ProjectTarget> targets;
        std::vector<std::optional<DeviceSizes>> devices;
        Order order;
        Takes takes;
        // Pairs of (target, takenFrom): the target whose device ends up in takenFrom's branch.
        std::vector<std::pair<std::size_t, std::size_t>> captures;
    } cases[] = {
        {"no device known: the targets' order",
         {Target(240, 320, Size::Screen), Target(240, 266, Size::Canvas)},
         {},
         {0, 1},
         {},
         {}},
        {"the canvas's device also has the earlier screen",
         {Target(240, 320, Size::Screen), Target(240, 266, Size::Canvas)},
         {std::nullopt, kK800i},
         {1, 0},
         {std::nullopt, 1},
         {}},
        {"a later target of the same test keeps the first one's branch",
         {Target(240, 320, Size::Screen), Target(176, 208, Size::FullCanvas),
          Target(240, 320, Size::Screen), Target(240, 266, Size::Canvas)},
         {std::nullopt, std::nullopt, std::nullopt, kK800i},
         {1, 3, 0},
         {std::nullopt, std::nullopt, std::nullopt, 3},
         {}},
        {"a device whose own size is not the target's needs nothing",
         {Target(240, 320, Size::Screen), Target(240, 200, Size::Canvas)},
         {std::nullopt, kK800i},
         {0, 1},
         {std::nullopt, 0},
         {}},
        {"two devices that each hold the other's test: the first goes first",
         {Target(240, 320, Size::Screen), Target(240, 266, Size::Canvas)},
         {kK800i, kK800i},
         {0, 1},
         {0, 0},
         {{1, 0}}},
    };
    // In the second case target 0's Screen test also holds on target 1's device, so target 1 is
    // written first. In the last case each device holds both tests and no order serves both, so
    // target 1's device is captured by target 0.
    for (const auto& c : cases) {
        const PolishBranches branches(c.targets, c.devices);
        EXPECT_EQ(branches.order(), c.order) << c.what;
        // Only targets with a known device are checked; order().at maps the branch index back to a
        // target index.
        for (std::size_t t = 0; t < c.takes.size(); ++t) {
            if (!c.devices[t])
                continue;
            const std::optional<std::size_t> branch = branches.taken(*c.devices[t]);
            ASSERT_TRUE(branch.has_value()) << c.what;
            EXPECT_EQ(branches.order().at(*branch), c.takes[t]) << c.what << ", device " << t;
        }
        std::vector<std::pair<std::size_t, std::size_t>> captures;
        for (const auto& capture : branches.captures())
            captures.emplace_back(capture.target, capture.takenFrom);
        EXPECT_EQ(captures, c.captures) << c.what;
    }
}

// The else branch shows as an empty optional: a device matching no test and a device with no sizes
// at all both get it.
TEST(PolishBranches, ADeviceOfNoTestTakesTheElseBranch) {
    const PolishBranches branches({Target(240, 320, Size::Screen)}, {});
    EXPECT_FALSE(branches.taken({SideSizes{176, 208}, std::nullopt, std::nullopt}).has_value());
    EXPECT_FALSE(branches.taken({}).has_value());
    EXPECT_EQ(branches.taken(kK800i), std::optional<std::size_t>(0));
}

} // namespace

#include "polish_branches.h"

#include <functional>
#include <queue>

namespace {

const std::optional<SideSizes>& SidesOf(const DeviceSizes& device, ProjectTarget::Size size) {
    switch (size) {
    case ProjectTarget::Size::Screen:
        return device.screen;
    case ProjectTarget::Size::Canvas:
        return device.canvas;
    case ProjectTarget::Size::FullCanvas:
        break;
    }
    return device.fullCanvas;
}

constexpr ProjectTarget::Size kSizes[] = {ProjectTarget::Size::Screen, ProjectTarget::Size::Canvas,
                                          ProjectTarget::Size::FullCanvas};

} // namespace

bool SizeTestHolds(const ProjectTarget& target, const DeviceSizes& device) {
    const std::optional<SideSizes>& sides = SidesOf(device, target.size);
    return sides && sides->width == target.width && sides->height == target.height;
}

PolishBranches::PolishBranches(const std::vector<ProjectTarget>& targets,
                               const std::vector<std::optional<DeviceSizes>>& devices) {
    // One test per distinct size, standing for its first target.
    std::vector<std::size_t> firstOf; // by test
    std::vector<std::size_t> testOf(targets.size());
    for (std::size_t t = 0; t < targets.size(); ++t) {
        const ProjectTarget& target = targets[t];
        const auto [at, added] =
            tests_.try_emplace({target.size, target.width, target.height}, firstOf.size());
        if (added)
            firstOf.push_back(t);
        testOf[t] = at->second;
    }
    // A known device on which other tests hold too needs its own test before them. At most
    // three tests hold on any device, one per size, so there are at most two such needs a
    // target.
    std::vector<std::vector<std::size_t>> after(firstOf.size());
    std::vector<std::size_t> before(firstOf.size(), 0);
    for (std::size_t t = 0; t < targets.size() && t < devices.size(); ++t) {
        if (!devices[t] || !SizeTestHolds(targets[t], *devices[t]))
            continue;
        for (const ProjectTarget::Size size : kSizes) {
            const std::optional<SideSizes>& sides = SidesOf(*devices[t], size);
            if (!sides)
                continue;
            const auto other = tests_.find({size, sides->width, sides->height});
            if (other == tests_.end() || other->second == testOf[t])
                continue;
            after[testOf[t]].push_back(other->second);
            ++before[other->second];
        }
    }
    // The targets' order wherever the needs allow it; where they go round in a circle, the
    // earliest test of the circle goes first and the circle's other devices are captured.
    std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> ready;
    for (std::size_t test = 0; test < firstOf.size(); ++test)
        if (before[test] == 0)
            ready.push(test);
    std::vector<bool> placed(firstOf.size(), false);
    position_.assign(firstOf.size(), 0);
    std::size_t nextUnplaced = 0;
    while (order_.size() < firstOf.size()) {
        if (ready.empty()) {
            while (placed[nextUnplaced])
                ++nextUnplaced;
            ready.push(nextUnplaced);
            before[nextUnplaced] = 0;
        }
        const std::size_t test = ready.top();
        ready.pop();
        if (placed[test])
            continue;
        placed[test] = true;
        position_[test] = order_.size();
        order_.push_back(firstOf[test]);
        for (const std::size_t later : after[test])
            if (!placed[later] && before[later] > 0 && --before[later] == 0)
                ready.push(later);
    }
    for (std::size_t t = 0; t < targets.size() && t < devices.size(); ++t) {
        if (!devices[t] || !SizeTestHolds(targets[t], *devices[t]))
            continue;
        const std::optional<std::size_t> branch = taken(*devices[t]);
        if (branch && *branch != position_[testOf[t]])
            captures_.push_back({t, order_[*branch]});
    }
}

std::optional<std::size_t> PolishBranches::taken(const DeviceSizes& device) const {
    std::optional<std::size_t> first;
    for (const ProjectTarget::Size size : kSizes) {
        const std::optional<SideSizes>& sides = SidesOf(device, size);
        if (!sides)
            continue;
        const auto test = tests_.find({size, sides->width, sides->height});
        if (test != tests_.end() && (!first || position_[test->second] < *first))
            first = position_[test->second];
    }
    return first;
}

/*
 * Tells, for each device of a database, which size-test branch of the ported source it takes and
 * whether every named picture fits its canvases there. PolishBranches gives the branch order and
 * picks each device's branch. One Reach per branch, plus one for #else, gathers the extent of all
 * pictures on all screens as placed for that branch's target. Devices are then grouped by branch,
 * keeping database order, and each is tested against its branch's reach alone.
 */
#include "branch_coverage.h"

#include "translation.h"
#include "utf8.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>

namespace {

const char* Utf8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

// This default placing is used for a picture without an entry in placings: Start anchors and no
// override, so it keeps its design coordinates.
const PicturePlacing kNoPlacing;

// The furthest that a branch's named pictures reach on each side, and a picture that reaches it.
struct Reach {
    // Each side starts at the opposite extreme, so the first take sets all four.
    std::int64_t left = INT64_MAX, top = INT64_MAX, right = INT64_MIN, bottom = INT64_MIN;
    std::string leftName, topName, rightName, bottomName;
    bool any = false;

    void take(const std::string& name, std::int64_t x, std::int64_t y, int width, int height) {
        any = true;
        const auto further = [&name](std::int64_t value, std::int64_t& side, std::string& who,
                                     bool less) {
            // The comparison is strict, so on a tie the picture taken first keeps the side.
            if (less ? value < side : value > side) {
                side = value;
                who = name;
            }
        };
        further(x, left, leftName, true);
        further(y, top, topName, true);
        further(x + width, right, rightName, false);
        further(y + height, bottom, bottomName, false);
    }

    // The picture that leaves a canvas of that size, if one does.
    const std::string* leaving(const SideSizes& canvas) const {
        if (!any)
            return nullptr;
        // Sides are tested left, top, right, bottom, and only the first leaving picture is named;
        // a picture ending exactly at the canvas width still fits.
        if (left < 0)
            return &leftName;
        if (top < 0)
            return &topName;
        if (right > canvas.width)
            return &rightName;
        if (bottom > canvas.height)
            return &bottomName;
        return nullptr;
    }
};

std::string SizeText(const SideSizes& sides) {
    return std::to_string(sides.width) + Utf8(u8"×") + std::to_string(sides.height);
}

} // namespace

void EachCoverageLine(const std::vector<CheckedScreen>& screens,
                      const std::vector<std::vector<PicturePlacing>>& placings,
                      const std::vector<ProjectTarget>& targets,
                      const std::vector<std::optional<DeviceSizes>>& targetDevices,
                      const std::vector<DatabaseDevice>& database,
                      const std::function<void(const std::string&)>& line) {
    const PolishBranches branches(targets, targetDevices);
    const std::vector<std::size_t>& order = branches.order();
    const std::size_t elseBranch = order.size();
    const bool several = screens.size() > 1;
    // Each branch's reach over every screen: the places of its target, or the design's.
    std::vector<Reach> reaches(order.size() + 1);
    for (std::size_t b = 0; b <= order.size(); ++b)
        for (std::size_t s = 0; s < screens.size(); ++s) {
            const CheckedScreen& screen = screens[s];
            for (std::size_t p = 0; p < screen.pictures.size(); ++p) {
                const CheckedPicture& picture = screen.pictures[p];
                if (picture.uiName.empty() || picture.width <= 0 || picture.height <= 0)
                    continue; // not drawn, or nothing to show
                PicturePlace place{picture.left, picture.top};
                if (b < elseBranch) {
                    const ProjectTarget& target = targets[order[b]];
                    const PicturePlacing& placing =
                        s < placings.size() && p < placings[s].size() ? placings[s][p] : kNoPlacing;
                    place = PlaceOnTarget(placing, target.id, place, screen.screenWidth,
                                          screen.screenHeight, target.width, target.height);
                }
                // With several screens, the screen's name prefixes the picture's, telling apart
                // pictures of the same name.
                const std::string name =
                    several ? DisplayUtf8(screen.name) + "/" + DisplayUtf8(picture.uiName)
                            : DisplayUtf8(picture.uiName);
                reaches[b].take(name, place.x, place.y, picture.width, picture.height);
            }
        }
    std::vector<std::uint32_t> takes(database.size());
    std::vector<std::size_t> counts(order.size() + 1, 0);
    for (std::size_t d = 0; d < database.size(); ++d) {
        // A device that no test catches falls to #else.
        takes[d] =
            static_cast<std::uint32_t>(branches.taken(database[d].sizes).value_or(elseBranch));
        ++counts[takes[d]];
    }
    // The devices branch by branch, each in the database's order.
    std::vector<std::size_t> start(order.size() + 2, 0);
    for (std::size_t b = 0; b <= order.size(); ++b)
        start[b + 1] = start[b] + counts[b];
    std::vector<std::uint32_t> byBranch(database.size());
    {
        // Each branch's write position moves forward as its devices arrive, which keeps database
        // order within the branch.
        std::vector<std::size_t> next(start.begin(), start.end() - 1);
        for (std::size_t d = 0; d < database.size(); ++d)
            byBranch[next[takes[d]]++] = static_cast<std::uint32_t>(d);
    }
    // The branch lines are machine-read: the same in every language.
    constexpr std::string_view kBranchKey = "分支\t";    // untranslated: machine-read key
    constexpr std::string_view kDevicesUnit = " 台机型"; // untranslated: machine-read count
    // Looked up once: a database has thousands of devices.
    const std::string unknownSizes = Tr("BranchCoverage", "画布和全屏画布的大小都不明");
    const std::string leavingCanvas = Tr("BranchCoverage", "图片“%1”超出画布 %2");
    const std::string leavingFullCanvas = Tr("BranchCoverage", "图片“%1”超出全屏画布 %2");
    std::size_t fitting = 0;
    for (std::size_t b = 0; b <= order.size(); ++b) {
        const std::string name = b < elseBranch ? DisplayUtf8(targets[order[b]].id) : "#else";
        line(std::string(kBranchKey) + name + "\t" + std::to_string(counts[b]) +
             std::string(kDevicesUnit));
        for (std::size_t i = start[b]; i < start[b + 1]; ++i) {
            const std::size_t d = byBranch[i];
            const DeviceSizes& sizes = database[d].sizes;
            std::string reason;
            // A device with neither size known is reported rather than counted as fitting, and the
            // loop below then tests nothing.
            if (!sizes.canvas && !sizes.fullCanvas)
                reason = unknownSizes;
            for (const auto& [canvas, leaving] :
                 {std::pair{&sizes.canvas, &leavingCanvas},
                  std::pair{&sizes.fullCanvas, &leavingFullCanvas}}) {
                // Only the first problem is reported, the canvas before the full canvas, and a
                // size that is not known is not tested.
                if (!reason.empty() || !*canvas)
                    continue;
                if (const std::string* picture = reaches[b].leaving(**canvas))
                    reason = FormatText(*leaving, {*picture, SizeText(**canvas)});
            }
            if (reason.empty())
                ++fitting;
            else
                line(name + "\t" + DisplayUtf8(database[d].id) + "\t" + reason);
        }
    }
    // fitting counts the devices of every branch, #else included, out of the whole database.
    line("fits\t" + std::to_string(fitting) + "\t" + std::to_string(database.size()));
}

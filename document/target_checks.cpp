/*
 * Gathers the open screens' layouts and pictures into the forms that the target checks, the JAR
 * budget and the branch coverage read, then hands them on. Checked turns each screen into a
 * checked screen, its placings and, when asked, its budget pictures. VariantsOf lists the files
 * that targets give pictures. DevicesOfTargets matches each target to a known handset. The public
 * functions build all of this afresh on every call, each reading the same PictureFactsCache, and
 * they differ only in which parts they pass on.
 */
#include "target_checks.h"

#include "layout_document.h"
#include "layout_report.h"
#include "picture_facts.h"
#include "qt_text.h"
#include "target_pictures.h"

#include <unordered_map>

namespace {

// An unknown size stays unknown rather than becoming 0x0.
std::optional<SideSizes> Sides(const std::optional<PixelSize>& size) {
    if (!size)
        return std::nullopt;
    return SideSizes{size->width, size->height};
}

// Screen, canvas and full-screen canvas, in that order, each none where the handset leaves it out.
DeviceSizes SizesOf(const Handset& handset) {
    return {Sides(handset.screen), Sides(handset.canvas), Sides(handset.fullCanvas)};
}

// The screens as the checks see them, with their pictures' placings.
struct CheckedGame {
    // The three lists run in parallel, one entry per screen in the order given; costs stays empty
    // when Checked is asked for none.
    std::vector<CheckedScreen> screens;
    std::vector<std::vector<BudgetPicture>> costs;
    std::vector<std::vector<PicturePlacing>> placings;
};

// The files that targets give pictures, as the checks and the budget see them there.
std::vector<TargetVariant> VariantsOf(const std::vector<const LayoutDocument*>& screens,
                                      const std::vector<ProjectTarget>& targets,
                                      PictureFactsCache& facts) {
    std::vector<TargetVariant> variants;
    for (std::size_t s = 0; s < screens.size(); ++s) {
        const LayoutState& layout = screens[s]->layout();
        for (std::size_t p = 0; p < layout.images().size(); ++p) {
            const PlacedImage& image = *layout.images()[p];
            // Only a picture whose placing names files can have a file of its own on any target.
            if (image.Placing().files.empty())
                continue;
            for (std::size_t t = 0; t < targets.size(); ++t) {
                const TargetPicture there =
                    PictureOnTarget(screens[s]->pictures(), image, targets[t].id);
                // A target that leaves the picture its own file adds nothing here; only a file the
                // target gives is a variant.
                if (!there.own)
                    continue;
                const PictureFacts file = facts.factsOf(ToQString(there.path));
                // PictureOnTarget leaves an unread file at 0x0, so a zero side means the file gave
                // no pixels.
                const bool decoded = there.size.width > 0 && there.size.height > 0;
                // Each entry records the target, screen and picture indexes, then what the checks
                // see of the file, then what the budget counts of it.
                variants.push_back(
                    {t,
                     s,
                     p,
                     {image.Hint(), there.path, file.isPng, decoded, image.Left(), image.Top(),
                      there.size.width, there.size.height, file.readable},
                     {there.path, file.bytes, there.size.width, there.size.height, file.isPng}});
            }
        }
    }
    return variants;
}

// costs is false for coverage, which reads no budget; this spares building the budget pictures of
// every screen.
CheckedGame Checked(const std::vector<const LayoutDocument*>& screens, PictureFactsCache& facts,
                    bool costs) {
    CheckedGame game;
    for (const LayoutDocument* screen : screens) {
        const LayoutState& layout = screen->layout();
        game.screens.push_back({ToUtf8(screen->screenName()), screen->classes(),
                                CheckedPicturesOf(layout, facts), layout.screenWidth(),
                                layout.screenHeight()});
        if (costs)
            game.costs.push_back(BudgetPicturesOf(layout, facts));
        std::vector<PicturePlacing>& placing = game.placings.emplace_back();
        for (const auto& image : layout.images())
            placing.push_back(image->Placing());
    }
    return game;
}

} // namespace

std::vector<std::optional<DeviceSizes>> DevicesOfTargets(const std::vector<ProjectTarget>& targets,
                                                         const KnownHandsets& known) {
    // Every target's id starts with no handset, and targets that share an id share one entry.
    std::unordered_map<std::string, const Handset*> byName;
    for (const ProjectTarget& target : targets)
        byName.emplace(target.id, nullptr);
    // Only the targets' names are looked up: a large database is read once, nothing copied.
    for (const std::vector<Handset>* list : known)
        for (const Handset& handset : *list) {
            // The first handset to name a target keeps it. The lists are walked in their given
            // order, so an earlier list wins, and within a list the earlier handset wins. For
            // example, a target named by an alias in the first list and by an id in the second
            // gets the first list's handset.
            const auto take = [&](const std::string& name) {
                if (auto at = byName.find(name); at != byName.end() && !at->second)
                    at->second = &handset;
            };
            take(handset.id);
            for (const std::string& alias : handset.aliases)
                take(alias);
        }
    std::vector<std::optional<DeviceSizes>> devices;
    devices.reserve(targets.size());
    for (const ProjectTarget& target : targets) {
        // The lookup always finds the id, since every target's id was put in the map above.
        const auto handset = byName.find(target.id);
        devices.push_back(handset->second ? std::optional(SizesOf(*handset->second))
                                          : std::nullopt);
    }
    return devices;
}

std::vector<DatabaseDevice> DatabaseDevices(const std::vector<Handset>& handsets) {
    std::vector<DatabaseDevice> devices;
    for (const Handset& handset : handsets) {
        // Each other name follows its handset as an entry of its own with the same sizes.
        devices.push_back({handset.id, SizesOf(handset)});
        for (const std::string& alias : handset.aliases)
            devices.push_back({alias, devices.back().sizes});
    }
    return devices;
}

void EachOpenTargetCheck(const std::vector<const LayoutDocument*>& screens,
                         const std::vector<ProjectTarget>& targets, PictureFactsCache& facts,
                         const KnownHandsets& known,
                         const std::function<void(TargetCheckItem)>& each) {
    // With no targets nothing is gathered and each is never called.
    if (targets.empty())
        return;
    // The budget and the per-target variants both come from the same budget pictures, game.costs.
    const CheckedGame game = Checked(screens, facts, true);
    const TargetFiles files{game.costs, VariantsOf(screens, targets, facts)};
    EachTargetCheck(game.screens, game.placings, ComputeGameBudget(game.costs), targets,
                    DevicesOfTargets(targets, known), each, &files);
}

std::vector<TargetCheckItem> CheckOpenTargets(const std::vector<const LayoutDocument*>& screens,
                                              const std::vector<ProjectTarget>& targets,
                                              PictureFactsCache& facts,
                                              const KnownHandsets& known) {
    std::vector<TargetCheckItem> items;
    EachOpenTargetCheck(screens, targets, facts, known,
                        [&items](TargetCheckItem item) { items.push_back(std::move(item)); });
    return items;
}

std::vector<std::uint64_t> OpenTargetJarEstimates(const std::vector<const LayoutDocument*>& screens,
                                                  const std::vector<ProjectTarget>& targets,
                                                  PictureFactsCache& facts) {
    // Unlike EachOpenTargetCheck, this has no early return for an empty target list; the count
    // passed is then zero.
    const CheckedGame game = Checked(screens, facts, true);
    const TargetFiles files{game.costs, VariantsOf(screens, targets, facts)};
    return TargetJarEstimates(ComputeGameBudget(game.costs), targets.size(), &files);
}

void EachOpenCoverageLine(const std::vector<const LayoutDocument*>& screens,
                          const std::vector<ProjectTarget>& targets, PictureFactsCache& facts,
                          const KnownHandsets& known, const std::vector<Handset>& database,
                          const std::function<void(const std::string&)>& line) {
    // Coverage needs the screens and placings but no budget, so costs is false.
    const CheckedGame game = Checked(screens, facts, false);
    EachCoverageLine(game.screens, game.placings, targets, DevicesOfTargets(targets, known),
                     DatabaseDevices(database), line);
}

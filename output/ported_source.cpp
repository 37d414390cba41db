#include "ported_source.h"

#include "code_generator.h"
#include "coordinate_text.h"

#include <unordered_set>

namespace {

// Both preprocessors read a line that starts so as a line of code they may switch on or off.
constexpr std::string_view kInactive = "//# ";

// The first target of each distinct condition: for Antenna in the targets' order, since a
// build defines its own target's symbol alone; for J2ME Polish in the order that lets each
// known device reach its own size test first.
std::vector<std::pair<std::string, const ProjectTarget*>>
Branches(const std::vector<ProjectTarget>& targets, PreprocessorDialect dialect,
         const std::vector<std::optional<DeviceSizes>>& devices) {
    std::vector<std::pair<std::string, const ProjectTarget*>> branches;
    if (dialect == PreprocessorDialect::Polish) {
        const PolishBranches polish(targets, devices);
        for (const std::size_t t : polish.order())
            branches.emplace_back(BranchCondition(targets[t], dialect), &targets[t]);
        return branches;
    }
    std::unordered_set<std::string> listed;
    for (const ProjectTarget& target : targets) {
        std::string condition = BranchCondition(target, dialect);
        if (listed.insert(condition).second)
            branches.emplace_back(std::move(condition), &target);
    }
    return branches;
}

} // namespace

std::optional<PreprocessorDialect> DialectOfWord(std::string_view word) {
    if (word == "polish")
        return PreprocessorDialect::Polish;
    if (word == "antenna")
        return PreprocessorDialect::Antenna;
    return std::nullopt;
}

std::string BranchCondition(const ProjectTarget& target, PreprocessorDialect dialect) {
    if (dialect == PreprocessorDialect::Antenna)
        return target.symbol.empty() ? DefaultTargetSymbol(target) : target.symbol;
    const char* size = target.size == ProjectTarget::Size::Canvas   ? "Canvas"
                       : target.size == ProjectTarget::Size::Screen ? "Screen"
                                                                    : "FullCanvas";
    return std::string("polish.") + size + "Width == " + std::to_string(target.width) +
           " && polish." + size + "Height == " + std::to_string(target.height);
}

PortedSource GeneratePortedCanvas(const LayoutState& layout, const JavaClassNames& names,
                                  const std::vector<ProjectTarget>& targets,
                                  PreprocessorDialect dialect,
                                  const std::vector<std::optional<DeviceSizes>>& devices) {
    std::vector<const PlacedImage*> named;
    for (const auto& image : layout.images())
        if (!image->Hint().empty())
            named.push_back(image.get());

    std::vector<std::string> lines;
    const auto branches = Branches(targets, dialect, devices);
    // Without a named picture there is nothing to choose.
    const bool chain = !named.empty() && !branches.empty();
    if (chain) {
        const bool polish = dialect == PreprocessorDialect::Polish;
        for (std::size_t b = 0; b < branches.size(); ++b) {
            const auto& [condition, target] = branches[b];
            lines.push_back((b == 0 ? (polish ? "//#if " : "//#ifdef ")
                                    : (polish ? "//#elif " : "//#elifdef ")) +
                            condition);
            for (const PlacedImage* image : named) {
                const PicturePlace place = PlaceOnTarget(
                    image->Placing(), target->id, {image->Left(), image->Top()},
                    layout.screenWidth(), layout.screenHeight(), target->width, target->height);
                for (const int value : {place.x, place.y})
                    if (value != LayoutState::ClampPosition(value))
                        return {{}, PlaceOutOfRange{image, target, value}};
                lines.push_back(std::string(kInactive) + CoordinateLine(image->Hint(), place));
            }
        }
        lines.emplace_back("//#else");
    }
    for (const PlacedImage* image : named)
        lines.push_back(CoordinateLine(*image));
    if (chain)
        lines.emplace_back("//#endif");
    const GeneratedBlocks blocks = GenerateBlocksFromArrays(layout.images(), lines);
    // The lines are in the blocks now; a source of many targets need not hold them twice.
    std::vector<std::string>().swap(lines);
    return {JoinGameCanvas(blocks, names), std::nullopt};
}

/*
 * Writes a GameCanvas Java source whose picture coordinates a J2ME Polish or Antenna preprocessor
 * chooses per target. Branches picks the target that supplies each branch. WritePortedCanvas first
 * checks every named picture's place on every branch target and stops at the first coordinate that
 * ClampPosition would change. It then hands WriteGameCanvas a callback that streams the chain one
 * branch at a time through write, ending with an #else branch that holds the design's own
 * coordinates. GeneratePortedCanvas collects those pieces into one string.
 */
#include "ported_source.h"

#include "code_generator.h"
#include "coordinate_text.h"
#include "text_list.h"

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
    // For Antenna, a condition already listed is skipped. Two targets with the same symbol thus
    // give a single branch, whose places come from the earlier target.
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

// For Antenna, an empty symbol falls back to DefaultTargetSymbol. For Polish, a Screen target of
// 176 by 208 gives "polish.ScreenWidth == 176 && polish.ScreenHeight == 208", and any size other
// than Canvas or Screen uses FullCanvas.
std::string BranchCondition(const ProjectTarget& target, PreprocessorDialect dialect) {
    if (dialect == PreprocessorDialect::Antenna)
        return target.symbol.empty() ? DefaultTargetSymbol(target) : target.symbol;
    const char* size = target.size == ProjectTarget::Size::Canvas   ? "Canvas"
                       : target.size == ProjectTarget::Size::Screen ? "Screen"
                                                                    : "FullCanvas";
    return std::string("polish.") + size + "Width == " + std::to_string(target.width) +
           " && polish." + size + "Height == " + std::to_string(target.height);
}

PortedWrite WritePortedCanvas(const LayoutState& layout, const JavaClassNames& names,
                              const std::vector<ProjectTarget>& targets,
                              PreprocessorDialect dialect,
                              const std::vector<std::optional<DeviceSizes>>& devices,
                              const SourceWrite& write) {
    // Only pictures with a non-empty Hint get coordinate lines, so only these are range-checked
    // and written.
    std::vector<const PlacedImage*> named;
    for (const auto& image : layout.images())
        if (!image->Hint().empty())
            named.push_back(image.get());
    const auto branches = Branches(targets, dialect, devices);
    // Maps a picture's design position from the layout's screen size to the target's size,
    // following the picture's own placing rule.
    const auto place = [&](const PlacedImage& image, const ProjectTarget& target) {
        return PlaceOnTarget(image.Placing(), target.id, {image.Left(), image.Top()},
                             layout.screenWidth(), layout.screenHeight(), target.width,
                             target.height);
    };
    for (const auto& [condition, target] : branches)
        for (const PlacedImage* image : named) {
            const PicturePlace at = place(*image, *target);
            // A coordinate that ClampPosition would change makes the function return before
            // anything is written. Both x and y of every named picture are tested on every branch
            // target.
            for (const int value : {at.x, at.y})
                if (value != LayoutState::ClampPosition(value))
                    return {PlaceOutOfRange{image, target, value}};
        }

    // Without a named picture there is nothing to choose.
    const bool chain = !named.empty() && !branches.empty();
    const bool polish = dialect == PreprocessorDialect::Polish;
    // Given to WriteGameCanvas as the writer of the coordinate lines. It returns false as soon as
    // write refuses a piece.
    const auto coordinates = [&] {
        TextList lines;
        if (chain)
            for (std::size_t b = 0; b < branches.size(); ++b) {
                const auto& [condition, target] = branches[b];
                // lines is cleared for each branch, so at most one branch's text is held before it
                // is handed to write.
                lines.clear();
                // With Antenna and branches A and B, the output is "//#ifdef A", A's commented
                // lines, "//#elifdef B", B's commented lines, then "//#else", the design's lines
                // and "//#endif".
                lines.add((b == 0 ? (polish ? "//#if " : "//#ifdef ")
                                  : (polish ? "//#elif " : "//#elifdef ")) +
                          condition);
                for (const PlacedImage* image : named)
                    lines.add(std::string(kInactive) +
                              CoordinateLine(image->Hint(), place(*image, *target)));
                if (!write(lines.text()))
                    return false;
            }
        lines.clear();
        // Without a chain, only the design's coordinate lines are written, with no directives
        // around them.
        if (chain)
            lines.add("//#else");
        for (const PlacedImage* image : named)
            lines.add(CoordinateLine(*image));
        if (chain)
            lines.add("//#endif");
        return write(lines.text());
    };
    const GeneratedBlocks blocks = GenerateBlocksFromArrays(layout.images(), {});
    // outOfRange is always empty here, because range failures returned earlier. refused is true
    // when WriteGameCanvas reports failure.
    return {std::nullopt, !WriteGameCanvas(blocks, names, write, coordinates)};
}

PortedSource GeneratePortedCanvas(const LayoutState& layout, const JavaClassNames& names,
                                  const std::vector<ProjectTarget>& targets,
                                  PreprocessorDialect dialect,
                                  const std::vector<std::optional<DeviceSizes>>& devices) {
    std::string text;
    const PortedWrite written = WritePortedCanvas(layout, names, targets, dialect, devices,
                                                  [&text](std::string_view piece) {
                                                      // This collector accepts every piece, so it never
                                                      // refuses.
                                                      text += piece;
                                                      return true;
                                                  });
    // The text is left empty here, because the range check stopped the write before any piece was
    // produced.
    if (written.outOfRange)
        return {{}, written.outOfRange};
    return {std::move(text), std::nullopt};
}

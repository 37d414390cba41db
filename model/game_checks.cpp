#include "game_checks.h"

#include "layout_state.h"
#include "naming.h"
#include "translation.h"
#include "utf8.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <unordered_map>

namespace {

// The first picture of the game that loads a resource.
struct Loader {
    std::size_t screen;
    std::size_t picture;
};

} // namespace

std::string ClassFileProblem(const JavaClassNames& classes) {
    constexpr std::size_t kMaxFileName = 255;
    std::string_view package = classes.package;
    while (!package.empty()) {
        const std::size_t dot = package.find('.');
        if (package.substr(0, dot).size() > kMaxFileName)
            return Tr("GameChecks", "包名中的一段超过 255 字节，不能用作文件夹名，导出时会被拒绝");
        package = dot == std::string_view::npos ? std::string_view() : package.substr(dot + 1);
    }
    if (classes.className.size() + 5 > kMaxFileName)
        return FormatText(Tr("GameChecks", "类名太长：%1 字节的类名加上 .java 超过文件名的 255 "
                                           "字节，导出时会被拒绝"),
                          {std::to_string(classes.className.size())});
    return {};
}

std::vector<GameCheckItem> CheckGame(const std::vector<CheckedScreen>& screens) {
    std::vector<GameCheckItem> items;
    std::unordered_map<std::string, std::size_t> classes; // javac's view, to its first screen
    for (std::size_t s = 0; s < screens.size(); ++s) {
        const CheckedScreen& screen = screens[s];
        for (const CheckItem& item :
             CheckLayout(screen.pictures, screen.screenWidth, screen.screenHeight))
            items.push_back({s, item.picture, item.reason});
        if (const std::string problem = ClassNamesProblem(screen.classes); !problem.empty()) {
            items.push_back({s, std::nullopt, problem});
            continue;
        }
        if (const std::string problem = ClassFileProblem(screen.classes); !problem.empty())
            items.push_back({s, std::nullopt, problem});
        const auto [first, added] = classes.emplace(JavaClassKey(screen.classes), s);
        if (!added)
            items.push_back(
                {s, std::nullopt,
                 FormatText(Tr("GameChecks", "与屏幕“%1”是同一个 Java 类 %2"),
                            {screens[first->second].name,
                             screen.classes.package + "." + screen.classes.className})});
    }
    // One JAR, one name space: a screen's package or MIDlet that is another screen's class does
    // not compile.
    std::unordered_map<std::string, std::size_t> qualified; // each screen's class, by its name
    for (std::size_t s = 0; s < screens.size(); ++s)
        qualified.emplace(screens[s].classes.package + "." + screens[s].classes.className, s);
    for (std::size_t s = 0; s < screens.size(); ++s) {
        const JavaClassNames& classes = screens[s].classes;
        for (const auto& [name, pattern] :
             {std::pair{classes.package, MIDP_TR_NOOP("GameChecks", "包名 %1 是屏幕“%2”的类")},
              std::pair{classes.midlet,
                        MIDP_TR_NOOP("GameChecks", "MIDlet 类 %1 是屏幕“%2”的类")}}) {
            const auto other = qualified.find(name);
            if (other != qualified.end() && other->second != s)
                items.push_back(
                    {s, std::nullopt,
                     FormatText(Tr("GameChecks", pattern), {name, screens[other->second].name})});
        }
    }
    // One JAR: a resource that two screens load must be one file.
    std::map<std::string, Loader> loaders; // by resource
    for (std::size_t s = 0; s < screens.size(); ++s) {
        std::set<std::string> listed;
        const std::vector<CheckedPicture>& pictures = screens[s].pictures;
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            if (pictures[i].uiName.empty())
                continue; // not in the code, so not loaded
            const std::string resource = "/" + StemFromUiName(pictures[i].uiName);
            const auto [at, inserted] = loaders.try_emplace(resource, Loader{s, i});
            const Loader& first = at->second;
            // Within one screen the screen's own checks list it.
            if (inserted || first.screen == s || listed.count(resource) ||
                screens[first.screen].pictures[first.picture].filePath == pictures[i].filePath)
                continue;
            listed.insert(resource);
            items.push_back(
                {s, i,
                 FormatText(Tr("GameChecks", "加载的资源“%1”与屏幕“%2”的第 %3 "
                                             "张图片相同，但图片文件不同"),
                            {DisplayUtf8(resource), DisplayUtf8(screens[first.screen].name),
                             std::to_string(first.picture + 1)})});
        }
    }
    // Screen by screen, its pictures in order, then its class names; a picture's own items
    // before what it meets in other screens.
    const auto place = [](const GameCheckItem& item) {
        return std::pair{item.screen, item.picture.value_or(SIZE_MAX)};
    };
    std::stable_sort(
        items.begin(), items.end(),
        [&](const GameCheckItem& a, const GameCheckItem& b) { return place(a) < place(b); });
    return items;
}

namespace {

const PicturePlacing kNoPlacing; // where a screen gives no placings: the anchors' defaults

// An earlier target whose branch of the preprocessor source a target takes, and in which
// dialects: the same size test (polish), the same symbol (antenna); for polish, the branch that
// the target's known device reaches before its own.
struct SharedBranch {
    const ProjectTarget* first;
    std::string dialects;
    bool captured = false; // by another size test
};

std::vector<SharedBranch> SharedBranches(const std::vector<ProjectTarget>& targets,
                                         std::size_t index, const ProjectTarget* captor) {
    const ProjectTarget& target = targets[index];
    const auto symbol = [](const ProjectTarget& t) {
        return t.symbol.empty() ? DefaultTargetSymbol(t) : t.symbol;
    };
    const ProjectTarget* polish = captor;
    const ProjectTarget* antenna = nullptr;
    for (std::size_t i = 0; i < index; ++i) {
        const ProjectTarget& other = targets[i];
        if (!polish && other.size == target.size && other.width == target.width &&
            other.height == target.height)
            polish = &other;
        if (!antenna && symbol(other) == symbol(target))
            antenna = &other;
    }
    std::vector<SharedBranch> shared;
    if (polish && polish == antenna && !captor)
        return {{polish,
                 Tr("GameChecks", "polish、antenna")}}; // both dialects, as the reason names them
    if (polish)
        shared.push_back({polish, "polish", captor != nullptr});
    if (antenna)
        shared.push_back({antenna, "antenna"});
    return shared;
}

std::string PlaceText(PicturePlace place) {
    return "(" + std::to_string(place.x) + "," + std::to_string(place.y) + ")";
}

} // namespace

namespace {

// The variants of one target by screen and picture.
using VariantIndex = std::map<std::pair<std::size_t, std::size_t>, const TargetVariant*>;

// The picture as a target sees it: its own file there, at its design position.
CheckedPicture OnTarget(const CheckedPicture& design, const TargetVariant* variant) {
    if (!variant)
        return design;
    CheckedPicture there = variant->checked;
    there.uiName = design.uiName;
    there.left = design.left;
    there.top = design.top;
    return there;
}

// The game's totals on a target with files of its own: its JAR and heaps hold them.
GameBudgetTotals OwnTotals(const TargetFiles& files, const VariantIndex& own) {
    std::vector<std::vector<BudgetPicture>> costs = files.costs;
    for (const auto& [at, variant] : own)
        if (at.first < costs.size() && at.second < costs[at.first].size())
            costs[at.first][at.second] = variant->cost;
    return ComputeGameBudget(costs);
}

} // namespace

std::vector<std::uint64_t> TargetJarEstimates(const GameBudgetTotals& totals, std::size_t targets,
                                              const TargetFiles* files) {
    std::vector<VariantIndex> index(targets);
    if (files)
        for (const TargetVariant& variant : files->variants)
            if (variant.target < targets)
                index[variant.target][{variant.screen, variant.picture}] = &variant;
    std::vector<std::uint64_t> estimates;
    for (std::size_t t = 0; t < targets; ++t)
        estimates.push_back(files && !index[t].empty() ? OwnTotals(*files, index[t]).jarBytes
                                                       : totals.jarBytes);
    return estimates;
}

void EachTargetCheck(const std::vector<CheckedScreen>& screens,
                     const std::vector<std::vector<PicturePlacing>>& placings,
                     const GameBudgetTotals& totals, const std::vector<ProjectTarget>& targets,
                     const std::vector<std::optional<DeviceSizes>>& devices,
                     const std::function<void(TargetCheckItem)>& each, const TargetFiles* files) {
    std::vector<VariantIndex> index(targets.size());
    if (files)
        for (const TargetVariant& variant : files->variants)
            if (variant.target < targets.size())
                index[variant.target][{variant.screen, variant.picture}] = &variant;
    const auto variantOf = [&](std::size_t t, std::size_t s,
                               std::size_t p) -> const TargetVariant* {
        const auto found = index[t].find({s, p});
        return found == index[t].end() ? nullptr : found->second;
    };
    const bool several = screens.size() > 1;
    // The reasons' patterns, looked up once for every picture on every target.
    const std::string onScreen = Tr("GameChecks", "屏幕“%1”：%2");
    const std::string beyondShort =
        Tr("GameChecks", "坐标 %1 超出 -32768..32767（输出的 short 范围），导出时会被拒绝");
    const std::string missing = Tr("LayoutChecks", "图片文件缺失或无法识别");
    const std::string notPng = Tr("LayoutChecks", "图片文件不是 PNG，MIDP 手机只保证能加载 PNG");
    const std::string capturedPlace =
        Tr("GameChecks", "在预处理源码（polish）中，它的尺寸先满足机型“%1”"
                         "的分支，得到的坐标是 %2，不是它自己的 %3");
    const std::string sharedPlace = Tr("GameChecks", "在预处理源码（%1）中与机型“%2”共用一个分支，"
                                                     "得到的坐标是 %3，不是它自己的 %4");
    const std::string jarOver = Tr("GameChecks", "%1 / %2 字节，超出");
    const std::string heapOver = Tr("GameChecks", "堆 %1 / %2 字节（32 位），超出");
    const OffScreenReasons offScreen = CurrentOffScreenReasons();
    std::vector<const ProjectTarget*> captors(targets.size(), nullptr);
    const PolishBranches branches(targets, devices);
    for (const PolishBranches::Capture& capture : branches.captures())
        captors[capture.target] = &targets[capture.takenFrom];
    const auto placingOf = [&](std::size_t s, std::size_t p) -> const PicturePlacing& {
        return s < placings.size() && p < placings[s].size() ? placings[s][p] : kNoPlacing;
    };
    for (std::size_t t = 0; t < targets.size(); ++t) {
        const ProjectTarget& target = targets[t];
        const std::string id = DisplayUtf8(target.id);
        const std::vector<SharedBranch> shared = SharedBranches(targets, t, captors[t]);
        for (std::size_t s = 0; s < screens.size(); ++s) {
            const CheckedScreen& screen = screens[s];
            const std::string shownScreen = DisplayUtf8(screen.name);
            // A reason told of the screen it is on, where the game has several.
            const auto where = [&](std::string reason) {
                return several ? FormatText(onScreen, {shownScreen, reason}) : reason;
            };
            // Where the picture stands on a target, by the size of its file there.
            const auto placeOn = [&](const ProjectTarget& on, std::size_t p) {
                const CheckedPicture& picture = screen.pictures[p];
                const CheckedPicture there = OnTarget(
                    picture, variantOf(static_cast<std::size_t>(&on - targets.data()), s, p));
                return PlaceOnTarget(placingOf(s, p), on.id, {picture.left, picture.top},
                                     screen.screenWidth, screen.screenHeight, on.width, on.height,
                                     {picture.width, picture.height}, {there.width, there.height});
            };
            for (std::size_t p = 0; p < screen.pictures.size(); ++p) {
                const TargetVariant* own = variantOf(t, s, p);
                const CheckedPicture picture = OnTarget(screen.pictures[p], own);
                const PicturePlace place = placeOn(target, p);
                const std::string name = picture.uiName.empty() ? DisplayUtf8(picture.filePath)
                                                                : DisplayUtf8(picture.uiName);
                // The outputs write a Java short; the export refuses what it cannot hold.
                for (const int value : {place.x, place.y})
                    if (value != LayoutState::ClampPosition(value)) {
                        each({id, name, where(FormatText(beyondShort, {std::to_string(value)}))});
                        break;
                    }
                // A file of its own there may be missing or no PNG on that target alone.
                if (own && !picture.present)
                    each({id, name, where(missing)});
                else if (own && !picture.isPng)
                    each({id, name, where(notPng)});
                if (auto item =
                        CheckPlaceOnScreen(p, place.x, place.y, picture.width, picture.height,
                                           target.width, target.height, offScreen))
                    each({id, name, where(std::move(item->reason))});
            }
            // The ported source gives a target that shares a branch the first one's places.
            for (const SharedBranch& branch : shared)
                for (std::size_t p = 0; p < screen.pictures.size(); ++p) {
                    const CheckedPicture& picture = screen.pictures[p];
                    if (picture.uiName.empty())
                        continue; // not in the source
                    const PicturePlace given = placeOn(*branch.first, p);
                    const PicturePlace own = placeOn(target, p);
                    if (given == own)
                        continue;
                    const std::string first = DisplayUtf8(branch.first->id);
                    each(
                        {id, DisplayUtf8(picture.uiName),
                         where(branch.captured
                                   ? FormatText(capturedPlace,
                                                {first, PlaceText(given), PlaceText(own)})
                                   : FormatText(sharedPlace, {branch.dialects, first,
                                                              PlaceText(given), PlaceText(own)}))});
                }
        }
        // A target with files of its own has a JAR and heaps of its own.
        const bool ownFiles = files && !index[t].empty();
        const GameBudgetTotals ownTotals =
            ownFiles ? OwnTotals(*files, index[t]) : GameBudgetTotals{};
        const GameBudgetTotals& judged = ownFiles ? ownTotals : totals;
        if (target.jarBytes && judged.jarBytes > *target.jarBytes)
            each({id, "JAR",
                  FormatText(jarOver,
                             {std::to_string(judged.jarBytes), std::to_string(*target.jarBytes)})});
        for (std::size_t s = 0; target.heapBytes && s < judged.screens.size(); ++s)
            if (judged.screens[s].heap32 > *target.heapBytes)
                each({id, DisplayUtf8(screens[s].name),
                      FormatText(heapOver, {std::to_string(judged.screens[s].heap32),
                                            std::to_string(*target.heapBytes)})});
        // The key switch cannot take two keys of one code as case labels.
        for (const KeyClash& clash : KeyClashes(KeyCodesOf(target.keys)))
            each({id, ClashKeyNames(clash), ClashReason(clash)});
    }
}

std::vector<TargetCheckItem> CheckTargets(const std::vector<CheckedScreen>& screens,
                                          const std::vector<std::vector<PicturePlacing>>& placings,
                                          const GameBudgetTotals& totals,
                                          const std::vector<ProjectTarget>& targets,
                                          const std::vector<std::optional<DeviceSizes>>& devices) {
    std::vector<TargetCheckItem> items;
    EachTargetCheck(screens, placings, totals, targets, devices,
                    [&items](TargetCheckItem item) { items.push_back(std::move(item)); });
    return items;
}

std::vector<TargetCheckItem> CheckTargets(const std::vector<CheckedScreen>& screens,
                                          const std::vector<std::vector<PicturePlacing>>& placings,
                                          const std::vector<std::vector<BudgetPicture>>& costs,
                                          const std::vector<ProjectTarget>& targets,
                                          const std::vector<TargetVariant>& variants) {
    const TargetFiles files{costs, variants};
    std::vector<TargetCheckItem> items;
    EachTargetCheck(
        screens, placings, ComputeGameBudget(costs), targets, {},
        [&items](TargetCheckItem item) { items.push_back(std::move(item)); }, &files);
    return items;
}

#include "layout_checks.h"

#include "java_names.h"
#include "naming.h"
#include "translation.h"
#include "utf8.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace {

struct SkeletonName {
    std::string_view name;
    const char* clash; // the reason, %1 the UI name
};

// The names of the fixed GUICanvas skeleton that a picture's fields would break. mainMid is its
// own field. g is paint's parameter, and the drawing lines run inside paint, so g.drawImage(g, ...)
// would hand over the Graphics. Tools, Data and Thread stand as simple names before a dot
// (Tools.createImage, Data.KEY_UP, Thread.sleep), where a field of that name obscures the class.
// Not listed: method names (another name space), keyCode and ex (their methods run no picture
// code), class names where only a type can stand (Graphics, Image, MainMidlet), and inherited
// Canvas constants (a field may hide them; the skeleton reads Data's). No Pos field can meet
// one of these: they do not end in Pos.
constexpr std::array<SkeletonName, 5> kSkeletonNames = {{
    {"mainMid", MIDP_TR_NOOP("LayoutChecks", "UI 名称“%1”与 GUICanvas 自带的字段 mainMid 重名")},
    {"g", MIDP_TR_NOOP("LayoutChecks", "UI 名称“%1”与 paint 方法的参数 g 重名，绘制时会用错对象")},
    {"Tools", MIDP_TR_NOOP("LayoutChecks", "UI 名称“%1”会遮住代码用到的类 Tools")},
    {"Data", MIDP_TR_NOOP("LayoutChecks", "UI 名称“%1”会遮住代码用到的类 Data")},
    {"Thread", MIDP_TR_NOOP("LayoutChecks", "UI 名称“%1”会遮住代码用到的类 Thread")},
}};

// A picture as the reasons count them, from 1.
std::string Ordinal(std::size_t index) {
    return std::to_string(index + 1);
}

std::string PosField(std::string_view key) {
    return std::string(key) + "Pos";
}

void CheckName(const CheckedPicture& picture, std::size_t i, std::vector<CheckItem>& items) {
    const std::string problem = JavaNameProblem(picture.uiName);
    if (!problem.empty())
        items.push_back({i, CheckKind::kBadName,
                         FormatText(Tr("LayoutChecks", "UI 名称“%1”不是合法的 Java 标识符：%2"),
                                    {DisplayUtf8(picture.uiName), problem})});
}

// Field names of the pictures seen so far, each with the first picture that declared it.
class FieldNames {
public:
    void check(const std::vector<CheckedPicture>& pictures, std::size_t i,
               std::vector<CheckItem>& items) {
        const std::string& name = pictures[i].uiName;
        const std::string key = JavaNameKey(name);
        const std::string shown = DisplayUtf8(name);
        for (const auto& reserved : kSkeletonNames) {
            if (key == reserved.name)
                items.push_back({i, CheckKind::kFieldClash,
                                 FormatText(Tr("LayoutChecks", reserved.clash), {shown})});
        }
        if (const auto j = find(key))
            items.push_back(
                {i, CheckKind::kFieldClash,
                 FormatText(Tr("LayoutChecks", "UI 名称“%1”与第 %2 张图片重名，生成的字段会重复"),
                            {shown, Ordinal(*j)})});
        if (key.ends_with("Pos")) {
            if (const auto j = find(key.substr(0, key.size() - 3)))
                items.push_back({i, CheckKind::kFieldClash,
                                 FormatText(Tr("LayoutChecks",
                                               "UI 名称“%1”与第 %2 张图片“%3”的坐标字段 %4 重名"),
                                            {shown, Ordinal(*j), DisplayUtf8(pictures[*j].uiName),
                                             DisplayUtf8(key)})});
        }
        if (const auto j = find(PosField(key)))
            items.push_back({i, CheckKind::kFieldClash,
                             FormatText(Tr("LayoutChecks",
                                           "UI 名称“%1”的坐标字段 %2 与第 %3 张图片的 UI 名称重名"),
                                        {shown, DisplayUtf8(PosField(key)), Ordinal(*j)})});
        first_.try_emplace(key, i);
    }

private:
    std::optional<std::size_t> find(const std::string& key) const {
        const auto at = first_.find(key);
        return at == first_.end() ? std::nullopt : std::optional(at->second);
    }

    std::unordered_map<std::string, std::size_t> first_;
};

// Resource paths loaded so far: the first picture that loads each one, and the first one after it
// that loads it from another file.
class Resources {
public:
    void check(const std::vector<CheckedPicture>& pictures, std::size_t i,
               std::vector<CheckItem>& items) {
        const std::string resource = "/" + StemFromUiName(pictures[i].uiName);
        const std::string& file = pictures[i].filePath;
        const auto [at, inserted] = loaders_.try_emplace(resource, Loaders{i, std::nullopt});
        if (inserted)
            return;
        Loaders& loaders = at->second;
        const bool sameAsFirst = pictures[loaders.first].filePath == file;
        if (!sameAsFirst && !loaders.otherFile)
            loaders.otherFile = i;
        const auto other = sameAsFirst ? loaders.otherFile : std::optional(loaders.first);
        if (!other)
            return;
        items.push_back(
            {i, CheckKind::kResourceClash,
             FormatText(Tr("LayoutChecks", "加载的资源“%1”与第 %2 张图片相同，但图片文件不同"),
                        {DisplayUtf8(resource), Ordinal(*other)})});
    }

private:
    struct Loaders {
        std::size_t first;
        std::optional<std::size_t> otherFile;
    };

    std::unordered_map<std::string, Loaders> loaders_;
};

void CheckFormat(const CheckedPicture& picture, std::size_t i, std::vector<CheckItem>& items) {
    if (!picture.present)
        items.push_back({i, CheckKind::kMissingFile, Tr("LayoutChecks", "图片文件缺失或无法识别")});
    else if (!picture.isPng)
        items.push_back({i, CheckKind::kNotPng,
                         Tr("LayoutChecks", "图片文件不是 PNG，MIDP 手机只保证能加载 PNG")});
    else if (!picture.decoded)
        items.push_back({i, CheckKind::kNotPng, Tr("LayoutChecks", "PNG 文件已损坏，无法解码")});
}

} // namespace

OffScreenReasons CurrentOffScreenReasons() {
    return {Tr("LayoutChecks", "图片完全在手机屏幕之外"),
            Tr("LayoutChecks", "图片有一部分在手机屏幕之外")};
}

std::optional<CheckItem> CheckPlaceOnScreen(std::size_t picture, int left, int top, int width,
                                            int height, int screenWidth, int screenHeight) {
    return CheckPlaceOnScreen(picture, left, top, width, height, screenWidth, screenHeight,
                              CurrentOffScreenReasons());
}

std::optional<CheckItem> CheckPlaceOnScreen(std::size_t picture, int left, int top, int width,
                                            int height, int screenWidth, int screenHeight,
                                            const OffScreenReasons& reasons) {
    // A picture without pixels has nothing to show, on the screen or off it.
    if (width <= 0 || height <= 0)
        return std::nullopt;
    // 64 bits: a far-off Left plus the width must not wrap around into the screen.
    const std::int64_t right = std::int64_t(left) + width;
    const std::int64_t bottom = std::int64_t(top) + height;
    if (right <= 0 || bottom <= 0 || left >= screenWidth || top >= screenHeight)
        return CheckItem{picture, CheckKind::kOffScreen, reasons.whole};
    if (left < 0 || top < 0 || right > screenWidth || bottom > screenHeight)
        return CheckItem{picture, CheckKind::kPartlyOffScreen, reasons.partly};
    return std::nullopt;
}

std::vector<CheckItem> CheckLayout(const std::vector<CheckedPicture>& pictures, int screenWidth,
                                   int screenHeight) {
    std::vector<CheckItem> items;
    FieldNames fields;
    Resources resources;
    const OffScreenReasons offScreen = CurrentOffScreenReasons();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const auto& picture = pictures[i];
        // A picture without a UI name is not in the code: only its place matters.
        if (!picture.uiName.empty()) {
            CheckName(picture, i, items);
            // A bad name is listed already; its clashes would only add noise.
            if (IsJavaIdentifier(picture.uiName))
                fields.check(pictures, i, items);
            resources.check(pictures, i, items);
            CheckFormat(picture, i, items);
        }
        if (auto place = CheckPlaceOnScreen(i, picture.left, picture.top, picture.width,
                                            picture.height, screenWidth, screenHeight, offScreen))
            items.push_back(std::move(*place));
    }
    return items;
}

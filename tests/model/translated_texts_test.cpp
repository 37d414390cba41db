// The core's human sentences come from the translator the window sets, with their placeholders
// filled in the translation's order; what scripts and compilers read stays as it is.
#include "budget.h"
#include "check_report.h"
#include "code_generator.h"
#include "coordinate_text.h"
#include "game_checks.h"
#include "java_class_names.h"
#include "key_codes.h"
#include "layout_checks.h"
#include "layout_state.h"
#include "midlet_suite_info.h"
#include "ported_source.h"
#include "system_reason.h"
#include "translation.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// English of a few sentences, with the placeholders in another order than the source's.
const std::map<std::pair<std::string, std::string>, std::string>& English() {
    // Keys are (context, source text). Each English text swaps %1 and %2 where it can, so a
    // sentence filled in the source's order instead of the translation's shows up in the expected
    // strings.
    static const std::map<std::pair<std::string, std::string>, std::string> english = {
        {{"LayoutChecks", "UI 名称“%1”不是合法的 Java 标识符：%2"}, "%2: UI name “%1”"},
        {{"JavaNames", "不能以数字开头"}, "starts with a digit"},
        {{"LayoutChecks", "UI 名称“%1”与第 %2 张图片重名，生成的字段会重复"},
         "picture %2 has the name “%1” too"},
        {{"GameChecks", "与屏幕“%1”是同一个 Java 类 %2"}, "class %2 is screen “%1”'s too"},
        {{"GameChecks", "屏幕“%1”：%2"}, "%2 (screen “%1”)"},
        {{"GameChecks", "%1 / %2 字节，超出"}, "over: %2 bytes allowed, %1 used"},
        {{"KeyCodes", "按键 %1 的键值都是 %2：keyPressed 的 switch 里不能有两个相同的 "
                      "case，javac 会拒绝"},
         "code %2 is sent by %1"},
        {{"KeyCodes", "、"}, " and "},
        {{"SystemReason", "%1（%2）"}, "%2 [%1]"},
        {{"MidletSuiteInfo", "%1：%2"}, "%2 (%1)"},
    };
    return english;
}

// Every other marked text comes back tagged with its context, so that one that was not asked
// for shows.
std::string FakeEnglish(const char* context, const char* source) {
    // A text not in the table comes back as "<context>" plus the source, so a failure shows both
    // the untranslated text and its context.
    const auto found = English().find({context, source});
    return found != English().end() ? found->second
                                    : "<" + std::string(context) + ">" + std::string(source);
}

class TranslatedTexts : public ::testing::Test {
protected:
    // The translator is global, so it is cleared after each test to keep the next one
    // untranslated.
    void TearDown() override { SetTextTranslator(nullptr); }
};

// The file name is made from left only to keep pictures apart; every picture is 10 by 10.
CheckedPicture Picture(std::string uiName, int left, int top) {
    return {
        std::move(uiName), "/p/" + std::to_string(left) + ".png", true, true, left, top, 10, 10};
}

// Gives the reason of the first item of that kind, or "(none)" so that a missing item fails the
// comparison rather than the lookup.
std::string ReasonOf(const std::vector<CheckItem>& items, CheckKind kind) {
    for (const CheckItem& item : items)
        if (item.kind == kind)
            return item.reason;
    return "(none)";
}

TEST_F(TranslatedTexts, HumanSentencesComeFromTheTranslatorInItsOrder) {
    SetTextTranslator(&FakeEnglish);
    // "1a" starts with a digit, the two "bg" pictures clash, and "far" at x = 300 lies outside a
    // 240-wide screen.
    const std::vector<CheckedPicture> layout = {Picture("1a", 0, 0), Picture("bg", 0, 0),
                                                Picture("bg", 10, 0), Picture("far", 300, 0)};
    const std::vector<CheckItem> items = CheckLayout(layout, 240, 320);

    const std::vector<CheckedScreen> game = {{"menu", {}, {Picture("far", 300, 0)}, 240, 320},
                                             {"play", {}, {}, 240, 320}};
    // Small allows a 4000-byte JAR against the 5000-byte total, which gives the "JAR" item looked
    // up below.
    ProjectTarget small{"Small", 240, 320};
    small.jarBytes = 4000;
    GameBudgetTotals totals;
    totals.jarBytes = 5000;
    const std::vector<TargetCheckItem> onTargets = CheckTargets(game, {}, totals, {small});
    const auto reasonOn = [&](const std::string& name) {
        for (const TargetCheckItem& item : onTargets)
            if (item.name == name)
                return item.reason;
        return std::string("(none)");
    };
    KeyOverrides keys;
    // -6 is also the left soft key's code, which yields exactly one clash.
    keys[static_cast<std::size_t>(GameKey::Up)] = -6; // the left soft key's
    const std::vector<KeyClash> clashes = KeyClashes(KeyCodesOf(keys));
    ASSERT_EQ(clashes.size(), 1u);
    MidletSuiteInfo suite;
    // An invalid version, so SuiteInfoProblem has a sentence to give.
    suite.version = "x";

    // Nested sentences are translated inside out: the name rule's reason goes into the UI-name
    // sentence and a layout reason into the screen sentence. Even the separator joining key names
    // and the brackets around a system message come from the translator.
    const struct {
        const char* what;
        std::string text;
        std::string english;
    } cases[] = {
        {"a bad UI name, its problem told by the name rules", ReasonOf(items, CheckKind::kBadName),
         "starts with a digit: UI name “1a”"},
        {"a name clash with an earlier picture", ReasonOf(items, CheckKind::kFieldClash),
         "picture 2 has the name “bg” too"},
        {"a picture off the screen", ReasonOf(items, CheckKind::kOffScreen),
         "<LayoutChecks>图片完全在手机屏幕之外"},
        {"two screens of one class", CheckGame({game[0], game[0]}).back().reason,
         "class GUICanvas.GUICanvas is screen “menu”'s too"},
        {"a picture off a target's screen, on one screen of several", reasonOn("far"),
         "<LayoutChecks>图片完全在手机屏幕之外 (screen “menu”)"},
        {"a target's JAR over its limit", reasonOn("JAR"), "over: 4000 bytes allowed, 5000 used"},
        {"keys of one code", ClashReason(clashes.front()), "code -6 is sent by KEY_UP and KEY_LS"},
        {"a system error", SystemReason(ENOENT),
         SystemText(ENOENT) + " [<SystemReason>文件或文件夹不存在]"},
        {"a suite field", SuiteInfoProblem(suite),
         "<MidletSuiteInfo>应为 主版本.次版本[.微版本]，每段 1 到 2 位数字，如 1.0.0 "
         "(MIDlet-Version)"},
        {"a class name", ClassNamesProblem({"GUICanvas", "", "MainMid.MainMidlet"}),
         "<JavaClassNames>类名：<JavaNames>名称为空"},
        {"a budget class's label", StandardBudgetClasses().front().label,
         "<Budget>JAR 64 KB / 堆 512 KB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, c.english) << c.what;
}

// The layout, screens and target are set up so each part has content: a bad name, an off-screen
// picture, a target over tiny limits and a key clash.
TEST_F(TranslatedTexts, MachineReadPartsStayAsTheyAre) {
    // Each made once without a translator and once with one.
    LayoutState layout;
    // importImage returns the new picture, so it can be moved in the same expression.
    layout.moveImage(layout.importImage("/p/bg.png", 30, 30), 10, 20);
    layout.moveImage(layout.importImage("/p/hero.png", 8, 8), 300, 0);
    const std::vector<CheckedPicture> pictures = {Picture("1a", 0, 0), Picture("far", 300, 0)};
    const std::vector<CheckedScreen> game = {{"menu", {}, pictures, 240, 320},
                                             {"play", {}, pictures, 240, 320}};
    ProjectTarget small{"Small", 128, 128};
    small.jarBytes = 10;
    small.heapBytes = 10;
    KeyOverrides keys;
    keys[static_cast<std::size_t>(GameKey::Up)] = -6;
    small.keys = keys;
    GameBudgetTotals totals;
    totals.jarBytes = 5000;
    totals.screens = {{{}, 100, 50, 200}, {{}, 100, 50, 200}};
    const BudgetClass budget = CustomBudgetClass(1000, 100);
    const auto targetColumns = [&] {
        std::string columns;
        for (const TargetCheckItem& item : CheckTargets(game, {}, totals, {small}))
            columns += item.target + "\t" + item.name + "\n";
        return columns;
    };
    // The single-screen report without its reasons: names and totals.
    const auto reportColumns = [&] {
        std::vector<CheckItem> items = CheckLayout(pictures, 240, 320);
        for (CheckItem& item : items)
            item.reason.clear();
        return CheckReport(pictures, items, {{}, 2000, 100, 200}, budget);
    };
    const auto gameTotals = [&] { return GameCheckReport(game, {}, totals, budget); };
    const std::function<std::string()> parts[] = {
        reportColumns,
        gameTotals,
        [] { return BuiltJarLine("Small", 2000, 1500, 1000).line; },
        [] { return BuiltJarLine({}, 2000, 1500, std::nullopt).line; },
        targetColumns,
        [&] { return ClashKeyNames(KeyClashes(KeyCodesOf(keys)).front()); },
        [] { return StandardBudgetClasses().front().id; },
        [&] { return GenerateGameCanvas(layout.images()); },
        [&] { return CoordinateText(layout.images()); },
        [&] { return GeneratePortedCanvas(layout, {}, {small}, PreprocessorDialect::Polish).text; },
    };
    std::vector<std::string> chinese;
    // The untranslated results, taken while no translator is set.
    for (const auto& part : parts)
        chinese.push_back(part());
    SetTextTranslator(&FakeEnglish);
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        // An empty part would pass the comparison without showing anything, so each must have
        // produced text.
        EXPECT_FALSE(chinese[i].empty()) << i;
        EXPECT_EQ(parts[i](), chinese[i]) << i;
    }
}

} // namespace

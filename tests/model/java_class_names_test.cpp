/*
 * Tests the checks on the three Java names a screen's generated code uses: a package of dotted
 * identifiers, a class that is one identifier, and a MIDlet class that needs a package. Each check
 * returns an empty string when the name stands, or else the reason. ClassNamesProblem runs the
 * checks together and then weighs the names against one another. It returns only the first
 * problem, prefixed with which name has it. The rest derives from the same names: isDefault, the
 * MIDlet's simple name, the source path and the key by which screens' classes are compared.
 */
#include "java_class_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string U8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

struct NameCase {
    std::string name;
    // Tests compare the whole reason text, so any change of wording must change these cases too.
    std::string problem; // empty when the name stands
};

// The javac verdicts behind the refusals were confirmed by compiling the generated source with
// the name written in.
TEST(JavaClassNames, PackageIsIdentifiersJoinedByDots) {
    const NameCase cases[] = {
        {"GUICanvas", ""},
        {"game", ""},
        {"com.studio.shop", ""},
        {U8(u8"游戏.画面"), ""},
        {"Common", ""}, // the fixed classes' own package is a package
        {"javax.swing", ""},
        {"", U8(u8"名称为空")},
        {"1game", U8(u8"不能以数字开头")},
        {"class", U8(u8"class 是 Java 关键字")},
        {".game", U8(u8"不能以“.”开头")},
        {"game.", U8(u8"不能以“.”结尾")},
        {".", U8(u8"不能以“.”开头")},
        {"game..x", U8(u8"不能含连续的“.”")},
        {"a.class", U8(u8"第 2 段“class”，class 是 Java 关键字")},
        {"a.b.1c", U8(u8"第 3 段“1c”，不能以数字开头")},
        {"a.b c", U8(u8"第 2 段“b c”，不能含空白字符")},
        {"a-b.c", U8(u8"第 1 段“a-b”，不能含字符“-”")},
        {U8(u8"a。b"), U8(u8"不能含字符“。”")}, // only "." joins
        {"a.\xFF", U8(u8"不是有效的 UTF-8 文本")},
        {"java", U8(u8"java 包及其子包归平台所有，不能放游戏的类")},
        {"java.game", U8(u8"java 包及其子包归平台所有，不能放游戏的类")},
        {U8(u8"ja\u200Bva.game"), U8(u8"java 包及其子包归平台所有，不能放游戏的类")},
        {"javax.microedition.lcdui",
         U8(u8"javax.microedition 包及其子包归平台所有，不能放游戏的类")},
        {"javagame", ""},
        {"Common.Data", U8(u8"Common.Data 已是类名，不能再作包名")},
        {"Common.Tools.ui", U8(u8"Common.Tools 已是类名，不能再作包名")},
        {"Common.DataSet", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PackageNameProblem(c.name), c.problem) << c.name;
}

// Clashes with classes the generated source uses are matched case-sensitively ("image" passes)
// after ignorable characters are dropped, and the reason gives the cleaned name Data.
TEST(JavaClassNames, ClassIsOneIdentifierTheSourceDoesNotUse) {
    const NameCase cases[] = {
        {"GUICanvas", ""},
        {"MenuCanvas", ""},
        {U8(u8"商店画布"), ""},
        {"Canvas", ""}, // named in a comment only
        {"String", ""},
        {"", U8(u8"名称为空")},
        {"game.Menu", U8(u8"不能含字符“.”")},
        {"2D", U8(u8"不能以数字开头")},
        {"public", U8(u8"public 是 Java 关键字")},
        {"GameCanvas", U8(u8"与源文件用到的类 GameCanvas 同名")}, // cyclic inheritance
        {"Image", U8(u8"与源文件用到的类 Image 同名")},
        {"Thread", U8(u8"与源文件用到的类 Thread 同名")},
        {"Runnable", U8(u8"与源文件用到的类 Runnable 同名")},
        {"Graphics", U8(u8"与源文件用到的类 Graphics 同名")},
        {"Data", U8(u8"与源文件用到的类 Data 同名")},
        {"Tools", U8(u8"与源文件用到的类 Tools 同名")},
        {"InterruptedException", U8(u8"与源文件用到的类 InterruptedException 同名")},
        {U8(u8"Da\u200Bta"), U8(u8"与源文件用到的类 Data 同名")},
        {"image", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassNameProblem(c.name), c.problem) << c.name;
}

// The name needs a dot, since a class in the unnamed package cannot be imported. The part after
// the last dot is checked against the source's classes, and the part before it like a package.
TEST(JavaClassNames, MidletIsAClassInAPackage) {
    const NameCase cases[] = {
        {"MainMid.MainMidlet", ""},
        {"game.GameMidlet", ""},
        {U8(u8"com.studio.游戏主类"), ""},
        {"GUICanvas.Mid", ""},
        {"MainMidlet", U8(u8"缺少包名：无名包中的类不能被导入")},
        {"", U8(u8"名称为空")},
        {"1Mid", U8(u8"不能以数字开头")},
        {".MainMidlet", U8(u8"不能以“.”开头")},
        {"MainMid.", U8(u8"不能以“.”结尾")},
        {"a..Mid", U8(u8"不能含连续的“.”")},
        {"MainMid.new", U8(u8"第 2 段“new”，new 是 Java 关键字")},
        {"game.Thread", U8(u8"与源文件用到的类 Thread 同名")},
        {"game.Image", U8(u8"与源文件用到的类 Image 同名")},
        {"javax.microedition.midlet.MIDlet",
         U8(u8"javax.microedition 包及其子包归平台所有，不能放游戏的类")},
        {"Common.Data.Mid", U8(u8"Common.Data 已是类名，不能再作包名")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MidletNameProblem(c.name), c.problem) << c.name;
}

struct NamesCase {
    JavaClassNames names;
    std::string problem;
};

// The names are checked in the order package, class, MIDlet, and then against one another. With
// all three empty, only the package's reason appears.
TEST(JavaClassNames, AllThreeTogether) {
    // The class is compared with the MIDlet's simple name after ignorables are dropped, and
    // case-sensitively. The package may not be, or lie under, the full MIDlet name. The MIDlet's
    // package may not be package.className by whole segments, so "game.MenuMid.Mid" passes.
    const NamesCase cases[] = {
        {{}, ""},
        {{"game", "MenuCanvas", "game.GameMidlet"}, ""},
        {{"com.studio.shop", U8(u8"商店画布"), U8(u8"com.studio.游戏主类")}, ""},
        {{"game", "Menu", "Menu.GameMidlet"}, ""}, // a package may share a class's simple name
        {{"a..b", "C", "a.M"}, U8(u8"包名：不能含连续的“.”")},
        {{"a", "1C", "a.M"}, U8(u8"类名：不能以数字开头")},
        {{"a", "C", "M"}, U8(u8"MIDlet 类名：缺少包名：无名包中的类不能被导入")},
        {{"", "", ""}, U8(u8"包名：名称为空")}, // the first problem only
        {{"game", "Menu", "other.Menu"},
         U8(u8"类名与 MIDlet 类名同为 Menu：导入的类会与声明的类冲突")},
        {{"game", "Menu", "game.Menu"},
         U8(u8"类名与 MIDlet 类名同为 Menu：导入的类会与声明的类冲突")},
        {{"game", U8(u8"Me\u200Bnu"), "other.Menu"},
         U8(u8"类名与 MIDlet 类名同为 Menu：导入的类会与声明的类冲突")},
        {{"game", "menu", "other.Menu"}, ""}, // Java names are case-sensitive
        {{"game.GameMidlet", "Menu", "game.GameMidlet"},
         U8(u8"包名：game.GameMidlet 已是 MIDlet 类名，不能再作包名")},
        {{"game.GameMidlet.ui", "Menu", "game.GameMidlet"},
         U8(u8"包名：game.GameMidlet 已是 MIDlet 类名，不能再作包名")},
        {{"game", "Menu", "game.Menu.Mid"}, U8(u8"MIDlet 类名：game.Menu 已是类名，不能再作包名")},
        {{"game", "Menu", "game.MenuMid.Mid"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassNamesProblem(c.names), c.problem)
            << c.names.package << " " << c.names.className << " " << c.names.midlet;
}

// Only the exact triple GUICanvas, GUICanvas, MainMid.MainMidlet is default, and a
// default-constructed JavaClassNames holds it; changing any one field makes it non-default.
TEST(JavaClassNames, OnlyTheDefaultsAreDefault) {
    EXPECT_TRUE(JavaClassNames{}.isDefault());
    EXPECT_TRUE((JavaClassNames{"GUICanvas", "GUICanvas", "MainMid.MainMidlet"}.isDefault()));
    EXPECT_FALSE((JavaClassNames{"game", "GUICanvas", "MainMid.MainMidlet"}.isDefault()));
    EXPECT_FALSE((JavaClassNames{"GUICanvas", "Menu", "MainMid.MainMidlet"}.isDefault()));
    EXPECT_FALSE((JavaClassNames{"GUICanvas", "GUICanvas", "MainMid.GameMidlet"}.isDefault()));
}

// The simple name is the text after the last dot, or the whole name when there is no dot.
TEST(JavaClassNames, MidletSimpleNameFollowsTheLastDot) {
    EXPECT_EQ(MidletSimpleName("MainMid.MainMidlet"), "MainMidlet");
    EXPECT_EQ(MidletSimpleName("com.studio.GameMidlet"), "GameMidlet");
    EXPECT_EQ(MidletSimpleName(U8(u8"com.studio.游戏主类")), U8(u8"游戏主类"));
    EXPECT_EQ(MidletSimpleName("Lone"), "Lone");
}

struct PathCase {
    JavaClassNames names;
    std::string path;
    std::string key;
};

// The path is the package with dots turned into slashes, plus className + ".java"; the key is
// package + "." + className. Both drop ignorable characters, and neither uses the MIDlet.
TEST(JavaClassNames, SourcePathAndClassKeyAreWhatJavacSees) {
    const PathCase cases[] = {
        {{}, "GUICanvas/GUICanvas.java", "GUICanvas.GUICanvas"},
        {{"game", "MenuCanvas", "game.GameMidlet"}, "game/MenuCanvas.java", "game.MenuCanvas"},
        {{"com.studio.shop", U8(u8"商店画布"), "com.studio.M"},
         U8(u8"com/studio/shop/商店画布.java"),
         U8(u8"com.studio.shop.商店画布")},
        // javac drops the ignorable characters and wants the file named without them.
        {{U8(u8"ga\u200Bme.ui"), U8(u8"Me\u200Bnu"), "a.M"}, "game/ui/Menu.java", "game.ui.Menu"},
        {{"game", "Menu", "other.M"}, "game/Menu.java", "game.Menu"}, // the MIDlet has no say
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JavaSourcePath(c.names), c.path) << c.path;
        EXPECT_EQ(JavaClassKey(c.names), c.key) << c.path;
    }
    // Screens clash by class, not by package or class alone.
    const JavaClassNames menu{"game", "Menu", "game.Mid"};
    EXPECT_NE(JavaClassKey(menu), JavaClassKey({"game2", "Menu", "game.Mid"}));
    EXPECT_NE(JavaClassKey(menu), JavaClassKey({"game", "Menu2", "game.Mid"}));
    // The dot in the key keeps package a.b with class C ("a.b.C") apart from package a with class
    // bC ("a.bC").
    EXPECT_NE(JavaClassKey({"a.b", "C", "x.M"}), JavaClassKey({"a", "bC", "x.M"}));
}

} // namespace

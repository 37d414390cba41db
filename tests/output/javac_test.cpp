// The generated source, saved as the program saves it, compiles with javac against the MIDP 2.0
// classes it uses and the game classes it imports.
#include "code_generator.h"
#include "gbk.h"
#include "ported_source.h"
#include "text_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string U8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

// The game's key codes: the arrows and soft keys as most handsets send them, the rest MIDP's.
const char* const kData = R"(package Common;

import javax.microedition.lcdui.Canvas;

public final class Data {
    public static final int KEY_UP = -1;
    public static final int KEY_DOWN = -2;
    public static final int KEY_LEFT = -3;
    public static final int KEY_RIGHT = -4;
    public static final int KEY_OK = -5;
    public static final int KEY_LS = -6;
    public static final int KEY_RS = -7;
    public static final int KEY_0 = Canvas.KEY_NUM0;
    public static final int KEY_1 = Canvas.KEY_NUM1;
    public static final int KEY_2 = Canvas.KEY_NUM2;
    public static final int KEY_3 = Canvas.KEY_NUM3;
    public static final int KEY_4 = Canvas.KEY_NUM4;
    public static final int KEY_5 = Canvas.KEY_NUM5;
    public static final int KEY_6 = Canvas.KEY_NUM6;
    public static final int KEY_7 = Canvas.KEY_NUM7;
    public static final int KEY_8 = Canvas.KEY_NUM8;
    public static final int KEY_9 = Canvas.KEY_NUM9;
    public static final int KEY_STAR = Canvas.KEY_STAR;
    public static final int KEY_SHARP = Canvas.KEY_POUND;
}
)";

// The source loads pictures by their stem; the game adds the extension.
const char* const kTools = R"(package Common;

import java.io.IOException;
import javax.microedition.lcdui.Image;

public final class Tools {
    public static Image createImage(String name) {
        try {
            return Image.createImage(name + ".png");
        } catch (IOException e) {
            return null;
        }
    }
}
)";

// Written as the program writes its sources: GBK bytes, so javac reads them as it reads those.
void WriteGbk(const fs::path& path, const std::string& utf8) {
    const GbkResult gbk = EncodeGbk(utf8);
    ASSERT_TRUE(gbk.ok) << path << ": " << gbk.badCharacter;
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << gbk.bytes;
    ASSERT_TRUE(file.good()) << path;
}

std::string MidletSource(const std::string& midlet) {
    const std::size_t dot = midlet.rfind('.');
    return "package " + midlet.substr(0, dot) +
           ";\n\nimport javax.microedition.midlet.MIDlet;\n\npublic class " +
           midlet.substr(dot + 1) + " extends MIDlet {\n    public void exitApp() {\n" +
           "        notifyDestroyed();\n    }\n}\n";
}

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

struct CommandRun {
    int status = -1;
    std::string output;
};

CommandRun RunCommand(const std::string& command) {
    CommandRun run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) {
        run.output = "popen failed";
        return run;
    }
    std::array<char, 4096> buffer;
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        run.output.append(buffer.data(), n);
    run.status = pclose(pipe);
    return run;
}

class JavacTest : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/midp_javac_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        if (!dir_.empty())
            fs::remove_all(dir_);
    }

    fs::path dir_;
};

LayoutState NamedPictures() {
    LayoutState layout;
    layout.importImage("/p/bg.png", 176, 208);
    layout.moveImage(layout.importImage(U8(u8"/p/背景.png"), 40, 40), 12, 34);
    layout.importImage("/p/bg.png", 8, 8); // a second picture of one file gets a name of its own
    layout.renameImage(layout.importImage("/p/unnamed.png", 8, 8), "");
    return layout;
}

TEST_F(JavacTest, GeneratedSourcesCompileUnderTheirNames) {
    const JavaClassNames cases[] = {
        {},
        {"game", "MenuCanvas", "game.GameMidlet"},
        {"com.studio.shop", U8(u8"商店画布"), U8(u8"com.studio.游戏主类")},
    };
    const LayoutState layout = NamedPictures();
    for (const auto& names : cases) {
        SCOPED_TRACE(JavaSourcePath(names));
        ASSERT_EQ(ClassNamesProblem(names), "");
        const fs::path root = dir_ / JavaClassKey(names);
        const fs::path sources = root / "src";
        const fs::path classes = root / "classes";
        WriteGbk(sources / "Common/Data.java", kData);
        WriteGbk(sources / "Common/Tools.java", kTools);
        std::string midletPath = names.midlet;
        std::replace(midletPath.begin(), midletPath.end(), '.', '/');
        WriteGbk(sources / (midletPath + ".java"), MidletSource(names.midlet));
        const fs::path canvas = sources / JavaSourcePath(names);
        WriteGbk(canvas, GenerateGameCanvas(layout.images(), names));
        if (HasFatalFailure())
            return;

        // A UTF-8 locale lets javac open files with Chinese names whatever the caller's locale.
        const CommandRun run = RunCommand(
            "LC_ALL=C.UTF-8 javac -encoding GBK -d " + Quoted(classes.string()) + " -sourcepath " +
            Quoted(sources.string() + ":" + MIDP_STUBS) + " " + Quoted(canvas.string()));
        EXPECT_EQ(run.status, 0) << run.output;
        fs::path compiled = classes / JavaSourcePath(names);
        compiled.replace_extension(".class");
        EXPECT_TRUE(fs::exists(compiled)) << compiled << "\n" << run.output;
        EXPECT_TRUE(fs::exists(classes / (midletPath + ".class"))) << run.output;
    }
}

// What a handset gives the preprocessors: Polish's size variables, Antenna's symbols.
struct Handset {
    std::map<std::string, int> variables;
    std::set<std::string> symbols;
};

// Whether a branch's condition holds: "name == value && ..." for Polish, a symbol for Antenna.
bool Holds(const std::string& directive, const Handset& handset) {
    for (const char* ifdef : {"//#ifdef ", "//#elifdef "})
        if (directive.rfind(ifdef, 0) == 0)
            return handset.symbols.count(directive.substr(std::string(ifdef).size())) > 0;
    std::istringstream words(directive.substr(directive.find(' ') + 1));
    std::string name, equals, value, conjunction;
    while (words >> name >> equals >> value) {
        const auto found = handset.variables.find(name);
        if (equals != "==" || found == handset.variables.end() ||
            std::to_string(found->second) != value)
            return false;
        if (!(words >> conjunction))
            break;
        if (conjunction != "&&")
            return false;
    }
    return true;
}

// The source as a preprocessor leaves it for the handset: within the chain, the lines of the
// first branch whose condition holds (or else of the #else branch) lose their "//# ", every other
// line has one; the directive lines stay.
std::string Preprocess(const std::string& source, const Handset& handset) {
    TextList out;
    bool inChain = false;
    bool chosen = false; // a branch of this chain was taken
    bool active = false;
    for (const std::string& line : SplitLines(source)) {
        const bool opening = line.rfind("//#if", 0) == 0;
        const bool next = line.rfind("//#elif", 0) == 0 || line == "//#else";
        if (opening || next || line == "//#endif") {
            if (opening) {
                inChain = true;
                chosen = false;
            }
            if (line == "//#endif")
                inChain = false;
            active = (opening || next) && !chosen && (line == "//#else" || Holds(line, handset));
            chosen = chosen || active;
            out.add(line);
            continue;
        }
        if (!inChain) {
            out.add(line);
            continue;
        }
        const std::string code = line.rfind("//# ", 0) == 0 ? line.substr(4) : line;
        out.add(active ? code : "//# " + code);
    }
    return out.text();
}

// The coordinate lines that the compiler sees.
std::vector<std::string> ActiveCoordinates(const std::string& source) {
    std::vector<std::string> lines;
    for (const std::string& line : SplitLines(source))
        if (line.rfind("short[] ", 0) == 0)
            lines.push_back(line);
    return lines;
}

TEST_F(JavacTest, PortedSourcesCompileAsTheyAreAndForEachTarget) {
    // A 240x320 design: bg stays where it is, hero is centred, 背景 holds on to the bottom right
    // corner and has a place of its own on the small screen.
    LayoutState layout;
    layout.setScreenSize(240, 320);
    layout.moveImage(layout.importImage("/p/bg.png", 20, 20), 10, 20);
    PlacedImage& hero = layout.importImage("/p/hero.png", 16, 16);
    layout.moveImage(hero, 100, 150);
    PicturePlacing centred;
    centred.anchors = {Anchor::Centre, Anchor::Centre};
    layout.setPlacing(hero, centred);
    PlacedImage& corner = layout.importImage(U8(u8"/p/背景.png"), 40, 40);
    layout.moveImage(corner, 200, 280);
    PicturePlacing cornered;
    cornered.anchors = {Anchor::End, Anchor::End};
    cornered.overrides["Small"] = {1, 2};
    layout.setPlacing(corner, cornered);
    layout.renameImage(layout.importImage("/p/dot.png", 1, 1), "");
    using Size = ProjectTarget::Size;
    const std::vector<ProjectTarget> targets = {
        {"Nokia/6230i", 208, 208, Size::FullCanvas, std::nullopt, std::nullopt, ""},
        {"SE/K700", 176, 220, Size::Canvas, std::nullopt, std::nullopt, "SE_K700"},
        {"Small", 128, 128, Size::Screen, std::nullopt, std::nullopt, ""},
    };
    // Worked out by hand. Centred: floor(T/2) - (floor(D/2) - c); at the end: T - (D - c).
    const struct {
        const char* what;
        Handset handset;
        std::vector<std::string> coordinates;
    } branches[] = {
        {"Nokia",
         {{{"polish.FullCanvasWidth", 208}, {"polish.FullCanvasHeight", 208}}, {"SCREEN_208x208"}},
         {"short[] bgPos = {10,20};", "short[] heroPos = {84,94};",
          U8(u8"short[] 背景Pos = {168,168};")}},
        {"K700",
         {{{"polish.CanvasWidth", 176}, {"polish.CanvasHeight", 220}}, {"SE_K700"}},
         {"short[] bgPos = {10,20};", "short[] heroPos = {68,100};",
          U8(u8"short[] 背景Pos = {136,180};")}},
        {"Small",
         {{{"polish.ScreenWidth", 128}, {"polish.ScreenHeight", 128}}, {"SCREEN_128x128"}},
         {"short[] bgPos = {10,20};", "short[] heroPos = {44,54};",
          U8(u8"short[] 背景Pos = {1,2};")}},
        {"another handset",
         {{{"polish.FullCanvasWidth", 128}, {"polish.FullCanvasHeight", 128}}, {"SCREEN_128x128x"}},
         {"short[] bgPos = {10,20};", "short[] heroPos = {100,150};",
          U8(u8"short[] 背景Pos = {200,280};")}},
    };

    const fs::path sources = dir_ / "src";
    const fs::path classes = dir_ / "classes";
    WriteGbk(sources / "Common/Data.java", kData);
    WriteGbk(sources / "Common/Tools.java", kTools);
    WriteGbk(sources / "MainMid/MainMidlet.java", MidletSource("MainMid.MainMidlet"));
    // Each source in a package of its own, so that one javac run compiles them all.
    std::vector<fs::path> canvases;
    for (const auto& [word, dialect] : {std::pair{"polish", PreprocessorDialect::Polish},
                                        std::pair{"antenna", PreprocessorDialect::Antenna}}) {
        for (std::size_t b = 0; b <= std::size(branches); ++b) {
            const bool asIs = b == std::size(branches);
            const std::string name = std::string(word) + (asIs ? "_as_is" : std::to_string(b));
            SCOPED_TRACE(name);
            const JavaClassNames names{name, "PortedCanvas", "MainMid.MainMidlet"};
            const PortedSource ported = GeneratePortedCanvas(layout, names, targets, dialect);
            ASSERT_FALSE(ported.outOfRange.has_value());
            const std::string source =
                asIs ? ported.text : Preprocess(ported.text, branches[b].handset);
            // As it is, the #else branch holds the design's places.
            EXPECT_EQ(ActiveCoordinates(source),
                      branches[asIs ? std::size(branches) - 1 : b].coordinates)
                << source;
            canvases.push_back(sources / JavaSourcePath(names));
            WriteGbk(canvases.back(), source);
            if (HasFatalFailure())
                return;
        }
    }
    std::string files;
    for (const fs::path& canvas : canvases)
        files += " " + Quoted(canvas.string());
    const CommandRun run =
        RunCommand("LC_ALL=C.UTF-8 javac -encoding GBK -d " + Quoted(classes.string()) +
                   " -sourcepath " + Quoted(sources.string() + ":" + MIDP_STUBS) + files);
    EXPECT_EQ(run.status, 0) << run.output;
    for (fs::path compiled : canvases) {
        compiled = classes / fs::relative(compiled, sources);
        compiled.replace_extension(".class");
        EXPECT_TRUE(fs::exists(compiled)) << compiled << "\n" << run.output;
    }
}

} // namespace

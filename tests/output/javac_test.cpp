// The generated source, saved as the program saves it, compiles with javac against the MIDP 2.0
// classes it uses and the game classes it imports.
#include "code_generator.h"
#include "gbk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

} // namespace

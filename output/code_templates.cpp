/*
 * Holds the fixed Java source text of a generated canvas class as four line vectors, each built
 * once on first call and handed out by const reference. Lines turns the UTF-8 literals into
 * std::string lines. TitleBlockFor and BodyBlockFor copy the shared title and body blocks and
 * overwrite lines at fixed indices with the package, midlet and class names. Those indices depend
 * on the exact order of the literals, so adding or removing a literal above them shifts every
 * rewritten line.
 */
#include "code_templates.h"

#include "maker_settings.h"

namespace {

// u8 literals are char8_t in C++20 and do not convert to char implicitly; reinterpreting the
// pointer copies the same UTF-8 bytes, up to the first null, into each string.
std::vector<std::string> Lines(std::initializer_list<const char8_t*> lines) {
    std::vector<std::string> result;
    for (const char8_t* line : lines)
        result.emplace_back(reinterpret_cast<const char*>(line));
    return result;
}

} // namespace

const std::vector<std::string>& TitleBlock() {
    // The lambda runs once, on the first call, under C++ static initialisation, and every later
    // call returns this same vector, which is why TitleBlockFor copies it before rewriting lines.
    static const std::vector<std::string> block = [] {
        auto lines = Lines({
            u8"/*",
            u8" * To change this template, choose ",
            u8"Tools | Templates",
            u8" * and open the template in the editor.",
            u8" */",
            u8"",
            u8"package GUICanvas;",
            u8"import javax.microedition.lcdui.game.*;",
            u8"import javax.microedition.lcdui.*;",
            u8"import MainMid.MainMidlet;",
            u8"import Common.* ;",
            u8"",
            u8"/**",
            u8" * 画布显示GUI，由", // untranslated: generated Java
            u8"",                   // the maker's line, set below
            u8" * @author Orlanne",
            u8" */",
            u8"public class GUICanvas extends ",
            u8"GameCanvas implements Runnable {",
            u8"",
            u8"    MainMidlet mainMid = null ;",
        });
        lines[14] = std::string(maker::kWebAddress) +
                    reinterpret_cast<const char*>(u8"提供"); // untranslated: generated Java
        return lines;
    }();
    return block;
}

const std::vector<std::string>& BodyBlock() {
    // The last line opens initImage with no closing brace, and SecondBodyBlock begins with the "}"
    // that closes it, so the two must be emitted in that order with only method lines between
    // them.
    static const std::vector<std::string> block = Lines({
        u8"    ",
        u8"  /***",
        u8"  *构造函数    ", // untranslated: generated Java
        u8"  */",
        u8"    public GUICanvas(MainMidlet ",
        u8"mainMid)",
        u8"    {",
        u8"        super(true);",
        u8"        this.setFullScreenMode(true); ",
        u8"        this.mainMid = mainMid ;",
        u8"        initImage(); //加载图片", // untranslated: generated Java
        u8"        new Thread(this).start();",
        u8"    }",
        u8"",
        u8"",
        u8"    ",
        u8"   /*",
        u8"    *初始化图片", // untranslated: generated Java
        u8"    */",
        u8"    public void initImage(){",
    });
    return block;
}

const std::vector<std::string>& SecondBodyBlock() {
    // Closes initImage, then opens paint(Graphics g), again without its closing brace, which the
    // first line of BottomBlock supplies.
    static const std::vector<std::string> block = Lines({
        u8"}",
        u8"",
        u8"    ",
        u8"   /*",
        u8"    *绘制", // untranslated: generated Java
        u8"    */",
        u8"    public void paint(Graphics g){",
    });
    return block;
}

const std::vector<std::string>& BottomBlock() {
    // Closes paint, then adds run(), which repaints and sleeps 50 ms in an endless loop, and
    // keyPressed, whose cases are empty except Data.KEY_RS, which calls mainMid.exitApp(). The
    // final "}" closes the class opened in TitleBlock.
    static const std::vector<std::string> block = Lines({
        u8"    }",
        u8"",
        u8"    ",
        u8"   /*",
        u8"    *线程循环", // untranslated: generated Java
        u8"    */",
        u8"    public void run() {",
        u8"",
        u8"      while(true){",
        u8"        this.repaint();",
        u8"        try {",
        u8"          Thread.sleep(50);",
        u8"        } catch (InterruptedException ex) ",
        u8"{",
        u8"         }",
        u8"      }",
        u8"    }",
        u8"",
        u8"    ",
        u8"  /*",
        u8"   * keyPressed 按键事件",        // untranslated: generated Java
        u8"   * @param int keyCode  按键值", // untranslated: generated Java
        u8"   * @todo Implement this ",
        u8"    javax.microedition.lcdui.Canvas ",
        u8"     method",
        u8"   */",
        u8"    public void keyPressed(int ",
        u8"keyCode) {",
        u8"",
        u8"        switch (keyCode) {",
        u8"",
        u8"            case Data.KEY_UP:",
        u8"                //上", // untranslated: generated Java
        u8"                break;",
        u8"",
        u8"            case Data.KEY_DOWN:",
        u8"               //下", // untranslated: generated Java
        u8"                break;",
        u8"",
        u8"            case Data.KEY_LEFT:",
        u8"                //左", // untranslated: generated Java
        u8"                break;",
        u8"",
        u8"            case Data.KEY_RIGHT:",
        u8"                //右", // untranslated: generated Java
        u8"                break;",
        u8"",
        u8"            case Data.KEY_1:",
        u8"                //1键", // untranslated: generated Java
        u8"                break;",
        u8"",
        u8"            case Data.KEY_2:",
        u8"                //2键", // untranslated: generated Java
        u8"                break;",
        u8"",
        u8"            case Data.KEY_3:",
        u8"                //3键", // untranslated: generated Java
        u8"                break;",
        u8"",
        u8"            case Data.KEY_4:",
        u8"                //4键", // untranslated: generated Java
        u8"                break;",
        u8"",
        u8"",
        u8"            case Data.KEY_5:",
        u8"                //5键", // untranslated: generated Java
        u8"                break;",
        u8"",
        u8"            case Data.KEY_6:",
        u8"                //6键", // untranslated: generated Java
        u8"                break;",
        u8"",
        u8"            case Data.KEY_7:",
        u8"                //7键", // untranslated: generated Java
        u8"                break;",
        u8"",
        u8"            case Data.KEY_8:",
        u8"                //8键", // untranslated: generated Java
        u8"                break;",
        u8"",
        u8"            case Data.KEY_9:",
        u8"                //9键", // untranslated: generated Java
        u8"                break;",
        u8"",
        u8"            case Data.KEY_0:",
        u8"                //0键", // untranslated: generated Java
        u8"                break;",
        u8"",
        u8"            case Data.KEY_LS:",
        u8"                //左键", // untranslated: generated Java
        u8"                break;",
        u8"",
        u8"            case Data.KEY_OK:",
        u8"                //OK键", // untranslated: generated Java
        u8"                break;",
        u8"",
        u8"            case Data.KEY_RS:",
        u8"                //右键", // untranslated: generated Java
        u8"                mainMid.exitApp();",
        u8"                break;",
        u8"",
        u8"            case Data.KEY_SHARP:",
        u8"                //井键", // untranslated: generated Java
        u8"                break;",
        u8"",
        u8"            case Data.KEY_STAR:",
        u8"                //*键", // untranslated: generated Java
        u8"                break;",
        u8"        }",
        u8"",
        u8"    }",
        u8"}",
    });
    return block;
}

std::vector<std::string> TitleBlockFor(const JavaClassNames& names) {
    std::vector<std::string> lines = TitleBlock();
    const std::string midlet = MidletSimpleName(names.midlet);
    lines[6] = "package " + names.package + ";";
    lines[9] = "import " + names.midlet + ";";
    lines[17] = "public class " + names.className + " extends ";
    lines[20] = "    " + midlet + " mainMid = null ;";
    return lines;
}

std::vector<std::string> BodyBlockFor(const JavaClassNames& names) {
    std::vector<std::string> lines = BodyBlock();
    // Only index 4, the constructor's name and parameter type, changes. The parameter name stays
    // on the next line, so the trailing space after the type is kept as in the template.
    lines[4] = "    public " + names.className + "(" + MidletSimpleName(names.midlet) + " ";
    return lines;
}

/*
 * Builds the Java source texts of the classes that screens use but do not define: one MIDlet class
 * for each distinct MIDlet name, Common.Data holding the key constants, and Common.Tools for
 * loading pictures. MidletsOfScreens picks the entries that MidletSource turns into text, and
 * MidletSourcePath gives the folder path under which javac looks for each of those classes. The
 * Data and Tools texts depend only on their arguments. Every text is put together by plain string
 * concatenation, with LF line ends.
 */
#include "companion_sources.h"

#include <set>

namespace {

// Everything before the last dot, so "MainMid.MainMidlet" gives "MainMid". A name with no dot
// gives the empty string.
std::string PackageOf(const std::string& qualified) {
    const auto dot = qualified.rfind('.');
    return dot == std::string::npos ? std::string() : qualified.substr(0, dot);
}

} // namespace

// seen holds the MIDlet names already taken, so a MIDlet that several screens name keeps only the
// first of them. For example, screens A(m1), B(m2), C(m1) give m1 with A, then m2 with B. An empty
// input gives no entries.
std::vector<MidletEntry> MidletsOfScreens(const std::vector<JavaClassNames>& screens) {
    std::vector<MidletEntry> entries;
    std::set<std::string> seen;
    for (const JavaClassNames& screen : screens)
        if (seen.insert(screen.midlet).second)
            entries.push_back({screen.midlet, screen});
    return entries;
}

// Each dot becomes a folder separator and nothing else changes: "MainMid.MainMidlet" gives
// "MainMid/MainMidlet.java".
std::string MidletSourcePath(const std::string& midlet) {
    std::string path = midlet;
    for (char& c : path)
        if (c == '.')
            c = '/';
    return path + ".java";
}

std::string MidletSource(const MidletEntry& entry) {
    const std::string package = PackageOf(entry.midlet);
    const std::string name = MidletSimpleName(entry.midlet);
    const std::string& screen = entry.firstScreen.className;
    std::string imports = "import javax.microedition.lcdui.Display;\n"
                          "import javax.microedition.midlet.MIDlet;\n";
    // The screen's class is imported only when it lives in another package than the MIDlet,
    // because a class in the same package needs no import.
    if (entry.firstScreen.package != package)
        imports += "\nimport " + entry.firstScreen.package + "." + screen + ";\n";
    // The generated startApp builds the screen only on its first call and passes the MIDlet to the
    // screen's constructor, so the screen class must take it there. exitApp calls destroyApp
    // itself before notifyDestroyed.
    return "package " + package + ";\n\n" + imports + "\n" +
           "/**\n"
           " * The suite's entry: shows its first screen and leaves when a screen asks it to.\n"
           " */\n"
           "public class " +
           name +
           " extends MIDlet {\n"
           "    private " +
           screen +
           " screen = null;\n"
           "\n"
           "    public " +
           name +
           "() {\n"
           "    }\n"
           "\n"
           "    /** Called at the start and again after each pause: the screen is made once. */\n"
           "    protected void startApp() {\n"
           "        if (screen == null)\n"
           "            screen = new " +
           screen +
           "(this);\n"
           "        Display.getDisplay(this).setCurrent(screen);\n"
           "    }\n"
           "\n"
           "    /** The phone takes the display away (a call): hold nothing that it needs. */\n"
           "    protected void pauseApp() {\n"
           "    }\n"
           "\n"
           "    /** The phone ends the MIDlet: give back what it holds. */\n"
           "    protected void destroyApp(boolean unconditional) {\n"
           "    }\n"
           "\n"
           "    /** The game's own way out, from a screen's key: MIDP calls no destroyApp then. "
           "*/\n"
           "    public void exitApp() {\n"
           "        destroyApp(true);\n"
           "        notifyDestroyed();\n"
           "    }\n"
           "}\n";
}

std::string DataSource(const std::vector<KeyConstant>& keys) {
    std::string source = "package Common;\n\n"
                         "/**\n"
                         " * The key codes the screens' keyPressed() tells apart: compile-time\n"
                         " * constants, each code once, as the handset sends them.\n"
                         " */\n"
                         "public final class Data {\n";
    // One constant per key, in the given order, with the code written in decimal by
    // std::to_string. Names and codes go in as given, and duplicates are not checked here.
    for (const auto& [name, code] : keys)
        source += "    public static final int " + name + " = " + std::to_string(code) + ";\n";
    // The private constructor keeps Data from being instantiated, so it serves only as a holder of
    // constants.
    source += "\n    private Data() {\n    }\n}\n";
    return source;
}

// A fixed text that takes no input. The generated createImage adds a leading slash when the stem
// lacks one and then appends ".png", so "bg" and "/bg" both load "/bg.png". An IOException is
// rethrown as a RuntimeException that names the path.
std::string ToolsSource() {
    return "package Common;\n"
           "\n"
           "import java.io.IOException;\n"
           "import javax.microedition.lcdui.Image;\n"
           "\n"
           "public final class Tools {\n"
           "    private Tools() {\n"
           "    }\n"
           "\n"
           "    /**\n"
           "     * The picture that the screens name by its stem, \"/bg\" for the JAR's "
           "\"/bg.png\".\n"
           "     * The build puts every such picture in the JAR, so a missing one is a fault of\n"
           "     * the JAR itself and stops the game at once rather than drawing nothing.\n"
           "     */\n"
           "    public static Image createImage(String stem) {\n"
           "        String path = (stem.startsWith(\"/\") ? stem : \"/\" + stem) + \".png\";\n"
           "        try {\n"
           "            return Image.createImage(path);\n"
           "        } catch (IOException e) {\n"
           "            throw new RuntimeException(\"cannot load \" + path);\n"
           "        }\n"
           "    }\n"
           "}\n";
}

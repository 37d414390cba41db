/*
 * Turns the program's argument list into one CommandLine. A single pass records each option's
 * value or flag, and only after every argument is seen are the combinations checked and a mode
 * chosen. Any refusal comes back as Mode::UsageError with a reason built through Tr and
 * FormatText, so the language applied before parsing decides its wording. LanguageOfArguments is a
 * lighter scan that finds the --lang word ahead of that pass, and the two usage texts go through
 * the same Tr lookup.
 */
#include "command_line.h"

#include "ported_source.h"
#include "translation.h"

#include <charconv>

// Returns the word after the first --lang met before any "--", without checking it:
// {"--lang","fr"} gives "fr", which ParseCommandLine later refuses, while {"x","--","--lang","en"}
// gives an empty string because the scan stops at "--".
std::string LanguageOfArguments(const std::vector<std::string>& arguments) {
    // The bound i + 1 < size keeps the last argument from being read as --lang, so arguments[i +
    // 1] always exists; a trailing --lang yields the empty string.
    for (std::size_t i = 0; i + 1 < arguments.size() && arguments[i] != "--"; ++i)
        if (arguments[i] == "--lang")
            return arguments[i + 1];
    return std::string();
}

// Options may come in any order, and a repeated option overwrites the earlier value because each
// assignment replaces the field. Checks that depend on several options wait until the loop ends.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    // Every refusal returns through here, so fields already filled stay in the returned copy, but
    // mode is UsageError and error holds the reason.
    const auto fail = [&line](std::string why) {
        line.mode = CommandLine::Mode::UsageError;
        line.error = std::move(why);
        return line;
    };
    bool exporting = false;
    bool checking = false;
    bool listing = false;
    // Kept apart from spriteTickMs, whose default of 100 cannot tell a given tick from none.
    bool tickGiven = false;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Help and version return at once, before later arguments are read: {"--help","--bogus"}
        // shows help, but {"--bogus","--help"} is refused as an unknown option first.
        if (argument == "--help" || argument == "-h") {
            line.mode = CommandLine::Mode::Help;
            return line;
        }
        if (argument == "--version") {
            line.mode = CommandLine::Mode::Version;
            return line;
        }
        if (argument == "--export") {
            exporting = true;
            continue;
        }
        if (argument == "--check") {
            checking = true;
            continue;
        }
        if (argument == "--list-handsets") {
            listing = true;
            continue;
        }
        if (argument == "--txt" || argument == "--java" || argument == "--jpg" ||
            argument == "--pictures" || argument == "--sprites" || argument == "--txt-dir" ||
            argument == "--java-dir" || argument == "--jpg-dir" || argument == "--screen" ||
            argument == "--devices" || argument == "--target" || argument == "--targets-dir" ||
            argument == "--midlet-dir" || argument == "--jar" || argument == "--jar-dir" ||
            argument == "--api") {
            // Only picks the wording of the missing-value message; every option in this group
            // stores its value the same way.
            const bool file = argument == "--txt" || argument == "--java" || argument == "--jpg" ||
                              argument == "--jar";
            // An empty next argument counts as missing, but one starting with '-' does not: "--txt
            // --java" stores "--java" as the txt file.
            if (i + 1 >= arguments.size() || arguments[i + 1].empty())
                return fail(
                    FormatText(argument == "--screen" ? Tr("CommandLine", "%1 后面需要屏幕名")
                               : argument == "--target" ? Tr("CommandLine", "%1 后面需要机型名")
                               : file ? Tr("CommandLine", "%1 后面需要文件名")
                                      : Tr("CommandLine", "%1 后面需要文件夹名"),
                               {argument}));
            // A reference to the field the option fills; the sixteen names above map one to one,
            // and --screen, the only name not tested here, lands on the final branch.
            std::string& target = argument == "--txt"           ? line.txt
                                  : argument == "--java"        ? line.java
                                  : argument == "--jpg"         ? line.jpg
                                  : argument == "--pictures"    ? line.pictures
                                  : argument == "--sprites"     ? line.sprites
                                  : argument == "--txt-dir"     ? line.txtDir
                                  : argument == "--java-dir"    ? line.javaDir
                                  : argument == "--jpg-dir"     ? line.jpgDir
                                  : argument == "--devices"     ? line.devices
                                  : argument == "--target"      ? line.target
                                  : argument == "--targets-dir" ? line.targetsDir
                                  : argument == "--midlet-dir"  ? line.midletDir
                                  : argument == "--jar"         ? line.jar
                                  : argument == "--jar-dir"     ? line.jarDir
                                  : argument == "--api"         ? line.api
                                                                : line.screen;
            // The pre-increment moves i onto the value, so the loop's own increment steps past it.
            target = arguments[++i];
            continue;
        }
        if (argument == "--ported-java" || argument == "--dialect") {
            const bool dialect = argument == "--dialect";
            if (i + 1 >= arguments.size() || arguments[i + 1].empty())
                return fail(FormatText(dialect ? Tr("CommandLine", "%1 后面需要 polish 或 antenna")
                                               : Tr("CommandLine", "%1 后面需要文件名"),
                                       {argument}));
            (dialect ? line.dialect : line.portedJava) = arguments[++i];
            // Only the dialect word is validated here; the ported-java file name is taken as
            // given.
            if (dialect && !DialectOfWord(line.dialect))
                return fail(Tr("CommandLine", "--dialect 只能是 polish 或 antenna"));
            continue;
        }
        if (argument == "--sheet") {
            if (i + 1 >= arguments.size() || arguments[i + 1].empty())
                return fail(FormatText(Tr("CommandLine", "%1 后面需要文件名"), {argument}));
            line.sheet = arguments[++i];
            continue;
        }
        if (argument == "--lang") {
            // Accepts exactly "en" or "zh"; LanguageOfArguments took the word without checking it,
            // so this is where another word is refused.
            if (i + 1 >= arguments.size() || (arguments[i + 1] != "en" && arguments[i + 1] != "zh"))
                return fail(Tr("CommandLine", "--lang 后面需要 en 或 zh"));
            line.language = arguments[++i];
            continue;
        }
        if (argument == "--sprite-tick") {
            // The window's tick box takes 1 to 10000 ms.
            const std::string value = i + 1 < arguments.size() ? arguments[i + 1] : std::string();
            // from_chars must consume the whole value: "250" gives 250, while "50ms" stops before
            // "m" and "+5" is not read, so both are refused, as are "0" and "-3" by the range. A
            // missing value becomes an empty string and is refused too.
            int tick = 0;
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), tick);
            if (value.empty() || error != std::errc() || end != value.data() + value.size() ||
                tick < 1 || tick > 10000)
                return fail(Tr("CommandLine", "--sprite-tick 后面需要 1 到 10000 之间的毫秒数"));
            line.spriteTickMs = tick;
            tickGiven = true;
            // Skips the value the tick was read from.
            ++i;
            continue;
        }
        // After "--" every later argument is positional, even one beginning with '-':
        // {"--","-a.midplayout"} sets project to "-a.midplayout".
        if (argument == "--")
            positional.insert(positional.end(), arguments.begin() + static_cast<long>(i) + 1,
                              arguments.end());
        // Ends the loop, since the remaining arguments were all taken as positional above.
        if (argument == "--")
            break;
        // A lone "-" has size 1 and so is kept as a positional argument.
        if (argument.size() > 1 && argument[0] == '-')
            return fail(FormatText(Tr("CommandLine", "未知的选项 %1"), {argument}));
        positional.push_back(argument);
    }
    // Counted after the loop, so a second name after "--" is refused too.
    if (positional.size() > 1)
        return fail(Tr("CommandLine", "只能给出一个布局文件"));
    if (!positional.empty())
        line.project = positional.front();
    // files are one screen's outputs, and folders hold every screen's or every target's. suite is
    // the MIDlet outputs, and outputs is any export output at all. --screen, --target, --devices
    // and --api are settings rather than outputs and are counted in none of these.
    const bool files = !line.txt.empty() || !line.java.empty() || !line.jpg.empty();
    const bool folders = !line.txtDir.empty() || !line.javaDir.empty() || !line.jpgDir.empty() ||
                         !line.targetsDir.empty();
    const bool suite = !line.midletDir.empty() || !line.jar.empty() || !line.jarDir.empty();
    const bool outputs = files || folders || !line.pictures.empty() || !line.sprites.empty() ||
                         !line.portedJava.empty() || !line.sheet.empty() || suite;
    // Applies in every mode reached here, before the mode branches.
    if (!line.dialect.empty() && line.portedJava.empty())
        return fail(Tr("CommandLine", "--dialect 须与 --ported-java 同用"));
    if (listing) {
        // With the dialect already tied to --ported-java, which is an output, the only options
        // left beside --list-handsets are --devices and --lang.
        if (checking || exporting || outputs || tickGiven || !line.screen.empty() ||
            !line.target.empty() || !line.project.empty())
            return fail(Tr("CommandLine", "--list-handsets 只能与 --devices 同用"));
        line.mode = CommandLine::Mode::ListHandsets;
    } else if (!line.devices.empty() && !checking && line.portedJava.empty()) {
        return fail(Tr("CommandLine",
                       "--devices 须与 --list-handsets 同用，或与 --check、--ported-java 同用"));
    } else if (checking) {
        // A JAR already built is measured against the estimate.
        const bool built = !line.jar.empty() || !line.jarDir.empty();
        // Outputs count against --check unless they are only --jar or --jar-dir: "--check p --jar
        // a.jar" passes, while "--check p --jar a.jar --txt t" and "--check p --midlet-dir m" are
        // refused. --devices is no output and stays allowed.
        const bool others = outputs && !(built && line.midletDir.empty() && !files && !folders &&
                                         line.pictures.empty() && line.sprites.empty() &&
                                         line.portedJava.empty() && line.sheet.empty());
        if (exporting || others || tickGiven || !line.screen.empty() || !line.target.empty() ||
            !line.api.empty())
            return fail(Tr("CommandLine", "--check 须单独使用，或与 --jar、--jar-dir 同用"));
        if (!line.jar.empty() && !line.jarDir.empty())
            return fail(Tr("CommandLine", "--jar 不能与 --jar-dir 同用"));
        // The project is demanded only after the combination tests, so a bad combination is
        // reported first.
        if (line.project.empty())
            return fail(Tr("CommandLine", "--check 需要一个布局文件"));
        line.mode = CommandLine::Mode::Check;
    } else if (exporting && suite) {
        if (line.project.empty())
            return fail(Tr("CommandLine", "--export 需要一个布局文件"));
        // The suite is built on its own: its sources and pictures are made for the JAR.
        if (files || folders || !line.pictures.empty() || !line.sprites.empty() ||
            !line.portedJava.empty() || !line.sheet.empty() || !line.screen.empty() || tickGiven)
            return fail(
                Tr("CommandLine", "--midlet-dir、--jar、--jar-dir 只能与 --target、--api 同用"));
        if (!line.jar.empty() && !line.jarDir.empty())
            return fail(Tr("CommandLine", "--jar 不能与 --jar-dir 同用"));
        // --jar-dir writes one JAR per target, so a single --target cannot apply to it.
        if (!line.jarDir.empty() && !line.target.empty())
            return fail(
                Tr("CommandLine", "--jar-dir 为每个目标机型各写一个 JAR，不能与 --target 同用"));
        // --midlet-dir with --api but neither JAR option is refused here.
        if (!line.api.empty() && line.jar.empty() && line.jarDir.empty())
            return fail(Tr("CommandLine", "--api 须与 --jar 或 --jar-dir 同用"));
        // The suffix test is case-sensitive and needs at least four characters: "game.jar" passes,
        // "game.JAR" and "jar" are refused, and ".jar" alone passes.
        if (!line.jar.empty() &&
            (line.jar.size() < 4 || line.jar.compare(line.jar.size() - 4, 4, ".jar") != 0))
            return fail(Tr("CommandLine", "--jar 的文件名须以 .jar 结尾"));
        line.mode = CommandLine::Mode::Export;
    } else if (!line.api.empty()) {
        // Any --api not paired with --export and a suite output ends here.
        return fail(Tr("CommandLine", "--api 须与 --export 及 --jar 或 --jar-dir 同用"));
    } else if (exporting) {
        if (line.project.empty())
            return fail(Tr("CommandLine", "--export 需要一个布局文件"));
        // outputs also counts --ported-java and --sheet, so either alone is enough; --screen or
        // --target alone is not.
        if (!outputs)
            return fail(Tr("CommandLine",
                           "--export 至少需要 --txt、--java、--jpg、--txt-dir、--java-dir、"
                           "--jpg-dir、--pictures、--sprites、--ported-java、--sheet、"
                           "--midlet-dir、--jar、--jar-dir 中的一项"));
        // One screen's files, or every screen's folders: a file cannot take every screen.
        if (files && folders)
            return fail(Tr("CommandLine",
                           "--txt、--java、--jpg 不能与 --txt-dir、--java-dir、--jpg-dir 同用"));
        // It is one screen's source, as --java is.
        if (!line.portedJava.empty() && folders)
            return fail(Tr("CommandLine",
                           "--ported-java 不能与 --txt-dir、--java-dir、--jpg-dir、--targets-dir "
                           "同用"));
        // The folders already cover every screen, so naming one is refused.
        if (folders && !line.screen.empty())
            return fail(Tr("CommandLine", "--screen 不能与 --txt-dir、--java-dir、--jpg-dir 同用"));
        // Without --sprites the tick would change nothing written.
        if (tickGiven && line.sprites.empty())
            return fail(Tr("CommandLine", "--sprite-tick 须与 --sprites 同用"));
        // A handset's positions are for the texts and the snapshot, not for the pictures.
        if (!line.target.empty() && (folders || !line.pictures.empty() || !line.sprites.empty()))
            return fail(Tr("CommandLine", "--target 只能与 --screen、--txt、--java、--jpg 同用"));
        // The three folder options and --targets-dir each write every screen's outputs in their
        // own layout, so they are kept apart.
        if (!line.targetsDir.empty() &&
            (!line.txtDir.empty() || !line.javaDir.empty() || !line.jpgDir.empty()))
            return fail(
                Tr("CommandLine", "--targets-dir 不能与 --txt-dir、--java-dir、--jpg-dir 同用"));
        line.mode = CommandLine::Mode::Export;
    } else if (outputs || tickGiven || !line.screen.empty() || !line.target.empty()) {
        return fail(
            Tr("CommandLine",
               "--screen、--target、--txt、--java、--jpg、--txt-dir、--java-dir、--jpg-dir、"
               "--pictures、--sprites、--sprite-tick、--ported-java、--sheet、--midlet-dir、"
               "--jar 和 --jar-dir 须与 --export 同用"));
    }
    // mode is still its default Window unless a branch above set it.
    return line;
}

// main prints this after a usage error's reason, so it lists only the forms of the command and
// points to --help.
std::string ShortUsageText() {
    return Tr("CommandLine", "用法：midp-designer [布局文件]\n"
                             "      midp-designer --export 布局文件 输出选项…\n"
                             "      midp-designer --check 布局文件\n"
                             "      midp-designer --list-handsets [--devices 文件夹]\n"
                             "运行“midp-designer --help”查看全部选项。\n");
}

// Laid out for a terminal, where each Chinese character takes two columns.
std::string UsageText() {
    // The option list here mirrors the checks in ParseCommandLine; a rule changed there leaves
    // this text stale unless it is edited too, and as one Tr key it is translated as a whole.
    return Tr("CommandLine",
              "用法：midp-designer [布局文件]\n"
              "      midp-designer --export 布局文件 [--screen 屏幕名] [--txt 文件]\n"
              "                    [--java 文件] [--jpg 文件] [--pictures 文件夹]\n"
              "                    [--sprites 文件夹 [--sprite-tick 毫秒]]\n"
              "                    [--ported-java 文件 [--dialect polish|antenna]\n"
              "                     [--devices 文件夹]]\n"
              "                    [--sheet 文件]\n"
              "      midp-designer --export 布局文件 [--java-dir 文件夹] [--txt-dir 文件夹]\n"
              "                    [--jpg-dir 文件夹] [--pictures 文件夹]\n"
              "                    [--sprites 文件夹 [--sprite-tick 毫秒]]\n"
              "      midp-designer --export 布局文件 [--target 机型名] [--midlet-dir 文件夹]\n"
              "                    [--jar 文件.jar | --jar-dir 文件夹] [--api 文件夹|JAR]\n"
              "      midp-designer --check 布局文件 [--devices 文件夹]\n"
              "                    [--jar 文件.jar | --jar-dir 文件夹]\n"
              "      midp-designer --list-handsets [--devices 文件夹]\n"
              "每种用法都可加上 --lang en|zh。\n"
              "\n"
              "设计 MIDP 手机游戏的屏幕布局。给出布局文件（.midplayout）时，窗口打开它。\n"
              "\n"
              "  --export 布局文件     不开窗口、无需显示器，写出布局的输出\n"
              "                        （至少指定下列一项）：\n"
              "    --screen 屏幕名     写出这个屏幕的输出（默认为第一个屏幕）\n"
              "    --target 机型名     按布局中这个目标机型的屏幕和图片位置写出\n"
              "                        --txt、--java、--jpg\n"
              "    --targets-dir 文件夹  为每个目标机型写出每个屏幕的输出，各在\n"
              "                        文件夹/<机型名，“/”和空白换成“_”>/ 中\n"
              "    --txt 文件          坐标文本（GBK，CR LF）\n"
              "    --java 文件         屏幕的 Java 源代码（GBK，CR LF）\n"
              "    --jpg 文件          手机屏幕的效果图（JPEG）；动画 GIF 取其第一帧\n"
              "    --ported-java 文件  屏幕的一份 Java 源代码，适用于所有目标机型：各机型的\n"
              "                        坐标放在预处理分支中，设计屏幕的坐标在 #else 分支\n"
              "                        （GBK，CR LF）\n"
              "    --dialect 方言      --ported-java 的预处理器：polish（默认）或 antenna\n"
              "    --devices 文件夹    按这个 J2ME Polish 设备库中手机的尺寸排列 polish 的分支，\n"
              "                        使每个已知机型先遇到自己的分支（与 --check 用同一个）\n"
              "    --sheet 文件        每个目标机型的屏幕并排画成一张 PNG 总览图，每个屏幕\n"
              "                        一行（给出 --screen 时只画这个屏幕），超出屏幕的\n"
              "                        图片以红框标出并列出其名字\n"
              "    --java-dir 文件夹   每个屏幕的 Java 源代码，放在其包名的子文件夹中\n"
              "                        （<包>/<类>.java）\n"
              "    --txt-dir 文件夹    每个屏幕的坐标文本（<屏幕名>.txt）\n"
              "    --jpg-dir 文件夹    每个屏幕的效果图（<屏幕名>.jpg）\n"
              "                        （这三项可给同一个文件夹，不能与 --screen、--txt、\n"
              "                        --java、--jpg 同用）\n"
              "    --pictures 文件夹   每张已命名的图片存为最小的无损 PNG，\n"
              "                        以代码加载的资源命名（<stem>.png）；与上面的\n"
              "                        文件夹选项同用时为所有屏幕的图片，每个文件一份\n"
              "    --sprites 文件夹    为每个动画 GIF 写出精灵条（<stem>_strip.png）\n"
              "                        及其 Java 代码（<stem>_strip.txt，GBK）\n"
              "    --sprite-tick 毫秒  精灵条帧序列的计时单位（默认 100 毫秒，与窗口中相同）\n"
              "    --midlet-dir 文件夹 MIDlet 套件的源代码：每个屏幕的 Java 代码，以及它们需要的\n"
              "                        MIDlet 类、Common.Data（键码）和 Common.Tools；\n"
              "                        文件夹中已有的文件不会被覆盖\n"
              "    --jar 文件.jar      编译（ecj）、预验证（ProGuard）并打包成可以在手机上\n"
              "                        运行的 MIDlet 套件，JAD 写在旁边（文件.jad）；\n"
              "                        给出 --target 时取这个机型的位置、图片和键码\n"
              "    --jar-dir 文件夹    为每个目标机型各写一个 JAR 和 JAD（<机型名，“/”和空白\n"
              "                        换成“_”>.jar）\n"
              "    --api 文件夹|JAR    用自己的 MIDP 2.0 / CLDC 1.1 类库编译（默认用程序自带的\n"
              "                        只供编译的接口类）\n"
              "  --check 布局文件      列出无法编译或无法加载的问题，以及资源预算的合计\n"
              "                        （有多个屏幕时检查每个屏幕，每行先写屏幕名；\n"
              "                        没有问题时退出状态为 0，有问题或超出预算时为 1，\n"
              "                        布局文件有误时为 2）\n"
              "    --devices 文件夹    再按 J2ME Polish 设备库中的每部手机检查预处理源码：\n"
              "                        每个分支有几部手机采用、其中哪些放不下全部图片，\n"
              "                        最后一行 fits<TAB>放得下的手机数<TAB>手机总数\n"
              "    --jar 文件.jar      再写出生成的这个 JAR 的实际大小，与估计并列，\n"
              "                        对照预算的 JAR 上限\n"
              "    --jar-dir 文件夹    同上，每个目标机型一个 JAR（<机型名>.jar），\n"
              "                        对照机型的 JAR 上限，每行先写机型名；\n"
              "                        JAR 超出上限或不存在时退出状态为 1\n"
              "  --list-handsets       列出已知的手机，每行一部：标识、屏幕、画布、全屏画布、\n"
              "                        JAR 字节数、堆字节数，以制表符分隔，未知为 -；\n"
              "                        每个别名另占一行\n"
              "    --devices 文件夹    改为列出这个 J2ME Polish 设备库（devices.xml、\n"
              "                        groups.xml，可有 vendors.xml）中的手机；设备库\n"
              "                        无法读取时退出状态为 1\n"
              "  --lang en|zh          本次运行中窗口和这些说明所用的语言：英文或中文；不给出时\n"
              "                        窗口用“视图 → 语言”中选定的语言，命令行用中文；\n"
              "                        两种语言的输出完全相同\n"
              "  --help                显示本说明\n"
              "  --version             显示版本\n"
              "\n"
              "退出状态：成功时为 0；布局文件、图片或输出失败时为 1（在标准错误输出上写一行\n"
              "说明，不写出任何文件）；用法错误时为 2。\n");
}

#include "command_line.h"

#include <charconv>

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    const auto fail = [&line](std::string why) {
        line.mode = CommandLine::Mode::UsageError;
        line.error = std::move(why);
        return line;
    };
    bool exporting = false;
    bool checking = false;
    bool tickGiven = false;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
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
        if (argument == "--txt" || argument == "--java" || argument == "--jpg" ||
            argument == "--pictures" || argument == "--sprites") {
            if (i + 1 >= arguments.size() || arguments[i + 1].empty())
                return fail(argument + " needs a file name");
            std::string& target = argument == "--txt"        ? line.txt
                                  : argument == "--java"     ? line.java
                                  : argument == "--jpg"      ? line.jpg
                                  : argument == "--pictures" ? line.pictures
                                                             : line.sprites;
            target = arguments[++i];
            continue;
        }
        if (argument == "--sprite-tick") {
            // The window's tick box takes 1 to 10000 ms.
            const std::string value = i + 1 < arguments.size() ? arguments[i + 1] : std::string();
            int tick = 0;
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), tick);
            if (value.empty() || error != std::errc() || end != value.data() + value.size() ||
                tick < 1 || tick > 10000)
                return fail("--sprite-tick needs a number of milliseconds from 1 to 10000");
            line.spriteTickMs = tick;
            tickGiven = true;
            ++i;
            continue;
        }
        if (argument == "--")
            positional.insert(positional.end(), arguments.begin() + static_cast<long>(i) + 1,
                              arguments.end());
        if (argument == "--")
            break;
        if (argument.size() > 1 && argument[0] == '-')
            return fail("unknown option " + argument);
        positional.push_back(argument);
    }
    if (positional.size() > 1)
        return fail("only one project may be given");
    if (!positional.empty())
        line.project = positional.front();
    const bool outputs = !line.txt.empty() || !line.java.empty() || !line.jpg.empty() ||
                         !line.pictures.empty() || !line.sprites.empty();
    if (checking) {
        if (exporting || outputs || tickGiven)
            return fail("--check goes alone");
        if (line.project.empty())
            return fail("--check needs a project file");
        line.mode = CommandLine::Mode::Check;
    } else if (exporting) {
        if (line.project.empty())
            return fail("--export needs a project file");
        if (!outputs)
            return fail("--export needs at least one of --txt, --java, --jpg, --pictures and "
                        "--sprites");
        if (tickGiven && line.sprites.empty())
            return fail("--sprite-tick goes with --sprites");
        line.mode = CommandLine::Mode::Export;
    } else if (outputs || tickGiven) {
        return fail("--txt, --java, --jpg, --pictures, --sprites and --sprite-tick go with "
                    "--export");
    }
    return line;
}

std::string UsageText() {
    return "Usage: midp-designer [PROJECT]\n"
           "       midp-designer --export PROJECT [--txt FILE] [--java FILE] [--jpg FILE]\n"
           "                     [--pictures DIR] [--sprites DIR [--sprite-tick MS]]\n"
           "       midp-designer --check PROJECT\n"
           "\n"
           "Lays out the screens of MIDP phone games. With PROJECT (a .midplayout file), the\n"
           "window opens it.\n"
           "\n"
           "  --export PROJECT  write the outputs of PROJECT without a window or a display\n"
           "                    (at least one of them):\n"
           "    --txt FILE      the coordinate text (GBK, CR LF)\n"
           "    --java FILE     the GUICanvas Java source (GBK, CR LF)\n"
           "    --jpg FILE      the snapshot of the phone screen (JPEG); an animated GIF\n"
           "                    shows its first frame\n"
           "    --pictures DIR  every named picture as the smallest lossless PNG, named\n"
           "                    by the resource the code loads (<stem>.png)\n"
           "    --sprites DIR   a sprite strip (<stem>_strip.png) and its Java\n"
           "                    (<stem>_strip.txt, GBK) for every animated GIF\n"
           "    --sprite-tick MS\n"
           "                    the tick the strips' frame sequences count in (100 ms,\n"
           "                    as in the window)\n"
           "  --check PROJECT   list what will not compile or load, and the budget totals\n"
           "                    (exit 0 when clean, 1 when something is listed or over\n"
           "                    budget, 2 on a bad project)\n"
           "  --help            show this text\n"
           "  --version         show the version\n"
           "\n"
           "Exit status: 0 on success; 1 when the project, a picture or an output fails (one\n"
           "line on stderr, nothing written); 2 on a usage error.\n";
}

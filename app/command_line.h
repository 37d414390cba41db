#pragma once

#include <string>
#include <vector>

// What the program was asked to do by its arguments.
struct CommandLine {
    enum class Mode { Window, Export, Check, ListHandsets, Help, Version, UsageError };
    Mode mode = Mode::Window;
    std::string project; // the window's project to open, or the one to export
    std::string target;  // the handset whose positions those outputs take; empty: the design
    std::string screen;  // the screen whose txt, java and jpg are written; empty: the first
    std::string txt;     // export outputs; empty: not written
    std::string java;
    std::string jpg;
    std::string targetsDir; // every target's outputs, a folder each
    std::string sheet;      // every target's screens side by side, as a PNG
    std::string txtDir;     // every screen's outputs, in folders; empty: not written
    std::string javaDir;
    std::string jpgDir;
    // The screen's one source for every target, its coordinates in preprocessor branches.
    std::string portedJava;
    std::string dialect;  // of those branches: polish or antenna; empty: polish
    std::string pictures; // folders
    std::string sprites;
    int spriteTickMs = 100; // the tick the sprites' frame sequences count in, as the window's
    std::string devices;    // the device database folder --list-handsets lists; empty: built in
    // The MIDlet suite: its sources (files already there are kept), its JAR with the JAD
    // beside it, or a JAR and JAD per target; the user's MIDP classes to compile against.
    std::string midletDir;
    std::string jar;
    std::string jarDir;
    std::string api;
    std::string language; // --lang: "en" or "zh" for this run; empty: not given
    std::string error;    // for UsageError
};

// The word after --lang, found before the rest is read so that the rest's messages are in that
// language; empty when there is none. ParseCommandLine refuses a word that is no language.
std::string LanguageOfArguments(const std::vector<std::string>& arguments);

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The text of --help.
std::string UsageText();
// What a usage error shows after its reason: the forms of the command and where to read more.
std::string ShortUsageText();

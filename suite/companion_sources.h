#pragma once

#include "java_class_names.h"

#include <string>
#include <utility>
#include <vector>

// The classes that every screen's GameCanvas source imports and calls, as sources that compile
// as they stand and that a game goes on editing. UTF-8, LF; the caller encodes them as the
// screens' sources are.

// A key constant of Common.Data: its name (KEY_UP) and the code the handset sends.
using KeyConstant = std::pair<std::string, int>;

// A MIDlet class and the screen that its startApp() shows: the first screen that names it.
struct MidletEntry {
    std::string midlet; // fully qualified
    JavaClassNames firstScreen;
};

// Each distinct MIDlet class of the screens, in the screens' order.
std::vector<MidletEntry> MidletsOfScreens(const std::vector<JavaClassNames>& screens);

std::string MidletSource(const MidletEntry& entry);
// Common.Data: one compile-time constant a key, in the order given.
std::string DataSource(const std::vector<KeyConstant>& keys);
// Common.Tools: createImage("/stem") loads the JAR's "/stem.png".
std::string ToolsSource();

// Where javac expects each companion: "MainMid/MainMidlet.java", "Common/Data.java"...
std::string MidletSourcePath(const std::string& midlet);
inline constexpr const char* kDataSourcePath = "Common/Data.java";
inline constexpr const char* kToolsSourcePath = "Common/Tools.java";
// The companions' classes, as a screen's class names count them for clashes.
inline constexpr const char* kDataClass = "Common.Data";
inline constexpr const char* kToolsClass = "Common.Tools";

#pragma once

#include <string>
#include <string_view>

// What the manifest and the JAD say of a MIDlet suite. An empty field takes its default.
struct MidletSuiteInfo {
    std::string name;    // MIDlet-Name
    std::string vendor;  // MIDlet-Vendor
    std::string version; // MIDlet-Version
    bool isDefault() const { return name.empty() && vendor.empty() && version.empty(); }
    bool operator==(const MidletSuiteInfo&) const = default;
};

inline constexpr const char* kDefaultSuiteName = "MIDlet"; // a project never saved
inline constexpr const char* kDefaultSuiteVendor = "Unknown";
inline constexpr const char* kDefaultSuiteVersion = "1.0.0";
// The longest name or vendor, in UTF-8 bytes: a manifest line of its own stays short.
inline constexpr std::size_t kMaxSuiteText = 128;

enum class SuiteField { Name, Vendor, Version };

// Why the value cannot stand in the manifest and the JAD, in the program's language; empty when
// it can. A name or a vendor is well-formed UTF-8 of 1 to kMaxSuiteText bytes, without control
// characters or line separators, and without blanks at its ends (a JAD reader drops them). A
// version is Major.Minor[.Micro], each of one or two decimal digits, as MIDP orders versions.
std::string SuiteValueProblem(SuiteField field, std::string_view value);
// The first problem of the fields given, each named ("MIDlet-Vendor：..."); empty when none.
std::string SuiteInfoProblem(const MidletSuiteInfo& info);

// Every field filled: the given one, else the default. A name defaults to the project file's
// stem (projectStem), or kDefaultSuiteName when there is none or it cannot be a name.
MidletSuiteInfo ResolvedSuiteInfo(const MidletSuiteInfo& given, std::string_view projectStem);

#pragma once

#include <string>
#include <utility>
#include <vector>

// A header of the JAR manifest or the JAD: its name and its value, UTF-8.
using SuiteAttribute = std::pair<std::string, std::string>;

// The JAR's META-INF/MANIFEST.MF: "Manifest-Version: 1.0", then the attributes in order, each
// line at most 72 bytes with CR LF, a longer one continued on lines that begin with a space,
// never cutting a character; an empty line at the end.
std::string ManifestText(const std::vector<SuiteAttribute>& attributes);

// The JAD: the same attributes, one line each with CR LF (a descriptor is not wrapped).
std::string JadText(const std::vector<SuiteAttribute>& attributes);

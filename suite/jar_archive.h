#pragma once

#include <string>
#include <vector>

// A file of the JAR: its name inside it ("/"-separated, UTF-8) and its bytes.
struct JarEntry {
    std::string name;
    std::string bytes;
};

// The bytes of a JAR of the entries in their order (the manifest first, as handsets read it),
// deflated, all dated alike so that the same suite gives the same bytes. Made in memory, so that
// the JAR is written once, where it goes. Empty with why set where it could not be made.
std::string JarArchiveBytes(const std::vector<JarEntry>& entries, std::string* why);

// The entries of a JAR by name with their bytes, in the archive's order; empty with why set
// where it cannot be read.
std::vector<JarEntry> ReadJarArchive(const std::string& path, std::string* why = nullptr);

#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <atomic>
#include <optional>
#include <vector>

// The entries of a J2ME Polish style database as its files write them, before any value is
// looked up elsewhere.

// The sizes and limits, then the keys that a device may give codes of its own (GameKeyTable's
// keys with a capability, in its order).
enum Capability {
    kScreen,
    kCanvas,
    kFullCanvas,
    kJar,
    kHeap,
    kFirstKey,
    kKeyCapabilities = 7,
    kCapabilities = kFirstKey + kKeyCapabilities
};
extern const std::array<QLatin1StringView, kCapabilities> kCapabilityNames;

// A capability given, with its value as written (blanks trimmed), or not given at all.
using Capabilities = std::array<std::optional<QString>, kCapabilities>;

// A device, group or vendor.
struct Entry {
    QStringList names; // a device's identifiers; a group's or vendor's one name
    QString parent;
    QStringList groups;
    Capabilities capabilities;
};

struct EntryFile {
    QString error; // why the file was refused, as "devices.xml 第 3 行第 17 列：..."
    bool cancelled = false;
    std::vector<Entry> entries;
    QStringList externalEntities; // declared in the file and never read: their text is missing
};

// The root's children named element in folder/fileName, whatever the root is named. Only a
// regular file is opened, and without waiting on it; a file that is not there is an error only
// when required. Ends early, cancelled, once cancel is set.
EntryFile ReadEntries(const QString& folder, const QString& fileName, QLatin1StringView element,
                      bool required, const std::atomic_bool* cancel);

// The names of a list as J2ME Polish splits it: at commas only, each trimmed, empty ones left out.
QStringList SplitNames(QStringView text);

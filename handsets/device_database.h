#pragma once

#include "handset.h"

#include <QString>
#include <string>
#include <vector>

// What an import noticed without refusing the database.
struct DeviceWarning {
    enum class Kind {
        UnreadableValue, // a ScreenSize, ..., HeapSize that is no size or no number: unknown
        WithoutSize,     // no screen, canvas or full canvas known: the device cannot be a target
        DeviceLoop,      // devices that are each other's parents; the chain ends at the loop
        GroupLoop,       // the same for groups
        UnknownParent,   // a parent device or group no file defines
        UnknownGroup,    // a device's group no file defines
    };
    Kind kind;
    std::string name;       // the device; the group for a group's parent
    std::string capability; // UnreadableValue
    std::string value;      // UnreadableValue: as written; UnknownParent, UnknownGroup: the name
    std::vector<std::string> loop; // a loop's names in parent order, the first again at the end
    bool operator==(const DeviceWarning&) const = default;
};

struct DeviceDatabase {
    // Why the folder was refused, as "devices.xml 第 3 行第 17 列：...", and then nothing is
    // imported; empty when it was read.
    QString error;
    std::vector<Handset> handsets; // as devices.xml lists them
    std::vector<DeviceWarning> warnings;
};

// The devices of a J2ME Polish style database: devices.xml and groups.xml in the folder, and
// vendors.xml when it is there.
DeviceDatabase ImportDeviceDatabase(const QString& folder);

// The warning as one line for the user.
QString WarningText(const DeviceWarning& warning);

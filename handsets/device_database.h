#pragma once

#include "handset.h"

#include <QString>
#include <atomic>
#include <string>
#include <vector>

// What an import noticed without refusing the database.
struct DeviceWarning {
    enum class Kind {
        UnreadableValue,    // a ScreenSize, ..., HeapSize that is no size or no number: unknown
        WithoutSize,        // no screen, canvas or full canvas known: the device cannot be a target
        DeviceLoop,         // devices that are each other's parents; the chain ends at the loop
        GroupLoop,          // the same for groups
        UnknownParent,      // a parent device or group no file defines
        UnknownGroup,       // a device's group no file defines
        UnknownVendorGroup, // the same for a vendor's group
        ParentDefinedLater, // a parent device that devices.xml defines after the device
        DuplicateIdentifier, // an identifier an earlier device has: the earlier one keeps it
        ExternalEntity,      // an entity the file declares outside itself: its text is missing
    };
    Kind kind;
    std::string name;       // the device; the group for a group's parent; the vendor for its
                            // unknown group; the file for ExternalEntity
    std::string capability; // UnreadableValue
    std::string value;      // UnreadableValue: as written; UnknownParent, UnknownGroup,
                            // ParentDefinedLater: the name; DuplicateIdentifier: the device keeping
                            // it; ExternalEntity: the entity
    std::vector<std::string> loop; // a loop's names in parent order, the first again at the end
    bool operator==(const DeviceWarning&) const = default;
};

struct DeviceDatabase {
    // Why the folder was refused, as "devices.xml 第 3 行第 17 列：...", and then nothing is
    // imported; empty when it was read.
    QString error;
    std::vector<Handset> handsets; // as devices.xml lists them
    std::vector<DeviceWarning> warnings;
    bool cancelled = false; // given up on request; error says so
};

// The devices of a J2ME Polish style database: devices.xml and groups.xml in the folder, and
// vendors.xml when it is there. Each value is the one a J2ME Polish build defines for the
// device, taken from the first of:
//   1. the device's own capability;
//   2. its vendor's (the identifier's text before "/"), then the vendor's groups';
//   3. its groups', in the order listed, each group followed by its parent groups;
//   4. its parent device's, that device resolved by these same rules.
// An identifier with a vendor of its own is resolved with that vendor. Where J2ME Polish would
// refuse the database (an unknown group, a parent missing or defined later, an identifier used
// twice, a loop), the import goes on and warns. Time and memory grow linearly with the files.
// Reading stops, cancelled, once cancel is set (from any thread).
DeviceDatabase ImportDeviceDatabase(const QString& folder,
                                    const std::atomic_bool* cancel = nullptr);

// The warning as one line for the user.
QString WarningText(const DeviceWarning& warning);

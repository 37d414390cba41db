#pragma once

#include <string>
#include <string_view>

// The name a text save stores in the dialog: any other extension (compared with its case) is
// replaced by the required one.
std::string WithRequiredExtension(std::string_view chosen, std::string_view required);

// The name the snapshot stores in the dialog: a name not ending in exactly ".jpg" has its
// extension replaced by "效果图".
std::string SnapshotDialogName(std::string_view chosen);

// The snapshot is always written under the dialog's name with ".jpg" appended.
std::string SnapshotFileName(std::string_view dialogName);

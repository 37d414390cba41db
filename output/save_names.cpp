/*
 * Builds the names a save dialog keeps and the snapshot's file name, using paths::Extension and
 * paths::ReplaceExtension.
 */
#include "save_names.h"

#include "path_rules.h"

std::string WithRequiredExtension(std::string_view chosen, std::string_view required) {
    if (paths::Extension(chosen) == required)
        return std::string(chosen);
    return paths::ReplaceExtension(chosen, required);
}

std::string SnapshotDialogName(std::string_view chosen) {
    // Only the exact, case-sensitive ".jpg" is kept. Any other extension is replaced, and
    // SnapshotFileName then appends ".jpg" to whatever name results.
    if (paths::Extension(chosen) == ".jpg")
        return std::string(chosen);
    return paths::ReplaceExtension(
        chosen,
        reinterpret_cast<const char*>(u8"效果图")); // untranslated: a file name the program makes
}

std::string SnapshotFileName(std::string_view dialogName) {
    return std::string(dialogName) + ".jpg";
}

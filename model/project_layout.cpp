/*
 * Converts between a layout and its saved document in both directions. DocumentOfLayout copies
 * each image and stores its main and per-target picture files relative to folder.
 * PicturesToRestore resolves those files against the same folder and fills in missing tags and
 * names as imports would. LoadedCountAfter takes that result and lifts the import counter past
 * every restored tag.
 */
#include "project_layout.h"

#include "naming.h"
#include "project_paths.h"

#include <algorithm>

ProjectDocument DocumentOfLayout(const LayoutState& layout, const std::string& folder,
                                 bool screenTexts) {
    ProjectDocument document;
    document.screenWidth = layout.screenWidth();
    document.screenHeight = layout.screenHeight();
    document.loadedCount = layout.loadedCount();
    document.screenTexts = screenTexts;
    document.grid = layout.gridSize();
    document.pictures.reserve(layout.images().size());
    for (const auto& image : layout.images()) {
        ProjectPicture& picture = document.pictures.emplace_back();
        picture.file = StoredPictureFile(folder, image->Path());
        // The hint is written even when empty, so an empty UI name reloads as empty instead of
        // getting a new one.
        picture.name = image->Hint();
        picture.x = image->Left();
        picture.y = image->Top();
        picture.tag = image->Tag();
        picture.placing = image->Placing();
        for (auto& [target, file] : picture.placing.files)
            file = StoredPictureFile(folder, file);
        picture.hidden = image->Hidden();
        picture.locked = image->Locked();
    }
    return document;
}

std::vector<PictureToRestore> PicturesToRestore(const ProjectDocument& document,
                                                const std::string& folder) {
    std::vector<PictureToRestore> result;
    result.reserve(document.pictures.size());
    // The walk an import makes: the screen area's empty name, the pictures so far, the new one.
    std::vector<std::string> names{std::string()};
    int nextTag = 0;
    for (const ProjectPicture& stored : document.pictures) {
        PictureToRestore& picture = result.emplace_back();
        picture.path = ResolvePictureFile(folder, stored.file);
        // A missing tag is one past the highest so far; tags 5, none, 2, none become 5, 6, 2, 7.
        picture.tag = stored.tag.value_or(nextTag);
        nextTag = std::max(nextTag, picture.tag + 1);
        if (stored.name) {
            picture.name = *stored.name;
        } else {
            // An empty slot stands for the new picture while NewUiName looks at the names, then it
            // is dropped so the settled name takes its place.
            names.emplace_back();
            picture.name = NewUiName(picture.path, picture.tag, names);
            names.pop_back();
        }
        names.push_back(picture.name);
        picture.x = stored.x;
        picture.y = stored.y;
        picture.placing = stored.placing;
        for (auto& [target, file] : picture.placing.files)
            file = ResolvePictureFile(folder, file);
        picture.hidden = stored.hidden;
        picture.locked = stored.locked;
    }
    return result;
}

int LoadedCountAfter(const ProjectDocument& document,
                     const std::vector<PictureToRestore>& pictures) {
    // A saved counter below some restored tag would otherwise hand that tag out again.
    int count = document.loadedCount.value_or(0);
    for (const PictureToRestore& picture : pictures)
        count = std::max(count, picture.tag + 1);
    return count;
}

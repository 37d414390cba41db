#pragma once

#include "placed_image.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class LayoutObserver;

// The placed pictures in import order, the numbers that go with them and the verbs that change
// them; every rule of naming, placing and selecting lives here.
class LayoutState {
public:
    using Images = std::vector<std::unique_ptr<PlacedImage>>;

    static constexpr int kMaxScreenWidth = 800;
    static constexpr int kMaxScreenHeight = 600;
    // The outputs write positions as Java short values.
    static constexpr int kMinPosition = -32768;
    static constexpr int kMaxPosition = 32767;
    static constexpr int ClampPosition(int value) {
        return value < kMinPosition ? kMinPosition : value > kMaxPosition ? kMaxPosition : value;
    }
    // Pictures in one layout at most. Far past any phone screen, and well inside what the
    // window's one widget per picture can stack and paint.
    static constexpr int kMaxPictures = 10000;
    // The canvas's grid, in screen pixels: a screen's own, saved with it when not the default.
    static constexpr int kDefaultGrid = 8;
    static constexpr int kMinGrid = 1;
    static constexpr int kMaxGrid = 256;
    static constexpr bool InPositionRange(long long value) {
        return value >= kMinPosition && value <= kMaxPosition;
    }

    // The observer is not owned; it is told of every move and removal until it is replaced.
    void setObserver(LayoutObserver* observer) { observer_ = observer; }

    // Takes the next tag, names the picture after its file, appends it at 0, 0 and selects it;
    // the list owns it.
    PlacedImage& importImage(const std::string& path, int width, int height);

    // Appends a picture as a saved layout recorded it, above the others; the selection and the
    // import counter stay as they are.
    PlacedImage& restoreImage(const std::string& path, int tag, std::string hint, int left, int top,
                              int width, int height);
    // The counter that the next import's tag and name come from.
    void setLoadedCount(int count) { loadedCount_ = count; }
    // Removes every picture and sets the counter back to 0.
    void clear();
    // The picture's file was read again and has another size.
    void resizeImage(PlacedImage& image, int width, int height);
    // The picture shows another file of that size, as on a target that gives it one.
    void showFile(PlacedImage& image, std::string path, int width, int height);

    void moveImage(PlacedImage& image, int left, int top);

    // The picture's Left or Top := half the screen less half the picture, each half rounded down.
    void centreHorizontally(PlacedImage& image);
    void centreVertically(PlacedImage& image);

    // The UI name := text without its leading and trailing blanks and control characters.
    void renameImage(PlacedImage& image, std::string_view text);

    // Destroys the picture; the selection becomes none when it was the selected one.
    void removeImage(const PlacedImage* image);

    // Puts the picture at place in the stacking order, 0 the bottom; the outputs follow it.
    void restackImage(const PlacedImage* image, std::size_t place);

    // Brings back a removed picture with its id, above the others.
    PlacedImage& reviveImage(std::uint64_t id, const std::string& path, int tag, std::string hint,
                             int left, int top, int width, int height);
    // The picture's anchors and its positions on targets.
    void setPlacing(PlacedImage& image, PicturePlacing placing);
    // The UI name exactly as given, as a saved step recorded it.
    void setHint(PlacedImage& image, std::string hint);
    // Orders the pictures as the ids, bottom first; pictures not named keep their order on top.
    void arrange(const std::vector<std::uint64_t>& bottomFirst);
    PlacedImage* find(std::uint64_t id) const;

    void setScreenSize(int width, int height);
    int gridSize() const { return gridSize_; }
    void setGridSize(int size);

    // The selection: several pictures, the primary one (the last picked) among them. The form
    // and every view of one picture show the primary; selectedImage() is it.
    // Makes the picture the only one selected; none clears the selection.
    void select(PlacedImage* image);
    // Exactly these, the last the primary; repeated pictures count once, at their last place.
    void setSelection(const std::vector<PlacedImage*>& images);
    // Adds the picture, or moves it to the end, making it the primary.
    void addToSelection(PlacedImage* image);
    // Takes a selected picture out (the one picked before it becomes the primary), or adds one.
    void toggleSelected(PlacedImage* image);
    void clearSelection() { setSelection({}); }
    // Every picture, bottom first; the primary stays the primary, else the topmost is.
    void selectAll();
    // In the order picked, the primary last.
    const std::vector<PlacedImage*>& selection() const { return selection_; }
    // The same in stacking order, bottom first.
    std::vector<PlacedImage*> selectionBottomFirst() const;

    void setHidden(PlacedImage& image, bool hidden);
    void setLocked(PlacedImage& image, bool locked);

    // Counts the changes that a saved layout would show: imports, moves, renames, removals and
    // the screen size. The listener is called after each of them.
    unsigned long revision() const { return revision_; }
    void setChangeListener(std::function<void()> listener) {
        changeListener_ = std::move(listener);
    }

    const Images& images() const { return images_; }
    int loadedCount() const { return loadedCount_; }
    PlacedImage* selectedImage() const { return selectedImage_; } // not owned
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }

private:
    Images images_;
    int loadedCount_ = 0;
    PlacedImage* selectedImage_ = nullptr;
    std::vector<PlacedImage*> selection_; // selectedImage_ is its last
    int gridSize_ = kDefaultGrid;
    int screenWidth_ = kMaxScreenWidth;
    int screenHeight_ = kMaxScreenHeight;
    LayoutObserver* observer_ = nullptr;
    unsigned long revision_ = 0;
    std::uint64_t nextId_ = 1;
    std::function<void()> changeListener_;

    void changed();
    void setSelected(PlacedImage* image);
    void replaceSelection(std::vector<PlacedImage*> images);
    PlacedImage& append(std::unique_ptr<PlacedImage> image);
};

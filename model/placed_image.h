#pragma once

#include "anchors.h"

#include <cstdint>
#include <string>

class LayoutState;

// One imported picture as the layout knows it; the window draws it from this record. Only the
// layout's verbs change it.
class PlacedImage {
public:
    PlacedImage(int tag, std::string hint, int width, int height, std::string path = {});

    int Tag() const { return tag_; }                  // loadedCount at the moment of import
    const std::string& Name() const { return name_; } // "gameImg_" + Tag
    const std::string& Hint() const { return hint_; } // the UI name; empty leaves it out of outputs
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; } // the decoded picture's size; 0x0 when undecodable
    int Height() const { return height_; }
    const std::string& Path() const { return path_; } // the picture file, as imported
    // Unique within its layout for the layout's lifetime, and kept when a removal is undone.
    std::uint64_t Id() const { return id_; }
    // How it moves to the project's target screens; the design screen shows Left and Top.
    const PicturePlacing& Placing() const { return placing_; }
    // Not drawn in the views; the outputs and the snapshot still hold it, as the game draws it.
    bool Hidden() const { return hidden_; }
    // Passed through by the pointer and left alone by drags, nudges, align and distribute.
    bool Locked() const { return locked_; }
    // One of the layout's selection.
    bool Selected() const { return selected_; }

private:
    friend class LayoutState;

    int tag_;
    std::string name_;
    std::string hint_;
    int left_ = 0;
    int top_ = 0;
    int width_;
    int height_;
    std::string path_;
    std::uint64_t id_ = 0;
    PicturePlacing placing_;
    bool hidden_ = false;
    bool locked_ = false;
    bool selected_ = false;
};

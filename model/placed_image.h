#pragma once

#include <string>

// One imported picture as the layout knows it; the window draws it from this record.
struct PlacedImage {
    explicit PlacedImage(int tag);

    const int Tag;          // loadedCount at the moment of import
    const std::string Name; // "gameImg_" + Tag
    std::string Hint;       // the UI name; empty leaves the picture out of every output
    int Left = 0;
    int Top = 0;
    int Width = 0; // the decoded picture's size; 0x0 when it could not be decoded
    int Height = 0;
};

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// One picture as the checks see it; the caller fills it from wherever the layout lives.
struct CheckedPicture {
    std::string uiName; // empty leaves the picture out of the generated code
    std::string filePath;
    bool isPng = false;   // the file starts with the PNG signature
    bool decoded = false; // the file could be decoded
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool present = true; // the file is there and can be read
};

enum class CheckKind {
    kBadName,         // not a Java identifier, or a keyword or literal
    kFieldClash,      // a generated field meets another picture's or the canvas's own name
    kResourceClash,   // the same resource path is loaded from different files
    kMissingFile,     // the file is not there, or cannot be read
    kNotPng,          // the phone will not load the file as a PNG
    kOffScreen,       // no pixel on the phone screen
    kPartlyOffScreen, // some pixels off the phone screen
};

struct CheckItem {
    std::size_t picture; // index into the checked list
    CheckKind kind;
    std::string reason; // for the user, in the program's language
};

// Whether a picture of that place and size stands off a screen of that size or partly off it;
// none where it stands on it whole, or has no pixels.
std::optional<CheckItem> CheckPlaceOnScreen(std::size_t picture, int left, int top, int width,
                                            int height, int screenWidth, int screenHeight);

// The two reasons in the current language, looked up once for a run of many places.
struct OffScreenReasons {
    std::string whole;  // no pixel on the screen
    std::string partly; // some pixels off it
};
OffScreenReasons CurrentOffScreenReasons();
std::optional<CheckItem> CheckPlaceOnScreen(std::size_t picture, int left, int top, int width,
                                            int height, int screenWidth, int screenHeight,
                                            const OffScreenReasons& reasons);

// What in the layout will not compile or will not load, in picture order. A clash between two
// pictures is listed on the later one.
std::vector<CheckItem> CheckLayout(const std::vector<CheckedPicture>& pictures, int screenWidth,
                                   int screenHeight);

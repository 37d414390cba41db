#pragma once

#include "handset.h"

#include <string>
#include <vector>

// A phone the user describes: its name and its values as typed, "-" or nothing where unknown.
struct OwnHandsetText {
    std::string id;
    std::string screen;
    std::string canvas;
    std::string fullCanvas;
    std::string jar;
    std::string heap;
};

struct OwnHandset {
    std::optional<Handset> handset;
    std::string problem; // why it is none
};

// The phone the text describes: sizes written WxH, limits in bytes or with k and M as a device
// database writes them. It needs a name without tabs and at least one size.
OwnHandset ReadOwnHandset(const OwnHandsetText& text);

// The user's phones as the settings keep them: one line each, the fields of a handset listing.
std::vector<std::string> OwnHandsetLines(const std::vector<Handset>& handsets);
// The phones of such lines; a line that no longer reads is left out.
std::vector<Handset> OwnHandsetsOfLines(const std::vector<std::string>& lines);

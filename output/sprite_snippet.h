#pragma once

#include <string>
#include <string_view>
#include <vector>

// The resource a picture's sprite strip is loaded as: its stem and "_strip", without an
// extension, as the generated code names every picture.
std::string StripResource(std::string_view uiName);

// The file the strip is saved as: the resource and ".png".
std::string StripFileName(std::string_view uiName);

// Java lines, CR LF, that load the strip, make a Sprite of frameWidth x frameHeight frames from
// it and give it sequence; an empty sequence keeps the Sprite's own.
std::string SpriteSnippet(std::string_view uiName, std::string_view stripResource, int frameWidth,
                          int frameHeight, const std::vector<int>& sequence);

#pragma once

#include <string>
#include <vector>

// The fixed blocks of the generated GUICanvas source, line by line, blanks as they stand.
const std::vector<std::string>& TitleBlock();      // 21 lines, first in the source
const std::vector<std::string>& BodyBlock();       // 20 lines, opens initImage
const std::vector<std::string>& SecondBodyBlock(); // 7 lines, closes initImage, opens paint
const std::vector<std::string>& BottomBlock();     // 112 lines: run loop and key switch

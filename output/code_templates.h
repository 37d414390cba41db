#pragma once

#include "java_class_names.h"

#include <string>
#include <vector>

// The fixed blocks of the generated GUICanvas source, line by line, blanks as they stand.
const std::vector<std::string>& TitleBlock();      // 21 lines, first in the source
const std::vector<std::string>& BodyBlock();       // 20 lines, opens initImage
const std::vector<std::string>& SecondBodyBlock(); // 7 lines, closes initImage, opens paint
const std::vector<std::string>& BottomBlock();     // 112 lines: run loop and key switch

// The two blocks that carry the screen's names, with those names written in. The defaults give
// TitleBlock() and BodyBlock() line for line.
std::vector<std::string> TitleBlockFor(const JavaClassNames& names);
std::vector<std::string> BodyBlockFor(const JavaClassNames& names);

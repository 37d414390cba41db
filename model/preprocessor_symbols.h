#pragma once

#include <string_view>

// Whether Antenna's preprocessor reads the text as one symbol: an ASCII letter, then letters,
// digits and _ - + . \ / ; : ("SE-K800i", "screen.240x320", "Nokia/6230i"). The words true and
// false are its literals, not symbols.
bool IsPreprocessorSymbol(std::string_view text);

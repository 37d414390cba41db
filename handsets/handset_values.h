#pragma once

#include "handset.h"

#include <string>
#include <string_view>

// A value as a device database writes it: readable or not and, when readable, known or not.
template <typename T> struct ReadValue {
    bool readable = false;
    std::optional<T> value;
};

// "176x208", blanks allowed around the numbers, x or X between them.
ReadValue<PixelSize> ReadPixelSize(std::string_view text);
// "64kb", "100 kb", "1.5 MB", "500 KB" or a plain count of bytes: k is 1024 bytes and M 1024 k,
// cut down to a whole byte as J2ME Polish does (1.1 MB is 1153433 bytes). A count above 0 that
// comes to less than one byte is unreadable. "dynamic", a size the phone does not fix, is
// readable and unknown.
ReadValue<std::uint64_t> ReadByteCount(std::string_view text);

// A key's code as a device database writes it: a decimal int ("-6", "+21"). A value may list
// several codes of one key ("-6, 21"): the first is taken, as the switch can name one of them.
ReadValue<int> ReadKeyCode(std::string_view text);

// The handset as a listing shows it, one line for its id and one for each alias:
// name, screen, canvas, full canvas, JAR bytes and heap bytes, tab-separated, "-" where unknown;
// a seventh field names the sizes known only by their width and height variables, when some are.
std::string HandsetLines(const Handset& handset);

// The sizes known only by their width and height variables, as a note; empty when none is.
std::string FromVariablesNote(const Handset::FromVariables& from);

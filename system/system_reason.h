#pragma once

#include <string>

// A system error as the program's messages give it: its sentence in the program's language, then
// the system's own words, which a search or a bug report can take as they are, e.g.
// "打开的文件太多（Too many open files）". UTF-8.
std::string SystemReason(int error);

// The system's own text for an error, without trailing blanks, line breaks and full stops.
std::string SystemText(int error);

#pragma once

#include <string>
#include <string_view>

// Whether a UTF-8 text is a Java identifier: a Java letter, then Java letters or digits, and not a
// keyword, true, false or null. Invalid UTF-8 is not.
bool IsJavaIdentifier(std::string_view utf8);

// Why the text is not a Java identifier, in the program's language; empty when it is one.
std::string JavaNameProblem(std::string_view utf8);

// The name as javac sees it: it drops identifier-ignorable characters (U+200B and the like), so
// "a\u200Bb" and "ab" declare the same field. Only meaningful for an identifier.
std::string JavaNameKey(std::string_view utf8);

#pragma once

// Character classes of the Java identifier rules, as java.lang.Character defines them.
namespace java_chars {

bool IsIdentifierStart(char32_t c); // Character.isJavaIdentifierStart
bool IsIdentifierPart(char32_t c);  // Character.isJavaIdentifierPart
bool IsIdentifierIgnorable(char32_t c);
bool IsDecimalDigit(char32_t c); // general category Nd
bool IsBlank(char32_t c);        // Character.isSpaceChar or Character.isWhitespace

} // namespace java_chars

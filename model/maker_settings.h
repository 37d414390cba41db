#pragma once

// The maker's addresses and the window's title text: the one place to change them.
namespace maker {

inline constexpr const char* kWebAddress = "www.msd.example";
inline constexpr const char* kWebPage = "http://www.msd.example/";
inline constexpr const char* kEmail = "team@msd.example";
inline constexpr const char* kTitle = "MIDP Screen Designer";

} // namespace maker

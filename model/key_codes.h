#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The keys that the generated key switch names as constants of Common.Data, in the switch's
// order.
enum class GameKey {
    Up,
    Down,
    Left,
    Right,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Num0,
    LeftSoft,
    Ok,
    RightSoft,
    Pound,
    Star,
};
inline constexpr std::size_t kGameKeys = 19;

struct GameKeyInfo {
    GameKey key;
    const char* constant; // as Common.Data names it: "KEY_UP"
    int usual;            // the code most handsets send
    // The J2ME Polish capability that gives a device's own code; null for the keypad's digits,
    // star and pound, whose codes MIDP fixes (Canvas.KEY_NUM0 to KEY_NUM9, KEY_STAR, KEY_POUND).
    const char* capability;
    const char* meaning; // UTF-8, as the switch's comment says it
};

// The 19 keys in GameKey order.
const std::array<GameKeyInfo, kGameKeys>& GameKeyTable();
const GameKeyInfo& InfoOf(GameKey key);

// The code of each key, in GameKey order.
using KeyCodes = std::array<int, kGameKeys>;
// The codes a device gives of its own; none: the usual one.
using KeyOverrides = std::array<std::optional<int>, kGameKeys>;

// Arrows -1 to -4, OK -5, soft keys -6 and -7, digits 48 to 57, star 42, pound 35.
KeyCodes UsualKeyCodes();
// The usual codes with the device's own in their place.
KeyCodes KeyCodesOf(const KeyOverrides& own);
bool HasOwnKeys(const KeyOverrides& own);

// Keys that share one code: a switch cannot have them both as case labels.
struct KeyClash {
    int code;
    std::vector<GameKey> keys; // two or more, in GameKey order
    bool operator==(const KeyClash&) const = default;
};
// Every code that two or more keys share, in the order of each code's first key.
std::vector<KeyClash> KeyClashes(const KeyCodes& codes);
// "KEY_UP,KEY_LS": the keys of a clash as the checks name them.
std::string ClashKeyNames(const KeyClash& clash);
// Why the codes cannot stand in one switch, in the program's language.
std::string ClashReason(const KeyClash& clash);

// The key of a Common.Data constant ("KEY_LS"), or none.
std::optional<GameKey> KeyOfConstant(std::string_view constant);

#include "key_codes.h"

#include "translation.h"
#include <string_view>

namespace {

const char* Utf8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

} // namespace

const std::array<GameKeyInfo, kGameKeys>& GameKeyTable() {
    // The arrows' capability names as a database writes them for J2ME Polish's key variables;
    // the centre soft key is the OK key of the handsets that have one.
    static const std::array<GameKeyInfo, kGameKeys> table{{
        {GameKey::Up, "KEY_UP", -1, "key.up", Utf8(u8"上")},       // untranslated: generated Java
        {GameKey::Down, "KEY_DOWN", -2, "key.down", Utf8(u8"下")}, // untranslated: generated Java
        {GameKey::Left, "KEY_LEFT", -3, "key.left", Utf8(u8"左")}, // untranslated: generated Java
        {GameKey::Right, "KEY_RIGHT", -4, "key.right",
         Utf8(u8"右")},                                       // untranslated: generated Java
        {GameKey::Num1, "KEY_1", 49, nullptr, Utf8(u8"1键")}, // untranslated: generated Java
        {GameKey::Num2, "KEY_2", 50, nullptr, Utf8(u8"2键")}, // untranslated: generated Java
        {GameKey::Num3, "KEY_3", 51, nullptr, Utf8(u8"3键")}, // untranslated: generated Java
        {GameKey::Num4, "KEY_4", 52, nullptr, Utf8(u8"4键")}, // untranslated: generated Java
        {GameKey::Num5, "KEY_5", 53, nullptr, Utf8(u8"5键")}, // untranslated: generated Java
        {GameKey::Num6, "KEY_6", 54, nullptr, Utf8(u8"6键")}, // untranslated: generated Java
        {GameKey::Num7, "KEY_7", 55, nullptr, Utf8(u8"7键")}, // untranslated: generated Java
        {GameKey::Num8, "KEY_8", 56, nullptr, Utf8(u8"8键")}, // untranslated: generated Java
        {GameKey::Num9, "KEY_9", 57, nullptr, Utf8(u8"9键")}, // untranslated: generated Java
        {GameKey::Num0, "KEY_0", 48, nullptr, Utf8(u8"0键")}, // untranslated: generated Java
        {GameKey::LeftSoft, "KEY_LS", -6, "key.LeftSoftKey",
         Utf8(u8"左键")}, // untranslated: generated Java
        {GameKey::Ok, "KEY_OK", -5, "key.MiddleSoftKey",
         Utf8(u8"OK键")}, // untranslated: generated Java
        {GameKey::RightSoft, "KEY_RS", -7, "key.RightSoftKey",
         Utf8(u8"右键")},                                           // untranslated: generated Java
        {GameKey::Pound, "KEY_SHARP", 35, nullptr, Utf8(u8"井键")}, // untranslated: generated Java
        {GameKey::Star, "KEY_STAR", 42, nullptr, Utf8(u8"*键")},    // untranslated: generated Java
    }};
    return table;
}

const GameKeyInfo& InfoOf(GameKey key) {
    return GameKeyTable()[static_cast<std::size_t>(key)];
}

KeyCodes UsualKeyCodes() {
    KeyCodes codes{};
    for (std::size_t k = 0; k < kGameKeys; ++k)
        codes[k] = GameKeyTable()[k].usual;
    return codes;
}

KeyCodes KeyCodesOf(const KeyOverrides& own) {
    KeyCodes codes = UsualKeyCodes();
    for (std::size_t k = 0; k < kGameKeys; ++k)
        if (own[k])
            codes[k] = *own[k];
    return codes;
}

bool HasOwnKeys(const KeyOverrides& own) {
    for (const std::optional<int>& code : own)
        if (code)
            return true;
    return false;
}

std::vector<KeyClash> KeyClashes(const KeyCodes& codes) {
    std::vector<KeyClash> clashes;
    std::array<bool, kGameKeys> told{};
    for (std::size_t k = 0; k < kGameKeys; ++k) {
        if (told[k])
            continue;
        KeyClash clash{codes[k], {static_cast<GameKey>(k)}};
        for (std::size_t other = k + 1; other < kGameKeys; ++other)
            if (codes[other] == codes[k]) {
                clash.keys.push_back(static_cast<GameKey>(other));
                told[other] = true;
            }
        if (clash.keys.size() > 1)
            clashes.push_back(std::move(clash));
    }
    return clashes;
}

std::string ClashKeyNames(const KeyClash& clash) {
    std::string names;
    for (const GameKey key : clash.keys) {
        if (!names.empty())
            names += ',';
        names += InfoOf(key).constant;
    }
    return names;
}

std::string ClashReason(const KeyClash& clash) {
    std::string keys;
    for (const GameKey key : clash.keys) {
        if (!keys.empty())
            keys += Tr("KeyCodes", "、"); // the list's separator in the sentence
        keys += InfoOf(key).constant;
    }
    return FormatText(Tr("KeyCodes",
                         "按键 %1 的键值都是 %2：keyPressed 的 switch 里不能有两个相同的 "
                         "case，javac 会拒绝"),
                      {keys, std::to_string(clash.code)});
}

std::optional<GameKey> KeyOfConstant(std::string_view constant) {
    for (const GameKeyInfo& info : GameKeyTable())
        if (constant == info.constant)
            return info.key;
    return std::nullopt;
}

/*
 * Tests the game-key model. GameKeyTable lists the kGameKeys keys in the order of the generated
 * switch, each with its constant and an optional capability. UsualKeyCodes gives each key its
 * usual code. KeyCodesOf lays a device's KeyOverrides over those codes, and HasOwnKeys tells
 * whether it sets any. KeyClashes groups keys that end up on one code; ClashKeyNames and
 * ClashReason describe one group.
 */
#include "key_codes.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyCodes, UsualCodesOfEveryKey) {
    const struct {
        const char* constant;
        int code;
    } cases[] = {
        {"KEY_UP", -1}, {"KEY_DOWN", -2}, {"KEY_LEFT", -3},  {"KEY_RIGHT", -4}, {"KEY_1", 49},
        {"KEY_2", 50},  {"KEY_3", 51},    {"KEY_4", 52},     {"KEY_5", 53},     {"KEY_6", 54},
        {"KEY_7", 55},  {"KEY_8", 56},    {"KEY_9", 57},     {"KEY_0", 48},     {"KEY_LS", -6},
        {"KEY_OK", -5}, {"KEY_RS", -7},   {"KEY_SHARP", 35}, {"KEY_STAR", 42},
    };
    // The expected list must match the table's length, so a key added to one and not the other
    // fails here.
    ASSERT_EQ(std::size(cases), kGameKeys);
    const KeyCodes usual = UsualKeyCodes();
    for (std::size_t k = 0; k < kGameKeys; ++k) {
        // The table is in the order of the generated switch.
        EXPECT_STREQ(GameKeyTable()[k].constant, cases[k].constant);
        // The codes are indexed like the table: usual[k] is the code of GameKeyTable()[k].
        EXPECT_EQ(usual[k], cases[k].code) << cases[k].constant;
        EXPECT_EQ(KeyOfConstant(cases[k].constant), GameKeyTable()[k].key);
    }
    // The usual codes are all different, so they never clash.
    EXPECT_TRUE(KeyClashes(usual).empty());
    // Lookup is by exact constant; a name outside the table gives nullopt.
    EXPECT_EQ(KeyOfConstant("KEY_FIRE"), std::nullopt);
}

// Only the arrows and the three soft keys carry a capability name.
TEST(KeyCodes, OnlyTheDatabaseKeysHaveCapabilities) {
    std::vector<std::string> named;
    for (const GameKeyInfo& info : GameKeyTable())
        if (info.capability)
            named.push_back(std::string(info.constant) + "=" + info.capability);
    // The keypad's digits, star and pound are MIDP's own codes on every phone.
    EXPECT_EQ(named,
              (std::vector<std::string>{"KEY_UP=key.up", "KEY_DOWN=key.down", "KEY_LEFT=key.left",
                                        "KEY_RIGHT=key.right", "KEY_LS=key.LeftSoftKey",
                                        "KEY_OK=key.MiddleSoftKey", "KEY_RS=key.RightSoftKey"}));
}

TEST(KeyCodes, ADevicesOwnCodesReplaceTheUsualOnes) {
    KeyOverrides own;
    // An empty KeyOverrides sets no key, so it yields exactly the usual codes.
    EXPECT_FALSE(HasOwnKeys(own));
    EXPECT_EQ(KeyCodesOf(own), UsualKeyCodes());
    // Overrides are indexed by the GameKey's value, like the table.
    own[std::size_t(GameKey::LeftSoft)] = 21;
    own[std::size_t(GameKey::RightSoft)] = 22;
    EXPECT_TRUE(HasOwnKeys(own));
    KeyCodes expected = UsualKeyCodes();
    expected[std::size_t(GameKey::LeftSoft)] = 21;
    expected[std::size_t(GameKey::RightSoft)] = 22;
    EXPECT_EQ(KeyCodesOf(own), expected);
}

// Each clash lists its code and its keys in table order. Clashes come in the order of their first
// keys: Up (-2 with Down) comes before LeftSoft (-6 with Ok). Swapping two soft keys leaves every
// code distinct.
TEST(KeyCodes, KeysSharingACodeClash) {
    const struct {
        const char* name;
        std::vector<std::pair<GameKey, int>> own;
        std::vector<KeyClash> clashes;
        std::string names; // of the first clash
    } cases[] = {
        {"none", {{GameKey::LeftSoft, 21}, {GameKey::RightSoft, 22}}, {}, ""},
        {"a soft key on an arrow's code",
         {{GameKey::LeftSoft, -1}},
         {{-1, {GameKey::Up, GameKey::LeftSoft}}},
         "KEY_UP,KEY_LS"},
        {"three keys on one code, told once",
         {{GameKey::Ok, 53}, {GameKey::RightSoft, 53}},
         {{53, {GameKey::Num5, GameKey::Ok, GameKey::RightSoft}}},
         "KEY_5,KEY_OK,KEY_RS"},
        {"two clashes, in the order of their first keys",
         {{GameKey::Ok, -6}, {GameKey::Up, -2}},
         {{-2, {GameKey::Up, GameKey::Down}}, {-6, {GameKey::LeftSoft, GameKey::Ok}}},
         "KEY_UP,KEY_DOWN"},
        {"swapped soft keys do not clash",
         {{GameKey::LeftSoft, -7}, {GameKey::RightSoft, -6}},
         {},
         ""},
    };
    for (const auto& c : cases) {
        KeyOverrides own;
        for (const auto& [key, code] : c.own)
            own[std::size_t(key)] = code;
        const std::vector<KeyClash> clashes = KeyClashes(KeyCodesOf(own));
        EXPECT_EQ(clashes, c.clashes) << c.name;
        if (!clashes.empty()) {
            EXPECT_EQ(ClashKeyNames(clashes.front()), c.names) << c.name;
            const std::string reason = ClashReason(clashes.front());
            // The reason holds the shared code and the constant of the last key in the group.
            EXPECT_NE(reason.find(std::to_string(clashes.front().code)), std::string::npos);
            EXPECT_NE(reason.find(InfoOf(clashes.front().keys.back()).constant), std::string::npos);
        }
    }
}

} // namespace

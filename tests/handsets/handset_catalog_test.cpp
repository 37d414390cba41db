/*
 * Checks the handset catalog. HandsetCatalog joins built-in phones, imported phones and sizes
 * given on their own into one list. HandsetMatches tests one phone against typed search words.
 * TargetOfHandset makes a project target from a phone. HandsetSearch is built once over a catalog
 * and must give exactly the indices that HandsetMatches picks one phone at a time. Phone builds a
 * handset with only an id and its three sizes set.
 */
#include "builtin_handsets.h"
#include "handset_catalog.h"

#include <gtest/gtest.h>

namespace {

Handset Phone(std::string id, std::optional<PixelSize> screen, std::optional<PixelSize> canvas,
              std::optional<PixelSize> full) {
    Handset handset;
    handset.id = std::move(id);
    handset.screen = screen;
    handset.canvas = canvas;
    handset.fullCanvas = full;
    return handset;
}

TEST(HandsetCatalog, ListsBuiltinThenImportedThenSizesNotListedYet) {
    const std::vector<Handset> imported{Phone("Acme/One", PixelSize{128, 160}, {}, {})};
    const Handset& first = BuiltinHandsets().front();
    // Of the three sizes only one becomes an entry: the catalog grows by two (the import and
    // 333x222), so the repeated size and the 0x5 add nothing.
    const std::vector<Handset> catalog = HandsetCatalog(imported, {{333, 222}, {333, 222}, {0, 5}});
    ASSERT_EQ(catalog.size(), BuiltinHandsets().size() + 2);
    EXPECT_EQ(catalog.front(), first);
    EXPECT_EQ(catalog[BuiltinHandsets().size()].id, "Acme/One");
    // An entry made from a size alone is named width x height, takes that size as both screen and
    // full canvas, and has no jar limit.
    const Handset& own = catalog.back();
    EXPECT_EQ(own.id, "333x222");
    EXPECT_EQ(own.fullCanvas, (PixelSize{333, 222}));
    EXPECT_EQ(own.screen, (PixelSize{333, 222}));
    EXPECT_FALSE(own.jarBytes);
}

TEST(HandsetCatalog, SearchMatchesNamesAndSizes) {
    Handset phone =
        Phone("Nokia/6230i", PixelSize{208, 208}, PixelSize{208, 176}, PixelSize{208, 208});
    phone.aliases = {"Nokia/6230b"};
    const struct {
        const char* search;
        bool matches;
    } cases[] = {
        {"", true},
        {"nokia", true},
        {"NOKIA/62", true},
        {"6230b", true},   // another name of the phone
        {"208x176", true}, // its canvas
        {"208\xC3\x97"
         "208",
         true},                   // typed with ×
        {"nokia 208x208", true},  // every word
        {"nokia 176x208", false}, // not one of its sizes
        {"208", true},            // part of a size
        {"08x1", true},
        {"209", false},
        {"siemens", false},
    };
    // Matching ignores case and needs every space-separated word to match. A word may be any part
    // of the id, an alias or one of the sizes written as WxH, so "08x1" matches inside 208x176.
    for (const auto& c : cases)
        EXPECT_EQ(HandsetMatches(phone, c.search), c.matches) << c.search;
}

TEST(HandsetCatalog, TargetTakesTheChosenSizeOrTheFirstItHas) {
    using Size = ProjectTarget::Size;
    // The phone has no full canvas, so the first case asks for one and gets the canvas instead.
    Handset phone = Phone("Acme/Two", PixelSize{176, 220}, PixelSize{176, 204}, {});
    phone.jarBytes = 65536;
    phone.keys[std::size_t(GameKey::LeftSoft)] = 21; // the database's codes go with the phone
    const struct {
        Size preferred;
        int width, height;
        Size used;
    } cases[] = {
        {Size::FullCanvas, 176, 204, Size::Canvas}, // no full canvas: the canvas
        {Size::Canvas, 176, 204, Size::Canvas},
        {Size::Screen, 176, 220, Size::Screen},
    };
    for (const auto& c : cases) {
        const std::optional<ProjectTarget> target = TargetOfHandset(phone, c.preferred);
        ASSERT_TRUE(target);
        EXPECT_EQ(target->id, "Acme/Two");
        EXPECT_EQ(target->width, c.width);
        EXPECT_EQ(target->height, c.height);
        EXPECT_EQ(target->size, c.used);
        EXPECT_EQ(target->jarBytes, 65536u);
        EXPECT_FALSE(target->heapBytes);
        EXPECT_TRUE(target->symbol.empty());
        EXPECT_EQ(target->keys, phone.keys);
    }
    // A phone without any size gives no target at all.
    EXPECT_FALSE(TargetOfHandset(Phone("Acme/None", {}, {}, {}), Size::FullCanvas));
}

// The prepared search finds what HandsetMatches finds, in catalog order, up to its limit.
TEST(HandsetCatalog, PreparedSearchFindsWhatEachPhoneMatches) {
    std::vector<Handset> catalog;
    // Two name prefixes alternate, screen widths cycle from 100 to 106, every fifth phone has an
    // alias, and full-canvas heights run from 200 to 499, so each search picks a different subset.
    for (int i = 0; i < 300; ++i) {
        Handset phone = Phone((i % 2 ? "Nokia/" : "Sony-Ericsson/K") + std::to_string(i),
                              PixelSize{100 + i % 7, 200}, std::nullopt, PixelSize{176, 200 + i});
        if (i % 5 == 0)
            phone.aliases = {"Alias/A" + std::to_string(i)};
        catalog.push_back(phone);
    }
    const HandsetSearch search(catalog);
    for (const char* words : {"", "nokia", "NOKIA 176x2", "k1 103x", "alias/a1", "x200	",
                              "nokiaÃ", "176x208", "siemens"}) {
        std::vector<std::size_t> expected;
        for (std::size_t i = 0; i < catalog.size(); ++i)
            if (HandsetMatches(catalog[i], words))
                expected.push_back(i);
        std::size_t total = 0;
        EXPECT_EQ(search.matches(words, catalog.size(), total), expected) << words;
        EXPECT_EQ(total, expected.size()) << words;
        // With a limit of 3 only the first three matches in catalog order come back, yet total
        // still counts all of them: "nokia" gives 3 indices and a total of 150.
        const std::vector<std::size_t> first = search.matches(words, 3, total);
        EXPECT_EQ(first, std::vector<std::size_t>(expected.begin(),
                                                  expected.begin() +
                                                      std::min<std::ptrdiff_t>(3, expected.size())))
            << words;
        EXPECT_EQ(total, expected.size()) << words;
    }
}

} // namespace

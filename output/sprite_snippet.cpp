/*
 * Produces the resource and file names of a picture's sprite strip, and the Java lines that load
 * the strip and build a Sprite from it. The lines are gathered in a TextList, so each one ends in
 * CR LF.
 */
#include "sprite_snippet.h"

#include "naming.h"
#include "text_list.h"

std::string StripResource(std::string_view uiName) {
    return StemFromUiName(uiName) + "_strip";
}

std::string StripFileName(std::string_view uiName) {
    return StripResource(uiName) + ".png";
}

std::string SpriteSnippet(std::string_view uiName, std::string_view stripResource, int frameWidth,
                          int frameHeight, const std::vector<int>& sequence) {
    // uiName is the prefix of both Java variables, so "hero" gives heroStrip and heroSprite.
    const std::string name(uiName);
    const std::string image = name + "Strip";
    const std::string sprite = name + "Sprite";
    TextList lines;
    lines.add(reinterpret_cast<const char*>(
        u8"    //自动产生精灵动画代码")); // untranslated: generated Java
    // The resource path gets a leading slash, so "hero_strip" loads as "/hero_strip".
    lines.add("    Image " + image + " = Tools.createImage(\"/" + std::string(stripResource) +
              "\");");
    lines.add("    Sprite " + sprite + " = new Sprite(" + image + ", " +
              std::to_string(frameWidth) + ", " + std::to_string(frameHeight) + ");");
    if (!sequence.empty()) {
        std::string list;
        // The sequence {0, 2, 1} gives "0,2,1", so the line reads setFrameSequence(new
        // int[]{0,2,1}).
        for (const int frame : sequence)
            list += (list.empty() ? "" : ",") + std::to_string(frame);
        lines.add("    " + sprite + ".setFrameSequence(new int[]{" + list + "});");
    }
    return lines.text();
}

#include "code_generator.h"

#include "code_templates.h"
#include "coordinate_text.h"
#include "naming.h"

namespace {

std::string BlockText(const std::vector<std::string>& lines) {
    TextList block;
    for (const auto& line : lines)
        block.add(line);
    return block.text();
}

const char* Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

} // namespace

GeneratedBlocks GenerateBlocks(const LayoutState::Images& images) {
    GeneratedBlocks blocks;
    blocks.declarations.add(Utf8(u8"//自动产生图片对象代码，请不要随意修改图片名"));
    for (const auto& image : images) {
        if (!image->Hint.empty())
            blocks.declarations.add("Image " + image->Hint + " = null ;");
    }
    blocks.declarations.add(Utf8(u8"//自动产生图片坐标代码"));
    for (const auto& image : images) {
        if (!image->Hint.empty())
            blocks.declarations.add(CoordinateLine(*image));
    }

    blocks.loading.add(Utf8(u8"//自动产生加载图片代码 "));
    blocks.drawing.add(Utf8(u8"//自动产生绘制图片代码"));
    for (const auto& image : images) {
        if (image->Hint.empty())
            continue;
        blocks.loading.add(image->Hint + " = Tools.createImage(\"/" + StemFromUiName(image->Hint) +
                           "\");");
        blocks.drawing.add("g.drawImage(" + image->Hint + ", " + std::to_string(image->Left) +
                           ", " + std::to_string(image->Top) + ", 0);");
    }
    return blocks;
}

std::string GenerateGameCanvas(const LayoutState::Images& images) {
    // Built once: the fixed blocks never change while the program runs.
    static const std::string title = BlockText(TitleBlock());
    static const std::string body = BlockText(BodyBlock());
    static const std::string secondBody = BlockText(SecondBodyBlock());
    static const std::string bottom = BlockText(BottomBlock());

    const GeneratedBlocks blocks = GenerateBlocks(images);
    TextList output;
    for (const std::string* block :
         {&title, &blocks.declarations.text(), &body, &blocks.loading.text(), &secondBody,
          &blocks.drawing.text(), &bottom})
        output.add(*block);
    return output.text();
}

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

const char* Utf8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

void FillBlocks(const LayoutState::Images& images, GeneratedBlocks& blocks) {
    blocks.declarations.clear();
    blocks.loading.clear();
    blocks.drawing.clear();
    std::size_t names = 0;
    for (const auto& image : images)
        names += image->Hint().size();
    blocks.declarations.reserve(128 + 2 * names + 48 * images.size());
    blocks.loading.reserve(64 + 2 * names + 32 * images.size());
    blocks.drawing.reserve(64 + names + 48 * images.size());

    blocks.declarations.add(Utf8(u8"//自动产生图片对象代码，请不要随意修改图片名"));
    for (const auto& image : images) {
        if (!image->Hint().empty())
            blocks.declarations.add("Image " + image->Hint() + " = null ;");
    }
    blocks.declarations.add(Utf8(u8"//自动产生图片坐标代码"));
    for (const auto& image : images) {
        if (!image->Hint().empty())
            blocks.declarations.add(CoordinateLine(*image));
    }

    blocks.loading.add(Utf8(u8"//自动产生加载图片代码 "));
    blocks.drawing.add(Utf8(u8"//自动产生绘制图片代码"));
    for (const auto& image : images) {
        if (image->Hint().empty())
            continue;
        blocks.loading.add(image->Hint() + " = Tools.createImage(\"/" +
                           StemFromUiName(image->Hint()) + "\");");
        blocks.drawing.add("g.drawImage(" + image->Hint() + ", " + std::to_string(image->Left()) +
                           ", " + std::to_string(image->Top()) + ", 0);");
    }
}

} // namespace

const std::string& GameCanvasGenerator::generate(const LayoutState::Images& images,
                                                 const JavaClassNames& names) {
    // Built once: these fixed blocks never change while the program runs.
    static const std::string secondBody = BlockText(SecondBodyBlock());
    static const std::string bottom = BlockText(BottomBlock());
    if (namedFor_ != names) {
        title_ = BlockText(TitleBlockFor(names));
        body_ = BlockText(BodyBlockFor(names));
        namedFor_ = names;
    }

    FillBlocks(images, blocks_);
    output_.clear();
    output_.reserve(title_.size() + body_.size() + secondBody.size() + bottom.size() +
                    blocks_.declarations.text().size() + blocks_.loading.text().size() +
                    blocks_.drawing.text().size() + 7 * 2);
    for (const std::string* block : std::initializer_list<const std::string*>{
             &title_, &blocks_.declarations.text(), &body_, &blocks_.loading.text(), &secondBody,
             &blocks_.drawing.text(), &bottom})
        output_.add(*block);
    return output_.text();
}

GeneratedBlocks GenerateBlocks(const LayoutState::Images& images) {
    GeneratedBlocks blocks;
    FillBlocks(images, blocks);
    return blocks;
}

std::string GenerateGameCanvas(const LayoutState::Images& images, const JavaClassNames& names) {
    return GameCanvasGenerator().generate(images, names);
}

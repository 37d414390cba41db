/*
 * Builds a GameCanvas Java source from the layout's pictures, placing three generated blocks
 * (declarations with coordinates, loading, drawing) between fixed template blocks. FillBlocks
 * makes the generated blocks with either literal coordinates or array references for preprocessed
 * sources. JoinBlocks and WriteGameCanvas then lay out all seven blocks in the same order.
 * GameCanvasGenerator keeps its lists between calls and rebuilds the name-dependent title and body
 * only when the names change.
 */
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

// Reinterprets a u8 literal as char bytes, so the UTF-8 bytes pass through unchanged.
const char* Utf8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

// With coordinateLines, those lines stand for the pictures' coordinate lines and each drawing
// line takes its place from the picture's array, so that one source serves every target.
void FillBlocks(const LayoutState::Images& images, GeneratedBlocks& blocks,
                const std::vector<std::string>* coordinateLines = nullptr) {
    blocks.declarations.clear();
    blocks.loading.clear();
    blocks.drawing.clear();
    // The reserve sizes are estimates from total name length and image count, meant only to spare
    // reallocations.
    std::size_t names = 0;
    for (const auto& image : images)
        names += image->Hint().size();
    blocks.declarations.reserve(128 + 2 * names + 48 * images.size());
    blocks.loading.reserve(64 + 2 * names + 32 * images.size());
    blocks.drawing.reserve(64 + names + 48 * images.size());

    blocks.declarations.add(
        Utf8(u8"//自动产生图片对象代码，请不要随意修改图片名")); // untranslated: generated Java
    // Pictures with an empty hint are left out of the declarations, loading and drawing lines.
    for (const auto& image : images) {
        if (!image->Hint().empty())
            blocks.declarations.add("Image " + image->Hint() + " = null ;");
    }
    blocks.declarations.add(Utf8(u8"//自动产生图片坐标代码")); // untranslated: generated Java
    if (coordinateLines) {
        for (const std::string& line : *coordinateLines)
            blocks.declarations.add(line);
    } else {
        for (const auto& image : images) {
            if (!image->Hint().empty())
                blocks.declarations.add(CoordinateLine(*image));
        }
    }

    blocks.loading.add(Utf8(u8"//自动产生加载图片代码 ")); // untranslated: generated Java
    blocks.drawing.add(Utf8(u8"//自动产生绘制图片代码"));  // untranslated: generated Java
    for (const auto& image : images) {
        if (image->Hint().empty())
            continue;
        // The loaded resource is "/" followed by the stem derived from the UI name.
        blocks.loading.add(image->Hint() + " = Tools.createImage(\"/" +
                           StemFromUiName(image->Hint()) + "\");");
        if (coordinateLines) {
            // A hint bg draws as g.drawImage(bg, bgPos[0], bgPos[1], 0);.
            const std::string array = image->Hint() + "Pos";
            blocks.drawing.add("g.drawImage(" + image->Hint() + ", " + array + "[0], " + array +
                               "[1], 0);");
        } else {
            blocks.drawing.add("g.drawImage(" + image->Hint() + ", " +
                               std::to_string(image->Left()) + ", " + std::to_string(image->Top()) +
                               ", 0);");
        }
    }
}

// Built once: these fixed blocks never change while the program runs.
const std::string& SecondBody() {
    static const std::string secondBody = BlockText(SecondBodyBlock());
    return secondBody;
}

const std::string& Bottom() {
    static const std::string bottom = BlockText(BottomBlock());
    return bottom;
}

// The seven blocks in their order, each followed by one empty line.
void JoinBlocks(const std::string& title, const std::string& body, const GeneratedBlocks& blocks,
                TextList& output) {
    output.clear();
    output.reserve(title.size() + body.size() + SecondBody().size() + Bottom().size() +
                   blocks.declarations.text().size() + blocks.loading.text().size() +
                   blocks.drawing.text().size() + 7 * 2);
    for (const std::string* block : std::initializer_list<const std::string*>{
             &title, &blocks.declarations.text(), &body, &blocks.loading.text(), &SecondBody(),
             &blocks.drawing.text(), &Bottom()})
        output.add(*block);
}

} // namespace

const std::string& GameCanvasGenerator::generate(const LayoutState::Images& images,
                                                 const JavaClassNames& names) {
    // An empty namedFor_ differs from any names, so the first call always builds the title and
    // body.
    if (namedFor_ != names) {
        title_ = BlockText(TitleBlockFor(names));
        body_ = BlockText(BodyBlockFor(names));
        namedFor_ = names;
    }

    // The generated blocks are refilled on every call into the kept lists, and output_ holds the
    // text the returned reference points to.
    FillBlocks(images, blocks_);
    JoinBlocks(title_, body_, blocks_, output_);
    return output_.text();
}

GeneratedBlocks GenerateBlocks(const LayoutState::Images& images) {
    GeneratedBlocks blocks;
    FillBlocks(images, blocks);
    return blocks;
}

std::string GenerateGameCanvas(const LayoutState::Images& images, const JavaClassNames& names) {
    // The generator is a temporary, so the returned text is copied out before the generator is
    // destroyed.
    return GameCanvasGenerator().generate(images, names);
}

GeneratedBlocks GenerateBlocksFromArrays(const LayoutState::Images& images,
                                         const std::vector<std::string>& coordinateLines) {
    GeneratedBlocks blocks;
    FillBlocks(images, blocks, &coordinateLines);
    return blocks;
}

bool WriteGameCanvas(const GeneratedBlocks& blocks, const JavaClassNames& names,
                     const SourceWrite& write, const std::function<bool()>& coordinates) {
    // As JoinBlocks joins them, the coordinate lines written after the declarations.
    constexpr std::string_view kEnd = "\r\n";
    // The && chain stops at the first refused piece or failed coordinates call and returns false.
    // The order matches JoinBlocks, with the coordinates placed between the declarations and their
    // empty line.
    return write(BlockText(TitleBlockFor(names))) && write(kEnd) &&
           write(blocks.declarations.text()) && coordinates() && write(kEnd) &&
           write(BlockText(BodyBlockFor(names))) && write(kEnd) && write(blocks.loading.text()) &&
           write(kEnd) && write(SecondBody()) && write(kEnd) && write(blocks.drawing.text()) &&
           write(kEnd) && write(Bottom()) && write(kEnd);
}

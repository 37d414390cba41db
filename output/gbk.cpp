/*
 * Converts UTF-8 text to GBK bytes with iconv, and reports where conversion stops when it fails.
 * EncodeGbk opens a converter for each call and converts into a buffer as large as the input. On
 * the first failure, Locate walks the input from its start up to the failing byte offset. It
 * counts 1-based lines and columns there and copies out the UTF-8 sequence found at that offset.
 */
#include "gbk.h"

#include <cerrno>
#include <iconv.h>
#include <memory>

namespace {

struct IconvCloser {
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};
using IconvHandle = std::unique_ptr<void, IconvCloser>;

IconvHandle OpenEncoder() {
    // When no converter can be opened under the CP936 name, the GBK name is tried next. A null
    // handle means neither name could be opened.
    iconv_t cd = iconv_open("CP936", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        cd = iconv_open("GBK", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return nullptr;
    return IconvHandle(cd);
}

// Length of the UTF-8 sequence that starts with lead, 1 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
    // A lead byte of 0xE4 gives 3. Continuation bytes 0x80 to 0xBF and ASCII both give 1, so a
    // stray continuation byte still advances the walk.
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

void Locate(std::string_view text, std::size_t offset, GbkResult& result) {
    result.line = 1;
    result.column = 1;
    for (std::size_t i = 0; i < offset;) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            ++result.line;
            result.column = 1;
        } else if (byte != '\r') {
            ++result.column;
        }
        i += SequenceLength(byte);
    }
    result.badCharacter =
        std::string(text.substr(offset, SequenceLength(static_cast<unsigned char>(text[offset]))));
}

} // namespace

GbkResult EncodeGbk(std::string_view utf8) {
    GbkResult result;
    IconvHandle cd = OpenEncoder();
    if (!cd) {
        result.badCharacter = utf8.empty() ? std::string() : std::string(utf8.substr(0, 1));
        result.line = 1;
        result.column = 1;
        return result;
    }
    // GBK never needs more bytes than UTF-8 for the same characters.
    std::string out(utf8.size(), '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    // iconv advances in and shrinks inLeft as it converts. On a -1 return, in points at the first
    // byte it could not convert, and Locate turns that offset into a line and column.
    while (inLeft > 0) {
        if (iconv(static_cast<iconv_t>(cd.get()), &in, &inLeft, &outPtr, &outLeft) ==
            static_cast<std::size_t>(-1)) {
            Locate(utf8, static_cast<std::size_t>(in - utf8.data()), result);
            return result;
        }
    }
    // outLeft is the unused tail, so the buffer size minus outLeft is the encoded length.
    out.resize(out.size() - outLeft);
    result.ok = true;
    result.bytes = std::move(out);
    return result;
}

// The import's decoding on arbitrary bytes: the first byte chooses the extension.
#include "fuzz_target.h"
#include "picture_loader.h"

#include <QGuiApplication>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* const kFormats[] = {"png", "jpeg", "gif", "bmp", "ico", "emf", "wmf"};
    if (size == 0)
        return 0;
    const char* format = kFormats[data[0] % std::size(kFormats)];
    QByteArray bytes(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    const DecodedPicture picture = DecodePicture(bytes, format);
    FUZZ_CHECK(picture.ok || picture.size == QSize(0, 0));
    FUZZ_CHECK(picture.image.isNull() || picture.image.size() == picture.size);
    FUZZ_CHECK(qint64(picture.size.width()) * picture.size.height() <= qint64(64) << 20);
    return 0;
}

#include "address_sanitizer.h"
#include "jpeg_encoder.h"
#include "jpeg_markers.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <new>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::vector<std::uint8_t> Noise(int width, int height) {
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    std::uint32_t state = 12345;
    for (auto& byte : rgb) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<std::uint8_t>(state >> 16);
    }
    return rgb;
}

std::uint8_t Byte(const std::string& s, std::size_t i) {
    return static_cast<std::uint8_t>(s[i]);
}

// The standard Huffman code-length counts (ITU T.81 Annex K.3) of the four tables.
const std::string kDcLuminanceBits("\0\1\5\1\1\1\1\1\1\0\0\0\0\0\0\0", 16);
const std::string kDcChrominanceBits("\0\3\1\1\1\1\1\1\1\1\1\0\0\0\0\0", 16);
const std::string kAcLuminanceBits("\0\2\1\3\3\2\4\3\5\5\4\4\0\0\1\x7d", 16);
const std::string kAcChrominanceBits("\0\2\1\2\4\4\3\4\7\5\4\4\0\1\2\x77", 16);

TEST(JpegEncoder, WritesBaselineJfifWithQuality100Tables420AndStandardHuffman) {
    const auto rgb = Noise(240, 320);
    const std::string jpeg = EncodeJpeg(rgb.data(), 240, 320, 240 * 3);
    const auto segments = ReadJpegSegments(jpeg);
    ASSERT_FALSE(segments.empty());

    std::vector<std::uint8_t> markers;
    for (const auto& s : segments)
        markers.push_back(s.marker);
    // APP0, two quantisation tables, baseline frame, four Huffman tables, one scan, EOI; no
    // restart interval, no progressive frame.
    EXPECT_EQ(markers, (std::vector<std::uint8_t>{0xE0, 0xDB, 0xDB, 0xC0, 0xC4, 0xC4, 0xC4, 0xC4,
                                                  0xDA, 0xD9}));

    const std::string& app0 = segments[0].payload;
    ASSERT_EQ(app0.size(), 14u);
    EXPECT_EQ(app0.substr(0, 5), std::string("JFIF\0", 5));
    EXPECT_EQ(Byte(app0, 5), 1); // version 1.01
    EXPECT_EQ(Byte(app0, 6), 1);
    EXPECT_EQ(Byte(app0, 7), 0); // no density unit
    EXPECT_EQ(Byte(app0, 9), 1); // 1:1
    EXPECT_EQ(Byte(app0, 11), 1);

    for (int t = 1; t <= 2; ++t) {
        const std::string& dqt = segments[t].payload;
        ASSERT_EQ(dqt.size(), 65u);
        EXPECT_EQ(Byte(dqt, 0) >> 4, 0) << "8-bit entries";
        for (std::size_t i = 1; i < dqt.size(); ++i)
            EXPECT_EQ(Byte(dqt, i), 1) << "table " << t << " entry " << i;
    }

    const std::string& sof = segments[3].payload;
    ASSERT_EQ(sof.size(), 15u);
    EXPECT_EQ(Byte(sof, 0), 8);
    EXPECT_EQ((Byte(sof, 1) << 8) | Byte(sof, 2), 320);
    EXPECT_EQ((Byte(sof, 3) << 8) | Byte(sof, 4), 240);
    EXPECT_EQ(Byte(sof, 5), 3);
    EXPECT_EQ(Byte(sof, 7), 0x22);  // Y 2x2
    EXPECT_EQ(Byte(sof, 10), 0x11); // Cb 1x1
    EXPECT_EQ(Byte(sof, 13), 0x11); // Cr 1x1

    std::vector<std::string> bits;
    for (int t = 4; t <= 7; ++t)
        bits.push_back(segments[t].payload.substr(1, 16));
    EXPECT_EQ(bits, (std::vector<std::string>{kDcLuminanceBits, kAcLuminanceBits,
                                              kDcChrominanceBits, kAcChrominanceBits}));
    EXPECT_EQ(Byte(segments[8].payload, 0), 3) << "one interleaved scan of all components";
}

// The same pixels through libjpeg with a chosen DCT, for telling the float DCT apart.
std::string Reference(const std::vector<std::uint8_t>& rgb, int w, int h, J_DCT_METHOD dct) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr error{};
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    cinfo.dct_method = dct;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.data() + cinfo.next_scanline * w * 3);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::string result(reinterpret_cast<char*>(buffer), size);
    free(buffer);
    return result;
}

TEST(JpegEncoder, UsesTheFloatingPointDct) {
    const auto rgb = Noise(64, 48);
    const std::string jpeg = EncodeJpeg(rgb.data(), 64, 48, 64 * 3);
    EXPECT_EQ(jpeg, Reference(rgb, 64, 48, JDCT_FLOAT));
    EXPECT_NE(jpeg, Reference(rgb, 64, 48, JDCT_ISLOW));
}

TEST(JpegEncoder, HonoursTheRowStride) {
    const int width = 17, height = 9, stride = 64;
    std::vector<std::uint8_t> padded(static_cast<std::size_t>(stride) * height, 0xAB);
    const auto tight = Noise(width, height);
    for (int y = 0; y < height; ++y)
        std::copy_n(tight.begin() + y * width * 3, width * 3, padded.begin() + y * stride);
    EXPECT_EQ(EncodeJpeg(padded.data(), width, height, stride),
              EncodeJpeg(tight.data(), width, height, width * 3));
}

TEST(JpegEncoder, QtRowsEncodeAsTheirRgbPixels) {
    const int width = 33, height = 17;
    const auto rgb = Noise(width, height);
    std::vector<std::uint8_t> bgrx(static_cast<std::size_t>(width) * height * 4, 0x5a);
    for (std::size_t i = 0, j = 0; i < rgb.size(); i += 3, j += 4) {
        bgrx[j] = rgb[i + 2];
        bgrx[j + 1] = rgb[i + 1];
        bgrx[j + 2] = rgb[i];
    }
    EXPECT_EQ(EncodeJpeg(bgrx.data(), width, height, width * 4, PixelLayout::Bgrx),
              EncodeJpeg(rgb.data(), width, height, width * 3));
}

TEST(JpegEncoder, RefusesAnEmptyPicture) {
    const std::uint8_t pixel[3] = {1, 2, 3};
    EXPECT_TRUE(EncodeJpeg(pixel, 0, 5, 3).empty());
    EXPECT_TRUE(EncodeJpeg(pixel, 5, 0, 15).empty());
    EXPECT_TRUE(EncodeJpeg(nullptr, 1, 1, 3).empty());
}

// What the encoding holds is about its bytes, whether the first guess at its size was too
// large (a flat screen) or too small (noise).
TEST(JpegEncoder, KeepsLittleMoreThanItsBytes) {
    const int width = 1024, height = 1024;
    const std::vector<std::uint8_t> flat(static_cast<std::size_t>(width) * height * 3, 0xee);
    for (const auto& rgb : {flat, Noise(width, height)}) {
        const std::string jpeg = EncodeJpeg(rgb.data(), width, height, width * 3);
        ASSERT_FALSE(jpeg.empty());
        EXPECT_LE(jpeg.capacity(), jpeg.size() + jpeg.size() / 4) << jpeg.size() << " bytes";
    }
}

// The address space this process has mapped now.
rlim_t MappedBytes() {
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    return pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
}

// Encodes the rows in a forked child whose address space may grow by headroom bytes past what
// it maps at the start. Gives "same" (the bytes of an unlimited encode), "other bytes", "empty",
// "out of memory", or how the child ended.
std::string EncodeWithHeadroom(const std::vector<std::uint8_t>& rgb, int width, int height,
                               const std::string& unlimited, rlim_t headroom) {
    int fds[2];
    if (::pipe(fds) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child < 0)
        return "no child";
    if (child == 0) {
        ::close(fds[0]);
        const rlim_t bytes = MappedBytes() + headroom;
        const rlimit limit{bytes, bytes};
        if (::setrlimit(RLIMIT_AS, &limit) != 0)
            ::_exit(3);
        const char* report = "out of memory";
        try {
            const std::string jpeg = EncodeJpeg(rgb.data(), width, height, width * 3);
            report = jpeg == unlimited ? "same" : jpeg.empty() ? "empty" : "other bytes";
        } catch (const std::bad_alloc&) {
        }
        (void)!::write(fds[1], report, std::strlen(report));
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string report;
    char buffer[64];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        return "ended by signal " + std::to_string(WTERMSIG(status));
    if (WEXITSTATUS(status) != 0)
        return "exit " + std::to_string(WEXITSTATUS(status));
    return report;
}

// Short of memory at every point of the encode (before it starts, in libjpeg's own pools, at
// each growth of the output), the encoder says so and frees what it took, once.
TEST(JpegEncoder, OutOfMemoryIsReportedAtEveryLimit) {
#if MIDP_ADDRESS_SANITIZER
    GTEST_SKIP() << "an address-space limit does not apply under AddressSanitizer";
#endif
    // Noise at quality 100 takes about 2.5 bytes a pixel, so the output grows several times.
    const int width = 1024, height = 768;
    const auto rgb = Noise(width, height);
    const std::string unlimited = EncodeJpeg(rgb.data(), width, height, width * 3);
    ASSERT_GT(unlimited.size(), 1000000u);
    int short_ = 0, whole = 0;
    for (const rlim_t kb :
         {0, 64, 256, 512, 1024, 1536, 2048, 3072, 4096, 6144, 8192, 12288, 16384, 65536}) {
        const std::string outcome = EncodeWithHeadroom(rgb, width, height, unlimited, kb * 1024);
        EXPECT_TRUE(outcome == "same" || outcome == "out of memory")
            << kb << " KB of headroom: " << outcome;
        short_ += outcome == "out of memory";
        whole += outcome == "same";
    }
    EXPECT_GT(short_, 2);
    EXPECT_GT(whole, 0);
}

} // namespace

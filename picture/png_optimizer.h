#pragma once

#include <QByteArray>
#include <QImage>

// A picture as the PNG file that goes into a JAR.
struct OptimizedPng {
    bool ok = false; // false for a null picture
    QByteArray bytes;
    bool copiedOriginal = false; // the original PNG was smaller and is returned unchanged
};

// The smallest practical lossless PNG of decoded: the colour type and bit depth its pixels need
// (grey, grey and alpha, palette with its alpha in tRNS, RGB, RGBA; 16 bits only for samples
// that 8 bits cannot hold), no ancillary chunks, and the image data deflated by Zopfli over the
// best of a few row filters. Every pixel decodes as decoded's ARGB32 (RGBA64 for 16-bit
// samples), see-through pixels with their colour. When originalIsPng and the original file is
// already smaller, the original bytes come back unchanged.
//
// Every encoding that fits is tried with each filter type for all rows and with a choice per row
// by least signed sum and by least entropy, ranked by a quick zlib deflate; only the winner
// gets Zopfli. Zopfli runs 15 iterations with block splitting up to 64 KiB of filtered image
// data, 5 up to 256 KiB and 1 up to 1 MiB; past that, where Zopfli would take several seconds
// (about 2.5 s a megabyte of photograph here), zlib's level 9 deflates instead. A 1000x1000
// photograph takes about 1.7 s of processor time on the development machine, a 640x480 one,
// still deflated by Zopfli, about 3 s.
OptimizedPng OptimizePng(const QImage& decoded, const QByteArray& originalFileBytes,
                         bool originalIsPng);

// Whether bytes start with the PNG signature.
bool SniffIsPng(const QByteArray& bytes);

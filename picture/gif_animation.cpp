#include "gif_animation.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>

namespace {

// A cursor over the file that never reads past its end.
class Bytes {
public:
    explicit Bytes(const QByteArray& bytes)
        : data_(reinterpret_cast<const uchar*>(bytes.constData())), size_(bytes.size()) {}

    bool has(qsizetype count) const { return count >= 0 && size_ - pos_ >= count; }
    qsizetype pos() const { return pos_; }
    int byte() { return data_[pos_++]; }
    int word() {
        const int value = data_[pos_] | data_[pos_ + 1] << 8;
        pos_ += 2;
        return value;
    }
    int peek(qsizetype at) const { return data_[at]; }
    void skip(qsizetype count) { pos_ += count; }

    // Skips data sub-blocks through their terminator; false when the file ends first.
    bool skipBlocks() {
        while (has(1)) {
            const int count = byte();
            if (count == 0)
                return true;
            if (!has(count))
                return false;
            skip(count);
        }
        return false;
    }

private:
    const uchar* data_;
    qsizetype size_;
    qsizetype pos_ = 0;
};

void AppendWord(QByteArray& bytes, int value) {
    bytes += char(value & 0xff);
    bytes += char(value >> 8 & 0xff);
}

// Copies the pixels of frame (placed at origin) that are not see-through into target.
void Compose(QImage& canvas, const QImage& frame, QPoint origin, QRect target) {
    for (int y = target.top(); y <= target.bottom(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(frame.constScanLine(y - origin.y()));
        auto* to = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = target.left(); x <= target.right(); ++x) {
            const QRgb pixel = from[x - origin.x()];
            if (qAlpha(pixel) != 0)
                to[x] = pixel;
        }
    }
}

void Fill(QImage& canvas, QRect target, QRgb colour) {
    for (int y = target.top(); y <= target.bottom(); ++y) {
        auto* to = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        std::fill(to + target.left(), to + target.right() + 1, colour);
    }
}

} // namespace

GifAnimation::GifAnimation(QByteArray file, QImage firstFrame)
    : file_(std::move(file)), canvas_(std::move(firstFrame)) {
    if (canvas_.format() != QImage::Format_ARGB32 && canvas_.format() != QImage::Format_RGB32)
        canvas_ = canvas_.convertToFormat(QImage::Format_ARGB32);
    if (canvas_.isNull())
        return;
    parse();
    if (frames_.empty())
        return;
    // Where the first frame does not reach, the canvas shows what it was cleared to.
    const QRect first = frames_.front().area;
    const QRect whole = canvas_.rect();
    if (!first.contains(0, 0))
        fill_ = canvas_.pixel(0, 0);
    else if (first.right() < whole.right())
        fill_ = canvas_.pixel(first.right() + 1, 0);
    else if (first.bottom() < whole.bottom())
        fill_ = canvas_.pixel(0, first.bottom() + 1);
    bool clearsToNothing = false;
    for (const Frame& frame : frames_) {
        reached_ += frame.area;
        clearsToNothing = clearsToNothing || (frame.disposal == 2 && frame.transparent >= 0);
    }
    // A frame that clears to see-through needs a canvas that can show it; Qt's reader paints
    // such a clearing white on an opaque canvas.
    if (clearsToNothing && canvas_.format() == QImage::Format_RGB32)
        canvas_.convertTo(QImage::Format_ARGB32);
}

int GifAnimation::delay() const {
    return frames_.empty() ? 100 : frames_[current_].delay;
}

void GifAnimation::parse() {
    Bytes in(file_);
    if (!in.has(13))
        return;
    in.skip(6 + 4);
    const int screen = in.byte();
    const int backgroundIndex = in.byte();
    in.skip(1);
    qsizetype globalTable = -1;
    const int globalBits = screen & 7;
    if (screen & 0x80) {
        globalTable = in.pos();
        if (!in.has(3 * (2 << globalBits)))
            return;
        in.skip(3 * (2 << globalBits));
    }
    const auto colourAt = [&](qsizetype table, int index) {
        const qsizetype at = table + 3 * index;
        return qRgb(in.peek(at), in.peek(at + 1), in.peek(at + 2));
    };

    Frame next;
    bool loops = false;
    int loopValue = 0;
    while (in.has(1)) {
        const int introducer = in.byte();
        if (introducer == 0x21) {
            if (!in.has(1))
                break;
            const int label = in.byte();
            const qsizetype body = in.pos();
            if (!in.skipBlocks())
                break;
            // The first sub-block holds what the extension says.
            const int size = in.peek(body);
            if (label == 0xf9 && size >= 4) {
                const int flags = in.peek(body + 1);
                const int disposal = flags >> 2 & 7;
                next.disposal = disposal <= 3 ? disposal : 0;
                const int delay = in.peek(body + 2) | in.peek(body + 3) << 8;
                // As Qt's reader times frames, and as browsers do.
                next.delay = (delay < 2 ? 10 : delay) * 10;
                next.transparent = (flags & 1) ? in.peek(body + 4) : -1;
            } else if (label == 0xff && size == 11 && file_.mid(body + 1, 8) == "NETSCAPE") {
                const qsizetype loop = body + 1 + size;
                if (in.peek(loop) >= 3) {
                    loops = true;
                    loopValue = in.peek(loop + 2) | in.peek(loop + 3) << 8;
                }
            }
        } else if (introducer == 0x2c) {
            if (!in.has(9))
                break;
            const int left = in.word();
            const int top = in.word();
            const int width = in.word();
            const int height = in.word();
            const int flags = in.byte();
            Frame frame = next;
            frame.declared = QRect(left, top, width, height);
            frame.area = frame.declared & canvas_.rect();
            frame.interlaced = flags & 0x40;
            if (flags & 0x80) {
                frame.tableBits = flags & 7;
                frame.table = in.pos();
                if (!in.has(3 * (2 << frame.tableBits)))
                    break;
                in.skip(3 * (2 << frame.tableBits));
            } else {
                frame.tableBits = globalBits;
                frame.table = globalTable;
            }
            if (frame.transparent < 0 && globalTable >= 0 && backgroundIndex < (2 << globalBits))
                frame.background = colourAt(globalTable, backgroundIndex);
            frame.data = in.pos();
            if (!in.has(1))
                break;
            in.skip(1);
            if (!in.skipBlocks())
                break;
            frame.dataEnd = in.pos();
            frames_.push_back(frame);
            // A control extension speaks for the one frame after it; the timing carries on.
            next.disposal = 0;
            next.transparent = -1;
        } else {
            break; // the trailer, or anything a reader would stop at
        }
    }
    // Played once without a loop extension; for ever when it says 0, else that many times more.
    repeats_ = !loops ? 0 : loopValue == 0 ? -1 : loopValue;
}

QImage GifAnimation::decode(const Frame& frame) const {
    // The frame alone, as a GIF of its own, decoded by Qt's reader. Its screen is the part on
    // the canvas, so a frame that claims far more costs no more than that part; Qt's reader
    // clips a frame to its screen as it does on the whole canvas.
    QByteArray gif("GIF89a");
    AppendWord(gif, frame.area.width());
    AppendWord(gif, frame.area.height());
    gif += char(frame.table >= 0 ? 0x80 | frame.tableBits : 0);
    gif += '\0';
    gif += '\0';
    if (frame.table >= 0)
        gif += file_.mid(frame.table, 3 * (2 << frame.tableBits));
    const bool seeThrough = frame.transparent >= 0;
    const auto control = [&] {
        gif.append("\x21\xf9\x04\x01\x00\x00", 6);
        gif += char(frame.transparent);
        gif += '\0';
    };
    if (seeThrough) {
        // Qt's reader draws see-through pixels only in a first frame, where a row that a broken
        // interlace writes twice would lose what its first pass drew. A see-through pixel as
        // the first frame makes it draw this one as it draws every later frame.
        control();
        gif.append("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x08\x04", 12);
        const quint32 codes = 0x100u | quint32(frame.transparent) << 9 | 0x101u << 18;
        for (int shift = 0; shift < 32; shift += 8)
            gif += char(codes >> shift & 0xff);
        gif += '\0';
        control();
    }
    gif += char(0x2c);
    AppendWord(gif, 0);
    AppendWord(gif, 0);
    AppendWord(gif, frame.declared.width());
    AppendWord(gif, frame.declared.height());
    gif += char(frame.interlaced ? 0x40 : 0);
    gif += file_.mid(frame.data, frame.dataEnd - frame.data);
    gif += ';';

    QBuffer buffer(&gif);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    reader.setAutoDetectImageFormat(false);
    QImage image;
    if (seeThrough && !reader.read(&image))
        return {};
    image = QImage(); // held, it would make the reader copy its canvas for the next frame
    if (!reader.read(&image) || image.size() != frame.area.size())
        return {};
    if (image.depth() != 32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    return image;
}

QRegion GifAnimation::draw(const Frame& frame) {
    if (frame.area.isEmpty())
        return {};
    if (frame.disposal == 3)
        saved_ = canvas_.copy(frame.area);
    const QImage pixels = decode(frame);
    if (pixels.isNull())
        return {};
    Compose(canvas_, pixels, frame.declared.topLeft(), frame.area);
    return frame.area;
}

QRegion GifAnimation::dispose(const Frame& frame) {
    if (frame.area.isEmpty())
        return {};
    if (frame.disposal == 2) {
        Fill(canvas_, frame.area, frame.background);
        return frame.area;
    }
    if (frame.disposal == 3 && saved_.size() == frame.area.size()) {
        for (int y = 0; y < saved_.height(); ++y)
            std::copy_n(reinterpret_cast<const QRgb*>(saved_.constScanLine(y)), saved_.width(),
                        reinterpret_cast<QRgb*>(canvas_.scanLine(frame.area.top() + y)) +
                            frame.area.left());
        saved_ = QImage();
        return frame.area;
    }
    return {};
}

QRegion GifAnimation::restart() {
    // Only what the frames reach differs from how the first frame left the canvas.
    saved_ = QImage();
    for (const QRect& part : reached_)
        Fill(canvas_, part, fill_);
    draw(frames_.front());
    return reached_;
}

bool GifAnimation::advance(QRegion* changed) {
    if (frames_.size() < 2)
        return false;
    if (current_ + 1 < frames_.size()) {
        QRegion dirty = dispose(frames_[current_]);
        ++current_;
        dirty += draw(frames_[current_]);
        *changed = dirty;
        return true;
    }
    if (repeats_ == 0)
        return false;
    if (repeats_ > 0)
        --repeats_;
    current_ = 0;
    *changed = restart();
    return true;
}

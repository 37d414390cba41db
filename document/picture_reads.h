#pragma once

#include "shown_picture.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

// Reads many picture files at once on the application's pool, as many at a time as there are
// cores. Each distinct file is decoded once and its pixels shared by every picture that shows
// it; files past the layout's decoded cap (kLayoutDecodedLimitBytes, in the order first asked
// for) come back as placeholders that say so. Dropping the object gives up what is not read yet;
// reads under way finish on their own threads and are freed there.
class PictureReads {
public:
    explicit PictureReads(const QStringList& paths);
    ~PictureReads();
    PictureReads(const PictureReads&) = delete;
    PictureReads& operator=(const PictureReads&) = delete;

    // Of the distinct files.
    int count() const;
    int finished() const;
    // Blocks until every file is read.
    void wait();
    // Calls wake on receiver's thread after each file that is read.
    void notify(QObject* receiver, std::function<void()> wake);
    // The pictures in the order of the paths, one for each path asked for, once all are read.
    std::vector<ShownPicture> take();

private:
    struct State;
    std::shared_ptr<State> state_;
};

// Test seam: while set, reads call the reader instead of LoadPicture, on their own threads.
using PictureReader = std::function<DecodedPicture(const QString& path)>;
void SetPictureReaderForTesting(PictureReader reader);
// The reader that reads started now use.
PictureReader CurrentPictureReader();

// What the messages say of a picture past the cap: "图片解码后合计超过每个布局 1024 MB 的上限".
QString DecodedCapPassed();
// The decoded cap of a layout: kLayoutDecodedLimitBytes, unless a test set another.
qint64 LayoutDecodedLimit();
// Test seam: the decoded cap from now on; 0 restores kLayoutDecodedLimitBytes.
void SetLayoutDecodedLimitForTesting(qint64 bytes);

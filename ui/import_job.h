#pragma once

#include "picture_control.h"

#include <QString>
#include <functional>
#include <memory>

class QObject;

// Reads a picture file for an import on a thread of the application's pool. The window may
// stop waiting at any time: a read that nobody takes any more is dropped on its own thread
// and never reaches the window.
class PictureReadJob {
public:
    // Starts reading path; wake then runs on receiver's thread once the picture is in.
    PictureReadJob(const QString& path, QObject* receiver, std::function<void()> wake);
    ~PictureReadJob();
    PictureReadJob(const PictureReadJob&) = delete;
    PictureReadJob& operator=(const PictureReadJob&) = delete;

    bool finished() const;
    // The picture once finished; a failed picture when the reader threw.
    ShownPicture take();

private:
    struct State;
    std::shared_ptr<State> state_;
};

// Test seam: while set, the job calls the reader instead of LoadPicture, on the job's thread.
using PictureReader = std::function<DecodedPicture(const QString& path)>;
void SetPictureReaderForTesting(PictureReader reader);

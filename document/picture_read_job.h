#pragma once

#include "shown_picture.h"

#include <QString>
#include <functional>
#include <memory>

class QObject;

// Reads a picture file again on a thread of the application's pool. The document may stop
// waiting at any time: a read that nobody takes any more is dropped on its own thread and never
// reaches it.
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

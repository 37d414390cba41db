#pragma once

#include "picture_control.h"

#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

// Reads many picture files at once on the application's pool, as many at a time as there are
// cores. Dropping the object gives up what is not read yet; reads under way finish on their own
// threads and are freed there.
class PictureReads {
public:
    explicit PictureReads(const QStringList& paths);
    ~PictureReads();
    PictureReads(const PictureReads&) = delete;
    PictureReads& operator=(const PictureReads&) = delete;

    int count() const;
    int finished() const;
    // Blocks until every file is read.
    void wait();
    // Calls wake on receiver's thread after each file that is read.
    void notify(QObject* receiver, std::function<void()> wake);
    // The pictures in the order of the paths, once all are read.
    std::vector<ShownPicture> take();

private:
    struct State;
    std::shared_ptr<State> state_;
};

// Reads the files while the window goes on painting, with a progress dialog over window after
// half a second; nothing when the user cancels.
std::optional<std::vector<ShownPicture>>
ReadPicturesWithProgress(QWidget* window, const QStringList& paths, const QString& caption);

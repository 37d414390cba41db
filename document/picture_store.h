#pragma once

#include "shown_picture.h"

#include <QObject>
#include <QRegion>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class QTimer;

// The decoded pictures of a document by picture id: those the layout shows, and removed ones
// that a step of the history may still bring back. Animations run here, so that every view of
// the document and its snapshot show the same frame.
class PictureStore : public QObject {
    Q_OBJECT

public:
    explicit PictureStore(QObject* parent = nullptr);
    ~PictureStore() override;

    void add(std::uint64_t id, ShownPicture picture);
    // The file was read again: the picture shown under this id changes.
    void replace(std::uint64_t id, ShownPicture picture);
    // The picture is kept for undo while a step holds it; one that nothing holds goes at the
    // next sweep.
    void remove(std::uint64_t id);
    // Shows a picture that came back with its id, with the decoded picture it had when it was
    // removed (an empty one when none was kept); its size.
    QSize revive(std::uint64_t id);
    void hold(std::uint64_t id, bool held);
    void sweepRemoved();
    std::size_t keptCount() const { return removed_.size(); }

    // The picture shown under id, or none.
    const ShownPicture* find(std::uint64_t id) const;
    // A small picture for lists, made once for each picture shown.
    const QImage& thumbnail(std::uint64_t id);

    // The files that targets give pictures instead of their own, decoded once each, by path;
    // kept until the layout is replaced, so that an undo or a redo finds them. They show their
    // first frame.
    void addVariant(const std::string& path, ShownPicture picture);
    const ShownPicture* variant(const std::string& path) const;
    const std::unordered_map<std::string, ShownPicture>& variants() const { return variants_; }
    void clearVariants() { variants_.clear(); }
    // Copies that share their pixels, for another document.
    std::vector<std::pair<std::string, ShownPicture>> variantCopies() const;

    // Animations advance only while a view shows them; a document for the command line
    // keeps every first frame.
    void setAnimated(bool animated);

signals:
    // The animation moved on: the part of the picture that changed.
    void frameChanged(std::uint64_t id, const QRegion& changed);

private:
    struct Entry;
    void start(Entry& entry);
    void showNextFrame(std::uint64_t id, Entry& entry);

    std::unordered_map<std::uint64_t, std::unique_ptr<Entry>> shown_;
    std::unordered_map<std::uint64_t, std::unique_ptr<Entry>> removed_;
    std::unordered_map<std::uint64_t, int> holds_;
    std::unordered_map<std::string, ShownPicture> variants_;
    bool animated_ = false;
};

/*
 * Keeps each picture id's decoded picture in one of two maps: shown_ while the layout shows it,
 * removed_ after remove() moves it out so a history step can revive it. Each entry owns a
 * single-shot timer that advances its animation while animated_ is set, emitting frameChanged and
 * rearming after every frame. hold() counts holders of an id, and a removed entry goes when its
 * count falls to zero or at a sweep while nothing holds it. Variants are a separate map keyed by
 * path.
 */
#include "picture_store.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

// Held through unique_ptr, so an entry keeps its address while it moves between shown_ and
// removed_ and the timer's captured pointer stays valid.
struct PictureStore::Entry {
    ShownPicture picture;
    QTimer timer;
    QImage thumbnail;
};

PictureStore::PictureStore(QObject* parent) : QObject(parent) {}

PictureStore::~PictureStore() = default;

void PictureStore::start(Entry& entry) {
    // Stopped first so a still picture, a one-frame animation or animated_ off leaves no timer
    // running.
    entry.timer.stop();
    const GifAnimation* animation = entry.picture.animation.get();
    if (animated_ && animation && animation->frameCount() > 1)
        entry.timer.start(animation->delay());
}

void PictureStore::showNextFrame(std::uint64_t id, Entry& entry) {
    QElapsedTimer spent;
    spent.start();
    QRegion changed;
    // When advance reports no new frame, the timer is not restarted and the animation stops there.
    if (!entry.picture.animation || !entry.picture.animation->advance(&changed))
        return;
    emit frameChanged(id, changed);
    // A frame that was slow to compose leaves the window three times as long to itself.
    entry.timer.start(std::max<qint64>(entry.picture.animation->delay(), 3 * spent.elapsed()));
}

void PictureStore::add(std::uint64_t id, ShownPicture picture) {
    auto entry = std::make_unique<Entry>();
    entry->picture = std::move(picture);
    entry->timer.setSingleShot(true);
    Entry* raw = entry.get();
    // The timer is destroyed with its entry, so this lambda never runs on a freed entry.
    connect(&entry->timer, &QTimer::timeout, this, [this, id, raw] { showNextFrame(id, *raw); });
    // An id never stays in both maps at once.
    removed_.erase(id);
    shown_[id] = std::move(entry);
    start(*raw);
}

void PictureStore::replace(std::uint64_t id, ShownPicture picture) {
    const auto found = shown_.find(id);
    if (found == shown_.end())
        return;
    Entry& entry = *found->second;
    entry.timer.stop();
    // Cleared so the next thumbnail() call rebuilds it from the new picture.
    entry.thumbnail = QImage();
    entry.picture = std::move(picture);
    start(entry);
}

void PictureStore::remove(std::uint64_t id) {
    const auto found = shown_.find(id);
    if (found == shown_.end())
        return;
    // A removed picture's timer must not fire frameChanged for an id no longer shown.
    found->second->timer.stop();
    removed_[id] = std::move(found->second);
    shown_.erase(found);
}

QSize PictureStore::revive(std::uint64_t id) {
    if (const auto found = removed_.find(id); found != removed_.end()) {
        std::unique_ptr<Entry> entry = std::move(found->second);
        removed_.erase(found);
        Entry* raw = entry.get();
        shown_[id] = std::move(entry);
        start(*raw);
        return raw->picture.size;
    }
    // With nothing kept, the id shows an empty picture and reports size 0x0.
    add(id, ShownPicture{});
    return {0, 0};
}

void PictureStore::hold(std::uint64_t id, bool held) {
    if (held) {
        ++holds_[id];
        return;
    }
    const auto found = holds_.find(id);
    // Releasing an id that was never held does nothing; after two holds, only the second release
    // drops the kept entry.
    if (found == holds_.end() || --found->second > 0)
        return;
    holds_.erase(found);
    removed_.erase(id);
}

void PictureStore::sweepRemoved() {
    for (auto it = removed_.begin(); it != removed_.end();)
        it = holds_.count(it->first) ? std::next(it) : removed_.erase(it);
}

const ShownPicture* PictureStore::find(std::uint64_t id) const {
    const auto found = shown_.find(id);
    return found == shown_.end() ? nullptr : &found->second->picture;
}

const QImage& PictureStore::thumbnail(std::uint64_t id) {
    static const QImage none;
    const auto found = shown_.find(id);
    if (found == shown_.end())
        return none;
    Entry& entry = *found->second;
    if (entry.thumbnail.isNull()) {
        const QImage& picture = entry.picture.image();
        if (picture.isNull()) {
            // A 1x1 transparent image is not null, so an empty picture is not rebuilt on every
            // call.
            entry.thumbnail = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
            entry.thumbnail.fill(Qt::transparent);
        } else {
            // For example, 64x128 becomes 16x32.
            entry.thumbnail = picture.scaled(32, 32, Qt::KeepAspectRatio, Qt::FastTransformation);
        }
    }
    return entry.thumbnail;
}

void PictureStore::setAnimated(bool animated) {
    if (animated_ == animated)
        return;
    animated_ = animated;
    for (auto& [id, entry] : shown_) {
        // Turning animation on starts each animation at its current frame's delay.
        if (animated_)
            start(*entry);
        else
            entry->timer.stop();
    }
}

void PictureStore::addVariant(const std::string& path, ShownPicture picture) {
    variants_[path] = std::move(picture);
}

const ShownPicture* PictureStore::variant(const std::string& path) const {
    const auto found = variants_.find(path);
    return found == variants_.end() ? nullptr : &found->second;
}

std::vector<std::pair<std::string, ShownPicture>> PictureStore::variantCopies() const {
    std::vector<std::pair<std::string, ShownPicture>> copies;
    copies.reserve(variants_.size());
    for (const auto& [path, picture] : variants_)
        copies.emplace_back(path, picture.copy());
    return copies;
}

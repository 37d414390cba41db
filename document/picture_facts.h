#pragma once

#include <QHash>
#include <QString>
#include <cstdint>

// What a picture's file adds to a JAR and whether a phone can load it, as the budget and the
// checks need it.
struct PictureFacts {
    std::uint64_t bytes = 0;
    bool isPng = false;    // starts with the PNG signature
    bool readable = false; // a regular file that could be opened
};

// Facts of files by path, read again only when a file's size or time changes.
class PictureFactsCache {
public:
    PictureFacts factsOf(const QString& path);

private:
    struct Entry {
        qint64 size = -1;
        qint64 modified = -1;
        PictureFacts facts;
    };
    QHash<QString, Entry> entries_;
};

#pragma once

#include <QString>
#include <atomic>
#include <functional>
#include <string>
#include <vector>

class LayoutState;

// A picture file as the JAR gets it: named by the resource the generated code loads.
struct JarPictureRow {
    QString picture;  // the UI name
    QString fileName; // "<stem>.png" in the chosen folder
    qint64 before = 0;
    qint64 after = 0;
    bool copied = false; // the original was already the smaller
    QString error;       // empty when written
};

// Every named picture of the layout, once per resource, as the smallest lossless PNG, into folder.
// progress is told of each picture done; cancel stops before the next one.
std::vector<JarPictureRow>
ExportJarPictures(const LayoutState& layout, const QString& folder,
                  const std::function<void(int done, int count)>& progress,
                  const std::atomic<bool>* cancel = nullptr);

// A sprite strip and the Java that makes a Sprite of it, for one animated GIF of the layout.
struct SpriteExport {
    QString picture;
    QString stripFile;   // "<stem>_strip.png"
    QString snippetFile; // "<stem>_strip.txt"
    std::string snippet; // UTF-8, CR LF
    QString error;
};

// The strip and the snippet of one picture file; the strip's PNG bytes in strip.
SpriteExport MakeSpriteExport(const QString& uiName, const QString& path, int tickMs,
                              QByteArray* strip);

// Strips and snippets of every animated GIF of the layout, into folder; the snippets in GBK.
std::vector<SpriteExport> ExportSprites(const LayoutState& layout, const QString& folder,
                                        int tickMs = 100);

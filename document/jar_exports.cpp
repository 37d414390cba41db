/*
 * Writes the pictures a layout names into a folder as PNG files for a JAR, and turns its animated
 * GIFs into sprite strips with Java snippets. ExportJarPictures keeps one source per distinct
 * resource stem, then reads, optimizes and writes each on a thread pool, every task filling only
 * its own row. ExportSprites walks the layout serially: it decodes each GIF, builds the strip and
 * snippet through SpriteExportOf, then writes the strip and the GBK snippet. MakeSpriteExport does
 * the same for one file but writes nothing. A failure is reported as translated text in that
 * picture's result, and the other pictures still go on.
 */
#include "jar_exports.h"

#include "file_writer.h"
#include "gbk.h"
#include "layout_state.h"
#include "naming.h"
#include "picture_loader.h"
#include "png_optimizer.h"
#include "qt_file_writer.h"
#include "qt_text.h"
#include "sprite_snippet.h"
#include "sprite_strip.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QThreadPool>
#include <mutex>

namespace {

// A resource name that stays inside the chosen folder.
bool PlainName(const QString& stem) {
    // Rejects an empty stem, any slash, a NUL, "." and "..". A stem such as "a/b" would otherwise
    // write into a subfolder of the chosen one.
    return !stem.isEmpty() && !stem.contains(QLatin1Char('/')) && !stem.contains(QChar(0)) &&
           stem != QLatin1String(".") && stem != QLatin1String("..");
}

// What one task needs: the UI name shown in its row, the file read, and the "<stem>.png" name it
// is written under.
struct Source {
    QString uiName;
    QString path;
    QString fileName;
};

// Each stage that fails stops the row there with error set, keeping whatever it had filled. A file
// that cannot be read keeps before at 0. The original bytes go to OptimizePng so that it can keep
// them when they are already smaller, which row.copied reports.
JarPictureRow Optimize(const Source& source, const QString& folder) {
    JarPictureRow row;
    row.picture = source.uiName;
    row.fileName = source.fileName;
    QByteArray bytes;
    if (!ReadPictureFile(source.path, bytes)) {
        row.error = QCoreApplication::translate("JarExports", "无法读取图片文件");
        return row;
    }
    row.before = bytes.size();
    const DecodedPicture decoded = DecodePicture(bytes, PictureFormatFor(source.path));
    if (!decoded.ok || decoded.image.isNull()) {
        row.error = QCoreApplication::translate("JarExports", "不可识别的图片");
        return row;
    }
    const OptimizedPng png = OptimizePng(decoded.image, bytes, SniffIsPng(bytes));
    if (!png.ok) {
        row.error = QCoreApplication::translate("JarExports", "无法编码为 PNG");
        return row;
    }
    row.after = png.bytes.size();
    row.copied = png.copiedOriginal;
    // WriteFailure's empty result on success matches the row's rule that an empty error means
    // written.
    row.error = WriteFailure(folder + QLatin1Char('/') + source.fileName, png.bytes);
    return row;
}

} // namespace

// rows is sized before any task starts and each task writes only rows[i], so the result keeps the
// layout's order whatever order the threads finish in.
std::vector<JarPictureRow> ExportJarPictures(const LayoutState& layout, const QString& folder,
                                             const std::function<void(int, int)>& progress,
                                             const std::atomic<bool>* cancel) {
    std::vector<Source> sources;
    QSet<QString> resources;
    for (const auto& image : layout.images()) {
        if (image->Hint().empty())
            continue; // not in the generated code, so not in the JAR
        const QString stem = ToQString(StemFromUiName(image->Hint()));
        // The first image with a given stem wins. A later image whose UI name gives the same stem
        // adds no second file.
        if (!PlainName(stem) || resources.contains(stem))
            continue;
        resources.insert(stem);
        sources.push_back(
            {ToQString(image->Hint()), ToQString(image->Path()), stem + QStringLiteral(".png")});
    }
    std::vector<JarPictureRow> rows(sources.size());
    // The mutex guards rows, done and the progress call, so progress runs on pool threads one call
    // at a time, with done rising 1, 2, … count.
    std::mutex mutex;
    int done = 0;
    QThreadPool pool;
    pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
    for (std::size_t i = 0; i < sources.size(); ++i) {
        // The task captures locals by reference, which is why waitForDone must come before the
        // function returns.
        pool.start([&, i] {
            // Cancel is checked only as a task starts: running tasks finish, and a skipped task
            // leaves its row default, with an empty fileName.
            if (cancel && cancel->load())
                return;
            JarPictureRow row = Optimize(sources[i], folder);
            const std::lock_guard lock(mutex);
            rows[i] = std::move(row);
            ++done;
            if (progress)
                progress(done, static_cast<int>(sources.size()));
        });
    }
    pool.waitForDone();
    // Default rows are the skipped ones. For example, with 10 sources, 3 done, 2 running and the
    // rest skipped at cancel, 5 rows are returned.
    if (cancel && cancel->load())
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [](const JarPictureRow& row) { return row.fileName.isEmpty(); }),
                   rows.end());
    return rows;
}

namespace {

// Only the names, so that even a file that cannot be read yields a result showing which files it
// would have written.
SpriteExport NamedSpriteExport(const QString& uiName) {
    SpriteExport result;
    result.picture = uiName;
    const std::string name = ToUtf8(uiName);
    result.stripFile = ToQString(StripFileName(name));
    result.snippetFile = ToQString(StripResource(name)) + QStringLiteral(".txt");
    return result;
}

// The strip and the snippet of a GIF already decoded.
SpriteExport SpriteExportOf(const QString& uiName, const DecodedPicture& decoded, int tickMs,
                            QByteArray* strip) {
    // The strip is a new image, so OptimizePng gets no original bytes to fall back on. The snippet
    // uses the strip's frame size and a frame sequence built from the GIF's delays at tickMs.
    SpriteExport result = NamedSpriteExport(uiName);
    if (!decoded.ok) {
        result.error = QCoreApplication::translate("JarExports", "不可识别的图片");
        return result;
    }
    const SpriteStrip made = MakeSpriteStrip(decoded.animated, decoded.image);
    if (!made.ok) {
        result.error = made.error;
        return result;
    }
    const OptimizedPng png = OptimizePng(made.strip, QByteArray(), false);
    if (!png.ok) {
        result.error = QCoreApplication::translate("JarExports", "无法编码为 PNG");
        return result;
    }
    if (strip)
        *strip = png.bytes;
    const std::string name = ToUtf8(uiName);
    result.snippet = SpriteSnippet(name, StripResource(name), made.frameSize.width(),
                                   made.frameSize.height(), FrameSequence(made.delaysMs, tickMs));
    return result;
}

} // namespace

// Read failure and decode failure both end in a result carrying the names and an error; only
// success fills strip.
SpriteExport MakeSpriteExport(const QString& uiName, const QString& path, int tickMs,
                              QByteArray* strip) {
    QByteArray bytes;
    if (!ReadPictureFile(path, bytes)) {
        SpriteExport result = NamedSpriteExport(uiName);
        result.error = QCoreApplication::translate("JarExports", "无法读取图片文件");
        return result;
    }
    return SpriteExportOf(uiName, DecodePicture(bytes, PictureFormatFor(path)), tickMs, strip);
}

std::vector<SpriteExport> ExportSprites(const LayoutState& layout, const QString& folder,
                                        int tickMs) {
    std::vector<SpriteExport> results;
    QSet<QString> done;
    for (const auto& image : layout.images()) {
        const QString path = ToQString(image->Path());
        // Only named pictures whose path says GIF and whose stem stays in the folder. Files that
        // cannot be read and still GIFs are skipped with no entry.
        if (image->Hint().empty() || PictureFormatFor(path) != "gif" ||
            !PlainName(ToQString(StemFromUiName(image->Hint()))))
            continue;
        if (done.contains(ToQString(StripFileName(image->Hint()))))
            continue;
        QByteArray bytes;
        if (!ReadPictureFile(path, bytes))
            continue;
        const DecodedPicture decoded = DecodePicture(bytes, "gif");
        if (decoded.animated.isEmpty())
            continue; // a still GIF needs no strip
        QByteArray strip;
        SpriteExport result = SpriteExportOf(ToQString(image->Hint()), decoded, tickMs, &strip);
        // Recorded even when the export failed, so a later image with the same strip file is not
        // tried again.
        done.insert(result.stripFile);
        // The snippet is written only after the strip was. A snippet with a character GBK cannot
        // hold is reported rather than written.
        if (result.error.isEmpty())
            result.error = WriteFailure(folder + QLatin1Char('/') + result.stripFile, strip);
        if (result.error.isEmpty()) {
            const GbkResult encoded = EncodeGbk(result.snippet);
            result.error = encoded.ok ? WriteFailure(folder + QLatin1Char('/') + result.snippetFile,
                                                     QByteArray::fromStdString(encoded.bytes))
                                      : QCoreApplication::translate("JarExports",
                                                                    "代码中有 GBK 无法保存的字符");
        }
        results.push_back(std::move(result));
    }
    return results;
}

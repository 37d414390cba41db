#include "device_entries.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

const std::array<QLatin1StringView, kCapabilities> kCapabilityNames{
    QLatin1StringView("ScreenSize"),        QLatin1StringView("CanvasSize"),
    QLatin1StringView("FullCanvasSize"),    QLatin1StringView("MaxJarSize"),
    QLatin1StringView("HeapSize"),          QLatin1StringView("key.up"),
    QLatin1StringView("key.down"),          QLatin1StringView("key.left"),
    QLatin1StringView("key.right"),         QLatin1StringView("key.LeftSoftKey"),
    QLatin1StringView("key.MiddleSoftKey"), QLatin1StringView("key.RightSoftKey")};

namespace {

QString U(const char8_t* text) {
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

// How many entries are read between two looks at the cancel flag.
constexpr int kEntriesPerLook = 256;

QString XmlError(const QXmlStreamReader& xml) {
    return xml.error() == QXmlStreamReader::PrematureEndOfDocumentError
               ? U(u8"文件在此处意外结束，缺少结尾的标记")
               : U(u8"不是格式正确的 XML");
}

// Equal values share one string: a large database repeats a few sizes many thousand times.
class Values {
public:
    QString shared(QStringView text) {
        const auto found = values_.constFind(text.toString());
        if (found != values_.cend())
            return *found;
        const QString value = text.toString();
        values_.insert(value, value);
        return value;
    }

private:
    QHash<QString, QString> values_;
};

Entry ReadEntry(QXmlStreamReader& xml, bool device, Values& values) {
    Entry entry;
    while (xml.readNextStartElement()) {
        const QStringView element = xml.name();
        if (element == (device ? QLatin1StringView("identifier") : QLatin1StringView("name"))) {
            entry.names = SplitNames(xml.readElementText(QXmlStreamReader::SkipChildElements));
        } else if (element == QLatin1StringView("parent")) {
            entry.parent = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        } else if (element == QLatin1StringView("groups")) {
            entry.groups = SplitNames(xml.readElementText(QXmlStreamReader::SkipChildElements));
        } else if (element == QLatin1StringView("capability")) {
            const QXmlStreamAttributes attributes = xml.attributes();
            const QStringView name = attributes.value(QLatin1StringView("name")).trimmed();
            for (int c = 0; c < kCapabilities; ++c)
                if (name.compare(kCapabilityNames[c], Qt::CaseInsensitive) == 0)
                    entry.capabilities[c] =
                        values.shared(attributes.value(QLatin1StringView("value")).trimmed());
            xml.skipCurrentElement();
        } else {
            xml.skipCurrentElement();
        }
    }
    return entry;
}

// A descriptor closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// Opens path for reading when it is a regular file. A named pipe in its place would wait for a
// writer forever: the open does not wait, and what was opened is judged, not the name.
QString OpenRegular(const QString& path, QFile& file) {
    const QByteArray name = QFile::encodeName(path);
    Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    struct stat opened {};
    if (::fstat(fd.get(), &opened) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    if (!S_ISREG(opened.st_mode))
        return U(u8"不是普通文件");
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0)
        ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    if (!file.open(fd.get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return file.errorString();
    fd.release();
    return {};
}

bool Cancelled(const std::atomic_bool* cancel) {
    return cancel && cancel->load(std::memory_order_relaxed);
}

} // namespace

QStringList SplitNames(QStringView text) {
    QStringList names;
    for (const QStringView name : text.split(u','))
        if (!name.trimmed().isEmpty())
            names << name.trimmed().toString();
    return names;
}

EntryFile ReadEntries(const QString& folder, const QString& fileName, QLatin1StringView element,
                      bool required, const std::atomic_bool* cancel) {
    EntryFile read;
    const QString path = QDir(folder).filePath(fileName);
    struct stat named {};
    if (::lstat(QFile::encodeName(path).constData(), &named) != 0 && errno == ENOENT) {
        if (required)
            read.error = U(u8"缺少 ") + fileName;
        return read;
    }
    QFile file;
    if (const QString why = OpenRegular(path, file); !why.isEmpty()) {
        read.error = U(u8"无法读取 ") + fileName + U(u8"：") + why;
        return read;
    }
    QXmlStreamReader xml(&file);
    const bool device = element == QLatin1StringView("device");
    Values values;
    int sinceLook = 0;
    // The declarations come before the root; an external one is never fetched.
    while (!xml.atEnd() && !xml.isStartElement()) {
        if (xml.readNext() == QXmlStreamReader::DTD)
            for (const QXmlStreamEntityDeclaration& entity : xml.entityDeclarations())
                if (!entity.systemId().isEmpty() || !entity.publicId().isEmpty())
                    read.externalEntities << entity.name().toString();
    }
    if (xml.isStartElement()) {
        while (xml.readNextStartElement()) {
            if (++sinceLook == kEntriesPerLook) {
                sinceLook = 0;
                if (Cancelled(cancel)) {
                    read.cancelled = true;
                    read.entries.clear();
                    return read;
                }
            }
            if (xml.name() == element)
                read.entries.push_back(ReadEntry(xml, device, values));
            else
                xml.skipCurrentElement();
        }
    }
    // What follows the root must be well-formed too.
    while (!xml.atEnd() && !xml.hasError())
        xml.readNext();
    if (xml.hasError()) {
        read.error = fileName + U(u8" 第 ") + QString::number(xml.lineNumber()) + U(u8" 行第 ") +
                     QString::number(xml.columnNumber() + 1) + U(u8" 列：") + XmlError(xml);
        read.entries.clear();
    }
    return read;
}

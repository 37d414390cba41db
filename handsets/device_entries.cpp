/*
 * Reads one XML file of a device database into a list of entries, each a device, group or vendor
 * with its names, parent, groups and recognised capabilities. ReadEntries first checks the path
 * with lstat and opens it through OpenRegular, so only a regular file is read. It then records the
 * externally declared entities from the DTD and walks the root's children, handing each one named
 * element to ReadEntry. One Values pool per call makes equal capability values share a single
 * string. The cancel flag is polled every kEntriesPerLook children, and an XML error anywhere in
 * the document, even after the root, drops every entry and reports file, line and column.
 */
#include "device_entries.h"

#include "regular_file.h"
#include "system_reason.h"
#include "translation.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <cerrno>
#include <sys/stat.h>
#include <utility>

// The order must follow the Capability enum, since ReadEntry stores the value of the name at index
// c in capabilities[c]; names are matched ignoring case.
const std::array<QLatin1StringView, kCapabilities> kCapabilityNames{
    QLatin1StringView("ScreenSize"),        QLatin1StringView("CanvasSize"),
    QLatin1StringView("FullCanvasSize"),    QLatin1StringView("MaxJarSize"),
    QLatin1StringView("HeapSize"),          QLatin1StringView("key.up"),
    QLatin1StringView("key.down"),          QLatin1StringView("key.left"),
    QLatin1StringView("key.right"),         QLatin1StringView("key.LeftSoftKey"),
    QLatin1StringView("key.MiddleSoftKey"), QLatin1StringView("key.RightSoftKey")};

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// How many entries are read between two looks at the cancel flag.
constexpr int kEntriesPerLook = 256;

// A document cut off before its end gets its own message; every other error the reader reports
// gets the general one.
QString XmlError(const QXmlStreamReader& xml) {
    return xml.error() == QXmlStreamReader::PrematureEndOfDocumentError
               ? Q(Tr("DeviceEntries", "文件在此处意外结束，缺少结尾的标记"))
               : Q(Tr("DeviceEntries", "不是格式正确的 XML"));
}

// Equal values share one string: a large database repeats a few sizes many thousand times.
class Values {
public:
    // On a hit the stored string is returned instead of a new one. The lookup still builds a
    // temporary key from text, even on a hit.
    QString shared(QStringView text) {
        const auto found = values_.constFind(text.toString());
        if (found != values_.cend())
            return *found;
        const QString value = text.toString();
        values_.insert(value, value);
        return value;
    }

private:
    // Key and value hold the same text; the value is what callers get back.
    QHash<QString, QString> values_;
};

// Reads the children of the entry element the reader stands on, and stops on that entry's end tag.
// A device's names come from identifier, any other entry's names from name. A capability is kept
// only when its trimmed name attribute matches a kCapabilityNames entry; its trimmed value
// attribute is stored even when empty. A later element of the same kind overwrites an earlier one.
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
            // A capability is read from its attributes alone, so its content is skipped to keep
            // readNextStartElement on the entry's children.
            xml.skipCurrentElement();
        } else {
            xml.skipCurrentElement();
        }
    }
    return entry;
}

// Opens path for reading when it is a regular file; a named pipe in its place would wait for a
// writer forever. Empty when it is open, else why not.
QString OpenRegular(const QString& path, QFile& file) {
    RegularFile opened = OpenRegularFile(QFile::encodeName(path).constData());
    if (opened.notRegular)
        return Q(Tr("DeviceEntries", "不是普通文件"));
    if (!opened.descriptor.valid())
        return QString::fromStdString(SystemReason(opened.error));
    // The QFile takes the descriptor only once open succeeds, and with AutoCloseHandle it closes
    // the descriptor itself. The wrapper is therefore released only afterwards.
    if (!file.open(opened.descriptor.get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return Q(Tr("DeviceEntries", "无法打开（%1）")).arg(file.errorString());
    opened.descriptor.release();
    return {};
}

// A null pointer means the read cannot be cancelled. A relaxed load is enough, because the flag
// only asks the loop to stop and guards no other data.
bool Cancelled(const std::atomic_bool* cancel) {
    return cancel && cancel->load(std::memory_order_relaxed);
}

} // namespace

// For example, " a, ,b " gives ["a", "b"]. A comma can never be part of a name.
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
    // Only a path that does not exist counts as missing. Any other lstat failure falls through to
    // OpenRegular, which gives its own reason. A missing file that is not required yields an empty
    // result with no error.
    if (::lstat(QFile::encodeName(path).constData(), &named) != 0 && errno == ENOENT) {
        if (required)
            read.error = Q(Tr("DeviceEntries", "缺少 %1")).arg(fileName);
        return read;
    }
    QFile file;
    if (const QString why = OpenRegular(path, file); !why.isEmpty()) {
        read.error = Q(Tr("DeviceEntries", "无法读取 %1：%2")).arg(fileName, why);
        return read;
    }
    QXmlStreamReader xml(&file);
    const bool device = element == QLatin1StringView("device");
    Values values;
    int sinceLook = 0;
    // The declarations come before the root; an external one is never fetched.
    while (!xml.atEnd() && !xml.isStartElement()) {
        // The names of entities declared with a system or public id are recorded, so the caller
        // can tell that their text is absent from what was read.
        if (xml.readNext() == QXmlStreamReader::DTD)
            for (const QXmlStreamEntityDeclaration& entity : xml.entityDeclarations())
                if (!entity.systemId().isEmpty() || !entity.publicId().isEmpty())
                    read.externalEntities << entity.name().toString();
    }
    // A document with no root element goes straight to the check for trailing errors.
    if (xml.isStartElement()) {
        while (xml.readNextStartElement()) {
            // Every child of the root is counted, matching or not, so a file of skipped elements
            // still polls the flag: with 256 per look, the check runs before the 256th, 512th, ...
            // child. Cancelling clears the entries read so far, so the caller never gets half a
            // file.
            if (++sinceLook == kEntriesPerLook) {
                sinceLook = 0;
                if (Cancelled(cancel)) {
                    read.cancelled = true;
                    read.entries.clear();
                    return read;
                }
            }
            // Children with any other name are skipped whole, together with their content.
            if (xml.name() == element)
                read.entries.push_back(ReadEntry(xml, device, values));
            else
                xml.skipCurrentElement();
        }
    }
    // What follows the root must be well-formed too.
    while (!xml.atEnd() && !xml.hasError())
        xml.readNext();
    // columnNumber counts from zero and lineNumber from one, so the column gets 1 added to match.
    // The entries are cleared so that a malformed file yields none.
    if (xml.hasError()) {
        read.error = Q(Tr("DeviceEntries", "%1 第 %2 行第 %3 列：%4"))
                         .arg(fileName, QString::number(xml.lineNumber()),
                              QString::number(xml.columnNumber() + 1), XmlError(xml));
        read.entries.clear();
    }
    return read;
}

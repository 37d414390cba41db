#include "device_database.h"

#include "handset_values.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>

// Where a device's value comes from, first to last:
//   1. the device's own capability;
//   2. its parent device's own, then that one's parent's, on up the chain;
//   3. the device's own groups in the order it lists them, each group with its parent chain
//      before the next group (the parents' groups are not asked: the groups are the device's);
//   4. its vendor, the identifier's text before "/".
// The first that gives the capability decides, even with an empty value: a group can blank what
// its parent sets.

namespace {

QString U(const char8_t* text) {
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

enum Capability { kScreen, kCanvas, kFullCanvas, kJar, kHeap, kCapabilities };
constexpr std::array<QLatin1StringView, kCapabilities> kCapabilityNames{
    QLatin1StringView("ScreenSize"), QLatin1StringView("CanvasSize"),
    QLatin1StringView("FullCanvasSize"), QLatin1StringView("MaxJarSize"),
    QLatin1StringView("HeapSize")};

// A capability given, with its value as written (blanks trimmed), or not given at all.
using Capabilities = std::array<std::optional<QString>, kCapabilities>;

// A device, group or vendor as its file writes it.
struct Entry {
    QStringList names; // a device's identifiers; a group's or vendor's one name
    QString parent;
    QStringList groups;
    Capabilities capabilities;
};

struct EntryFile {
    QString error;
    std::vector<Entry> entries;
};

QStringList Split(QStringView text, bool atBlanks) {
    QStringList names;
    QString name;
    for (const QChar c : text) {
        if (c == u',' || (atBlanks && c.isSpace())) {
            if (!name.trimmed().isEmpty())
                names << name.trimmed();
            name.clear();
        } else {
            name += c;
        }
    }
    if (!name.trimmed().isEmpty())
        names << name.trimmed();
    return names;
}

QString XmlError(const QXmlStreamReader& xml) {
    return xml.error() == QXmlStreamReader::PrematureEndOfDocumentError
               ? U(u8"文件在此处意外结束，缺少结尾的标记")
               : U(u8"不是格式正确的 XML");
}

Entry ReadEntry(QXmlStreamReader& xml, bool device) {
    Entry entry;
    while (xml.readNextStartElement()) {
        const QStringView element = xml.name();
        if (element == (device ? QLatin1StringView("identifier") : QLatin1StringView("name"))) {
            const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements);
            entry.names = Split(text, device);
        } else if (element == QLatin1StringView("parent")) {
            entry.parent = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        } else if (device && element == QLatin1StringView("groups")) {
            entry.groups = Split(xml.readElementText(QXmlStreamReader::SkipChildElements), false);
        } else if (element == QLatin1StringView("capability")) {
            const QXmlStreamAttributes attributes = xml.attributes();
            const QStringView name = attributes.value(QLatin1StringView("name")).trimmed();
            for (int c = 0; c < kCapabilities; ++c)
                if (name.compare(kCapabilityNames[c], Qt::CaseInsensitive) == 0)
                    entry.capabilities[c] =
                        attributes.value(QLatin1StringView("value")).trimmed().toString();
            xml.skipCurrentElement();
        } else {
            xml.skipCurrentElement();
        }
    }
    return entry;
}

// The entries of one file: the root's children named element, whatever the root is named.
EntryFile ReadEntries(const QString& folder, const QString& fileName, QLatin1StringView element,
                      bool required) {
    EntryFile read;
    QFile file(QDir(folder).filePath(fileName));
    if (!file.exists()) {
        if (required)
            read.error = U(u8"缺少 ") + fileName;
        return read;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        read.error = U(u8"无法读取 ") + fileName + U(u8"：") + file.errorString();
        return read;
    }
    QXmlStreamReader xml(&file);
    const bool device = element == QLatin1StringView("device");
    if (xml.readNextStartElement()) {
        while (xml.readNextStartElement()) {
            if (xml.name() == element)
                read.entries.push_back(ReadEntry(xml, device));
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

QHash<QString, int> IndexByName(const std::vector<Entry>& entries) {
    QHash<QString, int> index;
    for (int i = 0; i < static_cast<int>(entries.size()); ++i)
        for (const QString& name : entries[i].names)
            if (!index.contains(name))
                index.insert(name, i);
    return index;
}

std::string Std(const QString& text) {
    return text.toStdString();
}

// The capabilities of every entry as its parent chain resolves them: its own, else its
// parent's, on up. Walked without recursion and each entry once, so that long chains cost no
// stack and no square; an entry on a loop walks the loop once from itself, and the loop is told.
std::vector<Capabilities> ResolveChains(const std::vector<Entry>& entries,
                                        const std::vector<int>& parents, DeviceWarning::Kind kind,
                                        std::vector<DeviceWarning>& warnings) {
    const std::size_t count = entries.size();
    std::vector<Capabilities> resolved(count);
    enum class State { New, Walking, Done };
    std::vector<State> states(count, State::New);
    const auto inherit = [](Capabilities own, const Capabilities& parent) {
        for (int c = 0; c < kCapabilities; ++c)
            if (!own[c])
                own[c] = parent[c];
        return own;
    };
    std::vector<int> walk;
    for (std::size_t start = 0; start < count; ++start) {
        walk.clear();
        int at = static_cast<int>(start);
        while (at >= 0 && states[at] == State::New) {
            states[at] = State::Walking;
            walk.push_back(at);
            at = parents[at];
        }
        std::size_t resolvedFrom = walk.size(); // walk[resolvedFrom..] are resolved
        if (at >= 0 && states[at] == State::Walking) {
            const auto first = std::find(walk.begin(), walk.end(), at);
            const std::vector<int> loop(first, walk.end());
            DeviceWarning warning{kind, Std(entries[at].names.front()), {}, {}, {}};
            for (const int member : loop)
                warning.loop.push_back(Std(entries[member].names.front()));
            warning.loop.push_back(warning.name);
            warnings.push_back(std::move(warning));
            for (std::size_t i = 0; i < loop.size(); ++i) {
                Capabilities capabilities = entries[loop[i]].capabilities;
                for (std::size_t step = 1; step < loop.size(); ++step)
                    capabilities =
                        inherit(capabilities, entries[loop[(i + step) % loop.size()]].capabilities);
                resolved[loop[i]] = capabilities;
                states[loop[i]] = State::Done;
            }
            resolvedFrom = static_cast<std::size_t>(first - walk.begin());
        }
        for (std::size_t i = resolvedFrom; i-- > 0;) {
            const int entry = walk[i];
            const int parent = parents[entry];
            resolved[entry] = parent >= 0 ? inherit(entries[entry].capabilities, resolved[parent])
                                          : entries[entry].capabilities;
            states[entry] = State::Done;
        }
    }
    return resolved;
}

// Each entry's parent by index, -1 for none; a parent no entry is named is told and left out.
std::vector<int> Parents(const std::vector<Entry>& entries, const QHash<QString, int>& index,
                         std::vector<DeviceWarning>& warnings) {
    std::vector<int> parents;
    parents.reserve(entries.size());
    for (const Entry& entry : entries) {
        const int parent = entry.parent.isEmpty() ? -1 : index.value(entry.parent, -1);
        if (!entry.parent.isEmpty() && parent < 0)
            warnings.push_back({DeviceWarning::Kind::UnknownParent,
                                Std(entry.names.front()),
                                {},
                                Std(entry.parent),
                                {}});
        parents.push_back(parent);
    }
    return parents;
}

template <typename T>
std::optional<T> Read(ReadValue<T> (*read)(std::string_view), const std::optional<QString>& text,
                      const std::string& device, int capability,
                      std::vector<DeviceWarning>& warnings) {
    if (!text || text->isEmpty())
        return std::nullopt;
    const std::string written = Std(*text);
    const ReadValue<T> value = read(written);
    if (!value.readable) {
        const std::string name = Std(QString(kCapabilityNames[capability]));
        warnings.push_back({DeviceWarning::Kind::UnreadableValue, device, name, written, {}});
    }
    return value.value;
}

void DropNameless(std::vector<Entry>& entries) {
    std::erase_if(entries, [](const Entry& entry) { return entry.names.isEmpty(); });
}

} // namespace

DeviceDatabase ImportDeviceDatabase(const QString& folder) {
    DeviceDatabase database;
    if (!QFileInfo(folder).isDir()) {
        database.error = U(u8"文件夹不存在");
        return database;
    }
    EntryFile devices =
        ReadEntries(folder, QStringLiteral("devices.xml"), QLatin1StringView("device"), true);
    EntryFile groups =
        ReadEntries(folder, QStringLiteral("groups.xml"), QLatin1StringView("group"), true);
    EntryFile vendors =
        ReadEntries(folder, QStringLiteral("vendors.xml"), QLatin1StringView("vendor"), false);
    for (const EntryFile* file : {&devices, &groups, &vendors}) {
        if (!file->error.isEmpty()) {
            database.error = file->error;
            return database;
        }
    }
    DropNameless(devices.entries);
    DropNameless(groups.entries);
    DropNameless(vendors.entries);

    std::vector<DeviceWarning>& warnings = database.warnings;
    const QHash<QString, int> deviceIndex = IndexByName(devices.entries);
    const QHash<QString, int> groupIndex = IndexByName(groups.entries);
    const QHash<QString, int> vendorIndex = IndexByName(vendors.entries);
    const std::vector<int> deviceParents = Parents(devices.entries, deviceIndex, warnings);
    const std::vector<int> groupParents = Parents(groups.entries, groupIndex, warnings);
    const std::vector<Capabilities> deviceChains =
        ResolveChains(devices.entries, deviceParents, DeviceWarning::Kind::DeviceLoop, warnings);
    const std::vector<Capabilities> groupChains =
        ResolveChains(groups.entries, groupParents, DeviceWarning::Kind::GroupLoop, warnings);

    database.handsets.reserve(devices.entries.size());
    for (std::size_t d = 0; d < devices.entries.size(); ++d) {
        const Entry& device = devices.entries[d];
        const std::string id = Std(device.names.front());
        Capabilities values = deviceChains[d];
        std::vector<const Capabilities*> fallbacks;
        for (const QString& name : device.groups) {
            const int group = groupIndex.value(name, -1);
            if (group >= 0)
                fallbacks.push_back(&groupChains[group]);
            else
                warnings.push_back({DeviceWarning::Kind::UnknownGroup, id, {}, Std(name), {}});
        }
        const qsizetype slash = device.names.front().indexOf(u'/');
        const int vendor = slash > 0 ? vendorIndex.value(device.names.front().left(slash), -1) : -1;
        if (vendor >= 0)
            fallbacks.push_back(&vendors.entries[vendor].capabilities);
        for (const Capabilities* fallback : fallbacks)
            for (int c = 0; c < kCapabilities; ++c)
                if (!values[c])
                    values[c] = (*fallback)[c];

        Handset handset;
        handset.id = id;
        for (qsizetype i = 1; i < device.names.size(); ++i)
            handset.aliases.push_back(Std(device.names[i]));
        handset.screen = Read(ReadPixelSize, values[kScreen], id, kScreen, warnings);
        handset.canvas = Read(ReadPixelSize, values[kCanvas], id, kCanvas, warnings);
        handset.fullCanvas = Read(ReadPixelSize, values[kFullCanvas], id, kFullCanvas, warnings);
        handset.jarBytes = Read(ReadByteCount, values[kJar], id, kJar, warnings);
        handset.heapBytes = Read(ReadByteCount, values[kHeap], id, kHeap, warnings);
        if (!handset.screen && !handset.canvas && !handset.fullCanvas)
            warnings.push_back({DeviceWarning::Kind::WithoutSize, id, {}, {}, {}});
        database.handsets.push_back(std::move(handset));
    }
    return database;
}

QString WarningText(const DeviceWarning& warning) {
    const QString name = QString::fromStdString(warning.name);
    const QString value = QString::fromStdString(warning.value);
    QStringList loop;
    for (const std::string& member : warning.loop)
        loop << QString::fromStdString(member);
    switch (warning.kind) {
    case DeviceWarning::Kind::UnreadableValue:
        return U(u8"设备“") + name + U(u8"”的 ") + QString::fromStdString(warning.capability) +
               U(u8" 无法读取：“") + value + U(u8"”，按未知处理");
    case DeviceWarning::Kind::WithoutSize:
        return U(u8"设备“") + name + U(u8"”没有已知的屏幕或画布尺寸，不能作为目标手机");
    case DeviceWarning::Kind::DeviceLoop:
        return U(u8"设备的上级形成循环：") + loop.join(U(u8" → ")) + U(u8"，在循环处停止继承");
    case DeviceWarning::Kind::GroupLoop:
        return U(u8"分组的上级形成循环：") + loop.join(U(u8" → ")) + U(u8"，在循环处停止继承");
    case DeviceWarning::Kind::UnknownParent:
        return U(u8"“") + name + U(u8"”的上级“") + value + U(u8"”没有定义，已忽略");
    case DeviceWarning::Kind::UnknownGroup:
        return U(u8"设备“") + name + U(u8"”的分组“") + value + U(u8"”没有定义，已忽略");
    }
    return {};
}

/*
 * Builds handsets from J2ME Polish style devices.xml, groups.xml and vendors.xml. Each value is
 * resolved as an array of pointers, one slot per value, each pointing to the capability text that
 * provides it. Fill sets only empty slots, so the order of the calls gives the priority: the
 * device's own values, its vendor's (already filled from the vendor's groups), its groups'
 * (already filled up their parent chains), and last its parent device chain through ResolveChains.
 * Each identifier becomes a node and gets its own slots; the identifiers of one device whose
 * values come out equal are merged into one handset with aliases. Warnings are gathered in a fixed
 * order, and WarningText turns each one into a line for the user.
 */
#include "device_database.h"

#include "device_entries.h"
#include "handset_values.h"
#include "translation.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

std::string Std(const QString& text) {
    return text.toStdString();
}

// What a build defines, slot by slot: each size as given (an empty one too), the width and
// height variables of each size (set only by a size that reads as one), the byte counts. A slot
// is filled by the first source that gives it, so that an empty size hides the sizes of later
// sources but not their variables.
enum Slot {
    kScreenSize,
    kCanvasSize,
    kFullCanvasSize,
    kScreenVariables,
    kCanvasVariables,
    kFullCanvasVariables,
    kJarSlot,
    kHeapSlot,
    kFirstKeySlot,
    // 8 slots for sizes, variables and byte counts, plus one per key capability.
    kSlots = kFirstKeySlot + kKeyCapabilities
};
// 3, the distance from a size slot to the variables slot of the same size. SlotsOf and HandsetOf
// use a size's capability index directly as its slot index.
constexpr int kVariablesOf = kScreenVariables - kScreenSize;

// Each slot's text in the entry that gives it; null where no source has given it yet.
using Slots = std::array<const QString*, kSlots>;

ReadValue<PixelSize> PixelSizeOf(const QString& text) {
    return ReadPixelSize(Std(text));
}

// The slots point into given, so the Entry must not be moved or erased while its Slots are in use.
// Example: an empty own screen size fills kScreenSize but not kScreenVariables, so a group's
// readable screen size can still fill the variables later.
Slots SlotsOf(const Capabilities& given) {
    Slots filled{};
    for (const int size : {kScreen, kCanvas, kFullCanvas}) {
        if (!given[size])
            continue;
        filled[size] = &*given[size];
        if (PixelSizeOf(*given[size]).readable)
            filled[size + kVariablesOf] = &*given[size];
    }
    if (given[kJar])
        filled[kJarSlot] = &*given[kJar];
    if (given[kHeap])
        filled[kHeapSlot] = &*given[kHeap];
    for (int key = 0; key < kKeyCapabilities; ++key)
        if (given[kFirstKey + key])
            filled[kFirstKeySlot + key] = &*given[kFirstKey + key];
    return filled;
}

// Only null slots are filled, so calling Fill in order of priority keeps the first source for each
// slot.
void Fill(Slots& filled, const Slots& from) {
    for (int s = 0; s < kSlots; ++s)
        if (!filled[s])
            filled[s] = from[s];
}

struct Chains {
    std::vector<bool> onLoop;
    std::vector<DeviceWarning> loops;
};

// Fills each entry's filled from its parent's, that one's from its parent's, on up. Walked
// without recursion and each entry once, so that long chains cost no stack and no square. On a
// loop each member takes, slot by slot, the first member from itself on round the loop that
// gives it, found in two passes round the loop; the loop is told once.
Chains ResolveChains(std::vector<Slots>& filled, const std::vector<int>& parents,
                     const std::vector<QString>& names, DeviceWarning::Kind kind) {
    const std::size_t count = filled.size();
    Chains chains;
    chains.onLoop.assign(count, false);
    enum class State : unsigned char { New, Walking, Done };
    std::vector<State> states(count, State::New);
    std::vector<int> walk;
    std::vector<const QString*> round;
    for (std::size_t start = 0; start < count; ++start) {
        walk.clear();
        int at = static_cast<int>(start);
        // Walks up the parent links until it reaches no parent or a node that is not New; every
        // node passed is marked Walking.
        while (at >= 0 && states[at] == State::New) {
            states[at] = State::Walking;
            walk.push_back(at);
            at = parents[at];
        }
        std::size_t resolvedFrom = walk.size(); // walk[resolvedFrom..] are resolved
        // A Walking node can only be in the current walk, so reaching one means the walk has
        // closed a loop that starts at that node.
        if (at >= 0 && states[at] == State::Walking) {
            const auto first = std::find(walk.begin(), walk.end(), at);
            const std::size_t length = static_cast<std::size_t>(walk.end() - first);
            DeviceWarning warning{kind, Std(names[at]), {}, {}, {}};
            for (auto member = first; member != walk.end(); ++member)
                warning.loop.push_back(Std(names[*member]));
            // The entry point is repeated at the end, so the loop reads as a closed chain.
            warning.loop.push_back(warning.name);
            chains.loops.push_back(std::move(warning));
            round.resize(length);
            for (int s = 0; s < kSlots; ++s) {
                const QString* next = nullptr;
                // Goes backward twice round the loop, so next holds the nearest giver from k
                // onward in cyclic order. Example loop A→B→C where only C gives: k=5..3 sets
                // next=C, then round[2], round[1] and round[0] all get C.
                for (std::size_t k = 2 * length; k-- > 0;) {
                    const int member = first[k % length];
                    if (filled[member][s])
                        next = filled[member][s];
                    if (k < length)
                        round[k] = next;
                }
                for (std::size_t k = 0; k < length; ++k)
                    filled[first[k]][s] = round[k];
            }
            for (auto member = first; member != walk.end(); ++member) {
                states[*member] = State::Done;
                chains.onLoop[*member] = true;
            }
            // The walk entries before the loop inherit from it through the backward fill below.
            resolvedFrom = static_cast<std::size_t>(first - walk.begin());
        }
        // Fills from the top of the walk down, so each parent is complete before its child copies
        // it. Example: for walk [A,B,C], C is filled from its finished parent, then B from C, then
        // A from B.
        for (std::size_t i = resolvedFrom; i-- > 0;) {
            const int entry = walk[i];
            if (parents[entry] >= 0)
                Fill(filled[entry], filled[parents[entry]]);
            states[entry] = State::Done;
        }
    }
    return chains;
}

// The first entry with a name keeps it. Group and vendor names match case-sensitively, unlike
// device identifiers.
QHash<QString, int> IndexByName(const std::vector<Entry>& entries) {
    QHash<QString, int> index;
    for (int i = 0; i < static_cast<int>(entries.size()); ++i)
        for (const QString& name : entries[i].names)
            if (!index.contains(name))
                index.insert(name, i);
    return index;
}

// After this, names.front() exists for every entry; the warnings and nodes below rely on it.
void DropNameless(std::vector<Entry>& entries) {
    std::erase_if(entries, [](const Entry& entry) { return entry.names.isEmpty(); });
}

// The filled of each group's chain, filled in place; the group parents' warnings and the loops.
struct Groups {
    QHash<QString, int> index;
    std::vector<Slots> filled;
    std::vector<DeviceWarning> parentWarnings;
    std::vector<DeviceWarning> loops;
};

Groups ResolveGroups(const std::vector<Entry>& entries) {
    Groups groups;
    groups.index = IndexByName(entries);
    std::vector<int> parents;
    std::vector<QString> names;
    for (const Entry& entry : entries) {
        // A parent that is missing or unknown becomes -1, so the chain ends at this group.
        const int parent = entry.parent.isEmpty() ? -1 : groups.index.value(entry.parent, -1);
        if (!entry.parent.isEmpty() && parent < 0)
            groups.parentWarnings.push_back({DeviceWarning::Kind::UnknownParent,
                                             Std(entry.names.front()),
                                             {},
                                             Std(entry.parent),
                                             {}});
        parents.push_back(parent);
        names.push_back(entry.names.front());
        groups.filled.push_back(SlotsOf(entry.capabilities));
    }
    groups.loops =
        ResolveChains(groups.filled, parents, names, DeviceWarning::Kind::GroupLoop).loops;
    return groups;
}

// Fills filled from the named groups' chains in order; the names no group has.
QStringList FillFromGroups(Slots& filled, const QStringList& names, const Groups& groups) {
    QStringList unknown;
    for (const QString& name : names) {
        const int group = groups.index.value(name, -1);
        if (group >= 0)
            Fill(filled, groups.filled[group]);
        else
            unknown << name;
    }
    return unknown;
}

template <typename T>
std::optional<T> ValueOf(ReadValue<T> (*read)(std::string_view), const QString* text,
                         const std::string& device, int capability,
                         std::vector<DeviceWarning>& warnings) {
    // A missing or empty text gives nullopt with no warning. An empty size therefore hides later
    // sizes without a message.
    if (!text || text->isEmpty())
        return std::nullopt;
    const std::string written = Std(*text);
    const ReadValue<T> value = read(written);
    if (!value.readable)
        warnings.push_back({DeviceWarning::Kind::UnreadableValue,
                            device,
                            Std(QString(kCapabilityNames[capability])),
                            written,
                            {}});
    // The reader's value is returned even when it could not read the text; the warning is the only
    // difference.
    return value.value;
}

// The keys of the key capabilities, in their order: GameKeyTable's keys that have one.
std::array<GameKey, kKeyCapabilities> KeysOfCapabilities() {
    // At most kKeyCapabilities table entries may carry a capability, or at goes out of range.
    // Their order must match the key slots after kFirstKey.
    std::array<GameKey, kKeyCapabilities> keys{};
    int at = 0;
    for (const GameKeyInfo& info : GameKeyTable())
        if (info.capability)
            keys[at++] = info.key;
    return keys;
}

// The handset's values from its filled; unreadable values are told as the device's.
Handset HandsetOf(const QString& name, const Slots& filled, std::vector<DeviceWarning>& warnings) {
    Handset handset;
    handset.id = Std(name);
    std::optional<PixelSize>* sizes[] = {&handset.screen, &handset.canvas, &handset.fullCanvas};
    bool* fromVariables[] = {&handset.fromVariables.screen, &handset.fromVariables.canvas,
                             &handset.fromVariables.fullCanvas};
    for (const int size : {kScreen, kCanvas, kFullCanvas}) {
        // The result is discarded: this call only warns about the size text as given. The value
        // itself comes from the variables slot.
        ValueOf(ReadPixelSize, filled[size], handset.id, size, warnings);
        const QString* variables = filled[size + kVariablesOf];
        if (!variables)
            continue;
        *sizes[size] = PixelSizeOf(*variables).value;
        *fromVariables[size] = filled[size] != variables;
    }
    handset.jarBytes = ValueOf(ReadByteCount, filled[kJarSlot], handset.id, kJar, warnings);
    handset.heapBytes = ValueOf(ReadByteCount, filled[kHeapSlot], handset.id, kHeap, warnings);
    // Static, so the table is scanned once for the whole process.
    static const std::array<GameKey, kKeyCapabilities> keys = KeysOfCapabilities();
    for (int key = 0; key < kKeyCapabilities; ++key)
        handset.keys[static_cast<std::size_t>(keys[key])] = ValueOf(
            ReadKeyCode, filled[kFirstKeySlot + key], handset.id, kFirstKey + key, warnings);
    return handset;
}

// id and aliases are left out: two identifiers match when everything else is equal.
bool SameValues(const Handset& a, const Handset& b) {
    return a.screen == b.screen && a.canvas == b.canvas && a.fullCanvas == b.fullCanvas &&
           a.jarBytes == b.jarBytes && a.heapBytes == b.heapBytes &&
           a.fromVariables == b.fromVariables && a.keys == b.keys;
}

// A relaxed load is enough, because the flag is only polled and guards no other data.
bool Cancelled(const std::atomic_bool* cancel) {
    return cancel && cancel->load(std::memory_order_relaxed);
}

// One device for each identifier, as J2ME Polish makes them.
struct Node {
    int entry;
    QString name;
};

} // namespace

DeviceDatabase ImportDeviceDatabase(const QString& folder, const std::atomic_bool* cancel) {
    DeviceDatabase database;
    if (!QFileInfo(folder).isDir()) {
        database.error = Q(Tr("DeviceDatabase", "文件夹不存在"));
        return database;
    }
    const QString fileNames[] = {QStringLiteral("devices.xml"), QStringLiteral("groups.xml"),
                                 QStringLiteral("vendors.xml")};
    EntryFile files[] = {
        ReadEntries(folder, fileNames[0], QLatin1StringView("device"), true, cancel),
        ReadEntries(folder, fileNames[1], QLatin1StringView("group"), true, cancel),
        ReadEntries(folder, fileNames[2], QLatin1StringView("vendor"), false, cancel)};
    std::vector<DeviceWarning>& warnings = database.warnings;
    for (int f = 0; f < 3; ++f) {
        // Cancellation is checked before read errors, so a read cut short reports cancellation
        // rather than its error.
        if (files[f].cancelled || Cancelled(cancel)) {
            database.cancelled = true;
            database.error = Q(Tr("DeviceDatabase", "已取消"));
            return database;
        }
        if (!files[f].error.isEmpty()) {
            database.error = files[f].error;
            return database;
        }
        for (const QString& entity : files[f].externalEntities)
            warnings.push_back(
                {DeviceWarning::Kind::ExternalEntity, Std(fileNames[f]), {}, Std(entity), {}});
    }
    std::vector<Entry>& devices = files[0].entries;
    // Nameless entries are dropped before any index or pointer into the entries is taken.
    DropNameless(devices);
    DropNameless(files[1].entries);
    DropNameless(files[2].entries);

    // Identifiers as J2ME Polish looks parents up: in any letter case, the first definition.
    std::vector<Node> nodes;
    std::vector<int> firstNode(devices.size(), -1);
    QHash<QString, int> nodeIndex;
    // Nodes are made in entry order, so the nodes of one device are contiguous. Keys are
    // lowercased, so "Nokia/6600" and "nokia/6600" collide and the later one is dropped with a
    // warning. A device whose identifiers are all taken keeps firstNode -1 and produces no
    // handset.
    for (int e = 0; e < static_cast<int>(devices.size()); ++e) {
        for (const QString& name : devices[e].names) {
            const QString key = name.toLower();
            const auto found = nodeIndex.constFind(key);
            if (found != nodeIndex.cend()) {
                // The warning names the first kept identifier of the device that holds the
                // duplicate.
                const Node& keeper = nodes[firstNode[nodes[*found].entry]];
                warnings.push_back({DeviceWarning::Kind::DuplicateIdentifier,
                                    Std(name),
                                    {},
                                    Std(keeper.name),
                                    {}});
                continue;
            }
            if (firstNode[e] < 0)
                firstNode[e] = static_cast<int>(nodes.size());
            nodeIndex.insert(key, static_cast<int>(nodes.size()));
            nodes.push_back({e, name});
        }
    }

    // Groups are resolved first, so the vendor slots built below already include their groups'
    // parent chains.
    Groups groups = ResolveGroups(files[1].entries);
    const std::vector<Entry>& vendorEntries = files[2].entries;
    const QHash<QString, int> vendorIndex = IndexByName(vendorEntries);
    std::vector<Slots> vendors;
    std::vector<DeviceWarning> vendorWarnings;
    for (const Entry& vendor : vendorEntries) {
        Slots filled = SlotsOf(vendor.capabilities);
        for (const QString& unknown : FillFromGroups(filled, vendor.groups, groups))
            vendorWarnings.push_back({DeviceWarning::Kind::UnknownVendorGroup,
                                      Std(vendor.names.front()),
                                      {},
                                      Std(unknown),
                                      {}});
        vendors.push_back(filled);
    }

    // Each device's own filled, then its vendor's, then its groups'.
    std::vector<QStringList> unknownGroups(devices.size());
    std::vector<Slots> filled;
    std::vector<int> parents;
    std::vector<QString> names;
    std::vector<DeviceWarning> parentWarnings;
    filled.reserve(nodes.size());
    parents.reserve(nodes.size());
    names.reserve(nodes.size());
    Slots own{};
    Slots fromGroups{};
    for (const Node& node : nodes) {
        const Entry& device = devices[node.entry];
        // filled.size() is the index of the current node, so this is true only for the device's
        // first node.
        const bool first = firstNode[node.entry] == static_cast<int>(filled.size());
        if (first) {
            // Own values and group values are computed once per device and reused for its later
            // identifiers; unknown groups are kept per device.
            own = SlotsOf(device.capabilities);
            fromGroups = {};
            unknownGroups[node.entry] = FillFromGroups(fromGroups, device.groups, groups);
        }
        Slots local = own;
        // The vendor is the text before the first "/", and it must not be empty. Example:
        // "Nokia/6600" gives "Nokia", while "/6600" gives no vendor.
        const qsizetype slash = node.name.indexOf(u'/');
        const int vendor = slash > 0 ? vendorIndex.value(node.name.left(slash), -1) : -1;
        if (vendor >= 0)
            Fill(local, vendors[vendor]);
        Fill(local, fromGroups);
        filled.push_back(local);
        // The parent is looked up lowercased, like identifiers, and every node of a device gets
        // the same parent. Only the first node warns, so each device is reported once.
        const int parent =
            device.parent.isEmpty() ? -1 : nodeIndex.value(device.parent.toLower(), -1);
        if (first && !device.parent.isEmpty() && parent < 0)
            parentWarnings.push_back(
                {DeviceWarning::Kind::UnknownParent, Std(node.name), {}, Std(device.parent), {}});
        parents.push_back(parent);
        names.push_back(node.name);
    }
    if (Cancelled(cancel)) {
        database.cancelled = true;
        database.error = Q(Tr("DeviceDatabase", "已取消"));
        return database;
    }
    // Parent chains come last, so inherited values fill only slots that own, vendor and group
    // values left empty.
    const Chains chains = ResolveChains(filled, parents, names, DeviceWarning::Kind::DeviceLoop);

    // A parent defined after the device is told, unless it closes a loop, which is told as one.
    std::vector<DeviceWarning> laterWarnings;
    for (std::size_t e = 0; e < devices.size(); ++e) {
        const int node = firstNode[e];
        // Devices without a node, without a known parent, or on a loop are skipped.
        if (node < 0 || parents[node] < 0 || chains.onLoop[node])
            continue;
        // >= also catches a parent that is one of the device's own later identifiers.
        if (nodes[parents[node]].entry >= static_cast<int>(e))
            laterWarnings.push_back({DeviceWarning::Kind::ParentDefinedLater,
                                     Std(nodes[node].name),
                                     {},
                                     Std(devices[e].parent),
                                     {}});
    }
    // Fixed order: unknown parents, later parents, group parents, vendor groups, device loops,
    // group loops; per-device warnings follow below.
    for (const std::vector<DeviceWarning>* told :
         std::initializer_list<const std::vector<DeviceWarning>*>{
             &parentWarnings, &laterWarnings, &groups.parentWarnings, &vendorWarnings,
             &chains.loops, &groups.loops})
        warnings.insert(warnings.end(), told->begin(), told->end());

    // The identifiers of one device are one handset with aliases, unless another vendor gives
    // one of them other values.
    database.handsets.reserve(devices.size());
    // The outer loop covers one device per pass; the inner loop covers that device's contiguous
    // nodes.
    for (std::size_t n = 0; n < nodes.size();) {
        const int entry = nodes[n].entry;
        const std::size_t firstOfEntry = database.handsets.size();
        std::vector<DeviceWarning> deviceWarnings;
        for (const QString& unknown : unknownGroups[entry])
            deviceWarnings.push_back(
                {DeviceWarning::Kind::UnknownGroup, Std(nodes[n].name), {}, Std(unknown), {}});
        for (; n < nodes.size() && nodes[n].entry == entry; ++n) {
            std::vector<DeviceWarning> valueWarnings;
            Handset handset = HandsetOf(nodes[n].name, filled[n], valueWarnings);
            // Only handsets of this device are searched. Example: "Nokia/6600" and "Generic/6600"
            // with equal values become one handset; if one vendor changes a value, they stay two.
            const auto same =
                std::find_if(database.handsets.begin() + static_cast<std::ptrdiff_t>(firstOfEntry),
                             database.handsets.end(),
                             [&handset](const Handset& kept) { return SameValues(kept, handset); });
            if (same != database.handsets.end()) {
                // A merged identifier's value warnings are dropped, and so is its size check.
                same->aliases.push_back(std::move(handset.id));
                continue;
            }
            deviceWarnings.insert(deviceWarnings.end(), valueWarnings.begin(), valueWarnings.end());
            if (!handset.screen && !handset.canvas && !handset.fullCanvas)
                deviceWarnings.push_back(
                    {DeviceWarning::Kind::WithoutSize, handset.id, {}, {}, {}});
            database.handsets.push_back(std::move(handset));
        }
        warnings.insert(warnings.end(), deviceWarnings.begin(), deviceWarnings.end());
    }
    return database;
}

QString WarningText(const DeviceWarning& warning) {
    const QString name = QString::fromStdString(warning.name);
    const QString value = QString::fromStdString(warning.value);
    // A loop of thousands would make one line of a whole screen: its ends and its length.
    constexpr std::size_t kLoopShown = 8;
    QStringList loop;
    for (std::size_t i = 0; i < warning.loop.size(); ++i) {
        // A loop longer than 16 names shows its first 8 and last 8 with the count in between.
        // Example: 20 names, 19 members plus the repeat, show indices 0–7, then "19", then indices
        // 12–19.
        if (warning.loop.size() > 2 * kLoopShown && i == kLoopShown) {
            loop << Q(Tr("DeviceDatabase", "…（共 %1 项）…")).arg(warning.loop.size() - 1);
            i = warning.loop.size() - kLoopShown;
        }
        loop << QString::fromStdString(warning.loop[i]);
    }
    switch (warning.kind) {
    case DeviceWarning::Kind::UnreadableValue:
        return Q(Tr("DeviceDatabase", "设备“%1”的 %2 无法读取：“%3”，按未知处理"))
            .arg(name, QString::fromStdString(warning.capability), value);
    case DeviceWarning::Kind::WithoutSize:
        return Q(Tr("DeviceDatabase", "设备“%1”没有已知的屏幕或画布尺寸，不能作为目标手机"))
            .arg(name);
    case DeviceWarning::Kind::DeviceLoop:
        return Q(Tr("DeviceDatabase", "设备的上级形成循环：%1，在循环处停止继承"))
            .arg(loop.join(QStringLiteral(" → ")));
    case DeviceWarning::Kind::GroupLoop:
        return Q(Tr("DeviceDatabase", "分组的上级形成循环：%1，在循环处停止继承"))
            .arg(loop.join(QStringLiteral(" → ")));
    case DeviceWarning::Kind::UnknownParent:
        return Q(Tr("DeviceDatabase", "“%1”的上级“%2”没有定义，已忽略")).arg(name, value);
    case DeviceWarning::Kind::UnknownGroup:
        return Q(Tr("DeviceDatabase", "设备“%1”的分组“%2”没有定义，已忽略")).arg(name, value);
    case DeviceWarning::Kind::UnknownVendorGroup:
        return Q(Tr("DeviceDatabase", "厂商“%1”的分组“%2”没有定义，已忽略")).arg(name, value);
    case DeviceWarning::Kind::ParentDefinedLater:
        return Q(Tr("DeviceDatabase",
                    "设备“%1”的上级“%2”定义在它之后，J2ME Polish 会拒绝这个机型库"))
            .arg(name, value);
    case DeviceWarning::Kind::DuplicateIdentifier:
        return Q(Tr("DeviceDatabase", "标识“%1”重复，已归前面的设备“%2”，这一处已略去"))
            .arg(name, value);
    case DeviceWarning::Kind::ExternalEntity:
        return Q(Tr("DeviceDatabase",
                    "%1 声明了外部实体“%2”，它不会被读取：引用它的地方缺少这段文字"))
            .arg(name, value);
    }
    // Reached only for a kind value outside the enumerators.
    return {};
}

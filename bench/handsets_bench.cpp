// Importing a device database the size of J2ME Polish's own: 1,000 devices in 40 groups of
// 10 vendors, about 20,000 capabilities, most of them ones the designer does not read.
#include "bench_support.h"
#include "database_cache.h"
#include "device_database.h"
#include "handset_catalog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <fstream>
#include <string>

namespace {

constexpr int kDevices = 1000;
constexpr int kGroups = 40;
constexpr int kVendors = 10;

QByteArray Capability(const QByteArray& name, const QByteArray& value) {
    return "    <capability name=\"" + name + "\" value=\"" + value + "\"/>\n";
}

// count capabilities: the five the designer reads, then others it skips.
QByteArray Capabilities(int variant, int count) {
    const QByteArray side = QByteArray::number(96 + variant % 200);
    QByteArray text =
        Capability("ScreenSize", side + "x" + side) +
        Capability("CanvasSize", side + " x " + QByteArray::number(80 + variant % 150)) +
        Capability("FullCanvasSize", side + "x" + side) +
        Capability("MaxJarSize", QByteArray::number(64 + variant % 900) + " kb") +
        Capability("HeapSize", variant % 7 == 0 ? "dynamic" : "1.5 MB");
    for (int i = 5; i < count; ++i)
        text += Capability("Other.Capability" + QByteArray::number(i),
                           "value " + QByteArray::number(variant * 31 + i));
    return text;
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Written once: devices of 17 capabilities (a third with a parent device, each in two groups),
// groups of 60 in chains of five parents, vendors of 60.
QString MakeDatabase() {
    const QString folder = BenchDir() + QStringLiteral("/devices");
    if (QFile::exists(folder + QStringLiteral("/devices.xml")))
        return folder;
    QDir().mkpath(folder);
    QByteArray vendors = "<?xml version=\"1.0\"?>\n<vendors>\n";
    for (int v = 0; v < kVendors; ++v)
        vendors += "  <vendor>\n    <name>Vendor" + QByteArray::number(v) + "</name>\n" +
                   Capabilities(v, 60) + "  </vendor>\n";
    QByteArray groups = "<?xml version=\"1.0\"?>\n<groups>\n";
    for (int g = 0; g < kGroups; ++g)
        groups += "  <group>\n    <name>Group" + QByteArray::number(g) + "</name>\n" +
                  (g % 5 ? "    <parent>Group" + QByteArray::number(g - 1) + "</parent>\n"
                         : QByteArray()) +
                  Capabilities(g, 60) + "  </group>\n";
    QByteArray devices = "<?xml version=\"1.0\"?>\n<devices>\n";
    for (int d = 0; d < kDevices; ++d) {
        const QByteArray vendor = "Vendor" + QByteArray::number(d % kVendors) + "/";
        devices += "  <device>\n    <identifier>" + vendor + "Model" + QByteArray::number(d) +
                   ", " + vendor + "Model" + QByteArray::number(d) + "b</identifier>\n";
        if (d % 3 == 1)
            devices +=
                "    <parent>" + vendor + "Model" + QByteArray::number(d - 1) + "</parent>\n";
        devices += "    <groups>Group" + QByteArray::number(d % kGroups) + ", Group" +
                   QByteArray::number((d * 7 + 3) % kGroups) + "</groups>\n" + Capabilities(d, 17) +
                   "  </device>\n";
    }
    Write(folder + QStringLiteral("/vendors.xml"), vendors + "</vendors>\n");
    Write(folder + QStringLiteral("/groups.xml"), groups + "</groups>\n");
    Write(folder + QStringLiteral("/devices.xml"), devices + "</devices>\n");
    return folder;
}

void BM_ImportDeviceDatabase(benchmark::State& state) {
    const QString folder = MakeDatabase();
    for (auto _ : state) {
        const DeviceDatabase database = ImportDeviceDatabase(folder);
        if (!database.error.isEmpty() || database.handsets.size() != kDevices) {
            state.SkipWithError("the database did not import");
            return;
        }
        benchmark::DoNotOptimize(database.handsets.data());
    }
}
BENCHMARK(BM_ImportDeviceDatabase)->Unit(benchmark::kMillisecond);

// The most resident memory since the last reset, in bytes; the reset makes the next figure the
// peak of what runs between (Linux: 5 written to clear_refs resets the high-water mark).
void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

long long PeakBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stoll(line.substr(6)) * 1024;
    return 0;
}

long long ResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stoll(line.substr(6)) * 1024;
    return 0;
}

// count devices that are each other's parents in one loop, each in two groups of a loop of 100
// groups, with the capabilities of a real entry: the worst a broken database can do.
QString MakeLoopedDatabase(int count) {
    const QString folder = BenchDir() + QStringLiteral("/looped") + QString::number(count);
    if (QFile::exists(folder + QStringLiteral("/devices.xml")))
        return folder;
    QDir().mkpath(folder);
    constexpr int kLoopGroups = 100;
    QByteArray groups = "<?xml version=\"1.0\"?>\n<groups>\n";
    for (int g = 0; g < kLoopGroups; ++g)
        groups += "  <group>\n    <name>Loop" + QByteArray::number(g) +
                  "</name>\n    <parent>Loop" + QByteArray::number((g + 1) % kLoopGroups) +
                  "</parent>\n" + (g == 50 ? Capabilities(g, 5) : QByteArray()) + "  </group>\n";
    QByteArray devices = "<?xml version=\"1.0\"?>\n<devices>\n";
    for (int d = 0; d < count; ++d)
        devices += "  <device>\n    <identifier>Vendor/Looped" + QByteArray::number(d) +
                   "</identifier>\n    <parent>Vendor/Looped" +
                   QByteArray::number((d + 1) % count) + "</parent>\n    <groups>Loop" +
                   QByteArray::number(d % kLoopGroups) + ", Loop" +
                   QByteArray::number((d * 7) % kLoopGroups) + "</groups>\n" +
                   (d % 10 == 0 ? Capabilities(d, 17) : QByteArray()) + "  </device>\n";
    Write(folder + QStringLiteral("/groups.xml"), groups + "</groups>\n");
    Write(folder + QStringLiteral("/devices.xml"), devices + "</devices>\n");
    return folder;
}

// Time and peak memory per device stay flat as the loop grows: linear in both.
void BM_ImportLoopedDevices(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const QString folder = MakeLoopedDatabase(count);
    long long peak = 0;
    for (auto _ : state) {
        const long long before = ResidentBytes();
        ResetPeak();
        const DeviceDatabase database = ImportDeviceDatabase(folder);
        peak = std::max(peak, PeakBytes() - before);
        if (!database.error.isEmpty() || database.handsets.size() != std::size_t(count)) {
            state.SkipWithError("the database did not import");
            return;
        }
        benchmark::DoNotOptimize(database.handsets.data());
    }
    state.counters["peak_mb"] = double(peak) / (1024 * 1024);
    state.counters["peak_bytes_per_device"] = double(peak) / count;
    state.counters["us_per_device"] = benchmark::Counter(
        double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
        benchmark::Counter::kIs1000);
}
BENCHMARK(BM_ImportLoopedDevices)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// A start with a large database remembered: its handsets from the cache that the last read
// left, against a parse of its files (50,000 devices with their loops and 100 groups).
void RememberedDatabase(benchmark::State& state, bool cached) {
    constexpr int kCount = 50000;
    const QString folder = MakeLoopedDatabase(kCount);
    // Files changed just now are not cached: these are as an edit long ago left them.
    for (const char* name : {"devices.xml", "groups.xml"}) {
        QFile file(folder + QLatin1Char('/') + QLatin1String(name));
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(QDateTime::currentDateTime().addDays(-1),
                             QFileDevice::FileModificationTime);
    }
    const QString cache = BenchDir() + QStringLiteral("/handsets-cache");
    if (cached)
        ImportDeviceDatabaseCached(folder, cache);
    long long peak = 0;
    for (auto _ : state) {
        const long long before = ResidentBytes();
        ResetPeak();
        const DeviceDatabase database =
            cached ? ImportDeviceDatabaseCached(folder, cache) : ImportDeviceDatabase(folder);
        peak = std::max(peak, PeakBytes() - before);
        if (database.handsets.size() != std::size_t(kCount)) {
            state.SkipWithError("the database did not import");
            return;
        }
        benchmark::DoNotOptimize(database.handsets.data());
    }
    state.counters["peak_mb"] = double(peak) / (1024 * 1024);
}

void BM_RememberedDatabaseParsed(benchmark::State& state) {
    RememberedDatabase(state, false);
}
BENCHMARK(BM_RememberedDatabaseParsed)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RememberedDatabaseCached(benchmark::State& state) {
    RememberedDatabase(state, true);
}
BENCHMARK(BM_RememberedDatabaseCached)->Unit(benchmark::kMillisecond)->Iterations(3);

const bool kCacheRatio = AddRatio(
    {"BM_RememberedDatabaseCached/iterations:3", "BM_RememberedDatabaseParsed/iterations:3", 0.25,
     "a remembered database of 50,000 devices: from its cache / parsed"});

// One keystroke of the 机型 dock's search over a million phones: the search over keys made once
// per catalog (the list then shows the first 2000).
void BM_SearchMillionPhones(benchmark::State& state) {
    constexpr int kPhones = 1000000;
    std::vector<Handset> catalog;
    catalog.reserve(kPhones);
    for (int i = 0; i < kPhones; ++i)
        catalog.push_back({"Vendor" + std::to_string(i % 50) + "/Model" + std::to_string(i),
                           {},
                           PixelSize{128 + i % 200, 160},
                           PixelSize{128 + i % 200, 140}});
    const HandsetSearch search(catalog);
    for (auto _ : state) {
        std::size_t total = 0;
        benchmark::DoNotOptimize(search.matches("vendor7/model1 300x", 2000, total));
    }
}
BENCHMARK(BM_SearchMillionPhones)->Unit(benchmark::kMillisecond);

} // namespace

// Importing a device database the size of J2ME Polish's own: 1,000 devices in 40 groups of
// 10 vendors, about 20,000 capabilities, most of them ones the designer does not read.
#include "bench_support.h"
#include "device_database.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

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

} // namespace

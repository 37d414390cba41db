// Runs every benchmark, then prints each registered ratio against its target.
#include "bench_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

// The list lives in a function-local static so that AddRatio, called from other files' static
// initialisers, finds it constructed whatever order those initialisers run in.
std::vector<RatioTarget>& Ratios() {
    static std::vector<RatioTarget> ratios;
    return ratios;
}

class RecordingReporter : public benchmark::ConsoleReporter {
public:
    // Stores each run's real time in seconds under its name, then hands the runs on to the
    // console, so that after all benchmarks finish main can look up both sides of every ratio.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // An errored or skipped run leaves no entry, so main quietly drops any ratio that
            // names it.
            if (run.error_occurred)
                continue;
            // The adjusted time is per iteration, in the run's own unit; dividing by the unit's
            // multiplier gives seconds, e.g. 1500 in kMicrosecond is 0.0015 s. This lets a ratio
            // compare benchmarks that report in different units.
            const double seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.run_type == Run::RT_Iteration) {
                // A later run under the same name overwrites an earlier one.
                times[run.benchmark_name()] = seconds;
            } else if (run.aggregate_name == "median") {
                // A repeated benchmark is compared by its median, under its own name and under
                // the name the console gives the median; the aggregates come after the runs.
                times[run.benchmark_name()] = seconds;
                times[run.run_name.str()] = seconds;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Keyed by the names RatioTarget uses, such as "BM_CoordinateText/1000".
    std::map<std::string, double> times; // seconds
};

} // namespace

// Returns true so that a call can initialise a namespace-scope const bool, which makes the
// registration run before main.
bool AddRatio(RatioTarget ratio) {
    Ratios().push_back(std::move(ratio));
    return true;
}

// Made on the first call and removed with its contents when the program exits; every call returns
// the same path.
QString BenchDir() {
    static QTemporaryDir dir;
    return dir.path();
}

// Tiles already on disk are kept, so later calls only check that they exist. For example, i = 3
// fills t3.png with rgba(90, 165, 90, 200).
void WriteBenchTiles(const QString& folder) {
    QDir().mkpath(folder);
    for (int i = 0; i < 8; ++i) {
        const QString path = folder + QStringLiteral("/t%1.png").arg(i);
        if (QFile::exists(path))
            continue;
        QImage tile(16, 16, QImage::Format_ARGB32);
        tile.fill(qRgba(i * 30, 255 - i * 30, 90, 200));
        tile.save(path, "png");
    }
}

void WriteBenchProject(const QString& project, const QByteArray& head, int count,
                       const std::function<BenchPicture(int)>& picture) {
    // head is pasted in as raw JSON, and file and name go in unescaped, so they must hold valid
    // JSON text without quotes.
    QByteArray json = R"({"format": "midp-screen-layout", "version": 1, )" + head + R"(,
        "pictures": [)";
    for (int i = 0; i < count; ++i) {
        const BenchPicture made = picture(i);
        // The first picture has no leading comma and every later one does, so the array stays
        // valid JSON: i = 0 gives {"file": …}, and i = 1 gives ,{"file": …}.
        json += QStringLiteral(R"(%1{"file": "%2", "name": "%3", "x": %4, "y": %5})")
                    .arg(i ? QStringLiteral(",") : QString(), made.file, made.name)
                    .arg(made.x)
                    .arg(made.y)
                    .toUtf8();
    }
    // If the file cannot be opened, nothing is written and no error is reported.
    QFile file(project);
    if (file.open(QIODevice::WriteOnly))
        file.write(json + "]}");
}

int main(int argc, char** argv) {
    // An overwrite flag of 0 keeps any platform already set in the environment. This must come
    // before QApplication is built so that no display is needed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // QApplication takes its own options out of argc and argv first; what is left goes to the
    // benchmark library.
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n%-64s %10s %8s  %s\n", "ratio", "measured", "target", "");
    for (const RatioTarget& r : Ratios()) {
        const auto top = reporter.times.find(r.numerator);
        const auto bottom = reporter.times.find(r.denominator);
        if (top == reporter.times.end() || bottom == reporter.times.end())
            continue;
        // For example, 0.012 s over 0.001 s gives 12.0.
        const double ratio = top->second / bottom->second;
        // A target of zero or less means none: the ratio is printed with an empty verdict.
        const bool met = r.target <= 0 || ratio <= r.target;
        std::printf("%-64s %10.3f %8.2f  %s\n", r.what, ratio, r.target,
                    r.target <= 0 ? "" : (met ? "met" : "NOT MET"));
    }
    benchmark::Shutdown();
    return 0;
}

// How the ported source and the check grow with a game's pictures and targets: the whole
// midp-designer process, its time per line written and its peak resident memory, which must not
// grow with the lines: the ported source is written a branch at a time. 10,000 pictures with 100 and 400 targets for --ported-java, 1,000 targets
// for --check, where every picture is off every target's screen.
#include "bench_support.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kPictures = 10000;

// Distinct sizes, so that every target is a branch of its own.
QByteArray Targets(int count) {
    QByteArray targets;
    for (int t = 0; t < count; ++t)
        targets += (t ? ", " : "") + QByteArray(R"({"id": "Maker/Phone)") + QByteArray::number(t) +
                   R"(", "width": )" + QByteArray::number(128 + t % 100) + R"(, "height": )" +
                   QByteArray::number(128 + t / 100) + "}";
    return targets;
}

// One small file that every picture shows; x past any target puts every picture off them all.
QString MakeProject(const QString& name, int targets, int x) {
    const QString folder = BenchDir() + QStringLiteral("/port_scale");
    const QString project = folder + QLatin1Char('/') + name + QStringLiteral(".midplayout");
    if (QFile::exists(project))
        return project;
    QDir().mkpath(folder);
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(qRgba(30, 90, 200, 255));
    image.save(folder + QStringLiteral("/p.png"), "png");
    WriteBenchProject(project,
                      R"("screen": {"width": 240, "height": 320}, "budget": {"class": "jar1m"},
                         "targets": [)" +
                          Targets(targets) + "]",
                      kPictures, [x](int i) {
                          return BenchPicture{QStringLiteral("p.png"), QStringLiteral("p%1").arg(i),
                                              x >= 0 ? x : i % 200, (i / 50) % 300};
                      });
    return project;
}

struct Measured {
    int exitCode = -1;
    double seconds = 0;
    long peakKb = 0;
};

// The program run as a user runs it, its output to /dev/null; the peak is the child's own.
Measured RunMeasured(const QStringList& arguments) {
    std::vector<QByteArray> words{QByteArray(MIDP_DESIGNER_PROGRAM)};
    for (const QString& argument : arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    Measured measured;
    int status = 0;
    rusage usage{};
    if (child > 0 && wait4(child, &status, 0, &usage) == child) {
        measured.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        measured.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        measured.peakKb = usage.ru_maxrss;
    }
    return measured;
}

void RunScaled(benchmark::State& state, const QStringList& arguments, int expected, double lines) {
    Measured last;
    for (auto _ : state) {
        last = RunMeasured(arguments);
        if (last.exitCode != expected) {
            state.SkipWithError(
                ("midp-designer exited with " + std::to_string(last.exitCode)).c_str());
            break;
        }
        state.SetIterationTime(last.seconds);
    }
    state.counters["peak_MB"] = double(last.peakKb) / 1024.0;
    state.counters["ns_per_line"] = last.seconds * 1e9 / lines;
}

void PortedJava(benchmark::State& state, int targets) {
    const QString project = MakeProject(QStringLiteral("ported%1").arg(targets), targets, -1);
    // A line for each named picture in each branch and in #else.
    RunScaled(state,
              {QStringLiteral("--export"), project, QStringLiteral("--ported-java"),
               BenchDir() + QStringLiteral("/port_scale/Ported%1.java").arg(targets)},
              0, double(kPictures) * (targets + 1));
}

void BM_PortedJava10000x100(benchmark::State& state) {
    PortedJava(state, 100);
}
BENCHMARK(BM_PortedJava10000x100)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_PortedJava10000x400(benchmark::State& state) {
    PortedJava(state, 400);
}
BENCHMARK(BM_PortedJava10000x400)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// Every picture off the design screen and off every target's: a line for each of them.
void BM_Check10000x1000(benchmark::State& state) {
    const QString project = MakeProject(QStringLiteral("check1000"), 1000, 5000);
    RunScaled(state, {QStringLiteral("--check"), project}, 1, double(kPictures) * 1001);
}
BENCHMARK(BM_Check10000x1000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// Linear: four times the targets, 3.97 times the lines, about four times the time.
const bool kRatios =
    AddRatio({"BM_PortedJava10000x400/iterations:1/manual_time",
              "BM_PortedJava10000x100/iterations:1/manual_time", 4.4,
              "process: --ported-java of 10,000 pictures, 400 / 100 targets (lines 3.97x)"});

} // namespace

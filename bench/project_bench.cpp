// Opening a project of 64 large pictures against decoding them one after another, and the
// command-line export against its parallel reads and against the window's own way to the same
// three files.
#include "Main.h"
#include "bench_support.h"
#include "file_writer.h"
#include "game_project.h"
#include "jpeg_encoder.h"
#include "message_box.h"
#include "picture_loader.h"
#include "picture_reads.h"
#include "project_export.h"
#include "project_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

constexpr int kPictures = 64;

QStringList MakePictures() {
    const QString folder = BenchDir() + QStringLiteral("/project64");
    QDir().mkpath(folder);
    QStringList paths;
    bool made = false;
    for (int i = 0; i < kPictures; ++i) {
        const QString path = folder + QStringLiteral("/p%1.png").arg(i);
        paths << path;
        if (QFile::exists(path))
            continue;
        made = true;
        QImage image(1000, 1000, QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                row[x] =
                    qRgba((x * 7 + i) & 255, (y * 3) & 255, ((x ^ y) * 5) & 255, (x + y) & 255);
        }
        image.save(path, "png");
    }
    // The new files' write-back would otherwise fall into whichever benchmark runs first.
    if (made)
        ::sync();
    return paths;
}

QString MakeProject() {
    const QStringList paths = MakePictures();
    const QString project = BenchDir() + QStringLiteral("/project64/game.midplayout");
    WriteBenchProject(project, R"("screen": {"width": 240, "height": 320})", kPictures, [](int i) {
        return BenchPicture{QStringLiteral("p%1.png").arg(i), QStringLiteral("p%1").arg(i), i * 3,
                            i * 2};
    });
    return project;
}

void BM_BareDecodes64(benchmark::State& state) {
    const QStringList paths = MakePictures();
    for (auto _ : state) {
        for (const QString& path : paths) {
            QImageReader reader(path, "png");
            QImage image = reader.read();
            benchmark::DoNotOptimize(image.constBits());
        }
    }
}
BENCHMARK(BM_BareDecodes64)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

// The loader's own cost, one picture after another: reading the file, the cap, the memory.
void BM_LoadPictures64(benchmark::State& state) {
    const QStringList paths = MakePictures();
    for (auto _ : state) {
        for (const QString& path : paths) {
            DecodedPicture picture = LoadPicture(path);
            benchmark::DoNotOptimize(picture.image.constBits());
        }
    }
}
BENCHMARK(BM_LoadPictures64)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

// The parallel reads alone, without the window.
void BM_ParallelReads64(benchmark::State& state) {
    const QStringList paths = MakePictures();
    for (auto _ : state) {
        PictureReads reads(paths);
        reads.wait();
        benchmark::DoNotOptimize(reads.take());
    }
}
BENCHMARK(BM_ParallelReads64)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

void BM_OpenProject64(benchmark::State& state) {
    const QString project = MakeProject();
    SetMessageHandlerForTesting([](const QString&, MessageIcon) {});
    TForm1 form;
    form.show();
    qint64 opening = 0;
    qint64 painting = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (!form.openProject(project) || form.layout().images().size() != kPictures)
            state.SkipWithError("not opened");
        opening += timer.restart();
        QCoreApplication::processEvents();
        painting += timer.elapsed();
    }
    state.counters["open_ms"] =
        benchmark::Counter(static_cast<double>(opening), benchmark::Counter::kAvgIterations);
    state.counters["paint_ms"] =
        benchmark::Counter(static_cast<double>(painting), benchmark::Counter::kAvgIterations);
    SetMessageHandlerForTesting(nullptr);
}
BENCHMARK(BM_OpenProject64)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

void BM_ExportCommand64(benchmark::State& state) {
    const QString project = MakeProject();
    const QString out = BenchDir() + QStringLiteral("/project64/out");
    QDir().mkpath(out);
    for (auto _ : state) {
        const ExportOutcome outcome = ExportProject(
            {project, out + QStringLiteral("/ui.txt"), out + QStringLiteral("/GUICanvas.java"),
             out + QStringLiteral("/shot.jpg"), QString(), QString()});
        if (!outcome.error.isEmpty())
            state.SkipWithError("not exported");
    }
}
BENCHMARK(BM_ExportCommand64)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

// What a user does in the window: open the project, then each output's button, without the
// dialogs.
void BM_WindowOutputs64(benchmark::State& state) {
    const QString project = MakeProject();
    const std::string out = (BenchDir() + QStringLiteral("/project64/out")).toStdString();
    QDir().mkpath(QString::fromStdString(out));
    SetMessageHandlerForTesting([](const QString&, MessageIcon) {});
    TForm1 form;
    form.show();
    for (auto _ : state) {
        form.openProject(project);
        WriteFileReplacing(out + "/ui.txt", form.coordinateFile().bytes);
        WriteFileReplacing(out + "/GUICanvas.java", form.javaFile().bytes);
        const QImage shot = form.screenShot();
        WriteFileReplacing(out + "/shot.jpg",
                           EncodeJpeg(shot.constBits(), shot.width(), shot.height(),
                                      static_cast<int>(shot.bytesPerLine()), PixelLayout::Bgrx));
        QCoreApplication::processEvents();
    }
    SetMessageHandlerForTesting(nullptr);
}
BENCHMARK(BM_WindowOutputs64)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

[[maybe_unused]] const bool registered =
    AddRatio({"BM_OpenProject64/min_time:3.000/real_time",
              "BM_BareDecodes64/min_time:3.000/real_time", 0.6,
              "open a project of 64 1000x1000 PNG / their bare decodes one after another"}) &&
    AddRatio({"BM_ExportCommand64/min_time:3.000/real_time",
              "BM_ParallelReads64/min_time:3.000/real_time", 1.05,
              "export of that project / its parallel reads alone (within 5%)"}) &&
    AddRatio({"BM_ExportCommand64/min_time:3.000/real_time",
              "BM_WindowOutputs64/min_time:3.000/real_time", 0,
              "export of that project without a window / the window's open and three saves"});

} // namespace

namespace {

// The recovery write of a large game, which the window makes every two seconds while the game
// is unsaved: 20 screens of 6,000 pictures (a 25 MB file), serialised alone and then checked
// as a save and the recovery write check it, by the reader on the bytes.
ProjectContents LargeGame() {
    ProjectContents game;
    for (int s = 0; s < 20; ++s) {
        ProjectDocument screen;
        screen.name = "screen" + std::to_string(s);
        screen.classes.className = "Screen" + std::to_string(s);
        for (int p = 0; p < 6000; ++p)
            screen.pictures.push_back({"pics/tile" + std::to_string(p % 300) + ".png",
                                       "tile" + std::to_string(p),
                                       p % 240,
                                       p / 240,
                                       p + 1,
                                       {}});
        game.screens.push_back(std::move(screen));
    }
    return game;
}

void BM_RecoveryJson120000(benchmark::State& state) {
    const ProjectContents game = LargeGame();
    for (auto _ : state)
        benchmark::DoNotOptimize(ProjectJson(game).size());
}
BENCHMARK(BM_RecoveryJson120000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RecoveryCheckedJson120000(benchmark::State& state) {
    const ProjectContents game = LargeGame();
    for (auto _ : state) {
        const ProjectBytes made = CheckedProjectJson(game, ProjectRange::Recovery);
        if (!made.problem.isEmpty()) {
            state.SkipWithError(made.problem.toStdString().c_str());
            return;
        }
        benchmark::DoNotOptimize(made.json.size());
    }
}
BENCHMARK(BM_RecoveryCheckedJson120000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The reader's part of the check alone.
void BM_RecoveryParse120000(benchmark::State& state) {
    const QByteArray json = ProjectJson(LargeGame());
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseProject(json, ProjectRange::Recovery).ok);
    state.counters["file_MB"] = double(json.size()) / (1 << 20);
}
BENCHMARK(BM_RecoveryParse120000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same game shown in a project: the recovery write as the window made it on its own thread
// (contents, bytes, check, write and sync), against the part that stays on it once the write
// goes to the project's own thread (the contents taken).
struct LargeProject {
    QTemporaryDir data;
    std::unique_ptr<GameProject> project;
    LargeProject() {
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        const QString file = data.filePath(QStringLiteral("game.midplayout"));
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(ProjectJson(LargeGame()));
        out.close();
        project = std::make_unique<GameProject>();
        project->setInteractive(true);
        // The pictures are missing: placeholders, as the file still names them all.
        project->open(file, ReadPictureFiles);
        project->renameScreen(0, QStringLiteral("changed"));
    }
    ~LargeProject() {
        project->closeRecovery();
        project.reset();
        qunsetenv("XDG_DATA_HOME");
    }
};

void BM_RecoveryWriteOnWindowThread120000(benchmark::State& state) {
    LargeProject game;
    for (auto _ : state)
        if (!game.project->writeRecovery())
            state.SkipWithError("not written");
}
BENCHMARK(BM_RecoveryWriteOnWindowThread120000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RecoveryWriteLeftOnWindowThread120000(benchmark::State& state) {
    LargeProject game;
    for (auto _ : state) {
        game.project->writeRecoveryInBackground();
        state.PauseTiming();
        game.project->waitForRecoveryWrites();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecoveryWriteLeftOnWindowThread120000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <string>

// A ratio of two benchmarks' real times, printed after the run with its target.
struct RatioTarget {
    std::string numerator;
    std::string denominator;
    double target; // the ratio must stay at or below this; 0 for none
    const char* what;
};

// Registers a ratio to print; call before main runs the benchmarks (static initialisers).
bool AddRatio(RatioTarget ratio);

// A folder for the benchmarks' files, made once per run.
QString BenchDir();

// One picture of a benchmark's project.
struct BenchPicture {
    QString file; // relative to the project
    QString name;
    int x = 0;
    int y = 0;
};
// Eight 16x16 tiles t0.png … t7.png of different colours in folder, made once, for projects that
// show a few small pictures many times, as tiles of a game screen are.
void WriteBenchTiles(const QString& folder);
// Writes a project of count pictures, each as picture(i) gives it; head holds the fields before
// the pictures ("screen", "budget").
void WriteBenchProject(const QString& project, const QByteArray& head, int count,
                       const std::function<BenchPicture(int)>& picture);

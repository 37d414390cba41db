#pragma once

#include "midlet_suite_info.h"

#include <QString>
#include <atomic>
#include <functional>
#include <optional>
#include <vector>

// What a suite build writes: the JAR and its JAD of the design screen or of one target, or one
// pair per target, and the sources of the suite; empty paths are not written.
struct SuiteBuildRequest {
    QString project;     // the saved .midplayout
    QString target{};    // the target whose positions, pictures and key codes the JAR takes
    QString jar{};       // FILE.jar, the JAD beside it as FILE.jad
    QString jarDir{};    // one JAR and JAD per target, named as --targets-dir names its folders
    QString midletDir{}; // every screen's source and the classes they expect; files kept
    QString api{};       // the user's MIDP and CLDC classes (a folder of jars, or a jar)
    std::optional<MidletSuiteInfo> info{}; // none: the project's, with the defaults
    const std::atomic<bool>* cancel = nullptr;
    // Told of each step as it starts, from the thread that builds.
    std::function<void(int done, int count, const QString& step)> progress{};
};

struct SuiteJar {
    QString target; // empty: the design screen
    QString jarPath;
    QString jadPath;
    qint64 jarBytes = 0;
};

struct SuiteBuildResult {
    QString error;        // empty on success; otherwise why nothing was written, on one line
    bool refused = false; // the request itself was wrong
    bool cancelled = false;
    std::vector<SuiteJar> jars;
    QString kept; // the files of the sources' folder that were there and kept
};

// Every output is made in a temporary folder before any of them is put in place: all are
// written, or none. Runs the compiler and the preverifier as child processes; call it off the
// window's thread.
SuiteBuildResult BuildSuite(const SuiteBuildRequest& request);

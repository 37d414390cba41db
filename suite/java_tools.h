#pragma once

#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>

// A Java program that the build runs: java with the tool's jar, or the tool's own command.
struct JavaTool {
    QString program;
    QStringList leading; // the arguments before the tool's own
    QString error;       // why it cannot be run, naming the Debian package that brings it

    bool found() const { return error.isEmpty(); }
};

// Where the tools are looked for: the folders that hold Java jars, then the command search path.
struct ToolSearch {
    QStringList jarFolders{QStringLiteral("/usr/share/java")};
    QStringList path; // empty: the process's PATH
    bool usePath = true;
};

JavaTool FindEcj(const ToolSearch& search = {});
JavaTool FindProguard(const ToolSearch& search = {});

// What a run of a tool gave.
struct ToolRun {
    bool finished = false; // ran to its end (whatever its exit code)
    int exitCode = -1;
    QString output; // standard output and error, as the tool wrote them
    QString error;  // why it did not finish: not started, killed after the time-out, cancelled
    bool cancelled = false;
};

// Runs the tool with the arguments as they are (no shell), in folder, for at most limit; cancel
// is looked at every 50 ms and kills the tool.
ToolRun RunTool(const JavaTool& tool, const QStringList& arguments, const QString& folder,
                std::chrono::milliseconds limit, const std::atomic<bool>* cancel = nullptr);

#pragma once

#include <QString>

// The outputs of a project written as the window's buttons make them, without showing the
// window; empty paths are not written.
struct ExportRequest {
    QString project;
    QString txt;
    QString java;
    QString jpg;
    QString pictures; // a folder for the JAR-ready pictures
    QString sprites;  // a folder for the sprite strips and their Java
    int spriteTickMs = 100;
};

struct ExportOutcome {
    QString error; // empty on success; otherwise why nothing was written, on one line
    // The request itself was wrong: an output would overwrite the project, one of its pictures
    // or another output.
    bool refused = false;
};

// Every output is made before any of them is put in place: all are written, or none.
ExportOutcome ExportProject(const ExportRequest& request);

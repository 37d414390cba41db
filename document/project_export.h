#pragma once

#include "handset.h"
#include "ported_source.h"

#include <QString>

// The outputs of a project written as the window's buttons make them, without showing the
// window; empty paths are not written.
struct ExportRequest {
    QString project;
    QString txt; // of the screen named below
    QString java;
    QString jpg;
    // A folder for the JAR-ready pictures: of that screen, or of every screen with the folders
    // below, each file once.
    QString pictures;
    QString sprites; // a folder for the sprite strips and their Java, of the same screens
    int spriteTickMs = 100;
    // Initialized here, so that a request that names only the outputs above may leave them out.
    QString screen{}; // the screen whose txt, java and jpg those are; empty: the first
    // The target of the project whose screen and picture positions they take; empty: the
    // design screen's.
    QString target{};
    // Every target's outputs, each in DIR/<its identifier, "/" and blanks as "_">/ as the folders
    // of every screen would hold them.
    QString targetsDir{};
    // One picture of every target side by side, a row for each screen (only the one named above
    // when it is named), as a PNG for a build report.
    QString sheet{};
    // Every screen's outputs, in folders: its source where javac expects it under javaDir, its
    // text and its snapshot named after the screen.
    QString txtDir{};
    QString javaDir{};
    QString jpgDir{};
    // The chosen screen's source for every target, its coordinates chosen by the dialect's
    // preprocessor.
    QString portedJava{};
    PreprocessorDialect dialect = PreprocessorDialect::Polish;
    // The phones of a device database, whose sizes order the J2ME Polish branches; none: the
    // built-in ones alone.
    const std::vector<Handset>* database = nullptr;
};

struct ExportOutcome {
    QString error; // empty on success; otherwise why nothing was written, on one line
    // The request itself was wrong: an output would overwrite the project, one of its pictures
    // or another output.
    bool refused = false;
};

// Every output is made before any of them is put in place: all are written, or none.
ExportOutcome ExportProject(const ExportRequest& request);

// The folder of a target's outputs under --targets-dir: its identifier with "/" and blanks as "_".
QString TargetFolderName(const std::string& id);

#pragma once

#include <QString>

// The outputs of a project written as the window's buttons make them, without showing the
// window; empty paths are not written.
struct ExportRequest {
    QString project;
    QString txt;
    QString java;
    QString jpg;
};

// Empty on success; otherwise why nothing was written, on one line.
QString ExportProject(const ExportRequest& request);

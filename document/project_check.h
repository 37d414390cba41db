#pragma once

#include <QString>
#include <string>

// The checks and the budget totals of a project, as --check prints them.
struct ProjectCheck {
    bool opened = false; // false: error says why the project could not be read
    bool passed = false; // nothing listed and nothing over the budget
    std::string report;  // UTF-8
    QString error;
};

ProjectCheck CheckProject(const QString& project);

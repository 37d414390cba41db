#pragma once

#include "handset.h"

#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct CheckOptions {
    // Where the report goes as it is made, a piece at a time; none: into the check's report.
    std::function<void(std::string_view)> write;
    // A device database: what each of its devices gets from the ported source follows the
    // checks; and with the built-in phones, whose sizes the targets' handsets have.
    const std::vector<Handset>* database = nullptr;
    // JARs a build wrote, each shown at its real size beside the estimate, against the limit the
    // estimate is judged by: the design screen's (jar), one a target named as --jar-dir names
    // them (jarDir). One that is not there, or over its limit, fails the check.
    QString jar;
    QString jarDir;
};

// The checks and the budget totals of a project, as --check prints them.
struct ProjectCheck {
    bool opened = false; // false: error says why the project could not be read
    bool passed = false; // nothing listed and nothing over the budget
    std::string report;  // UTF-8; empty where the options wrote it elsewhere
    QString error;
};

ProjectCheck CheckProject(const QString& project, const CheckOptions& options = {});

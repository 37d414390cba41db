#pragma once

#include "midlet_suite_info.h"

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// What 生成 MIDlet… builds: the suite's values and where its JAR goes.
struct MidletChoice {
    MidletSuiteInfo info; // every field filled
    QString target;       // the target whose JAR is built; empty: the design screen's
    bool everyTarget = false;
    QString jar; // FILE.jar; with everyTarget, the folder of one JAR a target
};

// Asks for the suite's name, vendor and version, what to build and where; choice holds the
// values shown first and, once accepted, those chosen. Values the manifest cannot hold are
// said under the fields and cannot be accepted. False when cancelled.
bool AskMidletChoice(QWidget* parent, const QStringList& targets, MidletChoice& choice);

// Test seam: while set, the script answers instead of a dialog being shown.
using MidletDialogScript = std::function<bool(MidletChoice& choice)>;
void SetMidletDialogScriptForTesting(MidletDialogScript script);
// Test seam: called with the dialog once it is laid out and filled, before it is shown.
using MidletDialogShown = std::function<void(QWidget& dialog)>;
void SetMidletDialogShownForTesting(MidletDialogShown shown);

#pragma once

#include "project_document.h"

#include <QByteArray>
#include <QString>

// A layout project file: JSON in UTF-8, keys sorted, so that it diffs well.
inline constexpr const char* kProjectFormat = "midp-screen-layout";
// A project of one screen with the default class names is written as version 1, as it always
// was; several screens, or other names, need version 2.
inline constexpr int kProjectVersion = 2;
inline constexpr int kMaxScreens = 200;
inline constexpr qint64 kProjectFileLimit = qint64(16) << 20;

struct ProjectReadResult {
    bool ok = false;
    ProjectContents project; // one screen at least, once ok
    QString message;         // why the file was refused

    ProjectDocument& document() { return project.screens.front(); }
    const ProjectDocument& document() const { return project.screens.front(); }
};

// Projects hold coordinates that the outputs can write; a recovery file holds whatever the
// window had, so that nothing of it is lost.
enum class ProjectRange { Project, Recovery };

// Checks everything before it accepts anything: a refused file leaves no partial document.
ProjectReadResult ParseProject(const QByteArray& json, ProjectRange range = ProjectRange::Project);

// Reads a regular file of at most kProjectFileLimit bytes and parses it.
ProjectReadResult ReadProjectFile(const QString& path, ProjectRange range = ProjectRange::Project);

QByteArray ProjectJson(const ProjectContents& project);
QByteArray ProjectJson(const ProjectDocument& document);

#pragma once

#include "project_document.h"

#include <QByteArray>
#include <QString>

// A layout project file: JSON in UTF-8, keys sorted, so that it diffs well.
inline constexpr const char* kProjectFormat = "midp-screen-layout";
// A project of one screen with the default class names is written as version 1, as it always
// was; several screens, or other names, need version 2.
inline constexpr int kProjectVersion = 2;
// What a project file may hold. The counts bound the largest game; the texts in it (paths,
// names, identifiers) are bounded by the file's size, which a save checks before it writes.
inline constexpr int kMaxScreens = 200;
// Pictures over all the screens of a game: twenty layouts full to their 10,000.
inline constexpr qint64 kMaxGamePictures = 200000;
inline constexpr qint64 kMaxTargets = 10000;
// Positions that pictures give for targets, over the game.
inline constexpr qint64 kMaxGamePlaces = 100000;
// The largest game of the counts above, every number at its longest and every path and name
// of 64 bytes, is written in 134 MB (ProjectFile.TheLargestGameFitsTheCap).
inline constexpr qint64 kProjectFileLimit = qint64(136) << 20;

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

// Reads a regular file of at most limit bytes and parses it.
ProjectReadResult ReadProjectFile(const QString& path, ProjectRange range = ProjectRange::Project,
                                  qint64 limit = kProjectFileLimit);

QByteArray ProjectJson(const ProjectContents& project);
QByteArray ProjectJson(const ProjectDocument& document);

// A project's file as a save writes it, or why the reader would refuse that file (a count past
// its limit, the file past kProjectFileLimit, any other rule of the reader), and then no bytes.
struct ProjectBytes {
    QByteArray json;
    QString problem;
};
ProjectBytes CheckedProjectJson(const ProjectContents& project,
                                ProjectRange range = ProjectRange::Project);

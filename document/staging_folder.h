#pragma once

#include <QString>
#include <QTemporaryDir>

// A hidden folder beside an export's outputs where they are made before any of them is put in
// place. It holds a lock while it lives, so that a later export can tell the folders that killed
// runs left behind from those of runs still under way, and clear them.
class StagingFolder {
public:
    explicit StagingFolder(const QString& beside);
    ~StagingFolder();
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    bool isValid() const;
    QString path() const;
    // The files made in it, by name; the lock is not one of them.
    QStringList files() const;

    // Removes the staging folders in folder whose runs ended without clearing them.
    static void ClearLeftBehind(const QString& folder);

private:
    QTemporaryDir folder_;
    int lock_ = -1;
};

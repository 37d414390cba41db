#pragma once

#include <QString>
#include <QTemporaryDir>
#include <string>
#include <string_view>

// Whether a name begins as the export's staging folders do, in any letter case: an output of
// that name could be taken for one of them.
bool HasStagingPrefix(const QString& name);

// A hidden folder beside an export's outputs where they are made before any of them is put in
// place. It holds a lock while it lives, so that a later export can tell the folders that killed
// runs left behind from those of runs still under way, and clear them. The lock file carries a
// mark of its own, so that only folders the program made are ever cleared.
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

    // Removes the staging folders in folder whose runs ended without clearing them: those with
    // the program's mark whose lock is free.
    static void ClearLeftBehind(const QString& folder);
    // The same for a folder named by the system's bytes.
    static void ClearLeftBehindNative(const std::string& folder);

private:
    QTemporaryDir folder_;
    int lock_ = -1;
};

// A tree of files made under root, written one by one into a staging folder and moved into
// place only when all are made, so that a failure or a kill before the moves leaves nothing of
// them: no file and no folder. Each file is closed once written and its bytes are not kept, so
// descriptors and memory stay the same however many files there are. The staging folder stands
// in the deepest folder of root's path that exists; folders that root lacks are made by the
// moves, each whole. Paths are the system's bytes. Messages name paths as given in shown().
class StagedTree {
public:
    explicit StagedTree(const std::string& root);
    ~StagedTree();
    StagedTree(const StagedTree&) = delete;
    StagedTree& operator=(const StagedTree&) = delete;

    // Makes the staging folder, after clearing those left by killed runs; why not, or nothing.
    QString open();
    // Writes the file that path names, a path under root; why not, or nothing.
    QString add(const std::string& path, std::string_view bytes);
    // Why some file cannot take its place (a folder where it goes, a folder that takes no new
    // file), or nothing. Nothing is moved.
    QString check() const;
    // Moves every file into place: where a folder of root is missing, the whole staged folder
    // takes its place at once; an existing file is replaced whole. Why it stopped, or nothing.
    QString commit();

private:
    QString merge(const std::string& staged, const std::string& place);

    std::string root_;    // absolute and normal
    std::string base_;    // the deepest folder of root_'s path that exists
    std::string staging_; // in base_
    std::string mirror_;  // in staging_, standing for base_
    int lock_ = -1;
};

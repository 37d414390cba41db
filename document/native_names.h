#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <utility>
#include <vector>

// Names from the command line are bytes, and need not be UTF-8; Qt's file classes take UTF-8
// names only. Such a name is carried in a QString with each byte that is no UTF-8 as the lone
// surrogate U+DC80 + byte (as Python's surrogateescape does), given to the system as its own
// bytes again, and reached by Qt's classes through a descriptor under /proc/self/fd.
QString FromNativeName(const std::string& bytes);
QByteArray NativeName(const QString& name);
// Whether Qt's file classes can take the name as it is.
bool IsPlainName(const QString& name);

// The descriptors that make names Qt cannot spell reachable, held while they are in use.
class NativeAliases {
public:
    NativeAliases() = default;
    ~NativeAliases();
    NativeAliases(const NativeAliases&) = delete;
    NativeAliases& operator=(const NativeAliases&) = delete;

    // A name that Qt's classes can open for an existing file or folder: the name itself where
    // it is plain; empty where it cannot be opened.
    QString reach(const QString& name);
    // The message with every alias it holds put back as the name it stands for.
    QString shown(QString message) const;

private:
    std::vector<int> descriptors_;
    std::vector<std::pair<QString, QString>> aliases_; // alias, name
};

// The first character of a name that no file name should hold, as "U+200B": a control
// character, a format character (zero-width ones, direction marks) or a line or paragraph
// separator, which a file list shows as nothing or as another name. Empty when there is none.
QString HiddenCharacter(const QString& name);

#pragma once

#include <string>
#include <string_view>

// The names a screen's GameCanvas source carries: its package, its class and the MIDlet class
// that it imports and is made with. The defaults give the source as it always was.
struct JavaClassNames {
    std::string package = "GUICanvas";
    std::string className = "GUICanvas";
    std::string midlet = "MainMid.MainMidlet"; // fully qualified

    bool isDefault() const;
    bool operator==(const JavaClassNames& other) const = default;
};

// Why each name cannot stand in the source, in the program's language; empty when it can.
// A package is one or more Java identifiers joined by "."; a class is one identifier; the MIDlet
// is a class in a package (a class of the unnamed package cannot be imported). Neither class may
// take a name the source already uses for a type (Image, Thread, Data...), and no package may
// lie in the platform's packages or share its name with a class.
std::string PackageNameProblem(std::string_view utf8);
std::string ClassNameProblem(std::string_view utf8);
std::string MidletNameProblem(std::string_view utf8);
// All three, and what only their meeting forbids (the class and the MIDlet of one simple name
// cannot both be named in one source).
std::string ClassNamesProblem(const JavaClassNames& names);

// The MIDlet's simple name: what follows its last ".".
std::string MidletSimpleName(std::string_view midlet);

// Where javac expects the source: the package's folders and the class's file, with "/", named as
// javac sees them (without identifier-ignorable characters).
std::string JavaSourcePath(const JavaClassNames& names);

// Two screens clash when javac would see one class twice.
std::string JavaClassKey(const JavaClassNames& names);

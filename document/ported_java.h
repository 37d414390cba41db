#pragma once

#include "handset.h"
#include "ported_source.h"
#include "project_document.h"

#include <QString>
#include <string>
#include <vector>

class LayoutDocument;

struct PortedJava {
    std::string bytes; // the saved file: GBK, CR LF
    QString error;     // empty when made; otherwise why not, on one line
};

// The screen's source for every target at once, its coordinates chosen by a preprocessor, as
// 保存KJava UI界面代码 would save it. Refused without targets, where a target puts a named
// picture outside a Java short, or for a character GBK cannot hold. The J2ME Polish branches
// are ordered for the handsets whose sizes are known: those of the database given, else the
// built-in ones.
PortedJava PortedJavaFile(const LayoutDocument& document, const std::vector<ProjectTarget>& targets,
                          PreprocessorDialect dialect,
                          const std::vector<Handset>* database = nullptr);

// The same file given to write piece by piece as it is made (GBK, CR LF), a branch at a time,
// so that the file is never held whole. Empty when all was written; otherwise why not: a refusal
// of PortedJavaFile (nothing written then, unless GBK fails on a later line) or, where write
// refused a piece, nothing, as write knows why.
QString WritePortedJava(const LayoutDocument& document, const std::vector<ProjectTarget>& targets,
                        PreprocessorDialect dialect, const std::vector<Handset>* database,
                        const SourceWrite& write);

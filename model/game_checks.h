#pragma once

#include "anchors.h"
#include "budget.h"
#include "java_class_names.h"
#include "layout_checks.h"
#include "polish_branches.h"
#include "project_document.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// One screen of a game as the checks see it.
struct CheckedScreen {
    std::string name;
    JavaClassNames classes;
    std::vector<CheckedPicture> pictures;
    int screenWidth = 0;
    int screenHeight = 0;
};

struct GameCheckItem {
    std::size_t screen;
    std::optional<std::size_t> picture; // none: the screen's class names
    std::string reason;                 // for the user, in the program's language
};

// What in the game will not compile or will not load, screen by screen: its pictures' own
// problems, and a picture that loads a resource an earlier screen loads from another file (the
// JAR holds one file of each name, so one screen would show the other's picture; each resource
// once a screen); then its class names when they are no Java names or another screen's class
// (listed on the later screen).
std::vector<GameCheckItem> CheckGame(const std::vector<CheckedScreen>& screens);

// Why the export cannot write the screen's source where javac looks for it
// (<package folders>/<class>.java): a folder or file name over the 255 bytes a file system
// takes; empty when it can.
std::string ClassFileProblem(const JavaClassNames& classes);

struct TargetCheckItem {
    std::string target; // the handset's identifier
    std::string name;   // the picture, or JAR, or the screen whose heap it is
    std::string reason;
};

// What goes wrong on each target, handed over one item at a time: pictures off its screen where
// their anchors or their own positions put them, named pictures that the preprocessor source
// puts elsewhere because the target shares an earlier target's branch (its size test or its
// symbol) or because its known device (devices: one per target, or none) meets another
// target's size test first, the game's JAR over its limit, a screen's heap over its heap,
// keys of its device that share one code (named "KEY_UP,KEY_LS").
// placings holds each screen's pictures' placings, in the order of its pictures.
// A picture's own file on one target, as the checks and the budget see it there: its file, its
// facts and its size; the picture keeps its name and its design position.
struct TargetVariant {
    std::size_t target; // into the targets
    std::size_t screen;
    std::size_t picture;
    CheckedPicture checked;
    BudgetPicture cost;
};

// The files targets give pictures, with each screen's pictures as the budget sees them on the
// design screen: their sizes place and measure the pictures there, a file there that is missing
// or no PNG is listed, and such a target's JAR and heaps hold its own files.
struct TargetFiles {
    std::vector<std::vector<BudgetPicture>> costs;
    std::vector<TargetVariant> variants;
};

// What the budget estimates of each target's JAR: the game's, or with the files it gives
// pictures (files may be null: none gives any).
std::vector<std::uint64_t> TargetJarEstimates(const GameBudgetTotals& totals, std::size_t targets,
                                              const TargetFiles* files);

void EachTargetCheck(const std::vector<CheckedScreen>& screens,
                     const std::vector<std::vector<PicturePlacing>>& placings,
                     const GameBudgetTotals& totals, const std::vector<ProjectTarget>& targets,
                     const std::vector<std::optional<DeviceSizes>>& devices,
                     const std::function<void(TargetCheckItem)>& each,
                     const TargetFiles* files = nullptr);

// The same items, all of them.
std::vector<TargetCheckItem>
CheckTargets(const std::vector<CheckedScreen>& screens,
             const std::vector<std::vector<PicturePlacing>>& placings,
             const GameBudgetTotals& totals, const std::vector<ProjectTarget>& targets,
             const std::vector<std::optional<DeviceSizes>>& devices = {});

// The same items with the files targets give pictures.
std::vector<TargetCheckItem> CheckTargets(const std::vector<CheckedScreen>& screens,
                                          const std::vector<std::vector<PicturePlacing>>& placings,
                                          const std::vector<std::vector<BudgetPicture>>& costs,
                                          const std::vector<ProjectTarget>& targets,
                                          const std::vector<TargetVariant>& variants);

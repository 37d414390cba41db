#pragma once

#include "branch_coverage.h"
#include "game_checks.h"
#include "handset.h"

#include <functional>
#include <string>
#include <vector>

class LayoutDocument;
class PictureFactsCache;

// Phones whose sizes are known, the lists in the order they count in.
using KnownHandsets = std::vector<const std::vector<Handset>*>;

// The sizes of each target's handset where the phones given list it, by its identifier or one
// of its other names; none where they do not.
std::vector<std::optional<DeviceSizes>> DevicesOfTargets(const std::vector<ProjectTarget>& targets,
                                                         const KnownHandsets& known);

// Every device that J2ME Polish builds from the handsets: each other name a device of its own.
std::vector<DatabaseDevice> DatabaseDevices(const std::vector<Handset>& handsets);

// What goes wrong on each target of a game whose screens are open, as --check lists it, one
// item at a time; known: the phones whose sizes are known, for the branches they take.
void EachOpenTargetCheck(const std::vector<const LayoutDocument*>& screens,
                         const std::vector<ProjectTarget>& targets, PictureFactsCache& facts,
                         const KnownHandsets& known,
                         const std::function<void(TargetCheckItem)>& each);

// All those items.
std::vector<TargetCheckItem> CheckOpenTargets(const std::vector<const LayoutDocument*>& screens,
                                              const std::vector<ProjectTarget>& targets,
                                              PictureFactsCache& facts,
                                              const KnownHandsets& known = {});

// What the budget estimates of each target's JAR, as the checks judge it.
std::vector<std::uint64_t> OpenTargetJarEstimates(const std::vector<const LayoutDocument*>& screens,
                                                  const std::vector<ProjectTarget>& targets,
                                                  PictureFactsCache& facts);

// What the database's devices get from the game's ported source, as EachCoverageLine gives it.
void EachOpenCoverageLine(const std::vector<const LayoutDocument*>& screens,
                          const std::vector<ProjectTarget>& targets, PictureFactsCache& facts,
                          const KnownHandsets& known, const std::vector<Handset>& database,
                          const std::function<void(const std::string&)>& line);

#pragma once

#include "game_checks.h"

#include <vector>

class LayoutDocument;
class PictureFactsCache;

// What goes wrong on each target of a game whose screens are open, as --check lists it.
std::vector<TargetCheckItem> CheckOpenTargets(const std::vector<const LayoutDocument*>& screens,
                                              const std::vector<ProjectTarget>& targets,
                                              PictureFactsCache& facts);

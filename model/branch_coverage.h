#pragma once

#include "anchors.h"
#include "game_checks.h"
#include "polish_branches.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// A phone of a device database as J2ME Polish builds it: each of a handset's other names is a
// device of its own.
struct DatabaseDevice {
    std::string id;
    DeviceSizes sizes;
};

// What the database's devices get from the ported source's size tests, one line at a time:
//   分支<TAB><branch><TAB><count> 台机型   for each branch, in the chain's order, then #else;
//   <branch><TAB><device><TAB><reason>      after it, each of its devices on which a named
//                                           picture leaves the canvas or the full canvas, or
//                                           whose canvas sizes are not known;
//   fits<TAB>N<TAB>M                        last: N of the M devices show every picture whole.
// A branch is named after its target; the design screen's is "#else".
void EachCoverageLine(const std::vector<CheckedScreen>& screens,
                      const std::vector<std::vector<PicturePlacing>>& placings,
                      const std::vector<ProjectTarget>& targets,
                      const std::vector<std::optional<DeviceSizes>>& targetDevices,
                      const std::vector<DatabaseDevice>& database,
                      const std::function<void(const std::string&)>& line);

#pragma once

#include "handset.h"

#include <vector>

// The phones the designer knows without a device database, in the order builtin_handsets.tsv
// lists them.
const std::vector<Handset>& BuiltinHandsets();

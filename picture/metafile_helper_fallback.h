#pragma once

// The metafile helper to run when none stands beside the program or in its install layout: the
// build tree's for the programs that run from elsewhere in the build tree (tests, replays,
// benchmarks), none (an empty text) for the installed program, which must never run a file
// from a build tree.
const char* MetafileHelperFallback();

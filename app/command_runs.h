#pragma once

#include "command_line.h"

// --check: the checks and the budget totals on stdout; 0 clean, 1 something listed, 2 a bad
// project.
int RunCheck(int argc, char* argv[], const CommandLine& line);
// --export: the outputs written as the window's buttons save them; 0, or 1 with one line on
// stderr and nothing written.
int RunExport(int argc, char* argv[], const CommandLine& line);
// --list-handsets: every handset of the database, or the built-in ones, one line each on stdout
// and the database's warnings on stderr; 0, or 1 with one line on stderr when the database is
// refused.
int RunListHandsets(const CommandLine& line);

#pragma once

#include "suite_build.h"

class QWidget;

// Builds a MIDlet suite off the window's thread while the window goes on painting. For the first
// half second the user's input is dropped; a longer build shows a modal progress dialog over
// window, naming each step, whose 取消 stops the build (its child processes too).
SuiteBuildResult BuildSuiteWithProgress(QWidget* window, SuiteBuildRequest request);

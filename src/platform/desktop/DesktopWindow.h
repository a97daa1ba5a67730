#pragma once

#include "engine/Stage.h"

/// Shows the stage in a window that fits the desktop, and reports to it what a phone would: a pause when the
/// window is minimised or the app suspended, and a quit when it is closed or destroyed, or on SIGTERM or
/// SIGINT.
void ShowOnDesktop(Stage& stage);

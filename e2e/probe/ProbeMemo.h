// The probe's memo mode: the toolkit's memo editor on the drives of ORLAN_DRIVE_x, in the
// window and with the options a DOS command file gets, so that end-to-end tests can type
// into it at a real terminal.
#pragma once

#include <string_view>

// Edits `path` until Esc; F2 saves. Returns the program's exit code.
int RunMemoProbe(std::string_view path);

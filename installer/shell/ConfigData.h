// The Config data box: what the installer found at start (DOS version, PATH, current
// directory) and, row by row, what the user has chosen since. Labels are cyan on blue,
// values yellow on blue.
#pragma once

#include <string>
#include <string_view>

#include "ui/dos/DosVersion.h"

namespace installer {

inline constexpr int AdvancedDosRow = 12;
inline constexpr int InstallDriveRow = 17;
inline constexpr int InstallPathRow = 18;
inline constexpr int EditChoiceRow = 19;
inline constexpr int ValueColumn = 25;
inline constexpr int DriveLabelColumn = 24;

// Major and minor version without leading zeros: 3.30, 4.1, 5.0.
std::string DosVersionText(ui::DosVersionNumber version);

// Reads PATH and the current directory into the state, then draws the box with them.
void ShowConfigData();
// The labels of the rows that are filled in later: install drive, path and PATH edit.
void WriteLaterLabels();
void WriteAdvancedDosLabel();

void WriteConfigValue(int row, int column, std::string_view value);
// Row 16: the directory shown, in place of the one before.
void ShowCurrentPath(std::string_view dir);

}  // namespace installer

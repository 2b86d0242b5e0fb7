// OMENUBAT.BAT as the installer writes it for c:\omenu with the advanced commands, byte for
// byte: the launcher files' unit tests and the whole installation at a terminal expect the
// same file.
#pragma once

namespace installertest {

inline constexpr const char* AdvancedOmenuBat =
    "@ECHO OFF\r\n"
    "c:\\omenu\\OMENU %1\r\n"
    "if errorlevel 16 goto quit\r\n"
    "call omenudos.bat\r\n"
    "del c:\\omenu\\omenudos.bat\r\n"
    "c:\\omenu\\omenubat.bat %1\r\n"
    ":QUIT\r\n"
    "Echo  Thank you for using OMenu                         OrlanMenu 1.0 (c) 2026\r\n"
    "@ECHO ON\r\n";

}  // namespace installertest

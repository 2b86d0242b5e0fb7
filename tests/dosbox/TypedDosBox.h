// DOSBox in a window of a private X server (Xvfb, started with -displayfd so that it takes a
// free display), with keys typed into the window by xdotool: DOSBox's BIOS sees them with
// their real scan codes, as from a user's keyboard.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "tests/dosbox/DosBoxRun.h"

namespace dosbox {

// Xvfb and xdotool are on the PATH (Debian packages xvfb, xdotool).
bool TypingAvailable();

class XServer {
 public:
  XServer();
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  // ":N", or empty when the server did not start.
  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

class TypedDosBox {
 public:
  // `machine` as DOSBox names it (svga_s3, its default; hercules for a monochrome screen).
  TypedDosBox(const XServer& server, const std::filesystem::path& driveC,
              const std::filesystem::path& privateDir, std::span<const std::string> lines,
              const std::string& machine = "svga_s3");
  ~TypedDosBox();
  TypedDosBox(const TypedDosBox&) = delete;
  TypedDosBox& operator=(const TypedDosBox&) = delete;

  // Types the keys (xdotool's names: Down, Return, Escape, F1, a) one after another; false
  // when no DOSBox window could be found.
  bool Type(const std::vector<std::string>& keys);
  // Waits for DOSBox to end by itself (its driver's EXIT); kills it at the limit.
  DosBoxOutcome Finish(std::chrono::seconds limit = std::chrono::seconds(30));

 private:
  std::string display_;
  std::filesystem::path privateDir_;
  pid_t pid_ = -1;
};

// Waits until the file exists and has stayed unchanged for `quiet`; false at the limit.
bool WaitUntilSettled(const std::filesystem::path& path,
                      std::chrono::milliseconds quiet = std::chrono::milliseconds(1200),
                      std::chrono::seconds limit = std::chrono::seconds(30));

}  // namespace dosbox

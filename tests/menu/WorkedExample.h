// The worked example's source file as the builder generates it, the bytes the readers' tests
// start from and edit.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace menutest {

inline std::string WorkedExample() {
  const std::filesystem::path path = std::filesystem::path(__FILE__).parent_path().parent_path() /
                                     "builder" / "fixtures" / "WORKED.CFG";
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace menutest

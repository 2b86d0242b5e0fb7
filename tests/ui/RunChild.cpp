// A small program for the command runner's tests, run as its COMSPEC: it takes "/C" and the
// words of a script, and writes the script joined by blanks with \a \b \t \n \r and \\ made
// control characters. A script of one word starting with "@" asks instead: @stdin what its
// input gives, @tty whether it can open a terminal, @cwd the name of its directory, @exit=N
// to end with N after writing "bye".
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string Unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    switch (text[++i]) {
      case 'a':
        out += '\a';
        break;
      case 'b':
        out += '\b';
        break;
      case 't':
        out += '\t';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      default:
        out += text[i];
        break;
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "/C") != 0) return 2;
  std::string script;
  for (int i = 2; i < argc; ++i) {
    if (i > 2) script += ' ';
    script += argv[i];
  }
  if (script == "@stdin") {
    char byte;
    std::printf("stdin:%s", read(0, &byte, 1) == 0 ? "empty" : "data");
  } else if (script == "@tty") {
    std::printf("tty:%s", open("/dev/tty", O_RDWR) < 0 ? "none" : "open");
  } else if (script == "@cwd") {
    char dir[4096];
    const char* name = getcwd(dir, sizeof dir) != nullptr ? std::strrchr(dir, '/') + 1 : "?";
    std::printf("cwd:%s", name);
  } else if (script.rfind("@exit=", 0) == 0) {
    std::printf("bye");
    return std::atoi(script.c_str() + 6);
  } else {
    const std::string out = Unescape(script);
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
    std::fputs("err", stderr);
  }
  return 0;
}

// omenu-noshell: what a kiosk menu's commands find as SHELL. A program's way to a shell (an
// editor's or a pager's shell command) starts this instead, which says so and ends.
#include <unistd.h>

int main() {
  constexpr char message[] = "This menu offers no shell.\n";
  const ssize_t written = write(STDERR_FILENO, message, sizeof message - 1);
  (void)written;
  return 1;
}

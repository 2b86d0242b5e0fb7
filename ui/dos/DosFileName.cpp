// Extension rules. "/" separates names as "\" does (the file layer takes both), so a forced
// extension can never reach back into a directory name and lead to another folder.
#include "ui/dos/DosFileName.h"

#include "ui/dos/DosPath.h"
#include "ui/screen/Cp437.h"

namespace ui {
namespace {

// Gives the index of the dot that starts the extension, or npos. For "A\C.TXT" that is 3; for
// "A.B\C" the last dot is at 1 with a separator after it, so there is none.
std::size_t ExtensionDot(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return dot;
  return name.find_first_of("\\/", dot) == std::string_view::npos ? dot : std::string_view::npos;
}

// The size is checked before the local array is filled, and on false `result` is untouched. Since
// the text is built apart and assigned last, `stem` or `extension` may view `result` itself.
bool Join(std::string_view stem, std::string_view extension, DosPathText& result) {
  if (stem.size() + 1 + extension.size() > DosPathText::MaxSize()) return false;
  char text[DosMaxPath];
  std::size_t length = 0;
  for (char ch : stem) text[length++] = ch;
  text[length++] = '.';
  for (char ch : extension) text[length++] = ch;
  result.Assign(std::string_view(text, length));
  return true;
}

}  // namespace

bool DosHasExtension(std::string_view name) {
  return ExtensionDot(name) != std::string_view::npos;
}

bool DosWithDefaultExtension(std::string_view name, std::string_view extension,
                             DosPathText& result) {
  if (!DosHasExtension(name)) return Join(name, extension, result);
  if (name.size() > DosPathText::MaxSize()) return false;
  result.Assign(name);
  return true;
}

bool DosWithForcedExtension(std::string_view name, std::string_view extension,
                            DosPathText& result) {
  const std::size_t dot = ExtensionDot(name);
  // "MENU." has its dot at 4, so forcing "TXT" joins "MENU" and "TXT" rather than doubling the
  // dot.
  return Join(dot == std::string_view::npos ? name : name.substr(0, dot), extension, result);
}

bool DosHasExtensionOf(std::string_view name, std::string_view extension) {
  const std::size_t dot = ExtensionDot(name);
  // For "MENU." the part after the dot is empty, which matches an empty `extension`; a name with
  // no dot matches nothing.
  return dot != std::string_view::npos && SameIgnoringCase(name.substr(dot + 1), extension);
}

bool DosSameFile(std::string_view a, std::string_view b) {
  DosPathResolver resolver;
  DosResolvedPath first;
  DosResolvedPath second;
  // Both names must resolve; if either fails, the comparison falls back to the text as given.
  if (resolver.Resolve(a, first) == DosError::None && resolver.Resolve(b, second) == DosError::None)
    return DosSameFile(first, second);
  return SameIgnoringCase(a, b);
}

bool DosSameFile(const DosResolvedPath& a, const DosResolvedPath& b) {
  // Equal canonical paths are enough; the host paths catch two drives that share a directory.
  return a.Dos.View() == b.Dos.View() || a.Host.View() == b.Host.View();
}

}  // namespace ui

/*
 * Parses a command line into a question line and builds the DOS SET line that carries an answer.
 * ReadQuestionLine strips leading blanks, splits the word after "#" from the rest and hands #ask
 * to ReadAsk. The views returned are cut from the caller's text, with nothing copied, so that text
 * must outlive them. MakeDosSetLine checks an answer before writing it, and SetLineFaultText words
 * a refusal.
 */
#include "menu/source/QuestionLines.h"

namespace menu {
namespace {

constexpr std::string_view Blanks = " \t";

bool IsLetter(char ch) {
  return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '_';
}
bool IsDigit(char ch) {
  return ch >= '0' && ch <= '9';
}

// Parts of a text by place, without substr's range check (which throws).
std::string_view Head(std::string_view text, std::size_t length) {
  // No check here: `length` must not pass the text's size, which holds for places a find has
  // returned.
  return {text.data(), length};
}
std::string_view From(std::string_view text, std::size_t at) {
  return {text.data() + at, text.size() - at};
}

std::string_view TrimmedLeft(std::string_view text) {
  const std::size_t first = text.find_first_not_of(Blanks);
  return first == std::string_view::npos ? std::string_view() : From(text, first);
}

std::string_view TrimmedRight(std::string_view text) {
  const std::size_t last = text.find_last_not_of(Blanks);
  return last == std::string_view::npos ? std::string_view() : Head(text, last + 1);
}

// The word after "#" and the rest of the line after its blanks.
struct Split {
  std::string_view Word;
  std::string_view Rest;
};

// Blanks around Rest are dropped, so an empty Rest means nothing but blanks followed the word.
Split SplitWord(std::string_view text) {
  const std::size_t end = text.find_first_of(Blanks);
  if (end == std::string_view::npos) return {text, {}};
  return {Head(text, end), TrimmedRight(TrimmedLeft(From(text, end)))};
}

// Only the pointer is kept, so `why` must outlive the line; the callers pass literals.
QuestionLine Faulty(const char* why) {
  QuestionLine line;
  line.Kind = QuestionKind::Faulty;
  line.Why = why;
  return line;
}

bool IsName(std::string_view name) {
  if (name.empty() || IsDigit(name[0])) return false;
  for (char ch : name) {
    if (!IsLetter(ch) && !IsDigit(ch)) return false;
  }
  return true;
}

QuestionLine ReadAsk(std::string_view rest) {
  const Split name = SplitWord(rest);
  QuestionLine line;
  line.Kind = QuestionKind::Ask;
  line.Name = name.Word;
  // The first "=" splits: "DIR=a=b Where" gives the name DIR, the offer "a=b" and the prompt
  // "Where".
  const std::size_t equals = name.Word.find('=');
  if (equals != std::string_view::npos) {
    line.Name = Head(name.Word, equals);
    line.Offered = From(name.Word, equals + 1);
  }
  if (line.Name.empty()) return Faulty("#ask needs a name and a prompt");
  if (!IsName(line.Name)) return Faulty("#ask NAME: letters, digits and _, not a digit first");
  if (name.Rest.empty()) return Faulty("#ask needs a prompt after its name");
  line.Prompt = name.Rest;
  return line;
}

}  // namespace

QuestionLine ReadQuestionLine(std::string_view line) {
  const std::string_view text = TrimmedLeft(line);
  if (text.empty() || text[0] != '#') return {};
  // The word must touch the "#" and match in lower case: "# ask" gives an empty word and stays
  // None, an ordinary comment.
  const Split split = SplitWord(From(text, 1));
  QuestionLine question;
  if (split.Word == "ask") return ReadAsk(split.Rest);
  if (split.Word == "confirm") {
    if (split.Rest.empty()) return Faulty("#confirm needs a prompt");
    question.Kind = QuestionKind::Confirm;
    question.Prompt = split.Rest;
  } else if (split.Word == "leave") {
    if (!split.Rest.empty()) return Faulty("#leave takes nothing after it");
    question.Kind = QuestionKind::Leave;
  }
  return question;
}

SetLineFault MakeDosSetLine(std::string_view name, std::string_view answer, DosSetLine& line) {
  line.Clear();
  for (char ch : answer) {
    // Unsigned, or where char is signed the bytes from 0x80 up would be negative and refused as
    // control characters.
    const auto code = static_cast<unsigned char>(ch);
    if (ch == '%' || ch == '<' || ch == '>' || ch == '|' || code < 0x20 || code == 0x7F) {
      return SetLineFault::Character;
    }
  }
  constexpr std::string_view Set = "SET ";
  // Tested before appending, so the line stays empty on a fault. With a name of 4 characters, 4 +
  // 4 + 1 leaves 118 for the answer.
  if (Set.size() + name.size() + 1 + answer.size() > MaxDosLine) return SetLineFault::Length;
  line.Append(Set).Append(name).Append("=").Append(answer);
  return SetLineFault::None;
}

std::string_view SetLineFaultText(SetLineFault fault) {
  switch (fault) {
    case SetLineFault::None:
      break;
    case SetLineFault::Character:
      return "DOS takes no %, <, >, | or control character:";
    case SetLineFault::Length:
      return "Too long for a DOS line of 127 characters:";
  }
  return {};
}

}  // namespace menu

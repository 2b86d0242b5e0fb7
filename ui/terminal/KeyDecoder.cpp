#include "ui/terminal/KeyDecoder.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "ui/screen/Cp437.h"
#include "ui/terminal/KeyTables.h"

namespace ui::terminal {
namespace {

constexpr char Esc = '\x1B';

InputEvent KeyEvent(KeyWord key) {
  InputEvent event;
  event.Key = key;
  return event;
}

bool IsParameter(char ch) {
  return ch >= 0x30 && ch <= 0x3F;
}
bool IsIntermediate(char ch) {
  return ch >= 0x20 && ch <= 0x2F;
}
bool IsFinal(char ch) {
  return ch >= 0x40 && ch <= 0x7E;
}

// The numbers of a parameter string such as "1;5" or "<0;10;5" (empty fields are 0); no
// key or report has more than four.
struct Numbers {
  explicit Numbers(std::string_view text) {
    while (!text.empty() && !(text.front() >= '0' && text.front() <= '9') && text.front() != ';') {
      text.remove_prefix(1);
    }
    for (;;) {
      std::size_t end = std::min(text.find(';'), text.size());
      unsigned value = 0;
      std::from_chars(text.data(), text.data() + end, value);
      if (Count < Values.size()) Values[Count++] = value;
      if (end == text.size()) break;
      text.remove_prefix(end + 1);
    }
  }
  // The modifier bits of an xterm-style key: its second parameter (1-based).
  unsigned Modifiers() const { return Count >= 2 && Values[1] >= 1 ? Values[1] - 1 : 0; }

  std::array<unsigned, 4> Values{};
  std::size_t Count = 0;
};

// The key a complete CSI sequence names by its parameters and final byte. Only plain numeric
// parameters name keys; private forms (?, >, =) are replies, dropped.
std::optional<InputEvent> CsiKeyEvent(std::string_view parameters, char final) {
  if (!parameters.empty() && !(parameters.front() >= '0' && parameters.front() <= '9') &&
      parameters.front() != ';') {
    return std::nullopt;
  }
  Numbers numbers(parameters);
  std::optional<NamedKey> key;
  unsigned modifiers = numbers.Modifiers();
  switch (final) {
    case '~':
      key = TildeKey(numbers.Values[0]);
      break;
    // rxvt marks Ctrl, and Ctrl with Shift, by the final byte.
    case '^':
      key = TildeKey(numbers.Values[0]);
      modifiers = 4;
      break;
    case '@':
      key = TildeKey(numbers.Values[0]);
      modifiers = 5;
      break;
    case 'Z':
      return KeyEvent(KeyShiftTab);
    default:
      key = LetterKey(final);
      break;
  }
  if (!key) return std::nullopt;
  return KeyEvent(PcKeyFor(*key, modifiers));
}

std::size_t Utf8Length(std::uint8_t lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

void KeyDecoder::AddSequence(std::string_view sequence, KeyWord key) {
  if (sequence.size() < 2 || sequence.front() != Esc) return;
  known_.push_back({std::string(sequence), key});
}

std::size_t KeyDecoder::Feed(std::string_view bytes) {
  std::size_t taken = std::min(bytes.size(), Room());
  std::copy_n(bytes.data(), taken, buffer_.data() + length_);
  length_ += taken;
  return taken;
}

void KeyDecoder::Clear() {
  length_ = 0;
  buttons_ = 0;
}

std::optional<InputEvent> KeyDecoder::Next(bool delayPassed) {
  // A buffer full of one unfinished sequence will not be finished: it is taken as it stands.
  if (Room() == 0) delayPassed = true;
  while (length_ > 0) {
    Step step = DecodeFront(delayPassed);
    if (step.Length == 0) return std::nullopt;
    std::copy(buffer_.data() + step.Length, buffer_.data() + length_, buffer_.data());
    length_ -= step.Length;
    if (step.Event) return step.Event;
  }
  return std::nullopt;
}

KeyDecoder::Step KeyDecoder::DecodeFront(bool delayPassed) {
  auto lead = static_cast<std::uint8_t>(buffer_[0]);
  if (lead == Esc) return DecodeEscape(delayPassed);
  if (lead < 0x80) return {1, KeyEvent(KeyForByte(lead))};
  return DecodeCharacter(0, delayPassed);
}

KeyDecoder::Step KeyDecoder::DecodeEscape(bool delayPassed) {
  if (length_ == 1) return delayPassed ? Step{1, KeyEvent(KeyEsc)} : Step{};
  char second = buffer_[1];
  if (second == '[') return DecodeCsi(delayPassed);
  if (second == 'O') return DecodeSs3(delayPassed);
  // Two Escs are two presses of Esc (keys typed while the program was busy), not Alt-Esc.
  if (second == Esc) return {1, KeyEvent(KeyEsc)};
  auto byte = static_cast<std::uint8_t>(second);
  if (byte < 0x80) return {2, KeyEvent(AltKeyForByte(byte))};
  // Alt gives no scan code of its own with characters off the US keyboard: the character.
  return DecodeCharacter(1, delayPassed);
}

KeyDecoder::Step KeyDecoder::DecodeCharacter(std::size_t at, bool delayPassed) {
  auto lead = static_cast<std::uint8_t>(buffer_[at]);
  std::size_t skip = at + 1;
  if (!utf8_) {
    std::uint8_t code = UnicodeToCp437(lead, 0);
    return {skip, code != 0 ? std::optional(KeyEvent(KeyForChar(code))) : std::nullopt};
  }
  std::size_t length = Utf8Length(lead);
  if (length == 0) return {skip, std::nullopt};
  if (length_ < at + length) return delayPassed ? Step{length_, {}} : Step{};
  char32_t ch = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    auto next = static_cast<std::uint8_t>(buffer_[at + k]);
    if ((next & 0xC0) != 0x80) return {at + k, std::nullopt};
    ch = (ch << 6) | (next & 0x3F);
  }
  // Characters code page 437 does not have cannot be typed on a PC: they give no key.
  std::uint8_t code = UnicodeToCp437(ch, 0);
  return {at + length, code != 0 ? std::optional(KeyEvent(KeyForChar(code))) : std::nullopt};
}

std::optional<KeyWord> KeyDecoder::KnownSequence(std::string_view sequence) const {
  for (const Sequence& known : known_) {
    if (known.Bytes == sequence) return known.Key;
  }
  return std::nullopt;
}

KeyDecoder::Step KeyDecoder::DecodeCsi(bool delayPassed) {
  std::string_view bytes = Pending();
  // The Linux console's F1..F5: CSI [ letter.
  if (bytes.size() >= 3 && bytes[2] == '[') {
    if (bytes.size() == 3) return delayPassed ? Step{3, {}} : Step{};
    auto key = LinuxFunctionKey(bytes[3]);
    return {4, key ? std::optional(KeyEvent(PcKeyFor(*key, 0))) : std::nullopt};
  }
  if (bytes.size() >= 3 && bytes[2] == 'M') return DecodeX10Mouse(delayPassed);
  std::size_t end = 2;
  while (end < bytes.size() && IsParameter(bytes[end])) ++end;
  while (end < bytes.size() && IsIntermediate(bytes[end])) ++end;
  if (end == bytes.size()) {
    if (!delayPassed) return {};
    // Esc and [ typed quickly are Alt-[; a sequence cut short is dropped whole.
    return end == 2 ? Step{2, KeyEvent(AltKeyForByte('['))} : Step{end, {}};
  }
  if (!IsFinal(bytes[end])) return {2, KeyEvent(AltKeyForByte('['))};
  std::size_t length = end + 1;
  std::string_view sequence = bytes.substr(0, length);
  if (auto key = KnownSequence(sequence)) return {length, KeyEvent(*key)};

  std::string_view parameters = sequence.substr(2, end - 2);
  char final = bytes[end];
  if (!parameters.empty() && parameters.front() == '<' && (final == 'M' || final == 'm')) {
    return {length, DecodeMouse(parameters, final)};
  }
  return {length, CsiKeyEvent(parameters, final)};
}

KeyDecoder::Step KeyDecoder::DecodeSs3(bool delayPassed) {
  std::string_view bytes = Pending();
  std::size_t end = 2;
  while (end < bytes.size() && bytes[end] >= '0' && bytes[end] <= '9') ++end;
  if (end == bytes.size()) {
    if (!delayPassed) return {};
    return end == 2 ? Step{2, KeyEvent(AltKeyForByte('O'))} : Step{end, {}};
  }
  std::size_t length = end + 1;
  if (auto known = KnownSequence(bytes.substr(0, length))) return {length, KeyEvent(*known)};
  char final = bytes[end];
  if (auto keypad = KeypadKey(final)) return {length, KeyEvent(*keypad)};
  // Old xterms put the modifier between O and the letter (ESC O 5 P).
  unsigned modifier = 0;
  std::from_chars(bytes.data() + 2, bytes.data() + end, modifier);
  auto key = LetterKey(final);
  if (!key) return {length, std::nullopt};
  return {length, KeyEvent(PcKeyFor(*key, modifier >= 1 ? modifier - 1 : 0))};
}

std::optional<InputEvent> KeyDecoder::DecodeMouse(std::string_view parameters, char final) {
  Numbers numbers(parameters);
  if (numbers.Count < 3) return std::nullopt;
  unsigned code = numbers.Values[0];
  if (code & (64 | 128)) return std::nullopt;  // wheel and extra buttons: a PC mouse has none
  return MouseEvent(static_cast<int>(code & 3), final == 'm', static_cast<int>(numbers.Values[1]),
                    static_cast<int>(numbers.Values[2]));
}

KeyDecoder::Step KeyDecoder::DecodeX10Mouse(bool delayPassed) {
  if (length_ < 6) return delayPassed ? Step{length_, {}} : Step{};
  int code = static_cast<std::uint8_t>(buffer_[3]) - 32;
  int column = static_cast<std::uint8_t>(buffer_[4]) - 32;
  int row = static_cast<std::uint8_t>(buffer_[5]) - 32;
  if (code < 0 || (code & (64 | 128))) return {6, std::nullopt};
  // The X10 form reports every release as button 3, "none held".
  return {6, MouseEvent(code & 3, false, column, row)};
}

// Motion with a button held reports that button, as a press does; so both add it to the held.
InputEvent KeyDecoder::MouseEvent(int button, bool release, int column, int row) {
  static constexpr std::uint8_t Bits[] = {ButtonLeft, ButtonCentre, ButtonRight, 0};
  std::uint8_t bit = Bits[button];
  if (button == 3) {
    // Motion or a release with no button: nothing is held, even if a release went missing.
    buttons_ = 0;
  } else if (release) {
    buttons_ = static_cast<std::uint8_t>(buttons_ & ~bit);
  } else {
    buttons_ = static_cast<std::uint8_t>(buttons_ | bit);
  }
  InputEvent event;
  event.Type = InputEvent::Kind::Mouse;
  event.Column = std::max(column, 1);
  event.Row = std::max(row, 1);
  event.Buttons = buttons_;
  return event;
}

}  // namespace ui::terminal

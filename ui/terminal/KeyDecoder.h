// Terminal input to console events. Bytes are fed as they arrive; the decoder keeps what
// might still be the start of an escape sequence until more bytes come or the caller says
// that the Esc delay has passed, so a lone Esc stands for the Esc key. Keys become PC key
// words by the tables of KeyTables.h; xterm mouse reports (SGR and the older X10 form)
// become mouse events with the buttons the decoder has seen held.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/console/Console.h"

namespace ui::terminal {

class KeyDecoder {
 public:
  // `utf8`: typed characters arrive as UTF-8; otherwise bytes above 0x7F are Latin-1.
  explicit KeyDecoder(bool utf8 = true) : utf8_(utf8) {}

  // A key string of the terminal's description; it wins over the built-in forms.
  void AddSequence(std::string_view sequence, KeyWord key);

  // Takes as many of the bytes as there is room for; how many.
  std::size_t Feed(std::string_view bytes);
  std::size_t Room() const { return buffer_.size() - length_; }
  // The next complete event. With `delayPassed` a pending start of a sequence is taken as
  // it stands (Esc, or Alt with a key) instead of waiting for more.
  std::optional<InputEvent> Next(bool delayPassed = false);
  // Bytes wait for the rest of a sequence.
  bool HasPartial() const { return length_ > 0; }
  void Clear();

 private:
  struct Step {
    std::size_t Length = 0;  // 0: more bytes are needed
    std::optional<InputEvent> Event;
  };

  Step DecodeFront(bool delayPassed);
  Step DecodeEscape(bool delayPassed);
  Step DecodeCsi(bool delayPassed);
  Step DecodeSs3(bool delayPassed);
  Step DecodeCharacter(std::size_t at, bool delayPassed);
  std::optional<InputEvent> DecodeMouse(std::string_view parameters, char final);
  Step DecodeX10Mouse(bool delayPassed);
  std::optional<KeyWord> KnownSequence(std::string_view sequence) const;
  InputEvent MouseEvent(int button, bool release, int column, int row);

  struct Sequence {
    std::string Bytes;
    KeyWord Key;
  };

  std::string_view Pending() const { return {buffer_.data(), length_}; }

  bool utf8_;
  std::array<char, 8192> buffer_{};
  std::size_t length_ = 0;
  std::vector<Sequence> known_;
  std::uint8_t buttons_ = 0;
};

}  // namespace ui::terminal

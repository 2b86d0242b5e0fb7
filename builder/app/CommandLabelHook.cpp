// The value comes from the code's handler.
#include "builder/app/CommandLabelHook.h"

#include <algorithm>
#include <array>

#include "builder/app/CommandHandlers.h"
#include "builder/shell/CommandCode.h"

namespace builder {

void CommandLabelHook(menu::ItemText& text, menu::ItemKey code) {
  const CommandHandler* handler = FindHandler(CommandOfItem(code));
  if (handler == nullptr || handler->Value == nullptr) return;
  LabelValue value = handler->Value(handler->Arg);
  if (value.Empty() || text.Size() < 2) return;
  std::array<char, menu::ItemText::MaxSize()> label{};
  std::copy(text.View().begin(), text.View().end(), label.begin());
  // The value ends on the text's second last column; a value longer than the room is cut at
  // its front.
  std::size_t room = text.Size() - 1;
  std::string_view shown = value.View();
  if (shown.size() > room) shown.remove_prefix(shown.size() - room);
  std::copy(shown.begin(), shown.end(), label.begin() + (room - shown.size()));
  text.Assign({label.data(), text.Size()});
}

}  // namespace builder

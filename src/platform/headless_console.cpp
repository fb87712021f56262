#include "platform/headless_console.h"

namespace platform {

void HeadlessBackend::push_text(const std::string& text) {
  for (unsigned char c : text) keys_.push_back(c);
}

bool HeadlessBackend::wait_input(int) {
  if (keys_.empty()) throw InputExhausted();
  return true;
}

int HeadlessBackend::take_key() {
  if (keys_.empty()) throw InputExhausted();
  int k = keys_.front();
  keys_.pop_front();
  return k;
}

}  // namespace platform

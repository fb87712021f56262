#include "platform/headless_console.h"

#include <optional>

#include "platform/key_decoder.h"

namespace platform {

void HeadlessBackend::push_key(int code) {
  std::lock_guard<std::mutex> lock(mutex_);
  keys_.push_back(Input{code, 0});
  changed_.notify_all();
}

void HeadlessBackend::request_end(int signal) {
  std::lock_guard<std::mutex> lock(mutex_);
  keys_.push_back(Input{0, signal});
  changed_.notify_all();
}

int HeadlessBackend::end_request() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return end_signal_;
}

void HeadlessBackend::push_text(const std::string& text) {
  KeyDecoder decoder;
  for (unsigned char c : text) decoder.feed(c);
  decoder.timeout();
  while (std::optional<int> k = decoder.next_key()) push_key(*k);
}

bool HeadlessBackend::keys_left() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return !keys_.empty();
}

bool HeadlessBackend::key_ready() {
  std::lock_guard<std::mutex> lock(mutex_);
  return end_signal_ == 0 && !keys_.empty() && keys_.front().key != KeyDecoder::kRefusedCharacter;
}

bool HeadlessBackend::wait_input(int) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (end_signal_ != 0) return false;
  for (;;) {
    // A refused character is only heard, as on the terminal.
    while (!keys_.empty() && keys_.front().key == KeyDecoder::kRefusedCharacter &&
           keys_.front().end_signal == 0) {
      keys_.pop_front();
      if (fits()) ++bells_;
    }
    if (!keys_.empty()) break;
    if (!threaded_ || closed_) throw InputExhausted();
    waiting_ = true;
    changed_.notify_all();
    changed_.wait(lock);
  }
  waiting_ = false;
  if (keys_.front().end_signal != 0) {
    end_signal_ = keys_.front().end_signal;
    keys_.pop_front();
    return false;
  }
  return true;
}

int HeadlessBackend::take_key() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (keys_.empty()) throw InputExhausted();
  int k = keys_.front().key;
  keys_.pop_front();
  return k;
}

void HeadlessBackend::bell() {
  std::lock_guard<std::mutex> lock(mutex_);
  ++bells_;
}

int HeadlessBackend::bells() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return bells_;
}

void HeadlessBackend::set_size(int rows, int cols) {
  std::lock_guard<std::mutex> lock(mutex_);
  rows_ = rows;
  cols_ = cols;
}

bool HeadlessBackend::screen_fits() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return fits();
}

void HeadlessBackend::wait_until_idle() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [&] { return ended_ || (waiting_ && keys_.empty()); });
}

void HeadlessBackend::mark_ended() {
  std::lock_guard<std::mutex> lock(mutex_);
  ended_ = true;
  changed_.notify_all();
}

void HeadlessBackend::close_input() {
  std::lock_guard<std::mutex> lock(mutex_);
  closed_ = true;
  changed_.notify_all();
}

}  // namespace platform

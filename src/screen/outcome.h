// How an operation ended (saving, loading, the return lists, file management, the import): the
// outcome and the message the user was shown about it, so that no caller reads meaning into a
// bare integer.
#pragma once

#include <optional>

#include "screen/messages.h"

namespace screen {

struct ScreenContext;

enum class Outcome {
  kDone,
  kFailed,
  kCancelled,         // the user left before anything was done
  kChangedDirectory,  // a return list was left to show another directory
};

struct Result {
  Outcome outcome = Outcome::kDone;
  std::optional<Msg> message;  // the message line 24 gave about a failure, when it gave one

  bool ok() const { return outcome == Outcome::kDone; }

  static Result done() { return {}; }
  static Result failed(std::optional<Msg> message = std::nullopt) { return {Outcome::kFailed, message}; }
  static Result cancelled() { return {Outcome::kCancelled, std::nullopt}; }
};

// Shows the message on line 24 and gives the failure that carries it.
Result show_failure(ScreenContext& p, Msg message);

}  // namespace screen

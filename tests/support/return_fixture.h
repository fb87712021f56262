// A return built in memory with the real data files, ready to be saved and loaded without a
// form loop: the program started up, drive C: a fresh program directory, the data path C:\.
#pragma once

#include <functional>
#include <string>

#include "support/session.h"

namespace testing_support {

struct ReturnFixture {
  explicit ReturnFixture(int return_type = 1);
  // before_start prepares the program directory (extra data files) before the program starts.
  ReturnFixture(int return_type, const std::function<void(Session&)>& before_start);
  Program& p() { return session.program(); }

  // A new return of the type: its main form loaded and blanked, the temp storage file ready.
  void new_return(int return_type);
  // Brings a copy's values into place, as opening it in a form loop does.
  void open_copy(int copy_index);
  // The first line of the loaded form with the value type letter (and text width, if given).
  int line_of_type(char letter, int width = -1);
  std::string file(const std::string& name) const { return session.read_file(name); }

  Session session;
};

}  // namespace testing_support

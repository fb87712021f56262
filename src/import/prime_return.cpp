#include "import/import.h"

#include <string>

#include "calc/recalc.h"
#include "forms/formhdlr.h"
#include "forms/registry.h"
#include "import/federal_file.h"
#include "import/importer.h"
#include "returns/returns.h"
#include "screen/screen.h"

namespace import {
namespace {

// The federal return holds more copies than the state form may have: the preparer learns which
// form stopped at its maximum.
void show_copies_left_out(returns::ReturnsContext& p, int form) {
  const forms::FormEntry& e = p.form_table[form];
  screen::show_message_text(p, std::string(screen::message_text(screen::Msg::kCantSupportMoreForms)) + ": at most " +
                                   std::to_string(e.max_copies) + " copies of " + e.title);
}

}  // namespace

screen::Result prime_return(returns::ReturnsContext& p) {
  p.returns.reread_directory = true;
  std::string directory = p.options.federal_data_path;
  std::string marks;
  screen::Result chosen = returns::choose_files(p, directory, ".R94", 'M', marks);
  // The table now lists federal returns: the next list of returns must read its own directory.
  p.returns.reread_directory = true;
  size_t entry = marks.find(static_cast<char>(251));
  if (!chosen.ok()) return chosen;
  if (entry == std::string::npos || entry >= p.returns.directory.size()) return screen::Result::cancelled();
  const returns::DirectoryEntry& file = p.returns.directory[entry];
  screen::Result result = import_federal_file(p, returns::listed_path(directory, file));
  if (result.ok()) {
    std::string name = file.name;
    name.resize(returns::kFileNameLength, ' ');
    p.session.return_file_name = name;
  }
  return result;
}

screen::Result import_federal_file(returns::ReturnsContext& p, const std::string& path) {
  // The whole file is read first: a damaged one leaves the return as it was.
  FederalReturn federal;
  switch (read_federal_file(p, path, federal)) {
    case FederalReadResult::kCannotOpen: return screen::show_failure(p, screen::Msg::kDiskDriveError);
    case FederalReadResult::kDamaged: return screen::show_failure(p, screen::Msg::kErrorLoadingReturn);
    case FederalReadResult::kRead: break;
  }
  const int form = p.forms.current_form;
  const int copy_number = forms::is_main_form(form) ? 0 : p.forms.copies[p.form_table[form].current_copy].copy_number;

  Importer importer(p);
  importer.clear_earlier_import();
  if (!federal.description.empty()) p.session.return_text = federal.description;
  importer.read(federal);
  importer.finish();
  p.session.saved = false;

  calc::recalc_all(p);
  for (int left_out : importer.forms_left_out()) show_copies_left_out(p, left_out);
  int again = forms::is_main_form(form) || p.form_table[form].copies_in_use < copy_number
                  ? 0
                  : forms::copy_of(p, form, copy_number);
  calc::load_copy(p, again);
  return screen::Result::done();
}

}  // namespace import

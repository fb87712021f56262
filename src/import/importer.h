// One run of the import: the work values and the steps that clear, fill and finish the state
// return from the lines of a federal return.
#pragma once

#include <set>
#include <span>

#include "import/federal_file.h"
#include "import/mapping_tables.h"
#include "import/work_values.h"

namespace import {

class Importer {
 public:
  // The tables of the return's main form unless others are given.
  explicit Importer(returns::ReturnsContext& p)
      : Importer(p, main_form_table(p.forms.copies[0].form), federal_values_table()) {}
  Importer(returns::ReturnsContext& p, std::span<const MappingEntry> table, std::span<const MappingEntry> values);

  // The copies that an earlier import made, and every line the tables fill in forms the return
  // holds, so that importing the same file twice gives the same return.
  void clear_earlier_import();
  void read(const FederalReturn& federal);
  void finish();
  // The state forms that could not take every federal copy: they have all their copies.
  const std::set<int>& forms_left_out() const { return left_out_; }

 private:
  void apply(const FederalCopy& copy, const FederalLine& line);
  void apply_state_entry(const MappingEntry& e, int copy_number, const FederalLine& line);
  void apply_value_entry(const MappingEntry& e, const FederalLine& line);
  void end_copy(int federal_form);
  void clear_line(int form, int line);
  // The copy of a state form that an entry for copy k of its federal form fills, added when
  // the return lacks it; -1 when it cannot be added.
  int state_copy(int form, int copy_number);

  // The steps of the finish.
  void apply_distribution_limits();
  void fill_schedule_ca();
  // The federal amounts into the Schedule CA that the main form takes (Form 540NR's own schedule
  // for a nonresident).
  void move_federal_column(int schedule_ca, bool nonresident);
  bool schedule_ca_holds_only_import(int schedule_ca, const std::set<int>& filled);
  void fill_main_form();
  void fill_screening_and_schedule_p();
  void fill_excess_sdi();
  void reduce_child_investment_income();
  void move_dependents();
  void name_copies();

  returns::ReturnsContext& p_;
  int main_form_;
  std::span<const MappingEntry> table_;
  std::span<const MappingEntry> values_;
  WorkValues w_;
  std::set<int> left_out_;
};

}  // namespace import

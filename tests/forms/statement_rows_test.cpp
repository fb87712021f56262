// The statement's row commands: inserting, deleting and sorting rows, with line flags and the
// copies attached to rows following them.
#include <gtest/gtest.h>

#include <cstring>

#include "forms/supporting.h"
#include "forms/formhdlr.h"
#include "forms/layouts/statement.h"
#include "support/session.h"

using testing_support::Session;

namespace {

constexpr int kStatement = 28;
constexpr int kDescriptionOffset = 87;
// The 45 descriptions of 31 bytes come first and the amounts follow directly: 87 + 45 * 31 = 1482.
constexpr int kAmountOffset = 1482;

// A new Form 540 with one statement attached to its first line that takes one.
struct StatementFixture {
  StatementFixture() {
    s.keys().push_text("11");
    s.run();
    const auto& fields = p().forms.form_set.fields;
    for (size_t i = 0; i < fields.size(); ++i)
      if (fields[i].extra == kStatement) {
        copy = forms::add_copy(p(), kStatement, 0, static_cast<int>(i));
        break;
      }
    // The row helpers write through current_record, so the new statement must be loaded and
    // selected before its rows are blanked and filled.
    forms::load_form(p(), kStatement);
    forms::select_copy(p(), kStatement, copy);
    forms::blank_form(p(), kStatement);
  }
  Program& p() { return s.program(); }
  uint8_t* record() { return p().forms.current_record; }
  // Rows run from 0 to 44. A description may have at most 30 characters, since all of it is copied
  // into the 30 just blanked; the 31st byte of the row is left as it was.
  void set_row(int r, const std::string& description, int32_t amount) {
    char* d = reinterpret_cast<char*>(record() + kDescriptionOffset + 31 * r);
    std::memset(d, ' ', 30);
    std::memcpy(d, description.data(), description.size());
    forms::set_amount(record() + kAmountOffset + 4 * r, amount);
  }
  // For a row of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is an
  // empty string.
  std::string description(int r) {
    std::string d(reinterpret_cast<char*>(record() + kDescriptionOffset + 31 * r), 30);
    return d.substr(0, d.find_last_not_of(' ') + 1);
  }
  int32_t amount(int r) { return forms::get_amount(record() + kAmountOffset + 4 * r); }
  static int description_line(int r) { return 33 * (r / 15) + 3 + 2 * (r % 15); }

  Session s;
  int copy = 0;
};

// Both lines of a row give that row: 98 = 2 * 33 + 32 is the amount line of row 44. Lines ahead of
// a block's first row, such as 1 and 34, give -1.
TEST(StatementRows, RowsOfLines) {
  EXPECT_EQ(forms::statement_form::row_of_line(3), 0);
  EXPECT_EQ(forms::statement_form::row_of_line(4), 0);
  EXPECT_EQ(forms::statement_form::row_of_line(32), 14);
  EXPECT_EQ(forms::statement_form::row_of_line(36), 15);
  EXPECT_EQ(forms::statement_form::row_of_line(98), 44);
  EXPECT_EQ(forms::statement_form::row_of_line(1), -1);
  EXPECT_EQ(forms::statement_form::row_of_line(34), -1);
}

TEST(StatementRows, InsertMovesRowsDownIntoTheFirstEmptyRowFromTheBottom) {
  StatementFixture fx;
  // Only row 44 stays empty, so the insert at row 10 has to shift rows 10 to 43 down by one.
  for (int r = 0; r < 44; ++r) fx.set_row(r, "Row " + std::to_string(r), 100 * r);
  forms::insert_row(fx.p(), StatementFixture::description_line(10));
  EXPECT_EQ(fx.description(10), "");
  EXPECT_EQ(fx.amount(10), 0);
  EXPECT_EQ(fx.description(11), "Row 10");
  EXPECT_EQ(fx.description(44), "Row 43");
  EXPECT_EQ(fx.amount(44), 4300);
  EXPECT_EQ(fx.description(9), "Row 9");

  // Every row filled: nothing moves and message 56 shows.
  fx.set_row(10, "Back", 1);
  forms::insert_row(fx.p(), StatementFixture::description_line(10));
  EXPECT_EQ(fx.description(10), "Back");
  EXPECT_EQ(fx.s.text(24, 3, 45), "Can't insert...no blank lines below cursor.");
}

TEST(StatementRows, DeleteMovesRowsUp) {
  StatementFixture fx;
  for (int r = 0; r < 45; ++r) fx.set_row(r, "Row " + std::to_string(r), r + 1);
  // The + 1 passes the row's amount line, which names the row as well as its description line
  // does.
  forms::delete_row(fx.p(), StatementFixture::description_line(0) + 1);
  EXPECT_EQ(fx.description(0), "Row 1");
  EXPECT_EQ(fx.description(43), "Row 44");
  EXPECT_EQ(fx.description(44), "");
  EXPECT_EQ(fx.amount(44), 0);
}

TEST(StatementRows, SortByAmountDescendingKeepsBlankDescriptionsLast) {
  StatementFixture fx;
  fx.set_row(0, "Small", 100);
  // By amount alone this row would come first; it must end behind the three named rows and keep
  // its 99999.
  fx.set_row(1, "", 99999);
  fx.set_row(2, "Large", 5000);
  fx.set_row(3, "Middle", 700);
  forms::sort_rows(fx.p(), 'A', 'D');
  EXPECT_EQ(fx.description(0), "Large");
  EXPECT_EQ(fx.description(1), "Middle");
  EXPECT_EQ(fx.description(2), "Small");
  EXPECT_EQ(fx.description(3), "");
  EXPECT_EQ(fx.amount(3), 99999);
}

TEST(StatementRows, SortByDescriptionIgnoresCase) {
  StatementFixture fx;
  // Byte order would put "BETA" ahead of "beta", so the order checked below tells the two
  // comparisons apart.
  fx.set_row(0, "beta", 1);
  fx.set_row(1, "Alpha", 2);
  fx.set_row(2, "BETA", 3);
  forms::sort_rows(fx.p(), 'D', 'A');
  EXPECT_EQ(fx.description(0), "Alpha");
  EXPECT_EQ(fx.description(1), "beta");  // equal to "BETA" without regard to case: not swapped
  EXPECT_EQ(fx.description(2), "BETA");
}

TEST(StatementRows, CopiesAttachedToRowsFollowThem) {
  StatementFixture fx;
  fx.set_row(0, "Zeta", 1);
  fx.set_row(1, "Alpha", 2);
  int attached = forms::add_copy(fx.p(), kStatement, fx.copy, StatementFixture::description_line(0) + 1);
  ASSERT_GT(attached, 0);
  // sort_rows is given no copy number, so the outer statement is made the current one again first.
  forms::load_form(fx.p(), kStatement);
  forms::select_copy(fx.p(), kStatement, fx.copy);
  forms::sort_rows(fx.p(), 'D', 'A');
  EXPECT_EQ(fx.description(1), "Zeta");
  int amount_line_of_row1 = StatementFixture::description_line(1) + 1;
  EXPECT_EQ(fx.p().forms.current_flags[amount_line_of_row1], attached);
  EXPECT_EQ(fx.p().forms.current_flags[amount_line_of_row1 - 2], 0);
  EXPECT_EQ(fx.p().forms.copies[attached].parent_line, amount_line_of_row1);
}

}  // namespace

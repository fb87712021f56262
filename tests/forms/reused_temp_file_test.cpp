// A temp storage file emptied for another return, as a worker of the command line empties it,
// is overwritten rather than truncated: once it catches up it holds this return's records only,
// whether a record was written at its swap or held in memory as loading holds it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "forms/formhdlr.h"
#include "forms/storage_file.h"
#include "support/return_fixture.h"
#include "support/statement_keys.h"

using testing_support::kLine12;
using testing_support::kLine13;
using testing_support::kStatementForm;
using testing_support::ReturnFixture;

namespace {

void mark_current_record(Program& p, const char* mark) { std::memcpy(p.forms.current_record, mark, std::strlen(mark)); }

std::string temp_file_bytes(ReturnFixture& fx) { return fx.file(fx.p().session.temp_file_name.substr(3)); }

TEST(ReusedTempFile, HoldsNoRecordOfTheReturnBeforeOnceCaughtUp) {
  for (bool written_at_swap : {true, false}) {
    ReturnFixture fx;
    Program& p = fx.p();
    int first = forms::add_copy(p, kStatementForm, 0, kLine12);
    fx.open_copy(first);
    mark_current_record(p, "BEFORE");
    int second = forms::add_copy(p, kStatementForm, 0, kLine13);
    fx.open_copy(second);
    mark_current_record(p, "BEFORE");
    fx.open_copy(first);
    ASSERT_NE(temp_file_bytes(fx).find("BEFORE"), std::string::npos) << written_at_swap;

    ASSERT_TRUE(forms::empty_temp_file(p));
    forms::clear_copies(p);
    int only = forms::add_copy(p, kStatementForm, 0, kLine12);
    fx.open_copy(only);
    mark_current_record(p, "AFTER");
    if (written_at_swap) ASSERT_EQ(forms::write_copy(p, only), 1);
    else forms::hold_copy(p, only);
    ASSERT_TRUE(forms::catch_up_temp_file(p)) << written_at_swap;

    const std::vector<uint8_t>& held = p.forms.swapped_records;
    EXPECT_EQ(temp_file_bytes(fx), std::string(held.begin(), held.end())) << written_at_swap;
    EXPECT_EQ(temp_file_bytes(fx).find("BEFORE"), std::string::npos) << written_at_swap;
  }
}

}  // namespace

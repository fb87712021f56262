// Form 5805 typed into the program: F6 on Form 540's penalty line opens it, the 1993 tax makes
// a penalty appear on line 63, payments made on time bring it down, and the return saved and
// loaded again shows the same penalty and the same Form 5805.
#include <gtest/gtest.h>

#include <string>

#include "calc/record_lines.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "platform/keys.h"
#include "support/session.h"

using testing_support::Session;

namespace {

namespace form5805 = forms::form5805;
namespace form540 = forms::form540;

std::string trimmed(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// The text of a line as the screen shows it.
std::string shown(Session& s, int form, int line) {
  auto [row, col] = s.line_position(form, line);
  return trimmed(s.text(row, col, col + 11));
}

// Home first: the keys to a line of page 1 start from its first line.
void enter(Session& s, int form, int line, const std::string& text) {
  s.press({key::kHome});
  s.press(s.keys_to_line(form, line));
  s.type(text);
  s.press({key::kEnter});
}

TEST(Form5805Session, PenaltyFromTheKeysSavedAndLoaded) {
  Session s;
  s.start();
  s.press({'1', '1'});
  enter(s, 1, form540::kFilingStatus, "1");
  enter(s, 1, form540::kFederalAgi, "40000");

  s.press(s.keys_to_line(1, form540::kPenalty));
  s.press({key::kF6});
  ASSERT_TRUE(s.screen_contains("UNDERPAYMENT OF ESTIMATED TAX BY INDIVIDUALS - 1994")) << s.dump();
  // The note names the payments as the preparer knows them, not by a form number.
  EXPECT_TRUE(s.screen_contains("With the estimated tax payments attached, the 1993 overpayment")) << s.dump();
  EXPECT_FALSE(s.screen_contains("Form 26")) << s.dump();
  enter(s, 13, form5805::kPriorYearTax, "1600");
  EXPECT_EQ(shown(s, 13, form5805::kRequiredPayment), "1531.20") << s.dump();  // 80 % of $1,914.00
  s.press({key::kEsc});
  std::string unpaid = shown(s, 1, form540::kPenalty);
  // Four installments of $395.80, all paid with the return on 04/15/95.
  EXPECT_EQ(unpaid, "74.98") << s.dump();
  auto [row, col] = s.line_position(1, form540::kPenalty);
  EXPECT_EQ(s.text(row, col - 3, col - 3), "*");
  EXPECT_EQ(s.text(row, 58, 58), "X");

  // Two installments paid on their due dates: estimated payments, then their dates.
  s.press(s.keys_to_line(1, form540::kEstimatedPayments));
  s.press({key::kF6});
  enter(s, 26, forms::estimated_payments_form::kFirstInstallment, "400");
  enter(s, 26, forms::estimated_payments_form::kFirstInstallment + 1, "400");
  s.press({key::kEsc});
  EXPECT_EQ(shown(s, 1, form540::kEstimatedPayments), "800.00") << s.dump();
  s.press(s.keys_to_line(1, form540::kPenalty));
  s.press({key::kF6});
  enter(s, 13, form5805::kFirstInstallmentPayment + 1, "041594");
  enter(s, 13, form5805::kFirstInstallmentPayment + 3, "061594");
  EXPECT_EQ(shown(s, 13, form5805::kFirstInstallmentPayment), "400.00") << s.dump();
  s.press({key::kEsc});
  std::string paid = shown(s, 1, form540::kPenalty);
  // The third installment is $387.40 short, the fourth $395.80, both paid on 04/15/95.
  EXPECT_EQ(paid, "22.37") << s.dump();
  std::string status = s.text(24, 1, 50);

  s.press({key::kF2, key::kEnter});
  s.type("PENALTY");
  s.press({key::kF2});
  ASSERT_TRUE(s.file_exists("PENALTY.CA4")) << s.dump();
  s.press({key::kEsc});
  ASSERT_TRUE(s.screen_contains("MAIN MENU")) << s.dump();
  s.press({'1', '2', key::kEnter});
  EXPECT_EQ(s.text(24, 1, 50), status) << s.dump();
  s.press(s.keys_to_line(1, form540::kPenalty));
  EXPECT_EQ(shown(s, 1, form540::kPenalty), paid) << s.dump();
  s.press({key::kF6, key::kAlt1 + 1});
  EXPECT_EQ(shown(s, 13, form5805::kFirstInstallmentPayment + 3), "06/15/94") << s.dump();
  s.press({key::kAlt1 + 2});
  EXPECT_EQ(shown(s, 13, form5805::kPriorYearTax), "1600.00") << s.dump();
  s.finish();
}

// The balance paid with the return is the amount owed: typing there is refused until F9
// overrides it, and the override is the payment the penalty counts.
TEST(Form5805Session, BalancePaidIsComputedUntilOverridden) {
  Session s;
  s.start();
  s.press({'1', '1'});
  enter(s, 1, form540::kFilingStatus, "1");
  enter(s, 1, form540::kFederalAgi, "40000");
  s.press(s.keys_to_line(1, form540::kPenalty));
  s.press({key::kF6});
  enter(s, 13, form5805::kPriorYearTax, "1600");
  s.press(s.keys_to_line(13, form5805::kBalancePaid));
  s.type("5");
  EXPECT_TRUE(s.screen_contains("Computed line. Press F9 to override.")) << s.dump();
  s.press({key::kEnter});
  EXPECT_EQ(shown(s, 13, form5805::kBalancePaid), "1914.00") << s.dump();

  s.press(s.keys_to_line(13, form5805::kBalancePaid));
  s.press({key::kF9});
  s.type("1000");
  s.press({key::kEnter, key::kAlt1 + 3});
  auto [row, col] = s.line_position(13, form5805::kBalancePaid);
  s.press({key::kAlt1 + 1});
  EXPECT_EQ(s.text(row, col - 3, col - 3), "O") << s.dump();
  EXPECT_EQ(shown(s, 13, form5805::kBalancePaid), "1000.00") << s.dump();
  s.press({key::kEsc});
  // The latest of the dated payments is the balance paid on 04/15/95, as overridden.
  EXPECT_EQ(s.program().results.tenth_dated_payment.amount, 100000);
  EXPECT_EQ(shown(s, 1, form540::kPenalty), "74.98") << s.dump();
  s.finish();
}

}  // namespace

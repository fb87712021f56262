#include "help/audit_checks.h"

#include <cctype>

#include "calc/arithmetic.h"
#include "calc/recalc.h"
#include "calc/record_lines.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"

namespace help {
namespace {

using calc::Lines;

constexpr int kEligibilityQuestions = 9;
static_assert(forms::form540ez::kFirstEligibilityAnswer + kEligibilityQuestions == forms::form540ez::kEligibilityResult);

bool blank(const Lines& f, int i) { return f.blank(i, f.width(i)); }

bool in_return(const calc::CalcContext& p, int form) { return p.form_table[form].copies_in_use > 0; }

// The sales of Schedule D-1 whose dates the report checks: two in Part I (held more than a
// year) and two in Part II, each a description, the date acquired and the date sold.
constexpr int kSaleLines = 8;
struct Sale {
  int description;
  bool held_over_a_year;
};
constexpr Sale kSales[] = {{forms::schedule_d1::kFirstSaleDescription, true},
                           {forms::schedule_d1::kFirstSaleDescription + kSaleLines, true},
                           {forms::schedule_d1::kFirstOrdinaryDescription, false},
                           {forms::schedule_d1::kFirstOrdinaryDescription + kSaleLines, false}};
static_assert(forms::schedule_d1::kFirstSaleDescription + 2 * kSaleLines == forms::schedule_d1::kInstallmentGain);
static_assert(forms::schedule_d1::kFirstOrdinaryDescription + 2 * kSaleLines == forms::schedule_d1::kPartOneLossCarried);
static_assert(forms::schedule_d1::kFirstSalePrice == forms::schedule_d1::kFirstSaleDescription + 3);

// The payments of Form 5805, each an amount with its date on the line after it.
struct DatedLine {
  int amount;
  const char* name;
};
constexpr DatedLine kDatedPayments[] = {{forms::form5805::kOtherPayment, "Other payment"},
                                        {forms::form5805::kFirstInstallmentPayment, "First installment payment"},
                                        {forms::form5805::kFirstInstallmentPayment + 2, "Second installment payment"},
                                        {forms::form5805::kFirstInstallmentPayment + 4, "Third installment payment"},
                                        {forms::form5805::kBalancePaid, "Balance paid with the return"},
                                        {forms::form5805::kFourthInstallmentPayment, "Fourth installment payment"}};
static_assert(forms::form5805::kOtherPaymentDate == forms::form5805::kOtherPayment + 1);
static_assert(forms::form5805::kBalanceDate == forms::form5805::kBalancePaid + 1);
static_assert(forms::form5805::kFourthInstallmentDate == forms::form5805::kFourthInstallmentPayment + 1);

// Schedule P's three write-in credits: a name and a code, then the credit's four amounts.
constexpr int kWriteInRowLines = 6;
constexpr int kWriteIns = 3;

class Audit {
 public:
  explicit Audit(calc::CalcContext& p) : p_(p) {}

  std::vector<Finding> run() {
    main_form();
    schedule_d1();
    schedule_p();
    ftb3800();
    form5805();
    minimum_tax_worksheet();
    return findings_;
  }

 private:
  void find(const char* code, std::string item = {}) { findings_.push_back({code, std::move(item)}); }

  // Loads a supporting form in the return, so that its current copy's values are read.
  bool load(int form) { return in_return(p_, form) && forms::load_form(p_, form) != 0; }

  void main_form() {
    const forms::MainFormLines& lines = forms::main_form_lines(p_.forms.copies[0].form);
    const forms::IdentityLines& x = lines.identity;
    Lines m = Lines::main_form(p_);
    if (x.first_eligibility_answer != forms::kNoLine) {
      bool unanswered = false;
      for (int i = 0; i < kEligibilityQuestions; ++i) unanswered |= blank(m, x.first_eligibility_answer + i);
      if (unanswered) find("016");
    }
    if (blank(m, x.ssn)) find("014");
    if (blank(m, x.address) || blank(m, x.city) || blank(m, x.state) || blank(m, x.zip)) find("005");
    if (x.spouse_first_name != forms::kNoLine) filing_status(m, x, lines.filing_status);
    for (int k = 0; k < 2 && x.fund_names[k] != forms::kNoLine; ++k)
      if (blank(m, x.fund_names[k]) != (m.amount(x.fund_amounts[k]) == 0)) find("008");
  }

  void filing_status(const Lines& m, const forms::IdentityLines& x, int filing_status_line) {
    char status = m.ch(filing_status_line);
    bool spouse_named = !blank(m, x.spouse_first_name), spouse_number = !blank(m, x.spouse_ssn);
    bool no_dependents = m.count(x.dependents_count) == 0;
    if (spouse_named && status != '2') find("001");
    if (!spouse_named && status == '2') find("002");
    if (spouse_number && (status < '2' || status > '3')) find("003");
    if (!spouse_number && (status == '2' || status == '3')) find("004");
    if (status == '5' && blank(m, x.year_spouse_died)) find("007");
    if (status == '5' && no_dependents) find("011");
    if (status == '4' && blank(m, x.qualifying_person) && no_dependents) find("012");
    if (status == '3' && blank(m, x.separate_spouse_name)) find("015");
    if (status != '3' && !blank(m, x.separate_spouse_name)) find("006");
  }

  // The first finding of each sale with a description: its dates valid, the sale after the
  // purchase, more than a year between them for a sale of Part I, and a sale in 1994. The
  // properties of the Schedule D-1 attachments are sales too, of either holding period.
  void schedule_d1() {
    if (load(forms::kScheduleD1)) {
      Lines f = Lines::loaded(p_);
      for (const Sale& s : kSales)
        if (!blank(f, s.description))
          sale_dates(f.text(s.description), f.text(s.description + 1), f.text(s.description + 2), s.held_over_a_year);
    }
    using namespace forms::d1_attachment;
    for (int k = 1; k <= p_.form_table[forms::kD1Attachment].copies_in_use; ++k) {
      calc::load_copy(p_, forms::copy_of(p_, forms::kD1Attachment, k));
      Lines f = Lines::loaded(p_);
      if (!blank(f, kDescription))
        sale_dates(f.text(kDescription), f.text(kDescription + 1), f.text(kDescription + 2), false);
    }
  }

  void sale_dates(const std::string& item, const std::string& acquired, const std::string& sold,
                  bool held_over_a_year) {
    // A word instead of the date acquired ("VARIOUS", "INHERIT") counts as the first day of the year.
    int from = std::isalpha(static_cast<unsigned char>(acquired[0])) ? calc::day_number("01-01-94")
                                                                      : calc::day_number(acquired);
    int to = calc::day_number(sold);
    if (from == 0 || to == 0) find("CAD1-1", item);
    else if (to < from) find("CAD1-2", item);
    else if (held_over_a_year && to - from < 366) find("CAD1-4", item);
    else if (sold.compare(6, 2, "94") != 0) find("CAD1-5", item);
  }

  void schedule_p() {
    if (!load(forms::kScheduleP)) return;
    Lines f = Lines::loaded(p_);
    for (int k = 0; k < kWriteIns; ++k) {
      int name = forms::schedule_p::kFirstWriteInName + k * kWriteInRowLines, code = name + 1;
      if (blank(f, name) != (f.count(code) == 0)) {
        find("CAP-1");
        return;
      }
    }
  }

  // The parent's part of FTB 3800 rests on the parent's taxable income.
  void ftb3800() {
    if (!load(forms::kFtb3800)) return;
    if (Lines::loaded(p_).amount(forms::ftb3800::kParentTaxableIncome) == 0) find("CA3800-1");
  }

  // The penalty runs from the day each payment was made: a payment needs a date to be read by.
  void form5805() {
    if (!load(forms::kForm5805)) return;
    Lines f = Lines::loaded(p_);
    if (f.amount(forms::form5805::kPriorYearTax) == 0) find("5805-1");
    for (const DatedLine& d : kDatedPayments)
      if (f.amount(d.amount) != 0 && calc::day_number(f.text(d.amount + 1)) == 0) find("5805-2", d.name);
  }

  void minimum_tax_worksheet() {
    if (!load(forms::kMinimumTaxWorksheet)) return;
    Lines f = Lines::loaded(p_);
    if (f.amount(forms::minimum_tax_worksheet::kTentativeMinimumTax) > f.amount(forms::minimum_tax_worksheet::kRegularTax)) find("CAWS10-1");
    if (f.amount(forms::minimum_tax_worksheet::kRemainder) < 0) find("CAWS10-2");
  }

  calc::CalcContext& p_;
  std::vector<Finding> findings_;
};

}  // namespace

std::vector<Finding> audit_findings(calc::CalcContext& p) { return Audit(p).run(); }

}  // namespace help

// Named print items: every name of the tables resolved on a return built in memory, in the
// formats the print files get them.
#include <gtest/gtest.h>

#include <string>

#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/registry.h"
#include "support/print_fixture.h"

using testing_support::PrintFixture;

namespace {

namespace form540 = forms::form540;

// For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the result
// is empty. Leading blanks are kept.
std::string trimmed(const std::string& s) { return s.substr(0, s.find_last_not_of(' ') + 1); }

// Mary Ann O'Neil and her husband John, filing jointly, with a paid preparer on the form.
struct NamedReturn {
  // Fills the form first and builds the name lines last, so that they are made from the finished
  // names, address and filing status. The tests then change single values on top of this return.
  NamedReturn() {
    r.text(form540::kFirstName, "MARY ANN");
    r.text(form540::kLastName, "O'NEIL");
    r.text(form540::kSsn, "123-45-6789");
    r.text(form540::kSpouseFirstName, "JOHN");
    r.text(form540::kSpouseLastName, "O'NEIL");
    r.text(form540::kSpouseSsn, "987-65-4321");
    r.text(form540::kAddress, "123 Main St Apt 4B");
    r.text(form540::kCity, "Los Angeles");
    r.text(form540::kState, "CA");
    r.text(form540::kZip, "90001");
    r.character(form540::kFilingStatus, '2');
    r.character(form540::kNameChangedBox, 'X');
    r.character(form540::kNoFederalReturnBox, 'X');
    r.character(form540::kDependentBox, 'X');
    r.character(form540::kFormsNotMailedBox, 'X');
    r.character(form540::kFtb3803Box, 'X');
    r.amount(form540::kStateWages, 5243100);
    r.amount(form540::kSeniorCount, 0);
    // The count is a 16-bit integer and not an amount, so it is written straight into the line's
    // value; this 2 replaces what the line before stored.
    forms::set_int16(forms::line(r.p(), form540::kSeniorCount).value, 2);
    r.text(form540::kFirstFundName, "REPUBLICAN");
    r.amount(form540::kFirstFundAmount, 2500);
    forms::set_int16(forms::line(r.p(), form540::kFirstCreditCode).value, 162);
    r.amount(form540::kFirstCreditAmount, 10000);
    r.character(form540::kUsePreparerConfiguration, 'N');
    r.character(form540::kPreparerCode, 'P');
    const char* preparer[] = {"PAT PREPARER", "95-1234567", "TAX FIRM", "1 Market St", "San Jose", "CA",
                              "95101", "555-66-7777", "408-555-1212"};
    // The nine texts go to the nine lines right after the preparer code, so their order in the
    // array must be the order of the lines: the address, at index 3, lands on kPreparerCode + 4.
    for (int i = 0; i < 9; ++i) r.text(form540::kPreparerCode + 1 + i, preparer[i]);
    print::PrintContext c = r.context();
    print::build_name_lines(c);
  }
  // Takes a fresh context for each name. What has to last from one item to the next, such as the
  // form a switch made current, is kept in the program's state.
  std::string item(const std::string& name) {
    print::PrintContext c = r.context();
    return print::named_item(c, name);
  }
  PrintFixture r;
};

// Leading blanks count in the comparison, so a right-aligned number is checked for its width as
// well as its digits.
struct Case {
  const char* name;
  const char* text;  // trailing blanks aside
};

TEST(NamedItems, PreparerTaxpayerBoxAndLineItemsOfAForm540Return) {
  NamedReturn n;
  // Some items join or cut values. CRED1 puts credit code 162 in front of 100 dollars as 162100,
  // and LN57 likewise ends in the fund's 25 dollars. Ename splits off the middle initial and drops
  // the apostrophe, and Eaddr leaves the apartment to Eapt. Names are case-sensitive: "ename"
  // gives nothing, just as the unknown "NOSUCH" does.
  const Case cases[] = {
      {"PADRX", "1 Market St San Jose CA"}, {"PSE", "P"}, {"PSSN", "555-66-7777"}, {"PNAM", "PAT PREPARER"},
      {"PADR", "1 Market St"}, {"PCTY", "San Jose"}, {"PST", "CA"}, {"PZIP", "95101"}, {"PEID", "95-1234567"},
      {"PEIDorPSSN", "95-1234567"}, {"PPH", "408-555-1212"}, {"PREPDATE", "04/10/95"}, {"TPDATE", "04/10/95"},
      {"TSDATE", "04/10/95"}, {"PACSZ", "1 Market St, San Jose CA 95101"}, {"PCSZ35", "San Jose CA 95101"},
      {"NCTL", "O'NE **"}, {"Ename", "MARY         A  ONEIL"}, {"Esname", "JOHN            ONEIL"},
      {"Eaddr", "123 MAIN ST"}, {"Eapt", "APT   4B"}, {"Ecity", "LOS ANGELES        CA  90001"},
      {"NAME", "MARY ANN & JOHN O'NEIL"}, {"CITY", "Los Angeles, CA   90001"}, {"STATE", "CA"}, {"ZIP", "90001"},
      {"SSN", "123-45-6789"}, {"YSSN", "123-45-6789"}, {"SS2", "987-65-4321"}, {"SSSN", "987-65-4321"},
      {"FNAME5P", ""}, {"LNAME5P", ""}, {"SSN5P", ""}, {"ADDR", "123 Main St Apt 4B"}, {"YFNAME", "MARY ANN"},
      {"YLNAME", "O'NEIL"}, {"SFNAME", "JOHN"}, {"SLNAME", "O'NEIL"},
      {"ALINE6", "1"}, {"A5805", "0"}, {"FEDRET", "1"},
      {"LN12", "     52431"}, {"LN09", " 2"}, {"LN10", " 0"}, {"LN13", ""}, {"LN14", "         0"},
      {"LN64", "1"}, {"A13", ""}, {"A57", ""},
      {"LN57", "      5525"}, {"LN58", "         0"}, {"CRED1", "    162100"}, {"CRED2", "         0"},
      {"F3800", "0"}, {"F3803", "1"}, {"CA3803", ""}, {"XTRAD", ""}, {"YY", "94"}, {"SCHP", "0"},
      {"NOSUCH", ""}, {"ename", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(trimmed(n.item(c.name)), c.text) << c.name;
}

// Without a preparer's address or place, what there is prints without a stray comma.
TEST(NamedItems, ThePreparersAddressLineHasACommaOnlyBetweenAnAddressAndAPlace) {
  NamedReturn n;
  // The address, city, state and ZIP code are four lines in a row from here, so address + 1 is the
  // city and address + 3 the ZIP code.
  const int address = form540::kPreparerCode + 4;
  for (int k = 0; k < 4; ++k) n.r.text(address + k, "");
  EXPECT_EQ(trimmed(n.item("PACSZ")), "");
  n.r.text(address, "1 Market St");
  EXPECT_EQ(trimmed(n.item("PACSZ")), "1 Market St");
  // The address is blanked again so that only a place is left. The state is still empty, and the
  // city and ZIP code must then be parted by one blank, not two.
  n.r.text(address, "");
  n.r.text(address + 1, "San Jose");
  n.r.text(address + 3, "95101");
  EXPECT_EQ(trimmed(n.item("PACSZ")), "San Jose 95101");
}

TEST(NamedItems, ThePreparerFromTheConfigurationAndTheFirmForABlankName) {
  NamedReturn n;
  // The form still holds PAT PREPARER and code P, so the values expected below show that 'Y' puts
  // the configuration ahead of the form's own lines.
  n.r.character(form540::kUsePreparerConfiguration, 'Y');
  forms::Options& o = n.r.p().options;
  o.preparer_code = "x     ";
  // A name of 30 blanks counts as no name, and PNAM falls back to the firm's name. The code "x
  // " comes out as its first letter in upper case.
  o.preparer_name = std::string(30, ' ');
  o.firm_name = "CONFIGURED FIRM";
  o.firm_ein = "111-22-3333";
  o.preparer_ssn = std::string(11, ' ');
  EXPECT_EQ(n.item("PSE"), "X");
  EXPECT_EQ(trimmed(n.item("PNAM")), "CONFIGURED FIRM");
  EXPECT_EQ(trimmed(n.item("PEIDorPSSN")), "111-22-3333");
  // The name that PNAM chose does not begin with a blank, so the date is filled.
  EXPECT_EQ(n.item("PREPDATE"), "04/10/95");
  n.r.setting(print::kDatePreparer, 'N');
  n.r.setting(print::kDateSignatures, 'N');
  // With the dates switched off the items are eight blanks, the width of "04/10/95", and not
  // empty, so the text after them on a line keeps its column. They are compared untrimmed for this
  // reason.
  EXPECT_EQ(n.item("PREPDATE"), "        ");
  EXPECT_EQ(n.item("TPDATE"), "        ");
}

TEST(NamedItems, WholeNumberAndWholeDollarLinesPrintInTenCharacters) {
  NamedReturn n;
  screen::Field& wages = forms::line(n.r.p(), form540::kStateWages);
  const uint8_t kept = wages.type;
  // Only the type bits are replaced, and the line's other flags stay. The field is changed in
  // place through a reference, which is why its type is kept and put back at the end.
  wages.type = static_cast<uint8_t>((kept & ~screen::kTypeMask) | forms::kWhole);
  n.r.amount(form540::kStateWages, 52431);
  EXPECT_EQ(n.item("LN12"), "     52431");
  wages.type = static_cast<uint8_t>((kept & ~screen::kTypeMask) | forms::kDollars);
  // 5243199 is 52,431.99 in cents. The expected 52431 shows that the cents are cut off and not
  // rounded up.
  n.r.amount(form540::kStateWages, 5243199);
  EXPECT_EQ(n.item("LN12"), "     52431");
  n.r.amount(form540::kStateWages, 0);
  EXPECT_EQ(n.item("LN12"), "         0");
  wages.type = kept;
}

TEST(NamedItems, FormSwitchesMakeTheFormCurrentWithBlankValuesWithoutACopy) {
  NamedReturn n;
  // A form switch prints nothing; its effect is the change of current form checked next.
  EXPECT_EQ(n.item("CAPNR"), "");
  EXPECT_EQ(n.r.p().forms.current_form, forms::kSchedulePNr);
  for (int i = 0; i < forms::line_count(n.r.p()); ++i) {
    const screen::Field& f = forms::line(n.r.p(), i);
    // A line may have no value at all, so the pointer is tested before the type and the amount are
    // read.
    if (f.value && f.value_type() == forms::kMoney) EXPECT_EQ(forms::get_amount(f.value), 0) << i;
  }
  for (const char* name : {"CAPNR4", "CAD11", "CAD12", "CA540A"}) EXPECT_EQ(n.item(name), "") << name;
  EXPECT_EQ(n.item("CA540"), "");
  EXPECT_EQ(n.r.p().forms.current_form, forms::kForm540);
  // SCHP tells whether the return has a Schedule P. It is still "0" after the switches and turns
  // to "1" only once add() has made a copy.
  EXPECT_EQ(n.item("SCHP"), "0");
  n.r.add(forms::kScheduleP, 0, form540::kFurtherCredits);
  // add() leaves the new copy current, so the main form is made current again before an item of
  // Form 540 is asked for.
  n.r.main_form();
  EXPECT_EQ(n.item("SCHP"), "1");
}

TEST(NamedItems, OwnerItemsEstimateAndDecimalOnTheFormBeingPrinted) {
  NamedReturn n;
  n.r.add(forms::kEarlyDistribution, 0, form540::kEarlyDistributionTax);
  // The owner decides whose name and number the items take: '2' gives the spouse, JOHN, and '1'
  // the taxpayer, MARY ANN.
  n.r.character(forms::early_distribution::kOwner, '2');
  EXPECT_EQ(trimmed(n.item("FNAME5P")), "JOHN");
  EXPECT_EQ(trimmed(n.item("LNAME5P")), "O'NEIL");
  EXPECT_EQ(trimmed(n.item("SSN5P")), "987-65-4321");
  EXPECT_EQ(n.item("C1"), "JOHN O'NEIL");
  EXPECT_EQ(n.item("C2"), "987-65-4321");
  n.r.character(forms::early_distribution::kOwner, '1');
  EXPECT_EQ(n.item("C1"), "MARY ANN O'NEIL");
  n.r.add(forms::kEstimateWorksheet, 0, form540::kEstimatedTaxWorksheet);
  // The pointer is taken after add(), when the current record is the worksheet's; one taken
  // earlier would belong to the form before it.
  uint8_t* record = n.r.p().forms.current_record;
  forms::set_amount(record + 66, 150000);
  forms::set_amount(record + 100, 25050);
  forms::set_amount(record + 104, 12345);
  // EST is the difference of the amounts at offsets 66 and 100: 1,500.00 - 250.50 = 1,249.50. DEC
  // shows the 12345 at offset 104 as 1.23, without its last two digits.
  EXPECT_EQ(n.item("EST"), "   1,249.50");
  EXPECT_EQ(n.item("DEC"), "   1.23");
}

// The same line names do not serve both forms: LN12 is empty on Form 540A, whose deduction of
// 2,540.00 comes from A15 in whole dollars. The ratio is stored in hundredths of a percent, so
// 7550 prints as 75.50%.
TEST(NamedItems, Form540ARecordsTakeTheANamesAndForm540NrItsRatio) {
  PrintFixture a(2);
  a.amount(forms::form540a::kDeduction, 254000);
  print::PrintContext c = a.context();
  EXPECT_EQ(print::named_item(c, "LN12"), "");
  EXPECT_EQ(print::named_item(c, "A15"), "      2540");
  PrintFixture nr(4);
  nr.amount(forms::form540nr::kCaliforniaRatio, 7550);
  print::PrintContext d = nr.context();
  EXPECT_EQ(print::named_item(d, "PCT"), " 75.50%");
}

}  // namespace

namespace {

TEST(NamedItems, EveryMainFormPrintsThePreparerOfTheConfigurationAndNoScreenHints) {
  for (int type = 1; type <= 4; ++type) {
    SCOPED_TRACE(type);
    PrintFixture r(type);
    Program& p = r.p();
    // The 'Y' goes to the offset that Form 540's binding gives, whichever of the four forms is
    // tested, so this relies on all of them reading the setting from the same place in the main
    // record.
    p.forms.main_record[forms::fixed_binding(forms::kForm540)[form540::kUsePreparerConfiguration].offset] = 'Y';
    p.options.preparer_name = "CONFIGURED PREPARER";
    // Padded to 30 characters, the same width as the blank name in the configuration test above.
    p.options.preparer_name.resize(30, ' ');
    std::string out = r.print();
    EXPECT_NE(out.find("CONFIGURED PREPARER"), std::string::npos);
    EXPECT_NE(out.find("04/10/95"), std::string::npos);
    // These texts belong to the entry screen, as prompts for keys and answers, and must not reach
    // the paper.
    for (const char* hint : {"F6", "(Y/N", "configuration"}) EXPECT_EQ(out.find(hint), std::string::npos) << hint;
  }
}

}  // namespace

// The mapping tables against the published tables, row by row: each row a federal form, the
// state form it feeds ("total" for the import total of the main form) and its entries by kind
// as federal field>state line ("-" for none).
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "forms/registry.h"
#include "import/mapping_tables.h"

namespace {

using import::MappingEntry;

// A row belongs to the nearest "table" heading above it, and that number is compared directly with
// the main form's number. Repeats count: table 4 gives "26>-, 26>-" in an E group, so the
// program's table must hold that entry twice. The order of rows is free, because both sides are
// sorted before they are compared.
constexpr const char* kPublished = R"(
table 1
3 | total | $: 12, 13
1 | 1 | A: 0>0, 1>1, 2>2, 3>3, 4>4, 5>5, 9>6, 10>7, 11>8, 12>9, 13>10, 14>11, 18>12, 19>13, 20>14, 21>15, 24>20, 27>22; B: 23>19, 158>23, 159>24, 160>25, 161>26, 163>27; $: 156>28, 155>39; E: 26>-
2 | 1 | A: 0>0, 1>1, 2>2, 3>3, 4>4, 5>5, 8>6, 9>7, 10>8, 11>9, 12>10, 13>11, 16>12, 17>13, 18>14, 19>15, 22>20, 25>22; B: 21>19, 119>23, 120>24, 121>25, 122>26, 124>27; $: 113>28, 118>39; E: 24>-
76 | 1 | A: 0>0, 1>1, 2>2, 3>3, 4>4, 5>5, 8>6, 9>7, 10>8, 11>9, 12>10, 13>11, 16>12, 17>13, 18>14, 19>15; B: 21>19, 7>27; $: 27>28, 29>39
85 | 1 | A: 0>117, 3>119, 8>120, 2>121, 4>122, 5>123, 6>124, 7>125, 9>126, 10>127; B: 1>118
35 | 9 | A: 0>0, 1>1; B: 2>2; $: 3>4
36 | 10 | A: 0>0, 1>1, 2>2, 3>3; $: 4>4, 5>5, 6>6, 7>7
29 | 11 | B: 0>0; $: 1>2, 2>3, 3>4, 4>5, 5>6, 6>7, 7>8, 8>9
1 | 14 | A: 151>86
3 | 14 | $: 63>95, 9>96, 5>102, 25>102, 38>102, 61>103; D: 63>-
57 | 14 | $: 8>95; D: 8>-
65 | 14 | $: 5>60
30 | 19 | $: 1>1, 3>3, 4>4, 6>6, 9>7, 10>8, 11>9, 12>10, 13>11, 15>12, 16>13, 17>14, 18>15, 19>16, 20>17, 21>18, 22>19, 23>20, 24>21, 25>22, 26>23, 27>24
1 | 25 | A: 33>0, 38>1, 41>2, 46>3, 49>4, 54>5, 57>6, 62>7, 65>8, 70>9, 73>10, 78>11
2 | 25 | A: 31>0, 36>1, 39>2, 44>3, 47>4, 52>5, 55>6, 60>7, 63>8, 68>9, 71>10, 76>11
42 | 25 | A: 1>0, 6>1, 9>2, 14>3, 17>4, 22>5, 25>6, 30>7, 33>8, 38>9, 41>10, 46>11, 49>12, 54>13, 57>14, 62>15, 65>16, 70>17, 73>18, 78>19, 81>20, 86>21, 89>22, 94>23, 97>24, 102>25, 105>26, 110>27, 113>28, 117>29
table 2
1 | 2 | A: 0>0, 1>1, 2>2, 3>3, 4>4, 5>5, 9>6, 10>7, 11>8, 12>9, 13>10, 14>11, 18>12, 19>13, 20>14, 21>15, 24>19, 27>21; B: 23>18, 158>22, 159>23, 160>24, 161>25, 163>26; $: 156>27, 155>37, 112>38, 131>39, 134>40, 165>47; E: 26>-
2 | 2 | A: 0>0, 1>1, 2>2, 3>3, 4>4, 5>5, 8>6, 9>7, 10>8, 11>9, 12>10, 13>11, 16>12, 17>13, 18>14, 19>15, 22>19, 25>21; B: 21>18, 119>22, 120>23, 121>24, 122>25, 124>26; $: 113>27, 118>37, 108>39, 111>40; E: 24>-
3 | 2 | $: 9>48
76 | 2 | A: 0>0, 1>1, 2>2, 3>3, 4>4, 5>5, 8>6, 9>7, 10>8, 11>9, 12>10, 13>11, 16>12, 17>13, 18>14, 19>15; B: 21>18, 7>26; $: 27>27, 29>37
85 | 2 | A: 0>84, 3>86, 8>87, 2>88, 4>89, 5>90, 6>91, 7>92, 9>93, 10>94; B: 1>85
1 | 25 | A: 33>0, 38>1, 41>2, 46>3, 49>4, 54>5, 57>6, 62>7, 65>8, 70>9, 73>10, 78>11
2 | 25 | A: 31>0, 36>1, 39>2, 44>3, 47>4, 52>5, 55>6, 60>7, 63>8, 68>9, 71>10, 76>11
42 | 25 | A: 1>0, 6>1, 9>2, 14>3, 17>4, 22>5, 25>6, 30>7, 33>8, 38>9, 41>10, 46>11, 49>12, 54>13, 57>14, 62>15, 65>16, 70>17, 73>18, 78>19, 81>20, 86>21, 89>22, 94>23, 97>24, 102>25, 105>26, 110>27, 113>28, 117>29
table 3
1 | 3 | A: 0>10, 1>11, 2>12, 3>13, 4>14, 5>15, 9>16, 10>17, 11>18, 12>19, 13>20, 14>21, 18>22, 19>23, 20>24, 21>25; B: 23>28, 7>29, 16>30; $: 156>32, 155>37
2 | 3 | A: 0>10, 1>11, 2>12, 3>13, 4>14, 5>15, 8>16, 9>17, 10>18, 11>19, 12>20, 13>21, 16>22, 17>23, 18>24, 19>25; B: 21>28, 7>29, 15>30; $: 113>32, 118>37
76 | 3 | A: 0>10, 1>11, 2>12, 3>13, 4>14, 5>15, 8>16, 9>17, 10>18, 11>19, 12>20, 13>21, 16>22, 17>23, 18>24, 19>25; B: 21>28, 7>29, 15>30; $: 27>32, 29>37
85 | 3 | A: 0>64, 3>66, 8>67, 2>68, 4>69, 5>70, 6>71, 7>72, 9>73, 10>74; B: 1>65
table 4
3 | total | $: 12, 13
1 | 4 | A: 0>0, 1>1, 2>2, 3>3, 4>4, 5>5, 9>6, 10>7, 11>8, 12>9, 13>10, 14>11, 18>12, 19>13, 20>14, 21>15, 24>19, 27>21; B: 23>18, 158>22, 159>23, 160>24, 161>25, 163>26; $: 156>27, 155>38; E: 26>-, 26>-
2 | 4 | A: 0>0, 1>1, 2>2, 3>3, 4>4, 5>5, 8>6, 9>7, 10>8, 11>9, 12>10, 13>11, 16>12, 17>13, 18>14, 19>15, 22>19, 25>21; B: 21>18, 119>22, 120>23, 121>24, 122>25, 124>26; $: 113>27, 118>38; E: 24>-, 24>-
76 | 4 | A: 0>0, 1>1, 2>2, 3>3, 4>4, 5>5, 8>6, 9>7, 10>8, 11>9, 12>10, 13>11, 16>12, 17>13, 18>14, 19>15; B: 21>18, 7>26; $: 27>27, 29>38
85 | 4 | A: 0>122, 3>124, 8>125, 2>126, 4>127, 5>128, 6>129, 7>130, 9>131, 10>132; B: 1>123
35 | 9 | A: 0>0, 1>1; B: 2>2; $: 3>4
36 | 10 | A: 0>0, 1>1, 2>2, 3>3; $: 4>4, 5>5, 6>6, 7>7
29 | 11 | B: 0>0; $: 1>2, 2>3, 3>4, 4>5, 5>6, 6>7, 7>8, 8>9
3 | 15 | $: 63>172, 9>173, 5>180, 25>180, 38>180, 61>181
57 | 15 | $: 8>172
65 | 15 | $: 5>110
30 | 20 | $: 1>1, 3>3, 4>4, 6>6, 9>7, 10>8, 11>9, 12>10, 13>11, 15>12, 16>13, 17>14, 18>15, 19>16, 20>17, 21>18, 22>19, 23>20, 24>21, 25>22, 26>23, 27>24
1 | 25 | A: 33>0, 38>1, 41>2, 46>3, 49>4, 54>5, 57>6, 62>7, 65>8, 70>9, 73>10, 78>11
2 | 25 | A: 31>0, 36>1, 39>2, 44>3, 47>4, 52>5, 55>6, 60>7, 63>8, 68>9, 71>10, 76>11
42 | 25 | A: 1>0, 6>1, 9>2, 14>3, 17>4, 22>5, 25>6, 30>7, 33>8, 38>9, 41>10, 46>11, 49>12, 54>13, 57>14, 62>15, 65>16, 70>17, 73>18, 78>19, 81>20, 86>21, 89>22, 94>23, 97>24, 102>25, 105>26, 110>27, 113>28, 117>29
)";

using Key = std::tuple<int, int, int, int, int>;  // federal form, field, kind, state form, line

// Flattens the rows of one table into sorted keys, one for each field and line pair. Under table
// 1, "35 | 9 | A: 0>0, 1>1; B: 2>2; $: 3>4" becomes four keys, the last being (35, 3, '$', 9, 4).
// A cell that does not start with a number makes std::stoi throw, so a mistyped row of the chosen
// table fails the test instead of being dropped.
std::vector<Key> published(int main_form) {
  std::vector<Key> out;
  std::istringstream in(kPublished);
  std::string row;
  int table = 0;
  while (std::getline(in, row)) {
    if (row.empty()) continue;
    // A heading has no cells to split; its number holds for the rows below it until the next
    // heading.
    if (row.starts_with("table ")) {
      table = std::stoi(row.substr(6));
      continue;
    }
    if (table != main_form) continue;
    std::istringstream cells(row);
    std::string federal, state, groups;
    std::getline(cells, federal, '|');
    std::getline(cells, state, '|');
    std::getline(cells, groups);
    int ff = std::stoi(federal);
    bool total = state.find("total") != std::string::npos;
    // A "total" row names no state form of its own, so its entries are expected under the number
    // of the main form itself.
    int sf = total ? main_form : std::stoi(state);
    std::istringstream gs(groups);
    std::string group;
    while (std::getline(gs, group, ';')) {
      // A space follows each "|" and ";" in the rows. It has to go first, or the kind below would
      // be read as a space instead of the letter.
      group.erase(0, group.find_first_not_of(' '));
      int kind = group[0];
      // Cuts after the colon, so the kind letter never reaches the number parsing. The space left
      // before each number does no harm, as std::stoi skips it.
      std::istringstream ps(group.substr(group.find(':') + 1));
      std::string pair;
      while (std::getline(ps, pair, ',')) {
        size_t gt = pair.find('>');
        int field = std::stoi(pair.substr(0, gt));
        int line = gt == std::string::npos || pair.substr(gt + 1).find('-') != std::string::npos
                       ? import::kNoLine
                       : std::stoi(pair.substr(gt + 1));
        out.emplace_back(ff, field, kind, sf, line);
      }
    }
  }
  // Sorting makes the comparison independent of order but keeps duplicates, which a set would
  // merge.
  std::sort(out.begin(), out.end());
  return out;
}

// Brings the program's entries into the same key order as published(), so the two vectors compare
// directly. The destination is not part of the key; the next test checks it.
std::vector<Key> program_table(int main_form) {
  std::vector<Key> out;
  for (const MappingEntry& e : import::main_form_table(main_form))
    out.emplace_back(e.federal_form, e.federal_field, e.kind, e.state_form, e.state_field);
  std::sort(out.begin(), out.end());
  return out;
}

TEST(ImportTables, EachMainFormTableHoldsThePublishedEntries) {
  // The counts are a second, independent statement of the table sizes. For Form 540EZ, three rows
  // of 21 entries and one of 11 make 74.
  const std::pair<int, size_t> tables[] = {
      {forms::kForm540, 195}, {forms::kForm540a, 146}, {forms::kForm540ez, 74}, {forms::kForm540nr, 194}};
  for (auto [form, entries] : tables) {
    SCOPED_TRACE(form);
    std::vector<Key> want = published(form);
    // Checks the text above, not the program: a row lost from it or skipped by the parser shows up
    // here, apart from any mismatch in the program's table.
    EXPECT_EQ(want.size(), entries);
    EXPECT_EQ(program_table(form), want);
  }
}

TEST(ImportTables, EntriesWithoutAStateLineFillTheirWorkValue) {
  for (int form : {forms::kForm540, forms::kForm540a, forms::kForm540ez, forms::kForm540nr})
    for (const MappingEntry& e : import::main_form_table(form)) {
      // Names the entry in a failure message as federal form and field, such as "1/26".
      SCOPED_TRACE(std::to_string(e.federal_form) + "/" + std::to_string(e.federal_field));
      if (e.state_field != import::kNoLine) {
        EXPECT_EQ(e.destination, import::kStateLine);
      } else {
        // The kind decides where an entry without a line goes: D and E have their own work values,
        // and any other kind adds to the import total. So fields 12 and 13 of federal form 3, of
        // kind "$", must have kImportTotal, while field 26 of form 1, of kind E, must have
        // kKindEText.
        int32_t own = e.kind == 'D' ? import::kKindDTotal : e.kind == 'E' ? import::kKindEText : import::kImportTotal;
        EXPECT_EQ(e.destination, own);
      }
    }
}

// The federal-values table: the federal amounts its "$" entries fill, and its other entries by
// the work value or code they fill.
TEST(ImportTables, FederalValuesTableHoldsThePublishedEntries) {
  using import::Destination;
  // The state line is left out here because every entry of this table must have none, which the
  // loop over the program's table checks separately.
  struct Want {
    int form, field, kind;
    int32_t destination;
  };
  std::vector<Want> want;
  // Grouped by federal form, as field and destination number: {138, 22} under form 1 expects field
  // 138 to fill amount 22. Forms may share a destination, as field 115 of form 2 also fills 22.
  const std::vector<std::pair<int, std::vector<std::pair<int, int>>>> amounts = {
      {1, {{138, 22}, {141, 24}, {146, 26}, {139, 61}, {142, 63}, {147, 65}, {106, 80}, {107, 86},
           {111, 88}, {112, 89}, {113, 90}, {116, 91}, {118, 92}, {120, 93}, {121, 94}, {124, 95},
           {125, 96}, {126, 97}, {129, 98}, {130, 99}, {131, 100}, {132, 101}, {134, 102}, {136, 103},
           {140, 105}, {145, 106}, {149, 107}, {150, 108}}},
      {2, {{115, 22}, {116, 61}, {96, 80}, {97, 86}, {101, 88}, {102, 94}, {105, 95}, {106, 96},
           {107, 97}, {108, 100}, {110, 101}, {111, 102}}},
      {76, {{27, 80}, {28, 86}}}};
  for (const auto& [form, pairs] : amounts)
    for (auto [field, n] : pairs) want.push_back({form, field, '$', n});
  // Entries with this destination carry a number as their kind instead of a letter, and that
  // number tells them apart. Kind 14 appears under forms 43, 44 and 45, each time with a different
  // field.
  const int32_t code = import::kByCode;
  const std::vector<Want> others = {
      {43, 0, '?', import::kOwnerCode}, {43, 42, 14, code}, {43, 44, 13, code}, {43, 45, 12, code},
      {43, 46, 17, code}, {43, 48, 16, code}, {43, 49, 15, code}, {43, 1, 21, code},
      {43, 50, 'A', import::kFirstLabel}, {43, 52, '$', import::kFirstLabelAmount},
      {43, 53, 'A', import::kSecondLabel}, {43, 55, '$', import::kSecondLabelAmount},
      {44, 0, '?', import::kOwnerCode}, {44, 25, 14, code}, {44, 24, 12, code},
      {44, 29, 'A', import::kFirstLabel}, {44, 28, '$', import::kFirstLabelAmount}, {44, 10, 128, code},
      {44, 17, 130, code}, {44, 22, 18, code}, {44, 23, 19, code}, {44, 31, 20, code},
      {45, 0, '?', import::kOwnerCode}, {45, 19, 14, code}, {45, 20, 12, code},
      {34, 0, '?', import::kOwnerCode}, {34, 14, '$', import::kCopyDistribution},
      {70, 0, '?', import::kOwnerCode}, {70, 8, '$', import::kFirstCopyAmount}, {70, 9, '$', import::kSecondCopyAmount},
      {71, 0, '?', import::kOwnerCode}, {71, 5, '$', import::kFirstCopyAmount}, {71, 12, '$', import::kSecondCopyAmount}};
  want.insert(want.end(), others.begin(), others.end());
  // Tuples supply the ordering and equality that Want lacks, so both lists can be sorted and
  // compared whole.
  auto key = [](int form, int field, int kind, int32_t d) { return std::make_tuple(form, field, kind, d); };
  std::vector<std::tuple<int, int, int, int32_t>> w, got;
  for (const Want& x : want) w.push_back(key(x.form, x.field, x.kind, x.destination));
  for (const MappingEntry& e : import::federal_values_table()) {
    // The state line is not in the key, so a wrong one would go unnoticed in the final comparison
    // without this check.
    EXPECT_EQ(e.state_field, import::kNoLine);
    got.push_back(key(e.federal_form, e.federal_field, e.kind, e.destination));
  }
  std::sort(w.begin(), w.end());
  std::sort(got.begin(), got.end());
  // Comparing whole vectors catches missing, extra and repeated entries alike, so no separate
  // count is needed.
  EXPECT_EQ(got, w);
}

}  // namespace

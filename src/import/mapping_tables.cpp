// The tables as rows of the federal form, the state form it feeds and its entries grouped by
// kind, each entry a federal field and the state line (or work value) it fills.
#include "import/mapping_tables.h"

#include <array>
#include <vector>

#include "forms/registry.h"

namespace import {
namespace {

constexpr int16_t kNone = kNoLine;

struct Pair {
  int16_t federal_field;
  int32_t target;  // the state line, or the destination of a work-value entry
};
struct Group {
  int16_t kind;
  std::vector<Pair> pairs;
};
struct Row {
  int16_t federal_form;
  int16_t state_form;
  std::vector<Group> groups;
};

// The destination of an entry that names no state line, by its kind.
int32_t own_destination(int16_t kind) {
  switch (kind) {
    case 'D': return kKindDTotal;
    case 'E': return kKindEText;
    default: return kImportTotal;
  }
}

std::vector<MappingEntry> main_entries(const std::vector<Row>& rows) {
  std::vector<MappingEntry> out;
  for (const Row& r : rows)
    for (const Group& g : r.groups)
      for (const Pair& p : g.pairs) {
        auto line = static_cast<int16_t>(p.target);
        out.push_back({r.federal_form, p.federal_field, g.kind, r.state_form, line,
                       line == kNone ? own_destination(g.kind) : kStateLine});
      }
  return out;
}

// Rows of the federal-values table name no state form: their pairs name work values.
std::vector<MappingEntry> value_entries(const std::vector<Row>& rows) {
  std::vector<MappingEntry> out;
  for (const Row& r : rows)
    for (const Group& g : r.groups)
      for (const Pair& p : g.pairs) out.push_back({r.federal_form, p.federal_field, g.kind, 0, kNone, p.target});
  return out;
}

// The three federal main forms and the federal forms that carry dependents, identical in the
// tables that have them.
std::vector<Row> dependent_rows() {
  return {
      {1, forms::kDependentsStatement, {{'A', {{33, 0}, {38, 1}, {41, 2}, {46, 3}, {49, 4}, {54, 5},
                                               {57, 6}, {62, 7}, {65, 8}, {70, 9}, {73, 10}, {78, 11}}}}},
      {2, forms::kDependentsStatement, {{'A', {{31, 0}, {36, 1}, {39, 2}, {44, 3}, {47, 4}, {52, 5},
                                               {55, 6}, {60, 7}, {63, 8}, {68, 9}, {71, 10}, {76, 11}}}}},
      {42, forms::kDependentsStatement,
       {{'A', {{1, 0},   {6, 1},   {9, 2},   {14, 3},  {17, 4},  {22, 5},  {25, 6},  {30, 7},
               {33, 8},  {38, 9},  {41, 10}, {46, 11}, {49, 12}, {54, 13}, {57, 14}, {62, 15},
               {65, 16}, {70, 17}, {73, 18}, {78, 19}, {81, 20}, {86, 21}, {89, 22}, {94, 23},
               {97, 24}, {102, 25}, {105, 26}, {110, 27}, {113, 28}, {117, 29}}}}},
  };
}

// The pairs of a, then those of b.
std::vector<Pair> with(std::vector<Pair> a, const std::vector<Pair>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<Row> form_540_rows(int16_t main) {
  bool nr = forms::main_form_lines(main).nonresident;
  int16_t d = nr ? -1 : 0;  // Form 540NR's lines from the address on sit one lower
  std::vector<Row> rows = {
      {3, main, {{'$', {{12, kNone}, {13, kNone}}}}},
      {1, main,
       {{'A', {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {9, 6}, {10, 7}, {11, 8}, {12, 9}, {13, 10},
               {14, 11}, {18, 12}, {19, 13}, {20, 14}, {21, 15}, {24, int16_t(20 + d)}, {27, int16_t(22 + d)}}},
        {'B', {{23, int16_t(19 + d)}, {158, int16_t(23 + d)}, {159, int16_t(24 + d)}, {160, int16_t(25 + d)},
               {161, int16_t(26 + d)}, {163, int16_t(27 + d)}}},
        {'$', {{156, int16_t(28 + d)}, {155, int16_t(39 + d)}}},
        {'E', nr ? std::vector<Pair>{{26, kNone}, {26, kNone}} : std::vector<Pair>{{26, kNone}}}}},
      {2, main,
       {{'A', {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {8, 6}, {9, 7}, {10, 8}, {11, 9}, {12, 10},
               {13, 11}, {16, 12}, {17, 13}, {18, 14}, {19, 15}, {22, int16_t(20 + d)}, {25, int16_t(22 + d)}}},
        {'B', {{21, int16_t(19 + d)}, {119, int16_t(23 + d)}, {120, int16_t(24 + d)}, {121, int16_t(25 + d)},
               {122, int16_t(26 + d)}, {124, int16_t(27 + d)}}},
        {'$', {{113, int16_t(28 + d)}, {118, int16_t(39 + d)}}},
        {'E', nr ? std::vector<Pair>{{24, kNone}, {24, kNone}} : std::vector<Pair>{{24, kNone}}}}},
      {76, main,
       {{'A', {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {8, 6}, {9, 7}, {10, 8}, {11, 9}, {12, 10},
               {13, 11}, {16, 12}, {17, 13}, {18, 14}, {19, 15}}},
        {'B', {{21, int16_t(19 + d)}, {7, int16_t(27 + d)}}},
        {'$', {{27, int16_t(28 + d)}, {29, int16_t(39 + d)}}}}},
      {85, main,
       nr ? std::vector<Group>{{'A', {{0, 122}, {3, 124}, {8, 125}, {2, 126}, {4, 127}, {5, 128}, {6, 129},
                                      {7, 130}, {9, 131}, {10, 132}}},
                               {'B', {{1, 123}}}}
          : std::vector<Group>{{'A', {{0, 117}, {3, 119}, {8, 120}, {2, 121}, {4, 122}, {5, 123}, {6, 124},
                                      {7, 125}, {9, 126}, {10, 127}}},
                               {'B', {{1, 118}}}}},
      {35, forms::kFtb3800, {{'A', {{0, 0}, {1, 1}}}, {'B', {{2, 2}}}, {'$', {{3, 4}}}}},
      {36, forms::kFtb3803, {{'A', {{0, 0}, {1, 1}, {2, 2}, {3, 3}}}, {'$', {{4, 4}, {5, 5}, {6, 6}, {7, 7}}}}},
      {29, forms::kEarlyDistribution,
       {{'B', {{0, 0}}}, {'$', {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}}}}},
  };
  if (nr) {
    rows.push_back({3, forms::kScheduleCaNr, {{'$', {{63, 172}, {9, 173}, {5, 180}, {25, 180}, {38, 180}, {61, 181}}}}});
    rows.push_back({57, forms::kScheduleCaNr, {{'$', {{8, 172}}}}});
    rows.push_back({65, forms::kScheduleCaNr, {{'$', {{5, 110}}}}});
  } else {
    rows.push_back({1, forms::kScheduleCa, {{'A', {{151, 86}}}}});
    rows.push_back({3, forms::kScheduleCa,
                    {{'$', {{63, 95}, {9, 96}, {5, 102}, {25, 102}, {38, 102}, {61, 103}}}, {'D', {{63, kNone}}}}});
    rows.push_back({57, forms::kScheduleCa, {{'$', {{8, 95}}}, {'D', {{8, kNone}}}}});
    rows.push_back({65, forms::kScheduleCa, {{'$', {{5, 60}}}}});
  }
  rows.push_back({30, static_cast<int16_t>(nr ? forms::kSchedulePNr : forms::kScheduleP),
                  {{'$', {{1, 1},   {3, 3},   {4, 4},   {6, 6},   {9, 7},   {10, 8},  {11, 9},  {12, 10},
                          {13, 11}, {15, 12}, {16, 13}, {17, 14}, {18, 15}, {19, 16}, {20, 17}, {21, 18},
                          {22, 19}, {23, 20}, {24, 21}, {25, 22}, {26, 23}, {27, 24}}}}});
  for (Row& r : dependent_rows()) rows.push_back(std::move(r));
  return rows;
}

std::vector<Row> form_540a_rows() {
  constexpr int16_t m = forms::kForm540a;
  std::vector<Row> rows = {
      {1, m,
       {{'A', {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {9, 6}, {10, 7}, {11, 8}, {12, 9}, {13, 10},
               {14, 11}, {18, 12}, {19, 13}, {20, 14}, {21, 15}, {24, 19}, {27, 21}}},
        {'B', {{23, 18}, {158, 22}, {159, 23}, {160, 24}, {161, 25}, {163, 26}}},
        {'$', {{156, 27}, {155, 37}, {112, 38}, {131, 39}, {134, 40}, {165, 47}}},
        {'E', {{26, kNone}}}}},
      {2, m,
       {{'A', {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {8, 6}, {9, 7}, {10, 8}, {11, 9}, {12, 10},
               {13, 11}, {16, 12}, {17, 13}, {18, 14}, {19, 15}, {22, 19}, {25, 21}}},
        {'B', {{21, 18}, {119, 22}, {120, 23}, {121, 24}, {122, 25}, {124, 26}}},
        {'$', {{113, 27}, {118, 37}, {108, 39}, {111, 40}}},
        {'E', {{24, kNone}}}}},
      {3, m, {{'$', {{9, 48}}}}},
      {76, m,
       {{'A', {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {8, 6}, {9, 7}, {10, 8}, {11, 9}, {12, 10},
               {13, 11}, {16, 12}, {17, 13}, {18, 14}, {19, 15}}},
        {'B', {{21, 18}, {7, 26}}},
        {'$', {{27, 27}, {29, 37}}}}},
      {85, m,
       {{'A', {{0, 84}, {3, 86}, {8, 87}, {2, 88}, {4, 89}, {5, 90}, {6, 91}, {7, 92}, {9, 93}, {10, 94}}},
        {'B', {{1, 85}}}}},
  };
  for (Row& r : dependent_rows()) rows.push_back(std::move(r));
  return rows;
}

std::vector<Row> form_540ez_rows() {
  constexpr int16_t m = forms::kForm540ez;
  std::vector<Pair> names = {{0, 10}, {1, 11}, {2, 12}, {3, 13}, {4, 14}, {5, 15}};
  std::vector<Pair> from_8 = with(names, {{8, 16}, {9, 17}, {10, 18}, {11, 19}, {12, 20}, {13, 21},
                                          {16, 22}, {17, 23}, {18, 24}, {19, 25}});
  return {
      {1, m,
       {{'A', with(names, {{9, 16}, {10, 17}, {11, 18}, {12, 19}, {13, 20}, {14, 21}, {18, 22}, {19, 23},
                           {20, 24}, {21, 25}})},
        {'B', {{23, 28}, {7, 29}, {16, 30}}},
        {'$', {{156, 32}, {155, 37}}}}},
      {2, m, {{'A', from_8}, {'B', {{21, 28}, {7, 29}, {15, 30}}}, {'$', {{113, 32}, {118, 37}}}}},
      {76, m, {{'A', from_8}, {'B', {{21, 28}, {7, 29}, {15, 30}}}, {'$', {{27, 32}, {29, 37}}}}},
      {85, m,
       {{'A', {{0, 64}, {3, 66}, {8, 67}, {2, 68}, {4, 69}, {5, 70}, {6, 71}, {7, 72}, {9, 73}, {10, 74}}},
        {'B', {{1, 65}}}}},
  };
}

std::vector<Row> federal_value_rows() {
  return {
      {1, 0,
       {{'$', {{138, 22},  {141, 24},  {146, 26},  {139, 61},  {142, 63},  {147, 65},  {106, 80},
               {107, 86},  {111, 88},  {112, 89},  {113, 90},  {116, 91},  {118, 92},  {120, 93},
               {121, 94},  {124, 95},  {125, 96},  {126, 97},  {129, 98},  {130, 99},  {131, 100},
               {132, 101}, {134, 102}, {136, 103}, {140, 105}, {145, 106}, {149, 107}, {150, 108}}}}},
      {2, 0,
       {{'$', {{115, 22}, {116, 61}, {96, 80}, {97, 86}, {101, 88}, {102, 94}, {105, 95}, {106, 96},
               {107, 97}, {108, 100}, {110, 101}, {111, 102}}}}},
      {76, 0, {{'$', {{27, 80}, {28, 86}}}}},
      {43, 0,
       {{'?', {{0, kOwnerCode}}},
        {kStateCode, {{42, kByCode}}},
        {kFirstStateWages, {{44, kByCode}}},
        {kFirstStateTax, {{45, kByCode}}},
        {kSecondStateCode, {{46, kByCode}}},
        {kSecondStateWages, {{48, kByCode}}},
        {kSecondStateTax, {{49, kByCode}}},
        {kScheduleCText, {{1, kByCode}}},
        {'A', {{50, kFirstLabel}}},
        {'$', {{52, kFirstLabelAmount}}},
        {'A', {{53, kSecondLabel}}},
        {'$', {{55, kSecondLabelAmount}}}}},
      {44, 0,
       {{'?', {{0, kOwnerCode}}},
        {kStateCode, {{25, kByCode}}},
        {kFirstStateTax, {{24, kByCode}}},
        {'A', {{29, kFirstLabel}}},
        {'$', {{28, kFirstLabelAmount}}},
        {kDistributionAmount, {{10, kByCode}}},
        {kFlag130, {{17, kByCode}}},
        {kFlag18, {{22, kByCode}}},
        {kFlag19, {{23, kByCode}}},
        {kFlag20, {{31, kByCode}}}}},
      {45, 0, {{'?', {{0, kOwnerCode}}}, {kStateCode, {{19, kByCode}}}, {kFirstStateTax, {{20, kByCode}}}}},
      {34, 0, {{'?', {{0, kOwnerCode}}}, {'$', {{14, kCopyDistribution}}}}},
      {70, 0, {{'?', {{0, kOwnerCode}}}, {'$', {{8, kFirstCopyAmount}, {9, kSecondCopyAmount}}}}},
      {71, 0, {{'?', {{0, kOwnerCode}}}, {'$', {{5, kFirstCopyAmount}, {12, kSecondCopyAmount}}}}},
  };
}

}  // namespace

std::span<const MappingEntry> main_form_table(int main_form) {
  // Each main form's table, by form number.
  static const std::array<std::vector<MappingEntry>, forms::kFormNumbers> kTables = [] {
    std::array<std::vector<MappingEntry>, forms::kFormNumbers> t;
    t[forms::kForm540] = main_entries(form_540_rows(forms::kForm540));
    t[forms::kForm540a] = main_entries(form_540a_rows());
    t[forms::kForm540ez] = main_entries(form_540ez_rows());
    t[forms::kForm540nr] = main_entries(form_540_rows(forms::kForm540nr));
    return t;
  }();
  if (main_form < 0 || main_form >= forms::kFormNumbers) return {};
  return kTables[static_cast<size_t>(main_form)];
}

std::span<const MappingEntry> federal_values_table() {
  static const std::vector<MappingEntry> table = value_entries(federal_value_rows());
  return table;
}

}  // namespace import

// The built-in tables that carry each federal line to the state lines and import work values
// that correspond to it: one table for each main form, and the federal-values table that fills
// work values only and is used for every federal line in addition.
#pragma once

#include <cstdint>
#include <span>

namespace import {

// A state line the entry does not use.
constexpr int16_t kNoLine = 999;

// What an entry fills besides (or instead of) its state line. Destinations 0 to 116 are the
// federal amounts of that number.
enum Destination : int32_t {
  kStateLine = -1,
  kFederalAmountCount = 117,
  kImportTotal = 1000,  // federal form 3 fields 12 and 13, later Schedule P line 2
  kKindDTotal,
  kKindEText,
  kOwnerCode,
  kFirstLabel,
  kFirstLabelAmount,
  kSecondLabel,
  kSecondLabelAmount,
  kCopyDistribution,
  kFirstCopyAmount,   // federal forms 70 and 71: the amount the gain is measured from
  kSecondCopyAmount,  // and the amount measured
  kByCode,            // the entry's numeric kind says what it fills
};

// Numeric kinds of the federal-values table (type letters are kinds too, by their character).
enum Code : int16_t {
  kFirstStateTax = 12,
  kFirstStateWages = 13,
  kStateCode = 14,
  kSecondStateTax = 15,
  kSecondStateWages = 16,
  kSecondStateCode = 17,
  kFlag18 = 18,
  kFlag19 = 19,
  kFlag20 = 20,
  kScheduleCText = 21,
  kDistributionAmount = 128,
  kFlag130 = 130,
};

struct MappingEntry {
  int16_t federal_form;
  int16_t federal_field;
  int16_t kind;
  int16_t state_form;
  int16_t state_field;
  int32_t destination;
  bool operator==(const MappingEntry&) const = default;
};

// The table of a main form (1 to 4); empty for any other number.
std::span<const MappingEntry> main_form_table(int main_form);
std::span<const MappingEntry> federal_values_table();

}  // namespace import

#include "screen/text_words.h"

namespace screen {
namespace {

const char* const kLowWords[46] = {
    nullptr,       "disabled",    "Schedule",    "property",   "expense",      "worksheet",
    "interest",    "instruction", "deduction",   "business",   "Amount",       "report",
    "through",     "depreciation", "FORM",       "Multiply",   "Subtract",     "payment",
    "dependent",   "withheld",    "security",    "INCOME",     "spouse",       "smaller",
    "mploye",      "benefits",    "child",       "ctivity",
    "Paperwork Reduction Act Notice, see ",      "total",      "Total",        "credit",
    "Enter",       "enter",       "return",      "filing",     "receive",      "contribution",
    "calculat",    "support",     "installment", "percentage", "insurance",    "investment",
    "qualifying",  "H838"};

const char* const kHighWords[48] = {
    "of",   "to",   "or",   "on",   "is",   "as",    "en",   "ed",   "er",   "re",   "es",   "If",
    "if",   "by",   "ln",   "th",   nullptr, nullptr, nullptr, "line", "the",  "and",  "ing",  "for",
    "not",  "are",  "all",  "ate",  "use",  "ent",   "tax",  "Tax",  "you",  "tion", "heck", "Form",
    "from", "able", "loss", "year", "PART", "more",  "must", "less", "amount", "here", "paid", "income"};

}  // namespace

bool has_word(uint8_t code) { return (code >= 1 && code <= 45) || (code >= 127 && code <= 174); }

std::string expand_word(uint8_t code) {
  if (code == 0) return std::string();
  if (code >= 1 && code <= 45) return kLowWords[code];
  switch (code) {
    case 143: return std::string("\xCD\xCD\x10");
    case 144: return std::string("\xCD\xCD\x10*");
    case 145: return std::string("\xCD\xCD\x10" "C");
    default: break;
  }
  if (code >= 127 && code <= 174) return kHighWords[code - 127];
  return std::string(1, static_cast<char>(code));
}

}  // namespace screen

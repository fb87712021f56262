#include "calc/credit_list.h"

#include <array>

#include "forms/registry.h"

namespace calc {
namespace {

struct Credit {
  int code;
  std::string_view name;
};

// In list order; the names are padded to their 12 characters where they are shown.
constexpr std::array<Credit, 32> kCredits{{
    {170, "JT CSTDY HOH"}, {173, "DEP PARENT"},   {163, "SR HOH"},       {162, "INMATE LABOR"},
    {166, "JOBS"},         {160, "LOW-EMS VHCL"}, {169, "E/Z EMPLE"},    {184, "POLTCL CTB"},
    {161, "YNG INFNT CO"}, {171, "R/S CO"},       {191, "R/S LG EMPLR"}, {194, "R/S EMPLE VN"},
    {182, "NRG CSRV CO"},  {186, "RES RNT/FARM"}, {190, "CHLDCARE CTR"}, {174, "RCYCL EQUIP"},
    {197, "CHILD ADOPT"},  {996, "WRITE IN 1"},   {997, "WRITE IN 2"},   {998, "WRITE IN 3"},
    {999, "WRITE IN 4"},   {176, "E/Z HIRE/USE"}, {177, "P/A HIRE/USE"}, {159, "LARZ HRE/USE"},
    {180, "SLR NRG CO"},   {181, "COM SLR NRG"},  {196, "COMSLR EL CO"}, {183, "RESEARCH"},
    {185, "ORPHN DRG CO"}, {172, "LOW-INC HOUS"}, {188, "PRIOR YR AMT"}, {187, "OTHER ST TAX"},
}};

constexpr int kNonresidentOnlyCode = 999;

}  // namespace

std::optional<std::string_view> credit_name(int main_form, int code) {
  if (code == kNonresidentOnlyCode && main_form != forms::kForm540nr) return std::nullopt;
  for (const Credit& c : kCredits)
    if (c.code == code) return c.name;
  return std::nullopt;
}

}  // namespace calc

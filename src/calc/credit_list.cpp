#include "calc/credit_list.h"

#include <array>

#include "forms/registry.h"

namespace calc {
namespace {

constexpr std::array<Credit, 31> kFirstList{{
    {170, "JT CSTDY HOH"}, {173, "DEP PARENT"},   {163, "SR HOH"},       {162, "INMATE LABOR"},
    {166, "JOBS"},         {160, "LOW-EMS VHCL"}, {169, "E/Z EMPLE"},    {184, "POLTCL CTB"},
    {161, "YNG INFNT CO"}, {171, "R/S CO"},       {191, "R/S LG EMPLR"}, {194, "R/S EMPLE VN"},
    {182, "NRG CSRV CO"},  {186, "RES RNT/FARM"}, {190, "CHLDCARE CTR"}, {174, "RCYCL EQUIP"},
    {197, "CHILD ADOPT"},  {996, "WRITE IN 1"},   {997, "WRITE IN 2"},   {998, "WRITE IN 3"},
    {176, "E/Z HIRE/USE"}, {177, "P/A HIRE/USE"}, {159, "LARZ HRE/USE"}, {180, "SLR NRG CO"},
    {181, "COM SLR NRG"},  {196, "COMSLR EL CO"}, {183, "RESEARCH"},     {185, "ORPHN DRG CO"},
    {172, "LOW-INC HOUS"}, {188, "PRIOR YR AMT"}, {187, "OTHER ST TAX"},
}};

// The second list is the first with "WRITE IN 4" after "WRITE IN 3".
constexpr Credit kFourthWriteIn{999, "WRITE IN 4"};
constexpr int kFourthWriteInPosition = 20;

constexpr std::array<Credit, 32> second_list() {
  std::array<Credit, 32> list{};
  int n = 0;
  for (int k = 0; k < static_cast<int>(kFirstList.size()); ++k) {
    if (k == kFourthWriteInPosition) list[n++] = kFourthWriteIn;
    list[n++] = kFirstList[k];
  }
  return list;
}
constexpr std::array<Credit, 32> kSecondList = second_list();

}  // namespace

std::span<const Credit> credit_list(int main_form) {
  const forms::MainFormLines* lines = forms::form_info(main_form).main_lines;
  return lines && lines->nonresident ? std::span<const Credit>(kSecondList) : std::span<const Credit>(kFirstList);
}

std::optional<std::string_view> credit_name(int main_form, int code) {
  for (const Credit& c : credit_list(main_form))
    if (c.code == code) return c.name;
  return std::nullopt;
}

bool is_listed_name(int main_form, std::string_view name) {
  name = name.substr(0, name.find_last_not_of(' ') + 1);
  for (const Credit& c : credit_list(main_form))
    if (c.name == name) return true;
  return false;
}

}  // namespace calc

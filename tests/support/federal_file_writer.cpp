#include "support/federal_file_writer.h"

#include <string_view>

namespace testing_support {
namespace {

constexpr std::string_view kTypeLetters = "ABYIN$%Z@X";

std::vector<uint8_t> le(uint32_t v, int n) {
  std::vector<uint8_t> b;
  for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  return b;
}

}  // namespace

void FederalFileWriter::record(char type, const std::vector<uint8_t>& data) {
  size_t length = 3 + data.size();
  bytes_.push_back(static_cast<uint8_t>(length));
  bytes_.push_back(static_cast<uint8_t>(length >> 8));
  bytes_.push_back(static_cast<uint8_t>(type));
  bytes_.insert(bytes_.end(), data.begin(), data.end());
}

void FederalFileWriter::line(int field, char type_letter, const std::vector<uint8_t>& value) {
  std::vector<uint8_t> data = le(static_cast<uint32_t>(field), 2);
  data.push_back(static_cast<uint8_t>(kTypeLetters.find(type_letter)));
  data.push_back(0);  // the line's flags byte
  data.insert(data.end(), value.begin(), value.end());
  record('D', data);
}

FederalFileWriter& FederalFileWriter::header(const std::string& description) {
  std::string stamp = "04/15/9512:00";
  std::string d = description;
  d.resize(25, ' ');
  std::vector<uint8_t> data(stamp.begin(), stamp.end());
  data.insert(data.end(), d.begin(), d.end());
  record('H', data);
  return *this;
}

FederalFileWriter& FederalFileWriter::copy(int federal_form, int copy_number) {
  std::vector<uint8_t> entry(38, 0);
  entry[0] = static_cast<uint8_t>(federal_form);
  entry[1] = static_cast<uint8_t>(copy_number);
  record('F', entry);
  return *this;
}

FederalFileWriter& FederalFileWriter::money(int field, int32_t cents) {
  line(field, '$', le(static_cast<uint32_t>(cents), 4));
  return *this;
}

FederalFileWriter& FederalFileWriter::text(int field, const std::string& value) {
  std::vector<uint8_t> v(value.begin(), value.end());
  v.push_back(0);
  line(field, 'A', v);
  return *this;
}

FederalFileWriter& FederalFileWriter::ch(int field, char value) {
  line(field, 'B', {static_cast<uint8_t>(value)});
  return *this;
}

FederalFileWriter& FederalFileWriter::count(int field, int16_t value) {
  line(field, 'I', le(static_cast<uint16_t>(value), 2));
  return *this;
}

FederalFileWriter& FederalFileWriter::totals() {
  record('S', {});
  bytes_.insert(bytes_.end(), 1022, 0);
  return *this;
}

FederalFileWriter& FederalFileWriter::raw(const std::vector<uint8_t>& bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  return *this;
}

}  // namespace testing_support

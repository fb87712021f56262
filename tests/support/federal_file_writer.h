// Writes federal return files (NAME.R94) as the federal companion program does: the record
// layout of the return file, a header with the description, then each federal form copy and its
// lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

class FederalFileWriter {
 public:
  FederalFileWriter& header(const std::string& description);
  // Starts a copy of a federal form; the lines written next belong to it.
  FederalFileWriter& copy(int federal_form, int copy_number = 1);
  FederalFileWriter& money(int field, int32_t cents);
  FederalFileWriter& text(int field, const std::string& value);
  FederalFileWriter& ch(int field, char value);
  FederalFileWriter& count(int field, int16_t value);
  // The totals record that ends a return file; the import stops reading there.
  FederalFileWriter& totals();
  // A record of any type and body, for damaged files.
  FederalFileWriter& raw(const std::vector<uint8_t>& bytes);

  const std::vector<uint8_t>& bytes() const { return bytes_; }
  std::string contents() const { return std::string(bytes_.begin(), bytes_.end()); }

 private:
  void record(char type, const std::vector<uint8_t>& data);
  void line(int field, char type_letter, const std::vector<uint8_t>& value);

  std::vector<uint8_t> bytes_;
};

}  // namespace testing_support

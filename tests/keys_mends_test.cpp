// Typed characters beyond ASCII and keys typed while the terminal is too small: text never
// turns into a command, and nothing reaches a screen the user cannot see.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/formhdlr.h"
#include "forms/layouts.h"
#include "platform/headless_console.h"
#include "platform/key_decoder.h"
#include "platform/keys.h"
#include "support/session.h"

using testing_support::Session;

namespace {

std::vector<int> decode(const std::string& bytes) {
  platform::KeyDecoder decoder;
  for (char c : bytes) decoder.feed(static_cast<uint8_t>(c));
  decoder.timeout();
  std::vector<int> keys;
  while (auto k = decoder.next_key()) keys.push_back(*k);
  return keys;
}

struct CharacterCase {
  const char* utf8;
  int expected;  // the key code, or the refusal
};

constexpr int kRefused = platform::KeyDecoder::kRefusedCharacter;

const CharacterCase kCharacters[] = {
    {"\u00fa", key::character(0xA3)},  // ú, the number of Alt-`
    {"\u00f1", key::character(0xA4)},  // ñ
    {"\u00e8", key::character(0x8A)},  // è, the number of Alt-Q
    {"\u00dc", key::character(0x9A)},  // Ü, the number of Alt-D
    {"\u00e9", key::character(0x82)},  // é
    {"\u00c7", key::character(0x80)},  // Ç
    {"\u00d1", key::character(0xA5)},  // Ñ
    {"\u00df", key::character(0xE1)},  // ß
    {"\u00a3", key::character(0x9C)},  // £
    {"\u2591", key::character(0xB0)},  // a light shade
    {"\u20ac", kRefused},              // the euro sign
    {"\u0151", kRefused},              // ő
    {"\u4e2d", kRefused},              // a CJK character
    {"\u263a", kRefused},              // the glyph the code page shows for control byte 1
    {"\u2302", kRefused},              // the glyph of byte 127
};

TEST(KeysMends, DecoderTypesCodePageCharactersApartFromExtendedKeys) {
  for (const CharacterCase& c : kCharacters) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(decode(c.utf8), std::vector<int>{c.expected});
    if (c.expected != kRefused) {
      EXPECT_GE(key::typed_byte(c.expected), 0x80);
      EXPECT_EQ(key::character(key::typed_byte(c.expected)), c.expected);
    }
  }
  EXPECT_EQ(decode("N\u00fa\u00f1ez"),
            (std::vector<int>{'N', key::character(0xA3), key::character(0xA4), 'e', 'z'}));
}

TEST(KeysMends, HeadlessTextArrivesAsTheTerminalDeliversIt) {
  platform::HeadlessBackend backend;
  backend.push_text("Zo\u00eb\u20ac!\r");
  std::vector<int> keys;
  while (backend.keys_left()) {
    ASSERT_TRUE(backend.wait_input(0));
    keys.push_back(backend.take_key());
  }
  EXPECT_EQ(keys, (std::vector<int>{'Z', 'o', key::character(0x89), '!', key::kEnter}));
  EXPECT_EQ(backend.bells(), 1);
}

int32_t amount_at(const uint8_t* record, int offset) { return forms::get_amount(record + offset); }

std::string text_at(const uint8_t* record, int offset, int width) {
  std::string t(reinterpret_cast<const char*>(record + offset), static_cast<size_t>(width));
  return t.substr(0, t.find_last_not_of(' ') + 1);
}

std::string main_text(Session& s, int line, int width) {
  return text_at(s.program().forms.main_record.data(), forms::fixed_binding(1)[line].offset, width);
}

int statement_line(Session& s) {
  const auto& fields = s.program().forms.form_set.fields;
  for (size_t i = 0; i < fields.size(); ++i)
    if (fields[i].extra == 28 && !fields[i].is_protected()) return static_cast<int>(i);
  return -1;
}

// Statement rows: description (30 wide) at line 3 + 2r, amount at 4 + 2r.
constexpr int kDescriptionOffset = 87;
constexpr int kAmountOffset = 1482;

TEST(KeysMends, AccentedNameOnAStatementRowIsTypedNotRun) {
  Session s;
  s.start();
  s.type("11");
  int line = statement_line(s);
  ASSERT_GE(line, 0);
  s.press(s.keys_to_line(1, line));
  s.press({key::kF6});
  s.press(s.keys_to_line(28, 3));
  s.type("Rent");
  s.press({key::kEnter});
  s.type("50");
  s.press({key::kEnter});
  s.type("Food");
  s.press({key::kEnter});
  s.type("20");
  s.press({key::kEnter, key::kEsc, key::kF6});
  s.press(s.keys_to_line(28, 3));
  s.type("N\u00fa\u00f1ez");
  s.press({key::kEnter});

  ASSERT_FALSE(s.ended()) << s.dump();
  Program& p = s.program();
  ASSERT_EQ(p.forms.current_form, 28) << s.dump();
  const uint8_t* record = p.forms.current_record;
  EXPECT_EQ(text_at(record, kDescriptionOffset, 30), "N\xA3\xA4" "ez");
  EXPECT_EQ(amount_at(record, kAmountOffset), 5000);
  EXPECT_EQ(text_at(record, kDescriptionOffset + 31, 30), "Food");
  EXPECT_EQ(amount_at(record, kAmountOffset + 4), 2000);
  auto [row, col] = s.line_position(28, 3);
  EXPECT_EQ(s.text(row, col, col + 4), "N\xA3\xA4" "ez") << s.dump();

  s.press({key::kEsc});
  EXPECT_EQ(p.forms.current_form, 1) << s.dump();
  EXPECT_EQ(amount_at(p.forms.main_record.data(), forms::fixed_binding(1)[line].offset), 7000);
  EXPECT_FALSE(s.ended());
  s.finish();
}

struct NameCase {
  const char* typed;
  int then;              // the key pressed after the text
  const char* stored;    // in the code page
  int bells;
};

const NameCase kNames[] = {
    {"Agn\u00e8s", key::kTab, "Agn\x8As", 0},
    {"Z\u00e8", key::kEnter, "Z\x8A", 0},
    {"\u00dc", key::kTab, "\x9A", 0},
    {"N\u00fa\u00f1ez", key::kTab, "N\xA3\xA4" "ez", 0},
    {"Zo\u00eb\u20ac", key::kTab, "Zo\x89", 1},
};

TEST(KeysMends, AccentedNamesOnTheNameLineAreStoredAndShown) {
  for (const NameCase& c : kNames) {
    SCOPED_TRACE(c.typed);
    Session s;
    s.start();
    s.type("11");
    int bells = s.keys().bells();
    s.type(c.typed);
    s.press({c.then});
    ASSERT_FALSE(s.ended()) << s.dump();
    EXPECT_EQ(s.program().forms.current_form, 1) << s.dump();
    EXPECT_EQ(s.text(2, 2, 22), "Your name and address") << s.dump();
    EXPECT_EQ(main_text(s, 0, 20), c.stored);
    auto [row, col] = s.line_position(1, 0);
    std::string stored = c.stored;
    EXPECT_EQ(s.text(row, col, col + static_cast<int>(stored.size()) - 1), stored) << s.dump();
    EXPECT_EQ(s.keys().bells() - bells, c.bells);
    s.finish();
  }
}

TEST(KeysMends, KeysTypedWhileTheTerminalIsTooSmallAreIgnored) {
  Session s;
  s.start();
  s.type("11");
  s.keys().set_size(24, 80);
  s.type("Ann");
  s.press({key::kTab, key::kAltD, key::kAltQ, key::kF10, key::kEsc, key::kEnter});
  s.keys().set_size(25, 79);
  s.type("Bob");
  s.press({key::kF10, key::kEnter});
  s.keys().set_size(25, 80);

  ASSERT_FALSE(s.ended()) << s.dump();
  EXPECT_EQ(s.program().forms.current_form, 1) << s.dump();
  EXPECT_EQ(s.text(2, 2, 22), "Your name and address") << s.dump();
  EXPECT_EQ(main_text(s, 0, 20), "");

  // Large enough again: the keys reach the form.
  s.type("Cy");
  s.press({key::kTab});
  EXPECT_EQ(main_text(s, 0, 20), "Cy");
  s.finish();
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <string>
#include <vector>

#include "binary_readers.h"
#include "test_support.h"

namespace {

using testing_support::TempDir;
using testing_support::WriteFile;

std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

std::string Scrambled(const std::string& text) {
  std::string s;
  for (unsigned char c : text) s.push_back(static_cast<char>((c + kStringScrambleOffset) & 0xff));
  return s;
}

class BinaryReaders : public ::testing::Test {
 protected:
  // Opens a new file holding the given bytes; closed with the test.
  std::FILE* Open(const std::string& bytes) {
    const std::string path = dir_ / ("record" + std::to_string(files_.size()) + ".bin");
    WriteFile(path, bytes);
    files_.push_back(std::fopen(path.c_str(), "rb"));
    return files_.back();
  }
  void TearDown() override {
    for (std::FILE* f : files_)
      if (f) std::fclose(f);
  }

 private:
  TempDir dir_;
  std::vector<std::FILE*> files_;
};

TEST_F(BinaryReaders, ValuesLittleEndian) {
  std::FILE* f = Open(Bytes({'A',                                       // char
                             0xFE, 0xFF,                                // short -2
                             0x78, 0x56, 0x34, 0x12,                    // int
                             0xFF, 0xFF, 0xFF, 0xFF,                    // long -1
                             0x00, 0x00, 0xC0, 0x3F,                    // float 1.5
                             0, 0, 0, 0, 0, 0, 0x02, 0x40}));           // double 2.25
  ASSERT_NE(f, nullptr);
  char c = 0;
  std::int16_t s = 0;
  std::int32_t i = 0, l = 0;
  float x = 0;
  double d = 0;
  EXPECT_EQ(_rChar(&c, f), 1);
  EXPECT_EQ(_rShort(&s, f), 1);
  EXPECT_EQ(_rInt(&i, f), 1);
  EXPECT_EQ(_rLong(&l, f), 1);
  EXPECT_EQ(_rFloat(&x, f), 1);
  EXPECT_EQ(_rDouble(&d, f), 1);
  EXPECT_EQ(c, 'A');
  EXPECT_EQ(s, -2);
  EXPECT_EQ(i, 0x12345678);
  EXPECT_EQ(l, -1);  // four bytes, sign and all
  EXPECT_EQ(x, 1.5f);
  EXPECT_EQ(d, 2.25);
  // At the end of the file: 0, the value untouched.
  EXPECT_EQ(_rInt(&i, f), 0);
  EXPECT_EQ(i, 0x12345678);
}

TEST_F(BinaryReaders, CountedStrings) {
  std::FILE* f = Open(Bytes({3, 0}) + "abc" + Bytes({0, 0}) + Bytes({0xFF, 0xFF}) +
                      Bytes({3, 0}) + Scrambled("H\xF0i") + Bytes({0xFE, 0xFF}));
  ASSERT_NE(f, nullptr);
  char text[kCountedStringMax];
  std::fill(text, text + 16, 'Z');
  EXPECT_EQ(_rString(text, f), 1);
  EXPECT_STREQ(text, "abc");
  EXPECT_EQ(_rString(text, f), 0);  // stored length 0
  EXPECT_STREQ(text, "");
  std::fill(text, text + 16, 'Z');
  _rString(text, f);  // stored length -1
  EXPECT_STREQ(text, "");
  // Unscrambled byte by byte, wrapping round 256.
  EXPECT_EQ(_rStringEncrpted(text, f), 0);
  EXPECT_STREQ(text, "H\xF0i");
  std::fill(text, text + 16, 'Z');
  _rStringEncrpted(text, f);  // stored length -2
  EXPECT_STREQ(text, "");
}

TEST_F(BinaryReaders, TruncatedFile) {
  // A string of 5 characters of which 2 were written, then nothing.
  std::FILE* f = Open(Bytes({5, 0}) + "xy");
  ASSERT_NE(f, nullptr);
  char text[16];
  std::fill(text, text + 16, 'Z');
  EXPECT_EQ(_rString(text, f), 0);
  EXPECT_STREQ(text, "xy");
  // The length itself cannot be read: an empty string, not a terminator at a
  // length the file never held.
  std::fill(text, text + 16, 'Z');
  EXPECT_EQ(_rString(text, f), 0);
  EXPECT_STREQ(text, "");
  std::fill(text, text + 16, 'Z');
  EXPECT_EQ(_rStringEncrpted(text, f), 0);
  EXPECT_STREQ(text, "");

  std::FILE* g = Open(Bytes({4, 0}) + Scrambled("ab"));
  ASSERT_NE(g, nullptr);
  _rStringEncrpted(text, g);
  EXPECT_STREQ(text, "ab");
  // A one-byte remainder is no short.
  std::FILE* h = Open(Bytes({7}));
  ASSERT_NE(h, nullptr);
  std::int16_t s = 99;
  EXPECT_EQ(_rShort(&s, h), 0);
  EXPECT_EQ(s, 99);
}

}  // namespace

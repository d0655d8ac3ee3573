#include "binary_readers.h"

#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little,
              "the readers copy the stored little-endian bytes as they are");

namespace {

// One block read of one item of the destination's size. The item is read
// aside and stored only when whole, so that a file ending inside it leaves
// the destination as it was.
int ReadItem(void* value, std::size_t size, std::FILE* file) {
  if (!value || !file) return 0;
  unsigned char item[8];
  if (std::fread(item, size, 1, file) != 1) return 0;
  std::memcpy(value, item, size);
  return 1;
}

// The stored length of a counted string: 0 when it cannot be read, and a
// negative length counts as 0.
int ReadLength(std::FILE* file) {
  std::int16_t n = 0;
  if (!_rShort(&n, file)) return 0;
  return n < 0 ? 0 : n;
}

}  // namespace

int _rChar(char* value, std::FILE* file) { return ReadItem(value, 1, file); }
int _rShort(std::int16_t* value, std::FILE* file) { return ReadItem(value, 2, file); }
int _rInt(std::int32_t* value, std::FILE* file) { return ReadItem(value, 4, file); }
int _rLong(std::int32_t* value, std::FILE* file) { return ReadItem(value, 4, file); }
int _rFloat(float* value, std::FILE* file) { return ReadItem(value, 4, file); }
int _rDouble(double* value, std::FILE* file) { return ReadItem(value, 8, file); }

int _rString(char* text, std::FILE* file) {
  if (!text) return 0;
  const int n = ReadLength(file);
  if (n == 0) {
    text[0] = '\0';
    return 0;
  }
  const std::size_t got = std::fread(text, 1, static_cast<std::size_t>(n), file);
  text[got] = '\0';
  return got == static_cast<std::size_t>(n) ? 1 : 0;
}

int _rStringEncrpted(char* text, std::FILE* file) {
  if (!text) return 0;
  const int n = ReadLength(file);
  int i = 0;
  for (char c = 0; i < n && _rChar(&c, file); ++i)
    text[i] = static_cast<char>((static_cast<unsigned char>(c) - kStringScrambleOffset) & 0xff);
  text[i] = '\0';
  return 0;
}

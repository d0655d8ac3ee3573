// Readers of single little-endian values and counted strings from a binary
// file that the caller opened with the standard library (fopen "rb"). Each
// takes the destination first and the file second and returns the number of
// items read: 1, or 0 at the end of the file or on a read error (the
// destination of a failed value read keeps what it held).
//
// Counted strings are stored as a 16-bit signed length n followed by n bytes.
// Their destination must hold n + 1 bytes: never more than 32768 (the largest
// stored length, 32767, plus the terminating zero). A negative stored length
// reads as an empty string; a file that ends inside the characters gives the
// characters that were there, terminated after them.
#pragma once

#include <cstdint>
#include <cstdio>

#include "export.h"

// Size of a counted string's destination that holds any stored string.
constexpr int kCountedStringMax = 32768;
// Scrambled strings are stored with every character raised by this amount
// (modulo 256); the reader lowers them back.
constexpr int kStringScrambleOffset = 0x2B;

VAREK_API int _rChar(char* value, std::FILE* file);
VAREK_API int _rShort(std::int16_t* value, std::FILE* file);
// _rInt, _rLong and _rFloat are one 4-byte read; _rLong fills a 32-bit value,
// as the file stores it (a long of this platform is wider).
VAREK_API int _rInt(std::int32_t* value, std::FILE* file);
VAREK_API int _rLong(std::int32_t* value, std::FILE* file);
VAREK_API int _rFloat(float* value, std::FILE* file);
VAREK_API int _rDouble(double* value, std::FILE* file);
// A counted string; returns the result of the read of its characters (0 also
// for a string of no characters).
VAREK_API int _rString(char* text, std::FILE* file);
// A counted string stored scrambled by kStringScrambleOffset; returns 0.
VAREK_API int _rStringEncrpted(char* text, std::FILE* file);

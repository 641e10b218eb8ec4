#pragma once
// Checksums of the ZVAV frame checks.
#include <cstdint>

uint32_t Crc32(const uint8_t* data, int length);
// Sum of little-endian 32-bit words; a trailing 1-3 bytes count as one word.
uint32_t WordSum32(const uint8_t* data, int length);
uint32_t ByteSum8(const uint8_t* data, int length);
// XOR of all bytes; 0 for fewer than 2 bytes.
uint32_t Xor8(const uint8_t* data, int length);

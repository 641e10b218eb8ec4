#pragma once
// The protocol's Base64: the standard alphabet with '-' as the 63rd character
// ('+' stays 62), '=' as padding, no line breaks.
#include <cstddef>
#include <string>

std::string base64Encode(const void* data, size_t length);
std::string base64EncodeText(const std::string& text);
// Decodes into buffer (bufferSize bytes). Returns the byte count; 0 when the
// text length is not a multiple of 4; -1 when the text holds a character
// outside the alphabet or the bytes do not fit the buffer.
int base64DecodeTo(const char* text, size_t textLength, char* buffer, size_t bufferSize);
// Decoded bytes; empty for a text that does not decode.
std::string base64Decode(const std::string& text);

void base64EncodeBlock(const unsigned char in[3], char out[4]);
// False when a character is outside the alphabet.
bool base64DecodeBlock(const char in[4], unsigned char out[3]);
// Bytes that a text of that length decodes to (padding counted from its end).
size_t base64DecodedSize(const char* text, size_t textLength);

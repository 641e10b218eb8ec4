#pragma once
// Packing of JSON bodies: a text longer than 32768 bytes travels as Base64 of
// its zlib compression, announced by Content-Compress-TYPE 1,
// Content-BeforeCompress-Length and Content-BeforeBase64-Length.
#include <cstddef>
#include <string>

#include "qbx/DJson.h"

const size_t kCFLJsonPlainMax = 32768;
// Largest unpacked or compressed size accepted from a peer.
const int kCFLJsonMaxSize = 0x4000000;

// 0, or -6 when compression fails (the text is then unchanged).
int CFLPackJsonBody(std::string& text, int& compressType, int& beforeCompress, int& beforeBase64);

// 0; -1 JSON that does not parse; -2 an unknown compress type or header sizes
// out of range; -3 zlib out of memory; -4 the unpacked text is longer than
// announced; -5 the body is not valid compressed data.
int CFLUnpackJsonBody(qbx::Json::Value& value, const char* text, size_t length, int compressType, int beforeCompress,
                      int beforeBase64);

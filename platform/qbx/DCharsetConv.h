#pragma once
// Code-page converter on iconv. Code 1 is UTF-8; codes 0, 2, 3, 4 and 5 are
// the local and double-byte pages, all GB18030 here.
#include <cstddef>

namespace qbx {

class DCharsetConv {
public:
    enum { CP_LOCAL = 0, CP_UTF8 = 1 };

    DCharsetConv(int fromCp = CP_UTF8, int toCp = CP_LOCAL);
    ~DCharsetConv();
    DCharsetConv(const DCharsetConv&) = delete;
    DCharsetConv& operator=(const DCharsetConv&) = delete;

    // Change the pages; 0, or -1 for an unknown code.
    int SetCP(int fromCp, int toCp);
    // Convert len bytes of src (len < 0: up to its terminator) into dst and
    // terminate within dstSize. Only whole characters are written; bytes that
    // are not valid in the source page become '?'. Return the length written,
    // or -1 for bad arguments or unknown pages.
    int Conv(const char* src, int len, char* dst, size_t dstSize);

    // Name of the iconv page of a code, or null when unknown.
    static const char* PageName(int cp);

private:
    struct Impl;
    Impl* d;
};

} // namespace qbx

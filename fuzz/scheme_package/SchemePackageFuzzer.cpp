// Scheme package files: the reader never takes more texts or characters than
// the file holds, and a package it takes, written again, reads back to the
// same texts (when none is empty or holds a carriage return, which the
// writer cannot keep apart from a line end).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "ui/AlarmScheme/SchemePackage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Wyn::SchemeTextList texts;
    const int result = Wyn::ReadSchemePackageBytes(texts, bytes);
    size_t characters = 0;
    for (const std::string& t : texts)
        characters += t.size();
    if (texts.size() > size || characters > size)
        abort();
    if (result != 0 || texts.empty())
        return 0;
    for (const std::string& t : texts)
        if (t.empty() || t.find('\r') != std::string::npos)
            return 0;
    const std::string path = "scheme_package_" + std::to_string(getpid()) + ".xml";
    if (Wyn::WriteSchemePackage(texts, path) != 0)
        abort();
    Wyn::SchemeTextList again;
    const int reread = Wyn::ReadSchemePackage(again, path);
    std::remove(path.c_str());
    if (reread != 0 || again != texts)
        abort();
    return 0;
}

#pragma once
// Texts of INI files as QSettings reads them.
#include <cstddef>
#include <string>

namespace qbx {

class DIniText {
public:
    // Whether the text holds a value QSettings takes for serialised data ("@Variant(...)",
    // "@DateTime(...)"): one of any bytes may ask for any amount of memory or for a type
    // only a GUI can make. Quotes and escapes are taken out first, as QSettings takes them
    // out of a value; an escape of no known meaning is tried both as its character and as none.
    static bool HoldsSerialisedValue(const char* bytes, size_t size);
    // Whether text as QSettings gives it back (escapes already taken out)
    // names serialised data: a file holding it is refused by the check above.
    static bool NamesSerialisedData(const std::string& text);
};

} // namespace qbx

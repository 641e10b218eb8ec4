#pragma once
// The values of a device management server answer whose body no message
// class describes: the first-level elements of an XML document (any root;
// an element holding elements is kept as a group of its children), or the
// pairs of a key=value text, in their order.
#include <string>
#include <utility>
#include <vector>

namespace Pavo {

struct DMSClientAnswerBody {
    typedef std::vector<std::pair<std::string, std::string>> Values;

    Values values;
    std::vector<std::pair<std::string, Values>> groups;

    // False for no text or a text that is neither.
    bool Read(const char* body, int length);
    // The first value of the key; "" when missing.
    std::string Get(const std::string& key) const;
    static std::string Get(const Values& from, const std::string& key);
};

} // namespace Pavo

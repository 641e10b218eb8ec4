#pragma once
// pugixml as the base library exports it, with its two writers.
#include <cstddef>
#include <pugixml.hpp>
#include <string>

// The two writers join pugixml's own namespace, so that qbx::pugi can be a
// plain alias of it (no ambiguity for code that also uses ::pugi).
namespace pugi {

// Writes into a fixed buffer: copies what fits of the printed text and counts
// all of it. The buffer is not terminated; callers cut and terminate it.
class xml_memory_writer : public xml_writer {
public:
    xml_memory_writer(char* buffer, size_t capacity) : m_buffer(buffer), m_capacity(buffer ? capacity : 0) {}
    void write(const void* data, size_t size) override;
    // Bytes printed so far (may exceed the capacity).
    size_t written_size() const { return m_written; }
    // Bytes stored in the buffer.
    size_t stored_size() const { return m_written < m_capacity ? m_written : m_capacity; }

private:
    char* m_buffer;
    size_t m_capacity;
    size_t m_written = 0;
};

// Collects the printed text in a string.
class xml_string_writer : public xml_writer {
public:
    void write(const void* data, size_t size) override { result.append(static_cast<const char*>(data), size); }
    std::string result;
};

} // namespace pugi

namespace qbx {
namespace pugi = ::pugi;
} // namespace qbx

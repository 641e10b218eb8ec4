#include "qbx/DXml.h"

#include <cstring>

namespace pugi {

void xml_memory_writer::write(const void* data, size_t size)
{
    if (m_written < m_capacity) {
        size_t n = m_capacity - m_written < size ? m_capacity - m_written : size;
        memcpy(m_buffer + m_written, data, n);
    }
    m_written += size;
}

} // namespace pugi

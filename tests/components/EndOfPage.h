#pragma once
// A terminated text placed so that its terminator is the last readable byte
// before an unreadable page: a reader that steps past the terminator faults.
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <string>

class EndOfPage {
public:
    EndOfPage()
    {
        m_page = size_t(sysconf(_SC_PAGESIZE));
        void* area = mmap(nullptr, m_page * 2, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        m_area = area == MAP_FAILED ? nullptr : static_cast<char*>(area);
        if (m_area && mprotect(m_area + m_page, m_page, PROT_NONE) != 0) {
            munmap(m_area, m_page * 2);
            m_area = nullptr;
        }
    }
    ~EndOfPage()
    {
        if (m_area)
            munmap(m_area, m_page * 2);
    }
    EndOfPage(const EndOfPage&) = delete;
    EndOfPage& operator=(const EndOfPage&) = delete;
    bool Ready() const { return m_area != nullptr; }
    // The text (shorter than a page) with its terminator at the page's end.
    const char* Place(const std::string& text)
    {
        char* at = m_area + m_page - text.size() - 1;
        memcpy(at, text.c_str(), text.size() + 1);
        return at;
    }

private:
    size_t m_page = 0;
    char* m_area = nullptr;
};

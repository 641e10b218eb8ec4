#include "ui/DeviceTree/TreeTextStream.h"

namespace Wyn {

std::shared_ptr<TreeTextStream> TreeTextStream::Make()
{
    return std::shared_ptr<TreeTextStream>(new TreeTextStream);
}

TreeTextStream::Reader TreeTextStream::AddReader()
{
    std::lock_guard<std::mutex> g(m_lock);
    if (!m_pieces.empty())
        return Reader();
    m_cursor.push_back(0);
    m_gone.push_back(false);
    ++m_live;
    return Reader(shared_from_this(), m_cursor.size() - 1);
}

void TreeTextStream::Append(std::string piece)
{
    {
        std::lock_guard<std::mutex> g(m_lock);
        if (m_finished)
            return;
        m_pieces.push_back(m_live ? std::make_shared<const std::string>(std::move(piece)) : nullptr);
        m_left.push_back(m_live);
    }
    m_changed.notify_all();
}

void TreeTextStream::Finish()
{
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_finished = true;
    }
    m_changed.notify_all();
}

size_t TreeTextStream::HeldPieces() const
{
    std::lock_guard<std::mutex> g(m_lock);
    size_t held = 0;
    for (const auto& p : m_pieces)
        held += p ? 1 : 0;
    return held;
}

void TreeTextStream::TakenLocked(size_t i)
{
    if (m_left[i] > 0 && --m_left[i] == 0)
        m_pieces[i].reset();
}

TreeTextStream::Reader::Reader(Reader&& other) noexcept : m_stream(std::move(other.m_stream)), m_slot(other.m_slot)
{
    other.m_stream.reset();
}

TreeTextStream::Reader& TreeTextStream::Reader::operator=(Reader&& other) noexcept
{
    if (this != &other) {
        Release();
        m_stream = std::move(other.m_stream);
        m_slot = other.m_slot;
        other.m_stream.reset();
    }
    return *this;
}

TreeTextStream::Reader::~Reader()
{
    Release();
}

std::shared_ptr<const std::string> TreeTextStream::Reader::Next()
{
    if (!m_stream)
        return nullptr;
    TreeTextStream& s = *m_stream;
    std::unique_lock<std::mutex> g(s.m_lock);
    // By slot, never by reference: readers added while this one waits move the cursors.
    s.m_changed.wait(g, [&] { return s.m_cursor[m_slot] < s.m_pieces.size() || s.m_finished; });
    const size_t at = s.m_cursor[m_slot];
    if (at >= s.m_pieces.size())
        return nullptr;
    std::shared_ptr<const std::string> piece = s.m_pieces[at];
    s.TakenLocked(at);
    s.m_cursor[m_slot] = at + 1;
    return piece;
}

void TreeTextStream::Reader::Release()
{
    if (!m_stream)
        return;
    {
        TreeTextStream& s = *m_stream;
        std::lock_guard<std::mutex> g(s.m_lock);
        if (!s.m_gone[m_slot]) {
            s.m_gone[m_slot] = true;
            --s.m_live;
            for (size_t i = s.m_cursor[m_slot]; i < s.m_pieces.size(); ++i)
                s.TakenLocked(i);
            s.m_cursor[m_slot] = s.m_pieces.size();
        }
    }
    m_stream.reset();
}

} // namespace Wyn

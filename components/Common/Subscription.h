#pragma once
// A listener's registration with a component, undone once: by Reset, by
// taking another registration, or with its owner. Listen, ListenWithFlag and
// ListenById make one for the ways components register listeners. A source
// holds a listener once: ask Through before registering with it again.
#include <functional>
#include <utility>

namespace Wyn {

class Subscription {
public:
    Subscription() = default;
    Subscription(const void* source, std::function<void()> undo) : m_source(source), m_undo(std::move(undo)) {}
    ~Subscription() { Reset(); }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : m_source(other.m_source), m_undo(std::move(other.m_undo))
    {
        other.m_source = nullptr;
        other.m_undo = nullptr;
    }
    // The registration there was is undone first.
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            Reset();
            m_source = other.m_source;
            m_undo = std::move(other.m_undo);
            other.m_source = nullptr;
            other.m_undo = nullptr;
        }
        return *this;
    }

    void Reset()
    {
        std::function<void()> undo = std::move(m_undo);
        m_source = nullptr;
        m_undo = nullptr;
        if (undo)
            undo();
    }
    explicit operator bool() const { return bool(m_undo); }
    // True while registered with that source.
    bool Through(const void* source) const { return m_undo && source == m_source; }

private:
    const void* m_source = nullptr;
    std::function<void()> m_undo;
};

// source->AddListen(listener), undone by DeleteListen(listener); empty when
// either is null or the source refuses.
template <class Source, class Listener>
Subscription Listen(Source* source, Listener* listener)
{
    if (!source || !listener || source->AddListen(listener) != 0)
        return Subscription();
    return Subscription(source, [source, listener] { source->DeleteListen(listener); });
}

namespace detail {
// DeleteListen(listener, flag) where the source takes the flag back, else DeleteListen(listener).
template <class Source, class Listener>
auto DeleteFlagged(Source* source, Listener* listener, int flag, int)
    -> decltype(source->DeleteListen(listener, flag), void())
{
    source->DeleteListen(listener, flag);
}
template <class Source, class Listener>
void DeleteFlagged(Source* source, Listener* listener, int, long)
{
    source->DeleteListen(listener);
}
} // namespace detail

// source->AddListen(listener, flag), undone by DeleteListen(listener, flag),
// or DeleteListen(listener) for a source that takes no flag there; empty when
// either is null or the source refuses.
template <class Source, class Listener>
Subscription ListenWithFlag(Source* source, Listener* listener, int flag)
{
    if (!source || !listener || source->AddListen(listener, flag) != 0)
        return Subscription();
    return Subscription(source, [source, listener, flag] { detail::DeleteFlagged(source, listener, flag, 0); });
}

// source->AddListener(listener, &id), undone by DelListener(id); empty when
// either is null or the source refuses.
template <class Source, class Listener>
Subscription ListenById(Source* source, Listener* listener)
{
    int id = 0;
    if (!source || !listener || source->AddListener(listener, &id) != 0)
        return Subscription();
    return Subscription(source, [source, id] { source->DelListener(id); });
}

} // namespace Wyn

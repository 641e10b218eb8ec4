#pragma once
// A listener's registration with a component, undone once: by Reset, by
// taking another registration, or with its owner. Listen and ListenById make
// one for the two ways components register listeners.
#include <functional>
#include <utility>

namespace Wyn {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> undo) : m_undo(std::move(undo)) {}
    ~Subscription() { Reset(); }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : m_undo(std::move(other.m_undo)) { other.m_undo = nullptr; }
    // The registration there was is undone first.
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            Reset();
            m_undo = std::move(other.m_undo);
            other.m_undo = nullptr;
        }
        return *this;
    }

    void Reset()
    {
        std::function<void()> undo = std::move(m_undo);
        m_undo = nullptr;
        if (undo)
            undo();
    }
    explicit operator bool() const { return bool(m_undo); }

private:
    std::function<void()> m_undo;
};

// source->AddListen(listener), undone by DeleteListen(listener); empty when
// either is null or the source refuses.
template <class Source, class Listener>
Subscription Listen(Source* source, Listener* listener)
{
    if (!source || !listener || source->AddListen(listener) != 0)
        return Subscription();
    return Subscription([source, listener] { source->DeleteListen(listener); });
}

// source->AddListener(listener, &id), undone by DelListener(id); empty when
// either is null or the source refuses.
template <class Source, class Listener>
Subscription ListenById(Source* source, Listener* listener)
{
    int id = 0;
    if (!source || !listener || source->AddListener(listener, &id) != 0)
        return Subscription();
    return Subscription([source, id] { source->DelListener(id); });
}

} // namespace Wyn

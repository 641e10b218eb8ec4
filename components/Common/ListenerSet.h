#pragma once
// The listeners of a component: added once each (an equal one is replaced, so
// an entry may carry settings), delivered to on a snapshot taken before the
// calls, and a removed listener is skipped even by a delivery under way.
// WaitDeliveries is the removal barrier: once it returns, no delivery reaches
// a listener removed before it (unless it is called from inside a delivery,
// which it then does not wait for). T is a pointer or a small value with
// operator== and a test for null (explicit operator bool).
#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace Wyn {

template <class T>
class ListenerSet {
public:
    // False for a null listener.
    bool Add(const T& listener)
    {
        if (!listener)
            return false;
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = std::find(m_items.begin(), m_items.end(), listener);
        if (it == m_items.end())
            m_items.push_back(listener);
        else
            *it = listener;
        return true;
    }
    // False when the listener was not there. Deliveries under way may still
    // reach it until WaitDeliveries returns.
    bool Remove(const T& listener)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = std::find(m_items.begin(), m_items.end(), listener);
        if (it == m_items.end())
            return false;
        m_items.erase(it);
        return true;
    }
    // Removes every listener that matches pred.
    template <class Pred>
    void RemoveIf(Pred pred)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_items.erase(std::remove_if(m_items.begin(), m_items.end(), pred), m_items.end());
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_items.clear();
    }
    void WaitDeliveries()
    {
        if (m_deliverer.load() == std::this_thread::get_id())
            return;
        std::lock_guard<std::mutex> delivering(m_deliver);
    }
    // Calls fn(listener) for each listener, in the order they were added.
    template <class Fn>
    void Deliver(Fn fn)
    {
        DeliverIf([](const T&) { return true; }, fn);
    }
    // Calls fn(listener) for each listener that pick(listener) chooses.
    template <class Pick, class Fn>
    void DeliverIf(Pick pick, Fn fn)
    {
        std::vector<T> to;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            to = m_items;
        }
        to.erase(std::remove_if(to.begin(), to.end(), [&](const T& l) { return !pick(l); }), to.end());
        std::lock_guard<std::mutex> delivering(m_deliver);
        m_deliverer.store(std::this_thread::get_id());
        for (const T& l : to)
            if (Holds(l))
                fn(l);
        m_deliverer.store(std::thread::id());
    }

private:
    bool Holds(const T& listener) const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return std::find(m_items.begin(), m_items.end(), listener) != m_items.end();
    }

    mutable std::mutex m_lock;
    std::mutex m_deliver; // held while listeners are called
    std::atomic<std::thread::id> m_deliverer{};
    std::vector<T> m_items;
};

} // namespace Wyn

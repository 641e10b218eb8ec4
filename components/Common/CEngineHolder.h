#pragma once
// Holder of a component's engine: creates it on first use, hands out a shared
// reference, and drops it on Release (callers still holding one finish first).
#include <functional>
#include <memory>
#include <mutex>

namespace Wyn {

template <class Engine>
class CEngineHolder {
public:
    using Maker = std::function<std::shared_ptr<Engine>()>;
    explicit CEngineHolder(Maker maker) : m_maker(std::move(maker)) {}

    // The engine, created now when there is none; null when it cannot be made.
    std::shared_ptr<Engine> Get()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_engine && !m_released)
            m_engine = m_maker();
        return m_engine;
    }
    // The engine when it exists, never creating one.
    std::shared_ptr<Engine> Peek() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_engine;
    }
    // Forgets the engine and refuses to make another one.
    std::shared_ptr<Engine> Release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
        return std::move(m_engine);
    }

private:
    mutable std::mutex m_mutex;
    Maker m_maker;
    std::shared_ptr<Engine> m_engine;
    bool m_released = false;
};

} // namespace Wyn

// A function with a stack of its own, which can pause and be resumed on the one thread.
#pragma once

#include <ucontext.h>

#include <cstddef>
#include <functional>

namespace host {

class Fiber {
public:
    // No exception may leave `body`.
    explicit Fiber(std::function<void()> body);
    Fiber(const Fiber&) = delete;
    Fiber& operator=(const Fiber&) = delete;
    // Whatever an unfinished body still owns is lost, so the owner lets it finish first.
    ~Fiber();

    // Runs the body until it pauses or ends. Another fiber may call this.
    void Resume();
    // Called by the body: goes back to where Resume was called.
    void Pause();

    bool IsRunning() const { return m_state == State::Running; }
    bool HasFinished() const { return m_state == State::Finished; }

private:
    enum class State { Paused, Running, Finished };

    struct Stack {
        const void* bottom = nullptr;
        std::size_t size = 0;
    };

    static void Start();

    std::function<void()> m_body;
    void* m_memory;
    Stack m_callerStack;
    ucontext_t m_context{};
    ucontext_t m_caller{};
    State m_state = State::Paused;
};

} // namespace host

/*
 * Switches between stacks on one thread with the ucontext functions. The constructor maps a stack
 * and points a context at Start; Resume saves the caller's context and enters the fiber, and Pause
 * or the end of the body goes back to the caller saved last. Around each switch AddressSanitizer,
 * where it is built in, is told which stack comes next.
 */
#include "host/sds/fiber.h"

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>

#include <new>
#include <utility>

namespace host {
namespace {

// Dialogs run on these stacks, so they are as large as the main one. Untouched pages cost nothing.
constexpr std::size_t kMemorySize = std::size_t{8} << 20;
constexpr std::size_t kGuardSize = std::size_t{64} << 10;
// 8 MiB less 64 KiB leaves 8323072 bytes.
constexpr std::size_t kStackSize = kMemorySize - kGuardSize;

// makecontext can pass no pointer.
Fiber* resumedFiber = nullptr;

#ifdef __SANITIZE_ADDRESS__
constexpr auto AnnounceLeaving = __sanitizer_start_switch_fiber;
constexpr auto AnnounceArrival = __sanitizer_finish_switch_fiber;
#else
void AnnounceLeaving(void**, const void*, std::size_t) {}
void AnnounceArrival(void*, const void**, std::size_t*) {}
#endif

// AddressSanitizer's stand-in for swapcontext warns on standard error, so the switch is made in two halves.
void Switch(ucontext_t& from, const ucontext_t& to)
{
    // getcontext returns a second time when `from` is resumed. The flag tells the two returns
    // apart, and it is volatile so that it is read from the stack and not from a register restored
    // to its old value.
    volatile bool back = false;
    getcontext(&from);
    if (!back) {
        back = true;
        setcontext(&to);
    }
}

} // namespace

Fiber::Fiber(std::function<void()> body)
    : m_body(std::move(body)), m_memory(mmap(nullptr, kMemorySize, PROT_READ | PROT_WRITE,
                                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0))
{
    if (m_memory == MAP_FAILED)
        throw std::bad_alloc();
    // The stack grows down towards these pages, so an overflow faults instead of overwriting other
    // memory.
    mprotect(m_memory, kGuardSize, PROT_NONE);

    // makecontext needs a context that getcontext has filled in. No successor is set in uc_link,
    // so Start must leave through setcontext and not return.
    getcontext(&m_context);
    m_context.uc_stack.ss_sp = static_cast<char*>(m_memory) + kGuardSize;
    m_context.uc_stack.ss_size = kStackSize;
    makecontext(&m_context, Start, 0);
}

Fiber::~Fiber()
{
    // Frames that were left behind may still be marked, and a later mapping can get the same
    // addresses.
    ASAN_UNPOISON_MEMORY_REGION(m_memory, kMemorySize);
    munmap(m_memory, kMemorySize);
}

void Fiber::Resume()
{
    resumedFiber = this;
    m_state = State::Running;
    void* frames = nullptr;
    AnnounceLeaving(&frames, static_cast<char*>(m_memory) + kGuardSize, kStackSize);
    Switch(m_caller, m_context);
    AnnounceArrival(frames, nullptr, nullptr);
}

void Fiber::Pause()
{
    // Set before the switch, so that the caller sees it as soon as Resume returns.
    m_state = State::Paused;
    void* frames = nullptr;
    AnnounceLeaving(&frames, m_callerStack.bottom, m_callerStack.size);
    Switch(m_context, m_caller);
    // The next Resume may come from another stack, so the bounds are taken anew.
    AnnounceArrival(frames, &m_callerStack.bottom, &m_callerStack.size);
}

void Fiber::Start()
{
    // Read once at the start, because the body may resume another fiber and so change the
    // variable.
    Fiber& fiber = *resumedFiber;
    AnnounceArrival(nullptr, &fiber.m_callerStack.bottom, &fiber.m_callerStack.size);
    fiber.m_body();
    fiber.m_state = State::Finished;
    // The null tells AddressSanitizer that this stack is not coming back.
    AnnounceLeaving(nullptr, fiber.m_callerStack.bottom, fiber.m_callerStack.size);
    setcontext(&fiber.m_caller);
}

} // namespace host

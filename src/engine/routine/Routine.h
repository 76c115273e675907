// Waiting routines as C++20 coroutines, resumed by the main loop, and their awaitables.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class RoutineScheduler;
struct RoutineTask;

/// A routine: write `Routine Foo() { ...; co_await Seconds{1}; ... }` and start it with
/// `Component::StartRoutine`. It runs its first segment inside the start call. It owns its
/// coroutine frame until started or awaited; a Routine never started is destroyed unrun.
///
/// Awaiting another Routine runs it inline, under the same owner, and resumes when it ends.
class Routine {
 public:
  struct promise_type {
    RoutineTask* task = nullptr;           // the scheduler entry this frame runs under
    std::coroutine_handle<> continuation;  // the routine awaiting this one, if any

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  /// Gives up ownership of the frame (the scheduler takes it).
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a Routine runs it as a child of the awaiting routine.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent);
  void await_resume() const noexcept {}

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

/// Identifies a started routine; use it to stop the routine or to ask whether it still runs.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::uint64_t id) : id_(id) {}
  /// True while the routine has not ended and has not been stopped.
  bool IsRunning() const;
  /// Stops the routine; an ended or empty handle is ignored.
  void Stop() const;
  std::uint64_t id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

  // Awaiting a handle waits until that routine has ended or been stopped.
  bool await_ready() const noexcept { return !IsRunning(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}

 private:
  std::uint64_t id_ = 0;
};

/// What a suspended routine waits for.
enum class WaitKind { None, NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, FixedStep, Predicate };

namespace detail {
/// Records the wait on the running task; used by every awaitable below.
void SetWait(std::coroutine_handle<Routine::promise_type> h, WaitKind kind, double seconds,
             std::function<bool()> ready);
}  // namespace detail

/// Resumes on the next frame's routine pass.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::SetWait(h, WaitKind::NextFrame, 0, {});
  }
  void await_resume() const noexcept {}
};

/// Waits `seconds` of scaled game time; `Seconds{0}` still yields one frame.
struct Seconds {
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::SetWait(h, WaitKind::ScaledSeconds, seconds, {});
  }
  void await_resume() const noexcept {}
};

/// Waits `seconds` of real (unscaled) time; runs while the time scale is 0.
struct RealSeconds {
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::SetWait(h, WaitKind::RealSeconds, seconds, {});
  }
  void await_resume() const noexcept {}
};

/// Resumes at the end of the current frame, after drawing.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::SetWait(h, WaitKind::EndOfFrame, 0, {});
  }
  void await_resume() const noexcept {}
};

/// Resumes after the next physics step.
struct FixedStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::SetWait(h, WaitKind::FixedStep, 0, {});
  }
  void await_resume() const noexcept {}
};

/// Waits until the predicate is true, tested once per frame from the next frame on.
///
/// GCC 12 destroys a temporary awaitable twice when its lambda captures something with a
/// destructor (a shared_ptr, a string). Name such an awaitable before awaiting it:
///   engine::Until ready{[sp] { return sp->done; }};
///   co_await ready;
/// Lambdas that capture only pointers, handles or plain values are safe as temporaries.
struct Until {
  std::function<bool()> predicate;
  bool await_ready() const { return predicate && predicate(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::SetWait(h, WaitKind::Predicate, 0, predicate);
  }
  void await_resume() const noexcept {}
};

/// Waits while the predicate is true, tested once per frame from the next frame on.
struct While {
  std::function<bool()> predicate;
  bool await_ready() const { return !predicate || !predicate(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    auto p = predicate;
    detail::SetWait(h, WaitKind::Predicate, 0, [p] { return !p(); });
  }
  void await_resume() const noexcept {}
};

}  // namespace engine

#pragma once

#include <exception>
#include <functional>
#include <utility>

// Every entry from the event loop into the module (slot, event handler, export) runs inside
// ErrorGuard::run: Abort ends quietly, every other exception goes to the installed handler,
// and nothing crosses the Qt event loop.
class ErrorGuard
{
public:
    using Handler = std::function<void(const std::exception &)>;

    static void setHandler(Handler handler);
    static bool hasHandler();

    // Returns true when `f` ran to its end.
    template<typename F>
    static bool run(F &&f) noexcept
    {
        try {
            std::forward<F>(f)();
            return true;
        } catch (...) {
            handleCurrent();
            return false;
        }
    }

    // Wraps a slot so that connect() gets a guarded callable.
    template<typename F>
    static auto wrap(F f)
    {
        return [f = std::move(f)](auto &&...args) { run([&] { f(std::forward<decltype(args)>(args)...); }); };
    }

    // Hands the exception in flight to the handler (Abort: nothing). Call from a catch block.
    static void handleCurrent() noexcept;
};

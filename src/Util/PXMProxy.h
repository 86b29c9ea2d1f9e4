#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

// Stands between a repeating timer and the view or screen it works for: the
// timer keeps the proxy alive, the proxy holds its target weakly, so the
// owner can go while its timer still runs. Every message is handed to the
// target while it lives and dropped, without error, once it is gone.
//
//   auto proxy = std::make_shared<PXMProxy<Cell>>(cell);
//   core::Timer::schedule(1000, true, [proxy](core::Timer&) { proxy->perform(&Cell::p_handleTimer); });
template <typename Target>
class PXMProxy {
public:
    explicit PXMProxy(const std::shared_ptr<Target>& target) : target_(target) {}

    std::shared_ptr<Target> target() const { return target_.lock(); }

    // Calls message (a member function of the target, or anything callable
    // with the target first) with the arguments. A message with a result
    // answers it, or nothing when the target has gone.
    template <typename Message, typename... Arguments>
    auto perform(Message&& message, Arguments&&... arguments) const {
        using Result = std::invoke_result_t<Message, Target&, Arguments...>;
        const auto target = target_.lock();
        if constexpr (std::is_void_v<Result>) {
            if (target) std::invoke(std::forward<Message>(message), *target, std::forward<Arguments>(arguments)...);
        } else {
            if (!target) return std::optional<Result>();
            return std::optional<Result>(
                std::invoke(std::forward<Message>(message), *target, std::forward<Arguments>(arguments)...));
        }
    }

private:
    std::weak_ptr<Target> target_;
};

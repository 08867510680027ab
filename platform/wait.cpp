#include "platform/wait.h"

#include <optional>

#include "platform/user_interface.h"

namespace vindral {

bool AwaitCondition(const std::function<bool()>& done, const Patience& patience) {
    return AwaitCondition(
        [&](Clock::Duration rest) {
            if (done()) return true;
            patience.clock->SleepFor(rest);
            return false;
        },
        patience);
}

bool AwaitCondition(const std::function<bool(Clock::Duration)>& doneWithin, const Patience& patience) {
    using Wall = Patience::Wall;
    Wall::time_point since = Wall::now();
    std::optional<std::int64_t> seen;
    while (!doneWithin(patience.rest)) {
        if (patience.progress) {
            const std::int64_t now = patience.progress();
            if (seen && *seen != now) since = Wall::now();
            seen = now;
        }
        if (Wall::now() - since > patience.limit) return false;
        if (patience.serveEvents) {
            const Wall::time_point served = Wall::now();
            Ui().ProcessEvents();
            since += Wall::now() - served;
        }
    }
    return true;
}

}  // namespace vindral

#include "services/local/local_backend.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/host/application.h"

namespace halvex {

LocalBackend::LocalBackend(const Config& config) : config(config), journal(Application::Get().userFolder) {
    Application::Get().servicesDue.Subscribe(this, &LocalBackend::Deliver);
}

void LocalBackend::After(float seconds, Callback<> answer) {
    const double due = Time::RealNow() + seconds;
    // Inserts behind equal times, so answers due together arrive in the order they were asked for.
    pending.insert(std::ranges::upper_bound(pending, due, {}, &Pending::due), {due, std::move(answer)});
}

void LocalBackend::Deliver() {
    const auto end =
        std::ranges::find_if(pending, [](const Pending& one) { return !Time::Reached(one.due, Time::RealNow()); });
    // Taken out first, since an answer may ask for the next.
    const std::vector<Pending> due(pending.begin(), end);
    pending.erase(pending.begin(), end);
    // Whatever an answer adds waits for the next Deliver, even with no delay.
    for (const Pending& one : due) one.answer();
}

}  // namespace halvex

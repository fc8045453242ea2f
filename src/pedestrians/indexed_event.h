#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/event.h"

namespace halvex::Tarnel::PedestrianSystem {

/// An event about one of many pedestrians or waypoints, whose index is its first argument. A handler hears either all
/// of them or just one, so that raising it does not cost more in a larger crowd. Otherwise it is like `Event`: handlers
/// of both kinds run in subscription order, and may subscribe, unsubscribe and raise meanwhile.
template <class... Args>
class IndexedEvent {
public:
    /// Hears every index. `owner` is a pointer or a `Ref`; `function` is one of its methods, or a lambda.
    template <class Owner, class Function>
    void Subscribe(const Owner& owner, Function function) {
        std::erase_if(general, [](const General& each) { return !*each.callback; });
        const MethodId method(function);
        general.push_back({++lastOrder, method, std::make_shared<Callback<int, Args...>>(owner, std::move(function))});
    }

    template <class Owner, class Method>
    void Unsubscribe(const Owner& owner, Method method) {
        std::erase_if(general, [&](const General& each) {
            return each.callback->OwnerLifetime() == owner->GetLifetime() && each.method == MethodId(method);
        });
    }

    /// Hears one index: `SubscribeTo<&Walker::Turn>(slot, this)`.
    template <auto Method, class Owner>
    void SubscribeTo(int index, Owner* owner) {
        if (index < 0) return;
        if (!HasList(index)) byIndex.resize(index + 1);
        std::erase_if(byIndex[index], [](const Particular& each) { return !each.lifetime.IsAlive(); });
        const auto call = [](void* target, int about, Args... args) {
            (static_cast<Owner*>(target)->*Method)(about, args...);
        };
        byIndex[index].push_back({++lastOrder, owner->GetLifetime(), owner, call});
    }

    void UnsubscribeFrom(int index, const Tracked* owner) {
        if (!HasList(index)) return;
        std::erase_if(byIndex[index], [&](const Particular& each) { return each.lifetime == owner->GetLifetime(); });
    }

    // Handlers may change both lists, so the next one is looked up afresh each time.
    void Raise(int index, Args... args) const {
        const std::uint64_t newest = lastOrder;
        for (std::uint64_t done = 0;;) {
            const General* any = FirstBetween(general, done, newest);
            const Particular* one = HasList(index) ? FirstBetween(byIndex[index], done, newest) : nullptr;
            if (one && (!any || one->order < any->order)) {
                done = one->order;
                if (one->lifetime.IsAlive()) Guarded([&] { one->call(one->owner, index, args...); });
            } else if (any) {
                done = any->order;
                const auto callback = any->callback;
                (*callback)(index, args...);
            } else {
                return;
            }
        }
    }

private:
    struct General {
        std::uint64_t order;
        MethodId method;
        std::shared_ptr<const Callback<int, Args...>> callback;
    };

    struct Particular {
        std::uint64_t order;
        Lifetime lifetime;
        void* owner;
        void (*call)(void*, int, Args...);
    };

    bool HasList(int index) const { return static_cast<std::size_t>(index) < byIndex.size(); }

    template <class Handler>
    static const Handler* FirstBetween(const std::vector<Handler>& handlers, std::uint64_t done, std::uint64_t newest) {
        const auto next = std::ranges::upper_bound(handlers, done, {}, &Handler::order);
        return next != handlers.end() && next->order <= newest ? &*next : nullptr;
    }

    std::vector<General> general;
    std::vector<std::vector<Particular>> byIndex;
    std::uint64_t lastOrder = 0;
};

}  // namespace halvex::Tarnel::PedestrianSystem

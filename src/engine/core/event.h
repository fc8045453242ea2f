#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/ref.h"

namespace halvex {

/// A stored function that does nothing once its owner is gone. `Callback<int>(this, &Door::Open)` or
/// `Callback<int>(this, [this](int angle) { ... })`; the owner is a pointer or a `Ref`.
template <class... Args>
class Callback {
public:
    Callback() = default;
    template <class Owner, class Function>
    Callback(const Owner& owner, Function body) : owner(owner->GetLifetime()) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            function = [target = &*owner, body](Args... args) { (target->*body)(args...); };
        } else {
            function = std::move(body);
        }
    }

    static Callback OwnedBy(Lifetime owner, std::function<void(Args...)> function) {
        Callback callback;
        callback.owner = owner;
        callback.function = std::move(function);
        return callback;
    }

    explicit operator bool() const { return owner.IsAlive(); }
    Lifetime OwnerLifetime() const { return owner; }

    /// An error that leaves the function is logged and goes no further.
    void operator()(Args... args) const {
        Guarded([&] { CallOrThrow(args...); });
    }
    void CallOrThrow(Args... args) const {
        if (owner.IsAlive()) function(args...);
    }

private:
    Lifetime owner;
    std::function<void(Args...)> function;
};

/// Tells methods apart, so that a subscription or a delayed call can be found again.
class MethodId {
public:
    MethodId() = default;
    /// Anything but a pointer to a method gives the default id.
    template <class Function>
    explicit MethodId([[maybe_unused]] const Function& function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            static_assert(sizeof function <= sizeof bytes);
            std::memcpy(bytes.data(), &function, sizeof function);
        }
    }
    bool operator==(const MethodId&) const = default;

private:
    std::array<char, 2 * sizeof(void*)> bytes{};
};

/// Handlers run in subscription order, and may subscribe, unsubscribe and raise meanwhile: one added during a dispatch
/// waits for the next, one removed is skipped. A handler whose owner is gone never runs.
template <class... Args>
class Event {
public:
    /// `owner` is a pointer or a `Ref`; `function` is one of its methods, or a lambda.
    template <class Owner, class Function>
    void Subscribe(const Owner& owner, Function function) {
        const MethodId method(function);
        Edit().push_back(std::make_shared<Handler>(Handler{{owner, std::move(function)}, method}));
    }

    /// Removes the latest subscription of that method, if there is one.
    template <class Owner, class Method>
    void Unsubscribe(const Owner& owner, Method method) {
        if (Handler* handler = Find(owner->GetLifetime(), MethodId(method))) handler->removed = true;
    }

    /// Removes every handler of that owner, lambdas included.
    template <class Owner>
    void UnsubscribeAll(const Owner& owner) {
        for (const auto& handler : Edit()) {
            if (handler->callback.OwnerLifetime() == owner->GetLifetime()) handler->removed = true;
        }
    }

    template <class Owner, class Method>
    bool IsSubscribed(const Owner& owner, Method method) const {
        return Find(owner->GetLifetime(), MethodId(method)) != nullptr;
    }

    void Clear() {
        for (const auto& handler : Edit()) handler->removed = true;
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const Handlers> snapshot = handlers;
        if (!snapshot) return;
        for (const auto& handler : *snapshot) {
            if (!handler->removed) handler->callback(args...);
        }
    }

    /// For a caller that deals with errors itself: one that leaves a handler ends the dispatch and comes out here.
    void RaiseOrThrow(Args... args) const {
        const std::shared_ptr<const Handlers> snapshot = handlers;
        if (!snapshot) return;
        for (const auto& handler : *snapshot) {
            if (!handler->removed) handler->callback.CallOrThrow(args...);
        }
    }

private:
    struct Handler {
        Callback<Args...> callback;
        MethodId method;
        bool removed = false;
    };
    using Handlers = std::vector<std::shared_ptr<Handler>>;

    Handler* Find(Lifetime owner, MethodId method) const {
        if (!handlers) return nullptr;
        for (auto it = handlers->rbegin(); it != handlers->rend(); ++it) {
            Handler& handler = **it;
            if (!handler.removed && handler.callback.OwnerLifetime() == owner && handler.method == method) {
                return &handler;
            }
        }
        return nullptr;
    }

    /// The list without its dead handlers, copied first when a dispatch is reading it.
    Handlers& Edit() {
        if (!handlers) handlers = std::make_shared<Handlers>();
        if (handlers.use_count() > 1) handlers = std::make_shared<Handlers>(*handlers);
        std::erase_if(*handlers, [](const auto& handler) { return handler->removed || !handler->callback; });
        return *handlers;
    }

    std::shared_ptr<Handlers> handlers;
};

}  // namespace halvex

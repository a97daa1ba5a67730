#pragma once

#include <QPointer>
#include <algorithm>
#include <functional>
#include <vector>

/// An ordered list of handlers. Each belongs to an owner, and is dropped once that owner is destroyed.
template <class... Args>
class Event {
public:
    /// Names one subscription, for `Unsubscribe`.
    using Id = quint64;

    /// `handler` is a callable or a member function of `owner`; it may take all the arguments or none.
    template <class Owner, class Handler>
    Id Subscribe(Owner* owner, Handler handler) {
        std::erase_if(subscriptions, [](const Subscription& each) { return !each.owner; });
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            subscriptions.push_back({owner, Adapt(std::bind_front(handler, owner)), ++lastId});
        } else {
            subscriptions.push_back({owner, Adapt(std::move(handler)), ++lastId});
        }
        return lastId;
    }

    /// Removes that subscription, if it is still there. Any other of the same owner stays.
    void Unsubscribe(Id id) {
        std::erase_if(subscriptions, [id](const Subscription& each) { return each.id == id; });
    }

    /// Calls the handlers subscribed at this moment, in order. An error in one reaches the caller.
    void Raise(Args... args) const {
        for (const Subscription& each : std::vector(subscriptions)) {
            if (each.owner) each.handler(args...);
        }
    }

private:
    struct Subscription {
        QPointer<QObject> owner;
        std::function<void(Args...)> handler;
        Id id = 0;
    };

    template <class Handler>
    static std::function<void(Args...)> Adapt(Handler handler) {
        if constexpr (std::is_invocable_v<Handler&, Args...>) {
            return handler;
        } else {
            return [handler](Args...) mutable { handler(); };
        }
    }

    std::vector<Subscription> subscriptions;
    Id lastId = 0;
};

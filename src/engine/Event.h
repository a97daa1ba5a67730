#pragma once

#include <QPointer>
#include <algorithm>
#include <functional>
#include <vector>

/// An ordered list of handlers. Each belongs to an owner, and is dropped once that owner is destroyed.
template <class... Args>
class Event {
public:
    /// `handler` is a callable or a member function of `owner`; it may take all the arguments or none.
    template <class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        std::erase_if(subscriptions, [](const Subscription& each) { return !each.owner; });
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            subscriptions.push_back({owner, Adapt(std::bind_front(handler, owner))});
        } else {
            subscriptions.push_back({owner, Adapt(std::move(handler))});
        }
    }

    /// Removes the owner's most recent handler, if it has one.
    void Unsubscribe(const QObject* owner) {
        const auto last = std::find_if(subscriptions.rbegin(), subscriptions.rend(),
                                       [owner](const Subscription& each) { return each.owner == owner; });
        if (last != subscriptions.rend()) subscriptions.erase(std::next(last).base());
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
};

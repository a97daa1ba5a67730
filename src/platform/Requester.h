#pragma once

#include <QPointer>
#include <functional>

#include "engine/Guard.h"

/// Who asked an outside service for something, and what to do with the answer. Nothing runs once the owner
/// is gone.
template <class... Result>
struct Requester {
    void Succeed(const Result&... result) const {
        if (owner) Guard::Run([&] { onSuccess(result...); });
    }

    void Fail(const QString& error) const {
        if (owner) Guard::Run([&] { onFailure(error); });
    }

    /// For a step on the way to the answer: its failure is this request's.
    template <class... Step, class Next>
    Requester<Step...> Then(Next next) const {
        return {owner, std::move(next), onFailure};
    }

    QPointer<QObject> owner;
    std::function<void(const Result&...)> onSuccess;
    std::function<void(const QString& error)> onFailure;
};

#pragma once

#include <QList>
#include <algorithm>

#include "engine/Ambient.h"
#include "engine/SceneEnum.h"

SCENE_ENUM(ChallengeStatus, InProgress, Completed, Claimed);

/// The challenge slots as others count them. The challenges page derives from this and keeps it current.
class ChallengeBoard : public Ambient<ChallengeBoard> {
public:
    int TotalChallenges() const { return static_cast<int>(Statuses().size()); }
    /// Won, but not yet claimed.
    int UnclaimedChallenges() const { return CountOf(ChallengeStatus::Completed); }
    int ClaimedChallenges() const { return CountOf(ChallengeStatus::Claimed); }

protected:
    ~ChallengeBoard() = default;

    /// One a slot, in slot order.
    virtual QList<ChallengeStatus> Statuses() const = 0;

private:
    int CountOf(ChallengeStatus status) const {
        return static_cast<int>(std::ranges::count(Statuses(), status));
    }
};

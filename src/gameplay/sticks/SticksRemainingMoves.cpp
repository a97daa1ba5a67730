#include "gameplay/sticks/SticksRemainingMoves.h"

#include "engine/Tweens.h"
#include "framework/AnimationData.h"

namespace Motion = AnimationData::PlayPage;

void SticksRemainingMoves::UpdateMoves(int moves) {
    remainingMoves = moves;
    emit MovesChanged();
}

void SticksRemainingMoves::WiggleEffect() {
    // A shake that began in mid-swing would take that place for the one to come to rest at.
    Tweens::CompleteById(this);
    Tweens::Shake(this, Motion::WiggleStrength, Motion::WiggleDuration).SetId(this);
}

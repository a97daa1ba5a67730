/*
 * Turns a time into a shown state. `Seek` takes off the delay, finds the round and passes the
 * progress through the curve to `apply`, which `begin` makes once the delay is over. A `Sequence`
 * is a tween whose `apply` seeks its members along their common timeline.
 */
#include "engine/Tween.h"

#include "engine/TweenPlayer.h"

Tween::Tween(QObject* target, Seconds duration, Ease ease, Begin begin)
    : duration(duration), target(target), curve(ease), begin(std::move(begin)) {}

Tween& Tween::SetDelay(Seconds seconds) {
    delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    loops = count;
    loopType = type;
    return *this;
}

Tween& Tween::SetId(const void* newId) {
    id = newId;
    return *this;
}

Tween& Tween::OnComplete(Action callback) {
    onComplete = std::move(callback);
    return *this;
}

void Tween::Seek(Seconds time) {
    if (IsOver() || !HasReached(time, delay)) return;
    // `apply` survives a rewind, so later rounds start from the same values as the first.
    if (!apply) apply = begin();

    const Seconds played = std::max(0.0, time - delay);
    // Also catches a zero duration before the divisions below.
    if (duration <= 0 || (loops != Endless && HasReached(played, duration * loops))) {
        FinishRoundsBefore(loops - 1);
        Show(1);
        // `apply` may have killed the tween or destroyed its target, and then `onComplete` must
        // not run.
        if (IsOver()) return;
        isComplete = true;
        RunIfSet(onComplete);
    } else {
        FinishRoundsBefore(static_cast<int>(played / duration));
        // With a duration of 2, a played time of 5 is round 2 at progress 0.5.
        Show(played / duration - currentRound);
    }
}

void Tween::FinishRoundsBefore(int round) {
    if (round <= currentRound) return;
    if (loopType == LoopType::Restart) {
        Show(1);
        Rewind();
    }
    // Set after `Rewind`, which zeroes it.
    currentRound = round;
}

void Tween::Show(double progress) {
    if (IsOver()) return;
    const bool runsBackwards = loopType == LoopType::Yoyo && currentRound % 2 == 1;
    apply(curve.valueForProgress(runsBackwards ? 1 - progress : progress));
}

void Tween::Rewind() {
    isComplete = false;
    currentRound = 0;
    if (apply) Show(0);
}

Sequence::Sequence(QObject* target, Ease ease)
    : Tween(target, 0, ease, [this] {
          return [this](double progress) {
              for (const auto& member : members) {
                  if (!IsOver()) member->Seek(progress * duration - member->startTime);
              }
          };
      }) {}

Sequence& Sequence::Insert(Seconds at, Tween& tween) {
    tween.startTime = at;
    // Delay and loops count as they are now, so set them before inserting: at 1, with delay 0.5
    // and two rounds of 2, the end is 5.5.
    duration = std::max(duration, at + tween.delay + tween.duration * tween.loops);
    members.insert(std::ranges::upper_bound(members, at, {}, &Tween::startTime),
                   TweenPlayer::Current().Take(tween));
    return *this;
}

Sequence& Sequence::Append(Tween& tween) {
    // Kept before `Insert` moves the end, so that `Join` finds this start.
    lastAppendTime = duration;
    return Insert(lastAppendTime, tween);
}

Sequence& Sequence::Join(Tween& tween) { return Insert(lastAppendTime, tween); }

Sequence& Sequence::AppendInterval(Seconds interval) {
    lastAppendTime = duration;
    duration += interval;
    return *this;
}

void Sequence::Rewind() {
    // Backwards, so that each value ends at the start of the first tween that changes it.
    for (auto member = members.rbegin(); member != members.rend(); ++member) (*member)->Rewind();
    Tween::Rewind();
}

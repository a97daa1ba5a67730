/*
 * Keeps the running tweens and seeks each by the game time since its start. Killing only sets a
 * flag; the next `Advance` removes whatever is over.
 */
#include "engine/TweenPlayer.h"

#include "engine/FrameLoop.h"
#include "engine/Guard.h"

void TweenPlayer::Play(std::shared_ptr<Tween> tween) {
    FrameLoop::Current().Wake();
    tween->startTime = FrameLoop::Current().GameTime();
    playing.push_back(std::move(tween));
}

std::shared_ptr<Tween> TweenPlayer::Take(const Tween& tween) {
    // Sequence members have left `playing`, so a second take fails here, and kills by target or id
    // reach only the sequence itself.
    const auto found = std::ranges::find(playing, &tween, &std::shared_ptr<Tween>::get);
    if (found == playing.end()) throw std::logic_error("The tween belongs to a sequence already");
    std::shared_ptr<Tween> taken = std::move(*found);
    playing.erase(found);
    return taken;
}

void TweenPlayer::KillByTarget(const QObject* target) {
    for (const auto& tween : playing) tween->isKilled |= tween->target == target;
}

void TweenPlayer::KillById(const void* id) {
    for (const auto& tween : playing) tween->isKilled |= tween->id == id;
}

void TweenPlayer::CompleteById(const void* id) {
    for (const auto& tween : std::vector(playing)) {
        if (tween->id == id) tween->Seek(tween->delay + tween->duration * tween->loops);
    }
}

void TweenPlayer::Advance(Seconds gameTime) {
    // Walks a copy, because callbacks may start tweens and so change `playing`.
    for (const auto& tween : std::vector(playing)) {
        // A tween whose seek fails is killed, so that it does not fail again every frame.
        if (!Guard::Run([&] { tween->Seek(gameTime - tween->startTime); })) tween->isKilled = true;
    }
    std::erase_if(playing, [](const auto& tween) { return tween->IsOver(); });
}

Seconds TweenPlayer::NextStart() const {
    Seconds soonest = Forever;
    for (const auto& tween : playing) soonest = std::min(soonest, tween->startTime + tween->delay);
    return soonest;
}

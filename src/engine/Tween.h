#pragma once

#include <QEasingCurve>
#include <QPointer>
#include <memory>
#include <vector>

#include "engine/Basics.h"

using Ease = QEasingCurve::Type;

inline constexpr Ease DefaultEase = Ease::OutQuad;

enum class LoopType { Restart, Yoyo };

/// One change spread over game time. Made, already playing, by the functions of `Tweens`.
///
/// It ends silently when its target is destroyed. A reference to it is good only for setting it up; to
/// stop it later, kill it by target or by id.
class Tween {
public:
    /// Shows the change at an eased progress from 0 to 1.
    using Apply = std::function<void(double progress)>;
    /// Runs once, when the delay is over, so that the change starts from the values of that moment.
    using Begin = std::function<Apply()>;

    static constexpr int Endless = -1;

    Tween(QObject* target, Seconds duration, Ease ease, Begin begin);
    virtual ~Tween() = default;

    Tween& SetDelay(Seconds seconds);
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// Names the tween for `Tweens::KillById`. Any address that its killer knows will do.
    Tween& SetId(const void* newId);
    /// Not run when the tween is killed.
    Tween& OnComplete(Action callback);

protected:
    /// Takes the change back to its start, ready for another round.
    virtual void Rewind();

    Seconds duration;

private:
    Q_DISABLE_COPY_MOVE(Tween)
    friend class TweenPlayer;
    friend class Sequence;

    /// Shows the state at a time counted from the tween's start, its delay included.
    void Seek(Seconds time);
    void FinishRoundsBefore(int round);
    void Show(double progress);
    bool IsOver() const { return isComplete || isKilled || !target; }

    QPointer<QObject> target;
    QEasingCurve curve;
    Begin begin;
    Apply apply;
    Action onComplete;
    const void* id = nullptr;
    Seconds startTime = 0;
    Seconds delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    int currentRound = 0;
    bool isComplete = false;
    bool isKilled = false;
};

/// Tweens laid out on one timeline, which plays, loops and is killed as a whole.
class Sequence : public Tween {
public:
    Sequence(QObject* target, Ease ease);

    Sequence& Insert(Seconds at, Tween& tween);
    /// Starts when everything so far has ended.
    Sequence& Append(Tween& tween);
    /// Starts together with the tween appended last.
    Sequence& Join(Tween& tween);
    Sequence& AppendInterval(Seconds interval);

private:
    void Rewind() override;

    std::vector<std::shared_ptr<Tween>> members;
    Seconds lastAppendTime = 0;
};

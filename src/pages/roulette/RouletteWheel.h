#pragma once

#include <QEasingCurve>

#include "engine/Drawing.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"

/// Where a spin stops: `target` in [5, 385) degrees, reached from `total`, whole turns further on.
struct SpinDraw {
    double target = 0;
    double total = 0;
};

/// The draws of the wheel, and the angles its sectors answer to.
namespace RouletteRules {

inline constexpr int SectorDegrees = 30;
inline constexpr double SpinDuration = 7.2;

/// Thirteen steps on a wheel of twelve sectors: the thirteenth stops where the first does.
SpinDraw DrawSpin();
/// Into [0, 360).
double FoldAngle(double degrees);

} // namespace RouletteRules

/// One sector of the wheel, turned to its place, with the coins that it pays.
class RouletteReward : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* rewardText MEMBER rewardText REQUIRED)
    Q_PROPERTY(int minReward MEMBER minReward)
    Q_PROPERTY(int maxReward MEMBER maxReward)

public:
    /// Draws the sector's coins, and works out which stopping angles of the wheel bring it under the pointer.
    void Initialise();
    bool IsRewardSelected(double angle) const { return minAngle <= angle && angle < maxAngle; }
    int RewardValue() const { return rewardValue; }

private:
    QQuickItem* rewardText = nullptr;
    int rewardValue = 0;
    int minReward = 10;
    int maxReward = 25;
    int minAngle = 0;
    int maxAngle = 0;
};

/// The prize wheel: its sectors turn under a fixed pointer at the top, and the count of spins left.
class FreeRouletteDisplay : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Node* rouletteTransform MEMBER rouletteTransform REQUIRED)
    Q_PROPERTY(QQuickItem* spinsText MEMBER spinsText REQUIRED)
    Q_PROPERTY(QQuickItem* adIcon MEMBER adIcon REQUIRED)
    /// Lights up the sector under the pointer once the wheel has stopped.
    Q_PROPERTY(QQuickItem* winningGlow MEMBER winningGlow)
    /// Whether a free or an ad spin is left, as the count shows it.
    Q_PROPERTY(bool hasSpins READ HasSpins NOTIFY SpinsChanged)

public:
    using OnStopped = std::function<void(int rewardValue)>;

    /// Gives every sector its coins and leaves the wheel at a random angle.
    void Initialise();
    void SpinRoulette(OnStopped onStopped);
    /// Without the total, the count falls and the total stays, as it does during a spin.
    void UpdateVisualData(int freeSpins, int adSpins, bool withTotal);

    QList<RouletteReward*> Rewards() const { return rewards; }
    bool HasSpins() const { return hasSpins; }

signals:
    void SpinsChanged();

private:
    void Rotation(SpinDraw draw, OnStopped onStopped);
    void ShowAngle(double angle);

    Node* rouletteTransform = nullptr;
    QQuickItem* spinsText = nullptr;
    QQuickItem* adIcon = nullptr;
    QQuickItem* winningGlow = nullptr;
    /// From 0, at the total angle, to 1, on the target: fast at first, slowing down to a stop.
    QEasingCurve rotationCurve{QEasingCurve::OutQuart};
    QList<RouletteReward*> rewards;
    Scheduler::Handle routine;
    bool hasSpins = false;
};

/// The wheel's face: slices of alternating colours with lines between them, over `span` degrees centred on
/// the top.
class WheelFace : public Drawing {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int slices MEMBER slices NOTIFY Changed)
    Q_PROPERTY(double span MEMBER span NOTIFY Changed)
    Q_PROPERTY(QColor color MEMBER color NOTIFY Changed)
    Q_PROPERTY(QColor alternateColor MEMBER alternateColor NOTIFY Changed)
    Q_PROPERTY(QColor lineColor MEMBER lineColor NOTIFY Changed)
    Q_PROPERTY(double lineWidth MEMBER lineWidth NOTIFY Changed)

public:
    explicit WheelFace(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

private:
    int slices = 12;
    double span = 360;
    QColor color;
    QColor alternateColor;
    QColor lineColor = Qt::transparent;
    double lineWidth = 0;
};

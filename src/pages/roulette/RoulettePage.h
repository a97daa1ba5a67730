#pragma once

#include <QPointer>

#include "pages/roulette/RouletteWheel.h"
#include "services/ads/RewardClaim.h"
#include "shell/navigation/PageData.h"
#include "shell/popups/PopupData.h"

/// The spin wheel. Free spins come from the daily reward; ad spins are a small stock that refills with time
/// and is spent by watching an ad. What a spin wins is paid by its reward popup.
class RoulettePage : public PageData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FreeRouletteDisplay* freeRoulette MEMBER freeRoulette REQUIRED)
    Q_PROPERTY(int maxFreeSpins MEMBER maxFreeSpins)
    Q_PROPERTY(int defaultAdSpins MEMBER defaultAdSpins)
    Q_PROPERTY(int maximumAdSpins MEMBER maximumAdSpins)
    Q_PROPERTY(int adSpinsResetHours MEMBER adSpinsResetHours)

public:
    /// The page of the main scene, once it has been created.
    static RoulettePage* Instance() { return instance; }

    Q_INVOKABLE void Button_FreeSpin();
    /// Up to the cap of the free-spin stock.
    void AddFreeSpins(int value);
    /// What the last spin won.
    int CurrentRewardValue() const { return currentReward; }

protected:
    void AwakeInit() override;
    void StartInit() override;
    void OnActivated() override;

private:
    void SpinRoulette(Action completion);
    void OnRouletteSpinCompleted(int value);
    void RefillAdSpins();
    void UpdateVisualData(bool withTotal);
    void SaveFreeSpins() const;
    void SaveAdSpins();

    static inline QPointer<RoulettePage> instance;

    FreeRouletteDisplay* freeRoulette = nullptr;
    int currentReward = 0;
    int freeSpins = 0;
    int maxFreeSpins = 8;
    int adSpins = 0;
    int defaultAdSpins = 2;
    int maximumAdSpins = 3;
    int adSpinsResetHours = 10;
    QString lastAdSpinDate;
};

/// Pays what the wheel stopped on, plainly or multiplied for a watched ad.
class RoulettePopup : public PopupData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* rewardTextValue MEMBER rewardTextValue REQUIRED)
    Q_PROPERTY(RewardClaim* claim MEMBER claim REQUIRED)

protected:
    void OnActivated() override;

private:
    QQuickItem* rewardTextValue = nullptr;
    RewardClaim* claim = nullptr;
    int currentReward = 0;
};

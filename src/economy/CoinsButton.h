#pragma once

#include "shell/widgets/CustomClickAnimation.h"

/// A display of the balance. A tap on it offers more coins.
class CoinsButton : public CustomClickAnimation {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* coinsText MEMBER coinsText REQUIRED)

public:
    /// 999, 1.5k, 2.5M.
    static QString FormatLargeNumber(int value);

    void Initialise(int value);
    /// Counts up or down to the new balance, if that is small and the display can be seen.
    void UpdateValue(int newValue);

protected:
    void OnClickAction() override;

private:
    int currentValue = 0;
    QQuickItem* coinsText = nullptr;
};

/*
 * Shows the balance as text: shortened with a k or M from a thousand up, and as a plain count that
 * runs to the new value below that.
 */
#include "economy/CoinsButton.h"

#include "economy/CoinsWallet.h"
#include "engine/Graphic.h"
#include "engine/Tweens.h"
#include "framework/AnimationData.h"

namespace {

namespace Motion = AnimationData::CoinsUI;

constexpr int Thousand = 1000;
constexpr int Million = 1'000'000;

} // namespace

QString CoinsButton::FormatLargeNumber(int value) {
    if (value < Thousand) return QString::number(value);

    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // The decimal sign is the locale's, so 1500 reads 1.5k or 1,5k.
    const auto inUnitsOf = [&](float unit) {
        return locale.toString(static_cast<float>(value) / unit, 'f', 1);
    };
    return value < Million ? inUnitsOf(Thousand) + 'k' : inUnitsOf(Million) + 'M';
}

void CoinsButton::Initialise(int value) {
    // A count still running would write its next number over this text.
    Tweens::Kill(coinsText);
    Graphic::SetText(coinsText, FormatLargeNumber(value));
    currentValue = value;
}

void CoinsButton::UpdateValue(int newValue) {
    if (newValue >= Thousand || !IsActive()) return Initialise(newValue);

    Tweens::Value(coinsText, currentValue, newValue, Motion::Duration, Motion::Ease,
                  [this](double value) { Graphic::SetNumber(coinsText, qRound64(value)); });
    // Set at once, not when the count ends, so the next update starts from this balance.
    currentValue = newValue;
}

void CoinsButton::OnClickAction() { OfferMoreCoins(); }

/*
 * Keeps the player's on/off options and the division sign. Each option loads and saves itself in
 * the settings file, while the sign lives in the preferences under one key. The static queries go
 * through the current instance and have an answer ready for when there is none.
 */
#include "framework/player/GameOptions.h"

#include "framework/save/Saves.h"
#include "framework/utility/ListExtensions.h"
#include "framework/utility/PreferencesExtensions.h"

// If loading throws, isOn keeps what it had; when that is nothing, IsOn answers defaultIsOn.
void OptionDataSo::LoadData() {
    Saves::Guarded(Saves::LoadFailed, [this] {
        isOn = Saves::Load(SavingData::Settings::FileName, customIdentifier, defaultIsOn);
    });
}

void OptionDataSo::UpdateOption() {
    isOn = !IsOn();
    Saves::TrySave(SavingData::Settings::FileName, customIdentifier, *isOn);
}

bool GameOptions::IsOptionEnabled(Option optionName) {
    if (!Exists()) return false;
    // An option that is not in the list counts as off.
    const OptionDataSo* option =
        ListExtensions::FirstWith(Current().options, &OptionDataSo::Name, optionName);
    return option && option->IsOn();
}

void GameOptions::Vibrate(double amplitude) {
    if (IsOptionEnabled(Option::Haptics)) PlatformServices::Current().handset->PlayEmphasis(amplitude, 0);
}

QString GameOptions::DivisionSign() { return Exists() ? Current().divisionSign : DefaultDivisionSign; }

// Every slash is replaced, whatever it stands for: with ":" chosen, "6/2" becomes "6:2".
QString GameOptions::WithDivisionSign(QString text) {
    return text.replace(DefaultDivisionSign, DivisionSign());
}

void GameOptions::UpdateDivisionSign(const QString& newSign) {
    // Spaces around the sign are dropped before it is compared and stored.
    if (!AvailableDivisionSigns.contains(newSign.trimmed())) return;
    divisionSign = newSign.trimmed();
    Preferences().SetString(DivisionSignSaveKey, divisionSign);
}

void GameOptions::LoadOptions(const QList<OptionDataSo*>& switchedOptions) {
    options = switchedOptions;
    // A damaged or hand-edited sign would rate every division line false, and throw away the parked puzzles
    // that hold one.
    const QString stored = Preferences().GetString(DivisionSignSaveKey, DefaultDivisionSign);
    divisionSign = AvailableDivisionSigns.contains(stored) ? stored : DefaultDivisionSign;
}

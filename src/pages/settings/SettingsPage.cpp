/*
 * Gathers the option data of the page's toggles for LoadOptions, and keeps the shown language name
 * and the privacy button up to date with their services.
 */
#include "pages/settings/SettingsPage.h"

#include "engine/Scene.h"
#include "framework/services/Localization.h"
#include "pages/settings/LanguageSelection.h"
#include "services/ads/ConsentManager.h"
#include "shell/widgets/CustomToggle.h"

void SettingsPage::AwakeInit() {
    QList<OptionDataSo*> switchedOptions;
    for (CustomToggle* toggle : Scene::FindAll<CustomToggle>(this)) {
        toggle->Initialise();
        switchedOptions.append(toggle->OptionData());
    }
    LoadOptions(switchedOptions);
    // The name is computed on each read, so bindings to languageName refresh only through this
    // signal.
    Localization::OnSelectedLocaleChanged.Subscribe(this,
                                                    [this](const QString&) { emit LanguageNameChanged(); });
}

QString SettingsPage::LanguageName() {
    return LanguageSelection::NativeNameOf(Localization::Current().SelectedLocale());
}

void SettingsPage::Setup() {
    // Returning here leaves the button without a click event and its active state untouched.
    if (!ConsentManager::Instance().CanShowConsentInSettings()) return;
    privacySettings->SetActive(true);
    privacySettings->AssignClickEvent([] { ConsentManager::Instance().ShowConsent(); });
}

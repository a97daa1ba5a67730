/*
 * Marks the row of the language in use and applies the one that is tapped. OnActivated sets the
 * mark and then lets it follow OnSelectedLocaleChanged, so choosing one row clears the mark of the
 * former one.
 */
#include "pages/settings/LanguageSelection.h"

#include "framework/services/Localization.h"
#include "framework/utility/PreferencesExtensions.h"

void LanguageSelection::OnActivated() {
    Mark(Localization::Current().SelectedLocale() == locale);
    ListenWhileActive(Localization::OnSelectedLocaleChanged, this,
                      [this](const QString& selectedLocale) { Mark(selectedLocale == locale); });
}

void LanguageSelection::OnClickAction() {
    // A tap on the marked row ends here, without even the base class's click action.
    if (selected) return;
    CustomClickAnimation::OnClickAction();
    Mark(true);
    Preferences().SetString(Localization::SelectedLocaleKey, locale);
    Localization::Current().SelectLocale(locale);
}

QString LanguageSelection::NativeNameOf(const QString& locale) {
    // Qt names a language after one of its varieties, such as "American English" or "español de España".
    static const QMap<QString, QString> plainNames{{"en", "English"}, {"es", "Español"}};
    const QString name = plainNames.value(locale, QLocale(locale).nativeLanguageName());
    // Qt gives many names in lower case: "fr" yields "français", which becomes "Français".
    return name.left(1).toUpper() + name.mid(1);
}

void LanguageSelection::Mark(bool isSelected) {
    selected = isSelected;
    checkMark->setVisible(isSelected);
}

QStringList LanguagePopup::Locales() { return Localization::AvailableLocales(); }

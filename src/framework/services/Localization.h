#pragma once

#include <QQmlEngine>
#include <QTranslator>

#include "engine/Ambient.h"
#include "engine/Event.h"

/// The selected language. Its tables, in assets/translations, hold every text the player reads.
class Localization : public Ambient<Localization> {
public:
    /// The preference that holds the player's choice.
    static constexpr char SelectedLocaleKey[] = "selected-locale";

    static inline Event<const QString&> OnSelectedLocaleChanged;

    /// Starts in the player's language, else in the system's, else in English.
    explicit Localization(QQmlEngine& engine);

    static QStringList AvailableLocales();
    const QString& SelectedLocale() const { return selectedLocale; }
    /// Applies at once to every text that the scene binds.
    void SelectLocale(const QString& code);

private:
    QQmlEngine& engine;
    QTranslator translator;
    QString selectedLocale;
};

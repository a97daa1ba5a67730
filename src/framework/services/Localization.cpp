/*
 * Picks a start-up language that has a table, and swaps the application's translator whenever
 * another one is selected.
 */
#include "framework/services/Localization.h"

#include <QCoreApplication>
#include <QDir>

#include "framework/utility/PreferencesExtensions.h"

namespace {

constexpr char TablesFolder[] = ":/translations";
constexpr char DefaultLocale[] = "en";

QString StartupLocale() {
    QStringList wishes = QLocale::system().uiLanguages();
    // The stored choice goes in front of the system's languages, so it wins if a table exists for
    // it.
    wishes.prepend(Preferences().GetString(Localization::SelectedLocaleKey, {}));
    for (const QString& wish : wishes) {
        // Only the part before the first hyphen counts: "en-US" is looked up as "en".
        const QString code = wish.section('-', 0, 0);
        if (Localization::AvailableLocales().contains(code)) return code;
    }
    return DefaultLocale;
}

} // namespace

Localization::Localization(QQmlEngine& engine) : engine(engine) { SelectLocale(StartupLocale()); }

QStringList Localization::AvailableLocales() {
    QStringList codes;
    for (const QFileInfo& table : QDir(TablesFolder).entryInfoList()) codes.append(table.baseName());
    return codes;
}

void Localization::SelectLocale(const QString& code) {
    if (code == selectedLocale) return;
    // The same translator object is used again, so it is taken out before `load` replaces its
    // contents.
    QCoreApplication::removeTranslator(&translator);
    if (!translator.load(code, TablesFolder)) throw std::out_of_range("No tables for " + code.toStdString());
    QCoreApplication::installTranslator(&translator);

    selectedLocale = code;
    QLocale::setDefault(QLocale(code));
    engine.retranslate();
    // Raised last, so listeners already find the new locale, the new default and the retranslated
    // texts.
    OnSelectedLocaleChanged.Raise(code);
}

/*
 * Derives the theme colour from a colour type and an index into that type's list, and keeps both
 * in a file, with the player's own colours in another. LoadTheme must run before
 * ApplySavedSelection, which announces what was loaded. A selection that points outside its list
 * is corrected after loading.
 */
#include "framework/player/ThemeColor.h"

#include <QSet>
#include <QUuid>

#include "framework/save/Saves.h"
#include "framework/services/AnalyticsServices.h"

using namespace SavingData::Colors;

QString ThemeColor::AnalyticsText(const QColor& color) {
    return QString("RGBA(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

QColor ThemeColor::MainColor() {
    if (!Exists()) return DefaultColor;
    const ThemeColor& theme = Current();
    // An index outside the list gives the default colour.
    return theme.ColorsOf(theme.colorType).value(theme.colorIndex, {DefaultColor}).color;
}

// Custom colours are converted anew on each call and keep their saved order, so an index means the
// same in both lists.
QList<ColorDataSo> ThemeColor::ColorsOf(ColorType type) const {
    if (type == ColorType::SystemColor) return systemColors;
    QList<ColorDataSo> customColors;
    for (const CustomColor& saved : savedCustomColors)
        customColors.append({saved.customColor, saved.uniqueId});
    return customColors;
}

void ThemeColor::LoadTheme(const QList<ColorDataSo>& designerColors) {
    // The set drops repeats: five colours with four different identifiers leave it smaller than
    // the list, and loading stops before anything is changed.
    QSet<QString> identifiers;
    for (const ColorDataSo& color : designerColors) identifiers.insert(color.uniqueIdentifier);
    if (identifiers.size() < designerColors.size()) throw std::logic_error("Duplicate Color Identifier keys");
    systemColors = designerColors;

    Saves::TryLoad(CustomColorsFilename, CustomColorsListKey, savedCustomColors);
    Saves::TryLoad(SelectionFilename, SelectedColorIndexKey, colorIndex, 0);
    Saves::TryLoad(SelectionFilename, SelectedColorTypeKey, colorType, ColorType::SystemColor);
    // Has to follow the loads above, since it measures the index against the lists they fill.
    CorrectSelection();
}

void ThemeColor::ApplySavedSelection() const {
    if (colorType == ColorType::CustomColor && colorIndex != 0) ReportSelection();
    // System colour 0 is what the theme shows anyway, so there is no change to announce.
    if (!IsSelected(0, ColorType::SystemColor)) OnColorChanged.Raise();
}

// Neither raises OnColorChanged nor reports the selection. Choosing the selected colour again
// writes nothing.
void ThemeColor::SaveNewColor(int index, ColorType type) {
    if (IsSelected(index, type)) return;
    colorIndex = index;
    colorType = type;

    // Both, even if one is unchanged: the file may still hold a selection that was corrected at launch.
    Saves::GuardedAgainstFileErrors([&] {
        Saves::Save(SelectionFilename, {{SelectedColorIndexKey, index}, {SelectedColorTypeKey, type}});
    });
}

void ThemeColor::AddCustomColor(const QColor& color) {
    // The new id keeps two entries of the same colour apart.
    savedCustomColors.append({color, QUuid::createUuid().toString(QUuid::WithoutBraces)});
    Saves::GuardedAgainstFileErrors([this] {
        Saves::Save(CustomColorsFilename,
                    {{CustomColorsListKey, savedCustomColors, Merge::Join, {"uniqueId"}}});
    });
}

void ThemeColor::ReportSelection() const {
    AnalyticsServices::SendEvent(
        "ColorSelected",
        {{"ColorIndex", colorIndex}, {"ColorType", colorType}, {"ColorHex", AnalyticsText(MainColor())}});
}

// Works in memory only. With three custom colours, index 4 becomes 2, the last one; with no custom
// colours, or a bad system index, the selection becomes system colour 0.
void ThemeColor::CorrectSelection() {
    const int count = static_cast<int>(ColorsOf(colorType).size());
    if (colorIndex >= 0 && colorIndex < count) return;

    if (colorType == ColorType::CustomColor && count > 0) {
        colorIndex = count - 1;
    } else {
        colorType = ColorType::SystemColor;
        colorIndex = 0;
    }
}

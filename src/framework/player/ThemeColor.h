#pragma once

#include <QColor>

#include "engine/Ambient.h"
#include "engine/Event.h"
#include "framework/save/Json.h"

SCENE_ENUM(ColorType, SystemColor, CustomColor);

/// One colour that the player can choose as the theme.
struct ColorDataSo {
    QColor color;
    QString uniqueIdentifier;
};

/// The saved form of a colour that the player made.
struct CustomColor {
    QColor customColor;
    QString uniqueId;

    void Describe(Json::Fields& fields) {
        fields("customColor", customColor);
        fields("uniqueId", uniqueId);
    }
};

/// The one theme colour and the choice it is made from. The colours page derives from this; without that
/// page the theme is the default colour.
class ThemeColor : public Ambient<ThemeColor> {
public:
    static constexpr QColor DefaultColor{0, 186, 255};

    /// Raised after every new selection, and once at launch unless the theme is the default.
    static inline Event<> OnColorChanged;

    static QColor MainColor();
    /// A colour as analytics spell it: its four bytes in decimal, "RGBA(0, 186, 255, 255)".
    static QString AnalyticsText(const QColor& color);

    QList<ColorDataSo> ColorsOf(ColorType type) const;
    bool IsSelected(int index, ColorType type) const { return index == colorIndex && type == colorType; }

protected:
    /// The creation step. System colour 0 must be the default colour.
    void LoadTheme(const QList<ColorDataSo>& designerColors);
    /// The launch step, for when every page has been set up.
    void ApplySavedSelection() const;

    void SaveNewColor(int index, ColorType type);
    void ReportSelection() const;
    /// Appends a colour that the player made, under a new id, and saves the whole list. It is not selected.
    void AddCustomColor(const QColor& color);

private:
    void CorrectSelection();

    int colorIndex = 0;
    ColorType colorType = ColorType::SystemColor;
    QList<ColorDataSo> systemColors{{DefaultColor}};
    QList<CustomColor> savedCustomColors;
};

/*
 * Changes a graphic's alpha, compares colours by their red, green and blue, and wraps log texts in
 * colour tags.
 */
#include "framework/utility/ColorExtensions.h"

#include "engine/Graphic.h"

QObject* ColorExtensions::SetAlpha(QObject* graphic, float newAlpha) {
    QColor color = Graphic::ColorOf(graphic);
    color.setAlphaF(newAlpha);
    Graphic::SetColor(graphic, color);
    return graphic;
}

bool ColorExtensions::AreColorsEqual(const QColor& currentColor, const QColor& compareColor, int precision) {
    return std::ranges::all_of(std::array{&QColor::redF, &QColor::greenF, &QColor::blueF}, [&](auto channel) {
        // With a precision of 10, 0.52 and 0.58 both become 5 and match, while 0.58 and 0.61
        // become 5 and 6 and differ.
        return static_cast<int>((currentColor.*channel)() * precision) ==
               static_cast<int>((compareColor.*channel)() * precision);
    });
}

bool ColorExtensions::AreColorsEqual(const QColor& currentColor, const QColor& compareColor) {
    return currentColor.rgb() == compareColor.rgb();
}

QString MessagesUtils::SetColor(const QString& message, const QColor& color) {
    // The default argument, `Qt::transparent`, has the value 0, and so does any black with zero
    // alpha passed in.
    const QColor shown = color.rgba() == 0 ? Qt::cyan : color;
    // The message is appended after formatting, so a percent sign in it is not read as a
    // placeholder.
    return QString::asprintf("<color=#%02X%02X%02X%02X>", shown.red(), shown.green(), shown.blue(),
                             shown.alpha()) +
           message + "</color>";
}

#pragma once

#include <QColor>
#include <QObject>

/// The comparisons leave alpha out.
namespace ColorExtensions {

QObject* SetAlpha(QObject* graphic, float newAlpha);

/// Compares the channels, as reals from 0 to 1, after multiplying by `precision` and truncating.
bool AreColorsEqual(const QColor& currentColor, const QColor& compareColor, int precision);
bool AreColorsEqual(const QColor& currentColor, const QColor& compareColor);

} // namespace ColorExtensions

namespace MessagesUtils {

/// Wraps a log text in a colour tag; cyan when no colour is given.
QString SetColor(const QString& message, const QColor& color = Qt::transparent);

} // namespace MessagesUtils

#pragma once

#include <QList>
#include <QPoint>
#include <QString>

/// The coding of CrossMath's cell values and positions. Columns count from the left and rows from the top.
namespace CrossMathUtils {

inline constexpr int Plus = -100;
inline constexpr int Minus = -99;
inline constexpr int Division = -98;
inline constexpr int Times = -97;
inline constexpr int Equals = -96;

/// The cells in an equation of two operands, and in one of three.
inline constexpr int ShortLine = 5;
inline constexpr int LongLine = 7;

inline constexpr QPoint InPocketPosition{-1, -1};

constexpr bool IsValueASign(int value) { return value >= Plus && value <= Times; }
constexpr bool IsValueEqual(int value) { return value == Equals; }
constexpr bool IsValueANumber(int value) { return !IsValueASign(value) && !IsValueEqual(value); }

/// The digits of a number, or a sign as the equation check reads it. Division is the player's own sign.
QString ValueToString(int value);

/// The columns and rows that the positions span.
QPoint GetPlayableSize(const QList<QPoint>& gridIndexes);

} // namespace CrossMathUtils

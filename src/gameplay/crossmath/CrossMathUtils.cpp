/*
 * Turns cell values into text and measures the area that positions cover.
 */
#include "gameplay/crossmath/CrossMathUtils.h"

#include <QRect>

#include "framework/player/GameOptions.h"

QString CrossMathUtils::ValueToString(int value) {
    switch (value) {
        case Plus: return "+";
        case Minus: return "-";
        case Division: return GameOptions::DivisionSign();
        case Times: return "x";
        case Equals: return "=";
        default: return QString::number(value);
    }
}

QPoint CrossMathUtils::GetPlayableSize(const QList<QPoint>& gridIndexes) {
    QRect bounds;
    // Each position counts as a rectangle of one by one, so columns 2 and 6 span 5; an empty list
    // gives 0 by 0.
    for (QPoint position : gridIndexes) bounds |= QRect(position, position);
    return {bounds.width(), bounds.height()};
}

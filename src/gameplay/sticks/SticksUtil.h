#pragma once

#include <QList>
#include <optional>

#include "engine/SceneEnum.h"

/// The kinds of character on the board, each with its own arrangement of places.
SCENE_ENUM(StickTemplate, Digit, PlusMinus, Equal);

/// How characters are spelt in sticks.
namespace SticksUtil {

/// 1 for each place that holds a stick. A digit's places are top, upper right, upper left, middle, lower
/// right, lower left and bottom; a sign's are its bar, and the bar that crosses or doubles it.
using Positions = QList<int>;

/// Stands for sticks that spell nothing.
inline constexpr QChar Unreadable = u'z';

std::optional<StickTemplate> TemplateOf(QChar c);
/// Empty for a character that sticks cannot spell.
Positions GetSticksPositionsByChar(QChar c);
/// Two bars always read as "+". An equals sign is never read back, since its sticks are locked.
QChar GetCharBySticksPositions(const Positions& positions);

} // namespace SticksUtil

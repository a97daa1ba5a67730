/*
 * Translates between characters and stick positions through one table, searched by either column.
 */
#include "gameplay/sticks/SticksUtil.h"

#include "framework/utility/ListExtensions.h"

namespace {

struct Pattern {
    // A default Pattern, unreadable and without positions, is the answer when nothing matches.
    QChar character = SticksUtil::Unreadable;
    SticksUtil::Positions positions;
};

// The order matters: '+' and '=' have the same positions, and a search by positions takes the
// first match, so '+' has to stay above '='.
const QList<Pattern> Patterns{
    {'0', {1, 1, 1, 0, 1, 1, 1}},
    {'1', {0, 1, 0, 0, 1, 0, 0}},
    {'2', {1, 1, 0, 1, 0, 1, 1}},
    {'3', {1, 1, 0, 1, 1, 0, 1}},
    {'4', {0, 1, 1, 1, 1, 0, 0}},
    {'5', {1, 0, 1, 1, 1, 0, 1}},
    {'6', {1, 0, 1, 1, 1, 1, 1}},
    {'7', {1, 1, 0, 0, 1, 0, 0}},
    {'8', {1, 1, 1, 1, 1, 1, 1}},
    {'9', {1, 1, 1, 1, 1, 0, 1}},
    {'+', {1, 1}},
    {'-', {1, 0}},
    {'=', {1, 1}},
};

} // namespace

std::optional<StickTemplate> SticksUtil::TemplateOf(QChar c) {
    if (c >= '0' && c <= '9') return StickTemplate::Digit;
    if (c == '+' || c == '-') return StickTemplate::PlusMinus;
    if (c == '=') return StickTemplate::Equal;
    return {};
}

SticksUtil::Positions SticksUtil::GetSticksPositionsByChar(QChar c) {
    return ListExtensions::FirstWith(Patterns, &Pattern::character, c).positions;
}

QChar SticksUtil::GetCharBySticksPositions(const Positions& positions) {
    return ListExtensions::FirstWith(Patterns, &Pattern::positions, positions).character;
}

#pragma once

#include <QList>

#include "engine/SharedRandom.h"

namespace ListExtensions {

template <std::ranges::random_access_range List>
void Shuffle(List& ts) {
    const int count = static_cast<int>(std::ranges::size(ts));
    const auto items = std::ranges::begin(ts);
    for (int i = 0; i < count - 1; ++i) std::iter_swap(items + i, items + SharedRandom::Range(i, count));
}

/// Removes one occurrence for each item of `removed`.
template <class T>
void Remove(QList<T>& ts, const QList<T>& removed) {
    for (const T& item : removed) ts.removeOne(item);
}

/// A uniformly drawn item, or the type's empty value when there is none.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> GetRandom(const List& ts) {
    if (std::ranges::empty(ts)) return {};
    return ts[SharedRandom::Range(0, static_cast<int>(std::ranges::size(ts)))];
}

/// The first item whose `projection` equals the value, or the type's empty value.
template <class List, class Value, class Projection>
std::ranges::range_value_t<List> FirstWith(const List& ts, Projection projection, const Value& value) {
    const auto found = std::ranges::find(ts, value, projection);
    return found == std::ranges::end(ts) ? std::ranges::range_value_t<List>{} : *found;
}

} // namespace ListExtensions

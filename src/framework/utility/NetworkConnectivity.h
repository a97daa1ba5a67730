#pragma once

#include <QObject>

#include "engine/Basics.h"

namespace NetworkConnectivity {

/// Runs exactly one of the two callbacks, now or later, unless `owner` is destroyed first.
void CheckInternetConnection(QObject* owner, Action onInternetAvailable, Action onInternetFailed);

} // namespace NetworkConnectivity

#pragma once

#include <QDir>

#include "platform/PlatformServices.h"
#include "platform/desktop/leaderboards/NakamaSession.h"

/// Fills in what serves each outside service on a desktop, with all files under one data folder. Without
/// a backend the leaderboards are the embedded ones.
void ProvideDesktopServices(PlatformServices& services, const QDir& dataFolder,
                            const std::optional<NakamaServer>& backend);

#pragma once

#include <QDir>

#include "platform/PlatformServices.h"

/// Fills in what serves each outside service on a desktop, with all files under one data folder.
void ProvideDesktopServices(PlatformServices& services, const QDir& dataFolder);

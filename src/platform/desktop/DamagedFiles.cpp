/*
 * Takes the first free name, ".damaged", then ".damaged-2", ".damaged-3" and so on, so that
 * earlier damaged copies survive.
 */
#include "platform/desktop/DamagedFiles.h"

#include <QDir>

#include "engine/Log.h"

bool KeepDamagedFileAside(const QString& path) {
    QString aside = path + ".damaged";
    for (int copy = 2; QFileInfo::exists(aside); ++copy) aside = path + ".damaged-" + QString::number(copy);

    if (!QDir().rename(path, aside)) return false;
    Log::Warning("An unreadable file was kept as " + aside);
    return true;
}

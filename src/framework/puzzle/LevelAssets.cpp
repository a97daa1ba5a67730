/*
 * Reads authored levels from one JSON array per category, kept in the program's resources. The
 * whole array is parsed anew on each call.
 */
#include "framework/puzzle/LevelAssets.h"

#include <QFile>
#include <QJsonDocument>

namespace {

QJsonArray PackOf(PuzzleCategory category) {
    QFile file(":/levels/" + NameOf(category) + ".json");
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).array() : QJsonArray();
}

} // namespace

int LevelAssets::Count(PuzzleCategory category) { return static_cast<int>(PackOf(category).size()); }

void LevelAssets::Read(int index, PuzzleCategory category, BasePuzzleData& record) {
    try {
        const QJsonValue level = PackOf(category).at(index);
        // `at` gives Undefined for an index outside the array, and so for any index when the pack
        // cannot be opened, since it then reads as empty.
        Json::Require(!level.isUndefined(), "there is no such level");
        Json::Fields::Read(level, record);
    } catch (const SaveFormatError& error) {
        throw SaveFormatError(QString("%1_%2: %3").arg(index).arg(NameOf(category), error.what()));
    }
}

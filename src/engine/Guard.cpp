/*
 * Turns a standard exception from a callable into a log line, an event and false.
 */
#include "engine/Guard.h"

#include "engine/Log.h"

bool Guard::Run(const Action& gameCode) {
    try {
        gameCode();
        return true;
    } catch (const std::exception& error) {
        Log::Error(LogPrefix + QString(error.what()));
        OnUncaughtError.Raise(error.what());
        return false;
    }
}

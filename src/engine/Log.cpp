/*
 * Sends the game's messages through Qt's logging, and can replace Qt's output with a plain one.
 */
#include "engine/Log.h"

#include <QLoggingCategory>
#include <cstdio>

namespace {

Q_LOGGING_CATEGORY(game, Log::Category)

const char* LevelOf(QtMsgType type) {
    switch (type) {
        case QtDebugMsg:
        case QtInfoMsg: return "info";
        case QtWarningMsg: return "warning";
        // Critical and fatal messages.
        default: return "error";
    }
}

} // namespace

// Without noquote, Qt would put the text in quotes and escape it.
void Log::Info(const QString& message) { qCInfo(game).noquote() << message; }

void Log::Warning(const QString& message) { qCWarning(game).noquote() << message; }

void Log::Error(const QString& message) { qCCritical(game).noquote() << message; }

void Log::WriteToStandardError() {
    // Takes over for the whole process, Qt's own lines included: a warning "x" comes out as
    // "[warning] x".
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        std::fprintf(stderr, "[%s] %s\n", LevelOf(type), qUtf8Printable(message));
    });
}

/*
 * Takes over Qt's message handler for the life of the object and stores each message with a
 * verdict on whether it is a problem. Take and Problems work on the stored lines under the mutex
 * that the handler holds while adding to them.
 */
#include "support/LogCapture.h"

#include <QMutex>
#include <cstdio>

#include "engine/Log.h"

namespace {

// Qt compiles QML on a thread of its own, and may warn from there.
QMutex mutex;

} // namespace

LogCapture::LogCapture() {
    // Qt takes a plain function pointer, so the lambda captures nothing and reaches the object
    // through Current().
    previousHandler =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            const bool isOwn = qstrcmp(context.category, Log::Category) == 0;
            const bool isProblem = type == QtCriticalMsg || (type == QtWarningMsg && !isOwn);
            // Qt ends the program after a fatal message, so it is printed before the stored lines
            // are lost.
            if (type == QtFatalMsg || qEnvironmentVariableIsSet("PELLOQUIN_TEST_LOG")) {
                std::fprintf(stderr, "%s\n", qUtf8Printable(text));
            }
            const QMutexLocker lock(&mutex);
            Current().lines.append({text, isProblem && !text.contains("XDG_RUNTIME_DIR")});
        });
}

LogCapture::~LogCapture() { qInstallMessageHandler(previousHandler); }

int LogCapture::Take(const QString& text) {
    const QMutexLocker lock(&mutex);
    return static_cast<int>(lines.removeIf([&](const Line& line) { return line.text.contains(text); }));
}

QStringList LogCapture::Problems() const {
    const QMutexLocker lock(&mutex);
    QStringList problems;
    for (const Line& line : lines) {
        if (line.isProblem) problems.append(line.text);
    }
    return problems;
}

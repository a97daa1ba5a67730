#pragma once

#include <QStringList>

#include "engine/Ambient.h"

/// Collects the log for as long as it lives.
class LogCapture : public Ambient<LogCapture> {
public:
    LogCapture();
    ~LogCapture();

    /// Removes the lines that contain the text, so that they no longer count as problems, and counts them.
    int Take(const QString& text);

    /// The game's errors, caught exceptions among them, and every warning of Qt or QML.
    QStringList Problems() const;

private:
    struct Line {
        QString text;
        bool isProblem;
    };

    QList<Line> lines;
    QtMessageHandler previousHandler;
};

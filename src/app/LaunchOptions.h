#pragma once

#include <QCommandLineParser>
#include <QSize>
#include <QUrl>
#include <optional>

#include "platform/desktop/leaderboards/NakamaSession.h"

/// What the command line asks for.
struct LaunchOptions {
    /// Ends the process for `--help`, `--version` and anything it cannot make sense of. Needs no display.
    static LaunchOptions Parse(int argc, char* argv[]);

    /// Reads a size such as 1440x3040.
    static std::optional<QSize> ParseScreenSize(const QString& text);

    QString dataFolder;
    QSize screenSize;
    QList<QUrl> deepLinks;
    std::optional<NakamaServer> backend;
    std::optional<QUrl> versionUrl;
    std::optional<QUrl> connectivityUrl;
    /// Where the screenshot tool writes; it is off without one.
    QString screenshotsFolder;
    bool showFps = false;
    /// The scene that the game opens with.
    QString scene = "LoadingScene";
};

/*
 * Turns the command line into a LaunchOptions, or ends the process with a message on standard
 * error. Parse declares the options, lets Qt's parser sort the arguments, and then checks the
 * values in a fixed order, so only the first problem is reported. What it returns has therefore
 * passed every check here.
 */
#include "app/LaunchOptions.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <cstdio>

namespace {

constexpr char BackendKeyVariable[] = "PELLOQUIN_BACKEND_KEY";
constexpr int SmallestSide = 200;
constexpr int LargestSide = 8000;

// It never returns, so the code after a failed check can use the value without a branch of its
// own.
[[noreturn]] void Reject(const QString& problem) {
    std::fprintf(stderr, "pelloquin: %s\n", qUtf8Printable(problem));
    std::exit(EXIT_FAILURE);
}

// An empty result means that the option was not given. A bare word parses as a relative path
// without a host, and is rejected like any scheme other than http and https.
std::optional<QUrl> WebAddress(const QCommandLineParser& parser, const QCommandLineOption& option) {
    if (!parser.isSet(option)) return std::nullopt;
    const QUrl url(parser.value(option), QUrl::StrictMode);
    if (url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https")) {
        Reject("--" + option.names().first() + " needs an http or https address.");
    }
    return url;
}

} // namespace

LaunchOptions LaunchOptions::Parse(int argc, char* argv[]) {
    // Lives only as long as this function: Qt allows one application object at a time, and main
    // creates its QGuiApplication afterwards.
    const QCoreApplication application(argc, argv);
    // The default folder depends on the application's name, which main must set before it calls
    // Parse.
    const QCommandLineOption dataDir("data-dir", "Keeps saves and preferences in <DIR>.", "DIR",
                                     QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QCommandLineOption screen("screen", "Shows a phone screen of this many pixels (default 1440x3040).",
                                    "WxH", "1440x3040");
    const QCommandLineOption backend(
        "backend",
        QString("Uses the leaderboards of the Nakama server at <URL>, whose key is in %1.")
            .arg(BackendKeyVariable),
        "URL");
    const QCommandLineOption versionUrl("version-url", "Reads the latest version from <URL>.", "URL");
    const QCommandLineOption connectivityUrl("connectivity-url",
                                             "Checks the connection at <URL>, which answers 204.", "URL");
    const QCommandLineOption screenshots("screenshots",
                                         "Writes a screenshot under <DIR> at each press of Space.", "DIR");
    const QCommandLineOption fps("fps", "Shows the time that each frame takes.");
    const QCommandLineOption scene(
        "scene", "Opens <NAME> instead of the game: 'recording' plays puzzles for a clip.", "NAME");
    QCommandLineParser parser;
    parser.setApplicationDescription("A math-puzzle game.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({dataDir, screen, backend, versionUrl, connectivityUrl, screenshots, fps, scene});
    parser.addPositionalArgument("link", "A deep link that the game is opened with.", "[link]");
    // Unknown options and options that lack their value end the process here, so the checks below
    // deal with values alone.
    parser.process(application);

    LaunchOptions options{.dataFolder = parser.value(dataDir),
                          .versionUrl = WebAddress(parser, versionUrl),
                          .connectivityUrl = WebAddress(parser, connectivityUrl)};
    // An explicit empty value, as in "--data-dir=", replaces the default and ends up here.
    if (options.dataFolder.isEmpty()) Reject("--data-dir needs a folder.");
    options.showFps = parser.isSet(fps);
    if (parser.isSet(screenshots)) {
        options.screenshotsFolder = parser.value(screenshots);
        if (options.screenshotsFolder.isEmpty()) Reject("--screenshots needs a folder.");
    }
    if (parser.isSet(scene)) {
        if (parser.value(scene) != "recording") Reject("--scene knows only 'recording'.");
        options.scene = "RecordingScene";
    }

    const std::optional<QSize> size = ParseScreenSize(parser.value(screen));
    if (!size) {
        Reject(QString("--screen needs a size such as 1440x3040, with sides from %1 to %2.")
                   .arg(SmallestSide)
                   .arg(LargestSide));
    }
    options.screenSize = *size;

    if (const std::optional<QUrl> address = WebAddress(parser, backend)) {
        options.backend = {*address, qgetenv(BackendKeyVariable)};
        // An unset variable reads as an empty key, so both cases are rejected together.
        if (options.backend->key.isEmpty())
            Reject(QString("--backend needs the server's key in ") + BackendKeyVariable + '.');
    }

    for (const QString& argument : parser.positionalArguments()) {
        const QUrl link(argument, QUrl::StrictMode);
        // A plain word such as "play" has no scheme and counts as relative, so a stray argument is
        // reported rather than opened as a link.
        if (!link.isValid() || link.isRelative())
            Reject("'" + argument + "' is neither an option nor a link.");
        options.deepLinks.append(link);
    }
    return options;
}

std::optional<QSize> LaunchOptions::ParseScreenSize(const QString& text) {
    const QRegularExpressionMatch match = QRegularExpression("^(\\d+)x(\\d+)$").match(text);
    // Text that does not match leaves both captures empty, and toInt makes 0 of them, as it does
    // of a number too large for an int. Both then fail the lower bound.
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    // The braces choose the overload of minmax that returns values; two plain arguments would give
    // references to temporaries. For 100x3040 the shorter side, 100, is below 200; for 1440x9000
    // the longer, 9000, is above 8000.
    const auto [shorter, longer] = std::minmax({size.width(), size.height()});
    if (shorter < SmallestSide || longer > LargestSide) return std::nullopt;
    return size;
}

#include "app/LaunchOptions.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <cstdio>

namespace {

constexpr int SmallestSide = 200;
constexpr int LargestSide = 8000;

[[noreturn]] void Reject(const QString& problem) {
    std::fprintf(stderr, "pelloquin: %s\n", qUtf8Printable(problem));
    std::exit(EXIT_FAILURE);
}

} // namespace

LaunchOptions LaunchOptions::Parse(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    const QCommandLineOption dataDir("data-dir", "Keeps saves and preferences in <DIR>.", "DIR",
                                     QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QCommandLineOption screen("screen", "Shows a phone screen of this many pixels (default 1440x3040).",
                                    "WxH", "1440x3040");
    QCommandLineParser parser;
    parser.setApplicationDescription("A math-puzzle game.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({dataDir, screen});
    parser.addPositionalArgument("link", "A deep link that the game is opened with.", "[link]");
    parser.process(application);

    LaunchOptions options{.dataFolder = parser.value(dataDir)};
    if (options.dataFolder.isEmpty()) Reject("--data-dir needs a folder.");

    const std::optional<QSize> size = ParseScreenSize(parser.value(screen));
    if (!size) {
        Reject(QString("--screen needs a size such as 1440x3040, with sides from %1 to %2.")
                   .arg(SmallestSide)
                   .arg(LargestSide));
    }
    options.screenSize = *size;

    for (const QString& argument : parser.positionalArguments()) {
        const QUrl link(argument, QUrl::StrictMode);
        if (!link.isValid() || link.isRelative())
            Reject("'" + argument + "' is neither an option nor a link.");
        options.deepLinks.append(link);
    }
    return options;
}

std::optional<QSize> LaunchOptions::ParseScreenSize(const QString& text) {
    const QRegularExpressionMatch match = QRegularExpression("^(\\d+)x(\\d+)$").match(text);
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    const auto [shorter, longer] = std::minmax({size.width(), size.height()});
    if (shorter < SmallestSide || longer > LargestSide) return std::nullopt;
    return size;
}

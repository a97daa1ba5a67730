/*
 * Runs the registered tours from the command line and writes their pictures into the given
 * directory. Each tour gets its own Gallery, with the chosen language stored before the launch.
 * Problems found in a tour's log go to the error stream and turn the exit code to failure, but the
 * remaining tours still run.
 */
#include <cstdio>

#include "app/LaunchOptions.h"
#include "engine/Guard.h"
#include "gallery/Gallery.h"
#include "support/TestApplication.h"

int main(int argc, char* argv[]) {
    const TestApplication application(argc, argv, TestApplication::Display::IfAvailable);
    const QCommandLineOption screen("screen", "The size of the phone's screen in pixels.", "WxH",
                                    "1440x3040");
    const QCommandLineOption locale("locale", "The language.", "CODE", "en");
    const QCommandLineOption only("tour", "Takes only this tour.", "NAME");
    QCommandLineParser parser;
    parser.setApplicationDescription("Writes a picture of every screen of the game.");
    parser.addHelpOption();
    parser.addOptions({screen, locale, only});
    parser.addPositionalArgument("OUT_DIR", "Where the pictures go.");
    parser.process(*qGuiApp);

    const std::optional<QSize> screenSize = LaunchOptions::ParseScreenSize(parser.value(screen));
    const bool isKnownLocale = Localization::AvailableLocales().contains(parser.value(locale));
    // showHelp ends the process, so the code below runs only with one directory, a parsed size and
    // a known locale. That is what allows screenSize to be dereferenced.
    if (parser.positionalArguments().size() != 1 || !screenSize || !isKnownLocale)
        parser.showHelp(EXIT_FAILURE);

    const QDir output(parser.positionalArguments().first());
    output.mkpath(".");
    bool isClean = true;
    for (const auto& [name, tour] : allTours.asKeyValueRange()) {
        // The option may be repeated: "--tour Menu --tour Toast" takes both.
        if (parser.isSet(only) && !parser.values(only).contains(name)) continue;
        Gallery game(output, *screenSize);
        game.services.preferences->SetString(Localization::SelectedLocaleKey, parser.value(locale));
        Guard::Run([&game, tour = tour] {
            game.Launch();
            tour(game);
        });
        for (const QString& problem : game.log.Problems()) {
            std::fprintf(stderr, "%s: %s\n", qUtf8Printable(name), qUtf8Printable(problem));
            isClean = false;
        }
    }
    return isClean ? EXIT_SUCCESS : EXIT_FAILURE;
}

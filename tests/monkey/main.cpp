/*
 * Turns the command line into one seeded run of random play: the seed and trace options build the
 * monkey, the event count drives its run, and the outcome becomes the exit code.
 */
#include <QCommandLineParser>
#include <cstdio>

#include "monkey/Monkey.h"
#include "support/TestApplication.h"

int main(int argc, char* argv[]) {
    const TestApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Plays the game at random and fails on the first fault it finds.");
    parser.addHelpOption();
    const QCommandLineOption seed("seed", "Starts the random events from <N>.", "N", "1");
    const QCommandLineOption events("events", "Plays <M> events.", "M", "1000");
    const QCommandLineOption trace("trace", "Says each event, and where it left the game.");
    parser.addOptions({seed, events, trace});
    // Ends the program itself on --help or an unknown option.
    parser.process(*qGuiApp);

    Monkey monkey(parser.value(seed).toUInt(), parser.isSet(trace));
    const bool held = monkey.Run(parser.value(events).toInt());
    // Printed before the verdict, so a failing run also tells how far it got.
    std::printf("Reached:\n%s\n", qUtf8Printable(monkey.Reached()));
    if (held) return EXIT_SUCCESS;
    std::fprintf(stderr, "Fault at %s\n", qUtf8Printable(monkey.Fault()));
    return EXIT_FAILURE;
}

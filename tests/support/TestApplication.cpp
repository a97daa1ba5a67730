/*
 * Sets the environment variables that steer Qt's platform, renderer, locale and proxies before it
 * builds the QGuiApplication, because Qt reads them as it starts.
 */
#include "support/TestApplication.h"

#include "engine/Stage.h"

TestApplication::TestApplication(int& argc, char* argv[], Display display) {
    if (display == Display::Never || qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") qputenv("QT_QUICK_BACKEND", "software");
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    qputenv("no_proxy", "*");

    QCoreApplication::setApplicationVersion("1.4.2");
    Stage::ConfigureQt();
    application.emplace(argc, argv);
}

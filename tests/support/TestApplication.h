#pragma once

#include <QGuiApplication>
#include <optional>

/// Sets Qt up for a program that plays the game through the harness.
class TestApplication {
public:
    enum class Display { Never, IfAvailable };

    /// Off screen, Qt's software renderer draws. With a display, OpenGL does, as in the real window.
    TestApplication(int& argc, char* argv[], Display display = Display::Never);

private:
    std::optional<QGuiApplication> application;
};

#pragma once

#include <gmock/gmock.h>

#include <QDebug>

#include "support/TestGame.h"

/// Lets a failed expectation show Qt's values and the game's enums as Qt would print them.
template <class T>
void PrintAsQtDoes(const T& value, std::ostream* out) {
    *out << QDebug::toString(value).toStdString();
}

inline void PrintTo(const QString& value, std::ostream* out) { PrintAsQtDoes(value, out); }
inline void PrintTo(const QByteArray& value, std::ostream* out) { PrintAsQtDoes(value, out); }
inline void PrintTo(const QVariant& value, std::ostream* out) { PrintAsQtDoes(value, out); }
inline void PrintTo(const QColor& value, std::ostream* out) {
    PrintAsQtDoes(value.name(QColor::HexArgb), out);
}
inline void PrintTo(const QPointF& value, std::ostream* out) { PrintAsQtDoes(value, out); }
inline void PrintTo(const QDateTime& value, std::ostream* out) { PrintAsQtDoes(value, out); }

using testing::ElementsAre;
using testing::IsEmpty;

/// A test with a game that has not started yet. It fails on any error or QML warning that it did not expect.
class GameTest : public testing::Test {
protected:
    void TearDown() override {
        game.Kill();
        EXPECT_THAT(game.log.Problems(), IsEmpty());
    }

    /// The parameters of each time that an analytics event was sent.
    QList<QVariantMap> Reported(const QString& eventName) {
        return game.services.reports.events.value(eventName);
    }

    TestGame game;
};

/// A test that begins on Home, in a newly installed game.
class Journey : public GameTest {
protected:
    void SetUp() override { game.Launch(); }
};

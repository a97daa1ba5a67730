#pragma once

#include <QtQml/qqmlregistration.h>
#include <QFont>
#include <QObject>

/// Translates the game's text markup for Qt: `<color=#RRGGBB>`, `<size=N%>` and `<mspace=N>`, which gives
/// every character the same width. Anything else is shown as it is written.
class Markup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE static QString ToHtml(const QString& text, const QFont& font);

    /// Whether the result needs Qt's rich text, which unlike its styled text cannot shrink to fit.
    Q_INVOKABLE static bool NeedsRichText(const QString& text);
};

#pragma once

#include "shell/popups/PopupData.h"
#include "shell/widgets/CustomClickAnimation.h"

/// One language of the language list. A tap makes it the game's language at once and for the next launches.
class LanguageSelection : public CustomClickAnimation {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString locale MEMBER locale NOTIFY LocaleChanged REQUIRED)
    Q_PROPERTY(QQuickItem* checkMark MEMBER checkMark REQUIRED)
    /// The language's own name for itself, which every player can find whatever language is shown.
    Q_PROPERTY(QString nativeName READ NativeName NOTIFY LocaleChanged)

public:
    /// Capitalised, as it stands alone in a list.
    static QString NativeNameOf(const QString& locale);

signals:
    void LocaleChanged();

protected:
    void OnActivated() override;
    void OnClickAction() override;

private:
    QString NativeName() const { return NativeNameOf(locale); }
    void Mark(bool isSelected);

    QString locale;
    QQuickItem* checkMark = nullptr;
    bool selected = false;
};

/// Lists every language that the game has tables for.
class LanguagePopup : public PopupData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList locales READ Locales CONSTANT)

public:
    /// Wired to each row, so that choosing a language is the end of the choice.
    Q_INVOKABLE void Button_Close() { Close(); }

private:
    static QStringList Locales();
};

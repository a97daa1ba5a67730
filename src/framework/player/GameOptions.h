#pragma once

#include <QObject>

#include "engine/Ambient.h"
#include "engine/SceneEnum.h"

SCENE_ENUM(Option, Timer, Difficulty, Sound, Haptics, SkipConfirmation, Theme, AutoCheck);

/// One on/off option, with its place in the settings file.
class OptionDataSo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Option optionName MEMBER optionName)
    Q_PROPERTY(bool defaultIsOn MEMBER defaultIsOn)
    Q_PROPERTY(QString customIdentifier MEMBER customIdentifier)

public:
    Option Name() const { return optionName; }
    bool IsOn() const { return isOn.value_or(defaultIsOn); }

    void LoadData();
    /// Flips the option and saves it.
    void UpdateOption();

private:
    Option optionName = Option::Timer;
    std::optional<bool> isOn;
    bool defaultIsOn = false;
    QString customIdentifier;
};

/// The player's options and division sign. The settings page derives from this; without that page every
/// option is off and the sign is "/", and so is a stored sign that is none of the three.
class GameOptions : public Ambient<GameOptions> {
public:
    static inline const QString DefaultDivisionSign = "/";
    static inline const QStringList AvailableDivisionSigns{"/", ":", "÷"};

    static bool IsOptionEnabled(Option optionName);
    /// Does nothing while Haptics is off.
    static void Vibrate(double amplitude);

    static QString DivisionSign();
    /// The text with the player's sign in place of every "/".
    static QString WithDivisionSign(QString text);
    /// Ignores anything but the three signs.
    void UpdateDivisionSign(const QString& newSign);

protected:
    void LoadOptions(const QList<OptionDataSo*>& switchedOptions);

private:
    static constexpr char DivisionSignSaveKey[] = "DivisionSign";

    QList<OptionDataSo*> options;
    QString divisionSign = DefaultDivisionSign;
};

#pragma once

#include "engine/SceneEnum.h"
#include "pages/colors/ColorPreview.h"
#include "pages/colors/PlainSlider.h"
#include "pages/colors/TextureImage.h"

SCENE_ENUM(ColorMode, Rgb, Hsv);

class ColorPicker;

/// One channel of the colour: a slider and a field that shows the slider's value as a whole number up to
/// `maxValue`, and takes one typed in.
class ColorSlider : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int maxValue MEMBER maxValue REQUIRED)
    Q_PROPERTY(PlainSlider* slider MEMBER slider REQUIRED)
    /// A `TextField`.
    Q_PROPERTY(QQuickItem* inputField MEMBER inputField REQUIRED)
    Q_PROPERTY(ColorPicker* colorPicker MEMBER colorPicker REQUIRED)

public:
    double Value() const { return slider->Value(); }
    void Set(double value);

    Q_INVOKABLE void OnValueChanged(double value);

protected:
    void OnCreated() override;

private slots:
    void OnFieldChanged();

private:
    void ShowNumber(int number);

    int maxValue = 255;
    PlainSlider* slider = nullptr;
    QQuickItem* inputField = nullptr;
    ColorPicker* colorPicker = nullptr;
};

/// The handle on the palette. Where it stands is the saturation, across, and the value, upwards.
class ColorJoystick : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* center MEMBER center REQUIRED)
    Q_PROPERTY(QQuickItem* paletteRect MEMBER paletteRect REQUIRED)
    Q_PROPERTY(ColorPicker* colorPicker MEMBER colorPicker REQUIRED)

public:
    /// Keeps the handle this far inside every edge of the palette.
    static constexpr double Margin = 15;

    void SetCenterColor(const QColor& color);
    /// Moves the handle to the pointer, and takes the colour under it.
    void OnDrag(const Pointer& pointer);

private:
    QQuickItem* center = nullptr;
    QQuickItem* paletteRect = nullptr;
    ColorPicker* colorPicker = nullptr;
};

/// The palette's touch surface. It hands presses and drags to the handle.
class PaletteGradient : public PointerBlocker, public DragHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ColorJoystick* colorJoystick MEMBER colorJoystick REQUIRED)

private:
    void OnPointerDown(const Pointer& pointer) override { colorJoystick->OnDrag(pointer); }
    bool OnBeginDrag(const Pointer&) override { return true; }
    void OnDrag(const Pointer& pointer) override { colorJoystick->OnDrag(pointer); }

    ColorJoystick* colorJoystick = nullptr;
};

/// Makes a colour with a saturation-value palette, a hue strip, red-green-blue or hue-saturation-value
/// sliders, an alpha slider and a hexadecimal field.
///
/// Every control writes the colour through `SetColor`, which then shows it on all the others. While it does,
/// the picker is `Locked`, so that the controls it refreshes do not write back what they were given.
class ColorPicker : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ColorMode colorMode READ Mode NOTIFY ModeChanged)
    Q_PROPERTY(ColorJoystick* colorJoystick MEMBER colorJoystick REQUIRED)
    Q_PROPERTY(TextureImage* gradient MEMBER gradient REQUIRED)
    Q_PROPERTY(QQuickItem* paletteRect MEMBER paletteRect REQUIRED)
    Q_PROPERTY(PlainSlider* hue MEMBER hue REQUIRED)
    Q_PROPERTY(ColorSlider* r MEMBER r REQUIRED)
    Q_PROPERTY(ColorSlider* g MEMBER g REQUIRED)
    Q_PROPERTY(ColorSlider* b MEMBER b REQUIRED)
    Q_PROPERTY(ColorSlider* h MEMBER h REQUIRED)
    Q_PROPERTY(ColorSlider* s MEMBER s REQUIRED)
    Q_PROPERTY(ColorSlider* v MEMBER v REQUIRED)
    Q_PROPERTY(ColorSlider* a MEMBER a REQUIRED)
    /// A `TextField`.
    Q_PROPERTY(QQuickItem* hex MEMBER hex REQUIRED)
    Q_PROPERTY(QQmlListProperty<QQuickItem> compareLook READ CompareLook)
    Q_PROPERTY(QQuickItem* transparencyLook MEMBER transparencyLook REQUIRED)
    Q_PROPERTY(QQuickItem* mode MEMBER modeText REQUIRED)
    Q_PROPERTY(ColorPreview* colorsPreview MEMBER colorsPreview)

public:
    static constexpr int TextureSize = 128;

    /// The colour in whole bytes, each channel rounded to the nearest, halves to even.
    static QColor Color32(const QColor& color);

    /// Starts again from the theme colour.
    void Initialise();

    QColor Color() const { return color; }
    ColorMode Mode() const { return colorMode; }
    bool Locked() const { return locked; }
    double HueValue() const { return hue->Value(); }

    void SetColor(double hue, double saturation, double value, double alpha, bool updateJoystick,
                  bool updateSliders, bool updateHex, bool updateHue);
    void SetColor(const QColor& newColor, bool updateJoystick, bool updateSliders, bool updateHex,
                  bool updateHue);

    Q_INVOKABLE void OnHueChanged(double value);
    Q_INVOKABLE void SwitchMode();
    /// Any slider of the group in use, or the alpha slider, has moved.
    void OnSliderChanged();
    /// Refreshes a control without hearing back from it.
    void RunLocked(const Action& refresh);

signals:
    void ModeChanged();

protected:
    void OnCreated() override;

private slots:
    void OnHexValueChanged();

private:
    QQmlListProperty<QQuickItem> CompareLook() { return {this, &compareLook}; }
    void RebuildTexture();

    QColor color;
    ColorMode colorMode = ColorMode::Rgb;
    ColorJoystick* colorJoystick = nullptr;
    TextureImage* gradient = nullptr;
    QQuickItem* paletteRect = nullptr;
    PlainSlider* hue = nullptr;
    ColorSlider* r = nullptr;
    ColorSlider* g = nullptr;
    ColorSlider* b = nullptr;
    ColorSlider* h = nullptr;
    ColorSlider* s = nullptr;
    ColorSlider* v = nullptr;
    ColorSlider* a = nullptr;
    QQuickItem* hex = nullptr;
    QList<QQuickItem*> compareLook;
    QQuickItem* transparencyLook = nullptr;
    QQuickItem* modeText = nullptr;
    bool locked = false;
    ColorPreview* colorsPreview = nullptr;
};

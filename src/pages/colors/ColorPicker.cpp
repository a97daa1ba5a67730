/*
 * Keeps a palette, a hue strip, sliders and a hex field showing one colour. An input from any of
 * them ends in the SetColor that takes hue, saturation, value and alpha, which stores the colour,
 * refreshes the other controls and redraws the palette. The update flags spare the control that
 * the input came from. The shared lock makes the handlers ignore changes that the refresh itself
 * causes, so handlers check it first and report a change only after their own locked writes are
 * over.
 */
#include "pages/colors/ColorPicker.h"

#include "engine/Graphic.h"
#include "engine/Guard.h"
#include "engine/Stage.h"
#include "framework/player/ThemeColor.h"

namespace {

// With the default rounding mode halves go to the even neighbour: 127.5 gives 128 and 126.5 gives
// 126.
int Rounded(double number) { return static_cast<int>(std::nearbyint(number)); }

int Byte(double channel) { return Rounded(std::clamp(channel, 0.0, 1.0) * 255); }

QObject* InputOf(QQuickItem* field) { return field->property("input").value<QObject*>(); }

/// Whether a text is a colour as HTML writes one: #RGB, #RGBA, #RRGGBB or #RRGGBBAA, upper-case.
std::optional<QColor> ParseHtmlColor(const QString& text) {
    QString digits = text.mid(1);
    if (!text.startsWith('#') || !QList{3, 4, 6, 8}.contains(digits.size())) return std::nullopt;
    // Short forms double each digit: #0F8 becomes 00FF88, which is 0, 255, 136 with full alpha.
    if (digits.size() <= 4) {
        QString doubled;
        for (QChar digit : digits) doubled += QString(2, digit);
        digits = doubled;
    }
    // A pair that is not hexadecimal would read as 0 without notice, so the caller strips other
    // characters first.
    const auto channel = [&digits](int index) { return digits.mid(2 * index, 2).toInt(nullptr, 16); };
    return QColor(channel(0), channel(1), channel(2), digits.size() == 8 ? channel(3) : 255);
}

} // namespace

// Takes a value from 0 to 1 and does not lock by itself; SetColor holds the lock around it. With a
// maxValue of 255, 0.2 shows as 51.
void ColorSlider::Set(double value) {
    slider->SetValue(value);
    ShowNumber(Rounded(maxValue * value));
}

void ColorSlider::OnValueChanged(double value) {
    if (colorPicker->Locked()) return;
    // Unlocked, the field would send its rounded number back and shift the slider: 0.5 shows as
    // 128, which reads back as about 0.502. The lock must be over before OnSliderChanged, which
    // does nothing while it is held.
    colorPicker->RunLocked([&] { ShowNumber(Rounded(maxValue * value)); });
    colorPicker->OnSliderChanged();
}

void ColorSlider::OnCreated() {
    connect(InputOf(inputField), SIGNAL(textChanged()), this, SLOT(OnFieldChanged()));
}

void ColorSlider::OnFieldChanged() {
    Guard::Run([this] {
        if (colorPicker->Locked()) return;
        QString digits = inputField->property("text").toString();
        // Only the digits that a number is read from: other scripts' digits would not be read, and would
        // pass for a number too long to read.
        digits.removeIf([](QChar character) { return character < '0' || character > '9'; });
        // An emptied field stays empty and leaves the colour alone, so that a new number can be
        // typed.
        if (digits.isEmpty()) return colorPicker->RunLocked([&] { Graphic::SetText(inputField, digits); });

        // Digits alone fail to be read only when the number is too long for an integer.
        bool fits = false;
        // With a maxValue of 255, 300 becomes 255 and puts the slider at 1. A failed read yields
        // 0, hence the test of fits below.
        const int number = std::min(digits.toInt(&fits), maxValue);
        colorPicker->RunLocked([&] {
            ShowNumber(fits ? number : maxValue);
            slider->SetValue(static_cast<double>(fits ? number : maxValue) / maxValue);
        });
        colorPicker->OnSliderChanged();
    });
}

void ColorSlider::ShowNumber(int number) { Graphic::SetText(inputField, QString::number(number)); }

void ColorJoystick::SetCenterColor(const QColor& color) {
    QColor opaque = color;
    opaque.setAlphaF(1);
    Graphic::SetColor(center, opaque);
}

void ColorJoystick::OnDrag(const Pointer& pointer) {
    const QPointF local = Stage::Current().FromWorld(paletteRect, pointer.position);
    const double width = paletteRect->width();
    const double height = paletteRect->height();
    // The palette must measure at least twice Margin each way, or the clamp's bounds would cross.
    // At a width of 300, x runs from 15 to 285 and the saturation from 0.05 to 0.95.
    const double x = std::clamp(local.x(), Margin, width - Margin);
    // Item coordinates grow downwards and the value grows upwards, so y is turned over before it
    // is clamped.
    const double y = std::clamp(height - local.y(), Margin, height - Margin);
    SetAnchoredPosition({x, y});
    const auto colorThere = QColor::fromHsvF(static_cast<float>(colorPicker->HueValue()),
                                             static_cast<float>(x / width), static_cast<float>(y / height));
    // The handle already stands in its place, so the joystick flag is the one left off.
    colorPicker->SetColor(colorThere, false, true, true, true);
}

QColor ColorPicker::Color32(const QColor& color) {
    return {Byte(color.redF()), Byte(color.greenF()), Byte(color.blueF()), Byte(color.alphaF())};
}

void ColorPicker::Initialise() {
    const QColor theme = ThemeColor::MainColor();
    color = QColor::fromRgbF(theme.red() / 255.0F, theme.green() / 255.0F, theme.blue() / 255.0F,
                             theme.alpha() / 255.0F);
    SetColor(color, true, true, true, true);
}

void ColorPicker::SetColor(double hueValue, double saturation, double value, double alpha,
                           bool updateJoystick, bool updateSliders, bool updateHex, bool updateHue) {
    const QColor shown = QColor::fromHsvF(static_cast<float>(hueValue), static_cast<float>(saturation),
                                          static_cast<float>(value), static_cast<float>(alpha));
    // A list with fewer than two items yields null here and is passed over.
    if (QQuickItem* look = compareLook.value(1)) Graphic::SetColor(look, shown);
    Graphic::SetColor(transparencyLook, shown);
    colorJoystick->SetCenterColor(shown);

    // The colour is stored in its HSV form, so a saturation of 0.8 survives a value of 0 and
    // OnHueChanged can still read it.
    color = shown;
    // The lock is released outright below, not put back as RunLocked does, so SetColor must not be
    // called from within a locked refresh.
    locked = true;
    // Without updateSliders only the group not in use is refreshed. Dragging r in Rgb mode
    // rewrites h, s and v and leaves r, g and b as the player set them.
    if (updateSliders || colorMode == ColorMode::Hsv) {
        r->Set(shown.redF());
        g->Set(shown.greenF());
        b->Set(shown.blueF());
    }
    if (updateSliders || colorMode == ColorMode::Rgb) {
        h->Set(hueValue);
        s->Set(saturation);
        v->Set(value);
    }
    a->Set(alpha);
    if (updateHue) hue->SetValue(hueValue);
    if (updateHex) {
        // Six digits, without the alpha: 51, 0, 255 is written as #3300FF.
        Graphic::SetText(hex, QString("#%1%2%3")
                                  .arg(Byte(shown.redF()), 2, 16, QChar('0'))
                                  .arg(Byte(shown.greenF()), 2, 16, QChar('0'))
                                  .arg(Byte(shown.blueF()), 2, 16, QChar('0'))
                                  .toUpper());
    }
    if (updateJoystick) {
        // Both coordinates are measured from the bottom left, as OnDrag sets them.
        colorJoystick->SetAnchoredPosition(
            {saturation * paletteRect->width(), value * paletteRect->height()});
    }
    locked = false;

    // Has to follow the hue update above, because the texture takes its hue from the strip.
    RebuildTexture();
    if (colorsPreview) colorsPreview->UpdateColor(Color32(shown), false);
}

void ColorPicker::SetColor(const QColor& newColor, bool updateJoystick, bool updateSliders, bool updateHex,
                           bool updateHue) {
    float hueValue = 0;
    float saturation = 0;
    float value = 0;
    // Qt reports a hue of -1 for a grey, which no slider could show.
    newColor.getHsvF(&hueValue, &saturation, &value);
    // A grey has no hue of its own, and keeps the one shown last.
    if (saturation <= 0) hueValue = static_cast<float>(h->Value());
    SetColor(hueValue, saturation, value, newColor.alphaF(), updateJoystick, updateSliders, updateHex,
             updateHue);
}

void ColorPicker::OnHueChanged(double value) {
    if (locked) return;
    // The strip is the source of this change, so only its own flag is off.
    SetColor(value, color.hsvSaturationF(), color.valueF(), a->Value(), true, true, true, false);
}

void ColorPicker::SwitchMode() {
    // No slider needs a new value here, since SetColor leaves both groups current.
    colorMode = colorMode == ColorMode::Rgb ? ColorMode::Hsv : ColorMode::Rgb;
    // The button names the mode that a tap switches to.
    Graphic::SetText(modeText, colorMode == ColorMode::Rgb ? "HSV" : "RGB");
    emit ModeChanged();
}

void ColorPicker::OnSliderChanged() {
    if (locked) return;
    if (colorMode == ColorMode::Rgb) {
        SetColor(QColor::fromRgbF(static_cast<float>(r->Value()), static_cast<float>(g->Value()),
                                  static_cast<float>(b->Value()), static_cast<float>(a->Value())),
                 true, false, true, true);
    } else {
        // The hue slider's own value goes in directly, even at a saturation of 0.
        SetColor(h->Value(), s->Value(), v->Value(), a->Value(), true, false, true, true);
    }
}

void ColorPicker::RunLocked(const Action& refresh) {
    // Restoring the earlier state keeps an outer lock in force when calls are nested.
    const bool wasLocked = std::exchange(locked, true);
    refresh();
    locked = wasLocked;
}

void ColorPicker::OnCreated() {
    connect(InputOf(hex), SIGNAL(textChanged()), this, SLOT(OnHexValueChanged()));
    // Matches the starting mode, Rgb, by the same rule as SwitchMode.
    Graphic::SetText(modeText, "HSV");
}

void ColorPicker::OnHexValueChanged() {
    Guard::Run([this] {
        if (locked) return;
        QString digits = hex->property("text").toString().toUpper();
        digits.removeIf([](QChar character) { return !QString("0123456789ABCDEF").contains(character); });
        const QString text = "#" + digits;
        RunLocked([&] { Graphic::SetText(hex, text); });
        // An unfinished entry such as #12345 leaves the colour as it is. The hex flag is off, for
        // expanding #0F8 at once would get in the way of further typing.
        if (const std::optional<QColor> typed = ParseHtmlColor(text))
            SetColor(*typed, true, true, false, true);
    });
}

void ColorPicker::RebuildTexture() {
    QImage texture(TextureSize, TextureSize, QImage::Format_RGB32);
    const auto hueValue = static_cast<float>(hue->Value());
    for (int y = 0; y < TextureSize; ++y) {
        // Rows of an image count from the top, those of the palette from the bottom.
        auto* row = reinterpret_cast<QRgb*>(texture.scanLine(TextureSize - 1 - y));
        for (int x = 0; x < TextureSize; ++x) {
            // Saturation grows to the right and value upwards. Dividing by the size makes the last
            // step 127/128, just short of 1.
            row[x] = QColor::fromHsvF(hueValue, static_cast<float>(x) / TextureSize,
                                      static_cast<float>(y) / TextureSize)
                         .rgb();
        }
    }
    gradient->SetTexture(texture);
}

/*
 * Builds the answer digit by digit and hands it to the callback at a check. The first digit slides
 * the check and delete keys in, and either of them empties the text and slides both out. While
 * they slide, `isAnimating` blocks these two keys but not the digits.
 */
#include "gameplay/numerical/keyboard/Keyboard.h"

#include "engine/Graphic.h"
#include "engine/Scene.h"
#include "engine/Tweens.h"
#include "framework/AnimationData.h"
#include "shell/navigation/NavigationManager.h"

void Keyboard::ResetKey() {
    isAnimating = false;
    SetTyped({});
    checkKey->Hide();
    deleteKey->Hide();
}

void Keyboard::ShowMistake() {
    using namespace AnimationData::PlayPage;
    // A mistake that follows quickly starts again from the centre at full opacity, instead of
    // adding to the shake before it.
    Tweens::Kill(mistakeLook);
    mistakeLook->SetAnchoredPosition({});
    mistakeLook->setOpacity(1);
    Tweens::Shake(mistakeLook, WiggleStrength, WiggleDuration);
    Tweens::Fade(mistakeLook, 0, Duration).SetDelay(WiggleDuration);
}

void Keyboard::Setup() {
    for (Key* key : Scene::FindAll<Key>(this)) {
        key->AssignClickEvent([this, keyValue = key->KeyValue()] { Type(keyValue); });
    }
    deleteKey->AssignClickEvent([this] { Delete(); });
    checkKey->AssignClickEvent([this] { Check(); });
}

void Keyboard::Type(int keyValue) {
    if (typed.size() >= MaxCharacters) return;
    // A digit typed during the slide out brings the keys back; the dropped callback cannot end the
    // animation early.
    if (typed.isEmpty()) {
        isAnimating = true;
        checkKey->SlideIn();
        deleteKey->SlideIn([this] { isAnimating = false; });
    }
    SetTyped(typed + QString::number(keyValue));
}

void Keyboard::Delete() {
    if (!isAnimating) Clear();
}

void Keyboard::Check() {
    if (isAnimating || NavigationManager::Instance().IsAnimating()) return;
    // The text goes out before `Clear` empties it.
    Call::Run(onStringOutput, typed);
    Clear();
}

void Keyboard::Clear() {
    isAnimating = true;
    SetTyped({});
    checkKey->SlideOut();
    deleteKey->SlideOut([this] { isAnimating = false; });
}

void Keyboard::SetTyped(const QString& text) {
    typed = text;
    Graphic::SetText(userInput, typed);
    defaultText->setVisible(typed.isEmpty());
}

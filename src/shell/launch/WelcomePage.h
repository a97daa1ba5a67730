/*
 * Ties the scene's title, fading group and button to the code that animates them and answers the
 * click.
 */
#pragma once

#include "shell/navigation/PageData.h"
#include "shell/widgets/CustomClickAnimation.h"

/// The first page. Its intro takes the loading overlay away, and its one button leads Home.
class WelcomePage : public PageData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Node* titleRect MEMBER titleRect REQUIRED)
    Q_PROPERTY(QQuickItem* fadeCanvasGroup MEMBER fadeCanvasGroup REQUIRED)
    Q_PROPERTY(CustomClickAnimation* welcomeButton MEMBER welcomeButton REQUIRED)
    Q_PROPERTY(bool firstTimePlaying MEMBER firstTimePlaying NOTIFY FirstTimeRead)

signals:
    // Bindings evaluated before setup have seen the default, true, and need this to read the
    // stored value.
    void FirstTimeRead();

protected:
    void Setup() override;

private:
    void AnimateWelcomePage();
    void PlayIntro();
    void OnButtonClicked();

    // Covers the title's movement, including its delay. Clicks are dropped meanwhile.
    bool isAnimating = false;
    Node* titleRect = nullptr;
    QQuickItem* fadeCanvasGroup = nullptr;
    bool firstTimePlaying = true;
    CustomClickAnimation* welcomeButton = nullptr;
};

#pragma once

#include "engine/Node.h"

/// One sliding page of a popup that has several. It fills its parent, which should clip.
class PopupPage : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    PopupPage();

    void AnimateEntry(bool fromRight);
    void AnimateExit(bool toRight, Action enableAnimation);

    /// Stops any slide, and leaves the page in its place, shown or hidden.
    void Reset(bool isShown);
};

/// The pages below an item, of which one shows at a time.
class PopupPages {
public:
    int CurrentIndex() const { return currentPageIndex; }
    bool IsAnimating() const { return isAnimating; }

    /// Gathers the pages and shows the first.
    void Reset(QQuickItem* root);

    /// Slides to a page, a later one coming from the right. Ignored during a slide, or without such a page.
    void TurnTo(int index, Action onTurned = {});

private:
    QList<PopupPage*> pages;
    int currentPageIndex = 0;
    bool isAnimating = false;
};

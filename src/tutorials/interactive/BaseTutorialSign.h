#pragma once

#include <QColor>
#include <QQmlListProperty>

#include "tutorials/interactive/TutorialBoardPiece.h"

/// An operation sign of the tutorial's board. Its first child is its frame, and the symbol is drawn inside.
class BaseTutorialSign : public TutorialBoardPiece {
    Q_OBJECT
    QML_ELEMENT
    /// Everything coloured inside the frame, unless the template names the parts of the symbol.
    Q_PROPERTY(QQmlListProperty<QQuickItem> insideImages READ InsideImages)
    Q_PROPERTY(QColor unselectedColor MEMBER unselectedColor)

public:
    QQuickItem* MainRect() const { return mainRect; }
    /// Back to white on the dark frame, as if it had never been tapped.
    void ResetState();

protected:
    void OnCreated() override;
    void ShowTappedLook() override;

private:
    QQmlListProperty<QQuickItem> InsideImages() { return {this, &insideImages}; }

    QList<QQuickItem*> insideImages;
    QQuickItem* externalImage = nullptr;
    QColor unselectedColor{28, 28, 30};
    QQuickItem* mainRect = nullptr;
};

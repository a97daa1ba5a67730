#pragma once

#include <QColor>

#include "tutorials/interactive/TutorialBoardPiece.h"

/// A number hexagon of the tutorial's board. Its look is its first child, whose `face`, `glow` and `number`
/// stand in for the parts that the template leaves unset.
class BaseTutorialHexagon : public TutorialBoardPiece {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* mainRect READ MainRect CONSTANT)
    /// Pulses when the hexagon takes a result.
    Q_PROPERTY(Node* imageRect MEMBER imageRect)
    Q_PROPERTY(QQuickItem* sourceImage MEMBER sourceImage)
    Q_PROPERTY(QQuickItem* shadow MEMBER shadow)
    Q_PROPERTY(QQuickItem* text MEMBER text)
    /// Drawings of `assets/art` for the face.
    Q_PROPERTY(QString selectedSprite MEMBER selectedSprite)
    Q_PROPERTY(QString unselectedSprite MEMBER unselectedSprite)
    Q_PROPERTY(QColor unselectedColor MEMBER unselectedColor)

public:
    QQuickItem* MainRect() { return this; }

    /// Flies above the board onto another hexagon, is hidden there, and then runs `callback`.
    void MoveTo(const BaseTutorialHexagon* target, Action callback);
    /// Shows the result of a move, unselected, with a pulse.
    void UpdateValue(const QString& value);

protected:
    void OnCreated() override;
    void ShowTappedLook() override;

private:
    void ShowUnselectedLook();

    Node* imageRect = nullptr;
    QQuickItem* sourceImage = nullptr;
    QQuickItem* shadow = nullptr;
    QQuickItem* text = nullptr;
    QString selectedSprite = "hexagon";
    QString unselectedSprite = "tutorials/hexagon-ring";
    QColor unselectedColor{91, 91, 91};
};

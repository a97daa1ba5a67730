<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="tutorialCrossMath.tapGap"><translation>Fülle die Lücken so, dass jede Zeile und jede Spalte eine richtige Gleichung ergibt. Tippe auf die Lücke, um sie zu wählen.</translation></message>
    <message id="tutorialCrossMath.tapTile"><translation>Tippe jetzt auf eine Kachel: Sie springt in die Lücke.</translation></message>
    <message id="tutorialCrossMath.dragTile"><translation>Du kannst eine Kachel auch ziehen. Sie schwebt über dem Finger: Lass los, wenn sie die Lücke bedeckt.</translation></message>
    <message id="tutorialCrossMath.zoom"><translation>Vergrößere ein großes Gitter mit zwei Fingern oder tippe auf Zoom. Ziehe es dann, um dich umzusehen.</translation></message>
    <message id="tutorialCrossMath.gotIt"><translation>Verstanden</translation></message>
</context>
</TS>

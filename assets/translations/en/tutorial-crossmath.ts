<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="tutorialCrossMath.tapGap"><translation>Fill the gaps so that every row and column is a true equation. Tap the gap to choose it.</translation></message>
    <message id="tutorialCrossMath.tapTile"><translation>Now tap a tile: it moves into the gap.</translation></message>
    <message id="tutorialCrossMath.dragTile"><translation>You can also drag a tile. It rides above your finger: let go when the tile covers the gap.</translation></message>
    <message id="tutorialCrossMath.zoom"><translation>Pinch a big grid or tap Zoom to look closer, and drag it to look around.</translation></message>
    <message id="tutorialCrossMath.gotIt"><translation>Got it</translation></message>
</context>
</TS>

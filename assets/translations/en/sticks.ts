<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="sticks.movesLeft"><translation>Moves left: %1</translation></message>
    <message id="sticks.reset"><translation>Reset</translation></message>
    <message id="sticks.howToMove"><translation>Drag a match to any free place, in a digit or in a sign. Only the equals sign stays as it is.</translation></message>
    <message id="sticks.howToTakeBack"><translation>Changed your mind? Put the match back and the move is yours again, or press Reset to start over.</translation></message>
</context>
</TS>

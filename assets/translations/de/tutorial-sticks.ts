<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="tutorialSticks.moveOne"><translation>Leg ein Streichholz um, damit die Gleichung stimmt. Es schwebt über dem Finger: Lass los, wenn es auf seinem neuen Platz liegt.</translation></message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="tutorialSticks.moveOne"><translation>Move one match to make the equation true. It rides above your finger: let go when the match lies on its new place.</translation></message>
</context>
</TS>

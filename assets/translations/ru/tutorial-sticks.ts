<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="tutorialSticks.moveOne"><translation>Переложите одну спичку, чтобы равенство стало верным. Она держится над пальцем: отпустите, когда спичка ляжет на место.</translation></message>
</context>
</TS>

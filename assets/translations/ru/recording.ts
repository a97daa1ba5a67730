<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="recording.brainPoints"><translation>Очки разума</translation></message>
    <message id="recording.timeLeft"><translation>Осталось</translation></message>
    <message id="recording.callToPlay"><translation>Насколько быстро вы соображаете?</translation></message>
    <message id="recording.play"><translation>Играть</translation></message>
    <message id="recording.failed"><translation>Это не цифра!</translation></message>
</context>
</TS>

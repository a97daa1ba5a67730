<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="recording.brainPoints"><translation>Brain points</translation></message>
    <message id="recording.timeLeft"><translation>Time left</translation></message>
    <message id="recording.callToPlay"><translation>How quick is your mind?</translation></message>
    <message id="recording.play"><translation>Play now</translation></message>
    <message id="recording.failed"><translation>Not a number!</translation></message>
</context>
</TS>

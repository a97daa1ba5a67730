<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="recording.brainPoints"><translation>Gehirnpunkte</translation></message>
    <message id="recording.timeLeft"><translation>Restzeit</translation></message>
    <message id="recording.callToPlay"><translation>Wie schnell denkst du?</translation></message>
    <message id="recording.play"><translation>Jetzt spielen</translation></message>
    <message id="recording.failed"><translation>Keine Ziffer!</translation></message>
</context>
</TS>

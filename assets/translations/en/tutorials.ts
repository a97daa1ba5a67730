<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="tutorial.skip"><translation>Skip</translation></message>
    <message id="tutorial.replay"><translation>Play the tutorial again</translation></message>
</context>
</TS>

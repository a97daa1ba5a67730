<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="colors.custom"><translation>Your colours</translation></message>
    <message id="colorsCreator.title"><translation>New colour</translation></message>
    <message id="colorsCreator.save"><translation>Save colour</translation></message>
    <message id="colorsCreator.current"><translation>Current</translation></message>
    <message id="colorsCreator.new"><translation>New</translation></message>
</context>
</TS>

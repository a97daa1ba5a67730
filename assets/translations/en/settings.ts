<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="settings.title"><translation>Settings</translation></message>
    <message id="settings.whilePlaying"><translation>While playing</translation></message>
    <message id="settings.soundAndTouch"><translation>Sound and touch</translation></message>
    <message id="settings.language"><translation>Language</translation></message>
    <message id="settings.divisionSign"><translation>Division sign</translation></message>
    <message id="settings.reminders"><translation>Reminders</translation></message>
    <message id="option.timer"><translation>Show the timer</translation></message>
    <message id="option.difficulty"><translation>Show the difficulty</translation></message>
    <message id="option.skipConfirmation"><translation>Ask before skipping</translation></message>
    <message id="option.sound"><translation>Sound</translation></message>
    <message id="option.haptics"><translation>Vibration</translation></message>
    <message id="option.theme"><translation>Light theme</translation></message>
    <message id="option.autoCheck"><translation>Check answers for me</translation></message>
    <message id="divisionSign.question"><translation>How do you write a division?</translation></message>
    <message id="divisionSign.save"><translation>Save</translation></message>
    <message id="colors.title"><translation>Colours</translation></message>
    <message id="colors.system"><translation>Theme colour</translation></message>
    <message id="settings.privacy"><translation>Privacy</translation></message>
</context>
</TS>

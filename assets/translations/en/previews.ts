<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="preview.badge"><translation>Preview</translation></message>
    <message id="multiplayer.preview"><translation>Online matches are not here yet. No opponent will be found.</translation></message>
    <message id="multiplayer.searching"><translation>Looking for an opponent…</translation></message>
    <message id="multiplayer.paused"><translation>Search paused</translation></message>
    <message id="multiplayer.matchLength"><translation>A match lasts %1 min.</translation></message>
    <message id="multiplayer.start"><translation>Start searching</translation></message>
    <message id="multiplayer.stop"><translation>Stop searching</translation></message>
    <message id="submission.title"><translation>Create a puzzle</translation></message>
    <message id="submission.preview"><translation>You can try the steps, but nothing is sent yet.</translation></message>
    <message id="submission.templateTab"><translation>Template</translation></message>
    <message id="submission.numbersTab"><translation>Numbers</translation></message>
    <message id="submission.descriptionTab"><translation>Details</translation></message>
    <message id="submission.submitTab"><translation>Send</translation></message>
    <message id="submission.templateHint"><translation>Choose the kind of puzzle to make.</translation></message>
    <message id="submission.numbersHint"><translation>Type the numbers of your puzzle.</translation></message>
    <message id="submission.next"><translation>Next</translation></message>
    <message id="submission.name"><translation>Name</translation></message>
    <message id="submission.description"><translation>Description</translation></message>
    <message id="submission.notSent"><translation>Sending puzzles is not possible yet. Nothing you enter here leaves your phone.</translation></message>
</context>
</TS>

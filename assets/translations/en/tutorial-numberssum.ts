<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="tutorial-numberssum.keep-first"><translation>Tap the digits that add up to the number on the left.</translation></message>
    <message id="tutorial-numberssum.to-eraser"><translation>4 + 5 = 9. Now switch to the eraser.</translation></message>
    <message id="tutorial-numberssum.erase"><translation>Erase the digits that are not part of a sum.</translation></message>
    <message id="tutorial-numberssum.to-pencil"><translation>Switch back to the pencil.</translation></message>
    <message id="tutorial-numberssum.keep-row"><translation>Circle the digits that add up to 8.</translation></message>
    <message id="tutorial-numberssum.columns"><translation>The numbers on top are the sums of the columns. Circle 4 and 1.</translation></message>
    <message id="tutorial-numberssum.to-eraser-again"><translation>Switch to the eraser once more.</translation></message>
    <message id="tutorial-numberssum.erase-last"><translation>Erase the digits that are left.</translation></message>
    <message id="tutorial-numberssum.done"><translation>Every row and column adds up. Well done!</translation></message>
</context>
</TS>

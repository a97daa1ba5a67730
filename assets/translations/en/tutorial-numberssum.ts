<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="tutorial-numberssum.keep-first"><translation>Make each row add up to the number on its left. Circle 4 and 5 with the pencil: they make 9.</translation></message>
    <message id="tutorial-numberssum.to-eraser"><translation>4 + 5 = 9. Now switch to the eraser.</translation></message>
    <message id="tutorial-numberssum.erase"><translation>A row is done only when every digit is circled or erased. Erase 8 and 6.</translation></message>
    <message id="tutorial-numberssum.erase-second"><translation>Here 1 + 2 = 3. Erase 7 and 9, then switch back to the pencil.</translation></message>
    <message id="tutorial-numberssum.keep-row"><translation>Circle the digits that add up to 8.</translation></message>
    <message id="tutorial-numberssum.columns"><translation>The numbers on top are the sums of the columns. Circle 4 and 1.</translation></message>
    <message id="tutorial-numberssum.to-eraser-again"><translation>Switch to the eraser once more.</translation></message>
    <message id="tutorial-numberssum.erase-last"><translation>Erase the digits that are left.</translation></message>
    <message id="tutorial-numberssum.done"><translation>Every row and column adds up. Well done!</translation></message>
</context>
</TS>

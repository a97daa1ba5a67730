<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="tutorial-numberssum.keep-first"><translation>Tippe die Ziffern an, die zusammen die Zahl links ergeben.</translation></message>
    <message id="tutorial-numberssum.to-eraser"><translation>4 + 5 = 9. Wechsle jetzt zum Radiergummi.</translation></message>
    <message id="tutorial-numberssum.erase"><translation>Radiere die Ziffern aus, die zu keiner Summe gehören.</translation></message>
    <message id="tutorial-numberssum.to-pencil"><translation>Wechsle zurück zum Stift.</translation></message>
    <message id="tutorial-numberssum.keep-row"><translation>Kreise die Ziffern ein, die zusammen 8 ergeben.</translation></message>
    <message id="tutorial-numberssum.columns"><translation>Die Zahlen oben sind die Summen der Spalten. Kreise 4 und 1 ein.</translation></message>
    <message id="tutorial-numberssum.to-eraser-again"><translation>Wechsle noch einmal zum Radiergummi.</translation></message>
    <message id="tutorial-numberssum.erase-last"><translation>Radiere die übrigen Ziffern aus.</translation></message>
    <message id="tutorial-numberssum.done"><translation>Jede Zeile und jede Spalte geht auf. Gut gemacht!</translation></message>
</context>
</TS>

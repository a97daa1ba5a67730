<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="tutorial-numberssum.keep-first"><translation>Jede Zeile muss die Zahl links von ihr ergeben. Kreise mit dem Stift 4 und 5 ein: Zusammen sind das 9.</translation></message>
    <message id="tutorial-numberssum.to-eraser"><translation>4 + 5 = 9. Wechsle jetzt zum Radiergummi.</translation></message>
    <message id="tutorial-numberssum.erase"><translation>Eine Zeile ist erst fertig, wenn jede Ziffer eingekreist oder ausradiert ist. Radiere 8 und 6 aus.</translation></message>
    <message id="tutorial-numberssum.erase-second"><translation>Hier ist 1 + 2 = 3. Radiere 7 und 9 aus und wechsle dann zurück zum Stift.</translation></message>
    <message id="tutorial-numberssum.keep-row"><translation>Kreise die Ziffern ein, die zusammen 8 ergeben.</translation></message>
    <message id="tutorial-numberssum.columns"><translation>Die Zahlen oben sind die Summen der Spalten. Kreise 4 und 1 ein.</translation></message>
    <message id="tutorial-numberssum.to-eraser-again"><translation>Wechsle noch einmal zum Radiergummi.</translation></message>
    <message id="tutorial-numberssum.erase-last"><translation>Radiere die übrigen Ziffern aus.</translation></message>
    <message id="tutorial-numberssum.done"><translation>Jede Zeile und jede Spalte geht auf. Gut gemacht!</translation></message>
</context>
</TS>

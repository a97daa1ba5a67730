<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="instructions.title"><translation>So wird gespielt</translation></message>
    <message id="instructions.modes"><translation>Spielmodi</translation></message>
    <message id="instructions.help"><translation>Hilfe und Münzen</translation></message>
    <message id="instructions.crossMath"><translation>Lege die Kacheln so, dass jede Zeile und Spalte aufgeht. Ziehe eine Kachel, oder tippe erst auf eine Lücke, dann auf eine Kachel.</translation></message>
    <message id="instructions.sticks"><translation>Die Gleichung ist falsch. Bring sie in Ordnung, ohne mehr Streichhölzer umzulegen als erlaubt.</translation></message>
    <message id="instructions.numbersSum"><translation>Bring jede Zeile und Spalte auf ihre Summe. Kreise die Ziffern ein, die du behältst, und radiere den Rest aus, bis keine mehr offen ist.</translation></message>
    <message id="instructions.interactiveCalculation"><translation>Erreiche die Zahl oben. Tippe auf eine Zahl, ein Rechenzeichen und eine zweite Zahl, um sie zu verrechnen, bis du sie hast.</translation></message>
    <message id="instructions.numericalTitle"><translation>Finde die Zahl</translation></message>
    <message id="instructions.numerical"><translation>Jedes Bild folgt einer versteckten Regel. Finde sie heraus und gib die Zahl ein, die an die Stelle des Fragezeichens gehört.</translation></message>
    <message id="instructions.hintsTitle"><translation>Tipps</translation></message>
    <message id="instructions.hints"><translation>Ein Tipp setzt ein Teil an seinen Platz oder weist auf die Regel hin. Manche Rätsel bieten auch die ganze Lösung an. Was du gekauft hast, bleibt dir.</translation></message>
    <message id="instructions.skipsTitle"><translation>Überspringen</translation></message>
    <message id="instructions.skips"><translation>Kommst du gar nicht weiter? Zahle ein paar Münzen, überspringe das Rätsel und mach mit dem nächsten weiter.</translation></message>
    <message id="instructions.coinsTitle"><translation>Münzen</translation></message>
    <message id="instructions.coins"><translation>Mit Münzen bezahlst du Tipps, Lösungen und das Überspringen. Du verdienst sie, indem du Rätsel selbst löst.</translation></message>
    <message id="instructions.breaksTitle"><translation>Pause machen</translation></message>
    <message id="instructions.breaks"><translation>Hör auf, wann immer du willst. Ein Endlos-Rätsel wartet genau so auf dich, wie du es verlassen hast, eins für jede Schwierigkeitsstufe.</translation></message>
</context>
</TS>

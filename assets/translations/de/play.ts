<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="home.play"><translation>Spielen</translation></message>
    <message id="home.solved"><translation>Gelöst</translation></message>
    <message id="home.crossMath"><translation>Mach jede Gleichung richtig</translation></message>
    <message id="home.sticks"><translation>Hölzchen umlegen, Rechnung retten</translation></message>
    <message id="home.numbersSum"><translation>Behalte die passenden Ziffern</translation></message>
    <message id="home.interactiveCalculation"><translation>Triff sie mit sechs Zahlen</translation></message>
    <message id="home.calculation"><translation>Was bedeuten die Zeichen wirklich?</translation></message>
    <message id="home.series"><translation>Welche Zahl kommt als Nächstes?</translation></message>
    <message id="home.numericalPatterns"><translation>Finde die Regel in der Figur</translation></message>
    <message id="home.specialPuzzles"><translation>Um die Ecke gedacht</translation></message>
    <message id="play.level"><translation>Level %1</translation></message>
    <message id="play.author"><translation>Ein Rätsel von %1</translation></message>
    <message id="play.daily"><translation>Rätsel vom %1. %2</translation></message>
    <message id="tool.help"><translation>Hilfe</translation></message>
    <message id="tool.hint"><translation>Tipp</translation></message>
    <message id="tool.skip"><translation>Überspringen</translation></message>
    <message id="resume.title"><translation>Rätsel fortsetzen?</translation></message>
    <message id="resume.text"><translation>Du hast ein unfertiges Rätsel in dieser Schwierigkeitsstufe.</translation></message>
    <message id="resume.resume"><translation>Fortsetzen</translation></message>
    <message id="resume.newGame"><translation>Neues Rätsel</translation></message>
    <message id="skip.title"><translation>Dieses Rätsel überspringen?</translation></message>
    <message id="skip.text"><translation>Du machst mit dem nächsten weiter, bekommst für dieses aber keine Münzen.</translation></message>
    <message id="skip.confirm"><translation>Überspringen</translation></message>
    <message id="help.title"><translation>Brauchst du Hilfe?</translation></message>
    <message id="help.text"><translation>Einmal zahlen und so oft ansehen, wie du willst.</translation></message>
    <message id="help.hint"><translation>Tipp</translation></message>
    <message id="help.solution"><translation>Lösung</translation></message>
    <message id="coins.title"><translation>Mehr Münzen</translation></message>
    <message id="win.solved"><translation>Brillant!</translation></message>
    <message id="win.skipped"><translation>Übersprungen</translation></message>
    <message id="win.newGame"><translation>Neues Spiel</translation></message>
    <message id="win.home"><translation>Start</translation></message>
    <message id="tool.undo"><translation>Rückgängig</translation></message>
</context>
</TS>

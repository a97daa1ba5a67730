<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="home.play"><translation>Play</translation></message>
    <message id="home.solved"><translation>Solved</translation></message>
    <message id="home.crossMath"><translation>Make every equation true</translation></message>
    <message id="home.sticks"><translation>Move a match, mend the sum</translation></message>
    <message id="home.numbersSum"><translation>Keep the digits that add up</translation></message>
    <message id="home.interactiveCalculation"><translation>Combine six numbers to hit it</translation></message>
    <message id="home.calculation"><translation>What do the signs really mean?</translation></message>
    <message id="home.series"><translation>Which number comes next?</translation></message>
    <message id="home.numericalPatterns"><translation>Find the rule in the figure</translation></message>
    <message id="home.specialPuzzles"><translation>Think outside the sum</translation></message>
    <message id="play.level"><translation>Level %1</translation></message>
    <message id="play.author"><translation>A puzzle by %1</translation></message>
    <message id="play.daily"><translation>Daily · %2 %1</translation></message>
    <message id="tool.help"><translation>Help</translation></message>
    <message id="tool.hint"><translation>Hint</translation></message>
    <message id="tool.skip"><translation>Skip</translation></message>
    <message id="resume.title"><translation>Resume your puzzle?</translation></message>
    <message id="resume.text"><translation>You have an unfinished puzzle of this difficulty.</translation></message>
    <message id="resume.resume"><translation>Resume</translation></message>
    <message id="resume.newGame"><translation>New puzzle</translation></message>
    <message id="skip.title"><translation>Skip this puzzle?</translation></message>
    <message id="skip.text"><translation>You move on to the next one, but earn no coins for this.</translation></message>
    <message id="skip.confirm"><translation>Skip</translation></message>
    <message id="help.title"><translation>Need a hand?</translation></message>
    <message id="help.text"><translation>Pay once, and look as often as you like.</translation></message>
    <message id="help.hint"><translation>Hint</translation></message>
    <message id="help.solution"><translation>Solution</translation></message>
    <message id="coins.title"><translation>More coins</translation></message>
    <message id="win.solved"><translation>Brilliant!</translation></message>
    <message id="win.skipped"><translation>Skipped</translation></message>
    <message id="win.newGame"><translation>New game</translation></message>
    <message id="win.home"><translation>Home</translation></message>
    <message id="tool.undo"><translation>Undo</translation></message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="welcome.tagline"><translation>Small puzzles for a sharper mind. Take your time.</translation></message>
    <message id="welcome.getStarted"><translation>Get started</translation></message>
    <message id="welcome.play"><translation>Play</translation></message>
    <message id="alert.noInternetConnection"><translation>No internet connection</translation></message>
    <message id="alert.adsAreLoading"><translation>The ad is still loading</translation></message>
    <message id="alert.thankYou"><translation>Thank you!</translation></message>
    <message id="alert.hintLocked"><translation>Unlock the hint first</translation></message>
    <message id="alert.noSpinsAvailable"><translation>No spins left</translation></message>
    <message id="alert.issueReported"><translation>Thanks for your report</translation></message>
    <message id="alert.usernameMissing"><translation>Please enter a name</translation></message>
    <message id="alert.usernameTooShort"><translation>That name is too short</translation></message>
    <message id="alert.profileUpdated"><translation>Profile saved</translation></message>
    <message id="alert.rewardGranted"><translation>Reward collected</translation></message>
    <message id="alert.profileNotSaved"><translation>The profile could not be saved</translation></message>
    <message id="alert.linkNotOpened"><translation>The link could not be opened</translation></message>
    <message id="alert.pleaseTryAgain"><translation>Please try again.</translation></message>
    <message id="alert.comeBackInFewHours"><translation>Come back in a few hours.</translation></message>
    <message id="alert.minimumThreeCharacters"><translation>Use at least three characters.</translation></message>
    <message id="menu.moreGames"><translation>More games</translation></message>
    <message id="gridlore.alsoByUs"><translation>From the makers of Pelloquin</translation></message>
    <message id="gridlore.name"><translation>Gridlore</translation></message>
    <message id="gridlore.pitch"><translation>Find the one path through every grid. Quiet logic puzzles, without a single sum.</translation></message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="menu.editProfile"><translation>Edit profile</translation></message>
    <message id="menu.rate"><translation>Rate</translation></message>
    <message id="menu.contact"><translation>Contact</translation></message>
    <message id="menu.report"><translation>Report</translation></message>
    <message id="menu.terms"><translation>Terms of use</translation></message>
    <message id="menu.privacy"><translation>Privacy policy</translation></message>
    <message id="social.facebook"><translation>Facebook</translation></message>
    <message id="social.instagram"><translation>Instagram</translation></message>
    <message id="social.tikTok"><translation>TikTok</translation></message>
    <message id="social.youtube"><translation>YouTube</translation></message>
    <message id="tool.share"><translation>Share</translation></message>
    <message id="gridlore.tagline"><translation>One path through every grid</translation></message>
    <message id="gridlore.try"><translation>Try it</translation></message>
    <message id="coins.watchAd"><translation>Watch an ad</translation></message>
    <message id="update.title"><translation>Update available</translation></message>
    <message id="update.text"><translation>A newer version of Pelloquin is waiting in the store.</translation></message>
    <message id="update.action"><translation>Update</translation></message>
    <message id="report.title"><translation>Something wrong?</translation></message>
    <message id="report.text"><translation>Tell us in a mail. It names your device and the version of the game, and you see all of it before it is sent.</translation></message>
    <message id="report.action"><translation>Write the mail</translation></message>
    <message id="shareSheet.title"><translation>Share Pelloquin</translation></message>
    <message id="shareSheet.copyText"><translation>Copy the links</translation></message>
    <message id="shareSheet.copyPicture"><translation>Copy the picture</translation></message>
    <message id="adCard.title"><translation>Stand-in for an ad</translation></message>
    <message id="adCard.text"><translation>On a phone, a short video would play here. Wait for the count-down to earn the reward.</translation></message>
    <message id="adCard.leave"><translation>Close without reward</translation></message>
    <message id="adCard.collect"><translation>Collect</translation></message>
    <message id="consent.title"><translation>Ads and data</translation></message>
    <message id="consent.text"><translation>May the game show ads and keep usage statistics? This form is a stand-in: nothing leaves this computer.</translation></message>
    <message id="consent.accept"><translation>I agree</translation></message>
    <message id="consent.refuse"><translation>No, thanks</translation></message>
    <message id="coins.claim"><translation>Collect</translation></message>
</context>
</TS>

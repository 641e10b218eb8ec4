<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>Show Ip</source>
        <translation>Show IP</translation>
    </message>
    <message>
        <source>Sort Up</source>
        <translation>Sort ascending</translation>
    </message>
    <message>
        <source>Sort Down</source>
        <translation>Sort descending</translation>
    </message>
    <message>
        <source>Sort Default</source>
        <translation>Default order</translation>
    </message>
    <message>
        <source>Exchange Stream</source>
        <translation>Switch stream</translation>
    </message>
    <message>
        <source>Assist Stream</source>
        <translation>Sub stream</translation>
    </message>
    <message>
        <source>Multi video preview</source>
        <translation>Multi-video preview</translation>
    </message>
    <message>
        <source>No Alarm output chanel</source>
        <translation>No alarm output channel</translation>
    </message>
    <message>
        <source>New Directory</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>&quot;&amp;&lt;&gt;&apos; is forbidden!</source>
        <translation>&quot;&amp;&lt;&gt;&apos; are not allowed.</translation>
    </message>
    <message>
        <source>favorite name can&apos;t be null!</source>
        <translation>The favourite name must not be empty.</translation>
    </message>
    <message>
        <source>Favourite level limits 10</source>
        <translation>Favourites go at most 10 levels deep</translation>
    </message>
    <message>
        <source>The max length of favourate name is 50!</source>
        <translation>A favourite name has at most 50 characters.</translation>
    </message>
    <message>
        <source>this channel already exit in fold,add failed!</source>
        <translation>This channel is already in the folder: not added.</translation>
    </message>
</context>
<context>
    <name>Wyn::QDeviceTreeCtrl</name>
    <message>
        <source>this channel already exit in fold,add failed!</source>
        <translation>This channel is already in the folder: not added.</translation>
    </message>
    <message>
        <source>unknown channel</source>
        <translation>Unknown channel</translation>
    </message>
    <message>
        <source>&quot;&amp;&lt;&gt;&apos; is forbidden!</source>
        <translation>&quot;&amp;&lt;&gt;&apos; are not allowed.</translation>
    </message>
    <message>
        <source>The max length of favourate name is 50!</source>
        <translation>A favourite name has at most 50 characters.</translation>
    </message>
    <message>
        <source>favorite name can&apos;t be null!</source>
        <translation>The favourite name must not be empty.</translation>
    </message>
    <message>
        <source>Do not allow the parent node is moved to the child node below!</source>
        <translation>A node cannot be moved under its own child.</translation>
    </message>
    <message>
        <source>Can not move to channel node!</source>
        <translation>Cannot move to a channel node.</translation>
    </message>
    <message>
        <source>Move failed! This channel has existed!</source>
        <translation>Move failed: the channel is already there.</translation>
    </message>
    <message>
        <source>Favourite level limits 10</source>
        <translation>Favourites go at most 10 levels deep</translation>
    </message>
    <message>
        <source>Else</source>
        <translation>Other</translation>
    </message>
</context>
<context>
    <name>Wyn::QDeviceTreeWnd</name>
    <message>
        <source>Node has child, delete or not</source>
        <translation>The node has children. Delete it?</translation>
    </message>
    <message>
        <source>New Directory</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>New change, do you want to quit save!</source>
        <translation>There are unsaved changes. Save before quitting?</translation>
    </message>
</context>
<context>
    <name>Wyn::QFavouriteAddDirWnd</name>
    <message>
        <source>Folder Title</source>
        <translation>Folder name</translation>
    </message>
</context>
<context>
    <name>Wyn::QFavouriteBtnWnd</name>
    <message>
        <source>QFavouriteBtnWnd</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>New Direcrtory</source>
        <translation>New folder</translation>
    </message>
</context>
<context>
    <name>Wyn::QHistoryBtnWnd</name>
    <message>
        <source>QHistoryBtnWnd</source>
        <translation>History</translation>
    </message>
</context>
<context>
    <name>Wyn::QTreeSearch</name>
    <message>
        <source>QTreeSearch</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Input Search Context</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>QDeviceTreeWnd</name>
    <message>
        <source>QDeviceTreeWnd</source>
        <translation>Device tree</translation>
    </message>
</context>
</TS>

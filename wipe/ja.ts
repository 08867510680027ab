<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>CStdWipeDlg</name>
    <message>
        <source>Custom Setting</source>
        <translation>カスタム設定</translation>
    </message>
    <message>
        <source>Standard Wipe</source>
        <translation>スタンダードワイプ</translation>
    </message>
    <message>
        <source>Wipe Number:</source>
        <translation>ワイプ番号：</translation>
    </message>
    <message>
        <source>Duration :</source>
        <translation>時間 ：</translation>
    </message>
</context>
</TS>

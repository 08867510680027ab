<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AmountWindow</name>
    <message>
        <source>Monochrome</source>
        <translation>モノクロ</translation>
    </message>
    <message>
        <source>&amp;Strength:</source>
        <translation>強さ(&amp;S)：</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>ゲイン</translation>
    </message>
    <message>
        <source>&amp;Gain:</source>
        <translation>ゲイン(&amp;G)：</translation>
    </message>
</context>
</TS>

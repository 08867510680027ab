<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>SettingsDialog</name>
    <message>
        <source>&amp;Angle:</source>
        <translation>角度(&amp;A)：</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>モード(&amp;M)：</translation>
    </message>
    <message>
        <source>&amp;Anchor:</source>
        <translation>基準位置(&amp;A)：</translation>
    </message>
    <message>
        <source>&amp;Reverse</source>
        <translation>反転(&amp;R)</translation>
    </message>
    <message>
        <source>Centre &amp;X (%):</source>
        <translation>中心 &amp;X (%)：</translation>
    </message>
    <message>
        <source>Centre &amp;Y (%):</source>
        <translation>中心 &amp;Y (%)：</translation>
    </message>
    <message>
        <source>&amp;Pivot:</source>
        <translation>回転の中心(&amp;P)：</translation>
    </message>
    <message>
        <source>Start &amp;angle:</source>
        <translation>開始角度(&amp;A)：</translation>
    </message>
    <message>
        <source>&amp;Direction:</source>
        <translation>方向(&amp;D)：</translation>
    </message>
    <message>
        <source>&amp;Hands:</source>
        <translation>針の数(&amp;H)：</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>列数(&amp;C)：</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>行数(&amp;R)：</translation>
    </message>
    <message>
        <source>C&amp;orner:</source>
        <translation>開始位置(&amp;O)：</translation>
    </message>
    <message>
        <source>Or&amp;der:</source>
        <translation>順序(&amp;D)：</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>開始位置(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Split:</source>
        <translation>分割(&amp;S)：</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>From the edge</source>
        <translation>端から</translation>
    </message>
    <message>
        <source>From the centre</source>
        <translation>中央から</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>時計回り</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>反時計回り</translation>
    </message>
    <message>
        <source>Both ways</source>
        <translation>両方向</translation>
    </message>
    <message>
        <source>Row by row</source>
        <translation>行ごと</translation>
    </message>
    <message>
        <source>Column by column</source>
        <translation>列ごと</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>うずまき</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Left and right</source>
        <translation>左右</translation>
    </message>
    <message>
        <source>Top and bottom</source>
        <translation>上下</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>4分割</translation>
    </message>
    <message>
        <source>&amp;Matte:</source>
        <translation>マット(&amp;M)：</translation>
    </message>
</context>
</TS>

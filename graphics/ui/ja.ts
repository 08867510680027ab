<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ChromaKeyDialog</name>
    <message>
        <source>Click the color to be taken out.</source>
        <translation>抜きたい色をクリックしてください。</translation>
    </message>
    <message>
        <source>Chroma Key</source>
        <translation>クロマキー</translation>
    </message>
    <message>
        <source>Color &amp;range:</source>
        <translation>色の範囲(&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Brightness range:</source>
        <translation>明るさの範囲(&amp;B):</translation>
    </message>
    <message>
        <source>C&amp;lean-up:</source>
        <translation>抜きの強さ(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;Spill range:</source>
        <translation>色かぶりの範囲(&amp;S):</translation>
    </message>
    <message>
        <source>Spill re&amp;moval:</source>
        <translation>色かぶりの除去(&amp;M):</translation>
    </message>
    <message>
        <source>K&amp;ey color:</source>
        <translation>キーカラー(&amp;E):</translation>
    </message>
</context>
<context>
    <name>FadeDialog</name>
    <message>
        <source>Fade In</source>
        <translation>フェードイン</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>フェードアウト</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>一定</translation>
    </message>
    <message>
        <source>Gentle at both ends</source>
        <translation>始めと終わりをなめらかに</translation>
    </message>
    <message>
        <source>Linger while faint</source>
        <translation>薄い間をゆっくり</translation>
    </message>
    <message>
        <source>Linger while strong</source>
        <translation>濃い間をゆっくり</translation>
    </message>
    <message>
        <source>&amp;Pace:</source>
        <translation>変化のしかた(&amp;P):</translation>
    </message>
</context>
<context>
    <name>LuminanceKeyDialog</name>
    <message>
        <source>Click the brightness to be taken out.</source>
        <translation>抜きたい明るさの部分をクリックしてください。</translation>
    </message>
    <message>
        <source>Luminance Key</source>
        <translation>ルミナンスキー</translation>
    </message>
    <message>
        <source>&amp;Low:</source>
        <translation>下限(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;High:</source>
        <translation>上限(&amp;H):</translation>
    </message>
    <message>
        <source>&amp;Softness:</source>
        <translation>ぼかし(&amp;S):</translation>
    </message>
</context>
<context>
    <name>TitleMotion</name>
    <message>
        <source>The title fades in or out.</source>
        <translation>タイトルが徐々に現れる、または消えます。</translation>
    </message>
    <message>
        <source>The title appears or disappears at once.</source>
        <translation>タイトルが瞬時に現れる、または消えます。</translation>
    </message>
</context>
<context>
    <name>vindral::KeyDialog</name>
    <message>
        <source>Show the &amp;key</source>
        <translation>キーを表示(&amp;K)</translation>
    </message>
    <message>
        <source>There is no preview during playback.</source>
        <translation>再生中はプレビューを表示できません。</translation>
    </message>
    <message>
        <source>Frame of the clip</source>
        <translation>クリップ内のフレーム</translation>
    </message>
</context>
<context>
    <name>vindral::ScopeWindow</name>
    <message>
        <source>Waveform</source>
        <translation>ウェーブフォーム</translation>
    </message>
    <message>
        <source>Vectorscope</source>
        <translation>ベクトルスコープ</translation>
    </message>
    <message>
        <source>No signal</source>
        <translation>信号なし</translation>
    </message>
</context>
</TS>

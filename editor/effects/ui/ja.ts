<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>TitleImage</name>
    <message>
        <source>Images (%1)</source>
        <translation>画像 (%1)</translation>
    </message>
</context>
<context>
    <name>vindral::OkCancel</name>
    <message>
        <source>Cancel</source>
        <translation>ｷｬﾝｾﾙ</translation>
    </message>
</context>
<context>
    <name>vindral::CAudioFilterDlg</name>
    <message>
        <source>Audio Filter</source>
        <translation>オーディオフィルタ</translation>
    </message>
    <message>
        <source>&amp;Filter List</source>
        <translation>使用可能なフィルタ(&amp;F)</translation>
    </message>
    <message>
        <source>Us&amp;ed Filter</source>
        <translation>設定されているフィルタ(&amp;E)</translation>
    </message>
</context>
<context>
    <name>vindral::CTextAttributePage</name>
    <message>
        <source>&amp;Font face</source>
        <translation>フォント(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>サイズ(&amp;S)</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>文字揃え</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>太字(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>斜体(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Fill square</source>
        <translation>四角で塗りつぶす(&amp;Q)</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>内側</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>外側</translation>
    </message>
    <message>
        <source>Emboss</source>
        <translation>エンボス</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルタ</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>エッジ</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>光源</translation>
    </message>
    <message>
        <source>Projection</source>
        <translation>投影</translation>
    </message>
    <message>
        <source>Slant</source>
        <translation>傾斜</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>遠近</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>影</translation>
    </message>
    <message>
        <source>Source H</source>
        <translation>元の高さ</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>傾き</translation>
    </message>
    <message>
        <source>Shadow H</source>
        <translation>影の高さ</translation>
    </message>
    <message>
        <source>Dist.</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>vindral::CTextColors</name>
    <message>
        <source>Body</source>
        <translation>本体</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>エッジ</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>影</translation>
    </message>
    <message>
        <source>Colors:</source>
        <translation>色数:</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>ハード</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>ソフト</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
</context>
<context>
    <name>vindral::CTextFxPage</name>
    <message>
        <source>In point:</source>
        <translation>イン点:</translation>
    </message>
    <message>
        <source>Set In point</source>
        <translation>イン点に設定</translation>
    </message>
    <message>
        <source>Loop play</source>
        <translation>ループ再生</translation>
    </message>
    <message>
        <source>Hold:</source>
        <translation>静止時間:</translation>
    </message>
    <message>
        <source>Total time</source>
        <translation>合計時間</translation>
    </message>
    <message>
        <source>In motion</source>
        <translation>インモーション</translation>
    </message>
    <message>
        <source>Out motion</source>
        <translation>アウトモーション</translation>
    </message>
    <message>
        <source>Config.</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>モーション:</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>時間 :</translation>
    </message>
    <message>
        <source>Start in motion</source>
        <translation>ここでイン開始</translation>
    </message>
    <message>
        <source>Go in start</source>
        <translation>イン開始へ移動</translation>
    </message>
    <message>
        <source>End in motion</source>
        <translation>ここでイン終了</translation>
    </message>
    <message>
        <source>Go in end</source>
        <translation>イン終了へ移動</translation>
    </message>
    <message>
        <source>Start out motion</source>
        <translation>ここでアウト開始</translation>
    </message>
    <message>
        <source>Go out start</source>
        <translation>アウト開始へ移動</translation>
    </message>
    <message>
        <source>End out motion</source>
        <translation>ここでアウト終了</translation>
    </message>
    <message>
        <source>Go out end</source>
        <translation>アウト終了へ移動</translation>
    </message>
</context>
<context>
    <name>vindral::CTextSetting</name>
    <message>
        <source>Attributes</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>モーション</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
</context>
<context>
    <name>vindral::CTransitionDlg</name>
    <message>
        <source>&amp;Config.</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>トランジションの設定</translation>
    </message>
    <message>
        <source>&amp;Types:</source>
        <translation>種類(&amp;T) :</translation>
    </message>
    <message>
        <source>Duration :</source>
        <translation>時間 :</translation>
    </message>
</context>
<context>
    <name>vindral::CVideoFilterDlg</name>
    <message>
        <source>&amp;Filter list</source>
        <translation>使用可能なフィルタ(&amp;F)</translation>
    </message>
    <message>
        <source>Us&amp;ed filter</source>
        <translation>設定されているフィルタ(&amp;E)</translation>
    </message>
    <message>
        <source>Video Filter</source>
        <translation>ビデオフィルタ</translation>
    </message>
    <message>
        <source>Save(&amp;H)</source>
        <translation>保存(&amp;H)</translation>
    </message>
    <message>
        <source>Load(&amp;Y)</source>
        <translation>読込(&amp;Y)</translation>
    </message>
    <message>
        <source>Filter Data File (*.fdf)</source>
        <translation>Filter Data File (*.fdf)</translation>
    </message>
    <message>
        <source>Filter  Data File (*.fdf)</source>
        <translation>Filter  Data File (*.fdf)</translation>
    </message>
    <message>
        <source>This File is not Data File</source>
        <translation>データファイルではありません。</translation>
    </message>
    <message>
        <source>Apply this settings?</source>
        <translation>この設定を適用しますか？</translation>
    </message>
</context>
<context>
    <name>vindral::EffectSwitches</name>
    <message>
        <source>Effect</source>
        <translation>エフェクト</translation>
    </message>
    <message>
        <source>&amp;Video background</source>
        <translation>映像を背景にする(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Luminance key</source>
        <translation>&amp;Luminance key</translation>
    </message>
    <message>
        <source>Setup(&amp;1)</source>
        <translation>Setup(&amp;1)</translation>
    </message>
    <message>
        <source>&amp;Chromakey</source>
        <translation>&amp;Chromakey</translation>
    </message>
    <message>
        <source>Setup(&amp;2)</source>
        <translation>Setup(&amp;2)</translation>
    </message>
    <message>
        <source>&amp;P in P</source>
        <translation>&amp;P in P</translation>
    </message>
    <message>
        <source>Setup(&amp;3)</source>
        <translation>Setup(&amp;3)</translation>
    </message>
    <message>
        <source>&amp;Background colour</source>
        <translation>背景色(&amp;B)</translation>
    </message>
</context>
<context>
    <name>vindral::ElementPanel</name>
    <message>
        <source>&amp;Text</source>
        <translation>テキスト(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>画像(&amp;I)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Del.</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>プレビュー(&amp;P)</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>前面へ</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>背面へ</translation>
    </message>
    <message>
        <source>Center (V)</source>
        <translation>上下中央</translation>
    </message>
    <message>
        <source>Center (H)</source>
        <translation>左右中央</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>映像</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>&amp;Guide Line</source>
        <translation>ガイドライン(&amp;G)</translation>
    </message>
    <message>
        <source>Title Back</source>
        <translation>入力欄の背景</translation>
    </message>
</context>
<context>
    <name>vindral::FilterListPanel</name>
    <message>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>↑(&amp;U)</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <translation>↓(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
</context>
</TS>

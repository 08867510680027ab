<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>vindral::CObjectCanvas</name>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>ｺﾋﾟｰ(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Se&amp;lect All</source>
        <translation>すべて選択(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Invert</source>
        <translation>選択の切り替え( &amp;I )</translation>
    </message>
    <message>
        <source>T&amp;ool</source>
        <translation>ﾂｰﾙ(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>選択(&amp;S)</translation>
    </message>
</context>
<context>
    <name>vindral::CPipEdgePage</name>
    <message>
        <source>Edge</source>
        <translation>ｴｯｼﾞ</translation>
    </message>
    <message>
        <source>&amp;Enable Ctrl+E</source>
        <translation>有効(&amp;E) Ctrl+E</translation>
    </message>
    <message>
        <source> &amp;Width :</source>
        <translation>幅(&amp;W) :</translation>
    </message>
    <message>
        <source>&amp;Color :</source>
        <translation>色(&amp;C) :</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効/無効</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
</context>
<context>
    <name>vindral::CPipEffectPage</name>
    <message>
        <source>Effect</source>
        <translation>ｴﾌｪｸﾄ</translation>
    </message>
    <message>
        <source>&amp;Enable Ctrl+F</source>
        <translation>有効(&amp;E) Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;In :</source>
        <translation>ｲﾝ( &amp;I ) :</translation>
    </message>
    <message>
        <source>End I&amp;n Effect</source>
        <translation>ｲﾝ終了点(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Out :</source>
        <translation>ｱｳﾄ(&amp;O) :</translation>
    </message>
    <message>
        <source>Start O&amp;ut Effect</source>
        <translation>ｱｳﾄ開始点(&amp;U)</translation>
    </message>
    <message>
        <source>E&amp;ffect :</source>
        <translation>ｴﾌｪｸﾄ(&amp;F) :</translation>
    </message>
    <message>
        <source>Effe&amp;ct :</source>
        <translation>ｴﾌｪｸﾄ(&amp;C) :</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>ﾌﾚｰﾑ</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効/無効</translation>
    </message>
    <message>
        <source>In</source>
        <translation>ｲﾝ ｴﾌｪｸﾄ 有/無</translation>
    </message>
    <message>
        <source>In Duration</source>
        <translation>ｲﾝ ﾌﾚｰﾑ数</translation>
    </message>
    <message>
        <source>In Effect</source>
        <translation>ｲﾝ ｴﾌｪｸﾄ</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>ｱｳﾄ ｴﾌｪｸﾄ 有/無</translation>
    </message>
    <message>
        <source>Out Duration</source>
        <translation>ｱｳﾄ ﾌﾚｰﾑ数</translation>
    </message>
    <message>
        <source>Out Effect</source>
        <translation>ｱｳﾄ ｴﾌｪｸﾄ</translation>
    </message>
</context>
<context>
    <name>vindral::CPipLayoutPreview</name>
    <message>
        <source>&amp;10%</source>
        <translation>10%(&amp;1)</translation>
    </message>
    <message>
        <source>&amp;20%</source>
        <translation>20%(&amp;2)</translation>
    </message>
    <message>
        <source>25%</source>
        <translation>25%</translation>
    </message>
    <message>
        <source>&amp;30%</source>
        <translation>30%(&amp;3)</translation>
    </message>
    <message>
        <source>&amp;40%</source>
        <translation>40%(&amp;4)</translation>
    </message>
    <message>
        <source>&amp;50%</source>
        <translation>50%(&amp;5)</translation>
    </message>
    <message>
        <source>&amp;60%</source>
        <translation>60%(&amp;6)</translation>
    </message>
    <message>
        <source>&amp;70%</source>
        <translation>70%(&amp;7)</translation>
    </message>
    <message>
        <source>75%</source>
        <translation>75%</translation>
    </message>
    <message>
        <source>&amp;80%</source>
        <translation>80%(&amp;8)</translation>
    </message>
    <message>
        <source>&amp;90%</source>
        <translation>90%(&amp;9)</translation>
    </message>
    <message>
        <source>1&amp;00%</source>
        <translation>100%(&amp;0)</translation>
    </message>
    <message>
        <source>La&amp;yout</source>
        <translation>ﾚｲｱｳﾄ(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>大きさ(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation>中央配置(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>左寄せ(&amp;L)</translation>
    </message>
    <message>
        <source>Center &amp;Horz</source>
        <translation>左右中央(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>右寄せ(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>上寄せ(&amp;T)</translation>
    </message>
    <message>
        <source>Center &amp;Vert</source>
        <translation>上下中央(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>下寄せ(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>映像を表示(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Outline</source>
        <translation>ｱｳﾄﾗｲﾝの表示(&amp;O)</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Conditional</source>
        <translation>下の条件</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>選択されているとき</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定があるとき</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>先頭</translation>
    </message>
    <message>
        <source>End</source>
        <translation>末尾</translation>
    </message>
</context>
<context>
    <name>vindral::CPipMotionPage</name>
    <message>
        <source>Motion Keyframe</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Motion Keyframe</source>
        <comment>in a preset</comment>
        <translation>ﾓｰｼｮﾝ速度</translation>
    </message>
</context>
<context>
    <name>vindral::CPipPositionPage</name>
    <message>
        <source>Position, Size</source>
        <translation>位置, 大きさ</translation>
    </message>
    <message>
        <source>&amp;Fix Aspect</source>
        <translation>縦横比を固定(&amp;F)</translation>
    </message>
    <message>
        <source>T&amp;ransparent</source>
        <translation>透過(&amp;R)</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>&amp;Left :</source>
        <translation>左(&amp;L) :</translation>
    </message>
    <message>
        <source>&amp;Top :</source>
        <translation>上(&amp;T) :</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大きさ</translation>
    </message>
    <message>
        <source> &amp;Width :</source>
        <translation>幅(&amp;W) :</translation>
    </message>
    <message>
        <source>&amp;Height :</source>
        <translation>高さ(&amp;H) :</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>ﾊﾟｰｾﾝﾄ</translation>
    </message>
    <message>
        <source>Fix Aspect</source>
        <translation>縦横比補正 有/無</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透過 有/無</translation>
    </message>
    <message>
        <source>Transparent Ratio</source>
        <translation>透過率</translation>
    </message>
</context>
<context>
    <name>vindral::CPipPresetsDlg</name>
    <message>
        <source> &amp;Read only</source>
        <translation>削除を禁止する(&amp;R)</translation>
    </message>
    <message>
        <source>Presets</source>
        <comment>window title</comment>
        <translation>ﾌﾟﾘｾｯﾄ登録</translation>
    </message>
    <message>
        <source>New Settings</source>
        <translation>新しい設定</translation>
    </message>
    <message>
        <source>&amp;Contents :</source>
        <translation>登録する項目(&amp;C) :</translation>
    </message>
    <message>
        <source> &amp;Name :</source>
        <translation>設定名(&amp;N) :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ｷｬﾝｾﾙ</translation>
    </message>
    <message>
        <source>Save to &amp;default</source>
        <translation>ﾃﾞﾌｫﾙﾄとして 保存(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Import Presets</source>
        <translation>ﾌﾟﾘｾｯﾄを
取り込む( &amp;I )</translation>
    </message>
    <message>
        <source>There is room for only %1 presets. Delete one first.</source>
        <translation>登録できるﾌﾟﾘｾｯﾄは %1 個までです。先にどれかを削除してください。</translation>
    </message>
    <message>
        <source>A name cannot contain ] or =, start with [, ; or #, or start or end with a blank.</source>
        <translation>設定名に ] と = は使えません。先頭の [ ; # と、前後の空白も使えません。</translation>
    </message>
    <message>
        <source>The preset %1 could not be changed.</source>
        <translation>ﾌﾟﾘｾｯﾄ %1 を変更できませんでした。</translation>
    </message>
    <message>
        <source>%1 This presets already exists. Replace existing presets?</source>
        <translation>%1 は既に存在します。上書きしますか?</translation>
    </message>
    <message>
        <source>Type a name for the presets you want to save.</source>
        <translation>設定名を入力してください。</translation>
    </message>
    <message>
        <source>Setting Files (*.ini)</source>
        <translation>設定ﾌｧｲﾙ (*.ini)</translation>
    </message>
</context>
<context>
    <name>vindral::CPipSetupDlg</name>
    <message>
        <source>Picture in Picture</source>
        <translation>ﾋﾟｸﾁｬｰ ｲﾝ ﾋﾟｸﾁｬｰ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ｷｬﾝｾﾙ</translation>
    </message>
    <message>
        <source>R&amp;everse</source>
        <translation>ﾘﾊﾞｰｽ(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Quality</source>
        <translation>高画質(&amp;Q)</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>ﾌﾟﾘｾｯﾄ ﾒﾓﾘ</translation>
    </message>
    <message>
        <source> Lo&amp;ad</source>
        <translation> 呼出(&amp;A)</translation>
    </message>
    <message>
        <source> &amp;Save...</source>
        <translation> 登録(&amp;S)...</translation>
    </message>
    <message>
        <source> &amp;Delete</source>
        <translation> 削除(&amp;D)</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1 ?</source>
        <translation>%1 を削除してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>vindral::CPipShadowPage</name>
    <message>
        <source>Shadow</source>
        <translation>ｼｬﾄﾞｳ</translation>
    </message>
    <message>
        <source>&amp;Enable Ctrl+S</source>
        <translation>有効(&amp;E) Ctrl+S</translation>
    </message>
    <message>
        <source>T&amp;ransparent</source>
        <translation>透過(&amp;R)</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>&amp;Left :</source>
        <translation>左(&amp;L) :</translation>
    </message>
    <message>
        <source>&amp;Top :</source>
        <translation>上(&amp;T) :</translation>
    </message>
    <message>
        <source>&amp;Color :</source>
        <translation>色(&amp;C) :</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>ﾊﾟｰｾﾝﾄ</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効/無効</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透過 有/無</translation>
    </message>
    <message>
        <source>Transparent Ratio</source>
        <translation>透過率</translation>
    </message>
</context>
<context>
    <name>vindral::CPipSpeedGraph</name>
    <message>
        <source>&amp;Speed</source>
        <translation>速度(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Linear</source>
        <translation>等速(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Accelerate</source>
        <translation>加速(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Decelerate</source>
        <translation>減速(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;ettings</source>
        <translation>設定(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Zoom Both</source>
        <translation>縦横比を保持し拡大表示(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Motion Level</source>
        <translation>ﾓｰｼｮﾝ ﾚﾍﾞﾙを表示(&amp;M)</translation>
    </message>
</context>
<context>
    <name>vindral::PlaybackCtrl</name>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>前のﾌﾚｰﾑ</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>次のﾌﾚｰﾑ</translation>
    </message>
</context>
</TS>

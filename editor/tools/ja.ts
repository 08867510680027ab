<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>vindral::CCaptureDlg</name>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>Stop &amp;at:</source>
        <translation>長さで停止(&amp;A):</translation>
    </message>
    <message>
        <source>Ends the capture when a clip has reached this length.</source>
        <translation>クリップがこの長さに達したらキャプチャを終了します。</translation>
    </message>
</context>
<context>
    <name>vindral::CCaptureProgressDlg</name>
    <message>
        <source>Seamless Capture</source>
        <translation>シームレスキャプチャ</translation>
    </message>
    <message>
        <source>Batch Capture</source>
        <translation>バッチキャプチャ</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>進行状況:</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>スキップ(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <translation>%1 / %2: %3</translation>
    </message>
</context>
<context>
    <name>vindral::CSaveClipDlg</name>
    <message>
        <source>Save clip</source>
        <translation>クリップの保存</translation>
    </message>
    <message>
        <source>From :</source>
        <translation>保存元 :</translation>
    </message>
    <message>
        <source>in :</source>
        <translation>イン :</translation>
    </message>
    <message>
        <source>out :</source>
        <translation>アウト :</translation>
    </message>
    <message>
        <source>duration :</source>
        <translation>デュレーション :</translation>
    </message>
    <message>
        <source>To :</source>
        <translation>保存先 :</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>状況 :</translation>
    </message>
</context>
<context>
    <name>vindral::CaptureFiles</name>
    <message>
        <source>and %1 more</source>
        <translation>ほか %1 個</translation>
    </message>
    <message>
        <source>The capture may replace these files:

%1

Capture all the same?</source>
        <translation>キャプチャによって次のファイルが上書きされることがあります。

%1

キャプチャしますか？</translation>
    </message>
</context>
<context>
    <name>vindral::CaptureJobDialog</name>
    <message>
        <source>File:</source>
        <translation>ファイル:</translation>
    </message>
    <message>
        <source>Deck:</source>
        <translation>デッキ:</translation>
    </message>
    <message>
        <source>Captured:</source>
        <translation>キャプチャ済み:</translation>
    </message>
    <message>
        <source>The frames that wait for the disk. The capture stops when this is full.</source>
        <translation>ディスクへの書き込みを待っているフレームです。いっぱいになるとキャプチャは停止します。</translation>
    </message>
    <message>
        <source>Buffer:</source>
        <translation>バッファー:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>The tape runs on, but its frames are left out.</source>
        <translation>テープは走行を続けますが、フレームは保存されません。</translation>
    </message>
    <message>
        <source>%1   Paused</source>
        <translation>%1   一時停止中</translation>
    </message>
    <message>
        <source>Waiting for the first frame...</source>
        <translation>最初のフレームを待っています...</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>再開(&amp;R)</translation>
    </message>
</context>
<context>
    <name>vindral::CaptureListDialog</name>
    <message>
        <source>&amp;Seamless: one file after the other, from where the tape stands</source>
        <translation>シームレス: テープの現在位置から続けてキャプチャ(&amp;S)</translation>
    </message>
    <message>
        <source>Capture list</source>
        <translation>キャプチャリスト</translation>
    </message>
    <message>
        <source>&amp;Batch: each file from its IN to its OUT</source>
        <translation>バッチ: ファイルごとに IN から OUT までキャプチャ(&amp;B)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>IN</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>OUT</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>フォルダー(&amp;F):</translation>
    </message>
    <message>
        <source>Br&amp;owse...</source>
        <translation>参照(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Add line</source>
        <translation>行を追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove line</source>
        <translation>行を削除(&amp;R)</translation>
    </message>
    <message>
        <source>Ca&amp;pture</source>
        <translation>キャプチャ(&amp;P)</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>フォルダーがありません。</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
</context>
<context>
    <name>vindral::CaptureListReader</name>
    <message>
        <source>Give the file a name, without a folder.</source>
        <translation>フォルダーを含まないファイル名を入力してください。</translation>
    </message>
    <message>
        <source>An earlier line has the same file.</source>
        <translation>前の行と同じファイルです。</translation>
    </message>
    <message>
        <source>Type a time code, such as 00:01:30:00.</source>
        <translation>00:01:30:00 のようにタイムコードを入力してください。</translation>
    </message>
    <message>
        <source>OUT must not be before IN.</source>
        <translation>OUT が IN より前になっています。</translation>
    </message>
    <message>
        <source>Type a length, such as 00:00:30:00.</source>
        <translation>00:00:30:00 のように長さを入力してください。</translation>
    </message>
</context>
<context>
    <name>vindral::CueDialog</name>
    <message>
        <source>Cue</source>
        <translation>頭出し</translation>
    </message>
    <message>
        <source>Wind the tape &amp;to:</source>
        <translation>頭出しする位置(&amp;T):</translation>
    </message>
</context>
<context>
    <name>vindral::DeckReading</name>
    <message>
        <source>NO TAPE</source>
        <translation>テープなし</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>FAST FORWARD</source>
        <translation>早送り</translation>
    </message>
    <message>
        <source>REWIND</source>
        <translation>巻き戻し</translation>
    </message>
    <message>
        <source>RECORD</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>RECORD PAUSE</source>
        <translation>録画一時停止</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>REVERSE</source>
        <translation>逆再生</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>スロー</translation>
    </message>
    <message>
        <source>SLOW REVERSE</source>
        <translation>逆スロー</translation>
    </message>
    <message>
        <source>SEARCH</source>
        <translation>サーチ</translation>
    </message>
    <message>
        <source>SEARCH BACK</source>
        <translation>逆サーチ</translation>
    </message>
</context>
<context>
    <name>vindral::RenderCommands</name>
    <message>
        <source>Exporting %1</source>
        <translation>%1 をエクスポートしています</translation>
    </message>
    <message>
        <source>Rendering effects</source>
        <translation>エフェクトをレンダリングしています</translation>
    </message>
    <message>
        <source>Rendering transitions</source>
        <translation>トランジションをレンダリングしています</translation>
    </message>
    <message>
        <source>Rendering the transition</source>
        <translation>トランジションをレンダリングしています</translation>
    </message>
</context>
</TS>

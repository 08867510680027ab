<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>vindral::ApplicationCommands</name>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <translation>設定(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;About Vindral</source>
        <translation>Vindral について(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>外観(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>ダーク(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>ライト(&amp;L)</translation>
    </message>
    <message>
        <source>Like the des&amp;ktop</source>
        <translation>デスクトップに合わせる(&amp;K)</translation>
    </message>
    <message>
        <source>The video standard and the preview&apos;s resolution change when Vindral is next started.</source>
        <translation>ビデオ方式とプレビューの解像度は、次に Vindral を起動したときに変わります。</translation>
    </message>
    <message>
        <source>About Vindral</source>
        <translation>Vindral について</translation>
    </message>
</context>
<context>
    <name>vindral::CCutdeckApp</name>
    <message>
        <source>Captures, edits and records DV video.</source>
        <translation>DV ビデオの取り込み、編集、テープへの録画を行います。</translation>
    </message>
    <message>
        <source>A project, AVI, WAV or image file.</source>
        <translation>プロジェクト、AVI、WAV または画像のファイル。</translation>
    </message>
</context>
<context>
    <name>vindral::CCutdeckDoc</name>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>This project has been saved by another program since it was opened here.
Save over it, and lose what was saved there?</source>
        <translation>このプロジェクトは、ここで開いた後に別のプログラムで保存されています。
上書きして、そちらで保存された内容を失いますか？</translation>
    </message>
</context>
<context>
    <name>vindral::CCutdeckView</name>
    <message>
        <source>Length of the timeline</source>
        <translation>タイムラインの長さ</translation>
    </message>
</context>
<context>
    <name>vindral::CPreviewWnd</name>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
</context>
<context>
    <name>vindral::CaptureCommands</name>
    <message>
        <source>&amp;Capture...</source>
        <translation>キャプチャ(&amp;C)...</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>Capture clips from the tape</source>
        <translation>テープからクリップをキャプチャ</translation>
    </message>
    <message>
        <source>Capture from a &amp;list...</source>
        <translation>リストからキャプチャ(&amp;L)...</translation>
    </message>
    <message>
        <source>Capture o&amp;ptions</source>
        <translation>キャプチャのオプション(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Keep all scenes in one file</source>
        <translation>シーンごとにファイルを分けない(&amp;K)</translation>
    </message>
    <message>
        <source>Write a &amp;WAV file too</source>
        <translation>WAV ファイルも作成する(&amp;W)</translation>
    </message>
    <message>
        <source>Capture as &amp;reference AVI</source>
        <translation>参照 AVI でキャプチャ(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Video only</source>
        <translation>映像のみ(&amp;V)</translation>
    </message>
    <message>
        <source>The tape is blank. Choose another in the Tape menu.</source>
        <translation>テープに何も記録されていません。テープメニューで別のテープを選んでください。</translation>
    </message>
    <message>
        <source>Clips captured: %1</source>
        <translation>キャプチャしたクリップ: %1</translation>
    </message>
    <message>
        <source>DV AVI file</source>
        <translation>DV AVI ファイル</translation>
    </message>
    <message>
        <source>Capture to</source>
        <translation>キャプチャの保存先</translation>
    </message>
</context>
<context>
    <name>vindral::DeckCommands</name>
    <message>
        <source>Length of the tape</source>
        <translation>テープの長さ</translation>
    </message>
    <message>
        <source>&amp;Deck</source>
        <translation>デッキ(&amp;D)</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>デッキ</translation>
    </message>
    <message>
        <source>Show the deck in place of the timeline</source>
        <translation>タイムラインの代わりにデッキの映像を表示</translation>
    </message>
    <message>
        <source>Deck c&amp;ontrol</source>
        <translation>デッキ操作(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Play / Pause</source>
        <translation>再生／一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>Pre&amp;vious frame</source>
        <translation>前のフレーム(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Next frame</source>
        <translation>次のフレーム(&amp;N)</translation>
    </message>
    <message>
        <source>Wind to s&amp;tart</source>
        <translation>先頭まで巻き戻す(&amp;T)</translation>
    </message>
    <message>
        <source>Wind to &amp;end</source>
        <translation>末尾まで早送り(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Rewind</source>
        <translation>巻き戻し(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Fast forward</source>
        <translation>早送り(&amp;F)</translation>
    </message>
    <message>
        <source>Shuttle &amp;backward</source>
        <translation>逆方向にシャトル(&amp;B)</translation>
    </message>
    <message>
        <source>Shuttle f&amp;orward</source>
        <translation>順方向にシャトル(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cue...</source>
        <translation>頭出し(&amp;C)...</translation>
    </message>
    <message>
        <source>Deck: %1</source>
        <translation>デッキ: %1</translation>
    </message>
    <message>
        <source>Winding the tape to %1</source>
        <translation>%1 を頭出ししています</translation>
    </message>
    <message>
        <source>The tape has no frame with the time code %1.</source>
        <translation>タイムコード %1 のフレームはテープにありません。</translation>
    </message>
</context>
<context>
    <name>vindral::DisplayCommands</name>
    <message>
        <source>Full &amp;Preview size</source>
        <translation>プレビューを標準サイズに(&amp;P)</translation>
    </message>
    <message>
        <source>Show t&amp;imecode on video</source>
        <translation>映像にタイムコードを表示(&amp;I)</translation>
    </message>
    <message>
        <source>Show fiel&amp;d on video</source>
        <translation>映像にフィールドを表示(&amp;D)</translation>
    </message>
    <message>
        <source>Show so&amp;urce timecode</source>
        <translation>ソースのタイムコードを表示(&amp;U)</translation>
    </message>
    <message>
        <source>Stop Playback at frame drop</source>
        <translation>コマ落ちしたら再生を停止</translation>
    </message>
    <message>
        <source>Sound while s&amp;huttling</source>
        <translation>シャトル中も音を出す(&amp;H)</translation>
    </message>
    <message>
        <source>Live effects on the &amp;DV output</source>
        <translation>DV 出力にエフェクトをリアルタイムで反映(&amp;D)</translation>
    </message>
    <message>
        <source>Every frame (&amp;normal)</source>
        <translation>フルフレーム（通常&amp;N)</translation>
    </message>
    <message>
        <source>Frame s&amp;kip</source>
        <translation>フレームスキップ(&amp;K)</translation>
    </message>
</context>
<context>
    <name>vindral::DisplayKeeper</name>
    <message>
        <source>Playing video</source>
        <translation>ビデオを再生中</translation>
    </message>
</context>
<context>
    <name>vindral::EffectCommands</name>
    <message>
        <source>Video Filter</source>
        <translation>ビデオフィルタ</translation>
    </message>
    <message>
        <source>Audio Filter</source>
        <translation>オーディオフィルタ</translation>
    </message>
    <message>
        <source>Picture in Picture</source>
        <translation>ピクチャー・イン・ピクチャー</translation>
    </message>
    <message>
        <source>&amp;Default Transition...</source>
        <translation>既定のトランジション(&amp;D)...</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>トランジション</translation>
    </message>
    <message>
        <source>There is no room for that duration. The transition has %1 frames.</source>
        <translation>その長さにする余裕がありません。トランジションは %1 フレームです。</translation>
    </message>
</context>
<context>
    <name>vindral::Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Clip</source>
        <translation>クリップ(&amp;C)</translation>
    </message>
    <message>
        <source>Effect&amp;s</source>
        <translation>エフェクト(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Playback</source>
        <translation>再生(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Marks</source>
        <translation>マーク(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Tape</source>
        <translation>テープ(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Render</source>
        <translation>レンダリング(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>ツールバー</translation>
    </message>
</context>
<context>
    <name>vindral::OutputCommands</name>
    <message>
        <source>A file on that drive can hold only the first %1. Save those?</source>
        <translation>このドライブのファイルには先頭の %1 しか入りません。その範囲を保存しますか？</translation>
    </message>
    <message>
        <source>Save &amp;timeline as AVI...</source>
        <translation>タイムラインを AVI に保存(&amp;T)...</translation>
    </message>
    <message>
        <source>Save &amp;marked range as AVI...</source>
        <translation>マーク範囲を AVI に保存(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Export timeline...</source>
        <translation>タイムラインをエクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>E&amp;xport marked range...</source>
        <translation>マーク範囲をエクスポート(&amp;X)...</translation>
    </message>
    <message>
        <source>&amp;Grab frame...</source>
        <translation>フレームを静止画に保存(&amp;G)...</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>レンダリング</translation>
    </message>
    <message>
        <source>Render &amp;all effects</source>
        <translation>すべてのエフェクトをレンダリング(&amp;A)</translation>
    </message>
    <message>
        <source>Render &amp;marked range</source>
        <translation>マーク範囲をレンダリング(&amp;M)</translation>
    </message>
    <message>
        <source>Render &amp;transitions</source>
        <translation>トランジションをレンダリング(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Delete renders</source>
        <translation>レンダリングファイルを削除(&amp;D)</translation>
    </message>
    <message>
        <source>Delete renders</source>
        <translation>レンダリングファイルの削除</translation>
    </message>
    <message>
        <source>DV AVI file</source>
        <translation>DV AVI ファイル</translation>
    </message>
    <message>
        <source>Reference AVI file</source>
        <translation>参照 AVI ファイル</translation>
    </message>
    <message>
        <source>Save as AVI</source>
        <translation>AVI に保存</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 を保存しました</translation>
    </message>
    <message>
        <source>The export is finished.</source>
        <translation>エクスポートが終わりました。</translation>
    </message>
    <message>
        <source>There is no picture to grab.</source>
        <translation>保存できる映像がありません。</translation>
    </message>
    <message>
        <source>Grab frame</source>
        <translation>フレームを静止画に保存</translation>
    </message>
    <message>
        <source>No export plug-in is installed.</source>
        <translation>エクスポートプラグインがインストールされていません。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
</context>
<context>
    <name>vindral::ProjectCommands</name>
    <message>
        <source>Vindral project</source>
        <translation>Vindral プロジェクト</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>プロジェクトを開く</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>最近使ったプロジェクト(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>上書き保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>プロジェクトの保存</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 はすでに存在します。置き換えますか？</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 を保存しました</translation>
    </message>
    <message>
        <source>Save the changes to &quot;%1&quot;?</source>
        <translation>「%1」への変更を保存しますか？</translation>
    </message>
</context>
<context>
    <name>vindral::ScopeCommands</name>
    <message>
        <source>&amp;Waveform</source>
        <translation>波形モニター(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Vectorscope</source>
        <translation>ベクトルスコープ(&amp;V)</translation>
    </message>
</context>
<context>
    <name>vindral::SettingsSheet</name>
    <message>
        <source>Edit Setting</source>
        <translation>編集設定</translation>
    </message>
    <message>
        <source>Default Settings</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>Video and Sound</source>
        <translation>映像と音声</translation>
    </message>
    <message>
        <source>Sync Recording</source>
        <translation>シンクロ録画</translation>
    </message>
    <message>
        <source>Temporary Folders</source>
        <translation>一時フォルダー</translation>
    </message>
    <message>
        <source>&amp;Transitions:</source>
        <translation>トランジション(&amp;T):</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Transitions fade the &amp;sound too</source>
        <translation>トランジションで音声もフェードする(&amp;S)</translation>
    </message>
    <message>
        <source>Fix total frames</source>
        <translation>全体の長さを固定する</translation>
    </message>
    <message>
        <source>Frames to make up:</source>
        <translation>フレームを補うクリップ:</translation>
    </message>
    <message>
        <source>From A</source>
        <translation>A 側</translation>
    </message>
    <message>
        <source>To B</source>
        <translation>B 側</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>両方</translation>
    </message>
    <message>
        <source>Stills and &amp;colour clips:</source>
        <translation>静止画とカラークリップ(&amp;C):</translation>
    </message>
    <message>
        <source>T&amp;itles:</source>
        <translation>タイトル(&amp;I):</translation>
    </message>
    <message>
        <source>&amp;Ripple moves:</source>
        <translation>リップルで動かすもの(&amp;R):</translation>
    </message>
    <message>
        <source>What starts after the edit</source>
        <translation>編集点より後に始まるもの</translation>
    </message>
    <message>
        <source>What ends after the edit</source>
        <translation>編集点より後に終わるもの</translation>
    </message>
    <message>
        <source>Timeline &amp;begins at:</source>
        <translation>開始タイムコード(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;Undo steps:</source>
        <translation>元に戻せる回数(&amp;U):</translation>
    </message>
    <message>
        <source>Video &amp;standard:</source>
        <translation>ビデオ方式(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Drop-frame time code (NTSC)</source>
        <translation>ドロップフレームタイムコード（NTSC）(&amp;D)</translation>
    </message>
    <message>
        <source>Edit and record in &amp;16:9</source>
        <translation>16:9 で編集、録画する(&amp;1)</translation>
    </message>
    <message>
        <source>&amp;Audio rate:</source>
        <translation>オーディオ形式(&amp;A):</translation>
    </message>
    <message>
        <source>48 kHz, 16 bits</source>
        <translation>48 kHz、16 ビット</translation>
    </message>
    <message>
        <source>44.1 kHz, 16 bits</source>
        <translation>44.1 kHz、16 ビット</translation>
    </message>
    <message>
        <source>32 kHz, 16 bits</source>
        <translation>32 kHz、16 ビット</translation>
    </message>
    <message>
        <source>32 kHz, 12 bits</source>
        <translation>32 kHz、12 ビット</translation>
    </message>
    <message>
        <source>A &amp;paused picture shows:</source>
        <translation>一時停止中の映像(&amp;P):</translation>
    </message>
    <message>
        <source>The whole frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>The first field</source>
        <translation>第 1 フィールド</translation>
    </message>
    <message>
        <source>The second field</source>
        <translation>第 2 フィールド</translation>
    </message>
    <message>
        <source>Preview at &amp;full resolution</source>
        <translation>プレビューをフル解像度にする(&amp;F)</translation>
    </message>
    <message>
        <source>A deck takes some frames to follow a command. These allow for that, so that a recording begins and ends on its frame.</source>
        <translation>デッキがコマンドに応じるまでには数フレームかかります。録画が正しいフレームで始まり、終わるように補正します。</translation>
    </message>
    <message>
        <source>From record to the &amp;first frame:</source>
        <translation>録画開始から先頭フレームまで(&amp;F):</translation>
    </message>
    <message>
        <source>From the &amp;last frame to pause:</source>
        <translation>最終フレームから一時停止まで(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;Step before record pause:</source>
        <translation>録画一時停止の前のコマ送り(&amp;S):</translation>
    </message>
</context>
<context>
    <name>vindral::SourceWatch</name>
    <message>
        <source>Reload changed files</source>
        <translation>変更されたファイルの再読み込み</translation>
    </message>
</context>
<context>
    <name>vindral::TapeCommands</name>
    <message>
        <source>Raw DV tape</source>
        <translation>DV テープファイル</translation>
    </message>
    <message>
        <source>&amp;Record timeline to tape</source>
        <translation>タイムラインをテープに録画(&amp;R)</translation>
    </message>
    <message>
        <source>Record &amp;marked range to tape</source>
        <translation>マーク範囲をテープに録画(&amp;M)</translation>
    </message>
    <message>
        <source>Choose tape</source>
        <translation>テープの選択</translation>
    </message>
    <message>
        <source>Choose &amp;tape file...</source>
        <translation>テープファイルを選択(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;New blank tape...</source>
        <translation>新しい空のテープ(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Sample tape</source>
        <translation>サンプルテープ(&amp;S)</translation>
    </message>
    <message>
        <source>The deck has the sample tape, since %1 can&apos;t be used.</source>
        <translation>%1 は使用できないため、デッキにはサンプルテープが入っています。</translation>
    </message>
    <message>
        <source>New blank tape</source>
        <translation>新しい空のテープ</translation>
    </message>
    <message>
        <source>Sample tape</source>
        <translation>サンプルテープ</translation>
    </message>
    <message>
        <source>The tape in the deck</source>
        <translation>デッキに入っているテープ</translation>
    </message>
    <message>
        <source>The tape in the deck is protected. Record onto a new blank tape?</source>
        <translation>デッキのテープは録画禁止です。新しい空のテープに録画しますか？</translation>
    </message>
    <message>
        <source>%1 already holds video, %2 long. The recording begins where the tape stands, and erases what is there.

Record all the same?</source>
        <translation>%1 には長さ %2 の映像が記録されています。録画はテープの現在位置から始まり、そこにある映像を消去します。

録画しますか？</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>レンダリング</translation>
    </message>
    <message>
        <source>Recording to tape</source>
        <translation>テープに録画しています</translation>
    </message>
    <message>
        <source>The recording was stopped.</source>
        <translation>録画を中止しました。</translation>
    </message>
    <message>
        <source>Recorded to %1</source>
        <translation>%1 に録画しました</translation>
    </message>
    <message>
        <source>The recording broke off, and the tape does not hold all of it.</source>
        <translation>録画が中断されました。テープには一部しか記録されていません。</translation>
    </message>
</context>
<context>
    <name>vindral::TempFoldersPage</name>
    <message>
        <source>Renders go to the first of these folders that has room, and otherwise to %1.</source>
        <translation>レンダリングファイルは、空きのある最初のフォルダーに作られます。どれにも空きがなければ %1 を使います。</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>追加(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>上へ(&amp;U)</translation>
    </message>
    <message>
        <source>Temporary folder</source>
        <translation>一時フォルダー</translation>
    </message>
    <message>
        <source>%1  (%2 free)</source>
        <translation>%1 （空き %2）</translation>
    </message>
</context>
<context>
    <name>vindral::TitleCommands</name>
    <message>
        <source>Edit Title</source>
        <translation>タイトルの編集</translation>
    </message>
    <message>
        <source>Add Title</source>
        <translation>タイトルの追加</translation>
    </message>
</context>
<context>
    <name>vindral::TransportBar</name>
    <message>
        <source>Position</source>
        <translation>現在位置</translation>
    </message>
    <message>
        <source>Shuttle: drag to play faster, slower or backwards</source>
        <translation>シャトル：ドラッグで再生の速さと向きを変えます</translation>
    </message>
</context>
<context>
    <name>vindral::TransportCommands</name>
    <message>
        <source>&amp;Play / Pause</source>
        <translation>再生／一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>Play &amp;marked range</source>
        <translation>マーク範囲を再生(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Loop</source>
        <translation>ループ(&amp;L)</translation>
    </message>
    <message>
        <source>Pre&amp;vious frame</source>
        <translation>前のフレーム(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Next frame</source>
        <translation>次のフレーム(&amp;N)</translation>
    </message>
    <message>
        <source>Go to s&amp;tart</source>
        <translation>先頭へ(&amp;T)</translation>
    </message>
    <message>
        <source>Go to &amp;end</source>
        <translation>末尾へ(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Rewind</source>
        <translation>巻き戻し(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Fast forward</source>
        <translation>早送り(&amp;F)</translation>
    </message>
    <message>
        <source>Shuttle &amp;backward</source>
        <translation>逆方向にシャトル(&amp;B)</translation>
    </message>
    <message>
        <source>Shuttle f&amp;orward</source>
        <translation>順方向にシャトル(&amp;O)</translation>
    </message>
</context>
<context>
    <name>vindral::UnattendedExit</name>
    <message>
        <source>The unsaved edits are in %1</source>
        <translation>未保存の編集内容を %1 に保存しました</translation>
    </message>
</context>
<context>
    <name>vindral::VoiceOverCommand</name>
    <message>
        <source>&amp;Voice over</source>
        <translation>ボイスオーバー(&amp;V)</translation>
    </message>
    <message>
        <source>Recorded %1</source>
        <translation>%1 に録音しました</translation>
    </message>
    <message>
        <source>The recording is not on the timeline, but its file was kept.</source>
        <translation>録音はタイムラインに置かれませんでしたが、ファイルは残してあります。</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ClipDialogs</name>
    <message>
        <source>Duration</source>
        <translation>デュレーション</translation>
    </message>
    <message>
        <source>&amp;Duration:</source>
        <translation>デュレーション(&amp;D):</translation>
    </message>
    <message>
        <source>At most:</source>
        <translation>最大:</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>&amp;Speed:</source>
        <translation>速度(&amp;S):</translation>
    </message>
    <message>
        <source>Play &amp;backwards</source>
        <translation>逆方向に再生(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Keep the duration</source>
        <translation>デュレーションを変えない(&amp;K)</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>デュレーション:</translation>
    </message>
    <message>
        <source>At 0 % the clip holds its first frame.</source>
        <translation>0 % では最初のフレームで静止します。</translation>
    </message>
    <message>
        <source>Colour Clip</source>
        <translation>カラークリップ</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>色(&amp;C):</translation>
    </message>
    <message>
        <source>With a test &amp;tone</source>
        <translation>テストトーン付き(&amp;T)</translation>
    </message>
    <message>
        <source>Video, sound and images</source>
        <translation>ビデオ、音声、画像</translation>
    </message>
    <message>
        <source>DV AVI files</source>
        <translation>DV AVI ファイル</translation>
    </message>
    <message>
        <source>WAV files</source>
        <translation>WAV ファイル</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>ファイルの追加</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Or press Ctrl+I to choose them, or capture from the deck.</source>
        <translation>Ctrl+I でファイルを選ぶか、デッキからキャプチャすることもできます。</translation>
    </message>
    <message>
        <source>Drop DV AVI files, WAV files or images here to begin</source>
        <translation>DV AVI、WAV、画像ファイルをここにドロップして始めましょう</translation>
    </message>
</context>
<context>
    <name>ItemTexts</name>
    <message>
        <source>out of sync</source>
        <translation>同期ずれ</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>グループ %1</translation>
    </message>
    <message>
        <source>Main AV</source>
        <translation>メイン AV</translation>
    </message>
    <message>
        <source>Insert AV</source>
        <translation>インサート AV</translation>
    </message>
    <message>
        <source>Audio %1</source>
        <translation>オーディオ %1</translation>
    </message>
    <message>
        <source>Title %1</source>
        <translation>タイトル %1</translation>
    </message>
    <message>
        <source>Transitions</source>
        <translation>トランジション</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Source: %1 to %2</source>
        <translation>ソース: %1 ～ %2</translation>
    </message>
    <message>
        <source>Speed: %1 %</source>
        <translation>速度: %1 %</translation>
    </message>
    <message>
        <source>Linked, out of sync</source>
        <translation>リンクあり（同期ずれ）</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>リンクあり</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>開始: %1</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>デュレーション: %1</translation>
    </message>
    <message>
        <source>Lock or unlock this row. A locked row is neither edited nor rippled.</source>
        <translation>このトラックのロックを切り替えます。ロック中は編集もリップルもされません。</translation>
    </message>
    <message>
        <source>Switch this track on or off. While off it is neither played nor rippled.</source>
        <translation>このトラックのオンとオフを切り替えます。オフの間は再生もリップルもされません。</translation>
    </message>
    <message>
        <source>Titles</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Ex Audio</source>
        <translation>Ex オーディオ</translation>
    </message>
</context>
<context>
    <name>LevelTool</name>
    <message>
        <source>Level %1 %</source>
        <translation>レベル %1 %</translation>
    </message>
    <message>
        <source>Change Level</source>
        <translation>レベルの変更</translation>
    </message>
</context>
<context>
    <name>MoveTool</name>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>%1   Start %2</source>
        <translation>%1   開始 %2</translation>
    </message>
</context>
<context>
    <name>TrimTool</name>
    <message>
        <source>%1   Duration %2</source>
        <translation>%1   デュレーション %2</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>トリミング</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>長さの変更</translation>
    </message>
</context>
<context>
    <name>vindral::timeline::Commands</name>
    <message>
        <source>Add Files...</source>
        <translation>ファイルを追加...</translation>
    </message>
    <message>
        <source>Add Colour Clip...</source>
        <translation>カラークリップを追加...</translation>
    </message>
    <message>
        <source>Change Colour...</source>
        <translation>色を変更...</translation>
    </message>
    <message>
        <source>Speed...</source>
        <translation>速度...</translation>
    </message>
    <message>
        <source>Duration...</source>
        <translation>デュレーション...</translation>
    </message>
    <message>
        <source>Save Clip As...</source>
        <translation>クリップに名前を付けて保存...</translation>
    </message>
    <message>
        <source>Split Sound to Ex Audio</source>
        <translation>音声を Ex オーディオに分離</translation>
    </message>
    <message>
        <source>Split Left and Right Channels</source>
        <translation>左右のチャンネルを分離</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>リンク解除</translation>
    </message>
    <message>
        <source>Resync</source>
        <translation>再同期</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Reset Levels</source>
        <translation>レベルをリセット</translation>
    </message>
    <message>
        <source>Add Colour Clip</source>
        <translation>カラークリップの追加</translation>
    </message>
    <message>
        <source>Change Colour</source>
        <translation>色の変更</translation>
    </message>
    <message>
        <source>Change Speed</source>
        <translation>速度の変更</translation>
    </message>
    <message>
        <source>Change Duration</source>
        <translation>デュレーションの変更</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>元に戻す(&amp;U): %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>やり直し(&amp;R): %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete Without Ripple</source>
        <translation>リップルせずに削除</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ化</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>グループ解除</translation>
    </message>
    <message>
        <source>Ripple the Other Tracks</source>
        <translation>他のトラックをリップル</translation>
    </message>
    <message>
        <source>Fix total frames</source>
        <translation>全体の長さを固定</translation>
    </message>
    <message>
        <source>Snap to Edit Points</source>
        <translation>編集点にスナップ</translation>
    </message>
    <message>
        <source>Add Transition</source>
        <translation>トランジションを追加</translation>
    </message>
    <message>
        <source>Start Transition Here</source>
        <translation>ここからトランジションを開始</translation>
    </message>
    <message>
        <source>End Transition Here</source>
        <translation>ここでトランジションを終了</translation>
    </message>
    <message>
        <source>Add Transitions to All Cuts</source>
        <translation>すべてのカットにトランジションを追加</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>フェードイン</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>フェードアウト</translation>
    </message>
    <message>
        <source>Edit Transition...</source>
        <translation>トランジションを編集...</translation>
    </message>
    <message>
        <source>Add Title...</source>
        <translation>タイトルを追加...</translation>
    </message>
    <message>
        <source>Edit Title...</source>
        <translation>タイトルを編集...</translation>
    </message>
    <message>
        <source>Picture in Picture...</source>
        <translation>ピクチャー・イン・ピクチャー...</translation>
    </message>
    <message>
        <source>Key...</source>
        <translation>キー...</translation>
    </message>
    <message>
        <source>No title row is free at this frame.</source>
        <translation>この位置に空いているタイトルトラックがありません。</translation>
    </message>
    <message>
        <source>Mark IN</source>
        <translation>IN 点を設定</translation>
    </message>
    <message>
        <source>Mark OUT</source>
        <translation>OUT 点を設定</translation>
    </message>
    <message>
        <source>Mark the Selection</source>
        <translation>選択範囲をマーク</translation>
    </message>
    <message>
        <source>Clear Marks</source>
        <translation>マークを消去</translation>
    </message>
    <message>
        <source>Go to IN</source>
        <translation>IN 点へ移動</translation>
    </message>
    <message>
        <source>Go to OUT</source>
        <translation>OUT 点へ移動</translation>
    </message>
    <message>
        <source>Previous Edit Point</source>
        <translation>前の編集点</translation>
    </message>
    <message>
        <source>Next Edit Point</source>
        <translation>次の編集点</translation>
    </message>
    <message>
        <source>Previous Shot in the Clip</source>
        <translation>クリップ内の前のショット</translation>
    </message>
    <message>
        <source>Next Shot in the Clip</source>
        <translation>クリップ内の次のショット</translation>
    </message>
    <message>
        <source>Zoom (Ctrl and the wheel)</source>
        <translation>ズーム（Ctrl + ホイール）</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>全体を表示</translation>
    </message>
    <message>
        <source>Show thumbnails in timeline</source>
        <translation>タイムラインにサムネイルを表示</translation>
    </message>
    <message>
        <source>Title Motion...</source>
        <translation>タイトルのモーション...</translation>
    </message>
    <message>
        <source>Video Filter(&amp;1)...</source>
        <translation>ビデオフィルタ(&amp;1)...</translation>
    </message>
    <message>
        <source>Audio Filter(&amp;2)...</source>
        <translation>オーディオフィルタ(&amp;2)...</translation>
    </message>
    <message>
        <source>Copy Transition</source>
        <translation>トランジションをコピー</translation>
    </message>
    <message>
        <source>Render Transition</source>
        <translation>トランジションをレンダリング</translation>
    </message>
    <message>
        <source>Paste Transition</source>
        <translation>トランジションを貼り付け</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>プロパティ...</translation>
    </message>
</context>
<context>
    <name>vindral::timeline::Document</name>
    <message>
        <source>There is no room for that.</source>
        <translation>そのための空きがありません。</translation>
    </message>
    <message>
        <source>That would change a group. Ungroup it first.</source>
        <translation>グループが変更されてしまいます。先にグループを解除してください。</translation>
    </message>
    <message>
        <source>The title row is locked.</source>
        <translation>タイトルトラックがロックされています。</translation>
    </message>
    <message>
        <source>The play head is not inside the clip.</source>
        <translation>再生位置がクリップの途中にありません。</translation>
    </message>
    <message>
        <source>That cannot be done inside a transition.</source>
        <translation>トランジションの中では実行できません。</translation>
    </message>
    <message>
        <source>A transition needs a cut between two Main AV clips.</source>
        <translation>トランジションにはメイン AV のクリップ間のカットが必要です。</translation>
    </message>
    <message>
        <source>There are no spare frames for that.</source>
        <translation>そのための余分なフレームがありません。</translation>
    </message>
    <message>
        <source>That end of the clip has a transition already.</source>
        <translation>クリップのその端にはすでにトランジションがあります。</translation>
    </message>
    <message>
        <source>The clip has no sound to split off.</source>
        <translation>このクリップには分離できる音声がありません。</translation>
    </message>
    <message>
        <source>A group cannot divide an item or overlap another group.</source>
        <translation>グループは項目を分断したり、他のグループと重なったりできません。</translation>
    </message>
    <message>
        <source>The sound cannot be brought back into sync.</source>
        <translation>音声を再同期できません。</translation>
    </message>
    <message>
        <source>That would make sound clips overlap, or break up a group.</source>
        <translation>音声クリップが重なるか、グループが崩れてしまいます。</translation>
    </message>
    <message>
        <source>Changed Files</source>
        <translation>ファイルの変更</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>ファイルの追加</translation>
    </message>
</context>
<context>
    <name>vindral::timeline::MouseInput</name>
    <message>
        <source>Show all ten rows, or only those in use</source>
        <translation>10 トラックすべてと使用中のトラックのみの表示を切り替えます</translation>
    </message>
    <message>
        <source>Drag to change the level. Double-click to add a point.</source>
        <translation>ドラッグでレベルを変更、ダブルクリックでポイントを追加します。</translation>
    </message>
    <message>
        <source>Drag to move the point. Double-click to remove it.</source>
        <translation>ドラッグでポイントを移動、ダブルクリックで削除します。</translation>
    </message>
    <message>
        <source>Track Switch</source>
        <translation>トラックの切り替え</translation>
    </message>
    <message>
        <source>Remove Level Point</source>
        <translation>レベルポイントの削除</translation>
    </message>
    <message>
        <source>Add Level Point</source>
        <translation>レベルポイントの追加</translation>
    </message>
    <message>
        <source>Show Side</source>
        <translation>表示する側を切り替え</translation>
    </message>
</context>
<context>
    <name>vindral::timeline::CRecInfoPage</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>ファイル:</translation>
    </message>
    <message>
        <source>Frame:</source>
        <translation>フレーム:</translation>
    </message>
    <message>
        <source>Recording date:</source>
        <translation>撮影日:</translation>
    </message>
    <message>
        <source>Recording time:</source>
        <translation>撮影時刻:</translation>
    </message>
    <message>
        <source>Time code:</source>
        <translation>タイムコード:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>画面:</translation>
    </message>
    <message>
        <source>%1 Hz, %2 bits</source>
        <translation>%1 Hz、%2 ビット</translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation>音声:</translation>
    </message>
    <message>
        <source>Source file:</source>
        <translation>参照元ファイル:</translation>
    </message>
    <message>
        <source>Source frame:</source>
        <translation>参照元フレーム:</translation>
    </message>
</context>
<context>
    <name>vindral::timeline::ClipPropertySheet</name>
    <message>
        <source>Clip Properties - %1</source>
        <translation>クリップのプロパティ - %1</translation>
    </message>
    <message>
        <source>Rec Information</source>
        <translation>撮影情報</translation>
    </message>
    <message>
        <source>This clip has no recording information.</source>
        <translation>このクリップには撮影情報がありません。</translation>
    </message>
</context>
</TS>

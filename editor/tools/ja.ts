<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
    <name>vindral::RenderCommands</name>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>No export plug-in is installed.</source>
        <translation>エクスポートプラグインがインストールされていません。</translation>
    </message>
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
</context>
</TS>

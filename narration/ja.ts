<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>vindral::CVoiceRecordDlg</name>
    <message>
        <source>Voice Over Dialog</source>
        <translation>ﾅﾚｰｼｮﾝ収録</translation>
    </message>
    <message>
        <source>Line In</source>
        <translation>ﾗｲﾝｲﾝ</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>ﾏｲｸﾛﾌｫﾝ</translation>
    </message>
    <message>
        <source>A sound device does not exist.</source>
        <translation>サウンドデバイスが存在しません。</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>%1 から %2 までの整数を入力してください。</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>ｽﾄｯﾌﾟ(&amp;S)</translation>
    </message>
    <message>
        <source>The recording&apos;s file can&apos;t be made.</source>
        <translation>録音ファイルを作成できません。</translation>
    </message>
    <message>
        <source>The sound device is gone. What was recorded is kept.</source>
        <translation>サウンドデバイスとの接続が切れました。録音済みの部分は保存されます。</translation>
    </message>
    <message>
        <source>Device : </source>
        <translation>ﾃﾞﾊﾞｲｽ : </translation>
    </message>
    <message>
        <source>L : </source>
        <translation>Ｌ : </translation>
    </message>
    <message>
        <source>R : </source>
        <translation>R : </translation>
    </message>
    <message>
        <source> -36  -24  -18  -12   -9   -6   -3   0 dB</source>
        <translation> -36  -24  -18  -12 -9  -6  -3   0 dB</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>ﾘｾｯﾄ</translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation>音量 : </translation>
    </message>
    <message>
        <source>Balance : </source>
        <translation>ﾊﾞﾗﾝｽ : </translation>
    </message>
    <message>
        <source>Monaural</source>
        <translation>ﾓﾉﾗﾙ</translation>
    </message>
    <message>
        <source>Out Volume All Mute</source>
        <translation>出力音量 全ﾐｭｰﾄ</translation>
    </message>
    <message>
        <source>Audio Track : </source>
        <translation>ｵｰﾃﾞｨｵﾄﾗｯｸ : </translation>
    </message>
    <message>
        <source>IN Offest : </source>
        <translation>IN ｵﾌｾｯﾄ : </translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>ｽﾀｰﾄ(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>ｷｬﾝｾﾙ(&amp;C)</translation>
    </message>
</context>
</TS>

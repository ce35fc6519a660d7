<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>zeto::AboutBox</name>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About ZETO</translation>
    </message>
    <message>
        <source>円周率のような、長く続く数字の並びを
延々と表示し続けるスクリーンセーバーです。
ほかのデータファイルを表示することもできます。
ウェーブファイルを用意すれば、ほかの音も鳴らせます。</source>
        <translation>A screen saver that shows a long run of digits,
such as those of pi, on and on.
It can show other data files too.
Given wave files, it can play other sounds as well.</translation>
    </message>
    <message>
        <source>ご意見・不具合の報告は、ZETO プロジェクトの課題 (issue) としてお寄せください。</source>
        <translation>Please send comments and bug reports as issues of the ZETO project.</translation>
    </message>
</context>
<context>
    <name>zeto::Configuration</name>
    <message>
        <source>改行を含むパスは一覧に保存できません。</source>
        <translation>A path containing a line break cannot be saved in the list.</translation>
    </message>
</context>
<context>
    <name>zeto::ConfigurationNotSaved</name>
    <message>
        <source>%1を保存できませんでした。
%2
%3</source>
        <translation>Could not save %1.
%2
%3</translation>
    </message>
</context>
<context>
    <name>zeto::DigitColorsDialog</name>
    <message>
        <source>数字の色の設定</source>
        <translation>Digit Colours</translation>
    </message>
    <message>
        <source>各数字の色を設定してください。</source>
        <translation>Set the colour of each digit.</translation>
    </message>
</context>
<context>
    <name>zeto::DocumentWindow</name>
    <message>
        <source>%1を開けません。</source>
        <translation>Cannot open %1.</translation>
    </message>
</context>
<context>
    <name>zeto::EraseDialog</name>
    <message>
        <source>文字の消去設定</source>
        <translation>Erasing Characters</translation>
    </message>
    <message>
        <source>スピードの値が不適切です。</source>
        <translation>The speed is not a valid value.</translation>
    </message>
    <message>
        <source>列の値が不適切です。</source>
        <translation>The number of rows is not a valid value.</translation>
    </message>
    <message>
        <source>消去間隔の値が不適切です。</source>
        <translation>The erase interval is not a valid value.</translation>
    </message>
    <message>
        <source>フェードアウト</source>
        <translation>Fade out</translation>
    </message>
    <message>
        <source>列で設定する</source>
        <translation>By rows</translation>
    </message>
    <message>
        <source>表示と同じ速度で消す</source>
        <translation>Erase as fast as characters are shown</translation>
    </message>
    <message>
        <source>1列を表示と関係なしに消す</source>
        <translation>Erase a whole row at once</translation>
    </message>
    <message>
        <source>列の設定</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>列後</source>
        <translation>rows behind</translation>
    </message>
    <message>
        <source>消去間隔</source>
        <translation>Erase interval</translation>
    </message>
    <message>
        <source>ミリ秒</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>スピード</source>
        <translation>Speed</translation>
    </message>
</context>
<context>
    <name>zeto::FileErrorReason</name>
    <message>
        <source>ファイルを読み取る権限がありません。</source>
        <translation>You have no permission to read the file.</translation>
    </message>
    <message>
        <source>ファイルに書き込む権限がありません。</source>
        <translation>You have no permission to write to the file.</translation>
    </message>
    <message>
        <source>フォルダー「%1」に書き込む権限がありません。</source>
        <translation>You have no permission to write to the folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>ファイルではなくフォルダーです。</source>
        <translation>It is a folder, not a file.</translation>
    </message>
    <message>
        <source>フォルダー「%1」が見つかりません。</source>
        <translation>The folder &quot;%1&quot; was not found.</translation>
    </message>
    <message>
        <source>ファイルが見つかりません。</source>
        <translation>The file was not found.</translation>
    </message>
    <message>
        <source>通常のファイルではありません。</source>
        <translation>It is not a regular file.</translation>
    </message>
    <message>
        <source>ディスクの空きかシステムの資源が足りません。</source>
        <translation>The disk or the system has run out of space or resources.</translation>
    </message>
    <message>
        <source>ファイルを読み取れませんでした。</source>
        <translation>Could not read the file.</translation>
    </message>
    <message>
        <source>ファイルに書き込めませんでした。</source>
        <translation>Could not write to the file.</translation>
    </message>
    <message>
        <source>書き込んだ内容でファイルを置き換えられませんでした。</source>
        <translation>Could not replace the file with what was written.</translation>
    </message>
    <message>
        <source>ファイルの権限がありません。</source>
        <translation>You have no permission for the file.</translation>
    </message>
    <message>
        <source>ファイルを開けませんでした。</source>
        <translation>Could not open the file.</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます（%1 MB を超えています）。</source>
        <translation>The file is too large (over %1 MB).</translation>
    </message>
</context>
<context>
    <name>zeto::FontDialog</name>
    <message>
        <source>フォント</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>太字(&amp;B)</source>
        <translation>&amp;Bold</translation>
    </message>
    <message>
        <source>斜体(&amp;I)</source>
        <translation>&amp;Italic</translation>
    </message>
    <message>
        <source>フォント名(&amp;F):</source>
        <translation>&amp;Font:</translation>
    </message>
    <message>
        <source>サイズ(&amp;S):</source>
        <translation>&amp;Size:</translation>
    </message>
    <message>
        <source>スタイル</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>サンプル</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>zeto::IdleAutostartEntry</name>
    <message>
        <source>「%1」がフォルダーではないので、フォルダーを作れません。</source>
        <translation>Cannot make the folder: &quot;%1&quot; is not a folder.</translation>
    </message>
    <message>
        <source>フォルダー「%1」に書き込む権限がありません。</source>
        <translation>You have no permission to write to the folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>フォルダー「%1」を作れませんでした。</source>
        <translation>Could not make the folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>ファイルを調べられませんでした。</source>
        <translation>Could not examine the file.</translation>
    </message>
    <message>
        <source>ファイルではなくフォルダーです。</source>
        <translation>It is a folder, not a file.</translation>
    </message>
    <message>
        <source>通常のファイルではありません。</source>
        <translation>It is not a regular file.</translation>
    </message>
    <message>
        <source>ファイルを削除できませんでした。</source>
        <translation>Could not delete the file.</translation>
    </message>
</context>
<context>
    <name>zeto::IdleStartDialog</name>
    <message>
        <source>自動起動の設定</source>
        <translation>Automatic Start</translation>
    </message>
    <message>
        <source>コンピューターを使っていないときにスクリーンセーバーを起動する(&amp;A)</source>
        <translation>St&amp;art the screen saver when the computer is not in use</translation>
    </message>
    <message>
        <source>コンピューターを使っていないときにスクリーンセーバーを起動する</source>
        <translation>Start the screen saver when the computer is not in use</translation>
    </message>
    <message>
        <source>待ち時間(&amp;W):</source>
        <translation>&amp;Wait:</translation>
    </message>
    <message>
        <source>待ち時間（分）</source>
        <translation>Wait (minutes)</translation>
    </message>
    <message>
        <source>分</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>スクリーンセーバーの自動起動を今は始められませんでした。
%1
設定は保存しました。次にログインしたときから始まります。</source>
        <translation>Could not start the screen saver&apos;s automatic start now.
%1
The setting is saved; it starts from your next login.</translation>
    </message>
    <message>
        <source>自動起動ファイルを作成できませんでした。
%1
%2</source>
        <translation>Could not create the autostart file.
%1
%2</translation>
    </message>
    <message>
        <source>自動起動ファイルを削除できませんでした。
%1
%2</source>
        <translation>Could not delete the autostart file.
%1
%2</translation>
    </message>
</context>
<context>
    <name>zeto::ListItemText</name>
    <message>
        <source>(更新)</source>
        <translation> (changed)</translation>
    </message>
    <message>
        <source>初期設定</source>
        <translation>Default settings</translation>
    </message>
</context>
<context>
    <name>zeto::LiveMiniature</name>
    <message>
        <source>プレビュー</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>zeto::MessageBoxes</name>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>zeto::OkButtonRow</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>zeto::Profile</name>
    <message>
        <source>ファイルは変更していません。</source>
        <translation>The file was not changed.</translation>
    </message>
</context>
<context>
    <name>zeto::SettingControls</name>
    <message>
        <source>ﾌｫﾙﾀﾞを選択してください</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>ランダム</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>参照</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>音をならす</source>
        <translation>Play sounds</translation>
    </message>
    <message>
        <source>表示文字のフォント</source>
        <translation>Font of the characters</translation>
    </message>
    <message>
        <source>データファイル</source>
        <translation>Data file</translation>
    </message>
    <message>
        <source>サウンドのあるフォルダ</source>
        <translation>Sound folder</translation>
    </message>
    <message>
        <source>表示間隔</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>ミリ秒</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>背景の色</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>表示文字の設定</source>
        <translation>Characters</translation>
    </message>
    <message>
        <source>1文字づつ表示する</source>
        <translation>One character at a time</translation>
    </message>
    <message>
        <source>数字を敷き詰める</source>
        <translation>Fill the screen with digits</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>数字の色の設定</source>
        <translation>Digit colours</translation>
    </message>
    <message>
        <source>一定文字数表示したら消す</source>
        <translation>Erase after a number of characters</translation>
    </message>
    <message>
        <source>横のグラデーション</source>
        <translation>Horizontal gradient</translation>
    </message>
    <message>
        <source>縦のグラデーション</source>
        <translation>Vertical gradient</translation>
    </message>
    <message>
        <source>斜めのグラデーション</source>
        <translation>Diagonal gradient</translation>
    </message>
    <message>
        <source>数字によって色を変える</source>
        <translation>A colour per digit</translation>
    </message>
    <message>
        <source>から</source>
        <translation>to</translation>
    </message>
    <message>
        <source>始めの色</source>
        <translation>start colour</translation>
    </message>
    <message>
        <source>終わりの色</source>
        <translation>end colour</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>ZETOデータファイル(*.txt)|*.txt</source>
        <translation>ZETO data files (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>データファイルが存在しません。</source>
        <translation>The data file does not exist.</translation>
    </message>
    <message>
        <source>表示間隔の値がおかしいです。適当な値に訂正してください。</source>
        <translation>The interval is not a valid value. Please correct it.</translation>
    </message>
    <message>
        <source>サウンドファイルが存在しません。</source>
        <translation>There are no sound files.</translation>
    </message>
    <message>
        <source>サウンドファイル%1.wavが存在しません。</source>
        <translation>The sound file %1.wav does not exist.</translation>
    </message>
    <message>
        <source>見つかりません。</source>
        <translation>Not found</translation>
    </message>
</context>
<context>
    <name>zeto::SettingsFile</name>
    <message>
        <source>データファイル</source>
        <translation>data file</translation>
    </message>
    <message>
        <source>サウンドフォルダー</source>
        <translation>sound folder</translation>
    </message>
    <message>
        <source>フォント</source>
        <translation>font</translation>
    </message>
    <message>
        <source>設定ファイルを保存できませんでした。
%1
%2</source>
        <translation>Could not save the settings file.
%1
%2</translation>
    </message>
    <message>
        <source>%1の名前に二重引用符 (&quot;) が含まれています。二重引用符は設定ファイルに保存できません。</source>
        <translation>The name of the %1 contains a double quote (&quot;). Double quotes cannot be saved in a settings file.</translation>
    </message>
    <message>
        <source>設定ファイルを開けませんでした。
%1
%2</source>
        <translation>Could not open the settings file.
%1
%2</translation>
    </message>
    <message>
        <source>このファイルはスクリーンセーバーZETOの設定ファイルではありません。</source>
        <translation>This file is not a settings file of the ZETO screen saver.</translation>
    </message>
    <message>
        <source>途中でエラーが起きました。不適切な値である可能性があります。</source>
        <translation>An error occurred partway through. A value may be invalid.</translation>
    </message>
</context>
<context>
    <name>zeto::SettingsWindow</name>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>プレビュー</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>編集中の設定を音なしで表示するプレビュー</source>
        <translation>A silent preview of the settings being edited</translation>
    </message>
    <message>
        <source>プレビューの表示</source>
        <translation>the preview setting</translation>
    </message>
    <message>
        <source>ウィンドウの位置</source>
        <translation>the window position</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>現在表示順に表示</source>
        <translation>Show in list order</translation>
    </message>
    <message>
        <source>ランダムに表示</source>
        <translation>Show in random order</translation>
    </message>
    <message>
        <source>表示するファイル一覧</source>
        <translation>Files to show</translation>
    </message>
    <message>
        <source>右クリックでポップアップメニューが現れます。</source>
        <translation>Right-click for a pop-up menu.</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>一覧を初期化(&amp;N)</source>
        <translation>&amp;New list</translation>
    </message>
    <message>
        <source>初期設定ファイルを追加(&amp;F)</source>
        <translation>Add de&amp;fault settings</translation>
    </message>
    <message>
        <source>設定ファイルを追加(&amp;O)...</source>
        <translation>&amp;Open settings file...</translation>
    </message>
    <message>
        <source>選択ファイルを削除(&amp;D)</source>
        <translation>Re&amp;move selected file</translation>
    </message>
    <message>
        <source>選択ファイルを保存(&amp;S)</source>
        <translation>&amp;Save selected file</translation>
    </message>
    <message>
        <source>すべて保存(&amp;A)</source>
        <translation>Save &amp;all</translation>
    </message>
    <message>
        <source>スクリーンセーバーの表示(&amp;D)</source>
        <translation>&amp;Display screen saver</translation>
    </message>
    <message>
        <source>ZETOの終了(&amp;X)</source>
        <translation>E&amp;xit ZETO</translation>
    </message>
    <message>
        <source>その他の設定(&amp;S)</source>
        <translation>&amp;Sounds</translation>
    </message>
    <message>
        <source>自動起動の設定(&amp;I)...</source>
        <translation>A&amp;utomatic start...</translation>
    </message>
    <message>
        <source>リストボックス(&amp;L)</source>
        <translation>&amp;List</translation>
    </message>
    <message>
        <source>ファイルを追加(&amp;A)</source>
        <translation>&amp;Add file</translation>
    </message>
    <message>
        <source>ファイルを保存(&amp;S)</source>
        <translation>&amp;Save file</translation>
    </message>
    <message>
        <source>ファイルを削除(&amp;D)</source>
        <translation>&amp;Remove file</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>切り取り(&amp;T)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>貼り付け(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>プレビューを表示(&amp;V)</source>
        <translation>Show pre&amp;view</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>readme.txt</source>
        <comment>path in the program folder</comment>
        <translation>en/readme.txt</translation>
    </message>
    <message>
        <source>help.htm</source>
        <comment>path in the program folder</comment>
        <translation>en/help.htm</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;V)...</source>
        <translation>&amp;About ZETO...</translation>
    </message>
    <message>
        <source>ZETO設定ファイル(*.dat)|*.dat</source>
        <translation>ZETO settings files (*.dat)|*.dat</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>そのファイルはすでに一覧内に存在します。</source>
        <translation>That file is already in the list.</translation>
    </message>
    <message>
        <source>重複</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>設定ファイルの一覧</source>
        <translation>the list of settings files</translation>
    </message>
    <message>
        <source>readme.txt(&amp;R)...</source>
        <translation>&amp;readme.txt...</translation>
    </message>
    <message>
        <source>help.htm(&amp;H)...</source>
        <translation>&amp;help.htm...</translation>
    </message>
</context>
<context>
    <name>zeto::SoundMap</name>
    <message>
        <source>改行を含む値は保存できません。</source>
        <translation>A value containing a line break cannot be saved.</translation>
    </message>
</context>
<context>
    <name>zeto::SoundMapDialog</name>
    <message>
        <source>サウンドファイルの設定</source>
        <translation>Sound Files</translation>
    </message>
    <message>
        <source>表示する文字と同じ名前のサウンドファイルが、選んだフォルダから鳴らされます。
ただし「.」はファイル名にできないので「point.wav」が鳴ります。
ここでは、表示する文字とサウンドファイルの名前が違う場合を設定します。</source>
        <translation>For each character shown, the sound file of the same name is played from the chosen folder.
As &quot;.&quot; cannot be a file name, &quot;point.wav&quot; is played for it.
Here you set the characters whose sound file has another name.</translation>
    </message>
    <message>
        <source>の場合</source>
        <translation>plays</translation>
    </message>
</context>
</TS>

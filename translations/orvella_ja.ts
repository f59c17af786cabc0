<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AccountDeletionSheet</name>
    <message>
        <source>Delete Account</source>
        <translation>アカウントを削除</translation>
    </message>
    <message>
        <source>All your data, including command history, coding activity and settings, will be deleted.</source>
        <translation>コマンド履歴、コーディングアクティビティ、設定を含むすべてのデータが削除されます。</translation>
    </message>
    <message>
        <source>Delete immediately</source>
        <translation>今すぐ削除</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Skip the 30-day grace period. This action cannot be undone.</source>
        <translation>30 日間の猶予期間を設けずに削除します。この操作は取り消せません。</translation>
    </message>
    <message>
        <source>Your account is deleted after 30 days. Sign in before then to cancel.</source>
        <translation>アカウントは 30 日後に削除されます。それまでにサインインすると削除を取り消せます。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Delete Account</source>
        <translation>アカウントを削除できませんでした</translation>
    </message>
    <message>
        <source>Type %1 to confirm:</source>
        <translation>確認のため %1 と入力してください：</translation>
    </message>
</context>
<context>
    <name>AccountForm</name>
    <message>
        <source>Couldn&apos;t Update Your Account</source>
        <translation>アカウントを更新できませんでした</translation>
    </message>
    <message>
        <source>Placeholder login</source>
        <translation>プレースホルダーのログイン</translation>
    </message>
    <message>
        <source>Sign-In Methods</source>
        <translation>サインイン方法</translation>
    </message>
    <message>
        <source>Passkeys</source>
        <translation>パスキー</translation>
    </message>
    <message>
        <source>My Passkey</source>
        <translation>マイパスキー</translation>
    </message>
    <message>
        <source>Added Jan 1, 2026</source>
        <translation>2026年1月1日に追加</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Password is set</source>
        <translation>パスワード設定済み</translation>
    </message>
    <message>
        <source>Change Password…</source>
        <translation>パスワードを変更…</translation>
    </message>
    <message>
        <source>No linked sign-in methods.</source>
        <translation>連携済みのサインイン方法はありません。</translation>
    </message>
    <message>
        <source>Link Another Account on %1</source>
        <translation>%1 で別のアカウントを連携</translation>
    </message>
    <message>
        <source>Added %1 · Last used %2</source>
        <translation>%1 に追加 · 最終使用 %2</translation>
    </message>
    <message>
        <source>Added %1 · Never used</source>
        <translation>%1 に追加 · 未使用</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>名前を変更…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>削除…</translation>
    </message>
    <message>
        <source>Passkey Actions</source>
        <translation>パスキーの操作</translation>
    </message>
    <message>
        <source>Sign in with your security key instead of a password.</source>
        <translation>パスワードの代わりにセキュリティキーでサインインします。</translation>
    </message>
    <message>
        <source>Add Passkey…</source>
        <translation>パスキーを追加…</translation>
    </message>
    <message>
        <source>No password set</source>
        <translation>パスワード未設定</translation>
    </message>
    <message>
        <source>You can sign in with your email and password</source>
        <translation>メールアドレスとパスワードでサインインできます</translation>
    </message>
    <message>
        <source>Add a password to sign in with your email</source>
        <translation>パスワードを設定すると、メールアドレスでサインインできます</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>パスワードをお忘れですか？</translation>
    </message>
    <message>
        <source>Set Password…</source>
        <translation>パスワードを設定…</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>セキュリティ</translation>
    </message>
    <message>
        <source>Security Log</source>
        <translation>セキュリティログ</translation>
    </message>
    <message>
        <source>Sign-ins and other security events.</source>
        <translation>サインインなどのセキュリティイベント。</translation>
    </message>
    <message>
        <source>Sign Out…</source>
        <translation>サインアウト…</translation>
    </message>
    <message>
        <source>Signs Orvella out on this computer.</source>
        <translation>このコンピューターで Orvella からサインアウトします。</translation>
    </message>
    <message>
        <source>Danger Zone</source>
        <translation>危険な操作</translation>
    </message>
    <message>
        <source>Delete Account…</source>
        <translation>アカウントを削除…</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>アカウントを削除</translation>
    </message>
    <message>
        <source>Permanently delete your account and all associated data.</source>
        <translation>アカウントと関連するすべてのデータを完全に削除します。</translation>
    </message>
    <message>
        <source>Delete This Passkey?</source>
        <translation>このパスキーを削除しますか？</translation>
    </message>
    <message>
        <source>You won&apos;t be able to sign in with it anymore. This can&apos;t be undone.</source>
        <translation>このパスキーではサインインできなくなります。この操作は取り消せません。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Send a Password Reset Email?</source>
        <translation>パスワード再設定メールを送信しますか？</translation>
    </message>
    <message>
        <source>We&apos;ll send a password reset link to %1.</source>
        <translation>%1 宛てにパスワード再設定用のリンクを送信します。</translation>
    </message>
    <message>
        <source>Send Reset Email</source>
        <translation>再設定メールを送信</translation>
    </message>
    <message>
        <source>Reset Email Sent</source>
        <translation>再設定メールを送信しました</translation>
    </message>
    <message>
        <source>Check %1 for a link to reset your password.</source>
        <translation>%1 に届いたメールのリンクからパスワードを再設定してください。</translation>
    </message>
    <message>
        <source>Sign out of Orvella?</source>
        <translation>Orvella からサインアウトしますか？</translation>
    </message>
    <message>
        <source>You&apos;ll need to sign in again to see your data on this computer.</source>
        <translation>このコンピューターでデータを表示するには、もう一度サインインする必要があります。</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>サインアウト</translation>
    </message>
</context>
<context>
    <name>AccountHeroCard</name>
    <message>
        <source>Member since %1</source>
        <translation>%1 から利用中</translation>
    </message>
    <message>
        <source>Kestrove · Pro</source>
        <translation>Kestrove · Pro</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理者</translation>
    </message>
    <message>
        <source>View Public Profile</source>
        <translation>公開プロフィールを表示</translation>
    </message>
    <message>
        <source>Account Settings…</source>
        <translation>アカウント設定…</translation>
    </message>
</context>
<context>
    <name>AccountInformation</name>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>GitHub</source>
        <translation>GitHub</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>役割</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理者</translation>
    </message>
    <message>
        <source>Edit on %1</source>
        <translation>%1 で編集</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>基本情報</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>氏名</translation>
    </message>
</context>
<context>
    <name>AccountPassword</name>
    <message>
        <source>Current password is incorrect</source>
        <translation>現在のパスワードが正しくありません</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>パスワードが一致しません</translation>
    </message>
    <message>
        <source>Password must be at least 8 characters</source>
        <translation>パスワードは 8 文字以上にしてください</translation>
    </message>
    <message>
        <source>Password cannot be all the same character</source>
        <translation>すべて同じ文字のパスワードは使用できません</translation>
    </message>
</context>
<context>
    <name>AccountPasswordSheet</name>
    <message>
        <source>Change Password</source>
        <translation>パスワードを変更</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>パスワードを設定</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>現在のパスワード</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>8 文字以上</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新しいパスワード</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>パスワードの確認</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>パスワードが一致しません</translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Password</source>
        <translation>パスワードを保存できませんでした</translation>
    </message>
</context>
<context>
    <name>AccountScreen</name>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Sign Out…</source>
        <translation>サインアウト…</translation>
    </message>
    <message>
        <source>Manage Subscription…</source>
        <translation>サブスクリプションを管理…</translation>
    </message>
    <message>
        <source>Upgrade to Pro…</source>
        <translation>Pro にアップグレード…</translation>
    </message>
    <message>
        <source>Plan &amp; Billing</source>
        <translation>プランと請求</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>プラン</translation>
    </message>
    <message>
        <source>credits available</source>
        <translation>利用可能なクレジット</translation>
    </message>
    <message>
        <source>Top Up…</source>
        <translation>チャージ…</translation>
    </message>
    <message>
        <source>View AI Usage</source>
        <translation>AI 使用量を表示</translation>
    </message>
    <message>
        <source>AI Credits</source>
        <translation>AI クレジット</translation>
    </message>
    <message>
        <source>Review sign-ins and changes to your account.</source>
        <translation>サインインとアカウントの変更履歴を確認します。</translation>
    </message>
    <message>
        <source>Sign-In Methods…</source>
        <translation>サインイン方法…</translation>
    </message>
    <message>
        <source>Security Log</source>
        <translation>セキュリティログ</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>セキュリティ</translation>
    </message>
    <message>
        <source>Badges</source>
        <translation>バッジ</translation>
    </message>
    <message>
        <source>Milestones you&apos;ve reached with Orvella, shown on your public profile.</source>
        <translation>Orvella で達成したマイルストーン。公開プロフィールに表示されます。</translation>
    </message>
    <message>
        <source>View Badges</source>
        <translation>バッジを表示</translation>
    </message>
</context>
<context>
    <name>AccountTeamsCard</name>
    <message>
        <source>Loading teams</source>
        <translation>チームを読み込み中</translation>
    </message>
    <message>
        <source>You&apos;re not in a team yet.</source>
        <translation>まだチームに参加していません。</translation>
    </message>
    <message>
        <source>Open Team</source>
        <translation>チームを開く</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>チーム</translation>
    </message>
    <message numerus="yes">
        <source>%n members</source>
        <translation>
            <numerusform>メンバー %n 人</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n member</source>
        <translation>
            <numerusform>メンバー %n 人</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ActivityCards</name>
    <message>
        <source>Coding Time</source>
        <translation>コーディング時間</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Average Session</source>
        <translation>平均セッション</translation>
    </message>
    <message>
        <source>Focus Score</source>
        <translation>集中度スコア</translation>
    </message>
    <message>
        <source>Peak Window</source>
        <translation>ピーク時間帯</translation>
    </message>
    <message>
        <source>Project Switches</source>
        <translation>プロジェクト切り替え</translation>
    </message>
    <message>
        <source>Heartbeats</source>
        <translation>ハートビート</translation>
    </message>
    <message>
        <source>Writes</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source>Daily Coding Time</source>
        <translation>1 日のコーディング時間</translation>
    </message>
    <message>
        <source>Editors</source>
        <translation>エディター</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Agent Tokens</source>
        <translation>エージェントのトークン</translation>
    </message>
    <message>
        <source>Agent Cost</source>
        <translation>エージェントのコスト</translation>
    </message>
    <message>
        <source>Lines Added</source>
        <translation>追加行数</translation>
    </message>
    <message>
        <source>Lines Removed</source>
        <translation>削除行数</translation>
    </message>
    <message>
        <source>Agent Tokens by Day</source>
        <translation>日別エージェントトークン</translation>
    </message>
    <message>
        <source>No commands in the last 7 days.</source>
        <translation>過去 7 日間のコマンドはありません。</translation>
    </message>
    <message>
        <source>Top Commands</source>
        <translation>よく使うコマンド</translation>
    </message>
</context>
<context>
    <name>AdminOnlyView</name>
    <message>
        <source>Admins Only</source>
        <translation>管理者専用</translation>
    </message>
    <message>
        <source>This page is only available to Orvella administrators.</source>
        <translation>このページは Orvella の管理者のみ利用できます。</translation>
    </message>
</context>
<context>
    <name>AiCreditsCard</name>
    <message>
        <source>Credits</source>
        <translation>クレジット</translation>
    </message>
    <message>
        <source>This billing cycle</source>
        <translation>今回の請求サイクル</translation>
    </message>
    <message>
        <source>credits available</source>
        <translation>利用可能なクレジット</translation>
    </message>
    <message>
        <source>Monthly Credits</source>
        <translation>月間クレジット</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>%2 中 %1 を使用</translation>
    </message>
    <message>
        <source>Bonus Credits</source>
        <translation>ボーナスクレジット</translation>
    </message>
    <message>
        <source>Next Reset</source>
        <translation>次回リセット</translation>
    </message>
    <message>
        <source>Bonus credits never expire and are used after the monthly quota.</source>
        <translation>ボーナスクレジットに有効期限はなく、月間クレジットを使い切った後に使用されます。</translation>
    </message>
    <message>
        <source>Top Up Credits…</source>
        <translation>クレジットをチャージ…</translation>
    </message>
    <message>
        <source>Opens Stripe Checkout in your browser</source>
        <translation>ブラウザーで Stripe Checkout を開きます</translation>
    </message>
</context>
<context>
    <name>AiQueryDetailScreen</name>
    <message>
        <source>AI Query</source>
        <translation>AI クエリ</translation>
    </message>
    <message>
        <source>Query Not Found</source>
        <translation>クエリが見つかりません</translation>
    </message>
    <message>
        <source>This entry may have been removed from your history.</source>
        <translation>この項目は履歴から削除された可能性があります。</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>更新中…</translation>
    </message>
    <message>
        <source>Copy Query</source>
        <translation>クエリをコピー</translation>
    </message>
    <message>
        <source>Copy Answer</source>
        <translation>回答をコピー</translation>
    </message>
    <message>
        <source>Copy Call ID</source>
        <translation>呼び出し ID をコピー</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>%1 credits</source>
        <translation>%1 クレジット</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>プロンプト</translation>
    </message>
    <message>
        <source>Prompt was not stored for this entry.</source>
        <translation>この項目のプロンプトは保存されていません。</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>応答</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>コンテキスト</translation>
    </message>
</context>
<context>
    <name>AiQueryHistory</name>
    <message>
        <source>Response failed: %1</source>
        <translation>応答に失敗しました：%1</translation>
    </message>
    <message>
        <source>Response was not stored for this entry.</source>
        <translation>この項目の応答は保存されていません。</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ミリ秒</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 秒</translation>
    </message>
</context>
<context>
    <name>AiQueryHistoryCellDelegate</name>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
</context>
<context>
    <name>AiQueryHistoryEmptyView</name>
    <message>
        <source>No AI Queries Yet</source>
        <translation>AI クエリはまだありません</translation>
    </message>
    <message>
        <source>Run `orvella q &quot;…&quot;` on any machine signed in with this account to see entries here.</source>
        <translation>このアカウントでサインインしているマシンで `orvella q &quot;…&quot;` を実行すると、ここに表示されます。</translation>
    </message>
    <message>
        <source>Already asked some? Check that AI query history is turned on in Preferences.</source>
        <translation>すでに質問済みの場合は、環境設定で AI クエリ履歴がオンになっているか確認してください。</translation>
    </message>
    <message>
        <source>Open Preferences…</source>
        <translation>環境設定を開く…</translation>
    </message>
</context>
<context>
    <name>AiQueryHistoryScreen</name>
    <message>
        <source>AI Query History</source>
        <translation>AI クエリ履歴</translation>
    </message>
    <message>
        <source>No AI Queries Yet</source>
        <translation>AI クエリはまだありません</translation>
    </message>
    <message>
        <source>Select a query to see its answer and context.</source>
        <translation>クエリを選択すると、回答とコンテキストが表示されます。</translation>
    </message>
    <message>
        <source>Copy Queries</source>
        <translation>クエリをコピー</translation>
    </message>
    <message>
        <source>Open Details</source>
        <translation>詳細を開く</translation>
    </message>
    <message>
        <source>Copy Query</source>
        <translation>クエリをコピー</translation>
    </message>
    <message>
        <source>Copy Answer</source>
        <translation>回答をコピー</translation>
    </message>
    <message numerus="yes">
        <source>%n queries</source>
        <translation>
            <numerusform>%n 件のクエリ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n queries loaded</source>
        <translation>
            <numerusform>%n 件中 %1 件のクエリを読み込み済み</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n query</source>
        <translation>
            <numerusform>%n 件のクエリ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AiQueryHistoryTableModel</name>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>クエリ</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
</context>
<context>
    <name>AiQueryInspector</name>
    <message>
        <source>Couldn&apos;t Load</source>
        <translation>読み込めませんでした</translation>
    </message>
    <message>
        <source>Query Not Found</source>
        <translation>クエリが見つかりません</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>%1 credits</source>
        <translation>%1 クレジット</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>クエリ</translation>
    </message>
    <message>
        <source>Copy Answer</source>
        <translation>回答をコピー</translation>
    </message>
    <message>
        <source>Open Details</source>
        <translation>詳細を開く</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>プロンプト</translation>
    </message>
    <message>
        <source>Prompt was not stored for this entry.</source>
        <translation>この項目のプロンプトは保存されていません。</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>応答</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>コンテキスト</translation>
    </message>
</context>
<context>
    <name>AiUsage</name>
    <message>
        <source>Command Suggest</source>
        <translation>コマンド提案</translation>
    </message>
    <message>
        <source>Agent Call</source>
        <translation>エージェント呼び出し</translation>
    </message>
    <message>
        <source>Session Summary</source>
        <translation>セッションの要約</translation>
    </message>
    <message>
        <source>The call failed.</source>
        <translation>呼び出しに失敗しました。</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ミリ秒</translation>
    </message>
</context>
<context>
    <name>AiUsageScreen</name>
    <message>
        <source>AI Usage &amp; Credits</source>
        <translation>AI 使用量とクレジット</translation>
    </message>
    <message>
        <source>Daily Credits</source>
        <translation>日別クレジット</translation>
    </message>
</context>
<context>
    <name>AllTeamsScreen</name>
    <message>
        <source>All Teams</source>
        <translation>すべてのチーム</translation>
    </message>
    <message>
        <source>New Team…</source>
        <translation>新規チーム…</translation>
    </message>
    <message>
        <source>New Team</source>
        <translation>新規チーム</translation>
    </message>
    <message>
        <source>No Teams</source>
        <translation>チームなし</translation>
    </message>
    <message>
        <source>Create a team to get started.</source>
        <translation>チームを作成して始めましょう。</translation>
    </message>
    <message>
        <source>Show Team</source>
        <translation>チームを表示</translation>
    </message>
    <message>
        <source>Set as Default Team</source>
        <translation>デフォルトのチームに設定</translation>
    </message>
    <message>
        <source>Couldn&apos;t Set the Default Team</source>
        <translation>デフォルトのチームを設定できませんでした</translation>
    </message>
    <message numerus="yes">
        <source>%n teams</source>
        <translation>
            <numerusform>%n チーム</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n team</source>
        <translation>
            <numerusform>%n チーム</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AllTeamsTableModel</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>メンバー</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
</context>
<context>
    <name>ApiTokenRevealSheet</name>
    <message>
        <source>Copy Your New Token</source>
        <translation>新しいトークンをコピー</translation>
    </message>
    <message>
        <source>You won&apos;t see this token again. Store it somewhere safe, like a password manager.</source>
        <translation>このトークンは二度と表示されません。パスワードマネージャーなどの安全な場所に保管してください。</translation>
    </message>
    <message>
        <source>New API token</source>
        <translation>新しい API トークン</translation>
    </message>
</context>
<context>
    <name>ApiTokensTable</name>
    <message>
        <source>Copy Name</source>
        <translation>名前をコピー</translation>
    </message>
    <message>
        <source>Revoke Token…</source>
        <translation>トークンを取り消す…</translation>
    </message>
</context>
<context>
    <name>ApiTokensTableModel</name>
    <message>
        <source>Expired</source>
        <translation>期限切れ</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>国</translation>
    </message>
</context>
<context>
    <name>AppMenuBar</name>
    <message>
        <source>Prompts</source>
        <translation>プロンプト</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>API</source>
        <translation>API</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Orvella</source>
        <translation>Orvella</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>ウインドウ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Set Up This Computer…</source>
        <translation>このコンピューターをセットアップ…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Quit Orvella</source>
        <translation>Orvella を終了</translation>
    </message>
    <message>
        <source>Open in New Window</source>
        <translation>新規ウインドウで開く</translation>
    </message>
    <message>
        <source>Open Link…</source>
        <translation>リンクを開く…</translation>
    </message>
    <message>
        <source>New Team…</source>
        <translation>新規チーム…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>エクスポート…</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>既読にする</translation>
    </message>
    <message>
        <source>Mark All as Read</source>
        <translation>すべて既読にする</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>サイドバーを表示</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>サイドバーを非表示</translation>
    </message>
    <message>
        <source>Show Inspector</source>
        <translation>インスペクターを表示</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Timeline Filters</source>
        <translation>タイムラインのフィルター</translation>
    </message>
    <message>
        <source>Previous Period</source>
        <translation>前の期間</translation>
    </message>
    <message>
        <source>Next Period</source>
        <translation>次の期間</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理者</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>プロフィールを表示</translation>
    </message>
    <message>
        <source>Plan &amp; Billing</source>
        <translation>プランと請求</translation>
    </message>
    <message>
        <source>Top Up Credits…</source>
        <translation>クレジットをチャージ…</translation>
    </message>
    <message>
        <source>Manage Subscription…</source>
        <translation>サブスクリプションを管理…</translation>
    </message>
    <message>
        <source>Sign Out…</source>
        <translation>サインアウト…</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>取り消す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべてを選択</translation>
    </message>
    <message>
        <source>Orvella Help</source>
        <translation>Orvella ヘルプ</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>よくある質問</translation>
    </message>
    <message>
        <source>Report an Issue…</source>
        <translation>問題を報告…</translation>
    </message>
    <message>
        <source>Contact Support…</source>
        <translation>サポートに問い合わせる…</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>Orvella on GitHub</source>
        <translation>GitHub の Orvella</translation>
    </message>
    <message>
        <source>Hide Inspector</source>
        <translation>インスペクターを非表示</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>新規ウインドウ</translation>
    </message>
    <message>
        <source>%1 — Session Window</source>
        <translation>%1 — セッションウインドウ</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>AuditLogCategory</name>
    <message>
        <source>Authentication</source>
        <translation>認証</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>セキュリティ</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
</context>
<context>
    <name>AuditLogEntry</name>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%2 の %1</translation>
    </message>
</context>
<context>
    <name>AuthProvider</name>
    <message>
        <source>Continue with GitHub</source>
        <translation>GitHub で続ける</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Google で続ける</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Apple で続ける</translation>
    </message>
    <message>
        <source>Continue with Email</source>
        <translation>メールで続ける</translation>
    </message>
    <message>
        <source>Continue with Passkey</source>
        <translation>パスキーで続ける</translation>
    </message>
    <message>
        <source>Continue with Password</source>
        <translation>パスワードで続ける</translation>
    </message>
</context>
<context>
    <name>BadgeEmbedCard</name>
    <message>
        <source>Open Badge</source>
        <translation>バッジを開く</translation>
    </message>
    <message>
        <source>Open the badge image in your browser</source>
        <translation>バッジ画像をブラウザーで開きます</translation>
    </message>
    <message>
        <source>Embed a Badge</source>
        <translation>バッジを埋め込む</translation>
    </message>
    <message>
        <source>Badge Type</source>
        <translation>バッジの種類</translation>
    </message>
    <message>
        <source>Organization or Repository</source>
        <translation>組織またはリポジトリ</translation>
    </message>
    <message>
        <source>Code Format</source>
        <translation>コード形式</translation>
    </message>
    <message>
        <source>Your AI cost is hidden from others, so this badge shows tokens only.</source>
        <translation>AI のコストは他のユーザーに非公開のため、このバッジにはトークンのみが表示されます。</translation>
    </message>
    <message>
        <source>Manage Visibility</source>
        <translation>公開範囲を管理</translation>
    </message>
    <message>
        <source>The badge shows your live value.</source>
        <translation>バッジには最新の値が表示されます。</translation>
    </message>
    <message>
        <source>Set Up the GitHub App</source>
        <translation>GitHub App をセットアップ</translation>
    </message>
    <message>
        <source>More Badges</source>
        <translation>その他のバッジ</translation>
    </message>
    <message>
        <source>No GitHub usage yet. Once the Orvella GitHub App is set up on %1, the tokens and cost of the coding sessions that open pull requests add up per organization and repository.</source>
        <translation>GitHub の使用状況はまだありません。%1 で Orvella GitHub App をセットアップすると、プルリクエストを作成したコーディングセッションのトークンとコストが、組織とリポジトリごとに集計されます。</translation>
    </message>
</context>
<context>
    <name>Badges</name>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>アーカイブ済み</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>試験運用</translation>
    </message>
</context>
<context>
    <name>BadgesScreen</name>
    <message>
        <source>Badges</source>
        <translation>バッジ</translation>
    </message>
    <message>
        <source>Copy Profile Link</source>
        <translation>プロフィールのリンクをコピー</translation>
    </message>
    <message>
        <source>Your Badges</source>
        <translation>あなたのバッジ</translation>
    </message>
    <message>
        <source>Live numbers you can embed in a README or a profile.</source>
        <translation>README やプロフィールに埋め込める最新の数値です。</translation>
    </message>
    <message>
        <source>Top Command</source>
        <translation>最多使用コマンド</translation>
    </message>
    <message>
        <source>Commands Run</source>
        <translation>実行したコマンド</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>全期間</translation>
    </message>
    <message>
        <source>Global Rank</source>
        <translation>全体順位</translation>
    </message>
    <message>
        <source>Not ranked yet</source>
        <translation>まだ順位がありません</translation>
    </message>
    <message>
        <source>Ranking Pool</source>
        <translation>ランキング対象</translation>
    </message>
    <message>
        <source>Ranked users</source>
        <translation>ランキング対象ユーザー</translation>
    </message>
    <message>
        <source>Open Ranking</source>
        <translation>ランキングを開く</translation>
    </message>
</context>
<context>
    <name>BadgesStore</name>
    <message>
        <source>No user information available.</source>
        <translation>ユーザー情報がありません。</translation>
    </message>
</context>
<context>
    <name>BillingTexts</name>
    <message>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>無料</translation>
    </message>
    <message>
        <source>Dashboards for the last 30 days and 50 AI credits a month</source>
        <translation>過去 30 日間のダッシュボードと毎月 50 AI クレジット</translation>
    </message>
    <message>
        <source>Renews on %1</source>
        <translation>%1 に自動更新</translation>
    </message>
</context>
<context>
    <name>BusyIndicator</name>
    <message>
        <source>In progress</source>
        <translation>処理中</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>1 byte</source>
        <translation>1 バイト</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n バイト</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CheckoutError</name>
    <message>
        <source>Add an email address to your Orvella account before checking out.</source>
        <translation>購入の前に Orvella アカウントにメールアドレスを追加してください。</translation>
    </message>
    <message>
        <source>This purchase isn&apos;t available right now. Please try again later.</source>
        <translation>この商品は現在購入できません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Your session has expired. Please sign in again.</source>
        <translation>セッションの有効期限が切れました。もう一度サインインしてください。</translation>
    </message>
</context>
<context>
    <name>ChipButton</name>
    <message>
        <source>selected</source>
        <translation>選択済み</translation>
    </message>
</context>
<context>
    <name>ChoiceChips</name>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>エージェント</translation>
    </message>
</context>
<context>
    <name>CodeBlock</name>
    <message>
        <source>1 line</source>
        <translation>1 行</translation>
    </message>
    <message>
        <source>Wrap Lines</source>
        <translation>行を折り返す</translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n 行</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CodexUsage</name>
    <message>
        <source>%1 credits</source>
        <translation>%1 クレジット</translation>
    </message>
    <message>
        <source>Unlimited credits</source>
        <translation>クレジット無制限</translation>
    </message>
    <message>
        <source>No extra credits</source>
        <translation>追加クレジットなし</translation>
    </message>
    <message>
        <source>Rate Limit</source>
        <translation>レート制限</translation>
    </message>
    <message>
        <source>Code Review</source>
        <translation>コードレビュー</translation>
    </message>
    <message>
        <source>%1-Day</source>
        <translation>%1 日間</translation>
    </message>
    <message>
        <source>%1-Hour</source>
        <translation>%1 時間</translation>
    </message>
    <message>
        <source>%1-Minute</source>
        <translation>%1 分</translation>
    </message>
</context>
<context>
    <name>CodingActivityScreen</name>
    <message>
        <source>Coding Activity</source>
        <translation>コーディングアクティビティ</translation>
    </message>
    <message>
        <source>No Coding Activity</source>
        <translation>コーディングアクティビティなし</translation>
    </message>
</context>
<context>
    <name>CodingAgentContent</name>
    <message>
        <source>Daily Tokens</source>
        <translation>日別トークン</translation>
    </message>
    <message>
        <source>Input with cache, and output</source>
        <translation>入力（キャッシュを含む）と出力</translation>
    </message>
    <message>
        <source>Daily Cost</source>
        <translation>日別コスト</translation>
    </message>
    <message>
        <source>Dashed line: daily average</source>
        <translation>破線：1 日の平均</translation>
    </message>
</context>
<context>
    <name>CodingAgentLanguages</name>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>CodingAgentLanguagesCard</name>
    <message>
        <source>Languages</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Files the agent edited</source>
        <translation>エージェントが編集したファイル</translation>
    </message>
</context>
<context>
    <name>CodingAgentModelBars</name>
    <message>
        <source>No model usage in this range.</source>
        <translation>この期間のモデル使用はありません。</translation>
    </message>
</context>
<context>
    <name>CodingAgentModelsCard</name>
    <message>
        <source>Models</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>No model usage in this range.</source>
        <translation>この期間のモデル使用はありません。</translation>
    </message>
    <message numerus="yes">
        <source>%n models</source>
        <translation>
            <numerusform>%n 件のモデル</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CodingAgentModelsDonut</name>
    <message>
        <source>tokens</source>
        <translation>トークン</translation>
    </message>
</context>
<context>
    <name>CodingAgentPage</name>
    <message>
        <source>Coding Agent</source>
        <translation>コーディングエージェント</translation>
    </message>
    <message>
        <source>No coding agent data</source>
        <translation>コーディングエージェントのデータなし</translation>
    </message>
    <message>
        <source>Set up Claude Code or Codex tracking on this computer to see tokens, cost and models here.</source>
        <translation>このコンピューターで Claude Code または Codex のトラッキングを設定すると、トークン、コスト、モデルがここに表示されます。</translation>
    </message>
    <message>
        <source>Last %1 days</source>
        <translation>過去 %1 日間</translation>
    </message>
</context>
<context>
    <name>CodingAgentQuota</name>
    <message>
        <source>Updated %1</source>
        <translation>%1 に更新</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>プラン</translation>
    </message>
</context>
<context>
    <name>CodingAgentQuotaBar</name>
    <message>
        <source>%1% left</source>
        <translation>残り %1%</translation>
    </message>
    <message>
        <source>%1 percent left, %2</source>
        <translation>残り %1 パーセント、%2</translation>
    </message>
    <message>
        <source>%1 percent left</source>
        <translation>残り %1 パーセント</translation>
    </message>
</context>
<context>
    <name>CodingAgentRateLimitsCard</name>
    <message>
        <source>Rate Limits</source>
        <translation>レート制限</translation>
    </message>
    <message>
        <source>Open Coding Agent</source>
        <translation>コーディングエージェントを開く</translation>
    </message>
</context>
<context>
    <name>CodingAgentRecentSessionsCard</name>
    <message>
        <source>Show All Sessions</source>
        <translation>すべてのセッションを表示</translation>
    </message>
    <message>
        <source>Recent Sessions</source>
        <translation>最近のセッション</translation>
    </message>
    <message>
        <source>Loading sessions…</source>
        <translation>セッションを読み込み中…</translation>
    </message>
    <message>
        <source>No sessions yet.</source>
        <translation>セッションはまだありません。</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>セッションを開く</translation>
    </message>
    <message>
        <source>Copy Session ID</source>
        <translation>セッション ID をコピー</translation>
    </message>
</context>
<context>
    <name>CodingAgentStore</name>
    <message>
        <source>No user information available. Please sign in again.</source>
        <translation>ユーザー情報がありません。もう一度サインインしてください。</translation>
    </message>
</context>
<context>
    <name>CodingAgentTotals</name>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Cache Read</source>
        <translation>キャッシュ読み取り</translation>
    </message>
    <message>
        <source>Cache Write</source>
        <translation>キャッシュ書き込み</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>%1 a day on average</source>
        <translation>1 日平均 %1</translation>
    </message>
</context>
<context>
    <name>CodingAgentTotalsCard</name>
    <message>
        <source>Lines Changed</source>
        <translation>変更行数</translation>
    </message>
    <message>
        <source>AI Efficiency</source>
        <translation>AI 効率</translation>
    </message>
    <message>
        <source>Total Tokens</source>
        <translation>合計トークン</translation>
    </message>
    <message>
        <source>Input, output, cache reads and cache writes</source>
        <translation>入力、出力、キャッシュ読み取り、キャッシュ書き込み</translation>
    </message>
    <message>
        <source>Reasoning</source>
        <translation>推論</translation>
    </message>
    <message>
        <source>Counted within output</source>
        <translation>出力に含まれます</translation>
    </message>
    <message>
        <source>Reasoning tokens are already counted within output</source>
        <translation>推論トークンは出力に含まれています</translation>
    </message>
</context>
<context>
    <name>CommandDetailContent</name>
    <message>
        <source>Execution</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>マシン</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>メタデータ</translation>
    </message>
</context>
<context>
    <name>CommandDetailScreen</name>
    <message>
        <source>Command</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>Command Not Found</source>
        <translation>コマンドが見つかりません</translation>
    </message>
    <message>
        <source>This command doesn&apos;t exist or was deleted.</source>
        <translation>このコマンドは存在しないか、削除されています。</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>更新中…</translation>
    </message>
</context>
<context>
    <name>CommandHeader</name>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>終了コード %1</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>所要時間</translation>
    </message>
    <message>
        <source>Original (Alias)</source>
        <translation>元のコマンド（エイリアス）</translation>
    </message>
</context>
<context>
    <name>CommandInspector</name>
    <message>
        <source>Command</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>公開範囲</translation>
    </message>
    <message>
        <source>Open on Web</source>
        <translation>Web で開く</translation>
    </message>
    <message>
        <source>Open on %1</source>
        <translation>%1 で開く</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>詳細を表示</translation>
    </message>
    <message>
        <source>Execution</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>マシン</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>メタデータ</translation>
    </message>
</context>
<context>
    <name>CommandLocationMap</name>
    <message>
        <source>Map of %1</source>
        <translation>%1 の地図</translation>
    </message>
    <message>
        <source>the command&apos;s location</source>
        <translation>コマンドの実行場所</translation>
    </message>
</context>
<context>
    <name>CommandRecords</name>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>CommandSearch</name>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Exit 1 (error)</source>
        <translation>終了コード 1（エラー）</translation>
    </message>
    <message>
        <source>Exit 2 (misuse)</source>
        <translation>終了コード 2（誤用）</translation>
    </message>
    <message>
        <source>Exit 126 (not executable)</source>
        <translation>終了コード 126（実行不可）</translation>
    </message>
    <message>
        <source>Exit 127 (not found)</source>
        <translation>終了コード 127（コマンドなし）</translation>
    </message>
    <message>
        <source>Exit 130 (interrupted)</source>
        <translation>終了コード 130（中断）</translation>
    </message>
    <message>
        <source>Exit 137 (killed)</source>
        <translation>終了コード 137（強制終了）</translation>
    </message>
    <message>
        <source>Exit 143 (terminated)</source>
        <translation>終了コード 143（終了要求）</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>終了コード %1</translation>
    </message>
</context>
<context>
    <name>CommandVisibilityPicker</name>
    <message>
        <source>Private</source>
        <translation>非公開</translation>
    </message>
    <message>
        <source>Signed-In Users</source>
        <translation>サインイン済みユーザー</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公開</translation>
    </message>
    <message>
        <source>Signed-In</source>
        <translation>サインイン済み</translation>
    </message>
    <message>
        <source>Only you can see this command.</source>
        <translation>このコマンドはあなただけが表示できます。</translation>
    </message>
    <message>
        <source>Anyone signed in to Orvella can see this command.</source>
        <translation>Orvella にサインインしているユーザーなら誰でもこのコマンドを表示できます。</translation>
    </message>
    <message>
        <source>Anyone with the link can see this command.</source>
        <translation>リンクを知っている人なら誰でもこのコマンドを表示できます。</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>公開範囲</translation>
    </message>
    <message>
        <source>Couldn&apos;t Change Visibility</source>
        <translation>公開範囲を変更できませんでした</translation>
    </message>
</context>
<context>
    <name>CommandsContextMenu</name>
    <message>
        <source>Filter by Program “%1”</source>
        <translation>プログラム「%1」で絞り込む</translation>
    </message>
    <message>
        <source>Filter by Host “%1”</source>
        <translation>ホスト「%1」で絞り込む</translation>
    </message>
    <message>
        <source>Filter by Shell “%1”</source>
        <translation>シェル「%1」で絞り込む</translation>
    </message>
    <message>
        <source>Filter by Exit Status %1</source>
        <translation>終了ステータス %1 で絞り込む</translation>
    </message>
    <message>
        <source>Copy Commands</source>
        <translation>コマンドをコピー</translation>
    </message>
    <message>
        <source>Copy Original</source>
        <translation>元のコマンドをコピー</translation>
    </message>
    <message>
        <source>Change Visibility</source>
        <translation>公開範囲を変更</translation>
    </message>
    <message>
        <source>Open on %1</source>
        <translation>%1 で開く</translation>
    </message>
</context>
<context>
    <name>CommandsTableModel</name>
    <message>
        <source>Succeeded</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Exit code %1</source>
        <translation>終了コード %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>所要時間</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>シェル</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>ターミナル</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Multiplexer</source>
        <translation>マルチプレクサ</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>セッション</translation>
    </message>
</context>
<context>
    <name>CommandsView</name>
    <message>
        <source>Commands</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>Search commands</source>
        <translation>コマンドを検索</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>シェル</translation>
    </message>
    <message>
        <source>Exit Status</source>
        <translation>終了ステータス</translation>
    </message>
    <message>
        <source>No Commands Yet</source>
        <translation>コマンドはまだありません</translation>
    </message>
    <message>
        <source>Commands show up here once the Orvella CLI starts tracking your shell.</source>
        <translation>Orvella CLI がシェルのトラッキングを開始すると、ここにコマンドが表示されます。</translation>
    </message>
    <message>
        <source>Filtered</source>
        <translation>絞り込み中</translation>
    </message>
    <message>
        <source>%1 commands · %2 loaded</source>
        <translation>%1 件のコマンド · %2 件読み込み済み</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 件選択中</translation>
    </message>
    <message>
        <source>Copying %1 of %2 commands…</source>
        <translation>%2 件中 %1 件のコマンドをコピー中…</translation>
    </message>
    <message>
        <source>Hosts</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>選択なし</translation>
    </message>
    <message>
        <source>%1 Commands Selected</source>
        <translation>%1 件のコマンドを選択中</translation>
    </message>
    <message>
        <source>Select a command to see where and how it ran.</source>
        <translation>コマンドを選択すると、実行場所と実行方法が表示されます。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Change Visibility</source>
        <translation>公開範囲を変更できませんでした</translation>
    </message>
</context>
<context>
    <name>ComparePlansScreen</name>
    <message>
        <source>Compare Plans</source>
        <translation>プランを比較</translation>
    </message>
    <message>
        <source>Simple, transparent pricing</source>
        <translation>シンプルでわかりやすい料金</translation>
    </message>
    <message>
        <source>Choose the plan that&apos;s right for you.</source>
        <translation>最適なプランをお選びください。</translation>
    </message>
    <message>
        <source>Billing Cycle</source>
        <translation>請求サイクル</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>月払い</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>年払い</translation>
    </message>
    <message>
        <source>Save %1</source>
        <translation>%1 お得</translation>
    </message>
    <message>
        <source>Current Plan</source>
        <translation>現在のプラン</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>年額</translation>
    </message>
    <message>
        <source>per month</source>
        <translation>月額</translation>
    </message>
    <message>
        <source>Reference price in US dollars. The final price is shown at checkout.</source>
        <translation>米ドルでの参考価格です。最終的な価格は購入手続き時に表示されます。</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>無料</translation>
    </message>
    <message>
        <source>forever</source>
        <translation>無期限</translation>
    </message>
    <message>
        <source>Continue in Browser</source>
        <translation>ブラウザーで続ける</translation>
    </message>
    <message>
        <source>Opens Stripe Checkout in your browser</source>
        <translation>ブラウザーで Stripe Checkout を開きます</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>買い切り</translation>
    </message>
    <message>
        <source>WeChat Pay and Alipay are available on the web.</source>
        <translation>WeChat Pay と Alipay は Web でご利用いただけます。</translation>
    </message>
    <message>
        <source>Open %1/plans</source>
        <translation>%1/plans を開く</translation>
    </message>
    <message>
        <source>Need a custom plan for your team?</source>
        <translation>チーム向けのカスタムプランが必要ですか？</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
</context>
<context>
    <name>ContributionHeatmap</name>
    <message>
        <source>Activity</source>
        <translation>アクティビティ</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>少</translation>
    </message>
    <message>
        <source>More</source>
        <translation>多</translation>
    </message>
    <message>
        <source>No activity</source>
        <translation>アクティビティなし</translation>
    </message>
</context>
<context>
    <name>CopyButton</name>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
</context>
<context>
    <name>CountryFilterCapsule</name>
    <message>
        <source>Showing devices last used in %1 %2</source>
        <translation>%1 %2 で最後に使用されたデバイスを表示中</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>すべて表示</translation>
    </message>
</context>
<context>
    <name>CreateTeamSheet</name>
    <message>
        <source>New Team</source>
        <translation>新規チーム</translation>
    </message>
    <message>
        <source>Create Team</source>
        <translation>チームを作成</translation>
    </message>
    <message>
        <source>Acme Platform</source>
        <translation>Acme Platform</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>省略可</translation>
    </message>
    <message>
        <source>Slogan</source>
        <translation>スローガン</translation>
    </message>
    <message>
        <source>You&apos;ll lead the team and can invite members once it exists.</source>
        <translation>作成後はあなたがチームのリーダーとなり、メンバーを招待できます。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Create the Team</source>
        <translation>チームを作成できませんでした</translation>
    </message>
</context>
<context>
    <name>CreditsAddedBanner</name>
    <message>
        <source>%1 bonus credits were added to your balance.</source>
        <translation>%1 ボーナスクレジットが残高に追加されました。</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>CreditsGauge</name>
    <message>
        <source>Monthly credits are used up, so AI features now use bonus credits.</source>
        <translation>月間クレジットを使い切ったため、AI 機能ではボーナスクレジットが使用されます。</translation>
    </message>
    <message>
        <source>Monthly credits are used up.</source>
        <translation>月間クレジットを使い切りました。</translation>
    </message>
    <message>
        <source>%1 credits left this cycle</source>
        <translation>今サイクルの残り %1 クレジット</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>%2 中 %1 を使用</translation>
    </message>
    <message>
        <source>Monthly %1 of %2 used</source>
        <translation>月間：%2 中 %1 を使用</translation>
    </message>
    <message>
        <source>Bonus %1</source>
        <translation>ボーナス %1</translation>
    </message>
    <message>
        <source>Monthly Credits</source>
        <translation>月間クレジット</translation>
    </message>
    <message>
        <source>Bonus Credits</source>
        <translation>ボーナスクレジット</translation>
    </message>
    <message>
        <source>Resets %1</source>
        <translation>%1 にリセット</translation>
    </message>
</context>
<context>
    <name>DaemonStatusClient</name>
    <message>
        <source>up %1</source>
        <translation>稼働 %1</translation>
    </message>
    <message>
        <source>Daemon socket isn&apos;t owned by this user</source>
        <translation>デーモンのソケットの所有者がこのユーザーではありません</translation>
    </message>
    <message>
        <source>Daemon socket connection timed out</source>
        <translation>デーモンのソケット接続がタイムアウトしました</translation>
    </message>
    <message>
        <source>connect() failed: %1</source>
        <translation>connect() に失敗しました：%1</translation>
    </message>
    <message>
        <source>send() failed: %1</source>
        <translation>send() に失敗しました：%1</translation>
    </message>
    <message>
        <source>Bad response: reply too large</source>
        <translation>不正な応答：応答が大きすぎます</translation>
    </message>
    <message>
        <source>Bad response: the value of &quot;%1&quot; isn&apos;t a string</source>
        <translation>不正な応答：「%1」の値が文字列ではありません</translation>
    </message>
    <message>
        <source>Bad response: %1</source>
        <translation>不正な応答：%1</translation>
    </message>
    <message>
        <source>Bad response: the reply isn&apos;t a JSON object</source>
        <translation>不正な応答：応答が JSON オブジェクトではありません</translation>
    </message>
    <message>
        <source>Invalid socket path</source>
        <translation>ソケットのパスが無効です</translation>
    </message>
    <message>
        <source>socket() failed: %1</source>
        <translation>socket() に失敗しました：%1</translation>
    </message>
    <message>
        <source>Empty response from daemon</source>
        <translation>デーモンからの応答が空です</translation>
    </message>
</context>
<context>
    <name>DailyBarChart</name>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Avg %1</source>
        <translation>平均 %1</translation>
    </message>
    <message>
        <source>Daily Tokens</source>
        <translation>日別トークン</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Daily Cost</source>
        <translation>日別コスト</translation>
    </message>
    <message>
        <source>Daily Coding Time</source>
        <translation>1 日のコーディング時間</translation>
    </message>
    <message>
        <source>Coding Time</source>
        <translation>コーディング時間</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Daily Credits</source>
        <translation>日別クレジット</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>クレジット</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>呼び出し</translation>
    </message>
</context>
<context>
    <name>DailySeriesDescriptor</name>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
</context>
<context>
    <name>DecodingError</name>
    <message>
        <source>The data couldn&apos;t be read because it isn&apos;t in the correct format.</source>
        <translation>データの形式が正しくないため、読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>DetachedTask</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
</context>
<context>
    <name>DetailHost</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>DeviceActivityLine</name>
    <message>
        <source>Active</source>
        <translation>アクティブ</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>非アクティブ</translation>
    </message>
</context>
<context>
    <name>DeviceInspector</name>
    <message>
        <source>Hostname</source>
        <translation>ホスト名</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>エイリアス</translation>
    </message>
    <message>
        <source>Last Use</source>
        <translation>最終使用</translation>
    </message>
    <message>
        <source>Last IP</source>
        <translation>最終 IP</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国</translation>
    </message>
    <message>
        <source>CLI Version</source>
        <translation>CLI バージョン</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>追加日</translation>
    </message>
    <message>
        <source>Copy Hostname</source>
        <translation>ホスト名をコピー</translation>
    </message>
    <message>
        <source>Delete Device…</source>
        <translation>デバイスを削除…</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>タグ</translation>
    </message>
</context>
<context>
    <name>Devices</name>
    <message>
        <source>%1 device</source>
        <translation>%1 台のデバイス</translation>
    </message>
    <message>
        <source>%1 · %2 active</source>
        <translation>%1 · %2 台がアクティブ</translation>
    </message>
    <message numerus="yes">
        <source>%n devices</source>
        <translation>
            <numerusform>%n 台のデバイス</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DevicesScreen</name>
    <message>
        <source>Devices</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>No Devices</source>
        <translation>デバイスなし</translation>
    </message>
    <message>
        <source>Machines appear here once the Orvella CLI sends their first commands.</source>
        <translation>Orvella CLI が最初のコマンドを送信すると、マシンがここに表示されます。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Delete Device</source>
        <translation>デバイスを削除できませんでした</translation>
    </message>
    <message>
        <source>Active means used in the last 30 days</source>
        <translation>アクティブ：過去 30 日以内に使用</translation>
    </message>
    <message>
        <source>Select a device to see its details.</source>
        <translation>デバイスを選択すると、詳細が表示されます。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>The device is removed from Orvella. This action cannot be undone.</source>
        <translation>デバイスは Orvella から削除されます。この操作は取り消せません。</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>「%1」を削除しますか？</translation>
    </message>
    <message>
        <source>Delete %1 Devices?</source>
        <translation>%1 台のデバイスを削除しますか？</translation>
    </message>
</context>
<context>
    <name>DevicesTable</name>
    <message>
        <source>Copy Hostname</source>
        <translation>ホスト名をコピー</translation>
    </message>
    <message>
        <source>Copy IP Address</source>
        <translation>IP アドレスをコピー</translation>
    </message>
    <message>
        <source>Copy Hostnames</source>
        <translation>ホスト名をコピー</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>削除…</translation>
    </message>
</context>
<context>
    <name>DevicesTableModel</name>
    <message>
        <source>Last Use</source>
        <translation>最終使用</translation>
    </message>
    <message>
        <source>Last IP</source>
        <translation>最終 IP</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>追加日</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>アクティブ</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>非アクティブ</translation>
    </message>
</context>
<context>
    <name>Dotfiles</name>
    <message>
        <source>1 app</source>
        <translation>1 個のアプリ</translation>
    </message>
    <message numerus="yes">
        <source>%n apps</source>
        <translation>
            <numerusform>%n 個のアプリ</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 個のファイル</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n 個のファイル</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DotfilesHeader</name>
    <message>
        <source>Dotfiles Sync</source>
        <translation>ドットファイル同期</translation>
    </message>
    <message>
        <source>The latest version of each synced file. Dotfiles sync is in beta; some features may change.</source>
        <translation>同期された各ファイルの最新バージョンです。ドットファイル同期はベータ版のため、一部の機能は変更される可能性があります。</translation>
    </message>
</context>
<context>
    <name>DotfilesOutlineModel</name>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
</context>
<context>
    <name>DotfilesScreen</name>
    <message>
        <source>Dotfiles</source>
        <translation>ドットファイル</translation>
    </message>
    <message>
        <source>No Dotfiles Synced</source>
        <translation>同期済みのドットファイルなし</translation>
    </message>
    <message>
        <source>Push nvim, fish, git, zsh, bash and ghostty settings from a machine with the Orvella CLI.</source>
        <translation>Orvella CLI がインストールされたマシンから、nvim、fish、git、zsh、bash、ghostty の設定をプッシュしてください。</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>パスをコピー</translation>
    </message>
    <message>
        <source>Copy Paths</source>
        <translation>パスをコピー</translation>
    </message>
    <message>
        <source>Copy Push Command</source>
        <translation>プッシュコマンドをコピー</translation>
    </message>
</context>
<context>
    <name>Downloads</name>
    <message>
        <source>Last 7 Days</source>
        <translation>過去 7 日間</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>過去 1 か月</translation>
    </message>
    <message>
        <source>Last Year</source>
        <translation>過去 1 年間</translation>
    </message>
    <message>
        <source>Full History</source>
        <translation>全履歴</translation>
    </message>
    <message>
        <source>Requested</source>
        <comment>a download's state</comment>
        <translation>リクエスト済み</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>期限切れ</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>The export failed.</source>
        <translation>エクスポートに失敗しました。</translation>
    </message>
    <message>
        <source>The service sent an export size that can&apos;t be read.</source>
        <translation>サービスから送られたエクスポートのサイズを読み取れません。</translation>
    </message>
    <message>
        <source>The service sent an export id that can&apos;t be used to load more.</source>
        <translation>サービスから送られたエクスポート ID では、続きを読み込めません。</translation>
    </message>
    <message>
        <source>There is no Downloads folder to save the export in.</source>
        <translation>エクスポートを保存するダウンロードフォルダーがありません。</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n exports loaded</source>
        <translation>
            <numerusform>%n 件中 %1 件のエクスポートを読み込み済み</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n exports</source>
        <translation>
            <numerusform>%n 件のエクスポート</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n export</source>
        <translation>
            <numerusform>%n 件のエクスポート</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadsHeader</name>
    <message>
        <source>Data Exports</source>
        <translation>データのエクスポート</translation>
    </message>
    <message>
        <source>Archives of your history that you requested on %1. Each link works for 7 days.</source>
        <translation>%1 にリクエストした履歴のアーカイブです。各リンクは 7 日間有効です。</translation>
    </message>
</context>
<context>
    <name>DownloadsScreen</name>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>No Downloads</source>
        <translation>ダウンロードなし</translation>
    </message>
    <message>
        <source>Couldn&apos;t Download Export</source>
        <translation>エクスポートをダウンロードできませんでした</translation>
    </message>
    <message>
        <source>Request Export…</source>
        <translation>エクスポートをリクエスト…</translation>
    </message>
    <message>
        <source>Request an Export on %1</source>
        <translation>%1 でエクスポートをリクエスト</translation>
    </message>
    <message>
        <source>Exports of your command history and AI prompts appear here once you request them.</source>
        <translation>コマンド履歴と AI プロンプトのエクスポートをリクエストすると、ここに表示されます。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Save to the Downloads Folder</source>
        <translation>ダウンロードフォルダーに保存</translation>
    </message>
    <message>
        <source>Cancel This Download</source>
        <translation>このダウンロードをキャンセル</translation>
    </message>
    <message>
        <source>Copy Job ID</source>
        <translation>ジョブ ID をコピー</translation>
    </message>
</context>
<context>
    <name>DownloadsTableModel</name>
    <message>
        <source>Requested</source>
        <translation>リクエスト日</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>ダウンロード中…</translation>
    </message>
</context>
<context>
    <name>EditDecisionsGrid</name>
    <message>
        <source>Edit Decisions</source>
        <translation>編集の採否</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>見出し</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>採用</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>却下</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>EmailSignInSheet</name>
    <message>
        <source>Sign In with Email</source>
        <translation>メールでサインイン</translation>
    </message>
    <message>
        <source>Use the email and password you set on %1.</source>
        <translation>%1 で設定したメールアドレスとパスワードを使用してください。</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>パスワードをお忘れですか？</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Couldn&apos;t Sign In</source>
        <translation>サインインできませんでした</translation>
    </message>
</context>
<context>
    <name>EmbedBadge</name>
    <message>
        <source>%1 · all repositories</source>
        <translation>%1 · すべてのリポジトリ</translation>
    </message>
    <message>
        <source>Total Commands</source>
        <translation>コマンド総数</translation>
    </message>
    <message>
        <source>Most Used Command</source>
        <translation>最もよく使うコマンド</translation>
    </message>
    <message>
        <source>Global Rank</source>
        <translation>全体順位</translation>
    </message>
    <message>
        <source>AI Tokens</source>
        <translation>AI トークン</translation>
    </message>
    <message>
        <source>AI Coding Time</source>
        <translation>AI コーディング時間</translation>
    </message>
    <message>
        <source>Coding Activity</source>
        <translation>コーディングアクティビティ</translation>
    </message>
    <message>
        <source>GitHub AI Cost</source>
        <translation>GitHub の AI コスト</translation>
    </message>
    <message>
        <source>Show total number of commands executed</source>
        <translation>実行したコマンドの総数を表示</translation>
    </message>
    <message>
        <source>Display your most frequently used command</source>
        <translation>最もよく使うコマンドを表示</translation>
    </message>
    <message>
        <source>Display your ranking among all users</source>
        <translation>全ユーザー中の順位を表示</translation>
    </message>
    <message>
        <source>Total AI coding tokens used</source>
        <translation>AI コーディングで使用したトークンの合計</translation>
    </message>
    <message>
        <source>Total time spent on AI coding sessions</source>
        <translation>AI コーディングセッションに費やした時間の合計</translation>
    </message>
    <message>
        <source>Total time spent coding in editors</source>
        <translation>エディターでのコーディング時間の合計</translation>
    </message>
    <message>
        <source>AI coding tokens and cost for a GitHub organization or repository</source>
        <translation>GitHub の組織またはリポジトリでの AI コーディングのトークンとコスト</translation>
    </message>
</context>
<context>
    <name>EmptyStateView</name>
    <message>
        <source>No Results</source>
        <translation>結果なし</translation>
    </message>
    <message>
        <source>Signed Out</source>
        <translation>サインアウト中</translation>
    </message>
    <message>
        <source>Nothing matches the current search and filters.</source>
        <translation>現在の検索条件とフィルターに一致する項目はありません。</translation>
    </message>
    <message>
        <source>Sign in from the Orvella window to see your data here.</source>
        <translation>Orvella のウインドウからサインインすると、ここにデータが表示されます。</translation>
    </message>
    <message>
        <source>Set Up This Computer…</source>
        <translation>このコンピューターをセットアップ…</translation>
    </message>
    <message>
        <source>Open Docs</source>
        <translation>ドキュメントを開く</translation>
    </message>
    <message>
        <source>Reset Filters</source>
        <translation>フィルターをリセット</translation>
    </message>
</context>
<context>
    <name>ErrorAlert</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ErrorBanner</name>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>ErrorMessages</name>
    <message>
        <source>You&apos;re offline. Check your internet connection and try again.</source>
        <translation>オフラインです。インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The request timed out. Please try again.</source>
        <translation>リクエストがタイムアウトしました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Can&apos;t reach the Orvella server right now. Please try again shortly.</source>
        <translation>現在 Orvella サーバーに接続できません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>The network connection dropped. Please try again.</source>
        <translation>ネットワーク接続が切断されました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>A secure connection to Orvella couldn&apos;t be established.</source>
        <translation>Orvella との安全な接続を確立できませんでした。</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>問題が発生しました。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>ErrorStateView</name>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Copy Error</source>
        <translation>エラーをコピー</translation>
    </message>
</context>
<context>
    <name>EventInspector</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>プロンプト</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>応答</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
</context>
<context>
    <name>ExportArchive</name>
    <message>
        <source>The archive arrived incomplete and wasn&apos;t saved.</source>
        <translation>アーカイブが不完全な状態で届いたため、保存されませんでした。</translation>
    </message>
    <message>
        <source>The archive is larger than an export can be and wasn&apos;t saved.</source>
        <translation>アーカイブがエクスポートの上限サイズを超えているため、保存されませんでした。</translation>
    </message>
    <message>
        <source>The download timed out.</source>
        <translation>ダウンロードがタイムアウトしました。</translation>
    </message>
    <message>
        <source>The archive couldn&apos;t be saved: %1</source>
        <translation>アーカイブを保存できませんでした：%1</translation>
    </message>
    <message>
        <source>The Downloads folder doesn&apos;t exist and couldn&apos;t be created.</source>
        <translation>ダウンロードフォルダーが存在せず、作成することもできませんでした。</translation>
    </message>
    <message>
        <source>The archive couldn&apos;t be saved: every file name is taken.</source>
        <translation>アーカイブを保存できませんでした：使用可能なファイル名がありません。</translation>
    </message>
    <message>
        <source>The export&apos;s job ID can&apos;t name a file.</source>
        <translation>エクスポートのジョブ ID はファイル名に使用できません。</translation>
    </message>
    <message>
        <source>The archive arrived empty and wasn&apos;t saved.</source>
        <translation>アーカイブが空の状態で届いたため、保存されませんでした。</translation>
    </message>
</context>
<context>
    <name>FeatureFlagEditSheet</name>
    <message>
        <source>Edit Feature Flag</source>
        <translation>機能フラグを編集</translation>
    </message>
    <message>
        <source>New Feature Flag</source>
        <translation>新規機能フラグ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Global (all users)</source>
        <translation>グローバル（全ユーザー）</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>スコープ</translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Flag</source>
        <translation>フラグを保存できませんでした</translation>
    </message>
    <message>
        <source>Couldn&apos;t Create Flag</source>
        <translation>フラグを作成できませんでした</translation>
    </message>
    <message>
        <source>The scope is ignored while the flag is global.</source>
        <translation>フラグがグローバルの間、スコープは無視されます。</translation>
    </message>
    <message>
        <source>Comma- or space-separated user IDs.</source>
        <translation>ユーザー ID をカンマまたはスペースで区切って入力します。</translation>
    </message>
</context>
<context>
    <name>FeatureFlags</name>
    <message>
        <source>Invalid user id: &quot;%1&quot;</source>
        <translation>無効なユーザー ID：「%1」</translation>
    </message>
</context>
<context>
    <name>FeatureFlagsPage</name>
    <message>
        <source>Feature Flags</source>
        <translation>機能フラグ</translation>
    </message>
    <message>
        <source>No Feature Flags</source>
        <translation>機能フラグなし</translation>
    </message>
    <message>
        <source>Create one with New Flag (+).</source>
        <translation>「新規フラグ」(+) で作成してください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Update Feature Flag</source>
        <translation>機能フラグを更新できませんでした</translation>
    </message>
    <message>
        <source>Show Archived</source>
        <translation>アーカイブ済みを表示</translation>
    </message>
    <message>
        <source>Show Archived Flags</source>
        <translation>アーカイブ済みのフラグを表示</translation>
    </message>
    <message>
        <source>New Flag</source>
        <translation>新規フラグ</translation>
    </message>
    <message>
        <source>Archive this flag?</source>
        <translation>このフラグをアーカイブしますか？</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>Archived flags stop applying and are hidden unless Show Archived is on.</source>
        <translation>アーカイブしたフラグは適用されなくなり、「アーカイブ済みを表示」がオンのとき以外は表示されません。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln flags</source>
        <translation>
            <numerusform>%Ln 件のフラグ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FeatureFlagsScreen</name>
    <message>
        <source>Feature Flags</source>
        <translation>機能フラグ</translation>
    </message>
</context>
<context>
    <name>FeatureFlagsTable</name>
    <message>
        <source>%1 enabled</source>
        <translation>%1 件有効</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>編集…</translation>
    </message>
    <message>
        <source>Copy Key</source>
        <translation>キーをコピー</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>アーカイブを解除</translation>
    </message>
    <message>
        <source>Archive…</source>
        <translation>アーカイブ…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln flags</source>
        <translation>
            <numerusform>%Ln 件のフラグ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FeatureFlagsTableModel</name>
    <message>
        <source>No users</source>
        <translation>ユーザーなし</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>全ユーザー</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>グローバル</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>スコープ</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>アーカイブ済み</translation>
    </message>
</context>
<context>
    <name>FileDownload</name>
    <message>
        <source>The server answered with status %1.</source>
        <translation>サーバーがステータス %1 を返しました。</translation>
    </message>
    <message>
        <source>The download was incomplete.</source>
        <translation>ダウンロードが完了しませんでした。</translation>
    </message>
    <message>
        <source>The download is too large.</source>
        <translation>ダウンロードのサイズが大きすぎます。</translation>
    </message>
    <message>
        <source>The download timed out.</source>
        <translation>ダウンロードがタイムアウトしました。</translation>
    </message>
    <message>
        <source>The download couldn&apos;t be saved.</source>
        <translation>ダウンロードしたファイルを保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>FileManagerReveal</name>
    <message>
        <source>Reveal in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
</context>
<context>
    <name>FilterMenu</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>Formatters</name>
    <message>
        <source>%1 AM</source>
        <comment>hour of the day</comment>
        <translation>午前%1時</translation>
    </message>
    <message>
        <source>%1 PM</source>
        <comment>hour of the day</comment>
        <translation>午後%1時</translation>
    </message>
</context>
<context>
    <name>GeneralPane</name>
    <message>
        <source>Today&apos;s usage, recent sessions and the daemon status, one click away.</source>
        <translation>今日の使用量、最近のセッション、デーモンの状態をワンクリックで確認できます。</translation>
    </message>
    <message>
        <source>App</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Open Login Items…</source>
        <translation>ログイン項目を開く…</translation>
    </message>
    <message>
        <source>Waiting for Approval</source>
        <translation>承認待ち</translation>
    </message>
    <message>
        <source>Allow Orvella in your desktop&apos;s startup applications settings.</source>
        <translation>デスクトップの自動起動アプリケーションの設定で Orvella を許可してください。</translation>
    </message>
    <message>
        <source>Refresh stale data when a window becomes active</source>
        <translation>ウインドウがアクティブになったときに古いデータを更新</translation>
    </message>
    <message>
        <source>Data older than 5 minutes. Off while power saver is on.</source>
        <translation>5 分以上前のデータが対象です。省電力モード中はオフになります。</translation>
    </message>
    <message>
        <source>Show unread count on the launcher icon</source>
        <translation>ランチャーアイコンに未読数を表示</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>ストレージ</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>消去しました</translation>
    </message>
    <message>
        <source>Clear Cache…</source>
        <translation>キャッシュを消去…</translation>
    </message>
    <message>
        <source>Cached Data</source>
        <translation>キャッシュデータ</translation>
    </message>
    <message>
        <source>Server responses and avatars saved on this computer.</source>
        <translation>このコンピューターに保存されたサーバーのレスポンスとアバター画像。</translation>
    </message>
    <message>
        <source>About</source>
        <translation>このアプリについて</translation>
    </message>
    <message>
        <source>Orvella for Linux</source>
        <translation>Orvella for Linux</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Web サイト</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>よくある質問</translation>
    </message>
    <message>
        <source>GitHub</source>
        <translation>GitHub</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>サポートに問い合わせる</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>問題を報告</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Server %1</source>
        <translation>サーバー %1</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>利用不可</translation>
    </message>
    <message>
        <source>Couldn&apos;t Turn On Open at Login</source>
        <translation>ログイン時の起動をオンにできませんでした</translation>
    </message>
    <message>
        <source>Couldn&apos;t Turn Off Open at Login</source>
        <translation>ログイン時の起動をオフにできませんでした</translation>
    </message>
    <message>
        <source>Clear Cache?</source>
        <translation>キャッシュを消去しますか？</translation>
    </message>
    <message>
        <source>Responses and avatars are removed and loaded again as needed. Your account data isn&apos;t affected.</source>
        <translation>レスポンスとアバター画像が削除され、必要に応じて再度読み込まれます。アカウントのデータには影響しません。</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>キャッシュを消去</translation>
    </message>
    <message>
        <source>System Tray</source>
        <translation>システムトレイ</translation>
    </message>
    <message>
        <source>Show Orvella in the system tray</source>
        <translation>システムトレイに Orvella を表示</translation>
    </message>
</context>
<context>
    <name>GlobalBoardView</name>
    <message>
        <source>Top Commands</source>
        <translation>よく使うコマンド</translation>
    </message>
    <message>
        <source>Top Models</source>
        <translation>人気のモデル</translation>
    </message>
    <message>
        <source>Coding Agents</source>
        <translation>コーディングエージェント</translation>
    </message>
    <message>
        <source>What Developers Ask</source>
        <translation>開発者がよく尋ねること</translation>
    </message>
    <message numerus="yes">
        <source>Last %n days, UTC</source>
        <translation>
            <numerusform>過去 %n 日間 (UTC)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GraphQLError</name>
    <message>
        <source>No data returned from server</source>
        <translation>サーバーからデータが返されませんでした</translation>
    </message>
    <message>
        <source>GraphQL request failed</source>
        <translation>GraphQL リクエストに失敗しました</translation>
    </message>
</context>
<context>
    <name>GraphQLResponse</name>
    <message>
        <source>The server reported an error without a message.</source>
        <translation>サーバーがメッセージなしでエラーを返しました。</translation>
    </message>
</context>
<context>
    <name>HiddenValueText</name>
    <message>
        <source>Hidden</source>
        <translation>非公開</translation>
    </message>
    <message>
        <source>This member doesn&apos;t share it with the team</source>
        <translation>このメンバーはチームに共有していません</translation>
    </message>
</context>
<context>
    <name>HourlyActivityChart</name>
    <message>
        <source>Activity by hour</source>
        <translation>時間帯別アクティビティ</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>アクティビティ</translation>
    </message>
</context>
<context>
    <name>HttpExchange</name>
    <message>
        <source>The server took too long to send the headers of its answer.</source>
        <translation>サーバーからのレスポンスヘッダーの受信がタイムアウトしました。</translation>
    </message>
    <message>
        <source>The server took too long to answer.</source>
        <translation>サーバーの応答がタイムアウトしました。</translation>
    </message>
    <message>
        <source>The server&apos;s answer is too large.</source>
        <translation>サーバーのレスポンスが大きすぎます。</translation>
    </message>
    <message>
        <source>The headers of the server&apos;s answer are too large.</source>
        <translation>サーバーのレスポンスヘッダーが大きすぎます。</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>リクエストがタイムアウトしました。</translation>
    </message>
</context>
<context>
    <name>InsightsSkeleton</name>
    <message>
        <source>Placeholder title</source>
        <translation>プレースホルダーのタイトル</translation>
    </message>
    <message>
        <source>Placeholder</source>
        <translation>プレースホルダー</translation>
    </message>
</context>
<context>
    <name>InspectorPlaceholder</name>
    <message>
        <source>Multiple Selection</source>
        <translation>複数選択</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>選択なし</translation>
    </message>
</context>
<context>
    <name>InspectorToggle</name>
    <message>
        <source>Inspector</source>
        <translation>インスペクター</translation>
    </message>
    <message>
        <source>Hide Inspector</source>
        <translation>インスペクターを非表示</translation>
    </message>
    <message>
        <source>Show Inspector</source>
        <translation>インスペクターを表示</translation>
    </message>
    <message>
        <source>Show Inspector over the Content</source>
        <translation>インスペクターをコンテンツの上に表示</translation>
    </message>
</context>
<context>
    <name>IntegrationsForm</name>
    <message>
        <source>Couldn&apos;t Revoke Token</source>
        <translation>トークンを取り消せませんでした</translation>
    </message>
    <message>
        <source>Couldn&apos;t Update Webhook</source>
        <translation>Webhook を更新できませんでした</translation>
    </message>
    <message>
        <source>API Tokens</source>
        <translation>API トークン</translation>
    </message>
    <message>
        <source>A token lets the CLI, scripts and other tools use the Orvella API as you. Keep it secret.</source>
        <translation>トークンを使うと、CLI、スクリプト、その他のツールがあなたとして Orvella API を利用できます。トークンは秘密にしてください。</translation>
    </message>
    <message>
        <source>No API Tokens</source>
        <translation>API トークンなし</translation>
    </message>
    <message>
        <source>Create a token to use the Orvella API from scripts and other tools.</source>
        <translation>トークンを作成すると、スクリプトやその他のツールから Orvella API を利用できます。</translation>
    </message>
    <message>
        <source>New Token…</source>
        <translation>新規トークン…</translation>
    </message>
    <message>
        <source>Revoke Token…</source>
        <translation>トークンを取り消す…</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhook</translation>
    </message>
    <message>
        <source>Each active webhook gets a POST request with a JSON payload when its event happens.</source>
        <translation>有効な各 Webhook には、イベント発生時に JSON ペイロード付きの POST リクエストが送信されます。</translation>
    </message>
    <message>
        <source>No Webhooks</source>
        <translation>Webhook なし</translation>
    </message>
    <message>
        <source>Add a webhook to get a POST request whenever its event happens.</source>
        <translation>Webhook を追加すると、イベントが発生するたびに POST リクエストを受け取れます。</translation>
    </message>
    <message>
        <source>Details…</source>
        <translation>詳細…</translation>
    </message>
    <message>
        <source>New Webhook…</source>
        <translation>新規 Webhook…</translation>
    </message>
    <message>
        <source>Delete Webhook…</source>
        <translation>Webhook を削除…</translation>
    </message>
    <message>
        <source>Revoke This Token?</source>
        <translation>このトークンを取り消しますか？</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>取り消す</translation>
    </message>
    <message>
        <source>Anything using this token stops working right away. This can&apos;t be undone.</source>
        <translation>このトークンを使用しているものはすべて直ちに動作しなくなります。この操作は取り消せません。</translation>
    </message>
    <message>
        <source>Delete This Webhook?</source>
        <translation>この Webhook を削除しますか？</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Deliveries stop and the webhook&apos;s delivery history is removed. This can&apos;t be undone.</source>
        <translation>配信が停止し、Webhook の配信履歴が削除されます。この操作は取り消せません。</translation>
    </message>
</context>
<context>
    <name>InvitationRow</name>
    <message>
        <source>Invited by %1</source>
        <translation>%1 さんからの招待</translation>
    </message>
    <message>
        <source> · expires %1</source>
        <translation> · 有効期限 %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t Accept the Invitation</source>
        <translation>招待を承諾できませんでした</translation>
    </message>
    <message>
        <source>Couldn&apos;t Decline the Invitation</source>
        <translation>招待を辞退できませんでした</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>辞退</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>承諾</translation>
    </message>
</context>
<context>
    <name>InvitationsPopover</name>
    <message>
        <source>Team Invitations</source>
        <translation>チームへの招待</translation>
    </message>
    <message>
        <source>Show All…</source>
        <translation>すべて表示…</translation>
    </message>
    <message>
        <source>No pending invitations.</source>
        <translation>保留中の招待はありません。</translation>
    </message>
</context>
<context>
    <name>InvitationsSheet</name>
    <message>
        <source>Team Invitations</source>
        <translation>チームへの招待</translation>
    </message>
    <message>
        <source>No Pending Invitations</source>
        <translation>保留中の招待なし</translation>
    </message>
    <message>
        <source>When someone invites you to a team, it shows up here.</source>
        <translation>チームに招待されると、ここに表示されます。</translation>
    </message>
</context>
<context>
    <name>InviteMemberSheet</name>
    <message>
        <source>Invite to %1</source>
        <translation>%1 に招待</translation>
    </message>
    <message>
        <source>Send Invitation</source>
        <translation>招待を送信</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>They&apos;ll get an email with a link to join. Invitations expire after a while.</source>
        <translation>参加用リンクを記載したメールが届きます。招待は一定期間が過ぎると無効になります。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Send the Invitation</source>
        <translation>招待を送信できませんでした</translation>
    </message>
</context>
<context>
    <name>InvoicePDFExporter</name>
    <message>
        <source>Couldn&apos;t Export PDF</source>
        <translation>PDF をエクスポートできませんでした</translation>
    </message>
    <message>
        <source>The invoice couldn&apos;t be rendered as a PDF.</source>
        <translation>請求書を PDF に変換できませんでした。</translation>
    </message>
</context>
<context>
    <name>InvoicePaper</name>
    <message>
        <source>Compensation</source>
        <translation>報酬</translation>
    </message>
    <message>
        <source>Activity Ratios</source>
        <translation>アクティビティの比率</translation>
    </message>
    <message>
        <source>Activity Breakdown</source>
        <translation>アクティビティの内訳</translation>
    </message>
    <message>
        <source>Career Information</source>
        <translation>キャリア情報</translation>
    </message>
    <message>
        <source>Personal Value</source>
        <translation>個人としての価値</translation>
    </message>
    <message>
        <source>A virtual invoice estimates the value of the work Orvella tracked this month. It is not a bill.</source>
        <translation>仮想請求書は、Orvella が記録した今月の作業の価値を見積もったものです。実際の請求ではありません。</translation>
    </message>
    <message>
        <source>Virtual Invoice</source>
        <translation>仮想請求書</translation>
    </message>
    <message>
        <source>Invoice #%1</source>
        <translation>請求書 #%1</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>Work compensation (monthly)</source>
        <translation>業務報酬（月額）</translation>
    </message>
    <message>
        <source>Personal compensation</source>
        <translation>個人報酬</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>アクティビティ</translation>
    </message>
    <message>
        <source>Work Time</source>
        <translation>業務時間</translation>
    </message>
    <message>
        <source>Personal Time</source>
        <translation>個人時間</translation>
    </message>
    <message>
        <source>%1 / month</source>
        <translation>%1 / 月</translation>
    </message>
    <message>
        <source>Personal Share</source>
        <translation>個人の割合</translation>
    </message>
</context>
<context>
    <name>InvoiceSavePrompt</name>
    <message>
        <source>Export PDF</source>
        <translation>PDF をエクスポート</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF ドキュメント (*.pdf)</translation>
    </message>
</context>
<context>
    <name>InvoiceViews</name>
    <message>
        <source>Invoice %1</source>
        <translation>請求書 %1</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>AI Coding</source>
        <translation>AI コーディング</translation>
    </message>
    <message>
        <source>Manual Coding</source>
        <translation>手動コーディング</translation>
    </message>
    <message>
        <source>Open Invoice</source>
        <translation>請求書を開く</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>業務</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>個人</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF をエクスポート…</translation>
    </message>
    <message>
        <source>Compensation</source>
        <translation>報酬</translation>
    </message>
    <message>
        <source>Activity Ratios</source>
        <translation>アクティビティの比率</translation>
    </message>
    <message>
        <source>Activity Breakdown</source>
        <translation>アクティビティの内訳</translation>
    </message>
    <message>
        <source>Personal Share</source>
        <translation>個人の割合</translation>
    </message>
    <message>
        <source>Work Time</source>
        <translation>業務時間</translation>
    </message>
    <message>
        <source>Personal Time</source>
        <translation>個人時間</translation>
    </message>
    <message>
        <source>Personal Value</source>
        <translation>個人としての価値</translation>
    </message>
</context>
<context>
    <name>KeychainError</name>
    <message>
        <source>Failed to encode data</source>
        <translation>データをエンコードできませんでした</translation>
    </message>
    <message>
        <source>The keyring stayed locked.</source>
        <translation>キーリングがロックされたままです。</translation>
    </message>
    <message>
        <source>The keyring can no longer be reached.</source>
        <translation>キーリングに接続できなくなりました。</translation>
    </message>
    <message>
        <source>The keyring refused to save your sign-in.</source>
        <translation>キーリングがサインイン情報の保存を拒否しました。</translation>
    </message>
</context>
<context>
    <name>KeychainNoticeAlert</name>
    <message>
        <source>To keep it, turn on KDE Wallet in System Settings, then sign in again.</source>
        <translation>保存するには、システム設定で KDE Wallet をオンにしてから、もう一度サインインしてください。</translation>
    </message>
    <message>
        <source>To keep it, open Passwords and Keys and create a default keyring, then sign in again.</source>
        <translation>保存するには、「パスワードと鍵」を開いてデフォルトのキーリングを作成してから、もう一度サインインしてください。</translation>
    </message>
    <message>
        <source>To keep it, install and start a keyring such as GNOME Keyring or KDE Wallet, then sign in again.</source>
        <translation>保存するには、GNOME Keyring や KDE Wallet などのキーリングをインストールして起動してから、もう一度サインインしてください。</translation>
    </message>
    <message>
        <source>The keyring could not be cleared.</source>
        <translation>キーリングを消去できませんでした。</translation>
    </message>
    <message>
        <source>Your sign-in is still stored in the keyring, but it will not be used. Orvella removes it the next time it starts.</source>
        <translation>サインイン情報はまだキーリングに保存されていますが、使用されません。次回の起動時に Orvella が削除します。</translation>
    </message>
    <message>
        <source>Your sign-in can&apos;t be saved: no keyring is available</source>
        <translation>サインイン情報を保存できません：使用できるキーリングがありません</translation>
    </message>
    <message>
        <source>You stay signed in until you quit Orvella.</source>
        <translation>Orvella を終了するまではサインインしたままです。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your sign-in can&apos;t be saved: the keyring was not created</source>
        <translation>サインイン情報を保存できません：キーリングが作成されませんでした</translation>
    </message>
    <message>
        <source>To create the keyring, sign out and sign in again, then choose a password for the new keyring when you are asked.</source>
        <translation>キーリングを作成するには、サインアウトしてもう一度サインインし、求められたら新しいキーリングのパスワードを設定してください。</translation>
    </message>
</context>
<context>
    <name>LaunchingView</name>
    <message>
        <source>The keyring has not answered. It may be asking for your password in another window.</source>
        <translation>キーリングから応答がありません。別のウインドウでパスワードを求めている可能性があります。</translation>
    </message>
    <message>
        <source>Waiting for the keyring…</source>
        <translation>キーリングを待っています…</translation>
    </message>
    <message>
        <source>Continue Signed Out</source>
        <translation>サインインせずに続ける</translation>
    </message>
</context>
<context>
    <name>LinkFailureAlert</name>
    <message>
        <source>No browser could open the page on %1. Copy the link to open it yourself.</source>
        <translation>%1 のページを開けるブラウザーがありません。リンクをコピーしてご自身で開いてください。</translation>
    </message>
    <message>
        <source>No mail application could open a message to %1. Copy the link to write it yourself.</source>
        <translation>%1 宛てのメッセージを作成できるメールアプリがありません。リンクをコピーしてご自身で作成してください。</translation>
    </message>
    <message>
        <source>No application could open the %1 link. Copy the link to open it yourself.</source>
        <translation>%1 のリンクを開けるアプリケーションがありません。リンクをコピーしてご自身で開いてください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Open Link</source>
        <translation>リンクを開けませんでした</translation>
    </message>
    <message>
        <source>Couldn&apos;t Show File</source>
        <translation>ファイルを表示できませんでした</translation>
    </message>
    <message>
        <source>No file manager could show “%1”. It is saved in %2.</source>
        <translation>「%1」を表示できるファイルマネージャーがありません。ファイルは %2 に保存されています。</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>パスをコピー</translation>
    </message>
</context>
<context>
    <name>LoadStateView</name>
    <message>
        <source>Couldn&apos;t Load</source>
        <translation>読み込めませんでした</translation>
    </message>
</context>
<context>
    <name>LocalSetup</name>
    <message>
        <source>The installer stopped with exit code %1.</source>
        <translation>インストーラーが終了コード %1 で停止しました。</translation>
    </message>
    <message>
        <source>Something went wrong: %1</source>
        <translation>問題が発生しました：%1</translation>
    </message>
    <message>
        <source>The installer finished, but the orvella command wasn&apos;t found.</source>
        <translation>インストーラーは完了しましたが、orvella コマンドが見つかりませんでした。</translation>
    </message>
    <message>
        <source>The orvella command isn&apos;t installed on this computer.</source>
        <translation>このコンピューターには orvella コマンドがインストールされていません。</translation>
    </message>
    <message>
        <source>The CLI isn&apos;t connected to your account yet.</source>
        <translation>CLI はまだアカウントに接続されていません。</translation>
    </message>
    <message>
        <source>The integration didn&apos;t install. The log has the details.</source>
        <translation>連携機能をインストールできませんでした。詳細はログを確認してください。</translation>
    </message>
    <message>
        <source>The daemon didn&apos;t respond. Its log is in ~/.orvella/logs.</source>
        <translation>デーモンが応答しませんでした。ログは ~/.orvella/logs にあります。</translation>
    </message>
    <message>
        <source>This step took too long and was stopped.</source>
        <translation>このステップは時間がかかりすぎたため、停止されました。</translation>
    </message>
    <message>
        <source>Install the Orvella CLI</source>
        <translation>Orvella CLI をインストール</translation>
    </message>
    <message>
        <source>Connect your account</source>
        <translation>アカウントを接続</translation>
    </message>
    <message>
        <source>Turn on AI coding tracking</source>
        <translation>AI コーディングの記録を有効にする</translation>
    </message>
    <message>
        <source>Start the background daemon</source>
        <translation>バックグラウンドデーモンを開始</translation>
    </message>
</context>
<context>
    <name>LocalSetupService</name>
    <message>
        <source>The installer couldn&apos;t be saved.</source>
        <translation>インストーラーを保存できませんでした。</translation>
    </message>
    <message>
        <source>The installer download was incomplete.</source>
        <translation>インストーラーのダウンロードが完了しませんでした。</translation>
    </message>
    <message>
        <source>The installer couldn&apos;t be downloaded (%1).</source>
        <translation>インストーラーをダウンロードできませんでした (%1)。</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>The installer is larger than an installer can be.</source>
        <translation>インストーラーのサイズが想定を超えています。</translation>
    </message>
</context>
<context>
    <name>LoginItem</name>
    <message>
        <source>The autostart folder could not be created.</source>
        <translation>自動起動フォルダーを作成できませんでした。</translation>
    </message>
</context>
<context>
    <name>MacSidebarItem</name>
    <message>
        <source>Overview</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Coding Agent</source>
        <translation>コーディングエージェント</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>プロンプト</translation>
    </message>
    <message>
        <source>Coding Activity</source>
        <translation>コーディングアクティビティ</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>ランキング</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>チーム</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>AI Usage &amp; Credits</source>
        <translation>AI 使用量とクレジット</translation>
    </message>
    <message>
        <source>AI Query History</source>
        <translation>AI クエリ履歴</translation>
    </message>
    <message>
        <source>Shell Aliases</source>
        <translation>シェルエイリアス</translation>
    </message>
    <message>
        <source>Dotfiles</source>
        <translation>ドットファイル</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Badges</source>
        <translation>バッジ</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Virtual Invoices</source>
        <translation>仮想請求書</translation>
    </message>
    <message>
        <source>Site Configuration</source>
        <translation>サイト構成</translation>
    </message>
    <message>
        <source>Feature Flags</source>
        <translation>機能フラグ</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
</context>
<context>
    <name>MacSidebarSection</name>
    <message>
        <source>Coding Agent</source>
        <translation>コーディングエージェント</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>アクティビティ</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>コミュニティ</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理者</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Orvella</source>
        <translation>Orvella</translation>
    </message>
    <message>
        <source>Welcome to Orvella</source>
        <translation>Orvella へようこそ</translation>
    </message>
    <message>
        <source>Set Up This Computer</source>
        <translation>このコンピューターをセットアップ</translation>
    </message>
    <message>
        <source>%1 — Orvella</source>
        <translation>%1 — Orvella</translation>
    </message>
</context>
<context>
    <name>MainWindowRoot</name>
    <message>
        <source>Open %1</source>
        <translation>%1 を開く</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ManualCommandsPopover</name>
    <message>
        <source>Set Up in Terminal</source>
        <translation>ターミナルでセットアップ</translation>
    </message>
    <message>
        <source>Run these commands in order. Orvella checks again when you come back.</source>
        <translation>以下のコマンドを順番に実行してください。戻ってくると Orvella が再度確認します。</translation>
    </message>
    <message>
        <source>Open Terminal</source>
        <translation>ターミナルを開く</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>Succeeded</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Exited with status %1</source>
        <translation>ステータス %1 で終了</translation>
    </message>
    <message>
        <source>Not updated yet</source>
        <translation>未更新</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>すべて表示</translation>
    </message>
</context>
<context>
    <name>MenuBarCommandsCard</name>
    <message>
        <source>Recent Commands</source>
        <translation>最近のコマンド</translation>
    </message>
    <message>
        <source>No commands yet</source>
        <translation>コマンドはまだありません</translation>
    </message>
</context>
<context>
    <name>MenuBarContentView</name>
    <message>
        <source>Orvella</source>
        <translation>Orvella</translation>
    </message>
    <message>
        <source>Sign in from the Orvella window to see your agent quota and sessions here.</source>
        <translation>Orvella のウインドウからサインインすると、エージェントの使用枠とセッションがここに表示されます。</translation>
    </message>
    <message>
        <source>Open Orvella</source>
        <translation>Orvella を開く</translation>
    </message>
    <message>
        <source>Quit Orvella</source>
        <translation>Orvella を終了</translation>
    </message>
</context>
<context>
    <name>MenuBarDaemonCard</name>
    <message>
        <source>This Computer</source>
        <translation>このコンピューター</translation>
    </message>
    <message>
        <source>Running · </source>
        <translation>実行中 · </translation>
    </message>
    <message>
        <source>Running · %1</source>
        <translation>実行中 · %1</translation>
    </message>
    <message>
        <source>Not responding</source>
        <translation>応答なし</translation>
    </message>
    <message>
        <source>Fix…</source>
        <translation>修正…</translation>
    </message>
    <message>
        <source>Checking the daemon…</source>
        <translation>デーモンを確認中…</translation>
    </message>
</context>
<context>
    <name>MenuBarExtra</name>
    <message>
        <source>Orvella</source>
        <translation>Orvella</translation>
    </message>
</context>
<context>
    <name>MenuBarFooter</name>
    <message>
        <source>Open Orvella</source>
        <translation>Orvella を開く</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Quit Orvella</source>
        <translation>Orvella を終了</translation>
    </message>
</context>
<context>
    <name>MenuBarHeader</name>
    <message>
        <source>Orvella</source>
        <translation>Orvella</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Open Orvella</source>
        <translation>Orvella を開く</translation>
    </message>
</context>
<context>
    <name>MenuBarQuotaCard</name>
    <message>
        <source>Agent Quota</source>
        <translation>エージェントの使用枠</translation>
    </message>
    <message>
        <source>Run Claude Code or Codex with Orvella to see limits.</source>
        <translation>Claude Code または Codex を Orvella と一緒に実行すると、制限が表示されます。</translation>
    </message>
    <message>
        <source>Resets in %1</source>
        <translation>%1 後にリセット</translation>
    </message>
    <message>
        <source>%1% left</source>
        <translation>残り %1%</translation>
    </message>
</context>
<context>
    <name>MenuBarSessionsCard</name>
    <message>
        <source>Recent Sessions</source>
        <translation>最近のセッション</translation>
    </message>
    <message>
        <source>No coding agent sessions yet</source>
        <translation>コーディングエージェントのセッションはまだありません</translation>
    </message>
    <message>
        <source>Open in Orvella (Alt-click opens a new window)</source>
        <translation>Orvella で開く（Alt+クリックで新規ウインドウ）</translation>
    </message>
    <message>
        <source>Copy Session ID</source>
        <translation>セッション ID をコピー</translation>
    </message>
</context>
<context>
    <name>MenuBarTodayCard</name>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
</context>
<context>
    <name>MessageWidget</name>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>Your session has expired. Please sign in again.</source>
        <translation>セッションの有効期限が切れました。もう一度サインインしてください。</translation>
    </message>
    <message>
        <source>Server error (%1)</source>
        <translation>サーバーエラー (%1)</translation>
    </message>
    <message>
        <source>Failed to decode server response.</source>
        <translation>サーバーのレスポンスをデコードできませんでした。</translation>
    </message>
    <message>
        <source>Failed to decode server response: %1</source>
        <translation>サーバーのレスポンスをデコードできませんでした：%1</translation>
    </message>
    <message>
        <source>Network unavailable. Please check your connection.</source>
        <translation>ネットワークに接続できません。接続を確認してください。</translation>
    </message>
    <message>
        <source>No data received from server.</source>
        <translation>サーバーからデータを受信できませんでした。</translation>
    </message>
</context>
<context>
    <name>NewApiTokenSheet</name>
    <message>
        <source>New API Token</source>
        <translation>新規 API トークン</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>CI server</source>
        <translation>CI サーバー</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>省略可</translation>
    </message>
    <message>
        <source>Give the token a name that says where it&apos;s used.</source>
        <translation>使用場所がわかる名前をトークンに付けてください。</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 年</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n 日</numerusform>
        </translation>
    </message>
    <message>
        <source>Expires In</source>
        <translation>有効期間</translation>
    </message>
    <message>
        <source>Keep tokens secret: never share one or commit it to source control.</source>
        <translation>トークンは秘密にしてください。他人と共有したり、ソース管理にコミットしたりしないでください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Create Token</source>
        <translation>トークンを作成できませんでした</translation>
    </message>
</context>
<context>
    <name>NewWebhookSheet</name>
    <message>
        <source>New Webhook</source>
        <translation>新規 Webhook</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Deploy notifier</source>
        <translation>デプロイ通知</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>省略可</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Command Finished</source>
        <translation>コマンド終了</translation>
    </message>
    <message>
        <source>Editor Heartbeat</source>
        <translation>エディターのハートビート</translation>
    </message>
    <message>
        <source>Anthropic Usage Reset</source>
        <translation>Anthropic の使用量リセット</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Delivery</source>
        <translation>配信</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <source>Retries</source>
        <translation>再試行回数</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>ヘッダー</translation>
    </message>
    <message>
        <source>Enter an http or https URL.</source>
        <translation>http または https の URL を入力してください。</translation>
    </message>
    <message>
        <source>Orvella sends a POST request with a JSON payload to this URL when the event happens.</source>
        <translation>イベントが発生すると、Orvella はこの URL に JSON ペイロード付きの POST リクエストを送信します。</translation>
    </message>
    <message>
        <source>One `Name: Value` header per line, e.g. `Authorization: Bearer …`.</source>
        <translation>1 行につき 1 つの `Name: Value` 形式のヘッダー（例：`Authorization: Bearer …`）。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Create Webhook</source>
        <translation>Webhook を作成できませんでした</translation>
    </message>
    <message>
        <source>Each header needs a name, a colon and a value: %1</source>
        <translation>各ヘッダーには名前、コロン、値が必要です：%1</translation>
    </message>
</context>
<context>
    <name>NotificationReadingPane</name>
    <message>
        <source>No Notification Selected</source>
        <translation>通知が選択されていません</translation>
    </message>
    <message>
        <source>Select a notification to read it.</source>
        <translation>通知を選択すると、内容が表示されます。</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>既読にする</translation>
    </message>
    <message>
        <source>Mark as Read (%1)</source>
        <translation>既読にする (%1)</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>NotificationRowDelegate</name>
    <message>
        <source>Loading more…</source>
        <translation>さらに読み込み中…</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>詳細を表示</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>それ以前</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>Loading more</source>
        <translation>さらに読み込み中</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>未読</translation>
    </message>
    <message>
        <source>Not Muted</source>
        <translation>ミュートなし</translation>
    </message>
    <message>
        <source>Until End of Today</source>
        <translation>今日の終わりまで</translation>
    </message>
    <message>
        <source>Until End of This Month</source>
        <translation>今月末まで</translation>
    </message>
    <message>
        <source>Permanently</source>
        <translation>無期限</translation>
    </message>
    <message>
        <source>7-Day</source>
        <translation>7 日間</translation>
    </message>
    <message>
        <source>5-Hour</source>
        <translation>5 時間</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <comment>alert state</comment>
        <translation>予定済み</translation>
    </message>
    <message>
        <source>Pending</source>
        <comment>alert state</comment>
        <translation>保留中</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>alert state</comment>
        <translation>有効</translation>
    </message>
    <message>
        <source>Retrying</source>
        <comment>alert state</comment>
        <translation>再試行中</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>alert state</comment>
        <translation>完了</translation>
    </message>
    <message>
        <source>Archived</source>
        <comment>alert state</comment>
        <translation>アーカイブ済み</translation>
    </message>
</context>
<context>
    <name>NotificationsContent</name>
    <message>
        <source>No Matching Notifications</source>
        <translation>一致する通知はありません</translation>
    </message>
    <message>
        <source>Nothing matches the current filter.</source>
        <translation>現在のフィルターに一致する項目はありません。</translation>
    </message>
    <message>
        <source>No Notifications</source>
        <translation>通知なし</translation>
    </message>
    <message>
        <source>Reports and account news will appear here.</source>
        <translation>レポートやアカウントに関するお知らせがここに表示されます。</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Couldn&apos;t Mark as Read</source>
        <translation>既読にできませんでした</translation>
    </message>
    <message>
        <source>Mark All as Read</source>
        <translation>すべて既読にする</translation>
    </message>
    <message>
        <source>Mark All as Read (%1)</source>
        <translation>すべて既読にする (%1)</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>未読</translation>
    </message>
    <message>
        <source>Filter by Type</source>
        <translation>種類で絞り込む</translation>
    </message>
    <message>
        <source>All Types</source>
        <translation>すべての種類</translation>
    </message>
    <message numerus="yes">
        <source>%n unread</source>
        <translation>
            <numerusform>未読 %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>既読にする</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
</context>
<context>
    <name>NotificationsForm</name>
    <message>
        <source>Email Notifications</source>
        <translation>メール通知</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>No Preferences</source>
        <translation>設定項目なし</translation>
    </message>
    <message>
        <source>AI Coding Agent Quota Threshold</source>
        <translation>AI コーディングエージェントの使用枠のしきい値</translation>
    </message>
    <message>
        <source>AI Quota Alerts</source>
        <translation>AI 使用枠のアラート</translation>
    </message>
    <message>
        <source>Get notified when your Anthropic API usage reaches the configured threshold.</source>
        <translation>Anthropic API の使用量が設定したしきい値に達したときに通知します。</translation>
    </message>
    <message>
        <source>Paired iPhones</source>
        <translation>ペアリング済みの iPhone</translation>
    </message>
    <message>
        <source>Push notifications are delivered to your iPhone and iPad.</source>
        <translation>プッシュ通知は iPhone と iPad に配信されます。</translation>
    </message>
    <message>
        <source>No Paired iPhones</source>
        <translation>ペアリング済みの iPhone なし</translation>
    </message>
    <message>
        <source>Sign in to the Orvella iPhone app to get push notifications.</source>
        <translation>プッシュ通知を受け取るには、Orvella の iPhone アプリにサインインしてください。</translation>
    </message>
    <message>
        <source>Scheduled Alerts</source>
        <translation>スケジュール済みのアラート</translation>
    </message>
    <message>
        <source>A push notification when a Claude Code usage limit resets.</source>
        <translation>Claude Code の使用制限がリセットされたときにプッシュ通知を送信します。</translation>
    </message>
    <message>
        <source>No scheduled alerts. They&apos;re added when Claude Code nears a usage limit.</source>
        <translation>スケジュール済みのアラートはありません。Claude Code が使用制限に近づくと追加されます。</translation>
    </message>
    <message>
        <source>Cancel Alert…</source>
        <translation>アラートをキャンセル…</translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Notification Settings</source>
        <translation>通知設定を保存できませんでした</translation>
    </message>
    <message>
        <source>Couldn&apos;t Update Notifications</source>
        <translation>通知を更新できませんでした</translation>
    </message>
    <message>
        <source>Cancel This Alert?</source>
        <translation>このアラートをキャンセルしますか？</translation>
    </message>
    <message>
        <source>Cancel Alert</source>
        <translation>アラートをキャンセル</translation>
    </message>
    <message>
        <source>You won&apos;t get a notification when this usage limit resets.</source>
        <translation>この使用制限がリセットされても通知は届かなくなります。</translation>
    </message>
</context>
<context>
    <name>NotificationsScreen</name>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
</context>
<context>
    <name>OpenLinkSheet</name>
    <message>
        <source>Open Link</source>
        <translation>リンクを開く</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Orvella can&apos;t open this link. Paste a %1 or orvella:// link.</source>
        <translation>Orvella ではこのリンクを開けません。%1 または orvella:// のリンクを貼り付けてください。</translation>
    </message>
    <message>
        <source>Paste a link to a session, command, report, profile or settings page.</source>
        <translation>セッション、コマンド、レポート、プロフィール、設定ページへのリンクを貼り付けてください。</translation>
    </message>
</context>
<context>
    <name>OverviewScreen</name>
    <message>
        <source>Overview</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>No Activity Yet</source>
        <translation>アクティビティはまだありません</translation>
    </message>
    <message>
        <source>Coding Time</source>
        <translation>コーディング時間</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Agent Coding Time</source>
        <translation>エージェントのコーディング時間</translation>
    </message>
    <message>
        <source>Active Days</source>
        <translation>アクティブな日数</translation>
    </message>
    <message>
        <source>Current Streak</source>
        <translation>現在の連続日数</translation>
    </message>
    <message>
        <source>Longest Streak</source>
        <translation>最長連続日数</translation>
    </message>
    <message>
        <source>Most Productive Hour</source>
        <translation>最も生産的な時間帯</translation>
    </message>
    <message>
        <source>Most Productive Day</source>
        <translation>最も生産的な曜日</translation>
    </message>
</context>
<context>
    <name>OverviewStore</name>
    <message>
        <source>No user information available.</source>
        <translation>ユーザー情報がありません。</translation>
    </message>
</context>
<context>
    <name>PairedPhonesModel</name>
    <message>
        <source>Unknown Device</source>
        <translation>不明なデバイス</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>プラットフォーム</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>アプリのバージョン</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>プッシュ</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Muted Until</source>
        <translation>ミュート期限</translation>
    </message>
    <message>
        <source>Muted until %1</source>
        <translation>%1 までミュート</translation>
    </message>
    <message>
        <source>Last Seen</source>
        <translation>最終確認</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>PairedPhonesTable</name>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>ミュート解除</translation>
    </message>
</context>
<context>
    <name>PasskeyError</name>
    <message>
        <source>Passkey operation failed: %1</source>
        <translation>パスキーの操作に失敗しました：%1</translation>
    </message>
    <message>
        <source>Server error: %1</source>
        <translation>サーバーエラー：%1</translation>
    </message>
    <message>
        <source>Passkey operation was cancelled</source>
        <translation>パスキーの操作はキャンセルされました</translation>
    </message>
    <message>
        <source>Invalid response from server</source>
        <translation>サーバーからの応答が無効です</translation>
    </message>
    <message>
        <source>Passkeys are not supported on this device</source>
        <translation>このデバイスはパスキーに対応していません</translation>
    </message>
</context>
<context>
    <name>PasskeyRenameSheet</name>
    <message>
        <source>Rename Passkey</source>
        <translation>パスキーの名前を変更</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Couldn&apos;t Rename Passkey</source>
        <translation>パスキーの名前を変更できませんでした</translation>
    </message>
</context>
<context>
    <name>PasskeySheet</name>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Security key PIN</source>
        <translation>セキュリティキーの PIN</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Add a Passkey</source>
        <translation>パスキーを追加</translation>
    </message>
    <message>
        <source>Sign In with a Passkey</source>
        <translation>パスキーでサインイン</translation>
    </message>
    <message>
        <source>Looking for your security key…</source>
        <translation>セキュリティキーを探しています…</translation>
    </message>
    <message>
        <source>Insert your security key. It must be a FIDO2 key.</source>
        <translation>セキュリティキーを挿入してください。FIDO2 対応のキーが必要です。</translation>
    </message>
    <message>
        <source>Touch your security key</source>
        <translation>セキュリティキーにタッチしてください</translation>
    </message>
    <message>
        <source>Enter your security key&apos;s PIN.</source>
        <translation>セキュリティキーの PIN を入力してください。</translation>
    </message>
    <message>
        <source>Wrong PIN. Attempts left: %1.</source>
        <translation>PIN が正しくありません。残りの試行回数：%1 回。</translation>
    </message>
    <message>
        <source>Wrong PIN. Try again.</source>
        <translation>PIN が正しくありません。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>Passkeys</name>
    <message>
        <source>My Passkey</source>
        <translation>マイパスキー</translation>
    </message>
</context>
<context>
    <name>PasswordAuthError</name>
    <message>
        <source>Invalid email or password</source>
        <translation>メールアドレスまたはパスワードが正しくありません</translation>
    </message>
    <message>
        <source>Too many login attempts. Please try again later.</source>
        <translation>ログインの試行回数が多すぎます。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>問題が発生しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Server error (%1)</source>
        <translation>サーバーエラー (%1)</translation>
    </message>
</context>
<context>
    <name>PasswordStrengthRow</name>
    <message>
        <source>Too short</source>
        <translation>短すぎます</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>弱い</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>強い</translation>
    </message>
</context>
<context>
    <name>PeriodNavigator</name>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>今週</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>今月</translation>
    </message>
    <message>
        <source>Previous Week</source>
        <translation>前の週</translation>
    </message>
    <message>
        <source>Previous Month</source>
        <translation>前の月</translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation>次の週</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>次の月</translation>
    </message>
</context>
<context>
    <name>PlanBillingScreen</name>
    <message>
        <source>Plan &amp; Billing</source>
        <translation>プランと請求</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>今すぐ確認</translation>
    </message>
    <message>
        <source>Waiting for payment confirmation…</source>
        <translation>支払いの確認を待っています…</translation>
    </message>
    <message>
        <source>Finish checking out in your browser. Orvella checks again when you come back.</source>
        <translation>ブラウザーで購入手続きを完了してください。戻ってくると Orvella が再度確認します。</translation>
    </message>
    <message>
        <source>Current Plan</source>
        <translation>現在のプラン</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>プラン</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>無料</translation>
    </message>
    <message>
        <source>Renews or Ends On</source>
        <translation>更新日または終了日</translation>
    </message>
    <message>
        <source>Included in %1</source>
        <translation>%1 に含まれる機能</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>クレジット</translation>
    </message>
    <message>
        <source>Next Reset</source>
        <translation>次回リセット</translation>
    </message>
    <message>
        <source>View AI Usage</source>
        <translation>AI 使用量を表示</translation>
    </message>
    <message>
        <source>AI Usage</source>
        <translation>AI 使用量</translation>
    </message>
    <message>
        <source>Monthly credits refresh each billing cycle. Bonus credits roll over and are used only after the monthly quota runs out.</source>
        <translation>月間クレジットは請求サイクルごとに補充されます。ボーナスクレジットは繰り越され、月間クレジットを使い切った後にのみ使用されます。</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Add Email…</source>
        <translation>メールアドレスを追加…</translation>
    </message>
    <message>
        <source>Add an email to purchase</source>
        <translation>購入するにはメールアドレスを追加してください</translation>
    </message>
    <message>
        <source>Stripe needs an email address on your account for receipts.</source>
        <translation>領収書の送付のため、Stripe ではアカウントにメールアドレスが必要です。</translation>
    </message>
    <message>
        <source>Manage Subscription…</source>
        <translation>サブスクリプションを管理…</translation>
    </message>
    <message>
        <source>Subscription</source>
        <translation>サブスクリプション</translation>
    </message>
    <message>
        <source>Change or cancel your plan on %1.</source>
        <translation>プランの変更や解約は %1 で行えます。</translation>
    </message>
    <message>
        <source>Upgrade to Pro…</source>
        <translation>Pro にアップグレード…</translation>
    </message>
    <message>
        <source>Upgrade to Pro</source>
        <translation>Pro にアップグレード</translation>
    </message>
    <message>
        <source>Full history, AI reports and 800 AI credits a month.</source>
        <translation>全履歴、AI レポート、毎月 800 AI クレジット。</translation>
    </message>
    <message>
        <source>Stripe Customer Portal…</source>
        <translation>Stripe カスタマーポータル…</translation>
    </message>
    <message>
        <source>Payment Methods and Invoices</source>
        <translation>支払い方法と請求書</translation>
    </message>
    <message>
        <source>For subscriptions bought on %1.</source>
        <translation>%1 で購入したサブスクリプションが対象です。</translation>
    </message>
    <message>
        <source>Compare Plans</source>
        <translation>プランを比較</translation>
    </message>
    <message>
        <source>Top Up Credits…</source>
        <translation>クレジットをチャージ…</translation>
    </message>
    <message>
        <source>AI Credit Pack</source>
        <translation>AI クレジットパック</translation>
    </message>
    <message>
        <source>%1 credits for $%2 (reference price).</source>
        <translation>%1 クレジットで $%2（参考価格）。</translation>
    </message>
    <message>
        <source>Purchases are completed on %1 in your browser. Orvella updates when you come back.</source>
        <translation>購入手続きはブラウザーの %1 で行います。戻ってくると Orvella が更新されます。</translation>
    </message>
    <message>
        <source>Subscribed on iPhone? Manage it in the Settings app on that iPhone.</source>
        <translation>iPhone で購読した場合は、その iPhone の設定アプリで管理してください。</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>subscription in force</comment>
        <translation>有効</translation>
    </message>
</context>
<context>
    <name>PlanCardView</name>
    <message>
        <source>Recommended</source>
        <translation>おすすめ</translation>
    </message>
</context>
<context>
    <name>PlanCatalogue</name>
    <message>
        <source>Unlimited recording: shell, Claude Code, Codex and editors</source>
        <translation>無制限の記録：シェル、Claude Code、Codex、エディター</translation>
    </message>
    <message>
        <source>Dashboards for the last 30 days</source>
        <translation>過去 30 日間のダッシュボード</translation>
    </message>
    <message>
        <source>Session &amp; Prompt Inspector (last 7 days)</source>
        <translation>セッション &amp; プロンプトインスペクター（過去 7 日間）</translation>
    </message>
    <message>
        <source>Weekly stats email</source>
        <translation>週間統計メール</translation>
    </message>
    <message>
        <source>Badges, ranking and public profile</source>
        <translation>バッジ、ランキング、公開プロフィール</translation>
    </message>
    <message>
        <source>Teams of up to 3 members</source>
        <translation>最大 3 人のチーム</translation>
    </message>
    <message>
        <source>MCP server within the free window</source>
        <translation>MCP サーバー（無料の対象期間内）</translation>
    </message>
    <message>
        <source>50 AI credits per month</source>
        <translation>毎月 50 AI クレジット</translation>
    </message>
    <message>
        <source>Email support</source>
        <translation>メールサポート</translation>
    </message>
    <message>
        <source>Everything in Free</source>
        <translation>無料プランのすべての機能</translation>
    </message>
    <message>
        <source>Full history and all-time stats on web, iOS, MCP and the API</source>
        <translation>Web、iOS、MCP、API で全履歴と全期間の統計</translation>
    </message>
    <message>
        <source>Unlimited Session &amp; Prompt Inspector with search</source>
        <translation>セッション &amp; プロンプトインスペクター（無制限・検索対応）</translation>
    </message>
    <message>
        <source>Monthly AI reports, persona and yearly Wrapped</source>
        <translation>月次 AI レポート、ペルソナ、年間 Wrapped</translation>
    </message>
    <message>
        <source>Usage-reset push, widget and menu-bar alerts</source>
        <translation>使用量リセットのプッシュ通知、ウィジェット、メニューバー通知</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhook</translation>
    </message>
    <message>
        <source>Data export and download</source>
        <translation>データのエクスポートとダウンロード</translation>
    </message>
    <message>
        <source>Virtual invoices</source>
        <translation>仮想請求書</translation>
    </message>
    <message>
        <source>Dotfile sync</source>
        <translation>ドットファイル同期</translation>
    </message>
    <message>
        <source>Shell alias management</source>
        <translation>シェルエイリアスの管理</translation>
    </message>
    <message>
        <source>Coding agent</source>
        <translation>コーディングエージェント</translation>
    </message>
    <message>
        <source>800 AI credits per month (≈ $9.60 value) and credit packs</source>
        <translation>毎月 800 AI クレジット（≈ $9.60 相当）とクレジットパック</translation>
    </message>
    <message>
        <source>Priority support</source>
        <translation>優先サポート</translation>
    </message>
    <message>
        <source>Early access to new features</source>
        <translation>新機能への早期アクセス</translation>
    </message>
    <message>
        <source>Everything in Pro plan</source>
        <translation>Pro プランのすべての機能</translation>
    </message>
    <message>
        <source>Full company ownership</source>
        <translation>会社の完全な所有権</translation>
    </message>
    <message>
        <source>CEO title (business cards included)</source>
        <translation>CEO の肩書き（名刺付き）</translation>
    </message>
    <message>
        <source>Rename the product to whatever you want</source>
        <translation>製品名を好きな名前に変更</translation>
    </message>
    <message>
        <source>Key to the office (if we ever get one)</source>
        <translation>オフィスの鍵（オフィスができたら）</translation>
    </message>
    <message>
        <source>Unlimited coffee meetings with the founder</source>
        <translation>創業者とのコーヒーミーティング無制限</translation>
    </message>
    <message>
        <source>Access to the legendary source code</source>
        <translation>伝説のソースコードへのアクセス</translation>
    </message>
    <message>
        <source>Support until the heat death of the universe</source>
        <translation>宇宙の熱的死までサポート</translation>
    </message>
    <message>
        <source>Dedicated Slack channel (just you and us)</source>
        <translation>専用 Slack チャンネル（あなたと私たちだけ）</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>無料</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>買収</translation>
    </message>
    <message>
        <source>Record everything for free, with dashboards for the last 30 days</source>
        <translation>すべてを無料で記録。過去 30 日間のダッシュボード付き</translation>
    </message>
    <message>
        <source>Full history, insights, alerts and automation</source>
        <translation>全履歴、インサイト、アラート、自動化</translation>
    </message>
    <message>
        <source>Why subscribe when you can own the whole company?</source>
        <translation>会社ごと手に入るのに、サブスクリプションが必要ですか？</translation>
    </message>
</context>
<context>
    <name>PreferencesForm</name>
    <message>
        <source>Couldn&apos;t Save Preferences</source>
        <translation>環境設定を保存できませんでした</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>時刻の形式</translation>
    </message>
    <message>
        <source>12-hour</source>
        <translation>12 時間制</translation>
    </message>
    <message>
        <source>24-hour</source>
        <translation>24 時間制</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Language also changes this app. Theme, time format and page size apply on %1.</source>
        <translation>言語の設定はこのアプリにも適用されます。テーマ、時刻の形式、ページサイズは %1 に適用されます。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Items Per Page</source>
        <translation>1 ページあたりの項目数</translation>
    </message>
    <message>
        <source>Profile Visibility</source>
        <translation>プロフィールの公開範囲</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公開</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>限定公開</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>非公開</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>Who can see your public profile and badges</source>
        <translation>公開プロフィールとバッジを表示できるユーザー</translation>
    </message>
    <message>
        <source>AI-Generated Persona</source>
        <translation>AI 生成ペルソナ</translation>
    </message>
    <message>
        <source>Automatically generated from your weekly activity reports. Updates weekly.</source>
        <translation>毎週のアクティビティレポートから自動生成されます。毎週更新されます。</translation>
    </message>
    <message>
        <source>Save AI Query History</source>
        <translation>AI クエリ履歴を保存</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message>
        <source>Stores `orvella q` prompts with pwd, hostname and IP so you can browse them in AI Query History.</source>
        <translation>`orvella q` のプロンプトを pwd、ホスト名、IP とともに保存し、AI クエリ履歴で閲覧できるようにします。</translation>
    </message>
    <message>
        <source>AI Context</source>
        <translation>AI コンテキスト</translation>
    </message>
    <message>
        <source>Sent with every `orvella q` question, e.g. your stack or the shell you use.</source>
        <translation>`orvella q` の質問ごとに送信されます（例：使用している技術スタックやシェル）。</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save (%1)</source>
        <translation>保存 (%1)</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>保存中…</translation>
    </message>
    <message>
        <source>Saved at %1</source>
        <translation>%1 に保存しました</translation>
    </message>
    <message>
        <source>Changes are saved as you make them.</source>
        <translation>変更は自動的に保存されます。</translation>
    </message>
</context>
<context>
    <name>ProfileActivityChart</name>
    <message>
        <source>Commands per day, last 7 days</source>
        <translation>1 日あたりのコマンド数（過去 7 日間）</translation>
    </message>
</context>
<context>
    <name>ProjectData</name>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>ProjectDetailContent</name>
    <message>
        <source>Project</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Project Not Found</source>
        <translation>プロジェクトが見つかりません</translation>
    </message>
    <message>
        <source>This project has no sessions, or they were deleted.</source>
        <translation>このプロジェクトにはセッションがないか、削除されています。</translation>
    </message>
    <message>
        <source>No Sessions</source>
        <translation>セッションなし</translation>
    </message>
    <message>
        <source>No sessions in this project match.</source>
        <translation>このプロジェクトに一致するセッションはありません。</translation>
    </message>
</context>
<context>
    <name>ProjectHeaderCard</name>
    <message>
        <source>Show in Sessions</source>
        <translation>セッション一覧で表示</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>First Active</source>
        <translation>初回アクティブ</translation>
    </message>
    <message>
        <source>Last Active</source>
        <translation>最終活動</translation>
    </message>
</context>
<context>
    <name>ProjectInspector</name>
    <message>
        <source>Sessions</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>First Active</source>
        <translation>初回アクティブ</translation>
    </message>
    <message>
        <source>Last Active</source>
        <translation>最終活動</translation>
    </message>
    <message>
        <source>Show Sessions</source>
        <translation>セッションを表示</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>プロジェクトを開く</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>マシン</translation>
    </message>
    <message>
        <source>Recent Sessions</source>
        <translation>最近のセッション</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>dates worked on</comment>
        <translation>活動期間</translation>
    </message>
</context>
<context>
    <name>ProjectsScreenContent</name>
    <message>
        <source>Filter projects</source>
        <translation>プロジェクトを絞り込む</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>「%1」の結果なし</translation>
    </message>
    <message>
        <source>No Projects Yet</source>
        <translation>プロジェクトはまだありません</translation>
    </message>
    <message>
        <source>Projects appear once Claude Code or Codex sessions report to Orvella.</source>
        <translation>Claude Code または Codex のセッションが Orvella に送信されると、プロジェクトが表示されます。</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>選択なし</translation>
    </message>
    <message>
        <source>Select a project to see its details.</source>
        <translation>プロジェクトを選択すると、詳細が表示されます。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Show Sessions</source>
        <translation>セッションを表示</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>パスをコピー</translation>
    </message>
</context>
<context>
    <name>ProjectsSkeleton</name>
    <message>
        <source>project-name</source>
        <translation>project-name</translation>
    </message>
</context>
<context>
    <name>ProjectsStatusBar</name>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>Load All</source>
        <translation>すべて読み込む</translation>
    </message>
    <message>
        <source>Loading %1 of %2…</source>
        <translation>%2 件中 %1 件を読み込み中…</translation>
    </message>
    <message>
        <source>Load all to sort by any column</source>
        <translation>すべて読み込むと、任意の列で並べ替えられます</translation>
    </message>
    <message numerus="yes">
        <source>%n projects</source>
        <translation>
            <numerusform>%n 件のプロジェクト</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n projects loaded</source>
        <translation>
            <numerusform>%n 件中 %1 件のプロジェクトを読み込み済み</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project</source>
        <translation>
            <numerusform>%n 件のプロジェクト</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectsTableModel</name>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>First Active</source>
        <translation>初回アクティブ</translation>
    </message>
    <message>
        <source>Last Active</source>
        <translation>最終活動</translation>
    </message>
</context>
<context>
    <name>PromptDayGrouping</name>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Earlier today</source>
        <translation>今日（それ以前）</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
</context>
<context>
    <name>PromptsFilters</name>
    <message>
        <source>All Clients</source>
        <translation>すべてのクライアント</translation>
    </message>
    <message>
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message>
        <source>Codex</source>
        <translation>Codex</translation>
    </message>
</context>
<context>
    <name>PromptsReadingPane</name>
    <message>
        <source>Copy Prompt</source>
        <translation>プロンプトをコピー</translation>
    </message>
    <message>
        <source>No Session Selected</source>
        <translation>セッションが選択されていません</translation>
    </message>
    <message>
        <source>Select a session to read its prompts.</source>
        <translation>セッションを選択すると、プロンプトが表示されます。</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>セッションを開く</translation>
    </message>
    <message numerus="yes">
        <source>%n prompts</source>
        <translation>
            <numerusform>%n 件のプロンプト</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n prompt</source>
        <translation>
            <numerusform>%n 件のプロンプト</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PromptsScreenContent</name>
    <message>
        <source>Last Year</source>
        <translation>過去 1 年間</translation>
    </message>
    <message>
        <source>Last %1 Days</source>
        <translation>過去 %1 日間</translation>
    </message>
    <message>
        <source>Search prompts</source>
        <translation>プロンプトを検索</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message>
        <source>Codex</source>
        <translation>Codex</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>クライアント</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>プロンプト</translation>
    </message>
    <message>
        <source>No Prompts Yet</source>
        <translation>プロンプトはまだありません</translation>
    </message>
    <message>
        <source>Prompts appear once Claude Code or Codex sessions report to Orvella.</source>
        <translation>Claude Code または Codex のセッションが Orvella に送信されると、プロンプトが表示されます。</translation>
    </message>
</context>
<context>
    <name>PromptsSessionList</name>
    <message>
        <source>Loading more sessions…</source>
        <translation>セッションをさらに読み込み中…</translation>
    </message>
    <message>
        <source>Load More</source>
        <translation>さらに読み込む</translation>
    </message>
    <message>
        <source>%1 Sessions</source>
        <translation>%1 件のセッション</translation>
    </message>
    <message>
        <source>%1 Prompts</source>
        <translation>%1 件のプロンプト</translation>
    </message>
    <message>
        <source>Sessions per day, last 14 days (loaded sessions)</source>
        <translation>1 日あたりのセッション数（過去 14 日間、読み込み済みのセッション）</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>セッションを開く</translation>
    </message>
    <message>
        <source>Copy All Prompts</source>
        <translation>すべてのプロンプトをコピー</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n 件のセッション</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n prompts</source>
        <translation>
            <numerusform>%n 件のプロンプト</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n session</source>
        <translation>
            <numerusform>%n 件のセッション</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n prompt</source>
        <translation>
            <numerusform>%n 件のプロンプト</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PromptsSkeleton</name>
    <message>
        <source>Sessions 120 · Prompts 840</source>
        <translation>セッション 120 · プロンプト 840</translation>
    </message>
    <message>
        <source>A session title goes here</source>
        <translation>セッションのタイトル</translation>
    </message>
    <message>
        <source>project · machine</source>
        <translation>プロジェクト · マシン</translation>
    </message>
    <message>
        <source>The first prompt of the session, previewed over two lines of text.</source>
        <translation>セッションの最初のプロンプトを 2 行でプレビュー表示します。</translation>
    </message>
    <message>
        <source>A prompt sent to the coding agent, shown as a message bubble in the thread.</source>
        <translation>コーディングエージェントに送信したプロンプト。スレッド内にメッセージの吹き出しとして表示されます。</translation>
    </message>
</context>
<context>
    <name>PromptsText</name>
    <message>
        <source>Coding Agent Session</source>
        <translation>コーディングエージェントのセッション</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>PublicProfileContent</name>
    <message>
        <source>Top Commands</source>
        <translation>よく使うコマンド</translation>
    </message>
    <message>
        <source>Daily Activity</source>
        <translation>日別アクティビティ</translation>
    </message>
</context>
<context>
    <name>PublicProfileHeader</name>
    <message>
        <source>Kestrove</source>
        <translation>Kestrove</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理者</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロフィール</translation>
    </message>
</context>
<context>
    <name>PublicProfileSheet</name>
    <message>
        <source>Open on Web</source>
        <translation>Web で開く</translation>
    </message>
</context>
<context>
    <name>PublicProfileSkeleton</name>
    <message>
        <source>Placeholder Name</source>
        <translation>プレースホルダーの名前</translation>
    </message>
    <message>
        <source>Section title</source>
        <translation>セクションのタイトル</translation>
    </message>
    <message>
        <source>Placeholder value for a profile still loading</source>
        <translation>読み込み中のプロフィールのプレースホルダー値</translation>
    </message>
    <message>
        <source>Placeholder value</source>
        <translation>プレースホルダーの値</translation>
    </message>
</context>
<context>
    <name>PublicProfileView</name>
    <message>
        <source>Private Profile</source>
        <translation>非公開のプロフィール</translation>
    </message>
    <message>
        <source>Profile Not Found</source>
        <translation>プロフィールが見つかりません</translation>
    </message>
    <message>
        <source>@%1 keeps their profile private.</source>
        <translation>@%1 さんはプロフィールを非公開にしています。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Directory</source>
        <translation>ディレクトリ</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>ホスト名</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>シェル</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>所要時間</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>クレジット</translation>
    </message>
    <message>
        <source>Call ID</source>
        <translation>呼び出し ID</translation>
    </message>
    <message>
        <source>No language data in this range.</source>
        <translation>この期間の言語データはありません。</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>ターミナル</translation>
    </message>
    <message>
        <source>Multiplexer</source>
        <translation>マルチプレクサ</translation>
    </message>
    <message>
        <source>CLI Engine</source>
        <translation>CLI エンジン</translation>
    </message>
    <message>
        <source>From Daemon</source>
        <translation>デーモン経由</translation>
    </message>
    <message>
        <source>Encrypted</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>OS</translation>
    </message>
    <message>
        <source>CLI Version</source>
        <translation>CLI バージョン</translation>
    </message>
    <message>
        <source>Bundle ID</source>
        <translation>バンドル ID</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>使用回数</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>%1 回</translation>
    </message>
    <message>
        <source>Last Accessed</source>
        <translation>最終アクセス</translation>
    </message>
    <message>
        <source>Commands (7 Days)</source>
        <translation>コマンド数（7 日間）</translation>
    </message>
    <message>
        <source>Top Command</source>
        <translation>最多使用コマンド</translation>
    </message>
    <message>
        <source>Total Commands</source>
        <translation>コマンド総数</translation>
    </message>
    <message>
        <source>Global Rank</source>
        <translation>全体順位</translation>
    </message>
    <message>
        <source>Unranked</source>
        <translation>ランク外</translation>
    </message>
    <message>
        <source>of %1 globally</source>
        <translation>全体 %1 人中</translation>
    </message>
    <message>
        <source>No commands in the last 7 days.</source>
        <translation>過去 7 日間のコマンドはありません。</translation>
    </message>
    <message>
        <source>Member Since</source>
        <translation>登録日</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>プラン</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>無料</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>More Details</source>
        <translation>その他の詳細</translation>
    </message>
</context>
<context>
    <name>QuotaGauge</name>
    <message>
        <source>%1% left</source>
        <translation>残り %1%</translation>
    </message>
    <message>
        <source>%1 percent left, %2</source>
        <translation>残り %1 パーセント、%2</translation>
    </message>
    <message>
        <source>%1 percent left</source>
        <translation>残り %1 パーセント</translation>
    </message>
</context>
<context>
    <name>QuotaWindowCell</name>
    <message>
        <source>No quota data</source>
        <translation>使用枠データなし</translation>
    </message>
</context>
<context>
    <name>RangePicker</name>
    <message>
        <source>Date Range</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Last Year</source>
        <translation>過去 1 年間</translation>
    </message>
    <message numerus="yes">
        <source>Last %n Days</source>
        <translation>
            <numerusform>過去 %n 日間</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RankCell</name>
    <message>
        <source>Rank %1</source>
        <translation>%1 位</translation>
    </message>
</context>
<context>
    <name>RankingBoardsLayout</name>
    <message>
        <source>All Coding Agents</source>
        <translation>すべてのコーディングエージェント</translation>
    </message>
    <message>
        <source>Time can&apos;t be split by agent: it adds up Claude Code and Codex sessions.</source>
        <translation>時間はエージェント別に分けられません：Claude Code と Codex のセッションの合計です。</translation>
    </message>
</context>
<context>
    <name>RankingCategory</name>
    <message>
        <source>AI Usage</source>
        <translation>AI 使用量</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>コーディング時間</translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation>トークン</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>コスト</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>グローバル</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>個人</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>チーム</translation>
    </message>
</context>
<context>
    <name>RankingFormat</name>
    <message>
        <source>Commands</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>コーディング時間</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>順位</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>チーム</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>メンバー</translation>
    </message>
</context>
<context>
    <name>RankingInspector</name>
    <message>
        <source>Anonymous</source>
        <translation>匿名</translation>
    </message>
    <message>
        <source>This user keeps their profile private.</source>
        <translation>このユーザーはプロフィールを非公開にしています。</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>選択なし</translation>
    </message>
    <message>
        <source>Select someone to see their public profile.</source>
        <translation>ユーザーを選択すると、公開プロフィールが表示されます。</translation>
    </message>
    <message>
        <source>Rank %1</source>
        <translation>%1 位</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>チーム</translation>
    </message>
    <message>
        <source>Open on Web</source>
        <translation>Web で開く</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>プロフィールを表示</translation>
    </message>
    <message>
        <source>Open on %1</source>
        <translation>%1 で開く</translation>
    </message>
</context>
<context>
    <name>RankingPodiumCard</name>
    <message>
        <source>Rank %1</source>
        <translation>%1 位</translation>
    </message>
    <message>
        <source>Kestrove</source>
        <translation>Kestrove</translation>
    </message>
    <message>
        <source>You</source>
        <translation>あなた</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>匿名</translation>
    </message>
</context>
<context>
    <name>RankingRowMenu</name>
    <message>
        <source>View Profile</source>
        <translation>プロフィールを表示</translation>
    </message>
    <message>
        <source>Copy Profile Link</source>
        <translation>プロフィールのリンクをコピー</translation>
    </message>
    <message>
        <source>This user keeps their profile private.</source>
        <translation>このユーザーはプロフィールを非公開にしています。</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>名前をコピー</translation>
    </message>
    <message>
        <source>Open on %1</source>
        <translation>%1 で開く</translation>
    </message>
</context>
<context>
    <name>RankingSkeleton</name>
    <message>
        <source>Placeholder name</source>
        <translation>プレースホルダーの名前</translation>
    </message>
</context>
<context>
    <name>RankingView</name>
    <message>
        <source>Ranking</source>
        <translation>ランキング</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>No Rankings Yet</source>
        <translation>ランキングはまだありません</translation>
    </message>
    <message>
        <source>Rankings update daily from the last 30 days of activity.</source>
        <translation>ランキングは過去 30 日間のアクティビティをもとに毎日更新されます。</translation>
    </message>
    <message>
        <source>Jump to Me</source>
        <translation>自分の順位へ移動</translation>
    </message>
    <message>
        <source>Select your row</source>
        <translation>自分の行を選択</translation>
    </message>
    <message>
        <source>About Rankings</source>
        <translation>ランキングについて</translation>
    </message>
    <message>
        <source>The global board adds up everyone&apos;s commands, models and prompts per UTC day and refreshes hourly. A command or word only shows once at least 5 people used it.</source>
        <translation>グローバルボードは、全員のコマンド、モデル、プロンプトを UTC の日ごとに集計し、1 時間ごとに更新されます。コマンドや単語は、5 人以上が使用した場合にのみ表示されます。</translation>
    </message>
    <message>
        <source>Rankings recalculate daily from the last 30 days. Only the top 20 are listed, and people who keep their profile private appear as Anonymous.</source>
        <translation>ランキングは過去 30 日間のデータをもとに毎日再計算されます。表示されるのは上位 20 人のみで、プロフィールを非公開にしているユーザーは「匿名」と表示されます。</translation>
    </message>
    <message>
        <source>This isn&apos;t a leaderboard of how hard anyone works: Codex goes through several times more tokens than Claude Code for the same task. Ordered by cost. Just have fun with it.</source>
        <translation>これは誰がどれだけ頑張っているかを競うランキングではありません。同じタスクでも Codex は Claude Code の数倍のトークンを消費します。コスト順に並んでいます。気軽に楽しんでください。</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>過去 30 日間</translation>
    </message>
    <message>
        <source>Updated hourly from the last 30 days. Days are UTC.</source>
        <translation>過去 30 日間のデータから 1 時間ごとに更新されます。日付は UTC です。</translation>
    </message>
    <message>
        <source>Rankings update daily based on the last 30 days.</source>
        <translation>ランキングは過去 30 日間のデータをもとに毎日更新されます。</translation>
    </message>
</context>
<context>
    <name>RateLimitSnapshot</name>
    <message>
        <source>5-Hour Block</source>
        <translation>5 時間枠</translation>
    </message>
    <message>
        <source>7-Day Block</source>
        <translation>7 日間枠</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 日</translation>
    </message>
    <message>
        <source>%1 hr.</source>
        <translation>%1 時間</translation>
    </message>
    <message>
        <source>%1 min.</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>%1 sec.</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 ago</source>
        <translation>%1前</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>%1後</translation>
    </message>
    <message>
        <source>Resets %1 (%2)</source>
        <translation>%1にリセット (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n 日</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecentAiCallsCard</name>
    <message>
        <source>Recent AI Calls</source>
        <translation>最近の AI 呼び出し</translation>
    </message>
    <message>
        <source>No AI calls this month.</source>
        <translation>今月の AI 呼び出しはありません。</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>クレジット</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>所要時間</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
</context>
<context>
    <name>RecentProjectSessions</name>
    <message>
        <source>Loading…</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <source>No sessions in this project.</source>
        <translation>このプロジェクトにはセッションがありません。</translation>
    </message>
</context>
<context>
    <name>RecentSessionSummary</name>
    <message>
        <source>Codex session</source>
        <translation>Codex のセッション</translation>
    </message>
    <message>
        <source>Claude Code session</source>
        <translation>Claude Code のセッション</translation>
    </message>
    <message>
        <source>%1 session</source>
        <translation>%1 のセッション</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>セッション</translation>
    </message>
</context>
<context>
    <name>RecentSessionsTableModel</name>
    <message>
        <source>Session</source>
        <translation>セッション</translation>
    </message>
</context>
<context>
    <name>RedactedView</name>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
</context>
<context>
    <name>RefreshCommandModifier</name>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>RefreshStatus</name>
    <message>
        <source>Updating…</source>
        <translation>更新中…</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>%1 に更新</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Refresh (%1)</source>
        <translation>更新 (%1)</translation>
    </message>
</context>
<context>
    <name>RegulationSheet</name>
    <message>
        <source>ByteDance Employment Verification</source>
        <translation>ByteDance 在籍確認</translation>
    </message>
    <message>
        <source>Alibaba Employment Verification</source>
        <translation>Alibaba 在籍確認</translation>
    </message>
    <message>
        <source>Applicable regulations require us to verify the employment level of users affiliated with ByteDance.</source>
        <translation>適用される規制により、ByteDance に所属するユーザーの職位を確認する必要があります。</translation>
    </message>
    <message>
        <source>Applicable regulations require us to verify the employment level of users affiliated with Alibaba.</source>
        <translation>適用される規制により、Alibaba に所属するユーザーの職位を確認する必要があります。</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Please formally confirm your current employment level to continue using Orvella.</source>
        <translation>Orvella を引き続きご利用いただくには、現在の職位を正式にご確認ください。</translation>
    </message>
    <message>
        <source>My level is below L5</source>
        <translation>職位は L5 未満です</translation>
    </message>
    <message>
        <source>My level is below P9</source>
        <translation>職位は P9 未満です</translation>
    </message>
    <message>
        <source>My level is L5 or above</source>
        <translation>職位は L5 以上です</translation>
    </message>
    <message>
        <source>My level is P9 or above</source>
        <translation>職位は P9 以上です</translation>
    </message>
    <message>
        <source>Service Unavailable</source>
        <translation>サービスをご利用いただけません</translation>
    </message>
    <message>
        <source>Due to applicable regulations, we can no longer provide service at your stated employment level.</source>
        <translation>適用される規制により、申告された職位の方にはサービスを提供できなくなりました。</translation>
    </message>
    <message>
        <source>We apologize for the inconvenience. You may delete your account below, or close this notice.</source>
        <translation>ご不便をおかけして申し訳ありません。下記からアカウントを削除するか、この通知を閉じてください。</translation>
    </message>
    <message>
        <source>Delete immediately</source>
        <translation>今すぐ削除</translation>
    </message>
    <message>
        <source>Skips the 30-day grace period. This can&apos;t be undone.</source>
        <translation>30 日間の猶予期間を設けずに削除します。この操作は取り消せません。</translation>
    </message>
    <message>
        <source>Delete Account…</source>
        <translation>アカウントを削除…</translation>
    </message>
    <message>
        <source>Your account and all of its data are deleted right away. This can&apos;t be undone.</source>
        <translation>アカウントとそのすべてのデータが直ちに削除されます。この操作は取り消せません。</translation>
    </message>
    <message>
        <source>Your account is scheduled for deletion after a 30-day grace period. Sign in again before then to cancel.</source>
        <translation>アカウントは 30 日間の猶予期間の後に削除されます。それまでにもう一度サインインすると削除を取り消せます。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Couldn&apos;t Submit Your Confirmation</source>
        <translation>確認を送信できませんでした</translation>
    </message>
    <message>
        <source>Unable to submit your confirmation. Please try again.</source>
        <translation>確認を送信できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Delete your Orvella account?</source>
        <translation>Orvella アカウントを削除しますか？</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>アカウントを削除</translation>
    </message>
    <message>
        <source>Couldn&apos;t Delete Account</source>
        <translation>アカウントを削除できませんでした</translation>
    </message>
</context>
<context>
    <name>ReportPeriod</name>
    <message>
        <source>Week %1, %2</source>
        <translation>%2 年 第 %1 週</translation>
    </message>
</context>
<context>
    <name>ReportsScreen</name>
    <message>
        <source>Reports</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>No Report</source>
        <translation>レポートなし</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>週</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>Hosts</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>Coding Time</source>
        <translation>コーディング時間</translation>
    </message>
    <message>
        <source>Agent Cost</source>
        <translation>エージェントのコスト</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>要約</translation>
    </message>
    <message>
        <source>Commands by Hour</source>
        <translation>時間帯別のコマンド数</translation>
    </message>
    <message>
        <source>Terminals</source>
        <translation>ターミナル</translation>
    </message>
    <message>
        <source>Top Sessions</source>
        <translation>上位のセッション</translation>
    </message>
</context>
<context>
    <name>ReportsStore</name>
    <message>
        <source>No user information available.</source>
        <translation>ユーザー情報がありません。</translation>
    </message>
</context>
<context>
    <name>ReportsTopSessionsCard</name>
    <message numerus="yes">
        <source>%1  ·  %2 tokens  ·  %3</source>
        <translation>
            <numerusform>%1  ·  %2 トークン  ·  %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResponseDecodingError</name>
    <message>
        <source>The server&apos;s response could not be read.</source>
        <translation>サーバーのレスポンスを読み取れませんでした。</translation>
    </message>
</context>
<context>
    <name>RoleBadge</name>
    <message>
        <source>Owner</source>
        <translation>オーナー</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理者</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>メンバー</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>リーダー</translation>
    </message>
</context>
<context>
    <name>ScheduledAlertsModel</name>
    <message>
        <source>Claude Usage Reset</source>
        <translation>Claude の使用量リセット</translation>
    </message>
    <message>
        <source>Reset Type</source>
        <translation>リセットの種類</translation>
    </message>
    <message>
        <source>Utilization</source>
        <translation>使用率</translation>
    </message>
    <message>
        <source>Fires At</source>
        <translation>通知日時</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
</context>
<context>
    <name>ScheduledAlertsTable</name>
    <message>
        <source>Cancel Alert…</source>
        <translation>アラートをキャンセル…</translation>
    </message>
</context>
<context>
    <name>SecurityKeyAuthenticator</name>
    <message>
        <source>Another security key request is already running.</source>
        <translation>別のセキュリティキーのリクエストがすでに実行中です。</translation>
    </message>
    <message>
        <source>Set a PIN on your security key to use it for passkeys.</source>
        <translation>パスキーで使用するには、セキュリティキーに PIN を設定してください。</translation>
    </message>
    <message>
        <source>The security key request was cancelled.</source>
        <translation>セキュリティキーのリクエストはキャンセルされました。</translation>
    </message>
    <message>
        <source>The security key request timed out.</source>
        <translation>セキュリティキーのリクエストがタイムアウトしました。</translation>
    </message>
    <message>
        <source>Your security key&apos;s PIN is blocked. Reset the key to use it again.</source>
        <translation>セキュリティキーの PIN がブロックされています。再度使用するにはキーをリセットしてください。</translation>
    </message>
    <message>
        <source>Too many wrong PINs. Remove and reinsert your security key, then try again.</source>
        <translation>PIN の誤入力が多すぎます。セキュリティキーを抜き差ししてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Your security key holds no passkey for this account.</source>
        <translation>セキュリティキーにこのアカウントのパスキーがありません。</translation>
    </message>
    <message>
        <source>Your security key already holds a passkey for this account.</source>
        <translation>セキュリティキーにはこのアカウントのパスキーがすでに登録されています。</translation>
    </message>
    <message>
        <source>Your security key supports none of the key types the service accepts.</source>
        <translation>セキュリティキーが、サービスで使用できるキーの種類に対応していません。</translation>
    </message>
    <message>
        <source>Your security key refused the request.</source>
        <translation>セキュリティキーがリクエストを拒否しました。</translation>
    </message>
    <message>
        <source>Your security key could not complete the request (%1).</source>
        <translation>セキュリティキーでリクエストを完了できませんでした (%1)。</translation>
    </message>
    <message>
        <source>Security keys can&apos;t be used on this computer: libfido2 is not installed.</source>
        <translation>このコンピューターではセキュリティキーを使用できません：libfido2 がインストールされていません。</translation>
    </message>
</context>
<context>
    <name>SecurityLogContent</name>
    <message>
        <source>Security Log</source>
        <translation>セキュリティログ</translation>
    </message>
    <message>
        <source>No Security Events</source>
        <translation>セキュリティイベントなし</translation>
    </message>
    <message>
        <source>Sign-ins and account changes will appear here.</source>
        <translation>サインインとアカウントの変更がここに表示されます。</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>1 event</source>
        <translation>1 件のイベント</translation>
    </message>
    <message>
        <source>%1 loaded</source>
        <translation>%1 件読み込み済み</translation>
    </message>
    <message numerus="yes">
        <source>%Ln events</source>
        <translation>
            <numerusform>%Ln 件のイベント</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SecurityLogInspector</name>
    <message>
        <source>No Event Selected</source>
        <translation>イベントが選択されていません</translation>
    </message>
    <message>
        <source>Select an event to see its details.</source>
        <translation>イベントを選択すると、詳細が表示されます。</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>イベント ID</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方式</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>アクセス元</translation>
    </message>
    <message>
        <source>User Agent</source>
        <translation>ユーザーエージェント</translation>
    </message>
</context>
<context>
    <name>SecurityLogScreen</name>
    <message>
        <source>Security Log</source>
        <translation>セキュリティログ</translation>
    </message>
</context>
<context>
    <name>SecurityLogTableModel</name>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方式</translation>
    </message>
</context>
<context>
    <name>SessionAISummaryCard</name>
    <message>
        <source>AI Summary</source>
        <translation>AI による要約</translation>
    </message>
    <message>
        <source>AI credits exhausted</source>
        <translation>AI クレジットを使い切りました</translation>
    </message>
    <message>
        <source>You&apos;ve used all your AI summary credits for this billing cycle. Your monthly quota will reset soon — check Billing for the exact date.</source>
        <translation>今回の請求サイクルの AI 要約クレジットをすべて使用しました。月間クレジットはまもなくリセットされます。正確な日付は「プランと請求」で確認してください。</translation>
    </message>
    <message>
        <source>AI summaries paused</source>
        <translation>AI 要約は一時停止中です</translation>
    </message>
    <message>
        <source>AI session summaries are temporarily disabled on the server.</source>
        <translation>AI によるセッションの要約は、サーバーで一時的に無効になっています。</translation>
    </message>
    <message>
        <source>AI summaries turned off</source>
        <translation>AI 要約はオフです</translation>
    </message>
    <message>
        <source>You&apos;ve turned off AI session summaries in your preferences.</source>
        <translation>環境設定で AI によるセッションの要約をオフにしています。</translation>
    </message>
    <message>
        <source>No AI summary for this session yet.</source>
        <translation>このセッションの AI 要約はまだありません。</translation>
    </message>
    <message>
        <source>Session archived</source>
        <translation>セッションはアーカイブ済み</translation>
    </message>
    <message>
        <source>Raw events and metrics are kept for 3 to 7 days after a session ends, so the timeline is no longer available. Summary statistics remain.</source>
        <translation>未加工のイベントとメトリクスはセッション終了後 3〜7 日間保存されるため、タイムラインは利用できなくなりました。集計された統計は引き続き表示されます。</translation>
    </message>
</context>
<context>
    <name>SessionFilesEditedCard</name>
    <message>
        <source>Files Edited</source>
        <translation>編集したファイル</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>表示を減らす</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>ほか %1 件</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>パスをコピー</translation>
    </message>
</context>
<context>
    <name>SessionHeaderStrip</name>
    <message>
        <source>Entrypoint</source>
        <translation>エントリーポイント</translation>
    </message>
    <message>
        <source>%1 ✓</source>
        <translation>%1 ✓</translation>
    </message>
    <message>
        <source>%1 ✗</source>
        <translation>%1 ✗</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>行数</translation>
    </message>
</context>
<context>
    <name>SessionInfoGrid</name>
    <message>
        <source>Client</source>
        <translation>クライアント</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>マシン</translation>
    </message>
    <message>
        <source>Host Alias</source>
        <translation>ホストのエイリアス</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>ターミナル</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>OS</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>リポジトリ</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>ディレクトリ</translation>
    </message>
    <message>
        <source>Entrypoint</source>
        <translation>エントリーポイント</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>セッション ID</translation>
    </message>
</context>
<context>
    <name>SessionInspector</name>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Open in New Window (%1)</source>
        <translation>新規ウインドウで開く (%1)</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>セッションを開く</translation>
    </message>
    <message>
        <source>AI Summary</source>
        <translation>AI による要約</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>マシン</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>ターミナル</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>セッション ID</translation>
    </message>
</context>
<context>
    <name>SessionMenu</name>
    <message>
        <source>Session</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>要約</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>タイムライン</translation>
    </message>
    <message>
        <source>Expand All Turns</source>
        <translation>すべてのターンを展開</translation>
    </message>
    <message>
        <source>Collapse All Turns</source>
        <translation>すべてのターンを折りたたむ</translation>
    </message>
    <message>
        <source>Load More Events</source>
        <translation>さらにイベントを読み込む</translation>
    </message>
    <message>
        <source>Share Image…</source>
        <translation>画像を共有…</translation>
    </message>
    <message>
        <source>Copy Session Link</source>
        <translation>セッションのリンクをコピー</translation>
    </message>
    <message>
        <source>Open on %1</source>
        <translation>%1 で開く</translation>
    </message>
</context>
<context>
    <name>SessionMetricsCard</name>
    <message>
        <source>Metrics</source>
        <translation>メトリクス</translation>
    </message>
    <message>
        <source>Tool Calls</source>
        <translation>ツール呼び出し</translation>
    </message>
    <message>
        <source>Commits</source>
        <translation>コミット</translation>
    </message>
    <message>
        <source>Pull Requests</source>
        <translation>プルリクエスト</translation>
    </message>
    <message>
        <source>Active Time</source>
        <translation>アクティブ時間</translation>
    </message>
</context>
<context>
    <name>SessionPromptRow</name>
    <message>
        <source>Show more</source>
        <translation>さらに表示</translation>
    </message>
    <message>
        <source>Copy Prompt</source>
        <translation>プロンプトをコピー</translation>
    </message>
    <message>
        <source>Show in Timeline</source>
        <translation>タイムラインで表示</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>表示を減らす</translation>
    </message>
</context>
<context>
    <name>SessionPromptsCard</name>
    <message>
        <source>Prompts</source>
        <translation>プロンプト</translation>
    </message>
</context>
<context>
    <name>SessionPullRequestsCard</name>
    <message>
        <source>Pull Requests</source>
        <translation>プルリクエスト</translation>
    </message>
</context>
<context>
    <name>SessionShare</name>
    <message>
        <source>Save Image</source>
        <translation>画像を保存</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>No private folder for the shared image.</source>
        <translation>共有画像用の非公開フォルダーがありません。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Image</source>
        <translation>画像を保存できませんでした</translation>
    </message>
</context>
<context>
    <name>SessionSharing</name>
    <message>
        <source>Share Image…</source>
        <translation>画像を共有…</translation>
    </message>
    <message>
        <source>Save Image…</source>
        <translation>画像を保存…</translation>
    </message>
    <message>
        <source>The session image couldn&apos;t be rendered.</source>
        <translation>セッションの画像を生成できませんでした。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Image</source>
        <translation>画像を保存できませんでした</translation>
    </message>
</context>
<context>
    <name>SessionStores</name>
    <message>
        <source>No user information available.</source>
        <translation>ユーザー情報がありません。</translation>
    </message>
</context>
<context>
    <name>SessionSummary</name>
    <message>
        <source>%1 (you %2, agent %3)</source>
        <translation>%1（あなた %2、エージェント %3）</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Cache Read</source>
        <translation>キャッシュ読み取り</translation>
    </message>
    <message>
        <source>Cache Write</source>
        <translation>キャッシュ書き込み</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Coding Agent Session</source>
        <translation>コーディングエージェントのセッション</translation>
    </message>
    <message>
        <source>CODING AGENT SESSION</source>
        <translation>コーディングエージェントセッション</translation>
    </message>
    <message>
        <source>CLAUDE CODE SESSION</source>
        <translation>CLAUDE CODE セッション</translation>
    </message>
    <message>
        <source>CODEX SESSION</source>
        <translation>CODEX セッション</translation>
    </message>
</context>
<context>
    <name>SessionSummaryView</name>
    <message>
        <source>Session Info</source>
        <translation>セッション情報</translation>
    </message>
</context>
<context>
    <name>SessionTimeRangeText</name>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
</context>
<context>
    <name>SessionTimelineView</name>
    <message>
        <source>No Events</source>
        <translation>イベントなし</translation>
    </message>
    <message>
        <source>This session has no timeline events.</source>
        <translation>このセッションにはタイムラインのイベントがありません。</translation>
    </message>
</context>
<context>
    <name>SessionTitles</name>
    <message>
        <source>%1 session</source>
        <translation>%1 のセッション</translation>
    </message>
    <message>
        <source>Coding Agent Session</source>
        <translation>コーディングエージェントのセッション</translation>
    </message>
</context>
<context>
    <name>SessionTokenBar</name>
    <message>
        <source>Reasoning (in output)</source>
        <translation>推論（出力に含む）</translation>
    </message>
</context>
<context>
    <name>SessionWindow</name>
    <message>
        <source>Session</source>
        <translation>セッション</translation>
    </message>
</context>
<context>
    <name>SessionWorkspace</name>
    <message>
        <source>Session ID</source>
        <translation>セッション ID</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Archived sessions have no timeline</source>
        <translation>アーカイブ済みのセッションにはタイムラインがありません</translation>
    </message>
    <message>
        <source>Summary or Timeline</source>
        <translation>要約またはタイムライン</translation>
    </message>
</context>
<context>
    <name>SessionWorkspaceContent</name>
    <message>
        <source>Session Not Found</source>
        <translation>セッションが見つかりません</translation>
    </message>
    <message>
        <source>This session doesn&apos;t exist, or it was deleted.</source>
        <translation>このセッションは存在しないか、削除されています。</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>要約</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>タイムライン</translation>
    </message>
    <message>
        <source>Open in New Window (%1)</source>
        <translation>新規ウインドウで開く (%1)</translation>
    </message>
    <message>
        <source>Timeline Unavailable</source>
        <translation>タイムラインは利用できません</translation>
    </message>
    <message>
        <source>Raw events and metrics are kept for 3 to 7 days after a session ends, so the timeline is no longer available. Summary statistics remain.</source>
        <translation>未加工のイベントとメトリクスはセッション終了後 3〜7 日間保存されるため、タイムラインは利用できなくなりました。集計された統計は引き続き表示されます。</translation>
    </message>
    <message>
        <source>Session Info</source>
        <translation>セッション情報</translation>
    </message>
</context>
<context>
    <name>SessionWorkspaceSkeleton</name>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>Card title</source>
        <translation>カードのタイトル</translation>
    </message>
    <message>
        <source>Placeholder line of session detail text</source>
        <translation>セッション詳細テキストのプレースホルダー行</translation>
    </message>
    <message>
        <source>A coding agent session title</source>
        <translation>コーディングエージェントのセッションのタイトル</translation>
    </message>
</context>
<context>
    <name>SessionsScreenContent</name>
    <message>
        <source>Search prompts</source>
        <translation>プロンプトを検索</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>No Sessions Yet</source>
        <translation>セッションはまだありません</translation>
    </message>
    <message>
        <source>Sessions appear here once Claude Code or Codex reports to Orvella.</source>
        <translation>Claude Code または Codex が Orvella にデータを送信すると、セッションがここに表示されます。</translation>
    </message>
</context>
<context>
    <name>SessionsSelectionInspector</name>
    <message numerus="yes">
        <source>%n sessions selected</source>
        <translation>
            <numerusform>%n 件のセッションを選択中</numerusform>
        </translation>
    </message>
    <message>
        <source>Press %1 or double-click to open each in its own window.</source>
        <translation>%1 を押すかダブルクリックすると、それぞれを個別のウインドウで開きます。</translation>
    </message>
</context>
<context>
    <name>SessionsTable</name>
    <message>
        <source>Start Time</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>%1 · %2 loaded</source>
        <translation>%1 · %2 件読み込み済み</translation>
    </message>
    <message>
        <source>Sorted by %1 %2</source>
        <translation>並べ替え：%1 %2</translation>
    </message>
    <message>
        <source>Select a session to see its details.</source>
        <translation>セッションを選択すると、詳細が表示されます。</translation>
    </message>
    <message>
        <source>Open in New Windows</source>
        <translation>新規ウインドウで開く</translation>
    </message>
    <message>
        <source>Copy Session IDs</source>
        <translation>セッション ID をコピー</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Show Timeline</source>
        <translation>タイムラインを表示</translation>
    </message>
    <message>
        <source>Show Sessions in This Project</source>
        <translation>このプロジェクトのセッションを表示</translation>
    </message>
    <message>
        <source>Copy Session ID</source>
        <translation>セッション ID をコピー</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n 件のセッション</numerusform>
        </translation>
    </message>
    <message>
        <source>Show Sessions on This Machine</source>
        <translation>このマシンのセッションを表示</translation>
    </message>
    <message numerus="yes">
        <source>%n session</source>
        <translation>
            <numerusform>%n 件のセッション</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SessionsTableModel</name>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>マシン</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>ターミナル</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>エージェント</translation>
    </message>
</context>
<context>
    <name>SessionsTableSkeleton</name>
    <message>
        <source>A coding agent session title</source>
        <translation>コーディングエージェントのセッションのタイトル</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Integrations</source>
        <translation>連携</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>このコンピューター</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細設定</translation>
    </message>
</context>
<context>
    <name>SettingsResourceRows</name>
    <message>
        <source>Loading…</source>
        <translation>読み込み中…</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>SetupAssistant</name>
    <message>
        <source>Downloading and installing…</source>
        <translation>ダウンロードしてインストール中…</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>接続中…</translation>
    </message>
    <message>
        <source>Configuring Claude Code and Codex…</source>
        <translation>Claude Code と Codex を設定中…</translation>
    </message>
    <message>
        <source>Starting and waiting for it to respond…</source>
        <translation>起動して応答を待っています…</translation>
    </message>
    <message>
        <source>Runs the official install script</source>
        <translation>公式のインストールスクリプトを実行します</translation>
    </message>
    <message>
        <source>Creates a token for this computer</source>
        <translation>このコンピューター用のトークンを作成します</translation>
    </message>
    <message>
        <source>Approve this computer in your browser</source>
        <translation>ブラウザーでこのコンピューターを承認してください</translation>
    </message>
    <message>
        <source>Claude Code and Codex</source>
        <translation>Claude Code と Codex</translation>
    </message>
    <message>
        <source>Runs in the background and syncs your activity</source>
        <translation>バックグラウンドで動作し、アクティビティを同期します</translation>
    </message>
    <message>
        <source>You&apos;re all set</source>
        <translation>準備が完了しました</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>問題が発生しました</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>処理中…</translation>
    </message>
    <message>
        <source>Let&apos;s set up this computer</source>
        <translation>このコンピューターをセットアップしましょう</translation>
    </message>
    <message>
        <source>Step %1 of %2 · %3</source>
        <translation>ステップ %1/%2 · %3</translation>
    </message>
    <message>
        <source>The CLI and daemon are running. Opening Orvella…</source>
        <translation>CLI とデーモンが動作しています。Orvella を開いています…</translation>
    </message>
    <message>
        <source>One step didn&apos;t finish. Try again, or run the commands in Terminal.</source>
        <translation>完了しなかったステップがあります。もう一度試すか、ターミナルでコマンドを実行してください。</translation>
    </message>
    <message>
        <source>Installing and connecting Orvella. Details lists every command it runs.</source>
        <translation>Orvella をインストールして接続しています。実行されるすべてのコマンドは「詳細」で確認できます。</translation>
    </message>
    <message>
        <source>Orvella tracks your shell, AI coding and editor activity with its CLI and a background daemon.</source>
        <translation>Orvella は CLI とバックグラウンドデーモンを使って、シェル、AI コーディング、エディターのアクティビティを記録します。</translation>
    </message>
    <message>
        <source>Opening Orvella…</source>
        <translation>Orvella を開いています…</translation>
    </message>
    <message>
        <source>Setting Up…</source>
        <translation>セットアップ中…</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>もう一度試す</translation>
    </message>
    <message>
        <source>Install &amp; Start</source>
        <translation>インストールして開始</translation>
    </message>
    <message>
        <source>Start Daemon</source>
        <translation>デーモンを開始</translation>
    </message>
    <message>
        <source>The CLI is installed, but its background daemon isn&apos;t running.</source>
        <translation>CLI はインストールされていますが、バックグラウンドデーモンが動作していません。</translation>
    </message>
    <message>
        <source>The Orvella CLI isn&apos;t on this computer yet.</source>
        <translation>このコンピューターには Orvella CLI がまだインストールされていません。</translation>
    </message>
    <message>
        <source>Waiting for approval in your browser…</source>
        <translation>ブラウザーでの承認を待っています…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Already set up</source>
        <translation>セットアップ済み</translation>
    </message>
    <message>
        <source>Installed · %1</source>
        <translation>インストール済み · %1</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>未インストール</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message>
        <source>Codex</source>
        <translation>Codex</translation>
    </message>
    <message>
        <source>Running · %1</source>
        <translation>実行中 · %1</translation>
    </message>
    <message>
        <source>Not running</source>
        <translation>停止中</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>未確認</translation>
    </message>
    <message>
        <source>Install the CLI</source>
        <translation>CLI をインストール</translation>
    </message>
    <message>
        <source>Connect your account</source>
        <translation>アカウントを接続</translation>
    </message>
    <message>
        <source>Track Claude Code</source>
        <translation>Claude Code を記録</translation>
    </message>
    <message>
        <source>Track Codex</source>
        <translation>Codex を記録</translation>
    </message>
    <message>
        <source>Start the daemon</source>
        <translation>デーモンを開始</translation>
    </message>
</context>
<context>
    <name>SetupAssistantView</name>
    <message>
        <source>Set Up This Computer</source>
        <translation>このコンピューターをセットアップ</translation>
    </message>
    <message>
        <source>No administrator password needed</source>
        <translation>管理者パスワードは不要です</translation>
    </message>
    <message>
        <source>Finish connecting in your browser</source>
        <translation>ブラウザーで接続を完了してください</translation>
    </message>
    <message>
        <source>Open Page</source>
        <translation>ページを開く</translation>
    </message>
    <message>
        <source>Copy Log</source>
        <translation>ログをコピー</translation>
    </message>
    <message>
        <source>Check Again (%1)</source>
        <translation>再確認 (%1)</translation>
    </message>
    <message>
        <source>Use Terminal Instead</source>
        <translation>代わりにターミナルを使う</translation>
    </message>
    <message>
        <source>Skip for Now</source>
        <translation>今はスキップ</translation>
    </message>
    <message>
        <source>Open Orvella without the CLI. Setup is offered again next launch.</source>
        <translation>CLI なしで Orvella を開きます。次回の起動時にもう一度セットアップを案内します。</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>再確認</translation>
    </message>
    <message>
        <source>Approve this computer on %1, then come back here.</source>
        <translation>%1 でこのコンピューターを承認してから、ここに戻ってください。</translation>
    </message>
    <message>
        <source>Hide Details</source>
        <translation>詳細を隠す</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>詳細を表示</translation>
    </message>
</context>
<context>
    <name>SetupLogConsole</name>
    <message>
        <source>Copy Log</source>
        <translation>ログをコピー</translation>
    </message>
</context>
<context>
    <name>SetupStepGlyph</name>
    <message>
        <source>Pending</source>
        <translation>保留中</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>要対応</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Open on %1</source>
        <translation>%1 で開く</translation>
    </message>
</context>
<context>
    <name>ShareSessionImageSheet</name>
    <message>
        <source>Share Session</source>
        <translation>セッションを共有</translation>
    </message>
    <message>
        <source>Share card for %1</source>
        <translation>%1 の共有カード</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>画像をコピー</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>共有…</translation>
    </message>
    <message>
        <source>Writes the image to a private folder and shows it in the file manager</source>
        <translation>画像を非公開フォルダーに書き出し、ファイルマネージャーで表示します</translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Image</source>
        <translation>画像を保存できませんでした</translation>
    </message>
</context>
<context>
    <name>ShareableSessionCard</name>
    <message>
        <source>Total Cost</source>
        <translation>合計コスト</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>エージェント</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>ターミナル</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Started At</source>
        <translation>開始日時</translation>
    </message>
    <message>
        <source>orvella.dev</source>
        <translation>orvella.dev</translation>
    </message>
    <message>
        <source>Track your AI coding journey</source>
        <translation>AI コーディングの歩みを記録しよう</translation>
    </message>
</context>
<context>
    <name>SharedVocabulary</name>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>所要時間</translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation>トークン</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>コスト</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>データなし</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>更新日</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国</translation>
    </message>
    <message>
        <source>CLI Version</source>
        <translation>CLI バージョン</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>有効期限</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>Last Used</source>
        <translation>最終使用</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy Command</source>
        <translation>コマンドをコピー</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Open in New Window</source>
        <translation>新規ウインドウで開く</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
</context>
<context>
    <name>SharingIcons</name>
    <message>
        <source>Shares token usage</source>
        <translation>トークン使用量を共有中</translation>
    </message>
    <message>
        <source>Doesn&apos;t share token usage</source>
        <translation>トークン使用量を共有していません</translation>
    </message>
    <message>
        <source>Shares quota</source>
        <translation>使用枠を共有中</translation>
    </message>
    <message>
        <source>Doesn&apos;t share quota</source>
        <translation>使用枠を共有していません</translation>
    </message>
    <message>
        <source>Shares token usage and quota</source>
        <translation>トークン使用量と使用枠を共有中</translation>
    </message>
    <message>
        <source>Shares nothing</source>
        <translation>何も共有していません</translation>
    </message>
</context>
<context>
    <name>SharingSettingsSheet</name>
    <message>
        <source>My Sharing Settings</source>
        <translation>自分の共有設定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Share quota</source>
        <translation>使用枠を共有</translation>
    </message>
    <message>
        <source>Teammates see how much of your Claude 5-hour and weekly limits is left.</source>
        <translation>Claude の 5 時間制限と週間制限の残量がチームメイトに表示されます。</translation>
    </message>
    <message>
        <source>Share token usage</source>
        <translation>トークン使用量を共有</translation>
    </message>
    <message>
        <source>Your tokens and cost count toward the team&apos;s totals and appear on its leaderboard.</source>
        <translation>あなたのトークンとコストがチームの合計に加算され、チームのランキングに表示されます。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Sharing Settings</source>
        <translation>共有設定を保存できませんでした</translation>
    </message>
</context>
<context>
    <name>ShellAliasImportSheet</name>
    <message>
        <source>Import Shell Aliases</source>
        <translation>シェルエイリアスをインポート</translation>
    </message>
    <message>
        <source>Commands that were already tracked aren&apos;t converted to aliases.</source>
        <translation>すでに記録済みのコマンドはエイリアスに変換されません。</translation>
    </message>
    <message>
        <source>Set Up This Computer…</source>
        <translation>このコンピューターをセットアップ…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Reads the aliases from ~/.zshrc and ~/.config/fish/config.fish on this machine.</source>
        <translation>このマシンの ~/.zshrc と ~/.config/fish/config.fish からエイリアスを読み込みます。</translation>
    </message>
    <message>
        <source>Other Config Files</source>
        <translation>その他の設定ファイル</translation>
    </message>
    <message>
        <source>Point the import at the file your shell actually loads.</source>
        <translation>シェルが実際に読み込むファイルをインポート元に指定してください。</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>最初からやり直す</translation>
    </message>
    <message>
        <source>Replaces every imported alias instead of adding the new ones.</source>
        <translation>新しいエイリアスを追加するのではなく、インポート済みのエイリアスをすべて置き換えます。</translation>
    </message>
</context>
<context>
    <name>ShellAliasInspector</name>
    <message>
        <source>Copy Definition</source>
        <translation>定義をコピー</translation>
    </message>
    <message>
        <source>Disable Alias…</source>
        <translation>エイリアスを無効にする…</translation>
    </message>
    <message>
        <source>Expands To</source>
        <translation>展開後</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>関数</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>エイリアス</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>Defined In</source>
        <translation>定義場所</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国</translation>
    </message>
    <message>
        <source>CLI Version</source>
        <translation>CLI バージョン</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>更新日</translation>
    </message>
</context>
<context>
    <name>ShellAliases</name>
    <message>
        <source>%1 · %2 active</source>
        <translation>%1 · %2 件がアクティブ</translation>
    </message>
    <message>
        <source>Showing the newest %1 of %2</source>
        <translation>%2 件中、最新の %1 件を表示</translation>
    </message>
    <message>
        <source>Disable “%1”?</source>
        <translation>「%1」を無効にしますか？</translation>
    </message>
    <message>
        <source>1 alias</source>
        <translation>1 件のエイリアス</translation>
    </message>
    <message numerus="yes">
        <source>%n aliases</source>
        <translation>
            <numerusform>%n 件のエイリアス</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n aliases · %2 active</source>
        <translation>
            <numerusform>%n 件中 %1 件のエイリアス · %2 件がアクティブ</numerusform>
        </translation>
    </message>
    <message>
        <source>Disable 1 Alias?</source>
        <translation>1 件のエイリアスを無効にしますか？</translation>
    </message>
    <message numerus="yes">
        <source>Disable %n Aliases?</source>
        <translation>
            <numerusform>%n 件のエイリアスを無効にしますか？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShellAliasesScreen</name>
    <message>
        <source>Shell Aliases</source>
        <translation>シェルエイリアス</translation>
    </message>
    <message>
        <source>No Shell Aliases</source>
        <translation>シェルエイリアスなし</translation>
    </message>
    <message>
        <source>Couldn&apos;t Disable Alias</source>
        <translation>エイリアスを無効にできませんでした</translation>
    </message>
    <message>
        <source>Search Aliases</source>
        <translation>エイリアスを検索</translation>
    </message>
    <message>
        <source>Import from CLI…</source>
        <translation>CLI からインポート…</translation>
    </message>
    <message>
        <source>Import Aliases from the CLI</source>
        <translation>CLI からエイリアスをインポート</translation>
    </message>
    <message>
        <source>Import the aliases from your shell configuration with the Orvella CLI.</source>
        <translation>Orvella CLI を使って、シェルの設定からエイリアスをインポートします。</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>「%1」の結果なし</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>スペルを確認するか、別のキーワードで検索してください。</translation>
    </message>
    <message>
        <source>Select an alias to see where it&apos;s defined and when it changed.</source>
        <translation>エイリアスを選択すると、定義場所と変更日時が表示されます。</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効にする</translation>
    </message>
    <message>
        <source>Disabled aliases are marked inactive on every host.</source>
        <translation>無効にしたエイリアスは、すべてのホストで非アクティブになります。</translation>
    </message>
</context>
<context>
    <name>ShellAliasesTable</name>
    <message>
        <source>Copy Definition</source>
        <translation>定義をコピー</translation>
    </message>
    <message>
        <source>Copy Alias Name</source>
        <translation>エイリアス名をコピー</translation>
    </message>
    <message>
        <source>Copy Expansion</source>
        <translation>展開後の内容をコピー</translation>
    </message>
    <message>
        <source>Copy Definitions</source>
        <translation>定義をコピー</translation>
    </message>
    <message>
        <source>Disable…</source>
        <translation>無効にする…</translation>
    </message>
</context>
<context>
    <name>ShellAliasesTableModel</name>
    <message>
        <source>Alias</source>
        <translation>エイリアス</translation>
    </message>
    <message>
        <source>Expands To</source>
        <translation>展開後</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>シェル</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>関数</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>switched on</comment>
        <translation>有効</translation>
    </message>
</context>
<context>
    <name>SidebarAccountChip</name>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>無料</translation>
    </message>
    <message>
        <source>Account, %1</source>
        <translation>アカウント：%1</translation>
    </message>
    <message>
        <source>View Public Profile</source>
        <translation>公開プロフィールを表示</translation>
    </message>
    <message>
        <source>Plan &amp; Billing</source>
        <translation>プランと請求</translation>
    </message>
    <message>
        <source>Account Settings…</source>
        <translation>アカウント設定…</translation>
    </message>
    <message>
        <source>Sign Out…</source>
        <translation>サインアウト…</translation>
    </message>
</context>
<context>
    <name>SidebarStatusRow</name>
    <message>
        <source>Setup skipped</source>
        <translation>セットアップをスキップしました</translation>
    </message>
    <message>
        <source>Finish Setup…</source>
        <translation>セットアップを完了…</translation>
    </message>
    <message>
        <source>Daemon not running</source>
        <translation>デーモンが動作していません</translation>
    </message>
    <message>
        <source>Fix…</source>
        <translation>修正…</translation>
    </message>
    <message>
        <source>Open Settings › This Computer</source>
        <translation>「設定」›「このコンピューター」を開く</translation>
    </message>
</context>
<context>
    <name>SidebarView</name>
    <message>
        <source>New Team…</source>
        <translation>新規チーム…</translation>
    </message>
    <message>
        <source>Mark All as Read</source>
        <translation>すべて既読にする</translation>
    </message>
    <message>
        <source>Open on %1</source>
        <translation>%1 で開く</translation>
    </message>
</context>
<context>
    <name>SignInMethod</name>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
</context>
<context>
    <name>SignInMethodRow</name>
    <message>
        <source>Primary</source>
        <translation>メイン</translation>
    </message>
    <message>
        <source>%1 · Last sign-in %2</source>
        <translation>%1 · 最終サインイン %2</translation>
    </message>
</context>
<context>
    <name>SignOutConfirmation</name>
    <message>
        <source>Sign out of Orvella?</source>
        <translation>Orvella からサインアウトしますか？</translation>
    </message>
    <message>
        <source>You&apos;ll need to sign in again to see your data on this computer.</source>
        <translation>このコンピューターでデータを表示するには、もう一度サインインする必要があります。</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>サインアウト</translation>
    </message>
</context>
<context>
    <name>SignedInSettingsPane</name>
    <message>
        <source>Not Signed In</source>
        <translation>サインインしていません</translation>
    </message>
    <message>
        <source>Sign in from the Orvella window to change these settings.</source>
        <translation>これらの設定を変更するには、Orvella のウインドウからサインインしてください。</translation>
    </message>
    <message>
        <source>Open Orvella</source>
        <translation>Orvella を開く</translation>
    </message>
</context>
<context>
    <name>SiteConfigurationPage</name>
    <message>
        <source>Site Configuration</source>
        <translation>サイト構成</translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Site Configuration</source>
        <translation>サイト構成を保存できませんでした</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Revert to the saved configuration</source>
        <translation>保存済みの構成に戻す</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save (%1)</source>
        <translation>保存 (%1)</translation>
    </message>
    <message>
        <source>AI Service</source>
        <translation>AI サービス</translation>
    </message>
    <message>
        <source>AI Enabled</source>
        <translation>AI を有効化</translation>
    </message>
    <message>
        <source>Turns orvella q, summaries and reports on for every user.</source>
        <translation>すべてのユーザーに対して orvella q、要約、レポートを有効にします。</translation>
    </message>
    <message>
        <source>AI Model</source>
        <translation>AI モデル</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>モデル ID</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>更新日</translation>
    </message>
    <message>
        <source>Changes apply to the server as soon as you save. Clients pick them up on their next request.</source>
        <translation>変更は保存するとすぐにサーバーに適用されます。クライアントには次回のリクエスト時に反映されます。</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>保存中…</translation>
    </message>
    <message>
        <source>All changes saved.</source>
        <translation>すべての変更を保存しました。</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>未保存の変更があります</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>未保存の変更</translation>
    </message>
</context>
<context>
    <name>SiteConfigurationScreen</name>
    <message>
        <source>Site Configuration</source>
        <translation>サイト構成</translation>
    </message>
</context>
<context>
    <name>StatusBadge</name>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>試験運用</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>リーダー</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>アーカイブ済み</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>switched on</comment>
        <translation>有効</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>switched off</comment>
        <translation>無効</translation>
    </message>
</context>
<context>
    <name>Stores</name>
    <message>
        <source>No user information available.</source>
        <translation>ユーザー情報がありません。</translation>
    </message>
</context>
<context>
    <name>TableCells</name>
    <message>
        <source>Anonymous</source>
        <translation>匿名</translation>
    </message>
    <message>
        <source>You</source>
        <translation>あなた</translation>
    </message>
</context>
<context>
    <name>TableStatusBar</name>
    <message>
        <source>Loading more</source>
        <translation>さらに読み込み中</translation>
    </message>
    <message>
        <source>Load More</source>
        <translation>さらに読み込む</translation>
    </message>
</context>
<context>
    <name>TeamDetailView</name>
    <message>
        <source>Last 30 days</source>
        <translation>過去 30 日間</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>メンバー</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>Last 30 days, shared by members</source>
        <translation>過去 30 日間、メンバーによる共有分</translation>
    </message>
    <message>
        <source>Your role</source>
        <translation>あなたの役割</translation>
    </message>
    <message>
        <source>Created %1</source>
        <translation>%1 に作成</translation>
    </message>
    <message>
        <source>%1 team invitation waiting for your answer.</source>
        <translation>回答待ちのチームへの招待が %1 件あります。</translation>
    </message>
    <message>
        <source>Review…</source>
        <translation>確認…</translation>
    </message>
    <message>
        <source>Members (%1)</source>
        <translation>メンバー (%1)</translation>
    </message>
    <message>
        <source>Shared Devices (%1)</source>
        <translation>共有デバイス (%1)</translation>
    </message>
    <message>
        <source>Ranked by tokens over the last 30 days</source>
        <translation>過去 30 日間のトークン数順</translation>
    </message>
    <message>
        <source>No Shared Devices</source>
        <translation>共有デバイスなし</translation>
    </message>
    <message>
        <source>Members can share devices with the team from %1.</source>
        <translation>メンバーは %1 からデバイスをチームに共有できます。</translation>
    </message>
    <message numerus="yes">
        <source>%n team invitations waiting for your answer.</source>
        <translation>
            <numerusform>回答待ちのチームへの招待が %n 件あります。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TeamDevicesTable</name>
    <message>
        <source>Copy Hostname</source>
        <translation>ホスト名をコピー</translation>
    </message>
</context>
<context>
    <name>TeamDevicesTableModel</name>
    <message>
        <source>Owner</source>
        <translation>オーナー</translation>
    </message>
</context>
<context>
    <name>TeamEmptyView</name>
    <message>
        <source>No Team Yet</source>
        <translation>チームはまだありません</translation>
    </message>
    <message>
        <source>Teams let you share devices, quotas and rankings with your collaborators.</source>
        <translation>チームを使うと、デバイス、使用枠、ランキングを共同作業者と共有できます。</translation>
    </message>
    <message>
        <source>Create Team…</source>
        <translation>チームを作成…</translation>
    </message>
    <message>
        <source>View Invitations</source>
        <translation>招待を表示</translation>
    </message>
    <message>
        <source>View Invitations (%1)</source>
        <translation>招待を表示 (%1)</translation>
    </message>
</context>
<context>
    <name>TeamInvitationsButton</name>
    <message>
        <source>Invitations</source>
        <translation>招待</translation>
    </message>
    <message numerus="yes">
        <source>%n pending invitations</source>
        <translation>
            <numerusform>保留中の招待 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pending invitation</source>
        <translation>
            <numerusform>保留中の招待 %n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TeamInviteSheet</name>
    <message>
        <source>Join Placeholder Team?</source>
        <translation>プレースホルダーのチームに参加しますか？</translation>
    </message>
    <message>
        <source>Invited by someone · 12 members</source>
        <translation>招待者：誰か · メンバー 12 人</translation>
    </message>
    <message>
        <source>Team Invitation</source>
        <translation>チームへの招待</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>辞退</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>承諾</translation>
    </message>
    <message>
        <source>Invitation Expired</source>
        <translation>招待の有効期限切れ</translation>
    </message>
    <message>
        <source>Invitation No Longer Open</source>
        <translation>この招待は無効になりました</translation>
    </message>
    <message>
        <source>This invitation to %1 can&apos;t be answered anymore. Ask for a new one.</source>
        <translation>%1 への招待には応答できなくなりました。新しい招待を依頼してください。</translation>
    </message>
    <message>
        <source>Join %1?</source>
        <translation>%1 に参加しますか？</translation>
    </message>
    <message>
        <source>Invited By</source>
        <translation>招待者</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>メンバー</translation>
    </message>
    <message>
        <source>Sent To</source>
        <translation>送信先</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>有効期限</translation>
    </message>
    <message>
        <source>Couldn&apos;t Accept the Invitation</source>
        <translation>招待を承諾できませんでした</translation>
    </message>
    <message>
        <source>Couldn&apos;t Decline the Invitation</source>
        <translation>招待を辞退できませんでした</translation>
    </message>
</context>
<context>
    <name>TeamMembersTable</name>
    <message>
        <source>5-hour</source>
        <translation>5 時間</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>週間</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>名前をコピー</translation>
    </message>
    <message>
        <source>Copy Names</source>
        <translation>名前をコピー</translation>
    </message>
</context>
<context>
    <name>TeamMembersTableModel</name>
    <message>
        <source>Rank</source>
        <translation>順位</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>メンバー</translation>
    </message>
    <message>
        <source>Joined</source>
        <translation>参加日</translation>
    </message>
    <message>
        <source>5-Hour Quota</source>
        <translation>5 時間の使用枠</translation>
    </message>
    <message>
        <source>Weekly Quota</source>
        <translation>週間の使用枠</translation>
    </message>
    <message>
        <source>Shares</source>
        <translation>共有内容</translation>
    </message>
</context>
<context>
    <name>TeamSkeleton</name>
    <message>
        <source>Placeholder Team</source>
        <translation>プレースホルダーのチーム</translation>
    </message>
    <message>
        <source>A slogan for the team</source>
        <translation>チームのスローガン</translation>
    </message>
    <message>
        <source>Placeholder</source>
        <translation>プレースホルダー</translation>
    </message>
    <message>
        <source>Placeholder member row with tokens and quota</source>
        <translation>トークンと使用枠を含むメンバー行のプレースホルダー</translation>
    </message>
</context>
<context>
    <name>TeamSwitcher</name>
    <message>
        <source>Switch Team</source>
        <translation>チームを切り替え</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>チーム</translation>
    </message>
    <message>
        <source>Default team</source>
        <translation>デフォルトのチーム</translation>
    </message>
    <message>
        <source>All Teams…</source>
        <translation>すべてのチーム…</translation>
    </message>
    <message>
        <source>New Team…</source>
        <translation>新規チーム…</translation>
    </message>
</context>
<context>
    <name>TeamView</name>
    <message>
        <source>%1 member · Last 30 days</source>
        <translation>メンバー %1 人 · 過去 30 日間</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>チーム</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Set as Default Team</source>
        <translation>デフォルトのチームに設定</translation>
    </message>
    <message>
        <source>My Sharing Settings…</source>
        <translation>自分の共有設定…</translation>
    </message>
    <message>
        <source>Leave Team…</source>
        <translation>チームを脱退…</translation>
    </message>
    <message>
        <source>Invite Member…</source>
        <translation>メンバーを招待…</translation>
    </message>
    <message>
        <source>Invite Member</source>
        <translation>メンバーを招待</translation>
    </message>
    <message>
        <source>Couldn&apos;t Set the Default Team</source>
        <translation>デフォルトのチームを設定できませんでした</translation>
    </message>
    <message>
        <source>Leave This Team?</source>
        <translation>このチームを脱退しますか？</translation>
    </message>
    <message>
        <source>Leave Team</source>
        <translation>チームを脱退</translation>
    </message>
    <message>
        <source>You&apos;ll need a new invitation to rejoin.</source>
        <translation>再参加するには新しい招待が必要です。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Leave the Team</source>
        <translation>チームを脱退できませんでした</translation>
    </message>
    <message numerus="yes">
        <source>%n members · Last 30 days</source>
        <translation>
            <numerusform>メンバー %n 人 · 過去 30 日間</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ThisMacPane</name>
    <message>
        <source>Checked %1</source>
        <translation>%1 に確認</translation>
    </message>
    <message>
        <source>Setup isn&apos;t finished</source>
        <translation>セットアップが完了していません</translation>
    </message>
    <message>
        <source>The daemon isn&apos;t running</source>
        <translation>デーモンが動作していません</translation>
    </message>
    <message>
        <source>Install the CLI to track your shell and AI coding on this computer. Run Full Setup does it all.</source>
        <translation>CLI をインストールすると、このコンピューターでシェルと AI コーディングを記録できます。「フルセットアップを実行」ですべて完了します。</translation>
    </message>
    <message>
        <source>Nothing is synced until it runs again. Restart it, or run the full setup.</source>
        <translation>再び動作するまで何も同期されません。再起動するか、フルセットアップを実行してください。</translation>
    </message>
    <message>
        <source>Everything on this computer is set up and sending data.</source>
        <translation>このコンピューターはすべてセットアップ済みで、データを送信しています。</translation>
    </message>
    <message>
        <source>Orvella CLI</source>
        <translation>Orvella CLI</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>未インストール</translation>
    </message>
    <message>
        <source>Installing…</source>
        <translation>インストール中…</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Reinstall…</source>
        <translation>再インストール…</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Reinstall the Orvella CLI?</source>
        <translation>Orvella CLI を再インストールしますか？</translation>
    </message>
    <message>
        <source>This downloads and runs the official install script again. Your settings and history are kept.</source>
        <translation>公式のインストールスクリプトを再度ダウンロードして実行します。設定と履歴は保持されます。</translation>
    </message>
    <message>
        <source>Reinstall</source>
        <translation>再インストール</translation>
    </message>
    <message>
        <source>Background Daemon</source>
        <translation>バックグラウンドデーモン</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>稼働時間</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>レイテンシ</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>理由</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>今すぐ確認</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>動作中</translation>
    </message>
    <message>
        <source>Not responding</source>
        <translation>応答なし</translation>
    </message>
    <message>
        <source>Restarting…</source>
        <translation>再起動中…</translation>
    </message>
    <message>
        <source>AI Coding Tracking</source>
        <translation>AI コーディングの記録</translation>
    </message>
    <message>
        <source>Points the agent&apos;s telemetry at the daemon, which sends usage, cost and prompts to Orvella.</source>
        <translation>エージェントのテレメトリーの送信先をデーモンに設定します。デーモンは使用量、コスト、プロンプトを Orvella に送信します。</translation>
    </message>
    <message>
        <source>Sending usage to Orvella</source>
        <translation>使用量を Orvella に送信中</translation>
    </message>
    <message>
        <source>Not set up</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>セットアップ</translation>
    </message>
    <message>
        <source>Run Full Setup</source>
        <translation>フルセットアップを実行</translation>
    </message>
    <message>
        <source>Installs what&apos;s missing, connects your account and restarts the daemon.</source>
        <translation>不足しているものをインストールし、アカウントを接続して、デーモンを再起動します。</translation>
    </message>
    <message>
        <source>Run Full Setup…</source>
        <translation>フルセットアップを実行…</translation>
    </message>
    <message>
        <source>Finish connecting in your browser</source>
        <translation>ブラウザーで接続を完了してください</translation>
    </message>
    <message>
        <source>Open Page</source>
        <translation>ページを開く</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>Logs and versions for a support request.</source>
        <translation>サポートへの問い合わせ用のログとバージョン情報。</translation>
    </message>
    <message>
        <source>Reveal Logs</source>
        <translation>ログを表示</translation>
    </message>
    <message>
        <source>Copy Diagnostics</source>
        <translation>診断情報をコピー</translation>
    </message>
    <message>
        <source>Use Terminal Instead</source>
        <translation>代わりにターミナルを使う</translation>
    </message>
    <message>
        <source>Run these in order, then click Check Now.</source>
        <translation>以下を順番に実行してから、「今すぐ確認」をクリックしてください。</translation>
    </message>
    <message>
        <source>Open Terminal</source>
        <translation>ターミナルを開く</translation>
    </message>
</context>
<context>
    <name>Timeline</name>
    <message>
        <source>Prompts</source>
        <translation>プロンプト</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>API</source>
        <translation>API</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>Command source</source>
        <translation>コマンドのソース</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>エージェント</translation>
    </message>
    <message>
        <source>Truncated</source>
        <translation>切り詰め</translation>
    </message>
    <message>
        <source>Error type</source>
        <translation>エラーの種類</translation>
    </message>
    <message>
        <source>Decision source</source>
        <translation>判断のソース</translation>
    </message>
    <message>
        <source>Namespace</source>
        <translation>名前空間</translation>
    </message>
    <message>
        <source>MCP server</source>
        <translation>MCP サーバー</translation>
    </message>
    <message>
        <source>Output truncated</source>
        <translation>出力の切り詰め</translation>
    </message>
    <message>
        <source>Result size (bytes)</source>
        <translation>結果のサイズ（バイト）</translation>
    </message>
    <message>
        <source>Tool source</source>
        <translation>ツールのソース</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Initial duration</source>
        <translation>初期の所要時間</translation>
    </message>
    <message>
        <source>Escalated duration</source>
        <translation>延長後の所要時間</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>スキル</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>トリガー</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>スコープ</translation>
    </message>
    <message>
        <source>Invocation</source>
        <translation>呼び出し</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Tool uses</source>
        <translation>ツール使用数</translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation>トークン</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>所要時間</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>バックグラウンド</translation>
    </message>
    <message>
        <source>Final model</source>
        <translation>最終モデル</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Risk</source>
        <translation>リスク</translation>
    </message>
    <message>
        <source>Rationale</source>
        <translation>根拠</translation>
    </message>
    <message>
        <source>Time to first token</source>
        <translation>最初のトークンまでの時間</translation>
    </message>
    <message>
        <source>Service tier</source>
        <translation>サービスティア</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>エンドポイント</translation>
    </message>
    <message>
        <source>Estimated cost</source>
        <translation>推定コスト</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>中断</translation>
    </message>
    <message>
        <source>Tokens before</source>
        <translation>処理前のトークン</translation>
    </message>
    <message>
        <source>Tokens after</source>
        <translation>処理後のトークン</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Retried on fallback</source>
        <translation>フォールバックで再試行</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>試行回数</translation>
    </message>
    <message>
        <source>Retry time</source>
        <translation>再試行時間</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>エラーコード</translation>
    </message>
    <message>
        <source>Survey</source>
        <translation>アンケート</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>段階</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>サーバー</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>トランスポート</translation>
    </message>
    <message>
        <source>From</source>
        <translation>変更前</translation>
    </message>
    <message>
        <source>To</source>
        <translation>変更後</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>フック</translation>
    </message>
    <message>
        <source>Hook event</source>
        <translation>フックイベント</translation>
    </message>
    <message>
        <source>Hooks</source>
        <translation>フック</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Blocking</source>
        <translation>ブロック</translation>
    </message>
    <message>
        <source>Matcher</source>
        <translation>マッチャー</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>プラグイン</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Marketplace</source>
        <translation>マーケットプレイス</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方式</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Transcripts deleted</source>
        <translation>削除されたトランスクリプト</translation>
    </message>
    <message>
        <source>Retention (days)</source>
        <translation>保持期間（日）</translation>
    </message>
    <message>
        <source>Skip reason</source>
        <translation>スキップの理由</translation>
    </message>
    <message>
        <source>Reasoning summary</source>
        <translation>推論の要約</translation>
    </message>
    <message>
        <source>Auto-compact limit</source>
        <translation>自動圧縮の上限</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>フェーズ</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>応答</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Session start</source>
        <translation>セッション開始</translation>
    </message>
    <message>
        <source>Prompt not recorded</source>
        <translation>プロンプトは記録されていません</translation>
    </message>
    <message>
        <source>1 event</source>
        <translation>1 件のイベント</translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n 件のイベント</numerusform>
        </translation>
    </message>
    <message>
        <source>1 error</source>
        <translation>1 件のエラー</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n 件のエラー</numerusform>
        </translation>
    </message>
    <message>
        <source>Denied</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>判断</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>承認</translation>
    </message>
    <message>
        <source>Settings rule</source>
        <translation>設定のルール</translation>
    </message>
    <message>
        <source>Always allowed</source>
        <translation>常に許可</translation>
    </message>
    <message>
        <source>Allowed once</source>
        <translation>1 回のみ許可</translation>
    </message>
    <message>
        <source>Dismissed</source>
        <translation>閉じた</translation>
    </message>
    <message>
        <source>Rejected by user</source>
        <translation>ユーザーが拒否</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Automated reviewer</source>
        <translation>自動レビュアー</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>プロバイダー</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Event kind</source>
        <translation>イベントの種類</translation>
    </message>
    <message>
        <source>Status code</source>
        <translation>ステータスコード</translation>
    </message>
    <message>
        <source>Attempt</source>
        <translation>試行</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Cache Read</source>
        <translation>キャッシュ読み取り</translation>
    </message>
    <message>
        <source>Cache Creation</source>
        <translation>キャッシュ作成</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Reasoning (in output)</source>
        <translation>推論（出力に含む）</translation>
    </message>
    <message>
        <source>Tool tokens</source>
        <translation>ツールのトークン</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>コスト</translation>
    </message>
    <message>
        <source>Request ID</source>
        <translation>リクエスト ID</translation>
    </message>
    <message>
        <source>Call ID</source>
        <translation>呼び出し ID</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>推論レベル</translation>
    </message>
    <message>
        <source>Query source</source>
        <translation>クエリのソース</translation>
    </message>
    <message>
        <source>Entrypoint</source>
        <translation>エントリーポイント</translation>
    </message>
    <message>
        <source>Prompt length</source>
        <translation>プロンプトの長さ</translation>
    </message>
    <message>
        <source>Response length</source>
        <translation>応答の長さ</translation>
    </message>
    <message>
        <source>Approval policy</source>
        <translation>承認ポリシー</translation>
    </message>
    <message>
        <source>Sandbox policy</source>
        <translation>サンドボックスポリシー</translation>
    </message>
    <message>
        <source>MCP servers</source>
        <translation>MCP サーバー</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Auth mode</source>
        <translation>認証モード</translation>
    </message>
    <message>
        <source>Context window</source>
        <translation>コンテキストウインドウ</translation>
    </message>
    <message>
        <source>Prompt text not recorded</source>
        <translation>プロンプトのテキストは記録されていません</translation>
    </message>
    <message numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n 文字</numerusform>
        </translation>
    </message>
    <message>
        <source>Response text not recorded</source>
        <translation>応答のテキストは記録されていません</translation>
    </message>
    <message numerus="yes">
        <source>%n tool uses</source>
        <translation>
            <numerusform>ツール使用 %n 回</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 tokens</source>
        <translation>
            <numerusform>%1 トークン</numerusform>
        </translation>
    </message>
    <message>
        <source>First token after %1</source>
        <translation>最初のトークンまで %1</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>リクエスト失敗</translation>
    </message>
    <message numerus="yes">
        <source>%n attempts</source>
        <translation>
            <numerusform>%n 回試行</numerusform>
        </translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>セットアップ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>要約</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>No result</source>
        <translation>結果なし</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>プロンプト</translation>
    </message>
    <message>
        <source>System message</source>
        <translation>システムメッセージ</translation>
    </message>
    <message>
        <source>Agent response</source>
        <translation>エージェントの応答</translation>
    </message>
    <message>
        <source>Tool result</source>
        <translation>ツールの結果</translation>
    </message>
    <message>
        <source>Tool decision</source>
        <translation>ツールの判断</translation>
    </message>
    <message>
        <source>Sandbox</source>
        <translation>サンドボックス</translation>
    </message>
    <message>
        <source>Mention</source>
        <translation>メンション</translation>
    </message>
    <message>
        <source>Subagent</source>
        <translation>サブエージェント</translation>
    </message>
    <message>
        <source>Guardian review</source>
        <translation>ガーディアンのレビュー</translation>
    </message>
    <message>
        <source>API request</source>
        <translation>API リクエスト</translation>
    </message>
    <message>
        <source>Model response</source>
        <translation>モデルの応答</translation>
    </message>
    <message>
        <source>WebSocket request</source>
        <translation>WebSocket リクエスト</translation>
    </message>
    <message>
        <source>WebSocket event</source>
        <translation>WebSocket イベント</translation>
    </message>
    <message>
        <source>WebSocket connect</source>
        <translation>WebSocket 接続</translation>
    </message>
    <message>
        <source>Turn cost</source>
        <translation>ターンのコスト</translation>
    </message>
    <message>
        <source>Compaction</source>
        <translation>コンパクション</translation>
    </message>
    <message>
        <source>API error</source>
        <translation>API エラー</translation>
    </message>
    <message>
        <source>Refusal</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>Retries exhausted</source>
        <translation>再試行の上限</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>内部エラー</translation>
    </message>
    <message>
        <source>Feedback survey</source>
        <translation>フィードバック調査</translation>
    </message>
    <message>
        <source>Permission mode</source>
        <translation>権限モード</translation>
    </message>
    <message>
        <source>Hook started</source>
        <translation>フック開始</translation>
    </message>
    <message>
        <source>Hook finished</source>
        <translation>フック終了</translation>
    </message>
    <message>
        <source>Hook registered</source>
        <translation>フック登録</translation>
    </message>
    <message>
        <source>Hook plugin metrics</source>
        <translation>フックプラグインの指標</translation>
    </message>
    <message>
        <source>Plugin installed</source>
        <translation>プラグインをインストール</translation>
    </message>
    <message>
        <source>Plugin loaded</source>
        <translation>プラグインを読み込み</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Retention sweep</source>
        <translation>保持期間の整理</translation>
    </message>
    <message>
        <source>Managed settings</source>
        <translation>管理対象の設定</translation>
    </message>
    <message>
        <source>Conversation started</source>
        <translation>会話を開始</translation>
    </message>
    <message>
        <source>Auth recovery</source>
        <translation>認証の回復</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>起動</translation>
    </message>
    <message>
        <source>Plugin suggestion sent</source>
        <translation>プラグインの提案を送信</translation>
    </message>
    <message>
        <source>Plugin suggestion</source>
        <translation>プラグインの提案</translation>
    </message>
</context>
<context>
    <name>TimelineEventInspector</name>
    <message>
        <source>No Selection</source>
        <translation>選択なし</translation>
    </message>
    <message>
        <source>Select a prompt, event or tool call to see its details.</source>
        <translation>プロンプト、イベント、ツール呼び出しを選択すると、詳細が表示されます。</translation>
    </message>
</context>
<context>
    <name>TimelineHeader</name>
    <message>
        <source>Event Categories (%1–%2)</source>
        <translation>イベントのカテゴリ (%1–%2)</translation>
    </message>
    <message>
        <source>Filter loaded events</source>
        <translation>読み込み済みのイベントを絞り込む</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>表示オプション</translation>
    </message>
    <message>
        <source>Show Time Offsets</source>
        <translation>経過時間を表示</translation>
    </message>
    <message>
        <source>Expand All Turns</source>
        <translation>すべてのターンを展開</translation>
    </message>
    <message>
        <source>Collapse All Turns</source>
        <translation>すべてのターンを折りたたむ</translation>
    </message>
</context>
<context>
    <name>TimelineInspector</name>
    <message>
        <source>Session Start</source>
        <translation>セッション開始</translation>
    </message>
    <message>
        <source>System Message</source>
        <translation>システムメッセージ</translation>
    </message>
    <message>
        <source>Prompt #%1</source>
        <translation>プロンプト #%1</translation>
    </message>
    <message>
        <source>1 error</source>
        <translation>1 件のエラー</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>判断</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>承認</translation>
    </message>
    <message>
        <source>Denied</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <source>Decided By</source>
        <translation>判断者</translation>
    </message>
    <message>
        <source>Sandbox</source>
        <translation>サンドボックス</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>所要時間</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n 件のエラー</numerusform>
        </translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Tool Calls</source>
        <translation>ツール呼び出し</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation>トークン</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>コスト</translation>
    </message>
</context>
<context>
    <name>TimelineNothingVisibleView</name>
    <message>
        <source>Load More</source>
        <translation>さらに読み込む</translation>
    </message>
    <message>
        <source>Show All Categories</source>
        <translation>すべてのカテゴリを表示</translation>
    </message>
    <message>
        <source>No Matching Events Loaded Yet</source>
        <translation>一致するイベントはまだ読み込まれていません</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>「%1」の結果なし</translation>
    </message>
    <message>
        <source>No Events in These Categories</source>
        <translation>これらのカテゴリのイベントはありません</translation>
    </message>
    <message>
        <source>Only part of the timeline is loaded. Load more events to keep looking.</source>
        <translation>タイムラインの一部のみ読み込まれています。検索を続けるには、さらにイベントを読み込んでください。</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>スペルを確認するか、別のキーワードで検索してください。</translation>
    </message>
</context>
<context>
    <name>TimelineSkeleton</name>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>A one-line summary of what this event did</source>
        <translation>このイベントで行われた処理の 1 行の要約</translation>
    </message>
</context>
<context>
    <name>TimelineTableRegion</name>
    <message numerus="yes">
        <source>%L1 of %Ln events loaded</source>
        <translation>
            <numerusform>%Ln 件中 %L1 件のイベントを読み込み済み</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event</source>
        <translation>1 件のイベント</translation>
    </message>
    <message numerus="yes">
        <source>%Ln events</source>
        <translation>
            <numerusform>%Ln 件のイベント</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TokenizedSearchField</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 を削除</translation>
    </message>
</context>
<context>
    <name>ToolCallInspector</name>
    <message>
        <source>Tool call</source>
        <translation>ツール呼び出し</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
</context>
<context>
    <name>TopCommandTile</name>
    <message>
        <source>Show only “%1” commands</source>
        <translation>「%1」コマンドのみ表示</translation>
    </message>
    <message>
        <source>Filters the table by this program</source>
        <translation>このプログラムでテーブルを絞り込みます</translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 回実行</translation>
    </message>
    <message>
        <source>avg %1</source>
        <translation>平均 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n 回実行</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TopCommandsStrip</name>
    <message>
        <source>Top Commands · Last 7 Days</source>
        <translation>よく使うコマンド · 過去 7 日間</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>展開</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>折りたたみ</translation>
    </message>
</context>
<context>
    <name>TrendText</name>
    <message>
        <source>Up %1</source>
        <translation>%1 増加</translation>
    </message>
    <message>
        <source>Down %1</source>
        <translation>%1 減少</translation>
    </message>
</context>
<context>
    <name>TurnInspector</name>
    <message>
        <source>Prompt</source>
        <translation>プロンプト</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>合計</translation>
    </message>
</context>
<context>
    <name>UpgradeConfirmedSheet</name>
    <message>
        <source>You&apos;re on Pro</source>
        <translation>Pro プランをご利用中です</translation>
    </message>
    <message>
        <source>Now unlocked</source>
        <translation>利用可能になった機能</translation>
    </message>
    <message>
        <source>Thanks for supporting Orvella.</source>
        <translation>Orvella をご支援いただきありがとうございます。</translation>
    </message>
    <message>
        <source>Your plan renews on %1.</source>
        <translation>プランは %1 に更新されます。</translation>
    </message>
</context>
<context>
    <name>VirtualInvoiceDetailScreen</name>
    <message>
        <source>Export PDF…</source>
        <translation>PDF をエクスポート…</translation>
    </message>
    <message>
        <source>Export as PDF (%1)</source>
        <translation>PDF としてエクスポート (%1)</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Share the Invoice PDF</source>
        <translation>請求書の PDF を共有</translation>
    </message>
    <message>
        <source>Copy PDF</source>
        <translation>PDF をコピー</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Virtual Invoice</source>
        <translation>仮想請求書</translation>
    </message>
    <message>
        <source>Invoice Not Found</source>
        <translation>請求書が見つかりません</translation>
    </message>
    <message>
        <source>Only the last 12 months of invoices are available.</source>
        <translation>利用できるのは過去 12 か月分の請求書のみです。</translation>
    </message>
</context>
<context>
    <name>VirtualInvoicesScreen</name>
    <message>
        <source>Virtual Invoices</source>
        <translation>仮想請求書</translation>
    </message>
    <message>
        <source>No Invoices Yet</source>
        <translation>請求書はまだありません</translation>
    </message>
    <message>
        <source>Invoices are generated at the end of each month from your tracked activity.</source>
        <translation>請求書は毎月末に、記録されたアクティビティをもとに作成されます。</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF をエクスポート…</translation>
    </message>
    <message>
        <source>Export the Selected Invoice as PDF (%1)</source>
        <translation>選択した請求書を PDF としてエクスポート (%1)</translation>
    </message>
    <message>
        <source>Select a month to see its compensation and activity breakdown.</source>
        <translation>月を選択すると、報酬とアクティビティの内訳が表示されます。</translation>
    </message>
    <message>
        <source>Open Invoice</source>
        <translation>請求書を開く</translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n か月</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last %1 of %n months</source>
        <translation>
            <numerusform>%n か月中、直近 %1 か月</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month</source>
        <translation>
            <numerusform>%n か月</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VirtualInvoicesStore</name>
    <message>
        <source>No user information available.</source>
        <translation>ユーザー情報がありません。</translation>
    </message>
</context>
<context>
    <name>VirtualInvoicesTableModel</name>
    <message>
        <source>Period</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Work · Personal</source>
        <translation>業務 · 個人</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>業務</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>個人</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>AI Coding</source>
        <translation>AI コーディング</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
</context>
<context>
    <name>WebAuthError</name>
    <message>
        <source>Missing required parameter: %1</source>
        <translation>必須パラメーターがありません：%1</translation>
    </message>
    <message>
        <source>Authentication was cancelled</source>
        <translation>認証はキャンセルされました</translation>
    </message>
    <message>
        <source>No callback URL received</source>
        <translation>コールバック URL を受信できませんでした</translation>
    </message>
    <message>
        <source>Invalid callback URL format</source>
        <translation>コールバック URL の形式が無効です</translation>
    </message>
    <message>
        <source>Invalid user ID in response</source>
        <translation>応答に含まれるユーザー ID が無効です</translation>
    </message>
</context>
<context>
    <name>WebhookDeliveriesModel</name>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Status Code</source>
        <translation>ステータスコード</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>メソッド</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>WebhookDetailsSheet</name>
    <message>
        <source>Webhook</source>
        <translation>Webhook</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>検証済み</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <source>Retries</source>
        <translation>再試行回数</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>ヘッダー</translation>
    </message>
    <message>
        <source>Created By</source>
        <translation>作成者</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>更新日</translation>
    </message>
    <message>
        <source>No Deliveries Yet</source>
        <translation>配信はまだありません</translation>
    </message>
    <message>
        <source>Deliveries appear here once the event happens.</source>
        <translation>イベントが発生すると、配信がここに表示されます。</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 deliveries</source>
        <translation>
            <numerusform>%2 件中 %1 件の配信</numerusform>
        </translation>
    </message>
    <message>
        <source>No Delivery Selected</source>
        <translation>配信が選択されていません</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>リクエスト</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>レスポンス</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>switched on</comment>
        <translation>有効</translation>
    </message>
</context>
<context>
    <name>Webhooks</name>
    <message>
        <source>Pending</source>
        <translation>保留中</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1s</translation>
    </message>
    <message>
        <source>%1ms</source>
        <translation>%1ms</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 秒</translation>
    </message>
    <message>
        <source>Command Finished</source>
        <translation>コマンド終了</translation>
    </message>
    <message>
        <source>Editor Heartbeat</source>
        <translation>エディターのハートビート</translation>
    </message>
    <message>
        <source>Anthropic Usage Reset</source>
        <translation>Anthropic の使用量リセット</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WebhooksTable</name>
    <message>
        <source>Details…</source>
        <translation>詳細…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>有効化</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>URL をコピー</translation>
    </message>
    <message>
        <source>Delete Webhook…</source>
        <translation>Webhook を削除…</translation>
    </message>
</context>
<context>
    <name>WebhooksTableModel</name>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>検証済み</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Not verified</source>
        <translation>未検証</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <source>Retries</source>
        <translation>再試行回数</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>switched on</comment>
        <translation>有効</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Expanded</source>
        <translation>展開</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>折りたたみ</translation>
    </message>
    <message>
        <source>Welcome to Orvella</source>
        <translation>Orvella へようこそ</translation>
    </message>
    <message>
        <source>See where your time goes in the terminal, with AI agents and in your editor.</source>
        <translation>ターミナル、AI エージェント、エディターで時間をどう使っているかを確認しましょう。</translation>
    </message>
    <message>
        <source>Every shell command, on every computer you use</source>
        <translation>使用しているすべてのコンピューターの、すべてのシェルコマンド</translation>
    </message>
    <message>
        <source>Claude Code and Codex sessions, tokens and cost</source>
        <translation>Claude Code と Codex のセッション、トークン、コスト</translation>
    </message>
    <message>
        <source>Coding time in VS Code, JetBrains and Neovim</source>
        <translation>VS Code、JetBrains、Neovim でのコーディング時間</translation>
    </message>
    <message>
        <source>More Sign-In Options</source>
        <translation>その他のサインイン方法</translation>
    </message>
    <message>
        <source>Sign In with Email…</source>
        <translation>メールでサインイン…</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>重要</translation>
    </message>
    <message>
        <source>If you already have a Orvella account, please bind your third-party login (Apple, Google, or GitHub) on the web first. Otherwise, signing in here will create a new account.</source>
        <translation>すでに Orvella アカウントをお持ちの場合は、先に Web でサードパーティのログイン（Apple、Google、GitHub）を連携してください。連携せずにここでサインインすると、新しいアカウントが作成されます。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Waiting for your passkey…</source>
        <translation>パスキーを待っています…</translation>
    </message>
    <message>
        <source>Waiting for your browser…</source>
        <translation>ブラウザーを待っています…</translation>
    </message>
    <message>
        <source>Choose a passkey in the window that opened.</source>
        <translation>開いたウインドウでパスキーを選択してください。</translation>
    </message>
    <message>
        <source>Finish signing in in the window that opened.</source>
        <translation>開いたウインドウでサインインを完了してください。</translation>
    </message>
    <message>
        <source>By continuing, you agree to our %1 and %2</source>
        <translation>続行すると、%1 と %2 に同意したものとみなされます</translation>
    </message>
</context>
<context>
    <name>YesNoText</name>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
</TS>

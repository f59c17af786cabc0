<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AccountDeletionSheet</name>
    <message>
        <source>Delete Account</source>
        <translation>删除账户</translation>
    </message>
    <message>
        <source>All your data, including command history, coding activity and settings, will be deleted.</source>
        <translation>你的所有数据，包括命令历史、编码活动和设置，都将被删除。</translation>
    </message>
    <message>
        <source>Delete immediately</source>
        <translation>立即删除</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Skip the 30-day grace period. This action cannot be undone.</source>
        <translation>跳过 30 天宽限期。此操作无法撤销。</translation>
    </message>
    <message>
        <source>Your account is deleted after 30 days. Sign in before then to cancel.</source>
        <translation>你的账户将在 30 天后删除。在此之前登录即可取消删除。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Delete Account</source>
        <translation>无法删除账户</translation>
    </message>
    <message>
        <source>Type %1 to confirm:</source>
        <translation>输入 %1 以确认：</translation>
    </message>
</context>
<context>
    <name>AccountForm</name>
    <message>
        <source>Couldn&apos;t Update Your Account</source>
        <translation>无法更新你的账户</translation>
    </message>
    <message>
        <source>Placeholder login</source>
        <translation>占位登录名</translation>
    </message>
    <message>
        <source>Sign-In Methods</source>
        <translation>登录方式</translation>
    </message>
    <message>
        <source>Passkeys</source>
        <translation>通行密钥</translation>
    </message>
    <message>
        <source>My Passkey</source>
        <translation>我的通行密钥</translation>
    </message>
    <message>
        <source>Added Jan 1, 2026</source>
        <translation>添加于 2026 年 1 月 1 日</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Password is set</source>
        <translation>已设置密码</translation>
    </message>
    <message>
        <source>Change Password…</source>
        <translation>更改密码…</translation>
    </message>
    <message>
        <source>No linked sign-in methods.</source>
        <translation>没有已关联的登录方式。</translation>
    </message>
    <message>
        <source>Link Another Account on %1</source>
        <translation>在 %1 上关联其他账户</translation>
    </message>
    <message>
        <source>Added %1 · Last used %2</source>
        <translation>添加于 %1 · 上次使用于 %2</translation>
    </message>
    <message>
        <source>Added %1 · Never used</source>
        <translation>添加于 %1 · 从未使用</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>重命名…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>删除…</translation>
    </message>
    <message>
        <source>Passkey Actions</source>
        <translation>通行密钥操作</translation>
    </message>
    <message>
        <source>Sign in with your security key instead of a password.</source>
        <translation>使用安全密钥登录，无需密码。</translation>
    </message>
    <message>
        <source>Add Passkey…</source>
        <translation>添加通行密钥…</translation>
    </message>
    <message>
        <source>No password set</source>
        <translation>未设置密码</translation>
    </message>
    <message>
        <source>You can sign in with your email and password</source>
        <translation>你可以使用邮箱和密码登录</translation>
    </message>
    <message>
        <source>Add a password to sign in with your email</source>
        <translation>添加密码后即可使用邮箱登录</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <source>Set Password…</source>
        <translation>设置密码…</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Security Log</source>
        <translation>安全日志</translation>
    </message>
    <message>
        <source>Sign-ins and other security events.</source>
        <translation>登录记录和其他安全事件。</translation>
    </message>
    <message>
        <source>Sign Out…</source>
        <translation>退出登录…</translation>
    </message>
    <message>
        <source>Signs Orvella out on this computer.</source>
        <translation>在这台电脑上退出 Orvella。</translation>
    </message>
    <message>
        <source>Danger Zone</source>
        <translation>危险操作</translation>
    </message>
    <message>
        <source>Delete Account…</source>
        <translation>删除账户…</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>删除账户</translation>
    </message>
    <message>
        <source>Permanently delete your account and all associated data.</source>
        <translation>永久删除你的账户及所有相关数据。</translation>
    </message>
    <message>
        <source>Delete This Passkey?</source>
        <translation>删除此通行密钥？</translation>
    </message>
    <message>
        <source>You won&apos;t be able to sign in with it anymore. This can&apos;t be undone.</source>
        <translation>删除后将无法再用它登录。此操作无法撤销。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Send a Password Reset Email?</source>
        <translation>发送密码重置邮件？</translation>
    </message>
    <message>
        <source>We&apos;ll send a password reset link to %1.</source>
        <translation>我们将向 %1 发送密码重置链接。</translation>
    </message>
    <message>
        <source>Send Reset Email</source>
        <translation>发送重置邮件</translation>
    </message>
    <message>
        <source>Reset Email Sent</source>
        <translation>重置邮件已发送</translation>
    </message>
    <message>
        <source>Check %1 for a link to reset your password.</source>
        <translation>请查看 %1 中的密码重置链接。</translation>
    </message>
    <message>
        <source>Sign out of Orvella?</source>
        <translation>要退出 Orvella 吗？</translation>
    </message>
    <message>
        <source>You&apos;ll need to sign in again to see your data on this computer.</source>
        <translation>退出后，需要重新登录才能在这台电脑上查看你的数据。</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>退出登录</translation>
    </message>
</context>
<context>
    <name>AccountHeroCard</name>
    <message>
        <source>Member since %1</source>
        <translation>加入于 %1</translation>
    </message>
    <message>
        <source>Kestrove · Pro</source>
        <translation>Kestrove · Pro</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>View Public Profile</source>
        <translation>查看公开主页</translation>
    </message>
    <message>
        <source>Account Settings…</source>
        <translation>账户设置…</translation>
    </message>
</context>
<context>
    <name>AccountInformation</name>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>GitHub</source>
        <translation>GitHub</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>角色</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Edit on %1</source>
        <translation>在 %1 上编辑</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
</context>
<context>
    <name>AccountPassword</name>
    <message>
        <source>Current password is incorrect</source>
        <translation>当前密码不正确</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message>
        <source>Password must be at least 8 characters</source>
        <translation>密码至少需要 8 个字符</translation>
    </message>
    <message>
        <source>Password cannot be all the same character</source>
        <translation>密码不能全部是同一个字符</translation>
    </message>
</context>
<context>
    <name>AccountPasswordSheet</name>
    <message>
        <source>Change Password</source>
        <translation>更改密码</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>设置密码</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>当前密码</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>至少 8 个字符</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Password</source>
        <translation>无法保存密码</translation>
    </message>
</context>
<context>
    <name>AccountScreen</name>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Sign Out…</source>
        <translation>退出登录…</translation>
    </message>
    <message>
        <source>Manage Subscription…</source>
        <translation>管理订阅…</translation>
    </message>
    <message>
        <source>Upgrade to Pro…</source>
        <translation>升级到 Pro…</translation>
    </message>
    <message>
        <source>Plan &amp; Billing</source>
        <translation>套餐与账单</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>套餐</translation>
    </message>
    <message>
        <source>credits available</source>
        <translation>可用积分</translation>
    </message>
    <message>
        <source>Top Up…</source>
        <translation>充值…</translation>
    </message>
    <message>
        <source>View AI Usage</source>
        <translation>查看 AI 用量</translation>
    </message>
    <message>
        <source>AI Credits</source>
        <translation>AI 积分</translation>
    </message>
    <message>
        <source>Review sign-ins and changes to your account.</source>
        <translation>查看登录记录和账户变更。</translation>
    </message>
    <message>
        <source>Sign-In Methods…</source>
        <translation>登录方式…</translation>
    </message>
    <message>
        <source>Security Log</source>
        <translation>安全日志</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Badges</source>
        <translation>徽章</translation>
    </message>
    <message>
        <source>Milestones you&apos;ve reached with Orvella, shown on your public profile.</source>
        <translation>你使用 Orvella 达成的里程碑，会显示在你的公开主页上。</translation>
    </message>
    <message>
        <source>View Badges</source>
        <translation>查看徽章</translation>
    </message>
</context>
<context>
    <name>AccountTeamsCard</name>
    <message>
        <source>Loading teams</source>
        <translation>正在加载团队</translation>
    </message>
    <message>
        <source>You&apos;re not in a team yet.</source>
        <translation>你还没有加入任何团队。</translation>
    </message>
    <message>
        <source>Open Team</source>
        <translation>打开团队</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>团队</translation>
    </message>
    <message numerus="yes">
        <source>%n members</source>
        <translation>
            <numerusform>%n 名成员</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n member</source>
        <translation>
            <numerusform>%n 名成员</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ActivityCards</name>
    <message>
        <source>Coding Time</source>
        <translation>编码时长</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>Average Session</source>
        <translation>平均会话时长</translation>
    </message>
    <message>
        <source>Focus Score</source>
        <translation>专注评分</translation>
    </message>
    <message>
        <source>Peak Window</source>
        <translation>高效时段</translation>
    </message>
    <message>
        <source>Project Switches</source>
        <translation>项目切换次数</translation>
    </message>
    <message>
        <source>Heartbeats</source>
        <translation>心跳数</translation>
    </message>
    <message>
        <source>Writes</source>
        <translation>写入次数</translation>
    </message>
    <message>
        <source>Daily Coding Time</source>
        <translation>每日编码时长</translation>
    </message>
    <message>
        <source>Editors</source>
        <translation>编辑器</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Agent Tokens</source>
        <translation>智能体 Token</translation>
    </message>
    <message>
        <source>Agent Cost</source>
        <translation>智能体费用</translation>
    </message>
    <message>
        <source>Lines Added</source>
        <translation>新增行数</translation>
    </message>
    <message>
        <source>Lines Removed</source>
        <translation>删除行数</translation>
    </message>
    <message>
        <source>Agent Tokens by Day</source>
        <translation>每日智能体 Token</translation>
    </message>
    <message>
        <source>No commands in the last 7 days.</source>
        <translation>过去 7 天没有命令。</translation>
    </message>
    <message>
        <source>Top Commands</source>
        <translation>常用命令</translation>
    </message>
</context>
<context>
    <name>AdminOnlyView</name>
    <message>
        <source>Admins Only</source>
        <translation>仅限管理员</translation>
    </message>
    <message>
        <source>This page is only available to Orvella administrators.</source>
        <translation>此页面仅对 Orvella 管理员开放。</translation>
    </message>
</context>
<context>
    <name>AiCreditsCard</name>
    <message>
        <source>Credits</source>
        <translation>积分</translation>
    </message>
    <message>
        <source>This billing cycle</source>
        <translation>本计费周期</translation>
    </message>
    <message>
        <source>credits available</source>
        <translation>可用积分</translation>
    </message>
    <message>
        <source>Monthly Credits</source>
        <translation>每月积分</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>已用 %1 / %2</translation>
    </message>
    <message>
        <source>Bonus Credits</source>
        <translation>赠送积分</translation>
    </message>
    <message>
        <source>Next Reset</source>
        <translation>下次重置</translation>
    </message>
    <message>
        <source>Bonus credits never expire and are used after the monthly quota.</source>
        <translation>赠送积分永不过期，在每月额度用完后使用。</translation>
    </message>
    <message>
        <source>Top Up Credits…</source>
        <translation>充值积分…</translation>
    </message>
    <message>
        <source>Opens Stripe Checkout in your browser</source>
        <translation>在浏览器中打开 Stripe 结账页面</translation>
    </message>
</context>
<context>
    <name>AiQueryDetailScreen</name>
    <message>
        <source>AI Query</source>
        <translation>AI 查询</translation>
    </message>
    <message>
        <source>Query Not Found</source>
        <translation>未找到查询</translation>
    </message>
    <message>
        <source>This entry may have been removed from your history.</source>
        <translation>此条目可能已从你的历史记录中移除。</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>正在更新…</translation>
    </message>
    <message>
        <source>Copy Query</source>
        <translation>复制查询</translation>
    </message>
    <message>
        <source>Copy Answer</source>
        <translation>复制回答</translation>
    </message>
    <message>
        <source>Copy Call ID</source>
        <translation>复制调用 ID</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>%1 credits</source>
        <translation>%1 积分</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示词</translation>
    </message>
    <message>
        <source>Prompt was not stored for this entry.</source>
        <translation>此条目未保存提示词。</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>响应</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>上下文</translation>
    </message>
</context>
<context>
    <name>AiQueryHistory</name>
    <message>
        <source>Response failed: %1</source>
        <translation>响应失败：%1</translation>
    </message>
    <message>
        <source>Response was not stored for this entry.</source>
        <translation>此条目未保存响应。</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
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
        <translation>暂无 AI 查询</translation>
    </message>
    <message>
        <source>Run `orvella q &quot;…&quot;` on any machine signed in with this account to see entries here.</source>
        <translation>在任意登录了此账户的机器上运行 `orvella q &quot;…&quot;`，即可在此看到记录。</translation>
    </message>
    <message>
        <source>Already asked some? Check that AI query history is turned on in Preferences.</source>
        <translation>已经提问过？请在偏好设置中确认已开启 AI 查询历史。</translation>
    </message>
    <message>
        <source>Open Preferences…</source>
        <translation>打开偏好设置…</translation>
    </message>
</context>
<context>
    <name>AiQueryHistoryScreen</name>
    <message>
        <source>AI Query History</source>
        <translation>AI 查询历史</translation>
    </message>
    <message>
        <source>No AI Queries Yet</source>
        <translation>暂无 AI 查询</translation>
    </message>
    <message>
        <source>Select a query to see its answer and context.</source>
        <translation>选择一条查询以查看回答和上下文。</translation>
    </message>
    <message>
        <source>Copy Queries</source>
        <translation>复制查询</translation>
    </message>
    <message>
        <source>Open Details</source>
        <translation>打开详情</translation>
    </message>
    <message>
        <source>Copy Query</source>
        <translation>复制查询</translation>
    </message>
    <message>
        <source>Copy Answer</source>
        <translation>复制回答</translation>
    </message>
    <message numerus="yes">
        <source>%n queries</source>
        <translation>
            <numerusform>%n 条查询</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n queries loaded</source>
        <translation>
            <numerusform>已加载 %1 / %n 条查询</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n query</source>
        <translation>
            <numerusform>%n 条查询</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AiQueryHistoryTableModel</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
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
        <translation>无法加载</translation>
    </message>
    <message>
        <source>Query Not Found</source>
        <translation>未找到查询</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>%1 credits</source>
        <translation>%1 积分</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Copy Answer</source>
        <translation>复制回答</translation>
    </message>
    <message>
        <source>Open Details</source>
        <translation>打开详情</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示词</translation>
    </message>
    <message>
        <source>Prompt was not stored for this entry.</source>
        <translation>此条目未保存提示词。</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>响应</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>上下文</translation>
    </message>
</context>
<context>
    <name>AiUsage</name>
    <message>
        <source>Command Suggest</source>
        <translation>命令建议</translation>
    </message>
    <message>
        <source>Agent Call</source>
        <translation>智能体调用</translation>
    </message>
    <message>
        <source>Session Summary</source>
        <translation>会话摘要</translation>
    </message>
    <message>
        <source>The call failed.</source>
        <translation>调用失败。</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
</context>
<context>
    <name>AiUsageScreen</name>
    <message>
        <source>AI Usage &amp; Credits</source>
        <translation>AI 用量与积分</translation>
    </message>
    <message>
        <source>Daily Credits</source>
        <translation>每日积分</translation>
    </message>
</context>
<context>
    <name>AllTeamsScreen</name>
    <message>
        <source>All Teams</source>
        <translation>所有团队</translation>
    </message>
    <message>
        <source>New Team…</source>
        <translation>新建团队…</translation>
    </message>
    <message>
        <source>New Team</source>
        <translation>新建团队</translation>
    </message>
    <message>
        <source>No Teams</source>
        <translation>暂无团队</translation>
    </message>
    <message>
        <source>Create a team to get started.</source>
        <translation>创建一个团队即可开始。</translation>
    </message>
    <message>
        <source>Show Team</source>
        <translation>显示团队</translation>
    </message>
    <message>
        <source>Set as Default Team</source>
        <translation>设为默认团队</translation>
    </message>
    <message>
        <source>Couldn&apos;t Set the Default Team</source>
        <translation>无法设置默认团队</translation>
    </message>
    <message numerus="yes">
        <source>%n teams</source>
        <translation>
            <numerusform>%n 个团队</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n team</source>
        <translation>
            <numerusform>%n 个团队</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AllTeamsTableModel</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>成员</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
</context>
<context>
    <name>ApiTokenRevealSheet</name>
    <message>
        <source>Copy Your New Token</source>
        <translation>复制你的新令牌</translation>
    </message>
    <message>
        <source>You won&apos;t see this token again. Store it somewhere safe, like a password manager.</source>
        <translation>此令牌只显示这一次。请将它保存在安全的地方，例如密码管理器。</translation>
    </message>
    <message>
        <source>New API token</source>
        <translation>新 API 令牌</translation>
    </message>
</context>
<context>
    <name>ApiTokensTable</name>
    <message>
        <source>Copy Name</source>
        <translation>复制名称</translation>
    </message>
    <message>
        <source>Revoke Token…</source>
        <translation>撤销令牌…</translation>
    </message>
</context>
<context>
    <name>ApiTokensTableModel</name>
    <message>
        <source>Expired</source>
        <translation>已过期</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>永不</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>国家/地区</translation>
    </message>
</context>
<context>
    <name>AppMenuBar</name>
    <message>
        <source>Prompts</source>
        <translation>提示词</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>API</source>
        <translation>API</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Orvella</source>
        <translation>Orvella</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>View</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>前往</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Set Up This Computer…</source>
        <translation>设置本机…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Quit Orvella</source>
        <translation>退出 Orvella</translation>
    </message>
    <message>
        <source>Open in New Window</source>
        <translation>在新窗口中打开</translation>
    </message>
    <message>
        <source>Open Link…</source>
        <translation>打开链接…</translation>
    </message>
    <message>
        <source>New Team…</source>
        <translation>新建团队…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>导出…</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>标记为已读</translation>
    </message>
    <message>
        <source>Mark All as Read</source>
        <translation>全部标记为已读</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>显示边栏</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>隐藏边栏</translation>
    </message>
    <message>
        <source>Show Inspector</source>
        <translation>显示检查器</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Timeline Filters</source>
        <translation>时间线筛选</translation>
    </message>
    <message>
        <source>Previous Period</source>
        <translation>上一周期</translation>
    </message>
    <message>
        <source>Next Period</source>
        <translation>下一周期</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>资料库</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>查看主页</translation>
    </message>
    <message>
        <source>Plan &amp; Billing</source>
        <translation>套餐与账单</translation>
    </message>
    <message>
        <source>Top Up Credits…</source>
        <translation>充值积分…</translation>
    </message>
    <message>
        <source>Manage Subscription…</source>
        <translation>管理订阅…</translation>
    </message>
    <message>
        <source>Sign Out…</source>
        <translation>退出登录…</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Orvella Help</source>
        <translation>Orvella 帮助</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常见问题</translation>
    </message>
    <message>
        <source>Report an Issue…</source>
        <translation>报告问题…</translation>
    </message>
    <message>
        <source>Contact Support…</source>
        <translation>联系支持…</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>使用条款</translation>
    </message>
    <message>
        <source>Orvella on GitHub</source>
        <translation>GitHub 上的 Orvella</translation>
    </message>
    <message>
        <source>Hide Inspector</source>
        <translation>隐藏检查器</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>新建窗口</translation>
    </message>
    <message>
        <source>%1 — Session Window</source>
        <translation>%1 — 会话窗口</translation>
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
        <translation>身份验证</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
</context>
<context>
    <name>AuditLogEntry</name>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%2 上的 %1</translation>
    </message>
</context>
<context>
    <name>AuthProvider</name>
    <message>
        <source>Continue with GitHub</source>
        <translation>使用 GitHub 继续</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>使用 Google 继续</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>使用 Apple 继续</translation>
    </message>
    <message>
        <source>Continue with Email</source>
        <translation>使用邮箱继续</translation>
    </message>
    <message>
        <source>Continue with Passkey</source>
        <translation>使用通行密钥继续</translation>
    </message>
    <message>
        <source>Continue with Password</source>
        <translation>使用密码继续</translation>
    </message>
</context>
<context>
    <name>BadgeEmbedCard</name>
    <message>
        <source>Open Badge</source>
        <translation>打开徽章</translation>
    </message>
    <message>
        <source>Open the badge image in your browser</source>
        <translation>在浏览器中打开徽章图片</translation>
    </message>
    <message>
        <source>Embed a Badge</source>
        <translation>嵌入徽章</translation>
    </message>
    <message>
        <source>Badge Type</source>
        <translation>徽章类型</translation>
    </message>
    <message>
        <source>Organization or Repository</source>
        <translation>组织或仓库</translation>
    </message>
    <message>
        <source>Code Format</source>
        <translation>代码格式</translation>
    </message>
    <message>
        <source>Your AI cost is hidden from others, so this badge shows tokens only.</source>
        <translation>你的 AI 费用对他人隐藏，因此此徽章只显示 Token 数。</translation>
    </message>
    <message>
        <source>Manage Visibility</source>
        <translation>管理可见性</translation>
    </message>
    <message>
        <source>The badge shows your live value.</source>
        <translation>徽章显示的是你的实时数值。</translation>
    </message>
    <message>
        <source>Set Up the GitHub App</source>
        <translation>设置 GitHub App</translation>
    </message>
    <message>
        <source>More Badges</source>
        <translation>更多徽章</translation>
    </message>
    <message>
        <source>No GitHub usage yet. Once the Orvella GitHub App is set up on %1, the tokens and cost of the coding sessions that open pull requests add up per organization and repository.</source>
        <translation>暂无 GitHub 用量。在 %1 上设置 Orvella GitHub App 后，发起拉取请求的编码会话的 Token 与费用将按组织和仓库汇总。</translation>
    </message>
</context>
<context>
    <name>Badges</name>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>已归档</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>实验性</translation>
    </message>
</context>
<context>
    <name>BadgesScreen</name>
    <message>
        <source>Badges</source>
        <translation>徽章</translation>
    </message>
    <message>
        <source>Copy Profile Link</source>
        <translation>复制主页链接</translation>
    </message>
    <message>
        <source>Your Badges</source>
        <translation>你的徽章</translation>
    </message>
    <message>
        <source>Live numbers you can embed in a README or a profile.</source>
        <translation>可嵌入 README 或个人主页的实时数据。</translation>
    </message>
    <message>
        <source>Top Command</source>
        <translation>最常用命令</translation>
    </message>
    <message>
        <source>Commands Run</source>
        <translation>已运行命令</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>全部时间</translation>
    </message>
    <message>
        <source>Global Rank</source>
        <translation>全球排名</translation>
    </message>
    <message>
        <source>Not ranked yet</source>
        <translation>尚未上榜</translation>
    </message>
    <message>
        <source>Ranking Pool</source>
        <translation>排名范围</translation>
    </message>
    <message>
        <source>Ranked users</source>
        <translation>上榜用户</translation>
    </message>
    <message>
        <source>Open Ranking</source>
        <translation>打开排行榜</translation>
    </message>
</context>
<context>
    <name>BadgesStore</name>
    <message>
        <source>No user information available.</source>
        <translation>没有可用的用户信息。</translation>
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
        <translation>免费版</translation>
    </message>
    <message>
        <source>Dashboards for the last 30 days and 50 AI credits a month</source>
        <translation>最近 30 天的仪表板，每月 50 AI 积分</translation>
    </message>
    <message>
        <source>Renews on %1</source>
        <translation>将于 %1 续订</translation>
    </message>
</context>
<context>
    <name>BusyIndicator</name>
    <message>
        <source>In progress</source>
        <translation>进行中</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>1 byte</source>
        <translation>1 字节</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n 字节</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CheckoutError</name>
    <message>
        <source>Add an email address to your Orvella account before checking out.</source>
        <translation>结账前，请先为你的 Orvella 账户添加邮箱地址。</translation>
    </message>
    <message>
        <source>This purchase isn&apos;t available right now. Please try again later.</source>
        <translation>此项购买暂不可用，请稍后重试。</translation>
    </message>
    <message>
        <source>Your session has expired. Please sign in again.</source>
        <translation>你的会话已过期，请重新登录。</translation>
    </message>
</context>
<context>
    <name>ChipButton</name>
    <message>
        <source>selected</source>
        <translation>已选择</translation>
    </message>
</context>
<context>
    <name>ChoiceChips</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>智能体</translation>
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
        <translation>自动换行</translation>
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
        <translation>%1 积分</translation>
    </message>
    <message>
        <source>Unlimited credits</source>
        <translation>无限积分</translation>
    </message>
    <message>
        <source>No extra credits</source>
        <translation>无额外积分</translation>
    </message>
    <message>
        <source>Rate Limit</source>
        <translation>速率限制</translation>
    </message>
    <message>
        <source>Code Review</source>
        <translation>代码审查</translation>
    </message>
    <message>
        <source>%1-Day</source>
        <translation>%1 天</translation>
    </message>
    <message>
        <source>%1-Hour</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1-Minute</source>
        <translation>%1 分钟</translation>
    </message>
</context>
<context>
    <name>CodingActivityScreen</name>
    <message>
        <source>Coding Activity</source>
        <translation>编码活动</translation>
    </message>
    <message>
        <source>No Coding Activity</source>
        <translation>暂无编码活动</translation>
    </message>
</context>
<context>
    <name>CodingAgentContent</name>
    <message>
        <source>Daily Tokens</source>
        <translation>每日 Token</translation>
    </message>
    <message>
        <source>Input with cache, and output</source>
        <translation>输入（含缓存）和输出</translation>
    </message>
    <message>
        <source>Daily Cost</source>
        <translation>每日费用</translation>
    </message>
    <message>
        <source>Dashed line: daily average</source>
        <translation>虚线：每日平均值</translation>
    </message>
</context>
<context>
    <name>CodingAgentLanguages</name>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>CodingAgentLanguagesCard</name>
    <message>
        <source>Languages</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Files the agent edited</source>
        <translation>智能体编辑过的文件</translation>
    </message>
</context>
<context>
    <name>CodingAgentModelBars</name>
    <message>
        <source>No model usage in this range.</source>
        <translation>此时间范围内没有模型用量。</translation>
    </message>
</context>
<context>
    <name>CodingAgentModelsCard</name>
    <message>
        <source>Models</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>No model usage in this range.</source>
        <translation>此时间范围内没有模型用量。</translation>
    </message>
    <message numerus="yes">
        <source>%n models</source>
        <translation>
            <numerusform>%n 个模型</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CodingAgentModelsDonut</name>
    <message>
        <source>tokens</source>
        <translation>Token</translation>
    </message>
</context>
<context>
    <name>CodingAgentPage</name>
    <message>
        <source>Coding Agent</source>
        <translation>编程智能体</translation>
    </message>
    <message>
        <source>No coding agent data</source>
        <translation>暂无编程智能体数据</translation>
    </message>
    <message>
        <source>Set up Claude Code or Codex tracking on this computer to see tokens, cost and models here.</source>
        <translation>在这台电脑上设置 Claude Code 或 Codex 跟踪，即可在此查看 Token、费用和模型。</translation>
    </message>
    <message>
        <source>Last %1 days</source>
        <translation>最近 %1 天</translation>
    </message>
</context>
<context>
    <name>CodingAgentQuota</name>
    <message>
        <source>Updated %1</source>
        <translation>更新于 %1</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>套餐</translation>
    </message>
</context>
<context>
    <name>CodingAgentQuotaBar</name>
    <message>
        <source>%1% left</source>
        <translation>剩余 %1%</translation>
    </message>
    <message>
        <source>%1 percent left, %2</source>
        <translation>剩余百分之 %1，%2</translation>
    </message>
    <message>
        <source>%1 percent left</source>
        <translation>剩余百分之 %1</translation>
    </message>
</context>
<context>
    <name>CodingAgentRateLimitsCard</name>
    <message>
        <source>Rate Limits</source>
        <translation>速率限制</translation>
    </message>
    <message>
        <source>Open Coding Agent</source>
        <translation>打开编程智能体</translation>
    </message>
</context>
<context>
    <name>CodingAgentRecentSessionsCard</name>
    <message>
        <source>Show All Sessions</source>
        <translation>显示所有会话</translation>
    </message>
    <message>
        <source>Recent Sessions</source>
        <translation>最近会话</translation>
    </message>
    <message>
        <source>Loading sessions…</source>
        <translation>正在加载会话…</translation>
    </message>
    <message>
        <source>No sessions yet.</source>
        <translation>暂无会话。</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>打开会话</translation>
    </message>
    <message>
        <source>Copy Session ID</source>
        <translation>复制会话 ID</translation>
    </message>
</context>
<context>
    <name>CodingAgentStore</name>
    <message>
        <source>No user information available. Please sign in again.</source>
        <translation>没有可用的用户信息。请重新登录。</translation>
    </message>
</context>
<context>
    <name>CodingAgentTotals</name>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Cache Read</source>
        <translation>缓存读取</translation>
    </message>
    <message>
        <source>Cache Write</source>
        <translation>缓存写入</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>%1 a day on average</source>
        <translation>日均 %1</translation>
    </message>
</context>
<context>
    <name>CodingAgentTotalsCard</name>
    <message>
        <source>Lines Changed</source>
        <translation>变更行数</translation>
    </message>
    <message>
        <source>AI Efficiency</source>
        <translation>AI 效率</translation>
    </message>
    <message>
        <source>Total Tokens</source>
        <translation>Token 总数</translation>
    </message>
    <message>
        <source>Input, output, cache reads and cache writes</source>
        <translation>输入、输出、缓存读取和缓存写入</translation>
    </message>
    <message>
        <source>Reasoning</source>
        <translation>推理</translation>
    </message>
    <message>
        <source>Counted within output</source>
        <translation>已计入输出</translation>
    </message>
    <message>
        <source>Reasoning tokens are already counted within output</source>
        <translation>推理 Token 已计入输出</translation>
    </message>
</context>
<context>
    <name>CommandDetailContent</name>
    <message>
        <source>Execution</source>
        <translation>执行</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>机器</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>元数据</translation>
    </message>
</context>
<context>
    <name>CommandDetailScreen</name>
    <message>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Command Not Found</source>
        <translation>未找到命令</translation>
    </message>
    <message>
        <source>This command doesn&apos;t exist or was deleted.</source>
        <translation>此命令不存在或已被删除。</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>正在更新…</translation>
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
        <translation>退出码 %1</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Original (Alias)</source>
        <translation>原始命令（别名）</translation>
    </message>
</context>
<context>
    <name>CommandInspector</name>
    <message>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>可见性</translation>
    </message>
    <message>
        <source>Open on Web</source>
        <translation>在网页上打开</translation>
    </message>
    <message>
        <source>Open on %1</source>
        <translation>在 %1 上打开</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>显示详情</translation>
    </message>
    <message>
        <source>Execution</source>
        <translation>执行</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>机器</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>元数据</translation>
    </message>
</context>
<context>
    <name>CommandLocationMap</name>
    <message>
        <source>Map of %1</source>
        <translation>%1 的地图</translation>
    </message>
    <message>
        <source>the command&apos;s location</source>
        <translation>命令的位置</translation>
    </message>
</context>
<context>
    <name>CommandRecords</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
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
        <translation>退出码 1（错误）</translation>
    </message>
    <message>
        <source>Exit 2 (misuse)</source>
        <translation>退出码 2（用法错误）</translation>
    </message>
    <message>
        <source>Exit 126 (not executable)</source>
        <translation>退出码 126（不可执行）</translation>
    </message>
    <message>
        <source>Exit 127 (not found)</source>
        <translation>退出码 127（未找到）</translation>
    </message>
    <message>
        <source>Exit 130 (interrupted)</source>
        <translation>退出码 130（已中断）</translation>
    </message>
    <message>
        <source>Exit 137 (killed)</source>
        <translation>退出码 137（已终止）</translation>
    </message>
    <message>
        <source>Exit 143 (terminated)</source>
        <translation>退出码 143（已结束）</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>退出码 %1</translation>
    </message>
</context>
<context>
    <name>CommandVisibilityPicker</name>
    <message>
        <source>Private</source>
        <translation>私密</translation>
    </message>
    <message>
        <source>Signed-In Users</source>
        <translation>已登录用户</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公开</translation>
    </message>
    <message>
        <source>Signed-In</source>
        <translation>已登录用户</translation>
    </message>
    <message>
        <source>Only you can see this command.</source>
        <translation>只有你能看到此命令。</translation>
    </message>
    <message>
        <source>Anyone signed in to Orvella can see this command.</source>
        <translation>所有登录 Orvella 的用户都能看到此命令。</translation>
    </message>
    <message>
        <source>Anyone with the link can see this command.</source>
        <translation>任何拥有链接的人都能看到此命令。</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>可见性</translation>
    </message>
    <message>
        <source>Couldn&apos;t Change Visibility</source>
        <translation>无法更改可见性</translation>
    </message>
</context>
<context>
    <name>CommandsContextMenu</name>
    <message>
        <source>Filter by Program “%1”</source>
        <translation>按程序“%1”筛选</translation>
    </message>
    <message>
        <source>Filter by Host “%1”</source>
        <translation>按主机“%1”筛选</translation>
    </message>
    <message>
        <source>Filter by Shell “%1”</source>
        <translation>按 Shell“%1”筛选</translation>
    </message>
    <message>
        <source>Filter by Exit Status %1</source>
        <translation>按退出状态 %1 筛选</translation>
    </message>
    <message>
        <source>Copy Commands</source>
        <translation>复制命令</translation>
    </message>
    <message>
        <source>Copy Original</source>
        <translation>复制原始命令</translation>
    </message>
    <message>
        <source>Change Visibility</source>
        <translation>更改可见性</translation>
    </message>
    <message>
        <source>Open on %1</source>
        <translation>在 %1 上打开</translation>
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
        <translation>退出码 %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Shell</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>终端</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Multiplexer</source>
        <translation>多路复用器</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国家/地区</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>会话</translation>
    </message>
</context>
<context>
    <name>CommandsView</name>
    <message>
        <source>Commands</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Search commands</source>
        <translation>搜索命令</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Shell</translation>
    </message>
    <message>
        <source>Exit Status</source>
        <translation>退出状态</translation>
    </message>
    <message>
        <source>No Commands Yet</source>
        <translation>暂无命令</translation>
    </message>
    <message>
        <source>Commands show up here once the Orvella CLI starts tracking your shell.</source>
        <translation>Orvella CLI 开始跟踪你的 Shell 后，命令就会显示在这里。</translation>
    </message>
    <message>
        <source>Filtered</source>
        <translation>已筛选</translation>
    </message>
    <message>
        <source>%1 commands · %2 loaded</source>
        <translation>%1 条命令 · 已加载 %2 条</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>已选择 %1 项</translation>
    </message>
    <message>
        <source>Copying %1 of %2 commands…</source>
        <translation>正在复制 %2 条命令中的 %1 条…</translation>
    </message>
    <message>
        <source>Hosts</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>未选择</translation>
    </message>
    <message>
        <source>%1 Commands Selected</source>
        <translation>已选择 %1 条命令</translation>
    </message>
    <message>
        <source>Select a command to see where and how it ran.</source>
        <translation>选择一条命令，查看它在何处、以何种方式运行。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Change Visibility</source>
        <translation>无法更改可见性</translation>
    </message>
</context>
<context>
    <name>ComparePlansScreen</name>
    <message>
        <source>Compare Plans</source>
        <translation>比较套餐</translation>
    </message>
    <message>
        <source>Simple, transparent pricing</source>
        <translation>简单透明的定价</translation>
    </message>
    <message>
        <source>Choose the plan that&apos;s right for you.</source>
        <translation>选择适合你的套餐。</translation>
    </message>
    <message>
        <source>Billing Cycle</source>
        <translation>计费周期</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>按月</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>按年</translation>
    </message>
    <message>
        <source>Save %1</source>
        <translation>省 %1</translation>
    </message>
    <message>
        <source>Current Plan</source>
        <translation>当前套餐</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>每年</translation>
    </message>
    <message>
        <source>per month</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Reference price in US dollars. The final price is shown at checkout.</source>
        <translation>参考价格以美元计。最终价格以结账时显示为准。</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>免费版</translation>
    </message>
    <message>
        <source>forever</source>
        <translation>永久</translation>
    </message>
    <message>
        <source>Continue in Browser</source>
        <translation>在浏览器中继续</translation>
    </message>
    <message>
        <source>Opens Stripe Checkout in your browser</source>
        <translation>在浏览器中打开 Stripe 结账页面</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>一次性</translation>
    </message>
    <message>
        <source>WeChat Pay and Alipay are available on the web.</source>
        <translation>网页版支持微信支付和支付宝。</translation>
    </message>
    <message>
        <source>Open %1/plans</source>
        <translation>打开 %1/plans</translation>
    </message>
    <message>
        <source>Need a custom plan for your team?</source>
        <translation>需要为团队定制套餐？</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>使用条款</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
</context>
<context>
    <name>ContributionHeatmap</name>
    <message>
        <source>Activity</source>
        <translation>活动</translation>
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
        <translation>无活动</translation>
    </message>
</context>
<context>
    <name>CopyButton</name>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
</context>
<context>
    <name>CountryFilterCapsule</name>
    <message>
        <source>Showing devices last used in %1 %2</source>
        <translation>正在显示最后在 %1 %2 使用的设备</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>显示全部</translation>
    </message>
</context>
<context>
    <name>CreateTeamSheet</name>
    <message>
        <source>New Team</source>
        <translation>新建团队</translation>
    </message>
    <message>
        <source>Create Team</source>
        <translation>创建团队</translation>
    </message>
    <message>
        <source>Acme Platform</source>
        <translation>Acme 平台</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>Slogan</source>
        <translation>口号</translation>
    </message>
    <message>
        <source>You&apos;ll lead the team and can invite members once it exists.</source>
        <translation>你将担任团队负责人，团队创建后即可邀请成员。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Create the Team</source>
        <translation>无法创建团队</translation>
    </message>
</context>
<context>
    <name>CreditsAddedBanner</name>
    <message>
        <source>%1 bonus credits were added to your balance.</source>
        <translation>已向你的余额添加 %1 赠送积分。</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CreditsGauge</name>
    <message>
        <source>Monthly credits are used up, so AI features now use bonus credits.</source>
        <translation>每月积分已用完，AI 功能现在将使用赠送积分。</translation>
    </message>
    <message>
        <source>Monthly credits are used up.</source>
        <translation>每月积分已用完。</translation>
    </message>
    <message>
        <source>%1 credits left this cycle</source>
        <translation>本周期剩余 %1 积分</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>已用 %1 / %2</translation>
    </message>
    <message>
        <source>Monthly %1 of %2 used</source>
        <translation>每月已用 %1 / %2</translation>
    </message>
    <message>
        <source>Bonus %1</source>
        <translation>赠送 %1</translation>
    </message>
    <message>
        <source>Monthly Credits</source>
        <translation>每月积分</translation>
    </message>
    <message>
        <source>Bonus Credits</source>
        <translation>赠送积分</translation>
    </message>
    <message>
        <source>Resets %1</source>
        <translation>将于 %1 重置</translation>
    </message>
</context>
<context>
    <name>DaemonStatusClient</name>
    <message>
        <source>up %1</source>
        <translation>已运行 %1</translation>
    </message>
    <message>
        <source>Daemon socket isn&apos;t owned by this user</source>
        <translation>守护进程套接字不属于当前用户</translation>
    </message>
    <message>
        <source>Daemon socket connection timed out</source>
        <translation>守护进程套接字连接超时</translation>
    </message>
    <message>
        <source>connect() failed: %1</source>
        <translation>connect() 失败：%1</translation>
    </message>
    <message>
        <source>send() failed: %1</source>
        <translation>send() 失败：%1</translation>
    </message>
    <message>
        <source>Bad response: reply too large</source>
        <translation>响应无效：回复过大</translation>
    </message>
    <message>
        <source>Bad response: the value of &quot;%1&quot; isn&apos;t a string</source>
        <translation>响应无效：“%1”的值不是字符串</translation>
    </message>
    <message>
        <source>Bad response: %1</source>
        <translation>响应无效：%1</translation>
    </message>
    <message>
        <source>Bad response: the reply isn&apos;t a JSON object</source>
        <translation>响应无效：回复不是 JSON 对象</translation>
    </message>
    <message>
        <source>Invalid socket path</source>
        <translation>套接字路径无效</translation>
    </message>
    <message>
        <source>socket() failed: %1</source>
        <translation>socket() 失败：%1</translation>
    </message>
    <message>
        <source>Empty response from daemon</source>
        <translation>守护进程返回了空响应</translation>
    </message>
</context>
<context>
    <name>DailyBarChart</name>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Avg %1</source>
        <translation>平均 %1</translation>
    </message>
    <message>
        <source>Daily Tokens</source>
        <translation>每日 Token</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Daily Cost</source>
        <translation>每日费用</translation>
    </message>
    <message>
        <source>Daily Coding Time</source>
        <translation>每日编码时长</translation>
    </message>
    <message>
        <source>Coding Time</source>
        <translation>编码时长</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>Daily Credits</source>
        <translation>每日积分</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>积分</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>调用次数</translation>
    </message>
</context>
<context>
    <name>DailySeriesDescriptor</name>
    <message>
        <source>Day</source>
        <translation>日期</translation>
    </message>
</context>
<context>
    <name>DecodingError</name>
    <message>
        <source>The data couldn&apos;t be read because it isn&apos;t in the correct format.</source>
        <translation>数据格式不正确，无法读取。</translation>
    </message>
</context>
<context>
    <name>DetachedTask</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>DetailHost</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>DeviceActivityLine</name>
    <message>
        <source>Active</source>
        <translation>活跃</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>不活跃</translation>
    </message>
</context>
<context>
    <name>DeviceInspector</name>
    <message>
        <source>Hostname</source>
        <translation>主机名</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>别名</translation>
    </message>
    <message>
        <source>Last Use</source>
        <translation>上次使用</translation>
    </message>
    <message>
        <source>Last IP</source>
        <translation>上次 IP</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国家/地区</translation>
    </message>
    <message>
        <source>CLI Version</source>
        <translation>CLI 版本</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>添加时间</translation>
    </message>
    <message>
        <source>Copy Hostname</source>
        <translation>复制主机名</translation>
    </message>
    <message>
        <source>Delete Device…</source>
        <translation>删除设备…</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>标签</translation>
    </message>
</context>
<context>
    <name>Devices</name>
    <message>
        <source>%1 device</source>
        <translation>%1 台设备</translation>
    </message>
    <message>
        <source>%1 · %2 active</source>
        <translation>%1 · %2 个活跃</translation>
    </message>
    <message numerus="yes">
        <source>%n devices</source>
        <translation>
            <numerusform>%n 台设备</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DevicesScreen</name>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>No Devices</source>
        <translation>暂无设备</translation>
    </message>
    <message>
        <source>Machines appear here once the Orvella CLI sends their first commands.</source>
        <translation>Orvella CLI 发送首批命令后，机器就会显示在这里。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Delete Device</source>
        <translation>无法删除设备</translation>
    </message>
    <message>
        <source>Active means used in the last 30 days</source>
        <translation>“活跃”表示最近 30 天内使用过</translation>
    </message>
    <message>
        <source>Select a device to see its details.</source>
        <translation>选择一台设备以查看详情。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>The device is removed from Orvella. This action cannot be undone.</source>
        <translation>此设备将从 Orvella 中移除。此操作无法撤销。</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>删除“%1”？</translation>
    </message>
    <message>
        <source>Delete %1 Devices?</source>
        <translation>删除 %1 台设备？</translation>
    </message>
</context>
<context>
    <name>DevicesTable</name>
    <message>
        <source>Copy Hostname</source>
        <translation>复制主机名</translation>
    </message>
    <message>
        <source>Copy IP Address</source>
        <translation>复制 IP 地址</translation>
    </message>
    <message>
        <source>Copy Hostnames</source>
        <translation>复制主机名</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>删除…</translation>
    </message>
</context>
<context>
    <name>DevicesTableModel</name>
    <message>
        <source>Last Use</source>
        <translation>上次使用</translation>
    </message>
    <message>
        <source>Last IP</source>
        <translation>上次 IP</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>添加时间</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>活跃</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>不活跃</translation>
    </message>
</context>
<context>
    <name>Dotfiles</name>
    <message>
        <source>1 app</source>
        <translation>1 个应用</translation>
    </message>
    <message numerus="yes">
        <source>%n apps</source>
        <translation>
            <numerusform>%n 个应用</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 个文件</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n 个文件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DotfilesHeader</name>
    <message>
        <source>Dotfiles Sync</source>
        <translation>Dotfiles 同步</translation>
    </message>
    <message>
        <source>The latest version of each synced file. Dotfiles sync is in beta; some features may change.</source>
        <translation>每个已同步文件的最新版本。Dotfiles 同步仍处于测试阶段，部分功能可能会变化。</translation>
    </message>
</context>
<context>
    <name>DotfilesOutlineModel</name>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
</context>
<context>
    <name>DotfilesScreen</name>
    <message>
        <source>Dotfiles</source>
        <translation>Dotfiles</translation>
    </message>
    <message>
        <source>No Dotfiles Synced</source>
        <translation>尚未同步 Dotfiles</translation>
    </message>
    <message>
        <source>Push nvim, fish, git, zsh, bash and ghostty settings from a machine with the Orvella CLI.</source>
        <translation>在装有 Orvella CLI 的机器上推送 nvim、fish、git、zsh、bash 和 ghostty 的配置。</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>复制路径</translation>
    </message>
    <message>
        <source>Copy Paths</source>
        <translation>复制路径</translation>
    </message>
    <message>
        <source>Copy Push Command</source>
        <translation>复制推送命令</translation>
    </message>
</context>
<context>
    <name>Downloads</name>
    <message>
        <source>Last 7 Days</source>
        <translation>最近 7 天</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>最近 1 个月</translation>
    </message>
    <message>
        <source>Last Year</source>
        <translation>最近 1 年</translation>
    </message>
    <message>
        <source>Full History</source>
        <translation>完整历史</translation>
    </message>
    <message>
        <source>Requested</source>
        <comment>a download's state</comment>
        <translation>已申请</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>处理中</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>已过期</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>The export failed.</source>
        <translation>导出失败。</translation>
    </message>
    <message>
        <source>The service sent an export size that can&apos;t be read.</source>
        <translation>服务返回的导出大小无法读取。</translation>
    </message>
    <message>
        <source>The service sent an export id that can&apos;t be used to load more.</source>
        <translation>服务返回的导出 ID 无法用于加载更多内容。</translation>
    </message>
    <message>
        <source>There is no Downloads folder to save the export in.</source>
        <translation>没有可用于保存导出文件的“下载”文件夹。</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n exports loaded</source>
        <translation>
            <numerusform>已加载 %1 / %n 个导出</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n exports</source>
        <translation>
            <numerusform>%n 个导出</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n export</source>
        <translation>
            <numerusform>%n 个导出</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadsHeader</name>
    <message>
        <source>Data Exports</source>
        <translation>数据导出</translation>
    </message>
    <message>
        <source>Archives of your history that you requested on %1. Each link works for 7 days.</source>
        <translation>你于 %1 申请的历史记录归档。每个链接 7 天内有效。</translation>
    </message>
</context>
<context>
    <name>DownloadsScreen</name>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>No Downloads</source>
        <translation>暂无下载</translation>
    </message>
    <message>
        <source>Couldn&apos;t Download Export</source>
        <translation>无法下载导出文件</translation>
    </message>
    <message>
        <source>Request Export…</source>
        <translation>申请导出…</translation>
    </message>
    <message>
        <source>Request an Export on %1</source>
        <translation>在 %1 上申请导出</translation>
    </message>
    <message>
        <source>Exports of your command history and AI prompts appear here once you request them.</source>
        <translation>申请导出后，你的命令历史和 AI 提示词导出文件会显示在这里。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Save to the Downloads Folder</source>
        <translation>保存到“下载”文件夹</translation>
    </message>
    <message>
        <source>Cancel This Download</source>
        <translation>取消此下载</translation>
    </message>
    <message>
        <source>Copy Job ID</source>
        <translation>复制任务 ID</translation>
    </message>
</context>
<context>
    <name>DownloadsTableModel</name>
    <message>
        <source>Requested</source>
        <translation>申请时间</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>时间范围</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>正在下载…</translation>
    </message>
</context>
<context>
    <name>EditDecisionsGrid</name>
    <message>
        <source>Edit Decisions</source>
        <translation>编辑决策</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>已接受</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>已拒绝</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>EmailSignInSheet</name>
    <message>
        <source>Sign In with Email</source>
        <translation>使用邮箱登录</translation>
    </message>
    <message>
        <source>Use the email and password you set on %1.</source>
        <translation>使用你在 %1 上设置的邮箱和密码。</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Couldn&apos;t Sign In</source>
        <translation>无法登录</translation>
    </message>
</context>
<context>
    <name>EmbedBadge</name>
    <message>
        <source>%1 · all repositories</source>
        <translation>%1 · 所有仓库</translation>
    </message>
    <message>
        <source>Total Commands</source>
        <translation>命令总数</translation>
    </message>
    <message>
        <source>Most Used Command</source>
        <translation>最常用命令</translation>
    </message>
    <message>
        <source>Global Rank</source>
        <translation>全球排名</translation>
    </message>
    <message>
        <source>AI Tokens</source>
        <translation>AI Token</translation>
    </message>
    <message>
        <source>AI Coding Time</source>
        <translation>AI 编码时长</translation>
    </message>
    <message>
        <source>Coding Activity</source>
        <translation>编码活动</translation>
    </message>
    <message>
        <source>GitHub AI Cost</source>
        <translation>GitHub AI 费用</translation>
    </message>
    <message>
        <source>Show total number of commands executed</source>
        <translation>显示执行过的命令总数</translation>
    </message>
    <message>
        <source>Display your most frequently used command</source>
        <translation>显示你最常用的命令</translation>
    </message>
    <message>
        <source>Display your ranking among all users</source>
        <translation>显示你在所有用户中的排名</translation>
    </message>
    <message>
        <source>Total AI coding tokens used</source>
        <translation>AI 编码使用的 Token 总数</translation>
    </message>
    <message>
        <source>Total time spent on AI coding sessions</source>
        <translation>AI 编码会话总时长</translation>
    </message>
    <message>
        <source>Total time spent coding in editors</source>
        <translation>在编辑器中编码的总时长</translation>
    </message>
    <message>
        <source>AI coding tokens and cost for a GitHub organization or repository</source>
        <translation>GitHub 组织或仓库的 AI 编码 Token 和费用</translation>
    </message>
</context>
<context>
    <name>EmptyStateView</name>
    <message>
        <source>No Results</source>
        <translation>无结果</translation>
    </message>
    <message>
        <source>Signed Out</source>
        <translation>未登录</translation>
    </message>
    <message>
        <source>Nothing matches the current search and filters.</source>
        <translation>没有符合当前搜索和筛选条件的内容。</translation>
    </message>
    <message>
        <source>Sign in from the Orvella window to see your data here.</source>
        <translation>在 Orvella 窗口中登录后，即可在此查看你的数据。</translation>
    </message>
    <message>
        <source>Set Up This Computer…</source>
        <translation>设置本机…</translation>
    </message>
    <message>
        <source>Open Docs</source>
        <translation>打开文档</translation>
    </message>
    <message>
        <source>Reset Filters</source>
        <translation>重置筛选条件</translation>
    </message>
</context>
<context>
    <name>ErrorAlert</name>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
</context>
<context>
    <name>ErrorBanner</name>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>ErrorMessages</name>
    <message>
        <source>You&apos;re offline. Check your internet connection and try again.</source>
        <translation>你已离线。请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>The request timed out. Please try again.</source>
        <translation>请求超时，请重试。</translation>
    </message>
    <message>
        <source>Can&apos;t reach the Orvella server right now. Please try again shortly.</source>
        <translation>暂时无法连接 Orvella 服务器，请稍后重试。</translation>
    </message>
    <message>
        <source>The network connection dropped. Please try again.</source>
        <translation>网络连接已断开，请重试。</translation>
    </message>
    <message>
        <source>A secure connection to Orvella couldn&apos;t be established.</source>
        <translation>无法与 Orvella 建立安全连接。</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>出了点问题，请重试。</translation>
    </message>
</context>
<context>
    <name>ErrorStateView</name>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Copy Error</source>
        <translation>复制错误信息</translation>
    </message>
</context>
<context>
    <name>EventInspector</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示词</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>响应</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
</context>
<context>
    <name>ExportArchive</name>
    <message>
        <source>The archive arrived incomplete and wasn&apos;t saved.</source>
        <translation>归档接收不完整，未保存。</translation>
    </message>
    <message>
        <source>The archive is larger than an export can be and wasn&apos;t saved.</source>
        <translation>归档超出了导出的大小上限，未保存。</translation>
    </message>
    <message>
        <source>The download timed out.</source>
        <translation>下载超时。</translation>
    </message>
    <message>
        <source>The archive couldn&apos;t be saved: %1</source>
        <translation>无法保存归档：%1</translation>
    </message>
    <message>
        <source>The Downloads folder doesn&apos;t exist and couldn&apos;t be created.</source>
        <translation>“下载”文件夹不存在，且无法创建。</translation>
    </message>
    <message>
        <source>The archive couldn&apos;t be saved: every file name is taken.</source>
        <translation>无法保存归档：所有文件名均已被占用。</translation>
    </message>
    <message>
        <source>The export&apos;s job ID can&apos;t name a file.</source>
        <translation>导出任务 ID 无法用作文件名。</translation>
    </message>
    <message>
        <source>The archive arrived empty and wasn&apos;t saved.</source>
        <translation>归档接收时为空，未保存。</translation>
    </message>
</context>
<context>
    <name>FeatureFlagEditSheet</name>
    <message>
        <source>Edit Feature Flag</source>
        <translation>编辑功能开关</translation>
    </message>
    <message>
        <source>New Feature Flag</source>
        <translation>新建功能开关</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>键</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Global (all users)</source>
        <translation>全局（所有用户）</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>范围</translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Flag</source>
        <translation>无法保存功能开关</translation>
    </message>
    <message>
        <source>Couldn&apos;t Create Flag</source>
        <translation>无法创建功能开关</translation>
    </message>
    <message>
        <source>The scope is ignored while the flag is global.</source>
        <translation>功能开关为全局时，范围将被忽略。</translation>
    </message>
    <message>
        <source>Comma- or space-separated user IDs.</source>
        <translation>用逗号或空格分隔的用户 ID。</translation>
    </message>
</context>
<context>
    <name>FeatureFlags</name>
    <message>
        <source>Invalid user id: &quot;%1&quot;</source>
        <translation>无效的用户 ID：“%1”</translation>
    </message>
</context>
<context>
    <name>FeatureFlagsPage</name>
    <message>
        <source>Feature Flags</source>
        <translation>功能开关</translation>
    </message>
    <message>
        <source>No Feature Flags</source>
        <translation>暂无功能开关</translation>
    </message>
    <message>
        <source>Create one with New Flag (+).</source>
        <translation>点击“新建开关 (+)”创建一个。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Update Feature Flag</source>
        <translation>无法更新功能开关</translation>
    </message>
    <message>
        <source>Show Archived</source>
        <translation>显示已归档</translation>
    </message>
    <message>
        <source>Show Archived Flags</source>
        <translation>显示已归档的开关</translation>
    </message>
    <message>
        <source>New Flag</source>
        <translation>新建开关</translation>
    </message>
    <message>
        <source>Archive this flag?</source>
        <translation>归档此开关？</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>归档</translation>
    </message>
    <message>
        <source>Archived flags stop applying and are hidden unless Show Archived is on.</source>
        <translation>已归档的开关将停止生效，且在关闭“显示已归档”时隐藏。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln flags</source>
        <translation>
            <numerusform>%Ln 个开关</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FeatureFlagsScreen</name>
    <message>
        <source>Feature Flags</source>
        <translation>功能开关</translation>
    </message>
</context>
<context>
    <name>FeatureFlagsTable</name>
    <message>
        <source>%1 enabled</source>
        <translation>%1 个已启用</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>编辑…</translation>
    </message>
    <message>
        <source>Copy Key</source>
        <translation>复制键</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>取消归档</translation>
    </message>
    <message>
        <source>Archive…</source>
        <translation>归档…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln flags</source>
        <translation>
            <numerusform>%Ln 个开关</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FeatureFlagsTableModel</name>
    <message>
        <source>No users</source>
        <translation>无用户</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>所有用户</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>键</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>全局</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>范围</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>已归档</translation>
    </message>
</context>
<context>
    <name>FileDownload</name>
    <message>
        <source>The server answered with status %1.</source>
        <translation>服务器返回了状态码 %1。</translation>
    </message>
    <message>
        <source>The download was incomplete.</source>
        <translation>下载不完整。</translation>
    </message>
    <message>
        <source>The download is too large.</source>
        <translation>下载文件过大。</translation>
    </message>
    <message>
        <source>The download timed out.</source>
        <translation>下载超时。</translation>
    </message>
    <message>
        <source>The download couldn&apos;t be saved.</source>
        <translation>无法保存下载的文件。</translation>
    </message>
</context>
<context>
    <name>FileManagerReveal</name>
    <message>
        <source>Reveal in File Manager</source>
        <translation>在文件管理器中显示</translation>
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
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>Formatters</name>
    <message>
        <source>%1 AM</source>
        <comment>hour of the day</comment>
        <translation>上午%1点</translation>
    </message>
    <message>
        <source>%1 PM</source>
        <comment>hour of the day</comment>
        <translation>下午%1点</translation>
    </message>
</context>
<context>
    <name>GeneralPane</name>
    <message>
        <source>Today&apos;s usage, recent sessions and the daemon status, one click away.</source>
        <translation>今日用量、最近会话和守护进程状态，一键即达。</translation>
    </message>
    <message>
        <source>App</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>登录时打开</translation>
    </message>
    <message>
        <source>Open Login Items…</source>
        <translation>打开登录项…</translation>
    </message>
    <message>
        <source>Waiting for Approval</source>
        <translation>等待批准</translation>
    </message>
    <message>
        <source>Allow Orvella in your desktop&apos;s startup applications settings.</source>
        <translation>在桌面环境的自启动应用设置中允许 Orvella。</translation>
    </message>
    <message>
        <source>Refresh stale data when a window becomes active</source>
        <translation>窗口激活时刷新过期数据</translation>
    </message>
    <message>
        <source>Data older than 5 minutes. Off while power saver is on.</source>
        <translation>指超过 5 分钟的数据。节能模式开启时不刷新。</translation>
    </message>
    <message>
        <source>Show unread count on the launcher icon</source>
        <translation>在启动器图标上显示未读数</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>已清除</translation>
    </message>
    <message>
        <source>Clear Cache…</source>
        <translation>清除缓存…</translation>
    </message>
    <message>
        <source>Cached Data</source>
        <translation>缓存数据</translation>
    </message>
    <message>
        <source>Server responses and avatars saved on this computer.</source>
        <translation>保存在这台电脑上的服务器响应和头像。</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Orvella for Linux</source>
        <translation>Orvella Linux 版</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>服务条款</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常见问题</translation>
    </message>
    <message>
        <source>GitHub</source>
        <translation>GitHub</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>联系支持</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>报告问题</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Server %1</source>
        <translation>服务器 %1</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Couldn&apos;t Turn On Open at Login</source>
        <translation>无法开启“登录时打开”</translation>
    </message>
    <message>
        <source>Couldn&apos;t Turn Off Open at Login</source>
        <translation>无法关闭“登录时打开”</translation>
    </message>
    <message>
        <source>Clear Cache?</source>
        <translation>清除缓存？</translation>
    </message>
    <message>
        <source>Responses and avatars are removed and loaded again as needed. Your account data isn&apos;t affected.</source>
        <translation>响应和头像将被移除，并在需要时重新加载。你的账户数据不受影响。</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>清除缓存</translation>
    </message>
    <message>
        <source>System Tray</source>
        <translation>系统托盘</translation>
    </message>
    <message>
        <source>Show Orvella in the system tray</source>
        <translation>在系统托盘中显示 Orvella</translation>
    </message>
</context>
<context>
    <name>GlobalBoardView</name>
    <message>
        <source>Top Commands</source>
        <translation>常用命令</translation>
    </message>
    <message>
        <source>Top Models</source>
        <translation>热门模型</translation>
    </message>
    <message>
        <source>Coding Agents</source>
        <translation>编程智能体</translation>
    </message>
    <message>
        <source>What Developers Ask</source>
        <translation>开发者在问什么</translation>
    </message>
    <message numerus="yes">
        <source>Last %n days, UTC</source>
        <translation>
            <numerusform>最近 %n 天（UTC）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GraphQLError</name>
    <message>
        <source>No data returned from server</source>
        <translation>服务器未返回数据</translation>
    </message>
    <message>
        <source>GraphQL request failed</source>
        <translation>GraphQL 请求失败</translation>
    </message>
</context>
<context>
    <name>GraphQLResponse</name>
    <message>
        <source>The server reported an error without a message.</source>
        <translation>服务器报告了错误，但未提供信息。</translation>
    </message>
</context>
<context>
    <name>HiddenValueText</name>
    <message>
        <source>Hidden</source>
        <translation>已隐藏</translation>
    </message>
    <message>
        <source>This member doesn&apos;t share it with the team</source>
        <translation>此成员未与团队共享此项</translation>
    </message>
</context>
<context>
    <name>HourlyActivityChart</name>
    <message>
        <source>Activity by hour</source>
        <translation>按小时统计的活动</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>活动</translation>
    </message>
</context>
<context>
    <name>HttpExchange</name>
    <message>
        <source>The server took too long to send the headers of its answer.</source>
        <translation>服务器发送响应头超时。</translation>
    </message>
    <message>
        <source>The server took too long to answer.</source>
        <translation>服务器响应超时。</translation>
    </message>
    <message>
        <source>The server&apos;s answer is too large.</source>
        <translation>服务器的响应过大。</translation>
    </message>
    <message>
        <source>The headers of the server&apos;s answer are too large.</source>
        <translation>服务器的响应头过大。</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>请求超时。</translation>
    </message>
</context>
<context>
    <name>InsightsSkeleton</name>
    <message>
        <source>Placeholder title</source>
        <translation>占位标题</translation>
    </message>
    <message>
        <source>Placeholder</source>
        <translation>占位内容</translation>
    </message>
</context>
<context>
    <name>InspectorPlaceholder</name>
    <message>
        <source>Multiple Selection</source>
        <translation>多项选择</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>未选择</translation>
    </message>
</context>
<context>
    <name>InspectorToggle</name>
    <message>
        <source>Inspector</source>
        <translation>检查器</translation>
    </message>
    <message>
        <source>Hide Inspector</source>
        <translation>隐藏检查器</translation>
    </message>
    <message>
        <source>Show Inspector</source>
        <translation>显示检查器</translation>
    </message>
    <message>
        <source>Show Inspector over the Content</source>
        <translation>在内容上方显示检查器</translation>
    </message>
</context>
<context>
    <name>IntegrationsForm</name>
    <message>
        <source>Couldn&apos;t Revoke Token</source>
        <translation>无法撤销令牌</translation>
    </message>
    <message>
        <source>Couldn&apos;t Update Webhook</source>
        <translation>无法更新 Webhook</translation>
    </message>
    <message>
        <source>API Tokens</source>
        <translation>API 令牌</translation>
    </message>
    <message>
        <source>A token lets the CLI, scripts and other tools use the Orvella API as you. Keep it secret.</source>
        <translation>令牌可让 CLI、脚本和其他工具以你的身份使用 Orvella API。请妥善保密。</translation>
    </message>
    <message>
        <source>No API Tokens</source>
        <translation>暂无 API 令牌</translation>
    </message>
    <message>
        <source>Create a token to use the Orvella API from scripts and other tools.</source>
        <translation>创建令牌，即可在脚本和其他工具中使用 Orvella API。</translation>
    </message>
    <message>
        <source>New Token…</source>
        <translation>新建令牌…</translation>
    </message>
    <message>
        <source>Revoke Token…</source>
        <translation>撤销令牌…</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhook</translation>
    </message>
    <message>
        <source>Each active webhook gets a POST request with a JSON payload when its event happens.</source>
        <translation>每个已启用的 Webhook 会在其事件发生时收到一个带 JSON 负载的 POST 请求。</translation>
    </message>
    <message>
        <source>No Webhooks</source>
        <translation>暂无 Webhook</translation>
    </message>
    <message>
        <source>Add a webhook to get a POST request whenever its event happens.</source>
        <translation>添加 Webhook，即可在其事件发生时收到 POST 请求。</translation>
    </message>
    <message>
        <source>Details…</source>
        <translation>详情…</translation>
    </message>
    <message>
        <source>New Webhook…</source>
        <translation>新建 Webhook…</translation>
    </message>
    <message>
        <source>Delete Webhook…</source>
        <translation>删除 Webhook…</translation>
    </message>
    <message>
        <source>Revoke This Token?</source>
        <translation>撤销此令牌？</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Anything using this token stops working right away. This can&apos;t be undone.</source>
        <translation>所有使用此令牌的程序都将立即失效。此操作无法撤销。</translation>
    </message>
    <message>
        <source>Delete This Webhook?</source>
        <translation>删除此 Webhook？</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Deliveries stop and the webhook&apos;s delivery history is removed. This can&apos;t be undone.</source>
        <translation>投递将停止，此 Webhook 的投递历史也将被删除。此操作无法撤销。</translation>
    </message>
</context>
<context>
    <name>InvitationRow</name>
    <message>
        <source>Invited by %1</source>
        <translation>由 %1 邀请</translation>
    </message>
    <message>
        <source> · expires %1</source>
        <translation> · %1 过期</translation>
    </message>
    <message>
        <source>Couldn&apos;t Accept the Invitation</source>
        <translation>无法接受邀请</translation>
    </message>
    <message>
        <source>Couldn&apos;t Decline the Invitation</source>
        <translation>无法拒绝邀请</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
</context>
<context>
    <name>InvitationsPopover</name>
    <message>
        <source>Team Invitations</source>
        <translation>团队邀请</translation>
    </message>
    <message>
        <source>Show All…</source>
        <translation>显示全部…</translation>
    </message>
    <message>
        <source>No pending invitations.</source>
        <translation>没有待处理的邀请。</translation>
    </message>
</context>
<context>
    <name>InvitationsSheet</name>
    <message>
        <source>Team Invitations</source>
        <translation>团队邀请</translation>
    </message>
    <message>
        <source>No Pending Invitations</source>
        <translation>没有待处理的邀请</translation>
    </message>
    <message>
        <source>When someone invites you to a team, it shows up here.</source>
        <translation>有人邀请你加入团队时，邀请会显示在这里。</translation>
    </message>
</context>
<context>
    <name>InviteMemberSheet</name>
    <message>
        <source>Invite to %1</source>
        <translation>邀请加入 %1</translation>
    </message>
    <message>
        <source>Send Invitation</source>
        <translation>发送邀请</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>They&apos;ll get an email with a link to join. Invitations expire after a while.</source>
        <translation>对方将收到一封带有加入链接的邮件。邀请会在一段时间后过期。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Send the Invitation</source>
        <translation>无法发送邀请</translation>
    </message>
</context>
<context>
    <name>InvoicePDFExporter</name>
    <message>
        <source>Couldn&apos;t Export PDF</source>
        <translation>无法导出 PDF</translation>
    </message>
    <message>
        <source>The invoice couldn&apos;t be rendered as a PDF.</source>
        <translation>无法将发票渲染为 PDF。</translation>
    </message>
</context>
<context>
    <name>InvoicePaper</name>
    <message>
        <source>Compensation</source>
        <translation>报酬</translation>
    </message>
    <message>
        <source>Activity Ratios</source>
        <translation>活动占比</translation>
    </message>
    <message>
        <source>Activity Breakdown</source>
        <translation>活动明细</translation>
    </message>
    <message>
        <source>Career Information</source>
        <translation>职业信息</translation>
    </message>
    <message>
        <source>Personal Value</source>
        <translation>个人价值</translation>
    </message>
    <message>
        <source>A virtual invoice estimates the value of the work Orvella tracked this month. It is not a bill.</source>
        <translation>虚拟发票用于估算 Orvella 本月所跟踪工作的价值，并非账单。</translation>
    </message>
    <message>
        <source>Virtual Invoice</source>
        <translation>虚拟发票</translation>
    </message>
    <message>
        <source>Invoice #%1</source>
        <translation>发票 #%1</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>条目</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Work compensation (monthly)</source>
        <translation>工作报酬（每月）</translation>
    </message>
    <message>
        <source>Personal compensation</source>
        <translation>个人报酬</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>Work Time</source>
        <translation>工作时间</translation>
    </message>
    <message>
        <source>Personal Time</source>
        <translation>个人时间</translation>
    </message>
    <message>
        <source>%1 / month</source>
        <translation>%1 / 月</translation>
    </message>
    <message>
        <source>Personal Share</source>
        <translation>个人占比</translation>
    </message>
</context>
<context>
    <name>InvoiceSavePrompt</name>
    <message>
        <source>Export PDF</source>
        <translation>导出 PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF 文档 (*.pdf)</translation>
    </message>
</context>
<context>
    <name>InvoiceViews</name>
    <message>
        <source>Invoice %1</source>
        <translation>发票 %1</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>AI Coding</source>
        <translation>AI 编码</translation>
    </message>
    <message>
        <source>Manual Coding</source>
        <translation>手动编码</translation>
    </message>
    <message>
        <source>Open Invoice</source>
        <translation>打开发票</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>个人</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>导出 PDF…</translation>
    </message>
    <message>
        <source>Compensation</source>
        <translation>报酬</translation>
    </message>
    <message>
        <source>Activity Ratios</source>
        <translation>活动占比</translation>
    </message>
    <message>
        <source>Activity Breakdown</source>
        <translation>活动明细</translation>
    </message>
    <message>
        <source>Personal Share</source>
        <translation>个人占比</translation>
    </message>
    <message>
        <source>Work Time</source>
        <translation>工作时间</translation>
    </message>
    <message>
        <source>Personal Time</source>
        <translation>个人时间</translation>
    </message>
    <message>
        <source>Personal Value</source>
        <translation>个人价值</translation>
    </message>
</context>
<context>
    <name>KeychainError</name>
    <message>
        <source>Failed to encode data</source>
        <translation>无法编码数据</translation>
    </message>
    <message>
        <source>The keyring stayed locked.</source>
        <translation>密钥环仍处于锁定状态。</translation>
    </message>
    <message>
        <source>The keyring can no longer be reached.</source>
        <translation>无法再访问密钥环。</translation>
    </message>
    <message>
        <source>The keyring refused to save your sign-in.</source>
        <translation>密钥环拒绝保存你的登录信息。</translation>
    </message>
</context>
<context>
    <name>KeychainNoticeAlert</name>
    <message>
        <source>To keep it, turn on KDE Wallet in System Settings, then sign in again.</source>
        <translation>如需保留，请在系统设置中开启 KDE Wallet，然后重新登录。</translation>
    </message>
    <message>
        <source>To keep it, open Passwords and Keys and create a default keyring, then sign in again.</source>
        <translation>如需保留，请打开“密码和密钥”并创建默认密钥环，然后重新登录。</translation>
    </message>
    <message>
        <source>To keep it, install and start a keyring such as GNOME Keyring or KDE Wallet, then sign in again.</source>
        <translation>如需保留，请安装并启动 GNOME Keyring 或 KDE Wallet 等密钥环，然后重新登录。</translation>
    </message>
    <message>
        <source>The keyring could not be cleared.</source>
        <translation>无法清除密钥环。</translation>
    </message>
    <message>
        <source>Your sign-in is still stored in the keyring, but it will not be used. Orvella removes it the next time it starts.</source>
        <translation>你的登录信息仍保存在密钥环中，但不会再被使用。Orvella 将在下次启动时将其删除。</translation>
    </message>
    <message>
        <source>Your sign-in can&apos;t be saved: no keyring is available</source>
        <translation>无法保存登录信息：没有可用的密钥环</translation>
    </message>
    <message>
        <source>You stay signed in until you quit Orvella.</source>
        <translation>在退出 Orvella 之前，你将保持登录状态。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Your sign-in can&apos;t be saved: the keyring was not created</source>
        <translation>无法保存登录信息：未创建密钥环</translation>
    </message>
    <message>
        <source>To create the keyring, sign out and sign in again, then choose a password for the new keyring when you are asked.</source>
        <translation>要创建密钥环，请退出登录后重新登录，并在系统询问时为新密钥环设置密码。</translation>
    </message>
</context>
<context>
    <name>LaunchingView</name>
    <message>
        <source>The keyring has not answered. It may be asking for your password in another window.</source>
        <translation>密钥环没有响应，它可能正在另一个窗口中要求输入密码。</translation>
    </message>
    <message>
        <source>Waiting for the keyring…</source>
        <translation>正在等待密钥环…</translation>
    </message>
    <message>
        <source>Continue Signed Out</source>
        <translation>不登录并继续</translation>
    </message>
</context>
<context>
    <name>LinkFailureAlert</name>
    <message>
        <source>No browser could open the page on %1. Copy the link to open it yourself.</source>
        <translation>没有浏览器能打开 %1 上的页面。请复制链接自行打开。</translation>
    </message>
    <message>
        <source>No mail application could open a message to %1. Copy the link to write it yourself.</source>
        <translation>没有邮件应用能创建发给 %1 的邮件。请复制链接自行撰写。</translation>
    </message>
    <message>
        <source>No application could open the %1 link. Copy the link to open it yourself.</source>
        <translation>没有应用能打开此 %1 链接。请复制链接自行打开。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Open Link</source>
        <translation>无法打开链接</translation>
    </message>
    <message>
        <source>Couldn&apos;t Show File</source>
        <translation>无法显示文件</translation>
    </message>
    <message>
        <source>No file manager could show “%1”. It is saved in %2.</source>
        <translation>没有文件管理器能显示“%1”。它已保存在 %2 中。</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>复制路径</translation>
    </message>
</context>
<context>
    <name>LoadStateView</name>
    <message>
        <source>Couldn&apos;t Load</source>
        <translation>无法加载</translation>
    </message>
</context>
<context>
    <name>LocalSetup</name>
    <message>
        <source>The installer stopped with exit code %1.</source>
        <translation>安装程序已停止，退出码为 %1。</translation>
    </message>
    <message>
        <source>Something went wrong: %1</source>
        <translation>出了点问题：%1</translation>
    </message>
    <message>
        <source>The installer finished, but the orvella command wasn&apos;t found.</source>
        <translation>安装程序已完成，但未找到 orvella 命令。</translation>
    </message>
    <message>
        <source>The orvella command isn&apos;t installed on this computer.</source>
        <translation>这台电脑上未安装 orvella 命令。</translation>
    </message>
    <message>
        <source>The CLI isn&apos;t connected to your account yet.</source>
        <translation>CLI 尚未连接到你的账户。</translation>
    </message>
    <message>
        <source>The integration didn&apos;t install. The log has the details.</source>
        <translation>集成未能安装。详细信息见日志。</translation>
    </message>
    <message>
        <source>The daemon didn&apos;t respond. Its log is in ~/.orvella/logs.</source>
        <translation>守护进程没有响应。其日志位于 ~/.orvella/logs。</translation>
    </message>
    <message>
        <source>This step took too long and was stopped.</source>
        <translation>此步骤耗时过长，已被停止。</translation>
    </message>
    <message>
        <source>Install the Orvella CLI</source>
        <translation>安装 Orvella CLI</translation>
    </message>
    <message>
        <source>Connect your account</source>
        <translation>连接你的账户</translation>
    </message>
    <message>
        <source>Turn on AI coding tracking</source>
        <translation>开启 AI 编码跟踪</translation>
    </message>
    <message>
        <source>Start the background daemon</source>
        <translation>启动后台守护进程</translation>
    </message>
</context>
<context>
    <name>LocalSetupService</name>
    <message>
        <source>The installer couldn&apos;t be saved.</source>
        <translation>无法保存安装程序。</translation>
    </message>
    <message>
        <source>The installer download was incomplete.</source>
        <translation>安装程序下载不完整。</translation>
    </message>
    <message>
        <source>The installer couldn&apos;t be downloaded (%1).</source>
        <translation>无法下载安装程序（%1）。</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>The installer is larger than an installer can be.</source>
        <translation>安装程序的大小超出了合理范围。</translation>
    </message>
</context>
<context>
    <name>LoginItem</name>
    <message>
        <source>The autostart folder could not be created.</source>
        <translation>无法创建自启动文件夹。</translation>
    </message>
</context>
<context>
    <name>MacSidebarItem</name>
    <message>
        <source>Overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>Coding Agent</source>
        <translation>编程智能体</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>提示词</translation>
    </message>
    <message>
        <source>Coding Activity</source>
        <translation>编码活动</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>排行榜</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>团队</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>AI Usage &amp; Credits</source>
        <translation>AI 用量与积分</translation>
    </message>
    <message>
        <source>AI Query History</source>
        <translation>AI 查询历史</translation>
    </message>
    <message>
        <source>Shell Aliases</source>
        <translation>Shell 别名</translation>
    </message>
    <message>
        <source>Dotfiles</source>
        <translation>Dotfiles</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Badges</source>
        <translation>徽章</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Virtual Invoices</source>
        <translation>虚拟发票</translation>
    </message>
    <message>
        <source>Site Configuration</source>
        <translation>站点配置</translation>
    </message>
    <message>
        <source>Feature Flags</source>
        <translation>功能开关</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
</context>
<context>
    <name>MacSidebarSection</name>
    <message>
        <source>Coding Agent</source>
        <translation>编程智能体</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>社区</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>资料库</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理员</translation>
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
        <translation>欢迎使用 Orvella</translation>
    </message>
    <message>
        <source>Set Up This Computer</source>
        <translation>设置本机</translation>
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
        <translation>打开 %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
</context>
<context>
    <name>ManualCommandsPopover</name>
    <message>
        <source>Set Up in Terminal</source>
        <translation>在终端中设置</translation>
    </message>
    <message>
        <source>Run these commands in order. Orvella checks again when you come back.</source>
        <translation>按顺序运行这些命令。你回来后，Orvella 会再次检查。</translation>
    </message>
    <message>
        <source>Open Terminal</source>
        <translation>打开终端</translation>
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
        <translation>已退出，状态码 %1</translation>
    </message>
    <message>
        <source>Not updated yet</source>
        <translation>尚未更新</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>显示全部</translation>
    </message>
</context>
<context>
    <name>MenuBarCommandsCard</name>
    <message>
        <source>Recent Commands</source>
        <translation>最近命令</translation>
    </message>
    <message>
        <source>No commands yet</source>
        <translation>暂无命令</translation>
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
        <translation>在 Orvella 窗口中登录后，即可在此查看你的智能体配额和会话。</translation>
    </message>
    <message>
        <source>Open Orvella</source>
        <translation>打开 Orvella</translation>
    </message>
    <message>
        <source>Quit Orvella</source>
        <translation>退出 Orvella</translation>
    </message>
</context>
<context>
    <name>MenuBarDaemonCard</name>
    <message>
        <source>This Computer</source>
        <translation>本机</translation>
    </message>
    <message>
        <source>Running · </source>
        <translation>运行中 · </translation>
    </message>
    <message>
        <source>Running · %1</source>
        <translation>运行中 · %1</translation>
    </message>
    <message>
        <source>Not responding</source>
        <translation>无响应</translation>
    </message>
    <message>
        <source>Fix…</source>
        <translation>修复…</translation>
    </message>
    <message>
        <source>Checking the daemon…</source>
        <translation>正在检查守护进程…</translation>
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
        <translation>打开 Orvella</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Quit Orvella</source>
        <translation>退出 Orvella</translation>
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
        <translation>刷新</translation>
    </message>
    <message>
        <source>Open Orvella</source>
        <translation>打开 Orvella</translation>
    </message>
</context>
<context>
    <name>MenuBarQuotaCard</name>
    <message>
        <source>Agent Quota</source>
        <translation>智能体配额</translation>
    </message>
    <message>
        <source>Run Claude Code or Codex with Orvella to see limits.</source>
        <translation>通过 Orvella 运行 Claude Code 或 Codex 即可查看限额。</translation>
    </message>
    <message>
        <source>Resets in %1</source>
        <translation>%1 后重置</translation>
    </message>
    <message>
        <source>%1% left</source>
        <translation>剩余 %1%</translation>
    </message>
</context>
<context>
    <name>MenuBarSessionsCard</name>
    <message>
        <source>Recent Sessions</source>
        <translation>最近会话</translation>
    </message>
    <message>
        <source>No coding agent sessions yet</source>
        <translation>暂无编程智能体会话</translation>
    </message>
    <message>
        <source>Open in Orvella (Alt-click opens a new window)</source>
        <translation>在 Orvella 中打开（按住 Alt 点击可在新窗口中打开）</translation>
    </message>
    <message>
        <source>Copy Session ID</source>
        <translation>复制会话 ID</translation>
    </message>
</context>
<context>
    <name>MenuBarTodayCard</name>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
</context>
<context>
    <name>MessageWidget</name>
    <message>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>Your session has expired. Please sign in again.</source>
        <translation>你的会话已过期，请重新登录。</translation>
    </message>
    <message>
        <source>Server error (%1)</source>
        <translation>服务器错误（%1）</translation>
    </message>
    <message>
        <source>Failed to decode server response.</source>
        <translation>无法解析服务器响应。</translation>
    </message>
    <message>
        <source>Failed to decode server response: %1</source>
        <translation>无法解析服务器响应：%1</translation>
    </message>
    <message>
        <source>Network unavailable. Please check your connection.</source>
        <translation>网络不可用，请检查你的网络连接。</translation>
    </message>
    <message>
        <source>No data received from server.</source>
        <translation>未从服务器收到数据。</translation>
    </message>
</context>
<context>
    <name>NewApiTokenSheet</name>
    <message>
        <source>New API Token</source>
        <translation>新建 API 令牌</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>CI server</source>
        <translation>CI 服务器</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>Give the token a name that says where it&apos;s used.</source>
        <translation>为令牌起一个能说明用途的名称。</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 年</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message>
        <source>Expires In</source>
        <translation>有效期</translation>
    </message>
    <message>
        <source>Keep tokens secret: never share one or commit it to source control.</source>
        <translation>请妥善保管令牌：切勿分享，也不要提交到源代码管理中。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Create Token</source>
        <translation>无法创建令牌</translation>
    </message>
</context>
<context>
    <name>NewWebhookSheet</name>
    <message>
        <source>New Webhook</source>
        <translation>新建 Webhook</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Deploy notifier</source>
        <translation>部署通知</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Command Finished</source>
        <translation>命令完成</translation>
    </message>
    <message>
        <source>Editor Heartbeat</source>
        <translation>编辑器心跳</translation>
    </message>
    <message>
        <source>Anthropic Usage Reset</source>
        <translation>Anthropic 用量重置</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Delivery</source>
        <translation>投递</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Retries</source>
        <translation>重试次数</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>标头</translation>
    </message>
    <message>
        <source>Enter an http or https URL.</source>
        <translation>请输入 http 或 https URL。</translation>
    </message>
    <message>
        <source>Orvella sends a POST request with a JSON payload to this URL when the event happens.</source>
        <translation>事件发生时，Orvella 会向此 URL 发送带 JSON 负载的 POST 请求。</translation>
    </message>
    <message>
        <source>One `Name: Value` header per line, e.g. `Authorization: Bearer …`.</source>
        <translation>每行一个标头，格式为 `Name: Value`，例如 `Authorization: Bearer …`。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Create Webhook</source>
        <translation>无法创建 Webhook</translation>
    </message>
    <message>
        <source>Each header needs a name, a colon and a value: %1</source>
        <translation>每个标头都需要名称、冒号和值：%1</translation>
    </message>
</context>
<context>
    <name>NotificationReadingPane</name>
    <message>
        <source>No Notification Selected</source>
        <translation>未选择通知</translation>
    </message>
    <message>
        <source>Select a notification to read it.</source>
        <translation>选择一条通知以阅读。</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>标记为已读</translation>
    </message>
    <message>
        <source>Mark as Read (%1)</source>
        <translation>标记为已读（%1）</translation>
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
        <translation>正在加载更多…</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>Info</source>
        <translation>信息</translation>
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
        <translation>错误</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>查看详情</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>更早</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>Loading more</source>
        <translation>正在加载更多</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>未读</translation>
    </message>
    <message>
        <source>Not Muted</source>
        <translation>未静音</translation>
    </message>
    <message>
        <source>Until End of Today</source>
        <translation>直到今天结束</translation>
    </message>
    <message>
        <source>Until End of This Month</source>
        <translation>直到本月结束</translation>
    </message>
    <message>
        <source>Permanently</source>
        <translation>永久</translation>
    </message>
    <message>
        <source>7-Day</source>
        <translation>7 天</translation>
    </message>
    <message>
        <source>5-Hour</source>
        <translation>5 小时</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <comment>alert state</comment>
        <translation>已计划</translation>
    </message>
    <message>
        <source>Pending</source>
        <comment>alert state</comment>
        <translation>待处理</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>alert state</comment>
        <translation>生效中</translation>
    </message>
    <message>
        <source>Retrying</source>
        <comment>alert state</comment>
        <translation>重试中</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>alert state</comment>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Archived</source>
        <comment>alert state</comment>
        <translation>已归档</translation>
    </message>
</context>
<context>
    <name>NotificationsContent</name>
    <message>
        <source>No Matching Notifications</source>
        <translation>没有匹配的通知</translation>
    </message>
    <message>
        <source>Nothing matches the current filter.</source>
        <translation>没有符合当前筛选条件的内容。</translation>
    </message>
    <message>
        <source>No Notifications</source>
        <translation>暂无通知</translation>
    </message>
    <message>
        <source>Reports and account news will appear here.</source>
        <translation>报告和账户消息将显示在这里。</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Couldn&apos;t Mark as Read</source>
        <translation>无法标记为已读</translation>
    </message>
    <message>
        <source>Mark All as Read</source>
        <translation>全部标记为已读</translation>
    </message>
    <message>
        <source>Mark All as Read (%1)</source>
        <translation>全部标记为已读（%1）</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>未读</translation>
    </message>
    <message>
        <source>Filter by Type</source>
        <translation>按类型筛选</translation>
    </message>
    <message>
        <source>All Types</source>
        <translation>所有类型</translation>
    </message>
    <message numerus="yes">
        <source>%n unread</source>
        <translation>
            <numerusform>%n 条未读</numerusform>
        </translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>标记为已读</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>NotificationsForm</name>
    <message>
        <source>Email Notifications</source>
        <translation>邮件通知</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>No Preferences</source>
        <translation>暂无偏好设置</translation>
    </message>
    <message>
        <source>AI Coding Agent Quota Threshold</source>
        <translation>AI 编程智能体配额阈值</translation>
    </message>
    <message>
        <source>AI Quota Alerts</source>
        <translation>AI 配额提醒</translation>
    </message>
    <message>
        <source>Get notified when your Anthropic API usage reaches the configured threshold.</source>
        <translation>Anthropic API 用量达到设定阈值时通知你。</translation>
    </message>
    <message>
        <source>Paired iPhones</source>
        <translation>已配对的 iPhone</translation>
    </message>
    <message>
        <source>Push notifications are delivered to your iPhone and iPad.</source>
        <translation>推送通知将发送到你的 iPhone 和 iPad。</translation>
    </message>
    <message>
        <source>No Paired iPhones</source>
        <translation>没有已配对的 iPhone</translation>
    </message>
    <message>
        <source>Sign in to the Orvella iPhone app to get push notifications.</source>
        <translation>登录 Orvella iPhone 应用即可接收推送通知。</translation>
    </message>
    <message>
        <source>Scheduled Alerts</source>
        <translation>定时提醒</translation>
    </message>
    <message>
        <source>A push notification when a Claude Code usage limit resets.</source>
        <translation>Claude Code 用量限额重置时发送推送通知。</translation>
    </message>
    <message>
        <source>No scheduled alerts. They&apos;re added when Claude Code nears a usage limit.</source>
        <translation>暂无定时提醒。Claude Code 接近用量限额时会自动添加。</translation>
    </message>
    <message>
        <source>Cancel Alert…</source>
        <translation>取消提醒…</translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Notification Settings</source>
        <translation>无法保存通知设置</translation>
    </message>
    <message>
        <source>Couldn&apos;t Update Notifications</source>
        <translation>无法更新通知</translation>
    </message>
    <message>
        <source>Cancel This Alert?</source>
        <translation>取消此提醒？</translation>
    </message>
    <message>
        <source>Cancel Alert</source>
        <translation>取消提醒</translation>
    </message>
    <message>
        <source>You won&apos;t get a notification when this usage limit resets.</source>
        <translation>此用量限额重置时，你将不会收到通知。</translation>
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
        <translation>打开链接</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Orvella can&apos;t open this link. Paste a %1 or orvella:// link.</source>
        <translation>Orvella 无法打开此链接。请粘贴 %1 或 orvella:// 链接。</translation>
    </message>
    <message>
        <source>Paste a link to a session, command, report, profile or settings page.</source>
        <translation>粘贴会话、命令、报告、主页或设置页面的链接。</translation>
    </message>
</context>
<context>
    <name>OverviewScreen</name>
    <message>
        <source>Overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>No Activity Yet</source>
        <translation>暂无活动</translation>
    </message>
    <message>
        <source>Coding Time</source>
        <translation>编码时长</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>Agent Coding Time</source>
        <translation>智能体编码时长</translation>
    </message>
    <message>
        <source>Active Days</source>
        <translation>活跃天数</translation>
    </message>
    <message>
        <source>Current Streak</source>
        <translation>当前连续天数</translation>
    </message>
    <message>
        <source>Longest Streak</source>
        <translation>最长连续天数</translation>
    </message>
    <message>
        <source>Most Productive Hour</source>
        <translation>最高效时段</translation>
    </message>
    <message>
        <source>Most Productive Day</source>
        <translation>最高效日</translation>
    </message>
</context>
<context>
    <name>OverviewStore</name>
    <message>
        <source>No user information available.</source>
        <translation>没有可用的用户信息。</translation>
    </message>
</context>
<context>
    <name>PairedPhonesModel</name>
    <message>
        <source>Unknown Device</source>
        <translation>未知设备</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>平台</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>应用版本</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>推送</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>已静音</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Muted Until</source>
        <translation>静音至</translation>
    </message>
    <message>
        <source>Muted until %1</source>
        <translation>静音至 %1</translation>
    </message>
    <message>
        <source>Last Seen</source>
        <translation>上次在线</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>永不</translation>
    </message>
</context>
<context>
    <name>PairedPhonesTable</name>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>取消静音</translation>
    </message>
</context>
<context>
    <name>PasskeyError</name>
    <message>
        <source>Passkey operation failed: %1</source>
        <translation>通行密钥操作失败：%1</translation>
    </message>
    <message>
        <source>Server error: %1</source>
        <translation>服务器错误：%1</translation>
    </message>
    <message>
        <source>Passkey operation was cancelled</source>
        <translation>通行密钥操作已取消</translation>
    </message>
    <message>
        <source>Invalid response from server</source>
        <translation>服务器响应无效</translation>
    </message>
    <message>
        <source>Passkeys are not supported on this device</source>
        <translation>此设备不支持通行密钥</translation>
    </message>
</context>
<context>
    <name>PasskeyRenameSheet</name>
    <message>
        <source>Rename Passkey</source>
        <translation>重命名通行密钥</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Couldn&apos;t Rename Passkey</source>
        <translation>无法重命名通行密钥</translation>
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
        <translation>安全密钥 PIN</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Add a Passkey</source>
        <translation>添加通行密钥</translation>
    </message>
    <message>
        <source>Sign In with a Passkey</source>
        <translation>使用通行密钥登录</translation>
    </message>
    <message>
        <source>Looking for your security key…</source>
        <translation>正在查找你的安全密钥…</translation>
    </message>
    <message>
        <source>Insert your security key. It must be a FIDO2 key.</source>
        <translation>请插入你的安全密钥，必须是 FIDO2 密钥。</translation>
    </message>
    <message>
        <source>Touch your security key</source>
        <translation>请触摸你的安全密钥</translation>
    </message>
    <message>
        <source>Enter your security key&apos;s PIN.</source>
        <translation>请输入安全密钥的 PIN。</translation>
    </message>
    <message>
        <source>Wrong PIN. Attempts left: %1.</source>
        <translation>PIN 错误。剩余尝试次数：%1。</translation>
    </message>
    <message>
        <source>Wrong PIN. Try again.</source>
        <translation>PIN 错误，请重试。</translation>
    </message>
</context>
<context>
    <name>Passkeys</name>
    <message>
        <source>My Passkey</source>
        <translation>我的通行密钥</translation>
    </message>
</context>
<context>
    <name>PasswordAuthError</name>
    <message>
        <source>Invalid email or password</source>
        <translation>邮箱或密码无效</translation>
    </message>
    <message>
        <source>Too many login attempts. Please try again later.</source>
        <translation>登录尝试次数过多，请稍后重试。</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>出了点问题，请重试。</translation>
    </message>
    <message>
        <source>Server error (%1)</source>
        <translation>服务器错误（%1）</translation>
    </message>
</context>
<context>
    <name>PasswordStrengthRow</name>
    <message>
        <source>Too short</source>
        <translation>太短</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>弱</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>强</translation>
    </message>
</context>
<context>
    <name>PeriodNavigator</name>
    <message>
        <source>Previous</source>
        <translation>上一周期</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一周期</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>本周</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>本月</translation>
    </message>
    <message>
        <source>Previous Week</source>
        <translation>上一周</translation>
    </message>
    <message>
        <source>Previous Month</source>
        <translation>上个月</translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation>下一周</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>下个月</translation>
    </message>
</context>
<context>
    <name>PlanBillingScreen</name>
    <message>
        <source>Plan &amp; Billing</source>
        <translation>套餐与账单</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>立即检查</translation>
    </message>
    <message>
        <source>Waiting for payment confirmation…</source>
        <translation>正在等待付款确认…</translation>
    </message>
    <message>
        <source>Finish checking out in your browser. Orvella checks again when you come back.</source>
        <translation>请在浏览器中完成结账。你回来后，Orvella 会再次检查。</translation>
    </message>
    <message>
        <source>Current Plan</source>
        <translation>当前套餐</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>套餐</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>免费版</translation>
    </message>
    <message>
        <source>Renews or Ends On</source>
        <translation>续订或结束日期</translation>
    </message>
    <message>
        <source>Included in %1</source>
        <translation>包含在 %1 中</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>积分</translation>
    </message>
    <message>
        <source>Next Reset</source>
        <translation>下次重置</translation>
    </message>
    <message>
        <source>View AI Usage</source>
        <translation>查看 AI 用量</translation>
    </message>
    <message>
        <source>AI Usage</source>
        <translation>AI 用量</translation>
    </message>
    <message>
        <source>Monthly credits refresh each billing cycle. Bonus credits roll over and are used only after the monthly quota runs out.</source>
        <translation>每月积分在每个计费周期刷新。赠送积分可累积结转，仅在每月额度用完后使用。</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Add Email…</source>
        <translation>添加邮箱…</translation>
    </message>
    <message>
        <source>Add an email to purchase</source>
        <translation>添加邮箱以购买</translation>
    </message>
    <message>
        <source>Stripe needs an email address on your account for receipts.</source>
        <translation>Stripe 需要你的账户中有邮箱地址，用于发送收据。</translation>
    </message>
    <message>
        <source>Manage Subscription…</source>
        <translation>管理订阅…</translation>
    </message>
    <message>
        <source>Subscription</source>
        <translation>订阅</translation>
    </message>
    <message>
        <source>Change or cancel your plan on %1.</source>
        <translation>在 %1 上更改或取消套餐。</translation>
    </message>
    <message>
        <source>Upgrade to Pro…</source>
        <translation>升级到 Pro…</translation>
    </message>
    <message>
        <source>Upgrade to Pro</source>
        <translation>升级到 Pro</translation>
    </message>
    <message>
        <source>Full history, AI reports and 800 AI credits a month.</source>
        <translation>完整历史、AI 报告，每月 800 AI 积分。</translation>
    </message>
    <message>
        <source>Stripe Customer Portal…</source>
        <translation>Stripe 客户门户…</translation>
    </message>
    <message>
        <source>Payment Methods and Invoices</source>
        <translation>付款方式与发票</translation>
    </message>
    <message>
        <source>For subscriptions bought on %1.</source>
        <translation>适用于在 %1 上购买的订阅。</translation>
    </message>
    <message>
        <source>Compare Plans</source>
        <translation>比较套餐</translation>
    </message>
    <message>
        <source>Top Up Credits…</source>
        <translation>充值积分…</translation>
    </message>
    <message>
        <source>AI Credit Pack</source>
        <translation>AI 积分包</translation>
    </message>
    <message>
        <source>%1 credits for $%2 (reference price).</source>
        <translation>%1 积分，$%2（参考价格）。</translation>
    </message>
    <message>
        <source>Purchases are completed on %1 in your browser. Orvella updates when you come back.</source>
        <translation>购买将在浏览器中的 %1 上完成。你回来后，Orvella 会自动更新。</translation>
    </message>
    <message>
        <source>Subscribed on iPhone? Manage it in the Settings app on that iPhone.</source>
        <translation>在 iPhone 上订阅的？请在该 iPhone 的“设置”应用中管理。</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>subscription in force</comment>
        <translation>有效</translation>
    </message>
</context>
<context>
    <name>PlanCardView</name>
    <message>
        <source>Recommended</source>
        <translation>推荐</translation>
    </message>
</context>
<context>
    <name>PlanCatalogue</name>
    <message>
        <source>Unlimited recording: shell, Claude Code, Codex and editors</source>
        <translation>无限记录：Shell、Claude Code、Codex 和编辑器</translation>
    </message>
    <message>
        <source>Dashboards for the last 30 days</source>
        <translation>最近 30 天的仪表板</translation>
    </message>
    <message>
        <source>Session &amp; Prompt Inspector (last 7 days)</source>
        <translation>会话与提示词检查器（最近 7 天）</translation>
    </message>
    <message>
        <source>Weekly stats email</source>
        <translation>每周统计邮件</translation>
    </message>
    <message>
        <source>Badges, ranking and public profile</source>
        <translation>徽章、排行榜和公开主页</translation>
    </message>
    <message>
        <source>Teams of up to 3 members</source>
        <translation>最多 3 人的团队</translation>
    </message>
    <message>
        <source>MCP server within the free window</source>
        <translation>MCP 服务器（限免费时间范围内）</translation>
    </message>
    <message>
        <source>50 AI credits per month</source>
        <translation>每月 50 AI 积分</translation>
    </message>
    <message>
        <source>Email support</source>
        <translation>邮件支持</translation>
    </message>
    <message>
        <source>Everything in Free</source>
        <translation>免费版的全部功能</translation>
    </message>
    <message>
        <source>Full history and all-time stats on web, iOS, MCP and the API</source>
        <translation>在网页、iOS、MCP 和 API 上查看完整历史和全部统计</translation>
    </message>
    <message>
        <source>Unlimited Session &amp; Prompt Inspector with search</source>
        <translation>不限时的会话与提示词检查器，支持搜索</translation>
    </message>
    <message>
        <source>Monthly AI reports, persona and yearly Wrapped</source>
        <translation>月度 AI 报告、画像和年度 Wrapped</translation>
    </message>
    <message>
        <source>Usage-reset push, widget and menu-bar alerts</source>
        <translation>用量重置推送、小组件和菜单栏提醒</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhook</translation>
    </message>
    <message>
        <source>Data export and download</source>
        <translation>数据导出与下载</translation>
    </message>
    <message>
        <source>Virtual invoices</source>
        <translation>虚拟发票</translation>
    </message>
    <message>
        <source>Dotfile sync</source>
        <translation>Dotfiles 同步</translation>
    </message>
    <message>
        <source>Shell alias management</source>
        <translation>Shell 别名管理</translation>
    </message>
    <message>
        <source>Coding agent</source>
        <translation>编程智能体</translation>
    </message>
    <message>
        <source>800 AI credits per month (≈ $9.60 value) and credit packs</source>
        <translation>每月 800 AI 积分（价值 ≈ $9.60）及积分包</translation>
    </message>
    <message>
        <source>Priority support</source>
        <translation>优先支持</translation>
    </message>
    <message>
        <source>Early access to new features</source>
        <translation>抢先体验新功能</translation>
    </message>
    <message>
        <source>Everything in Pro plan</source>
        <translation>Pro 套餐的全部功能</translation>
    </message>
    <message>
        <source>Full company ownership</source>
        <translation>公司完整所有权</translation>
    </message>
    <message>
        <source>CEO title (business cards included)</source>
        <translation>CEO 头衔（附赠名片）</translation>
    </message>
    <message>
        <source>Rename the product to whatever you want</source>
        <translation>随心所欲给产品改名</translation>
    </message>
    <message>
        <source>Key to the office (if we ever get one)</source>
        <translation>办公室钥匙（如果我们有办公室的话）</translation>
    </message>
    <message>
        <source>Unlimited coffee meetings with the founder</source>
        <translation>与创始人无限次喝咖啡</translation>
    </message>
    <message>
        <source>Access to the legendary source code</source>
        <translation>访问传说中的源代码</translation>
    </message>
    <message>
        <source>Support until the heat death of the universe</source>
        <translation>支持到宇宙热寂</translation>
    </message>
    <message>
        <source>Dedicated Slack channel (just you and us)</source>
        <translation>专属 Slack 频道（只有你和我们）</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>免费版</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>收购</translation>
    </message>
    <message>
        <source>Record everything for free, with dashboards for the last 30 days</source>
        <translation>免费记录一切，提供最近 30 天的仪表板</translation>
    </message>
    <message>
        <source>Full history, insights, alerts and automation</source>
        <translation>完整历史、洞察、提醒和自动化</translation>
    </message>
    <message>
        <source>Why subscribe when you can own the whole company?</source>
        <translation>能买下整个公司，何必订阅？</translation>
    </message>
</context>
<context>
    <name>PreferencesForm</name>
    <message>
        <source>Couldn&apos;t Save Preferences</source>
        <translation>无法保存偏好设置</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>System</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>时间格式</translation>
    </message>
    <message>
        <source>12-hour</source>
        <translation>12 小时制</translation>
    </message>
    <message>
        <source>24-hour</source>
        <translation>24 小时制</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Language also changes this app. Theme, time format and page size apply on %1.</source>
        <translation>语言设置也会应用到此应用。主题、时间格式和每页条数在 %1 上生效。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Items Per Page</source>
        <translation>每页条数</translation>
    </message>
    <message>
        <source>Profile Visibility</source>
        <translation>主页可见性</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公开</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>受保护</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私密</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隐私</translation>
    </message>
    <message>
        <source>Who can see your public profile and badges</source>
        <translation>谁可以查看你的公开主页和徽章</translation>
    </message>
    <message>
        <source>AI-Generated Persona</source>
        <translation>AI 生成的人设</translation>
    </message>
    <message>
        <source>Automatically generated from your weekly activity reports. Updates weekly.</source>
        <translation>根据你的每周活动报告自动生成，每周更新。</translation>
    </message>
    <message>
        <source>Save AI Query History</source>
        <translation>保存 AI 查询历史</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message>
        <source>Stores `orvella q` prompts with pwd, hostname and IP so you can browse them in AI Query History.</source>
        <translation>保存 `orvella q` 提示词及其 pwd、主机名和 IP，方便你在“AI 查询历史”中浏览。</translation>
    </message>
    <message>
        <source>AI Context</source>
        <translation>AI 上下文</translation>
    </message>
    <message>
        <source>Sent with every `orvella q` question, e.g. your stack or the shell you use.</source>
        <translation>随每个 `orvella q` 问题一起发送，例如你的技术栈或所用的 Shell。</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save (%1)</source>
        <translation>保存（%1）</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>正在保存…</translation>
    </message>
    <message>
        <source>Saved at %1</source>
        <translation>已于 %1 保存</translation>
    </message>
    <message>
        <source>Changes are saved as you make them.</source>
        <translation>更改会即时保存。</translation>
    </message>
</context>
<context>
    <name>ProfileActivityChart</name>
    <message>
        <source>Commands per day, last 7 days</source>
        <translation>每日命令数，最近 7 天</translation>
    </message>
</context>
<context>
    <name>ProjectData</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>ProjectDetailContent</name>
    <message>
        <source>Project</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Project Not Found</source>
        <translation>未找到项目</translation>
    </message>
    <message>
        <source>This project has no sessions, or they were deleted.</source>
        <translation>此项目没有会话，或会话已被删除。</translation>
    </message>
    <message>
        <source>No Sessions</source>
        <translation>暂无会话</translation>
    </message>
    <message>
        <source>No sessions in this project match.</source>
        <translation>此项目中没有匹配的会话。</translation>
    </message>
</context>
<context>
    <name>ProjectHeaderCard</name>
    <message>
        <source>Show in Sessions</source>
        <translation>在会话中显示</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>First Active</source>
        <translation>首次活跃</translation>
    </message>
    <message>
        <source>Last Active</source>
        <translation>最近活跃</translation>
    </message>
</context>
<context>
    <name>ProjectInspector</name>
    <message>
        <source>Sessions</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>First Active</source>
        <translation>首次活跃</translation>
    </message>
    <message>
        <source>Last Active</source>
        <translation>最近活跃</translation>
    </message>
    <message>
        <source>Show Sessions</source>
        <translation>显示会话</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>打开项目</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>机器</translation>
    </message>
    <message>
        <source>Recent Sessions</source>
        <translation>最近会话</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>dates worked on</comment>
        <translation>活跃时段</translation>
    </message>
</context>
<context>
    <name>ProjectsScreenContent</name>
    <message>
        <source>Filter projects</source>
        <translation>筛选项目</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>没有“%1”的结果</translation>
    </message>
    <message>
        <source>No Projects Yet</source>
        <translation>暂无项目</translation>
    </message>
    <message>
        <source>Projects appear once Claude Code or Codex sessions report to Orvella.</source>
        <translation>Claude Code 或 Codex 会话向 Orvella 报告后，项目就会显示在这里。</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>未选择</translation>
    </message>
    <message>
        <source>Select a project to see its details.</source>
        <translation>选择一个项目以查看详情。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Show Sessions</source>
        <translation>显示会话</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>复制路径</translation>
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
        <translation>正在加载</translation>
    </message>
    <message>
        <source>Load All</source>
        <translation>全部加载</translation>
    </message>
    <message>
        <source>Loading %1 of %2…</source>
        <translation>正在加载 %1 / %2…</translation>
    </message>
    <message>
        <source>Load all to sort by any column</source>
        <translation>全部加载后即可按任意列排序</translation>
    </message>
    <message numerus="yes">
        <source>%n projects</source>
        <translation>
            <numerusform>%n 个项目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n projects loaded</source>
        <translation>
            <numerusform>已加载 %1 / %n 个项目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project</source>
        <translation>
            <numerusform>%n 个项目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectsTableModel</name>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>First Active</source>
        <translation>首次活跃</translation>
    </message>
    <message>
        <source>Last Active</source>
        <translation>最近活跃</translation>
    </message>
</context>
<context>
    <name>PromptDayGrouping</name>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Earlier today</source>
        <translation>今天早些时候</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
</context>
<context>
    <name>PromptsFilters</name>
    <message>
        <source>All Clients</source>
        <translation>所有客户端</translation>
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
        <translation>复制提示词</translation>
    </message>
    <message>
        <source>No Session Selected</source>
        <translation>未选择会话</translation>
    </message>
    <message>
        <source>Select a session to read its prompts.</source>
        <translation>选择一个会话以阅读其提示词。</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>打开会话</translation>
    </message>
    <message numerus="yes">
        <source>%n prompts</source>
        <translation>
            <numerusform>%n 条提示词</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n prompt</source>
        <translation>
            <numerusform>%n 条提示词</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PromptsScreenContent</name>
    <message>
        <source>Last Year</source>
        <translation>最近 1 年</translation>
    </message>
    <message>
        <source>Last %1 Days</source>
        <translation>最近 %1 天</translation>
    </message>
    <message>
        <source>Search prompts</source>
        <translation>搜索提示词</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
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
        <translation>客户端</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>日期范围</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>提示词</translation>
    </message>
    <message>
        <source>No Prompts Yet</source>
        <translation>暂无提示词</translation>
    </message>
    <message>
        <source>Prompts appear once Claude Code or Codex sessions report to Orvella.</source>
        <translation>Claude Code 或 Codex 会话向 Orvella 报告后，提示词就会显示在这里。</translation>
    </message>
</context>
<context>
    <name>PromptsSessionList</name>
    <message>
        <source>Loading more sessions…</source>
        <translation>正在加载更多会话…</translation>
    </message>
    <message>
        <source>Load More</source>
        <translation>加载更多</translation>
    </message>
    <message>
        <source>%1 Sessions</source>
        <translation>%1 个会话</translation>
    </message>
    <message>
        <source>%1 Prompts</source>
        <translation>%1 条提示词</translation>
    </message>
    <message>
        <source>Sessions per day, last 14 days (loaded sessions)</source>
        <translation>每日会话数，最近 14 天（已加载的会话）</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>打开会话</translation>
    </message>
    <message>
        <source>Copy All Prompts</source>
        <translation>复制全部提示词</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n 个会话</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n prompts</source>
        <translation>
            <numerusform>%n 条提示词</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n session</source>
        <translation>
            <numerusform>%n 个会话</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n prompt</source>
        <translation>
            <numerusform>%n 条提示词</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PromptsSkeleton</name>
    <message>
        <source>Sessions 120 · Prompts 840</source>
        <translation>会话 120 · 提示词 840</translation>
    </message>
    <message>
        <source>A session title goes here</source>
        <translation>这里是会话标题</translation>
    </message>
    <message>
        <source>project · machine</source>
        <translation>项目 · 机器</translation>
    </message>
    <message>
        <source>The first prompt of the session, previewed over two lines of text.</source>
        <translation>会话的第一条提示词，预览显示两行文本。</translation>
    </message>
    <message>
        <source>A prompt sent to the coding agent, shown as a message bubble in the thread.</source>
        <translation>发送给编程智能体的提示词，以消息气泡形式显示在对话中。</translation>
    </message>
</context>
<context>
    <name>PromptsText</name>
    <message>
        <source>Coding Agent Session</source>
        <translation>编程智能体会话</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>PublicProfileContent</name>
    <message>
        <source>Top Commands</source>
        <translation>常用命令</translation>
    </message>
    <message>
        <source>Daily Activity</source>
        <translation>每日活动</translation>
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
        <translation>管理员</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>个人主页</translation>
    </message>
</context>
<context>
    <name>PublicProfileSheet</name>
    <message>
        <source>Open on Web</source>
        <translation>在网页上打开</translation>
    </message>
</context>
<context>
    <name>PublicProfileSkeleton</name>
    <message>
        <source>Placeholder Name</source>
        <translation>占位名称</translation>
    </message>
    <message>
        <source>Section title</source>
        <translation>分区标题</translation>
    </message>
    <message>
        <source>Placeholder value for a profile still loading</source>
        <translation>加载中主页的占位值</translation>
    </message>
    <message>
        <source>Placeholder value</source>
        <translation>占位值</translation>
    </message>
</context>
<context>
    <name>PublicProfileView</name>
    <message>
        <source>Private Profile</source>
        <translation>私密主页</translation>
    </message>
    <message>
        <source>Profile Not Found</source>
        <translation>未找到主页</translation>
    </message>
    <message>
        <source>@%1 keeps their profile private.</source>
        <translation>@%1 未公开个人主页。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Directory</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>主机名</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Shell</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>积分</translation>
    </message>
    <message>
        <source>Call ID</source>
        <translation>调用 ID</translation>
    </message>
    <message>
        <source>No language data in this range.</source>
        <translation>此时间范围内没有语言数据。</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>终端</translation>
    </message>
    <message>
        <source>Multiplexer</source>
        <translation>多路复用器</translation>
    </message>
    <message>
        <source>CLI Engine</source>
        <translation>CLI 引擎</translation>
    </message>
    <message>
        <source>From Daemon</source>
        <translation>来自守护进程</translation>
    </message>
    <message>
        <source>Encrypted</source>
        <translation>已加密</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>操作系统</translation>
    </message>
    <message>
        <source>CLI Version</source>
        <translation>CLI 版本</translation>
    </message>
    <message>
        <source>Bundle ID</source>
        <translation>Bundle ID</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>使用次数</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>%1 次</translation>
    </message>
    <message>
        <source>Last Accessed</source>
        <translation>上次访问</translation>
    </message>
    <message>
        <source>Commands (7 Days)</source>
        <translation>命令（7 天）</translation>
    </message>
    <message>
        <source>Top Command</source>
        <translation>最常用命令</translation>
    </message>
    <message>
        <source>Total Commands</source>
        <translation>命令总数</translation>
    </message>
    <message>
        <source>Global Rank</source>
        <translation>全球排名</translation>
    </message>
    <message>
        <source>Unranked</source>
        <translation>未上榜</translation>
    </message>
    <message>
        <source>of %1 globally</source>
        <translation>全球共 %1 人</translation>
    </message>
    <message>
        <source>No commands in the last 7 days.</source>
        <translation>过去 7 天没有命令。</translation>
    </message>
    <message>
        <source>Member Since</source>
        <translation>加入时间</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>套餐</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>免费版</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>More Details</source>
        <translation>更多详情</translation>
    </message>
</context>
<context>
    <name>QuotaGauge</name>
    <message>
        <source>%1% left</source>
        <translation>剩余 %1%</translation>
    </message>
    <message>
        <source>%1 percent left, %2</source>
        <translation>剩余百分之 %1，%2</translation>
    </message>
    <message>
        <source>%1 percent left</source>
        <translation>剩余百分之 %1</translation>
    </message>
</context>
<context>
    <name>QuotaWindowCell</name>
    <message>
        <source>No quota data</source>
        <translation>暂无配额数据</translation>
    </message>
</context>
<context>
    <name>RangePicker</name>
    <message>
        <source>Date Range</source>
        <translation>日期范围</translation>
    </message>
    <message>
        <source>Last Year</source>
        <translation>最近 1 年</translation>
    </message>
    <message numerus="yes">
        <source>Last %n Days</source>
        <translation>
            <numerusform>最近 %n 天</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RankCell</name>
    <message>
        <source>Rank %1</source>
        <translation>第 %1 名</translation>
    </message>
</context>
<context>
    <name>RankingBoardsLayout</name>
    <message>
        <source>All Coding Agents</source>
        <translation>所有编程智能体</translation>
    </message>
    <message>
        <source>Time can&apos;t be split by agent: it adds up Claude Code and Codex sessions.</source>
        <translation>时长无法按智能体拆分：它是 Claude Code 和 Codex 会话的合计。</translation>
    </message>
</context>
<context>
    <name>RankingCategory</name>
    <message>
        <source>AI Usage</source>
        <translation>AI 用量</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>费用</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>全局</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>个人</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>团队</translation>
    </message>
</context>
<context>
    <name>RankingFormat</name>
    <message>
        <source>Commands</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>排名</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>团队</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>成员</translation>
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
        <translation>此用户未公开个人主页。</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>未选择</translation>
    </message>
    <message>
        <source>Select someone to see their public profile.</source>
        <translation>选择一位用户以查看其公开主页。</translation>
    </message>
    <message>
        <source>Rank %1</source>
        <translation>第 %1 名</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>团队</translation>
    </message>
    <message>
        <source>Open on Web</source>
        <translation>在网页上打开</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>查看主页</translation>
    </message>
    <message>
        <source>Open on %1</source>
        <translation>在 %1 上打开</translation>
    </message>
</context>
<context>
    <name>RankingPodiumCard</name>
    <message>
        <source>Rank %1</source>
        <translation>第 %1 名</translation>
    </message>
    <message>
        <source>Kestrove</source>
        <translation>Kestrove</translation>
    </message>
    <message>
        <source>You</source>
        <translation>你</translation>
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
        <translation>查看主页</translation>
    </message>
    <message>
        <source>Copy Profile Link</source>
        <translation>复制主页链接</translation>
    </message>
    <message>
        <source>This user keeps their profile private.</source>
        <translation>此用户未公开个人主页。</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>复制名称</translation>
    </message>
    <message>
        <source>Open on %1</source>
        <translation>在 %1 上打开</translation>
    </message>
</context>
<context>
    <name>RankingSkeleton</name>
    <message>
        <source>Placeholder name</source>
        <translation>占位名称</translation>
    </message>
</context>
<context>
    <name>RankingView</name>
    <message>
        <source>Ranking</source>
        <translation>排行榜</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>No Rankings Yet</source>
        <translation>暂无排名</translation>
    </message>
    <message>
        <source>Rankings update daily from the last 30 days of activity.</source>
        <translation>排名每天根据最近 30 天的活动更新。</translation>
    </message>
    <message>
        <source>Jump to Me</source>
        <translation>跳到我的位置</translation>
    </message>
    <message>
        <source>Select your row</source>
        <translation>选中你所在的行</translation>
    </message>
    <message>
        <source>About Rankings</source>
        <translation>关于排名</translation>
    </message>
    <message>
        <source>The global board adds up everyone&apos;s commands, models and prompts per UTC day and refreshes hourly. A command or word only shows once at least 5 people used it.</source>
        <translation>全球榜单按 UTC 日汇总所有人的命令、模型和提示词，每小时刷新一次。一条命令或一个词至少有 5 人使用过才会显示。</translation>
    </message>
    <message>
        <source>Rankings recalculate daily from the last 30 days. Only the top 20 are listed, and people who keep their profile private appear as Anonymous.</source>
        <translation>排名每天根据最近 30 天重新计算。仅列出前 20 名，未公开个人主页的用户显示为“匿名”。</translation>
    </message>
    <message>
        <source>This isn&apos;t a leaderboard of how hard anyone works: Codex goes through several times more tokens than Claude Code for the same task. Ordered by cost. Just have fun with it.</source>
        <translation>这不是比谁更努力的排行榜：完成同样的任务，Codex 消耗的 Token 是 Claude Code 的好几倍。按费用排序，图个乐呵就好。</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>最近 30 天</translation>
    </message>
    <message>
        <source>Updated hourly from the last 30 days. Days are UTC.</source>
        <translation>每小时根据最近 30 天的数据更新，日期按 UTC 计算。</translation>
    </message>
    <message>
        <source>Rankings update daily based on the last 30 days.</source>
        <translation>排名每天根据最近 30 天的数据更新。</translation>
    </message>
</context>
<context>
    <name>RateLimitSnapshot</name>
    <message>
        <source>5-Hour Block</source>
        <translation>5 小时窗口</translation>
    </message>
    <message>
        <source>7-Day Block</source>
        <translation>7 天窗口</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 天</translation>
    </message>
    <message>
        <source>%1 hr.</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1 min.</source>
        <translation>%1 分钟</translation>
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
        <translation>%1后</translation>
    </message>
    <message>
        <source>Resets %1 (%2)</source>
        <translation>%1重置（%2）</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecentAiCallsCard</name>
    <message>
        <source>Recent AI Calls</source>
        <translation>最近的 AI 调用</translation>
    </message>
    <message>
        <source>No AI calls this month.</source>
        <translation>本月没有 AI 调用。</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>积分</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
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
        <translation>正在加载…</translation>
    </message>
    <message>
        <source>No sessions in this project.</source>
        <translation>此项目中没有会话。</translation>
    </message>
</context>
<context>
    <name>RecentSessionSummary</name>
    <message>
        <source>Codex session</source>
        <translation>Codex 会话</translation>
    </message>
    <message>
        <source>Claude Code session</source>
        <translation>Claude Code 会话</translation>
    </message>
    <message>
        <source>%1 session</source>
        <translation>%1 会话</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>会话</translation>
    </message>
</context>
<context>
    <name>RecentSessionsTableModel</name>
    <message>
        <source>Session</source>
        <translation>会话</translation>
    </message>
</context>
<context>
    <name>RedactedView</name>
    <message>
        <source>Loading</source>
        <translation>正在加载</translation>
    </message>
</context>
<context>
    <name>RefreshCommandModifier</name>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>RefreshStatus</name>
    <message>
        <source>Updating…</source>
        <translation>正在更新…</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>更新于 %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Refresh (%1)</source>
        <translation>刷新（%1）</translation>
    </message>
</context>
<context>
    <name>RegulationSheet</name>
    <message>
        <source>ByteDance Employment Verification</source>
        <translation>字节跳动员工职级验证</translation>
    </message>
    <message>
        <source>Alibaba Employment Verification</source>
        <translation>阿里巴巴员工职级验证</translation>
    </message>
    <message>
        <source>Applicable regulations require us to verify the employment level of users affiliated with ByteDance.</source>
        <translation>根据相关法规要求，我们需要验证字节跳动关联用户的职级。</translation>
    </message>
    <message>
        <source>Applicable regulations require us to verify the employment level of users affiliated with Alibaba.</source>
        <translation>根据相关法规要求，我们需要验证阿里巴巴关联用户的职级。</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>Please formally confirm your current employment level to continue using Orvella.</source>
        <translation>请正式确认你当前的职级，以继续使用 Orvella。</translation>
    </message>
    <message>
        <source>My level is below L5</source>
        <translation>我的职级低于 L5</translation>
    </message>
    <message>
        <source>My level is below P9</source>
        <translation>我的职级低于 P9</translation>
    </message>
    <message>
        <source>My level is L5 or above</source>
        <translation>我的职级为 L5 或以上</translation>
    </message>
    <message>
        <source>My level is P9 or above</source>
        <translation>我的职级为 P9 或以上</translation>
    </message>
    <message>
        <source>Service Unavailable</source>
        <translation>服务不可用</translation>
    </message>
    <message>
        <source>Due to applicable regulations, we can no longer provide service at your stated employment level.</source>
        <translation>根据相关法规，我们无法再为你所声明的职级提供服务。</translation>
    </message>
    <message>
        <source>We apologize for the inconvenience. You may delete your account below, or close this notice.</source>
        <translation>给你带来不便，我们深表歉意。你可以在下方删除账户，或关闭此通知。</translation>
    </message>
    <message>
        <source>Delete immediately</source>
        <translation>立即删除</translation>
    </message>
    <message>
        <source>Skips the 30-day grace period. This can&apos;t be undone.</source>
        <translation>跳过 30 天宽限期。此操作无法撤销。</translation>
    </message>
    <message>
        <source>Delete Account…</source>
        <translation>删除账户…</translation>
    </message>
    <message>
        <source>Your account and all of its data are deleted right away. This can&apos;t be undone.</source>
        <translation>你的账户及其所有数据将被立即删除。此操作无法撤销。</translation>
    </message>
    <message>
        <source>Your account is scheduled for deletion after a 30-day grace period. Sign in again before then to cancel.</source>
        <translation>你的账户将在 30 天宽限期后删除。在此之前重新登录即可取消删除。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Couldn&apos;t Submit Your Confirmation</source>
        <translation>无法提交你的确认</translation>
    </message>
    <message>
        <source>Unable to submit your confirmation. Please try again.</source>
        <translation>无法提交你的确认，请重试。</translation>
    </message>
    <message>
        <source>Delete your Orvella account?</source>
        <translation>要删除你的 Orvella 账户吗？</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>删除账户</translation>
    </message>
    <message>
        <source>Couldn&apos;t Delete Account</source>
        <translation>无法删除账户</translation>
    </message>
</context>
<context>
    <name>ReportPeriod</name>
    <message>
        <source>Week %1, %2</source>
        <translation>%2 年第 %1 周</translation>
    </message>
</context>
<context>
    <name>ReportsScreen</name>
    <message>
        <source>Reports</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>No Report</source>
        <translation>暂无报告</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>周</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Hosts</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Coding Time</source>
        <translation>编码时长</translation>
    </message>
    <message>
        <source>Agent Cost</source>
        <translation>智能体费用</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Commands by Hour</source>
        <translation>按小时统计的命令</translation>
    </message>
    <message>
        <source>Terminals</source>
        <translation>终端</translation>
    </message>
    <message>
        <source>Top Sessions</source>
        <translation>热门会话</translation>
    </message>
</context>
<context>
    <name>ReportsStore</name>
    <message>
        <source>No user information available.</source>
        <translation>没有可用的用户信息。</translation>
    </message>
</context>
<context>
    <name>ReportsTopSessionsCard</name>
    <message numerus="yes">
        <source>%1  ·  %2 tokens  ·  %3</source>
        <translation>
            <numerusform>%1  ·  %2 Token  ·  %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResponseDecodingError</name>
    <message>
        <source>The server&apos;s response could not be read.</source>
        <translation>无法读取服务器的响应。</translation>
    </message>
</context>
<context>
    <name>RoleBadge</name>
    <message>
        <source>Owner</source>
        <translation>所有者</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>成员</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>负责人</translation>
    </message>
</context>
<context>
    <name>ScheduledAlertsModel</name>
    <message>
        <source>Claude Usage Reset</source>
        <translation>Claude 用量重置</translation>
    </message>
    <message>
        <source>Reset Type</source>
        <translation>重置类型</translation>
    </message>
    <message>
        <source>Utilization</source>
        <translation>使用率</translation>
    </message>
    <message>
        <source>Fires At</source>
        <translation>触发时间</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>ScheduledAlertsTable</name>
    <message>
        <source>Cancel Alert…</source>
        <translation>取消提醒…</translation>
    </message>
</context>
<context>
    <name>SecurityKeyAuthenticator</name>
    <message>
        <source>Another security key request is already running.</source>
        <translation>另一个安全密钥请求正在进行中。</translation>
    </message>
    <message>
        <source>Set a PIN on your security key to use it for passkeys.</source>
        <translation>请先在安全密钥上设置 PIN，才能将其用于通行密钥。</translation>
    </message>
    <message>
        <source>The security key request was cancelled.</source>
        <translation>安全密钥请求已取消。</translation>
    </message>
    <message>
        <source>The security key request timed out.</source>
        <translation>安全密钥请求超时。</translation>
    </message>
    <message>
        <source>Your security key&apos;s PIN is blocked. Reset the key to use it again.</source>
        <translation>你的安全密钥 PIN 已被锁定。重置密钥后才能再次使用。</translation>
    </message>
    <message>
        <source>Too many wrong PINs. Remove and reinsert your security key, then try again.</source>
        <translation>PIN 错误次数过多。请拔下并重新插入安全密钥，然后重试。</translation>
    </message>
    <message>
        <source>Your security key holds no passkey for this account.</source>
        <translation>你的安全密钥中没有此账户的通行密钥。</translation>
    </message>
    <message>
        <source>Your security key already holds a passkey for this account.</source>
        <translation>你的安全密钥中已有此账户的通行密钥。</translation>
    </message>
    <message>
        <source>Your security key supports none of the key types the service accepts.</source>
        <translation>你的安全密钥不支持服务接受的任何密钥类型。</translation>
    </message>
    <message>
        <source>Your security key refused the request.</source>
        <translation>你的安全密钥拒绝了此请求。</translation>
    </message>
    <message>
        <source>Your security key could not complete the request (%1).</source>
        <translation>你的安全密钥无法完成此请求（%1）。</translation>
    </message>
    <message>
        <source>Security keys can&apos;t be used on this computer: libfido2 is not installed.</source>
        <translation>此计算机上无法使用安全密钥：未安装 libfido2。</translation>
    </message>
</context>
<context>
    <name>SecurityLogContent</name>
    <message>
        <source>Security Log</source>
        <translation>安全日志</translation>
    </message>
    <message>
        <source>No Security Events</source>
        <translation>暂无安全事件</translation>
    </message>
    <message>
        <source>Sign-ins and account changes will appear here.</source>
        <translation>登录和账户变更将显示在这里。</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>1 event</source>
        <translation>1 个事件</translation>
    </message>
    <message>
        <source>%1 loaded</source>
        <translation>已加载 %1 个</translation>
    </message>
    <message numerus="yes">
        <source>%Ln events</source>
        <translation>
            <numerusform>%Ln 个事件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SecurityLogInspector</name>
    <message>
        <source>No Event Selected</source>
        <translation>未选择事件</translation>
    </message>
    <message>
        <source>Select an event to see its details.</source>
        <translation>选择一个事件以查看详情。</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>事件 ID</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方式</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>请求来源</translation>
    </message>
    <message>
        <source>User Agent</source>
        <translation>User Agent</translation>
    </message>
</context>
<context>
    <name>SecurityLogScreen</name>
    <message>
        <source>Security Log</source>
        <translation>安全日志</translation>
    </message>
</context>
<context>
    <name>SecurityLogTableModel</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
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
        <translation>AI 摘要</translation>
    </message>
    <message>
        <source>AI credits exhausted</source>
        <translation>AI 积分已用完</translation>
    </message>
    <message>
        <source>You&apos;ve used all your AI summary credits for this billing cycle. Your monthly quota will reset soon — check Billing for the exact date.</source>
        <translation>本计费周期的 AI 摘要积分已全部用完。每月额度即将重置，具体日期请查看账单页面。</translation>
    </message>
    <message>
        <source>AI summaries paused</source>
        <translation>AI 摘要已暂停</translation>
    </message>
    <message>
        <source>AI session summaries are temporarily disabled on the server.</source>
        <translation>服务器已暂时停用 AI 会话摘要。</translation>
    </message>
    <message>
        <source>AI summaries turned off</source>
        <translation>AI 摘要已关闭</translation>
    </message>
    <message>
        <source>You&apos;ve turned off AI session summaries in your preferences.</source>
        <translation>你已在偏好设置中关闭 AI 会话摘要。</translation>
    </message>
    <message>
        <source>No AI summary for this session yet.</source>
        <translation>此会话暂无 AI 摘要。</translation>
    </message>
    <message>
        <source>Session archived</source>
        <translation>会话已归档</translation>
    </message>
    <message>
        <source>Raw events and metrics are kept for 3 to 7 days after a session ends, so the timeline is no longer available. Summary statistics remain.</source>
        <translation>原始事件和指标会在会话结束后保留 3 到 7 天，因此时间线已不可用。摘要统计数据仍会保留。</translation>
    </message>
</context>
<context>
    <name>SessionFilesEditedCard</name>
    <message>
        <source>Files Edited</source>
        <translation>编辑过的文件</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>收起</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>还有 %1 个</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>复制路径</translation>
    </message>
</context>
<context>
    <name>SessionHeaderStrip</name>
    <message>
        <source>Entrypoint</source>
        <translation>入口</translation>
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
        <translation>工具</translation>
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
        <translation>客户端</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>机器</translation>
    </message>
    <message>
        <source>Host Alias</source>
        <translation>主机别名</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>终端</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>操作系统</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>仓库</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Entrypoint</source>
        <translation>入口</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>会话 ID</translation>
    </message>
</context>
<context>
    <name>SessionInspector</name>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Open in New Window (%1)</source>
        <translation>在新窗口中打开（%1）</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>打开会话</translation>
    </message>
    <message>
        <source>AI Summary</source>
        <translation>AI 摘要</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>机器</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>终端</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>会话 ID</translation>
    </message>
</context>
<context>
    <name>SessionMenu</name>
    <message>
        <source>Session</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>时间线</translation>
    </message>
    <message>
        <source>Expand All Turns</source>
        <translation>展开所有轮次</translation>
    </message>
    <message>
        <source>Collapse All Turns</source>
        <translation>折叠所有轮次</translation>
    </message>
    <message>
        <source>Load More Events</source>
        <translation>加载更多事件</translation>
    </message>
    <message>
        <source>Share Image…</source>
        <translation>分享图片…</translation>
    </message>
    <message>
        <source>Copy Session Link</source>
        <translation>复制会话链接</translation>
    </message>
    <message>
        <source>Open on %1</source>
        <translation>在 %1 上打开</translation>
    </message>
</context>
<context>
    <name>SessionMetricsCard</name>
    <message>
        <source>Metrics</source>
        <translation>指标</translation>
    </message>
    <message>
        <source>Tool Calls</source>
        <translation>工具调用</translation>
    </message>
    <message>
        <source>Commits</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Pull Requests</source>
        <translation>拉取请求</translation>
    </message>
    <message>
        <source>Active Time</source>
        <translation>活跃时长</translation>
    </message>
</context>
<context>
    <name>SessionPromptRow</name>
    <message>
        <source>Show more</source>
        <translation>展开</translation>
    </message>
    <message>
        <source>Copy Prompt</source>
        <translation>复制提示词</translation>
    </message>
    <message>
        <source>Show in Timeline</source>
        <translation>在时间线中显示</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>收起</translation>
    </message>
</context>
<context>
    <name>SessionPromptsCard</name>
    <message>
        <source>Prompts</source>
        <translation>提示词</translation>
    </message>
</context>
<context>
    <name>SessionPullRequestsCard</name>
    <message>
        <source>Pull Requests</source>
        <translation>拉取请求</translation>
    </message>
</context>
<context>
    <name>SessionShare</name>
    <message>
        <source>Save Image</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>No private folder for the shared image.</source>
        <translation>没有用于保存分享图片的私有文件夹。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Image</source>
        <translation>无法保存图片</translation>
    </message>
</context>
<context>
    <name>SessionSharing</name>
    <message>
        <source>Share Image…</source>
        <translation>分享图片…</translation>
    </message>
    <message>
        <source>Save Image…</source>
        <translation>保存图片…</translation>
    </message>
    <message>
        <source>The session image couldn&apos;t be rendered.</source>
        <translation>无法渲染会话图片。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Image</source>
        <translation>无法保存图片</translation>
    </message>
</context>
<context>
    <name>SessionStores</name>
    <message>
        <source>No user information available.</source>
        <translation>没有可用的用户信息。</translation>
    </message>
</context>
<context>
    <name>SessionSummary</name>
    <message>
        <source>%1 (you %2, agent %3)</source>
        <translation>%1（你 %2，智能体 %3）</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Cache Read</source>
        <translation>缓存读取</translation>
    </message>
    <message>
        <source>Cache Write</source>
        <translation>缓存写入</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Coding Agent Session</source>
        <translation>编程智能体会话</translation>
    </message>
    <message>
        <source>CODING AGENT SESSION</source>
        <translation>编程智能体会话</translation>
    </message>
    <message>
        <source>CLAUDE CODE SESSION</source>
        <translation>CLAUDE CODE 会话</translation>
    </message>
    <message>
        <source>CODEX SESSION</source>
        <translation>CODEX 会话</translation>
    </message>
</context>
<context>
    <name>SessionSummaryView</name>
    <message>
        <source>Session Info</source>
        <translation>会话信息</translation>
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
        <translation>暂无事件</translation>
    </message>
    <message>
        <source>This session has no timeline events.</source>
        <translation>此会话没有时间线事件。</translation>
    </message>
</context>
<context>
    <name>SessionTitles</name>
    <message>
        <source>%1 session</source>
        <translation>%1 会话</translation>
    </message>
    <message>
        <source>Coding Agent Session</source>
        <translation>编程智能体会话</translation>
    </message>
</context>
<context>
    <name>SessionTokenBar</name>
    <message>
        <source>Reasoning (in output)</source>
        <translation>推理（计入输出）</translation>
    </message>
</context>
<context>
    <name>SessionWindow</name>
    <message>
        <source>Session</source>
        <translation>会话</translation>
    </message>
</context>
<context>
    <name>SessionWorkspace</name>
    <message>
        <source>Session ID</source>
        <translation>会话 ID</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>Archived sessions have no timeline</source>
        <translation>已归档的会话没有时间线</translation>
    </message>
    <message>
        <source>Summary or Timeline</source>
        <translation>摘要或时间线</translation>
    </message>
</context>
<context>
    <name>SessionWorkspaceContent</name>
    <message>
        <source>Session Not Found</source>
        <translation>未找到会话</translation>
    </message>
    <message>
        <source>This session doesn&apos;t exist, or it was deleted.</source>
        <translation>此会话不存在或已被删除。</translation>
    </message>
    <message>
        <source>View</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>时间线</translation>
    </message>
    <message>
        <source>Open in New Window (%1)</source>
        <translation>在新窗口中打开（%1）</translation>
    </message>
    <message>
        <source>Timeline Unavailable</source>
        <translation>时间线不可用</translation>
    </message>
    <message>
        <source>Raw events and metrics are kept for 3 to 7 days after a session ends, so the timeline is no longer available. Summary statistics remain.</source>
        <translation>原始事件和指标会在会话结束后保留 3 到 7 天，因此时间线已不可用。摘要统计数据仍会保留。</translation>
    </message>
    <message>
        <source>Session Info</source>
        <translation>会话信息</translation>
    </message>
</context>
<context>
    <name>SessionWorkspaceSkeleton</name>
    <message>
        <source>Loading</source>
        <translation>正在加载</translation>
    </message>
    <message>
        <source>Card title</source>
        <translation>卡片标题</translation>
    </message>
    <message>
        <source>Placeholder line of session detail text</source>
        <translation>会话详情文本的占位行</translation>
    </message>
    <message>
        <source>A coding agent session title</source>
        <translation>编程智能体会话标题</translation>
    </message>
</context>
<context>
    <name>SessionsScreenContent</name>
    <message>
        <source>Search prompts</source>
        <translation>搜索提示词</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>No Sessions Yet</source>
        <translation>暂无会话</translation>
    </message>
    <message>
        <source>Sessions appear here once Claude Code or Codex reports to Orvella.</source>
        <translation>Claude Code 或 Codex 向 Orvella 报告后，会话就会显示在这里。</translation>
    </message>
</context>
<context>
    <name>SessionsSelectionInspector</name>
    <message numerus="yes">
        <source>%n sessions selected</source>
        <translation>
            <numerusform>已选择 %n 个会话</numerusform>
        </translation>
    </message>
    <message>
        <source>Press %1 or double-click to open each in its own window.</source>
        <translation>按 %1 或双击，可分别在各自的窗口中打开。</translation>
    </message>
</context>
<context>
    <name>SessionsTable</name>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>%1 · %2 loaded</source>
        <translation>%1 · 已加载 %2</translation>
    </message>
    <message>
        <source>Sorted by %1 %2</source>
        <translation>排序：%1 %2</translation>
    </message>
    <message>
        <source>Select a session to see its details.</source>
        <translation>选择一个会话以查看详情。</translation>
    </message>
    <message>
        <source>Open in New Windows</source>
        <translation>在新窗口中打开</translation>
    </message>
    <message>
        <source>Copy Session IDs</source>
        <translation>复制会话 ID</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Show Timeline</source>
        <translation>显示时间线</translation>
    </message>
    <message>
        <source>Show Sessions in This Project</source>
        <translation>显示此项目中的会话</translation>
    </message>
    <message>
        <source>Copy Session ID</source>
        <translation>复制会话 ID</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n 个会话</numerusform>
        </translation>
    </message>
    <message>
        <source>Show Sessions on This Machine</source>
        <translation>显示此机器上的会话</translation>
    </message>
    <message numerus="yes">
        <source>%n session</source>
        <translation>
            <numerusform>%n 个会话</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SessionsTableModel</name>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>机器</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>终端</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>智能体</translation>
    </message>
</context>
<context>
    <name>SessionsTableSkeleton</name>
    <message>
        <source>A coding agent session title</source>
        <translation>编程智能体会话标题</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好设置</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Integrations</source>
        <translation>集成</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>本机</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
</context>
<context>
    <name>SettingsResourceRows</name>
    <message>
        <source>Loading…</source>
        <translation>正在加载…</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>SetupAssistant</name>
    <message>
        <source>Downloading and installing…</source>
        <translation>正在下载并安装…</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>正在连接…</translation>
    </message>
    <message>
        <source>Configuring Claude Code and Codex…</source>
        <translation>正在配置 Claude Code 和 Codex…</translation>
    </message>
    <message>
        <source>Starting and waiting for it to respond…</source>
        <translation>正在启动并等待响应…</translation>
    </message>
    <message>
        <source>Runs the official install script</source>
        <translation>运行官方安装脚本</translation>
    </message>
    <message>
        <source>Creates a token for this computer</source>
        <translation>为这台电脑创建令牌</translation>
    </message>
    <message>
        <source>Approve this computer in your browser</source>
        <translation>在浏览器中批准这台电脑</translation>
    </message>
    <message>
        <source>Claude Code and Codex</source>
        <translation>Claude Code 和 Codex</translation>
    </message>
    <message>
        <source>Runs in the background and syncs your activity</source>
        <translation>在后台运行并同步你的活动</translation>
    </message>
    <message>
        <source>You&apos;re all set</source>
        <translation>一切就绪</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>出了点问题</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>正在处理…</translation>
    </message>
    <message>
        <source>Let&apos;s set up this computer</source>
        <translation>开始设置这台电脑</translation>
    </message>
    <message>
        <source>Step %1 of %2 · %3</source>
        <translation>第 %1 步，共 %2 步 · %3</translation>
    </message>
    <message>
        <source>The CLI and daemon are running. Opening Orvella…</source>
        <translation>CLI 和守护进程正在运行。正在打开 Orvella…</translation>
    </message>
    <message>
        <source>One step didn&apos;t finish. Try again, or run the commands in Terminal.</source>
        <translation>有一个步骤未完成。请重试，或在终端中运行这些命令。</translation>
    </message>
    <message>
        <source>Installing and connecting Orvella. Details lists every command it runs.</source>
        <translation>正在安装并连接 Orvella。“详情”中列出了它运行的每条命令。</translation>
    </message>
    <message>
        <source>Orvella tracks your shell, AI coding and editor activity with its CLI and a background daemon.</source>
        <translation>Orvella 通过其 CLI 和后台守护进程跟踪你的 Shell、AI 编码和编辑器活动。</translation>
    </message>
    <message>
        <source>Opening Orvella…</source>
        <translation>正在打开 Orvella…</translation>
    </message>
    <message>
        <source>Setting Up…</source>
        <translation>正在设置…</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Install &amp; Start</source>
        <translation>安装并启动</translation>
    </message>
    <message>
        <source>Start Daemon</source>
        <translation>启动守护进程</translation>
    </message>
    <message>
        <source>The CLI is installed, but its background daemon isn&apos;t running.</source>
        <translation>CLI 已安装，但其后台守护进程未运行。</translation>
    </message>
    <message>
        <source>The Orvella CLI isn&apos;t on this computer yet.</source>
        <translation>这台电脑上还没有 Orvella CLI。</translation>
    </message>
    <message>
        <source>Waiting for approval in your browser…</source>
        <translation>正在等待你在浏览器中批准…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Already set up</source>
        <translation>已设置</translation>
    </message>
    <message>
        <source>Installed · %1</source>
        <translation>已安装 · %1</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>未安装</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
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
        <translation>运行中 · %1</translation>
    </message>
    <message>
        <source>Not running</source>
        <translation>未运行</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>尚未检查</translation>
    </message>
    <message>
        <source>Install the CLI</source>
        <translation>安装 CLI</translation>
    </message>
    <message>
        <source>Connect your account</source>
        <translation>连接你的账户</translation>
    </message>
    <message>
        <source>Track Claude Code</source>
        <translation>跟踪 Claude Code</translation>
    </message>
    <message>
        <source>Track Codex</source>
        <translation>跟踪 Codex</translation>
    </message>
    <message>
        <source>Start the daemon</source>
        <translation>启动守护进程</translation>
    </message>
</context>
<context>
    <name>SetupAssistantView</name>
    <message>
        <source>Set Up This Computer</source>
        <translation>设置本机</translation>
    </message>
    <message>
        <source>No administrator password needed</source>
        <translation>无需管理员密码</translation>
    </message>
    <message>
        <source>Finish connecting in your browser</source>
        <translation>在浏览器中完成连接</translation>
    </message>
    <message>
        <source>Open Page</source>
        <translation>打开页面</translation>
    </message>
    <message>
        <source>Copy Log</source>
        <translation>复制日志</translation>
    </message>
    <message>
        <source>Check Again (%1)</source>
        <translation>再次检查（%1）</translation>
    </message>
    <message>
        <source>Use Terminal Instead</source>
        <translation>改用终端</translation>
    </message>
    <message>
        <source>Skip for Now</source>
        <translation>暂时跳过</translation>
    </message>
    <message>
        <source>Open Orvella without the CLI. Setup is offered again next launch.</source>
        <translation>不安装 CLI，直接打开 Orvella。下次启动时会再次提供设置。</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>正在检查…</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>再次检查</translation>
    </message>
    <message>
        <source>Approve this computer on %1, then come back here.</source>
        <translation>在 %1 上批准这台电脑，然后回到这里。</translation>
    </message>
    <message>
        <source>Hide Details</source>
        <translation>隐藏详情</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>显示详情</translation>
    </message>
</context>
<context>
    <name>SetupLogConsole</name>
    <message>
        <source>Copy Log</source>
        <translation>复制日志</translation>
    </message>
</context>
<context>
    <name>SetupStepGlyph</name>
    <message>
        <source>Pending</source>
        <translation>待处理</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>进行中</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>已跳过</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>需要处理</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Open on %1</source>
        <translation>在 %1 上打开</translation>
    </message>
</context>
<context>
    <name>ShareSessionImageSheet</name>
    <message>
        <source>Share Session</source>
        <translation>分享会话</translation>
    </message>
    <message>
        <source>Share card for %1</source>
        <translation>%1 的分享卡片</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>复制图片</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>分享…</translation>
    </message>
    <message>
        <source>Writes the image to a private folder and shows it in the file manager</source>
        <translation>将图片写入私有文件夹，并在文件管理器中显示</translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Image</source>
        <translation>无法保存图片</translation>
    </message>
</context>
<context>
    <name>ShareableSessionCard</name>
    <message>
        <source>Total Cost</source>
        <translation>总费用</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>智能体</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>终端</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Started At</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>orvella.dev</source>
        <translation>orvella.dev</translation>
    </message>
    <message>
        <source>Track your AI coding journey</source>
        <translation>记录你的 AI 编程之旅</translation>
    </message>
</context>
<context>
    <name>SharedVocabulary</name>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>费用</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>暂无数据</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>更新时间</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国家/地区</translation>
    </message>
    <message>
        <source>CLI Version</source>
        <translation>CLI 版本</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>过期时间</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>Last Used</source>
        <translation>上次使用</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy Command</source>
        <translation>复制命令</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Open in New Window</source>
        <translation>在新窗口中打开</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
</context>
<context>
    <name>SharingIcons</name>
    <message>
        <source>Shares token usage</source>
        <translation>共享 Token 用量</translation>
    </message>
    <message>
        <source>Doesn&apos;t share token usage</source>
        <translation>不共享 Token 用量</translation>
    </message>
    <message>
        <source>Shares quota</source>
        <translation>共享配额</translation>
    </message>
    <message>
        <source>Doesn&apos;t share quota</source>
        <translation>不共享配额</translation>
    </message>
    <message>
        <source>Shares token usage and quota</source>
        <translation>共享 Token 用量和配额</translation>
    </message>
    <message>
        <source>Shares nothing</source>
        <translation>不共享任何内容</translation>
    </message>
</context>
<context>
    <name>SharingSettingsSheet</name>
    <message>
        <source>My Sharing Settings</source>
        <translation>我的共享设置</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Share quota</source>
        <translation>共享配额</translation>
    </message>
    <message>
        <source>Teammates see how much of your Claude 5-hour and weekly limits is left.</source>
        <translation>队友可以看到你的 Claude 5 小时限额和每周限额还剩多少。</translation>
    </message>
    <message>
        <source>Share token usage</source>
        <translation>共享 Token 用量</translation>
    </message>
    <message>
        <source>Your tokens and cost count toward the team&apos;s totals and appear on its leaderboard.</source>
        <translation>你的 Token 和费用会计入团队总计，并显示在团队排行榜上。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Sharing Settings</source>
        <translation>无法保存共享设置</translation>
    </message>
</context>
<context>
    <name>ShellAliasImportSheet</name>
    <message>
        <source>Import Shell Aliases</source>
        <translation>导入 Shell 别名</translation>
    </message>
    <message>
        <source>Commands that were already tracked aren&apos;t converted to aliases.</source>
        <translation>已被跟踪的命令不会转换为别名。</translation>
    </message>
    <message>
        <source>Set Up This Computer…</source>
        <translation>设置本机…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Reads the aliases from ~/.zshrc and ~/.config/fish/config.fish on this machine.</source>
        <translation>从这台机器上的 ~/.zshrc 和 ~/.config/fish/config.fish 读取别名。</translation>
    </message>
    <message>
        <source>Other Config Files</source>
        <translation>其他配置文件</translation>
    </message>
    <message>
        <source>Point the import at the file your shell actually loads.</source>
        <translation>将导入指向你的 Shell 实际加载的文件。</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>Replaces every imported alias instead of adding the new ones.</source>
        <translation>替换所有已导入的别名，而不是只添加新别名。</translation>
    </message>
</context>
<context>
    <name>ShellAliasInspector</name>
    <message>
        <source>Copy Definition</source>
        <translation>复制定义</translation>
    </message>
    <message>
        <source>Disable Alias…</source>
        <translation>停用别名…</translation>
    </message>
    <message>
        <source>Expands To</source>
        <translation>展开为</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>函数</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>别名</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Defined In</source>
        <translation>定义位置</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国家/地区</translation>
    </message>
    <message>
        <source>CLI Version</source>
        <translation>CLI 版本</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>更新时间</translation>
    </message>
</context>
<context>
    <name>ShellAliases</name>
    <message>
        <source>%1 · %2 active</source>
        <translation>%1 · %2 个已启用</translation>
    </message>
    <message>
        <source>Showing the newest %1 of %2</source>
        <translation>显示最新的 %1 个，共 %2 个</translation>
    </message>
    <message>
        <source>Disable “%1”?</source>
        <translation>停用“%1”？</translation>
    </message>
    <message>
        <source>1 alias</source>
        <translation>1 个别名</translation>
    </message>
    <message numerus="yes">
        <source>%n aliases</source>
        <translation>
            <numerusform>%n 个别名</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n aliases · %2 active</source>
        <translation>
            <numerusform>%1 / %n 个别名 · %2 个已启用</numerusform>
        </translation>
    </message>
    <message>
        <source>Disable 1 Alias?</source>
        <translation>停用 1 个别名？</translation>
    </message>
    <message numerus="yes">
        <source>Disable %n Aliases?</source>
        <translation>
            <numerusform>停用 %n 个别名？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShellAliasesScreen</name>
    <message>
        <source>Shell Aliases</source>
        <translation>Shell 别名</translation>
    </message>
    <message>
        <source>No Shell Aliases</source>
        <translation>暂无 Shell 别名</translation>
    </message>
    <message>
        <source>Couldn&apos;t Disable Alias</source>
        <translation>无法停用别名</translation>
    </message>
    <message>
        <source>Search Aliases</source>
        <translation>搜索别名</translation>
    </message>
    <message>
        <source>Import from CLI…</source>
        <translation>从 CLI 导入…</translation>
    </message>
    <message>
        <source>Import Aliases from the CLI</source>
        <translation>从 CLI 导入别名</translation>
    </message>
    <message>
        <source>Import the aliases from your shell configuration with the Orvella CLI.</source>
        <translation>使用 Orvella CLI 从你的 Shell 配置中导入别名。</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>没有“%1”的结果</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>请检查拼写或尝试新的搜索。</translation>
    </message>
    <message>
        <source>Select an alias to see where it&apos;s defined and when it changed.</source>
        <translation>选择一个别名，查看它的定义位置和变更时间。</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Disabled aliases are marked inactive on every host.</source>
        <translation>已停用的别名会在所有主机上标记为不活跃。</translation>
    </message>
</context>
<context>
    <name>ShellAliasesTable</name>
    <message>
        <source>Copy Definition</source>
        <translation>复制定义</translation>
    </message>
    <message>
        <source>Copy Alias Name</source>
        <translation>复制别名名称</translation>
    </message>
    <message>
        <source>Copy Expansion</source>
        <translation>复制展开内容</translation>
    </message>
    <message>
        <source>Copy Definitions</source>
        <translation>复制定义</translation>
    </message>
    <message>
        <source>Disable…</source>
        <translation>停用…</translation>
    </message>
</context>
<context>
    <name>ShellAliasesTableModel</name>
    <message>
        <source>Alias</source>
        <translation>别名</translation>
    </message>
    <message>
        <source>Expands To</source>
        <translation>展开为</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Shell</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>函数</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>switched on</comment>
        <translation>已启用</translation>
    </message>
</context>
<context>
    <name>SidebarAccountChip</name>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>免费版</translation>
    </message>
    <message>
        <source>Account, %1</source>
        <translation>账户，%1</translation>
    </message>
    <message>
        <source>View Public Profile</source>
        <translation>查看公开主页</translation>
    </message>
    <message>
        <source>Plan &amp; Billing</source>
        <translation>套餐与账单</translation>
    </message>
    <message>
        <source>Account Settings…</source>
        <translation>账户设置…</translation>
    </message>
    <message>
        <source>Sign Out…</source>
        <translation>退出登录…</translation>
    </message>
</context>
<context>
    <name>SidebarStatusRow</name>
    <message>
        <source>Setup skipped</source>
        <translation>已跳过设置</translation>
    </message>
    <message>
        <source>Finish Setup…</source>
        <translation>完成设置…</translation>
    </message>
    <message>
        <source>Daemon not running</source>
        <translation>守护进程未运行</translation>
    </message>
    <message>
        <source>Fix…</source>
        <translation>修复…</translation>
    </message>
    <message>
        <source>Open Settings › This Computer</source>
        <translation>打开“设置 › 本机”</translation>
    </message>
</context>
<context>
    <name>SidebarView</name>
    <message>
        <source>New Team…</source>
        <translation>新建团队…</translation>
    </message>
    <message>
        <source>Mark All as Read</source>
        <translation>全部标记为已读</translation>
    </message>
    <message>
        <source>Open on %1</source>
        <translation>在 %1 上打开</translation>
    </message>
</context>
<context>
    <name>SignInMethod</name>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
</context>
<context>
    <name>SignInMethodRow</name>
    <message>
        <source>Primary</source>
        <translation>主要</translation>
    </message>
    <message>
        <source>%1 · Last sign-in %2</source>
        <translation>%1 · 上次登录于 %2</translation>
    </message>
</context>
<context>
    <name>SignOutConfirmation</name>
    <message>
        <source>Sign out of Orvella?</source>
        <translation>要退出 Orvella 吗？</translation>
    </message>
    <message>
        <source>You&apos;ll need to sign in again to see your data on this computer.</source>
        <translation>退出后，需要重新登录才能在这台电脑上查看你的数据。</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>退出登录</translation>
    </message>
</context>
<context>
    <name>SignedInSettingsPane</name>
    <message>
        <source>Not Signed In</source>
        <translation>未登录</translation>
    </message>
    <message>
        <source>Sign in from the Orvella window to change these settings.</source>
        <translation>在 Orvella 窗口中登录后，即可更改这些设置。</translation>
    </message>
    <message>
        <source>Open Orvella</source>
        <translation>打开 Orvella</translation>
    </message>
</context>
<context>
    <name>SiteConfigurationPage</name>
    <message>
        <source>Site Configuration</source>
        <translation>站点配置</translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Site Configuration</source>
        <translation>无法保存站点配置</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Revert to the saved configuration</source>
        <translation>还原为已保存的配置</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save (%1)</source>
        <translation>保存（%1）</translation>
    </message>
    <message>
        <source>AI Service</source>
        <translation>AI 服务</translation>
    </message>
    <message>
        <source>AI Enabled</source>
        <translation>启用 AI</translation>
    </message>
    <message>
        <source>Turns orvella q, summaries and reports on for every user.</source>
        <translation>为所有用户开启 orvella q、摘要和报告。</translation>
    </message>
    <message>
        <source>AI Model</source>
        <translation>AI 模型</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>模型 ID</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>更新时间</translation>
    </message>
    <message>
        <source>Changes apply to the server as soon as you save. Clients pick them up on their next request.</source>
        <translation>保存后，更改会立即应用到服务器。客户端将在下次请求时获取更改。</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>正在保存…</translation>
    </message>
    <message>
        <source>All changes saved.</source>
        <translation>所有更改均已保存。</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>有未保存的更改</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>未保存的更改</translation>
    </message>
</context>
<context>
    <name>SiteConfigurationScreen</name>
    <message>
        <source>Site Configuration</source>
        <translation>站点配置</translation>
    </message>
</context>
<context>
    <name>StatusBadge</name>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>实验性</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>负责人</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>已归档</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>switched on</comment>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>switched off</comment>
        <translation>未启用</translation>
    </message>
</context>
<context>
    <name>Stores</name>
    <message>
        <source>No user information available.</source>
        <translation>没有可用的用户信息。</translation>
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
        <translation>你</translation>
    </message>
</context>
<context>
    <name>TableStatusBar</name>
    <message>
        <source>Loading more</source>
        <translation>正在加载更多</translation>
    </message>
    <message>
        <source>Load More</source>
        <translation>加载更多</translation>
    </message>
</context>
<context>
    <name>TeamDetailView</name>
    <message>
        <source>Last 30 days</source>
        <translation>最近 30 天</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>成员</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Last 30 days, shared by members</source>
        <translation>最近 30 天，成员共享的数据</translation>
    </message>
    <message>
        <source>Your role</source>
        <translation>你的角色</translation>
    </message>
    <message>
        <source>Created %1</source>
        <translation>创建于 %1</translation>
    </message>
    <message>
        <source>%1 team invitation waiting for your answer.</source>
        <translation>有 %1 个团队邀请等待你回复。</translation>
    </message>
    <message>
        <source>Review…</source>
        <translation>查看…</translation>
    </message>
    <message>
        <source>Members (%1)</source>
        <translation>成员（%1）</translation>
    </message>
    <message>
        <source>Shared Devices (%1)</source>
        <translation>共享设备（%1）</translation>
    </message>
    <message>
        <source>Ranked by tokens over the last 30 days</source>
        <translation>按最近 30 天的 Token 用量排名</translation>
    </message>
    <message>
        <source>No Shared Devices</source>
        <translation>没有共享设备</translation>
    </message>
    <message>
        <source>Members can share devices with the team from %1.</source>
        <translation>成员可以在 %1 上与团队共享设备。</translation>
    </message>
    <message numerus="yes">
        <source>%n team invitations waiting for your answer.</source>
        <translation>
            <numerusform>有 %n 个团队邀请等待你回复。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TeamDevicesTable</name>
    <message>
        <source>Copy Hostname</source>
        <translation>复制主机名</translation>
    </message>
</context>
<context>
    <name>TeamDevicesTableModel</name>
    <message>
        <source>Owner</source>
        <translation>所有者</translation>
    </message>
</context>
<context>
    <name>TeamEmptyView</name>
    <message>
        <source>No Team Yet</source>
        <translation>尚未加入团队</translation>
    </message>
    <message>
        <source>Teams let you share devices, quotas and rankings with your collaborators.</source>
        <translation>通过团队，你可以与协作者共享设备、配额和排名。</translation>
    </message>
    <message>
        <source>Create Team…</source>
        <translation>创建团队…</translation>
    </message>
    <message>
        <source>View Invitations</source>
        <translation>查看邀请</translation>
    </message>
    <message>
        <source>View Invitations (%1)</source>
        <translation>查看邀请（%1）</translation>
    </message>
</context>
<context>
    <name>TeamInvitationsButton</name>
    <message>
        <source>Invitations</source>
        <translation>邀请</translation>
    </message>
    <message numerus="yes">
        <source>%n pending invitations</source>
        <translation>
            <numerusform>%n 个待处理的邀请</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pending invitation</source>
        <translation>
            <numerusform>%n 个待处理的邀请</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TeamInviteSheet</name>
    <message>
        <source>Join Placeholder Team?</source>
        <translation>加入占位团队？</translation>
    </message>
    <message>
        <source>Invited by someone · 12 members</source>
        <translation>某人邀请 · 12 名成员</translation>
    </message>
    <message>
        <source>Team Invitation</source>
        <translation>团队邀请</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Invitation Expired</source>
        <translation>邀请已过期</translation>
    </message>
    <message>
        <source>Invitation No Longer Open</source>
        <translation>邀请已失效</translation>
    </message>
    <message>
        <source>This invitation to %1 can&apos;t be answered anymore. Ask for a new one.</source>
        <translation>无法再回复加入 %1 的这个邀请。请向对方索取新的邀请。</translation>
    </message>
    <message>
        <source>Join %1?</source>
        <translation>加入 %1？</translation>
    </message>
    <message>
        <source>Invited By</source>
        <translation>邀请人</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>成员</translation>
    </message>
    <message>
        <source>Sent To</source>
        <translation>发送至</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>过期时间</translation>
    </message>
    <message>
        <source>Couldn&apos;t Accept the Invitation</source>
        <translation>无法接受邀请</translation>
    </message>
    <message>
        <source>Couldn&apos;t Decline the Invitation</source>
        <translation>无法拒绝邀请</translation>
    </message>
</context>
<context>
    <name>TeamMembersTable</name>
    <message>
        <source>5-hour</source>
        <translation>5 小时</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>复制名称</translation>
    </message>
    <message>
        <source>Copy Names</source>
        <translation>复制名称</translation>
    </message>
</context>
<context>
    <name>TeamMembersTableModel</name>
    <message>
        <source>Rank</source>
        <translation>排名</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>成员</translation>
    </message>
    <message>
        <source>Joined</source>
        <translation>加入时间</translation>
    </message>
    <message>
        <source>5-Hour Quota</source>
        <translation>5 小时配额</translation>
    </message>
    <message>
        <source>Weekly Quota</source>
        <translation>每周配额</translation>
    </message>
    <message>
        <source>Shares</source>
        <translation>共享</translation>
    </message>
</context>
<context>
    <name>TeamSkeleton</name>
    <message>
        <source>Placeholder Team</source>
        <translation>占位团队</translation>
    </message>
    <message>
        <source>A slogan for the team</source>
        <translation>团队口号</translation>
    </message>
    <message>
        <source>Placeholder</source>
        <translation>占位内容</translation>
    </message>
    <message>
        <source>Placeholder member row with tokens and quota</source>
        <translation>包含 Token 和配额的占位成员行</translation>
    </message>
</context>
<context>
    <name>TeamSwitcher</name>
    <message>
        <source>Switch Team</source>
        <translation>切换团队</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>团队</translation>
    </message>
    <message>
        <source>Default team</source>
        <translation>默认团队</translation>
    </message>
    <message>
        <source>All Teams…</source>
        <translation>所有团队…</translation>
    </message>
    <message>
        <source>New Team…</source>
        <translation>新建团队…</translation>
    </message>
</context>
<context>
    <name>TeamView</name>
    <message>
        <source>%1 member · Last 30 days</source>
        <translation>%1 名成员 · 最近 30 天</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>团队</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Set as Default Team</source>
        <translation>设为默认团队</translation>
    </message>
    <message>
        <source>My Sharing Settings…</source>
        <translation>我的共享设置…</translation>
    </message>
    <message>
        <source>Leave Team…</source>
        <translation>退出团队…</translation>
    </message>
    <message>
        <source>Invite Member…</source>
        <translation>邀请成员…</translation>
    </message>
    <message>
        <source>Invite Member</source>
        <translation>邀请成员</translation>
    </message>
    <message>
        <source>Couldn&apos;t Set the Default Team</source>
        <translation>无法设置默认团队</translation>
    </message>
    <message>
        <source>Leave This Team?</source>
        <translation>退出此团队？</translation>
    </message>
    <message>
        <source>Leave Team</source>
        <translation>退出团队</translation>
    </message>
    <message>
        <source>You&apos;ll need a new invitation to rejoin.</source>
        <translation>退出后，需要新的邀请才能重新加入。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Leave the Team</source>
        <translation>无法退出团队</translation>
    </message>
    <message numerus="yes">
        <source>%n members · Last 30 days</source>
        <translation>
            <numerusform>%n 名成员 · 最近 30 天</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ThisMacPane</name>
    <message>
        <source>Checked %1</source>
        <translation>检查于 %1</translation>
    </message>
    <message>
        <source>Setup isn&apos;t finished</source>
        <translation>设置尚未完成</translation>
    </message>
    <message>
        <source>The daemon isn&apos;t running</source>
        <translation>守护进程未运行</translation>
    </message>
    <message>
        <source>Install the CLI to track your shell and AI coding on this computer. Run Full Setup does it all.</source>
        <translation>安装 CLI 即可在这台电脑上跟踪你的 Shell 和 AI 编码。“运行完整设置”可一次完成所有步骤。</translation>
    </message>
    <message>
        <source>Nothing is synced until it runs again. Restart it, or run the full setup.</source>
        <translation>在它重新运行之前，不会同步任何数据。请重启它，或运行完整设置。</translation>
    </message>
    <message>
        <source>Everything on this computer is set up and sending data.</source>
        <translation>这台电脑上的一切均已设置完毕，正在发送数据。</translation>
    </message>
    <message>
        <source>Orvella CLI</source>
        <translation>Orvella CLI</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>未安装</translation>
    </message>
    <message>
        <source>Installing…</source>
        <translation>正在安装…</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>正在检查…</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>已安装</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Reinstall…</source>
        <translation>重新安装…</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Reinstall the Orvella CLI?</source>
        <translation>重新安装 Orvella CLI？</translation>
    </message>
    <message>
        <source>This downloads and runs the official install script again. Your settings and history are kept.</source>
        <translation>这会重新下载并运行官方安装脚本。你的设置和历史记录将保留。</translation>
    </message>
    <message>
        <source>Reinstall</source>
        <translation>重新安装</translation>
    </message>
    <message>
        <source>Background Daemon</source>
        <translation>后台守护进程</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>运行时长</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>原因</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>套接字</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>立即检查</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>Not responding</source>
        <translation>无响应</translation>
    </message>
    <message>
        <source>Restarting…</source>
        <translation>正在重启…</translation>
    </message>
    <message>
        <source>AI Coding Tracking</source>
        <translation>AI 编码跟踪</translation>
    </message>
    <message>
        <source>Points the agent&apos;s telemetry at the daemon, which sends usage, cost and prompts to Orvella.</source>
        <translation>将智能体的遥测数据指向守护进程，由守护进程把用量、费用和提示词发送到 Orvella。</translation>
    </message>
    <message>
        <source>Sending usage to Orvella</source>
        <translation>正在向 Orvella 发送用量</translation>
    </message>
    <message>
        <source>Not set up</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Run Full Setup</source>
        <translation>运行完整设置</translation>
    </message>
    <message>
        <source>Installs what&apos;s missing, connects your account and restarts the daemon.</source>
        <translation>安装缺失的组件、连接你的账户并重启守护进程。</translation>
    </message>
    <message>
        <source>Run Full Setup…</source>
        <translation>运行完整设置…</translation>
    </message>
    <message>
        <source>Finish connecting in your browser</source>
        <translation>在浏览器中完成连接</translation>
    </message>
    <message>
        <source>Open Page</source>
        <translation>打开页面</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Logs and versions for a support request.</source>
        <translation>用于支持请求的日志和版本信息。</translation>
    </message>
    <message>
        <source>Reveal Logs</source>
        <translation>显示日志</translation>
    </message>
    <message>
        <source>Copy Diagnostics</source>
        <translation>复制诊断信息</translation>
    </message>
    <message>
        <source>Use Terminal Instead</source>
        <translation>改用终端</translation>
    </message>
    <message>
        <source>Run these in order, then click Check Now.</source>
        <translation>按顺序运行这些命令，然后点击“立即检查”。</translation>
    </message>
    <message>
        <source>Open Terminal</source>
        <translation>打开终端</translation>
    </message>
</context>
<context>
    <name>Timeline</name>
    <message>
        <source>Prompts</source>
        <translation>提示词</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>API</source>
        <translation>API</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Command source</source>
        <translation>命令来源</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>智能体</translation>
    </message>
    <message>
        <source>Truncated</source>
        <translation>已截断</translation>
    </message>
    <message>
        <source>Error type</source>
        <translation>错误类型</translation>
    </message>
    <message>
        <source>Decision source</source>
        <translation>决定来源</translation>
    </message>
    <message>
        <source>Namespace</source>
        <translation>命名空间</translation>
    </message>
    <message>
        <source>MCP server</source>
        <translation>MCP 服务器</translation>
    </message>
    <message>
        <source>Output truncated</source>
        <translation>输出已截断</translation>
    </message>
    <message>
        <source>Result size (bytes)</source>
        <translation>结果大小（字节）</translation>
    </message>
    <message>
        <source>Tool source</source>
        <translation>工具来源</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>处理结果</translation>
    </message>
    <message>
        <source>Initial duration</source>
        <translation>初始时长</translation>
    </message>
    <message>
        <source>Escalated duration</source>
        <translation>升级后时长</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>技能</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>触发方式</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>范围</translation>
    </message>
    <message>
        <source>Invocation</source>
        <translation>调用方式</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Tool uses</source>
        <translation>工具使用次数</translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>后台</translation>
    </message>
    <message>
        <source>Final model</source>
        <translation>最终模型</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Risk</source>
        <translation>风险</translation>
    </message>
    <message>
        <source>Rationale</source>
        <translation>理由</translation>
    </message>
    <message>
        <source>Time to first token</source>
        <translation>首 Token 延迟</translation>
    </message>
    <message>
        <source>Service tier</source>
        <translation>服务层级</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>端点</translation>
    </message>
    <message>
        <source>Estimated cost</source>
        <translation>预估费用</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>已中断</translation>
    </message>
    <message>
        <source>Tokens before</source>
        <translation>之前的 Token 数</translation>
    </message>
    <message>
        <source>Tokens after</source>
        <translation>之后的 Token 数</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Retried on fallback</source>
        <translation>已使用备用模型重试</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>尝试次数</translation>
    </message>
    <message>
        <source>Retry time</source>
        <translation>重试耗时</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>错误代码</translation>
    </message>
    <message>
        <source>Survey</source>
        <translation>调查</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>阶段</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>传输方式</translation>
    </message>
    <message>
        <source>From</source>
        <translation>变更前</translation>
    </message>
    <message>
        <source>To</source>
        <translation>变更后</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>钩子</translation>
    </message>
    <message>
        <source>Hook event</source>
        <translation>钩子事件</translation>
    </message>
    <message>
        <source>Hooks</source>
        <translation>钩子</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Blocking</source>
        <translation>阻塞</translation>
    </message>
    <message>
        <source>Matcher</source>
        <translation>匹配器</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>插件</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Marketplace</source>
        <translation>插件市场</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方式</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Transcripts deleted</source>
        <translation>已删除的对话记录</translation>
    </message>
    <message>
        <source>Retention (days)</source>
        <translation>保留天数</translation>
    </message>
    <message>
        <source>Skip reason</source>
        <translation>跳过原因</translation>
    </message>
    <message>
        <source>Reasoning summary</source>
        <translation>推理摘要</translation>
    </message>
    <message>
        <source>Auto-compact limit</source>
        <translation>自动压缩阈值</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步骤</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>环节</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>响应</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Session start</source>
        <translation>会话开始</translation>
    </message>
    <message>
        <source>Prompt not recorded</source>
        <translation>未记录提示词</translation>
    </message>
    <message>
        <source>1 event</source>
        <translation>1 个事件</translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n 个事件</numerusform>
        </translation>
    </message>
    <message>
        <source>1 error</source>
        <translation>1 个错误</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n 个错误</numerusform>
        </translation>
    </message>
    <message>
        <source>Denied</source>
        <translation>已拒绝</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>已中止</translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>已超时</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>决定</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>已批准</translation>
    </message>
    <message>
        <source>Settings rule</source>
        <translation>设置规则</translation>
    </message>
    <message>
        <source>Always allowed</source>
        <translation>始终允许</translation>
    </message>
    <message>
        <source>Allowed once</source>
        <translation>允许一次</translation>
    </message>
    <message>
        <source>Dismissed</source>
        <translation>已忽略</translation>
    </message>
    <message>
        <source>Rejected by user</source>
        <translation>被用户拒绝</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Automated reviewer</source>
        <translation>自动审核</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>提供商</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Event kind</source>
        <translation>事件类型</translation>
    </message>
    <message>
        <source>Status code</source>
        <translation>状态码</translation>
    </message>
    <message>
        <source>Attempt</source>
        <translation>尝试次序</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Cache Read</source>
        <translation>缓存读取</translation>
    </message>
    <message>
        <source>Cache Creation</source>
        <translation>缓存创建</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Reasoning (in output)</source>
        <translation>推理（计入输出）</translation>
    </message>
    <message>
        <source>Tool tokens</source>
        <translation>工具 Token</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>费用</translation>
    </message>
    <message>
        <source>Request ID</source>
        <translation>请求 ID</translation>
    </message>
    <message>
        <source>Call ID</source>
        <translation>调用 ID</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>推理强度</translation>
    </message>
    <message>
        <source>Query source</source>
        <translation>查询来源</translation>
    </message>
    <message>
        <source>Entrypoint</source>
        <translation>入口</translation>
    </message>
    <message>
        <source>Prompt length</source>
        <translation>提示词长度</translation>
    </message>
    <message>
        <source>Response length</source>
        <translation>响应长度</translation>
    </message>
    <message>
        <source>Approval policy</source>
        <translation>审批策略</translation>
    </message>
    <message>
        <source>Sandbox policy</source>
        <translation>沙盒策略</translation>
    </message>
    <message>
        <source>MCP servers</source>
        <translation>MCP 服务器</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Auth mode</source>
        <translation>身份验证方式</translation>
    </message>
    <message>
        <source>Context window</source>
        <translation>上下文窗口</translation>
    </message>
    <message>
        <source>Prompt text not recorded</source>
        <translation>未记录提示词文本</translation>
    </message>
    <message numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n 个字符</numerusform>
        </translation>
    </message>
    <message>
        <source>Response text not recorded</source>
        <translation>未记录响应文本</translation>
    </message>
    <message numerus="yes">
        <source>%n tool uses</source>
        <translation>
            <numerusform>使用工具 %n 次</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 tokens</source>
        <translation>
            <numerusform>%1 Token</numerusform>
        </translation>
    </message>
    <message>
        <source>First token after %1</source>
        <translation>首个 Token 用时 %1</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>请求失败</translation>
    </message>
    <message numerus="yes">
        <source>%n attempts</source>
        <translation>
            <numerusform>尝试 %n 次</numerusform>
        </translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>No result</source>
        <translation>无结果</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示词</translation>
    </message>
    <message>
        <source>System message</source>
        <translation>系统消息</translation>
    </message>
    <message>
        <source>Agent response</source>
        <translation>智能体回复</translation>
    </message>
    <message>
        <source>Tool result</source>
        <translation>工具结果</translation>
    </message>
    <message>
        <source>Tool decision</source>
        <translation>工具决定</translation>
    </message>
    <message>
        <source>Sandbox</source>
        <translation>沙盒</translation>
    </message>
    <message>
        <source>Mention</source>
        <translation>提及</translation>
    </message>
    <message>
        <source>Subagent</source>
        <translation>子智能体</translation>
    </message>
    <message>
        <source>Guardian review</source>
        <translation>守护审查</translation>
    </message>
    <message>
        <source>API request</source>
        <translation>API 请求</translation>
    </message>
    <message>
        <source>Model response</source>
        <translation>模型回复</translation>
    </message>
    <message>
        <source>WebSocket request</source>
        <translation>WebSocket 请求</translation>
    </message>
    <message>
        <source>WebSocket event</source>
        <translation>WebSocket 事件</translation>
    </message>
    <message>
        <source>WebSocket connect</source>
        <translation>WebSocket 连接</translation>
    </message>
    <message>
        <source>Turn cost</source>
        <translation>轮次费用</translation>
    </message>
    <message>
        <source>Compaction</source>
        <translation>上下文压缩</translation>
    </message>
    <message>
        <source>API error</source>
        <translation>API 错误</translation>
    </message>
    <message>
        <source>Refusal</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Retries exhausted</source>
        <translation>重试次数已用尽</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>内部错误</translation>
    </message>
    <message>
        <source>Feedback survey</source>
        <translation>反馈调查</translation>
    </message>
    <message>
        <source>Permission mode</source>
        <translation>权限模式</translation>
    </message>
    <message>
        <source>Hook started</source>
        <translation>钩子已启动</translation>
    </message>
    <message>
        <source>Hook finished</source>
        <translation>钩子已完成</translation>
    </message>
    <message>
        <source>Hook registered</source>
        <translation>钩子已注册</translation>
    </message>
    <message>
        <source>Hook plugin metrics</source>
        <translation>钩子插件指标</translation>
    </message>
    <message>
        <source>Plugin installed</source>
        <translation>插件已安装</translation>
    </message>
    <message>
        <source>Plugin loaded</source>
        <translation>插件已加载</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Retention sweep</source>
        <translation>保留期清理</translation>
    </message>
    <message>
        <source>Managed settings</source>
        <translation>托管设置</translation>
    </message>
    <message>
        <source>Conversation started</source>
        <translation>对话已开始</translation>
    </message>
    <message>
        <source>Auth recovery</source>
        <translation>认证恢复</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Plugin suggestion sent</source>
        <translation>已发送插件建议</translation>
    </message>
    <message>
        <source>Plugin suggestion</source>
        <translation>插件建议</translation>
    </message>
</context>
<context>
    <name>TimelineEventInspector</name>
    <message>
        <source>No Selection</source>
        <translation>未选择</translation>
    </message>
    <message>
        <source>Select a prompt, event or tool call to see its details.</source>
        <translation>选择一条提示词、事件或工具调用以查看详情。</translation>
    </message>
</context>
<context>
    <name>TimelineHeader</name>
    <message>
        <source>Event Categories (%1–%2)</source>
        <translation>事件类别（%1–%2）</translation>
    </message>
    <message>
        <source>Filter loaded events</source>
        <translation>筛选已加载的事件</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>显示选项</translation>
    </message>
    <message>
        <source>Show Time Offsets</source>
        <translation>显示时间偏移</translation>
    </message>
    <message>
        <source>Expand All Turns</source>
        <translation>展开所有轮次</translation>
    </message>
    <message>
        <source>Collapse All Turns</source>
        <translation>折叠所有轮次</translation>
    </message>
</context>
<context>
    <name>TimelineInspector</name>
    <message>
        <source>Session Start</source>
        <translation>会话开始</translation>
    </message>
    <message>
        <source>System Message</source>
        <translation>系统消息</translation>
    </message>
    <message>
        <source>Prompt #%1</source>
        <translation>提示词 #%1</translation>
    </message>
    <message>
        <source>1 error</source>
        <translation>1 个错误</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>决定</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>已批准</translation>
    </message>
    <message>
        <source>Denied</source>
        <translation>已拒绝</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>已中止</translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>已超时</translation>
    </message>
    <message>
        <source>Decided By</source>
        <translation>决定者</translation>
    </message>
    <message>
        <source>Sandbox</source>
        <translation>沙盒</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n 个错误</numerusform>
        </translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Tool Calls</source>
        <translation>工具调用</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>费用</translation>
    </message>
</context>
<context>
    <name>TimelineNothingVisibleView</name>
    <message>
        <source>Load More</source>
        <translation>加载更多</translation>
    </message>
    <message>
        <source>Show All Categories</source>
        <translation>显示所有类别</translation>
    </message>
    <message>
        <source>No Matching Events Loaded Yet</source>
        <translation>已加载的事件中暂无匹配项</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>没有“%1”的结果</translation>
    </message>
    <message>
        <source>No Events in These Categories</source>
        <translation>这些类别中没有事件</translation>
    </message>
    <message>
        <source>Only part of the timeline is loaded. Load more events to keep looking.</source>
        <translation>时间线仅加载了一部分。加载更多事件以继续查找。</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>请检查拼写或尝试新的搜索。</translation>
    </message>
</context>
<context>
    <name>TimelineSkeleton</name>
    <message>
        <source>Loading</source>
        <translation>正在加载</translation>
    </message>
    <message>
        <source>A one-line summary of what this event did</source>
        <translation>此事件所执行操作的一行摘要</translation>
    </message>
</context>
<context>
    <name>TimelineTableRegion</name>
    <message numerus="yes">
        <source>%L1 of %Ln events loaded</source>
        <translation>
            <numerusform>已加载 %L1 个事件（共 %Ln 个）</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event</source>
        <translation>1 个事件</translation>
    </message>
    <message numerus="yes">
        <source>%Ln events</source>
        <translation>
            <numerusform>%Ln 个事件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TokenizedSearchField</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
</context>
<context>
    <name>ToolCallInspector</name>
    <message>
        <source>Tool call</source>
        <translation>工具调用</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
</context>
<context>
    <name>TopCommandTile</name>
    <message>
        <source>Show only “%1” commands</source>
        <translation>仅显示“%1”命令</translation>
    </message>
    <message>
        <source>Filters the table by this program</source>
        <translation>按此程序筛选表格</translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>运行 1 次</translation>
    </message>
    <message>
        <source>avg %1</source>
        <translation>平均 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>运行 %n 次</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TopCommandsStrip</name>
    <message>
        <source>Top Commands · Last 7 Days</source>
        <translation>常用命令 · 最近 7 天</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>已展开</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>已折叠</translation>
    </message>
</context>
<context>
    <name>TrendText</name>
    <message>
        <source>Up %1</source>
        <translation>上升 %1</translation>
    </message>
    <message>
        <source>Down %1</source>
        <translation>下降 %1</translation>
    </message>
</context>
<context>
    <name>TurnInspector</name>
    <message>
        <source>Prompt</source>
        <translation>提示词</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>总计</translation>
    </message>
</context>
<context>
    <name>UpgradeConfirmedSheet</name>
    <message>
        <source>You&apos;re on Pro</source>
        <translation>你已升级到 Pro</translation>
    </message>
    <message>
        <source>Now unlocked</source>
        <translation>现已解锁</translation>
    </message>
    <message>
        <source>Thanks for supporting Orvella.</source>
        <translation>感谢你对 Orvella 的支持。</translation>
    </message>
    <message>
        <source>Your plan renews on %1.</source>
        <translation>你的套餐将于 %1 续订。</translation>
    </message>
</context>
<context>
    <name>VirtualInvoiceDetailScreen</name>
    <message>
        <source>Export PDF…</source>
        <translation>导出 PDF…</translation>
    </message>
    <message>
        <source>Export as PDF (%1)</source>
        <translation>导出为 PDF（%1）</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Share the Invoice PDF</source>
        <translation>分享发票 PDF</translation>
    </message>
    <message>
        <source>Copy PDF</source>
        <translation>复制 PDF</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>Virtual Invoice</source>
        <translation>虚拟发票</translation>
    </message>
    <message>
        <source>Invoice Not Found</source>
        <translation>未找到发票</translation>
    </message>
    <message>
        <source>Only the last 12 months of invoices are available.</source>
        <translation>仅提供最近 12 个月的发票。</translation>
    </message>
</context>
<context>
    <name>VirtualInvoicesScreen</name>
    <message>
        <source>Virtual Invoices</source>
        <translation>虚拟发票</translation>
    </message>
    <message>
        <source>No Invoices Yet</source>
        <translation>暂无发票</translation>
    </message>
    <message>
        <source>Invoices are generated at the end of each month from your tracked activity.</source>
        <translation>发票会在每月月底根据你被跟踪的活动生成。</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>导出 PDF…</translation>
    </message>
    <message>
        <source>Export the Selected Invoice as PDF (%1)</source>
        <translation>将所选发票导出为 PDF（%1）</translation>
    </message>
    <message>
        <source>Select a month to see its compensation and activity breakdown.</source>
        <translation>选择一个月份，查看其报酬和活动明细。</translation>
    </message>
    <message>
        <source>Open Invoice</source>
        <translation>打开发票</translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n 个月</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last %1 of %n months</source>
        <translation>
            <numerusform>最近 %1 个月，共 %n 个月</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month</source>
        <translation>
            <numerusform>%n 个月</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VirtualInvoicesStore</name>
    <message>
        <source>No user information available.</source>
        <translation>没有可用的用户信息。</translation>
    </message>
</context>
<context>
    <name>VirtualInvoicesTableModel</name>
    <message>
        <source>Period</source>
        <translation>期间</translation>
    </message>
    <message>
        <source>Work · Personal</source>
        <translation>工作 · 个人</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>个人</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>AI Coding</source>
        <translation>AI 编码</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
</context>
<context>
    <name>WebAuthError</name>
    <message>
        <source>Missing required parameter: %1</source>
        <translation>缺少必需参数：%1</translation>
    </message>
    <message>
        <source>Authentication was cancelled</source>
        <translation>身份验证已取消</translation>
    </message>
    <message>
        <source>No callback URL received</source>
        <translation>未收到回调 URL</translation>
    </message>
    <message>
        <source>Invalid callback URL format</source>
        <translation>回调 URL 格式无效</translation>
    </message>
    <message>
        <source>Invalid user ID in response</source>
        <translation>响应中的用户 ID 无效</translation>
    </message>
</context>
<context>
    <name>WebhookDeliveriesModel</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Status Code</source>
        <translation>状态码</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方法</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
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
        <translation>已验证</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Retries</source>
        <translation>重试次数</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>标头</translation>
    </message>
    <message>
        <source>Created By</source>
        <translation>创建者</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>更新时间</translation>
    </message>
    <message>
        <source>No Deliveries Yet</source>
        <translation>暂无投递记录</translation>
    </message>
    <message>
        <source>Deliveries appear here once the event happens.</source>
        <translation>事件发生后，投递记录会显示在这里。</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 deliveries</source>
        <translation>
            <numerusform>%1 / %2 次投递</numerusform>
        </translation>
    </message>
    <message>
        <source>No Delivery Selected</source>
        <translation>未选择投递记录</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>请求</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>响应</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>switched on</comment>
        <translation>已启用</translation>
    </message>
</context>
<context>
    <name>Webhooks</name>
    <message>
        <source>Pending</source>
        <translation>待处理</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 秒</translation>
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
        <translation>命令完成</translation>
    </message>
    <message>
        <source>Editor Heartbeat</source>
        <translation>编辑器心跳</translation>
    </message>
    <message>
        <source>Anthropic Usage Reset</source>
        <translation>Anthropic 用量重置</translation>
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
        <translation>详情…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>复制 URL</translation>
    </message>
    <message>
        <source>Delete Webhook…</source>
        <translation>删除 Webhook…</translation>
    </message>
</context>
<context>
    <name>WebhooksTableModel</name>
    <message>
        <source>Active</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>已验证</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Not verified</source>
        <translation>未验证</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Retries</source>
        <translation>重试次数</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>switched on</comment>
        <translation>已启用</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Expanded</source>
        <translation>已展开</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>已折叠</translation>
    </message>
    <message>
        <source>Welcome to Orvella</source>
        <translation>欢迎使用 Orvella</translation>
    </message>
    <message>
        <source>See where your time goes in the terminal, with AI agents and in your editor.</source>
        <translation>看看你的时间都花在了哪里：终端、AI 智能体和编辑器。</translation>
    </message>
    <message>
        <source>Every shell command, on every computer you use</source>
        <translation>每台电脑上的每条 Shell 命令</translation>
    </message>
    <message>
        <source>Claude Code and Codex sessions, tokens and cost</source>
        <translation>Claude Code 和 Codex 的会话、Token 与费用</translation>
    </message>
    <message>
        <source>Coding time in VS Code, JetBrains and Neovim</source>
        <translation>VS Code、JetBrains 和 Neovim 中的编码时长</translation>
    </message>
    <message>
        <source>More Sign-In Options</source>
        <translation>更多登录选项</translation>
    </message>
    <message>
        <source>Sign In with Email…</source>
        <translation>使用邮箱登录…</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>重要提示</translation>
    </message>
    <message>
        <source>If you already have a Orvella account, please bind your third-party login (Apple, Google, or GitHub) on the web first. Otherwise, signing in here will create a new account.</source>
        <translation>如果你已有 Orvella 账户，请先在网页上绑定第三方登录方式（Apple、Google 或 GitHub），否则在此登录将创建一个新账户。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>服务条款</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Waiting for your passkey…</source>
        <translation>正在等待你的通行密钥…</translation>
    </message>
    <message>
        <source>Waiting for your browser…</source>
        <translation>正在等待浏览器…</translation>
    </message>
    <message>
        <source>Choose a passkey in the window that opened.</source>
        <translation>在打开的窗口中选择一个通行密钥。</translation>
    </message>
    <message>
        <source>Finish signing in in the window that opened.</source>
        <translation>在打开的窗口中完成登录。</translation>
    </message>
    <message>
        <source>By continuing, you agree to our %1 and %2</source>
        <translation>继续即表示你同意我们的 %1 和 %2</translation>
    </message>
</context>
<context>
    <name>YesNoText</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AccountDeletionSheet</name>
    <message>
        <source>Delete Account</source>
        <translation>계정 삭제</translation>
    </message>
    <message>
        <source>All your data, including command history, coding activity and settings, will be deleted.</source>
        <translation>명령어 기록, 코딩 활동, 설정을 포함한 모든 데이터가 삭제됩니다.</translation>
    </message>
    <message>
        <source>Delete immediately</source>
        <translation>즉시 삭제</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Skip the 30-day grace period. This action cannot be undone.</source>
        <translation>30일 유예 기간을 건너뜁니다. 이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Your account is deleted after 30 days. Sign in before then to cancel.</source>
        <translation>계정은 30일 후에 삭제됩니다. 취소하려면 그 전에 로그인하세요.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Delete Account</source>
        <translation>계정을 삭제할 수 없음</translation>
    </message>
    <message>
        <source>Type %1 to confirm:</source>
        <translation>확인하려면 %1 입력:</translation>
    </message>
</context>
<context>
    <name>AccountForm</name>
    <message>
        <source>Couldn&apos;t Update Your Account</source>
        <translation>계정을 업데이트할 수 없음</translation>
    </message>
    <message>
        <source>Placeholder login</source>
        <translation>로그인 아이디 자리 표시자</translation>
    </message>
    <message>
        <source>Sign-In Methods</source>
        <translation>로그인 방법</translation>
    </message>
    <message>
        <source>Passkeys</source>
        <translation>패스키</translation>
    </message>
    <message>
        <source>My Passkey</source>
        <translation>내 패스키</translation>
    </message>
    <message>
        <source>Added Jan 1, 2026</source>
        <translation>2026년 1월 1일 추가됨</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Password is set</source>
        <translation>비밀번호 설정됨</translation>
    </message>
    <message>
        <source>Change Password…</source>
        <translation>비밀번호 변경…</translation>
    </message>
    <message>
        <source>No linked sign-in methods.</source>
        <translation>연결된 로그인 방법이 없습니다.</translation>
    </message>
    <message>
        <source>Link Another Account on %1</source>
        <translation>%1에서 다른 계정 연결</translation>
    </message>
    <message>
        <source>Added %1 · Last used %2</source>
        <translation>%1 추가 · 마지막 사용 %2</translation>
    </message>
    <message>
        <source>Added %1 · Never used</source>
        <translation>%1 추가 · 사용한 적 없음</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>이름 변경…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>삭제…</translation>
    </message>
    <message>
        <source>Passkey Actions</source>
        <translation>패스키 작업</translation>
    </message>
    <message>
        <source>Sign in with your security key instead of a password.</source>
        <translation>비밀번호 대신 보안 키로 로그인합니다.</translation>
    </message>
    <message>
        <source>Add Passkey…</source>
        <translation>패스키 추가…</translation>
    </message>
    <message>
        <source>No password set</source>
        <translation>비밀번호 미설정</translation>
    </message>
    <message>
        <source>You can sign in with your email and password</source>
        <translation>이메일과 비밀번호로 로그인할 수 있습니다</translation>
    </message>
    <message>
        <source>Add a password to sign in with your email</source>
        <translation>이메일로 로그인하려면 비밀번호를 추가하세요</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>비밀번호를 잊으셨나요?</translation>
    </message>
    <message>
        <source>Set Password…</source>
        <translation>비밀번호 설정…</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>보안</translation>
    </message>
    <message>
        <source>Security Log</source>
        <translation>보안 로그</translation>
    </message>
    <message>
        <source>Sign-ins and other security events.</source>
        <translation>로그인 및 기타 보안 이벤트입니다.</translation>
    </message>
    <message>
        <source>Sign Out…</source>
        <translation>로그아웃…</translation>
    </message>
    <message>
        <source>Signs Orvella out on this computer.</source>
        <translation>이 컴퓨터에서 Orvella를 로그아웃합니다.</translation>
    </message>
    <message>
        <source>Danger Zone</source>
        <translation>위험 구역</translation>
    </message>
    <message>
        <source>Delete Account…</source>
        <translation>계정 삭제…</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>계정 삭제</translation>
    </message>
    <message>
        <source>Permanently delete your account and all associated data.</source>
        <translation>계정과 관련된 모든 데이터를 영구적으로 삭제합니다.</translation>
    </message>
    <message>
        <source>Delete This Passkey?</source>
        <translation>이 패스키를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>You won&apos;t be able to sign in with it anymore. This can&apos;t be undone.</source>
        <translation>더 이상 이 패스키로 로그인할 수 없습니다. 이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Send a Password Reset Email?</source>
        <translation>비밀번호 재설정 이메일을 보내시겠습니까?</translation>
    </message>
    <message>
        <source>We&apos;ll send a password reset link to %1.</source>
        <translation>비밀번호 재설정 링크를 %1 주소로 보내 드립니다.</translation>
    </message>
    <message>
        <source>Send Reset Email</source>
        <translation>재설정 이메일 보내기</translation>
    </message>
    <message>
        <source>Reset Email Sent</source>
        <translation>재설정 이메일 전송됨</translation>
    </message>
    <message>
        <source>Check %1 for a link to reset your password.</source>
        <translation>%1 받은편지함에서 비밀번호 재설정 링크를 확인하세요.</translation>
    </message>
    <message>
        <source>Sign out of Orvella?</source>
        <translation>Orvella에서 로그아웃하시겠습니까?</translation>
    </message>
    <message>
        <source>You&apos;ll need to sign in again to see your data on this computer.</source>
        <translation>이 컴퓨터에서 데이터를 보려면 다시 로그인해야 합니다.</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>로그아웃</translation>
    </message>
</context>
<context>
    <name>AccountHeroCard</name>
    <message>
        <source>Member since %1</source>
        <translation>%1 가입</translation>
    </message>
    <message>
        <source>Kestrove · Pro</source>
        <translation>Kestrove · Pro</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>관리자</translation>
    </message>
    <message>
        <source>View Public Profile</source>
        <translation>공개 프로필 보기</translation>
    </message>
    <message>
        <source>Account Settings…</source>
        <translation>계정 설정…</translation>
    </message>
</context>
<context>
    <name>AccountInformation</name>
    <message>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>GitHub</source>
        <translation>GitHub</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>시간대</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>역할</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>관리자</translation>
    </message>
    <message>
        <source>Edit on %1</source>
        <translation>%1에서 편집</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>기본 정보</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
</context>
<context>
    <name>AccountPassword</name>
    <message>
        <source>Current password is incorrect</source>
        <translation>현재 비밀번호가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>비밀번호가 일치하지 않습니다</translation>
    </message>
    <message>
        <source>Password must be at least 8 characters</source>
        <translation>비밀번호는 8자 이상이어야 합니다</translation>
    </message>
    <message>
        <source>Password cannot be all the same character</source>
        <translation>비밀번호를 모두 같은 문자로 설정할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>AccountPasswordSheet</name>
    <message>
        <source>Change Password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>비밀번호 설정</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>현재 비밀번호</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>8자 이상</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>새 비밀번호</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>비밀번호 확인</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>비밀번호가 일치하지 않습니다</translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Password</source>
        <translation>비밀번호를 저장할 수 없음</translation>
    </message>
</context>
<context>
    <name>AccountScreen</name>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Sign Out…</source>
        <translation>로그아웃…</translation>
    </message>
    <message>
        <source>Manage Subscription…</source>
        <translation>구독 관리…</translation>
    </message>
    <message>
        <source>Upgrade to Pro…</source>
        <translation>Pro로 업그레이드…</translation>
    </message>
    <message>
        <source>Plan &amp; Billing</source>
        <translation>요금제 및 결제</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>요금제</translation>
    </message>
    <message>
        <source>credits available</source>
        <translation>크레딧 사용 가능</translation>
    </message>
    <message>
        <source>Top Up…</source>
        <translation>충전…</translation>
    </message>
    <message>
        <source>View AI Usage</source>
        <translation>AI 사용량 보기</translation>
    </message>
    <message>
        <source>AI Credits</source>
        <translation>AI 크레딧</translation>
    </message>
    <message>
        <source>Review sign-ins and changes to your account.</source>
        <translation>계정의 로그인 및 변경 내역을 확인합니다.</translation>
    </message>
    <message>
        <source>Sign-In Methods…</source>
        <translation>로그인 방법…</translation>
    </message>
    <message>
        <source>Security Log</source>
        <translation>보안 로그</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>보안</translation>
    </message>
    <message>
        <source>Badges</source>
        <translation>배지</translation>
    </message>
    <message>
        <source>Milestones you&apos;ve reached with Orvella, shown on your public profile.</source>
        <translation>Orvella로 달성한 기록으로, 공개 프로필에 표시됩니다.</translation>
    </message>
    <message>
        <source>View Badges</source>
        <translation>배지 보기</translation>
    </message>
</context>
<context>
    <name>AccountTeamsCard</name>
    <message>
        <source>Loading teams</source>
        <translation>팀 불러오는 중</translation>
    </message>
    <message>
        <source>You&apos;re not in a team yet.</source>
        <translation>아직 속한 팀이 없습니다.</translation>
    </message>
    <message>
        <source>Open Team</source>
        <translation>팀 열기</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>팀</translation>
    </message>
    <message numerus="yes">
        <source>%n members</source>
        <translation>
            <numerusform>멤버 %n명</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n member</source>
        <translation>
            <numerusform>멤버 %n명</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ActivityCards</name>
    <message>
        <source>Coding Time</source>
        <translation>코딩 시간</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>세션</translation>
    </message>
    <message>
        <source>Average Session</source>
        <translation>평균 세션</translation>
    </message>
    <message>
        <source>Focus Score</source>
        <translation>집중 점수</translation>
    </message>
    <message>
        <source>Peak Window</source>
        <translation>피크 시간대</translation>
    </message>
    <message>
        <source>Project Switches</source>
        <translation>프로젝트 전환</translation>
    </message>
    <message>
        <source>Heartbeats</source>
        <translation>하트비트</translation>
    </message>
    <message>
        <source>Writes</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Daily Coding Time</source>
        <translation>일별 코딩 시간</translation>
    </message>
    <message>
        <source>Editors</source>
        <translation>에디터</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Agent Tokens</source>
        <translation>에이전트 토큰</translation>
    </message>
    <message>
        <source>Agent Cost</source>
        <translation>에이전트 비용</translation>
    </message>
    <message>
        <source>Lines Added</source>
        <translation>추가된 줄</translation>
    </message>
    <message>
        <source>Lines Removed</source>
        <translation>삭제된 줄</translation>
    </message>
    <message>
        <source>Agent Tokens by Day</source>
        <translation>일별 에이전트 토큰</translation>
    </message>
    <message>
        <source>No commands in the last 7 days.</source>
        <translation>최근 7일간 명령어가 없습니다.</translation>
    </message>
    <message>
        <source>Top Commands</source>
        <translation>상위 명령어</translation>
    </message>
</context>
<context>
    <name>AdminOnlyView</name>
    <message>
        <source>Admins Only</source>
        <translation>관리자 전용</translation>
    </message>
    <message>
        <source>This page is only available to Orvella administrators.</source>
        <translation>이 페이지는 Orvella 관리자만 이용할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>AiCreditsCard</name>
    <message>
        <source>Credits</source>
        <translation>크레딧</translation>
    </message>
    <message>
        <source>This billing cycle</source>
        <translation>이번 결제 주기</translation>
    </message>
    <message>
        <source>credits available</source>
        <translation>크레딧 사용 가능</translation>
    </message>
    <message>
        <source>Monthly Credits</source>
        <translation>월간 크레딧</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>%2 중 %1 사용</translation>
    </message>
    <message>
        <source>Bonus Credits</source>
        <translation>보너스 크레딧</translation>
    </message>
    <message>
        <source>Next Reset</source>
        <translation>다음 초기화</translation>
    </message>
    <message>
        <source>Bonus credits never expire and are used after the monthly quota.</source>
        <translation>보너스 크레딧은 만료되지 않으며 월간 할당량을 모두 쓴 뒤에 사용됩니다.</translation>
    </message>
    <message>
        <source>Top Up Credits…</source>
        <translation>크레딧 충전…</translation>
    </message>
    <message>
        <source>Opens Stripe Checkout in your browser</source>
        <translation>브라우저에서 Stripe 결제 페이지를 엽니다</translation>
    </message>
</context>
<context>
    <name>AiQueryDetailScreen</name>
    <message>
        <source>AI Query</source>
        <translation>AI 질문</translation>
    </message>
    <message>
        <source>Query Not Found</source>
        <translation>질문을 찾을 수 없음</translation>
    </message>
    <message>
        <source>This entry may have been removed from your history.</source>
        <translation>이 항목은 기록에서 삭제되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>업데이트 중…</translation>
    </message>
    <message>
        <source>Copy Query</source>
        <translation>질문 복사</translation>
    </message>
    <message>
        <source>Copy Answer</source>
        <translation>답변 복사</translation>
    </message>
    <message>
        <source>Copy Call ID</source>
        <translation>호출 ID 복사</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>성공</translation>
    </message>
    <message>
        <source>%1 credits</source>
        <translation>%1 크레딧</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>프롬프트</translation>
    </message>
    <message>
        <source>Prompt was not stored for this entry.</source>
        <translation>이 항목의 프롬프트는 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>응답</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>컨텍스트</translation>
    </message>
</context>
<context>
    <name>AiQueryHistory</name>
    <message>
        <source>Response failed: %1</source>
        <translation>응답 실패: %1</translation>
    </message>
    <message>
        <source>Response was not stored for this entry.</source>
        <translation>이 항목의 응답은 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1밀리초</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1초</translation>
    </message>
</context>
<context>
    <name>AiQueryHistoryCellDelegate</name>
    <message>
        <source>Success</source>
        <translation>성공</translation>
    </message>
</context>
<context>
    <name>AiQueryHistoryEmptyView</name>
    <message>
        <source>No AI Queries Yet</source>
        <translation>아직 AI 질문 없음</translation>
    </message>
    <message>
        <source>Run `orvella q &quot;…&quot;` on any machine signed in with this account to see entries here.</source>
        <translation>이 계정으로 로그인한 머신에서 `orvella q &quot;…&quot;`를 실행하면 여기에 항목이 표시됩니다.</translation>
    </message>
    <message>
        <source>Already asked some? Check that AI query history is turned on in Preferences.</source>
        <translation>이미 질문하셨나요? 환경설정에서 AI 질문 기록이 켜져 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>Open Preferences…</source>
        <translation>환경설정 열기…</translation>
    </message>
</context>
<context>
    <name>AiQueryHistoryScreen</name>
    <message>
        <source>AI Query History</source>
        <translation>AI 질문 기록</translation>
    </message>
    <message>
        <source>No AI Queries Yet</source>
        <translation>아직 AI 질문 없음</translation>
    </message>
    <message>
        <source>Select a query to see its answer and context.</source>
        <translation>질문을 선택하면 답변과 컨텍스트가 표시됩니다.</translation>
    </message>
    <message>
        <source>Copy Queries</source>
        <translation>선택한 질문 복사</translation>
    </message>
    <message>
        <source>Open Details</source>
        <translation>세부 정보 열기</translation>
    </message>
    <message>
        <source>Copy Query</source>
        <translation>질문 복사</translation>
    </message>
    <message>
        <source>Copy Answer</source>
        <translation>답변 복사</translation>
    </message>
    <message numerus="yes">
        <source>%n queries</source>
        <translation>
            <numerusform>질문 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n queries loaded</source>
        <translation>
            <numerusform>질문 %n개 중 %1개 불러옴</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n query</source>
        <translation>
            <numerusform>질문 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AiQueryHistoryTableModel</name>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>질문</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>성공</translation>
    </message>
</context>
<context>
    <name>AiQueryInspector</name>
    <message>
        <source>Couldn&apos;t Load</source>
        <translation>불러올 수 없음</translation>
    </message>
    <message>
        <source>Query Not Found</source>
        <translation>질문을 찾을 수 없음</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>성공</translation>
    </message>
    <message>
        <source>%1 credits</source>
        <translation>%1 크레딧</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>질문</translation>
    </message>
    <message>
        <source>Copy Answer</source>
        <translation>답변 복사</translation>
    </message>
    <message>
        <source>Open Details</source>
        <translation>세부 정보 열기</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>프롬프트</translation>
    </message>
    <message>
        <source>Prompt was not stored for this entry.</source>
        <translation>이 항목의 프롬프트는 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>응답</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>컨텍스트</translation>
    </message>
</context>
<context>
    <name>AiUsage</name>
    <message>
        <source>Command Suggest</source>
        <translation>명령어 제안</translation>
    </message>
    <message>
        <source>Agent Call</source>
        <translation>에이전트 호출</translation>
    </message>
    <message>
        <source>Session Summary</source>
        <translation>세션 요약</translation>
    </message>
    <message>
        <source>The call failed.</source>
        <translation>호출에 실패했습니다.</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1초</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1밀리초</translation>
    </message>
</context>
<context>
    <name>AiUsageScreen</name>
    <message>
        <source>AI Usage &amp; Credits</source>
        <translation>AI 사용량 및 크레딧</translation>
    </message>
    <message>
        <source>Daily Credits</source>
        <translation>일별 크레딧</translation>
    </message>
</context>
<context>
    <name>AllTeamsScreen</name>
    <message>
        <source>All Teams</source>
        <translation>모든 팀</translation>
    </message>
    <message>
        <source>New Team…</source>
        <translation>새 팀…</translation>
    </message>
    <message>
        <source>New Team</source>
        <translation>새 팀</translation>
    </message>
    <message>
        <source>No Teams</source>
        <translation>팀 없음</translation>
    </message>
    <message>
        <source>Create a team to get started.</source>
        <translation>팀을 만들어 시작하세요.</translation>
    </message>
    <message>
        <source>Show Team</source>
        <translation>팀 보기</translation>
    </message>
    <message>
        <source>Set as Default Team</source>
        <translation>기본 팀으로 설정</translation>
    </message>
    <message>
        <source>Couldn&apos;t Set the Default Team</source>
        <translation>기본 팀을 설정할 수 없음</translation>
    </message>
    <message numerus="yes">
        <source>%n teams</source>
        <translation>
            <numerusform>팀 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n team</source>
        <translation>
            <numerusform>팀 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AllTeamsTableModel</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>멤버</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본</translation>
    </message>
</context>
<context>
    <name>ApiTokenRevealSheet</name>
    <message>
        <source>Copy Your New Token</source>
        <translation>새 토큰을 복사하세요</translation>
    </message>
    <message>
        <source>You won&apos;t see this token again. Store it somewhere safe, like a password manager.</source>
        <translation>이 토큰은 다시 표시되지 않습니다. 비밀번호 관리자처럼 안전한 곳에 보관하세요.</translation>
    </message>
    <message>
        <source>New API token</source>
        <translation>새 API 토큰</translation>
    </message>
</context>
<context>
    <name>ApiTokensTable</name>
    <message>
        <source>Copy Name</source>
        <translation>이름 복사</translation>
    </message>
    <message>
        <source>Revoke Token…</source>
        <translation>토큰 폐기…</translation>
    </message>
</context>
<context>
    <name>ApiTokensTableModel</name>
    <message>
        <source>Expired</source>
        <translation>만료됨</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>국가</translation>
    </message>
</context>
<context>
    <name>AppMenuBar</name>
    <message>
        <source>Prompts</source>
        <translation>프롬프트</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>API</source>
        <translation>API</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Orvella</source>
        <translation>Orvella</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>창</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Set Up This Computer…</source>
        <translation>이 컴퓨터 설정…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Quit Orvella</source>
        <translation>Orvella 종료</translation>
    </message>
    <message>
        <source>Open in New Window</source>
        <translation>새 창에서 열기</translation>
    </message>
    <message>
        <source>Open Link…</source>
        <translation>링크 열기…</translation>
    </message>
    <message>
        <source>New Team…</source>
        <translation>새 팀…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>내보내기…</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>링크 복사</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>읽음으로 표시</translation>
    </message>
    <message>
        <source>Mark All as Read</source>
        <translation>모두 읽음으로 표시</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>사이드바 보기</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>사이드바 숨기기</translation>
    </message>
    <message>
        <source>Show Inspector</source>
        <translation>인스펙터 보기</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Timeline Filters</source>
        <translation>타임라인 필터</translation>
    </message>
    <message>
        <source>Previous Period</source>
        <translation>이전 기간</translation>
    </message>
    <message>
        <source>Next Period</source>
        <translation>다음 기간</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>라이브러리</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>관리자</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>프로필 보기</translation>
    </message>
    <message>
        <source>Plan &amp; Billing</source>
        <translation>요금제 및 결제</translation>
    </message>
    <message>
        <source>Top Up Credits…</source>
        <translation>크레딧 충전…</translation>
    </message>
    <message>
        <source>Manage Subscription…</source>
        <translation>구독 관리…</translation>
    </message>
    <message>
        <source>Sign Out…</source>
        <translation>로그아웃…</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Orvella Help</source>
        <translation>Orvella 도움말</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>자주 묻는 질문</translation>
    </message>
    <message>
        <source>Report an Issue…</source>
        <translation>문제 신고…</translation>
    </message>
    <message>
        <source>Contact Support…</source>
        <translation>지원팀에 문의…</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>이용약관</translation>
    </message>
    <message>
        <source>Orvella on GitHub</source>
        <translation>GitHub의 Orvella</translation>
    </message>
    <message>
        <source>Hide Inspector</source>
        <translation>인스펙터 숨기기</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>새 창</translation>
    </message>
    <message>
        <source>%1 — Session Window</source>
        <translation>%1 — 세션 창</translation>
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
        <translation>인증</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>보안</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
</context>
<context>
    <name>AuditLogEntry</name>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>성공</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%2의 %1</translation>
    </message>
</context>
<context>
    <name>AuthProvider</name>
    <message>
        <source>Continue with GitHub</source>
        <translation>GitHub로 계속하기</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Google로 계속하기</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Apple로 계속하기</translation>
    </message>
    <message>
        <source>Continue with Email</source>
        <translation>이메일로 계속하기</translation>
    </message>
    <message>
        <source>Continue with Passkey</source>
        <translation>패스키로 계속하기</translation>
    </message>
    <message>
        <source>Continue with Password</source>
        <translation>비밀번호로 계속하기</translation>
    </message>
</context>
<context>
    <name>BadgeEmbedCard</name>
    <message>
        <source>Open Badge</source>
        <translation>배지 열기</translation>
    </message>
    <message>
        <source>Open the badge image in your browser</source>
        <translation>브라우저에서 배지 이미지를 엽니다</translation>
    </message>
    <message>
        <source>Embed a Badge</source>
        <translation>배지 삽입</translation>
    </message>
    <message>
        <source>Badge Type</source>
        <translation>배지 유형</translation>
    </message>
    <message>
        <source>Organization or Repository</source>
        <translation>조직 또는 저장소</translation>
    </message>
    <message>
        <source>Code Format</source>
        <translation>코드 형식</translation>
    </message>
    <message>
        <source>Your AI cost is hidden from others, so this badge shows tokens only.</source>
        <translation>AI 비용이 다른 사람에게 공개되지 않으므로 이 배지에는 토큰만 표시됩니다.</translation>
    </message>
    <message>
        <source>Manage Visibility</source>
        <translation>공개 범위 관리</translation>
    </message>
    <message>
        <source>The badge shows your live value.</source>
        <translation>배지에 실시간 값이 표시됩니다.</translation>
    </message>
    <message>
        <source>Set Up the GitHub App</source>
        <translation>GitHub App 설정</translation>
    </message>
    <message>
        <source>More Badges</source>
        <translation>배지 더 보기</translation>
    </message>
    <message>
        <source>No GitHub usage yet. Once the Orvella GitHub App is set up on %1, the tokens and cost of the coding sessions that open pull requests add up per organization and repository.</source>
        <translation>아직 GitHub 사용량이 없습니다. %1에서 Orvella GitHub App을 설정하면 풀 리퀘스트를 연 코딩 세션의 토큰과 비용이 조직 및 저장소별로 합산됩니다.</translation>
    </message>
</context>
<context>
    <name>Badges</name>
    <message>
        <source>Default</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>보관됨</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>실험적</translation>
    </message>
</context>
<context>
    <name>BadgesScreen</name>
    <message>
        <source>Badges</source>
        <translation>배지</translation>
    </message>
    <message>
        <source>Copy Profile Link</source>
        <translation>프로필 링크 복사</translation>
    </message>
    <message>
        <source>Your Badges</source>
        <translation>내 배지</translation>
    </message>
    <message>
        <source>Live numbers you can embed in a README or a profile.</source>
        <translation>README나 프로필에 삽입할 수 있는 실시간 수치입니다.</translation>
    </message>
    <message>
        <source>Top Command</source>
        <translation>최다 사용 명령어</translation>
    </message>
    <message>
        <source>Commands Run</source>
        <translation>실행한 명령어</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>전체 기간</translation>
    </message>
    <message>
        <source>Global Rank</source>
        <translation>전체 순위</translation>
    </message>
    <message>
        <source>Not ranked yet</source>
        <translation>아직 순위 없음</translation>
    </message>
    <message>
        <source>Ranking Pool</source>
        <translation>순위 집계 대상</translation>
    </message>
    <message>
        <source>Ranked users</source>
        <translation>순위에 오른 사용자</translation>
    </message>
    <message>
        <source>Open Ranking</source>
        <translation>랭킹 열기</translation>
    </message>
</context>
<context>
    <name>BadgesStore</name>
    <message>
        <source>No user information available.</source>
        <translation>사용자 정보가 없습니다.</translation>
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
        <translation>무료</translation>
    </message>
    <message>
        <source>Dashboards for the last 30 days and 50 AI credits a month</source>
        <translation>최근 30일 대시보드와 매월 AI 크레딧 50</translation>
    </message>
    <message>
        <source>Renews on %1</source>
        <translation>%1에 갱신</translation>
    </message>
</context>
<context>
    <name>BusyIndicator</name>
    <message>
        <source>In progress</source>
        <translation>진행 중</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>1 byte</source>
        <translation>1바이트</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n바이트</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CheckoutError</name>
    <message>
        <source>Add an email address to your Orvella account before checking out.</source>
        <translation>결제하기 전에 Orvella 계정에 이메일 주소를 추가하세요.</translation>
    </message>
    <message>
        <source>This purchase isn&apos;t available right now. Please try again later.</source>
        <translation>지금은 이 상품을 구매할 수 없습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Your session has expired. Please sign in again.</source>
        <translation>세션이 만료되었습니다. 다시 로그인하세요.</translation>
    </message>
</context>
<context>
    <name>ChipButton</name>
    <message>
        <source>selected</source>
        <translation>선택됨</translation>
    </message>
</context>
<context>
    <name>ChoiceChips</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>에이전트</translation>
    </message>
</context>
<context>
    <name>CodeBlock</name>
    <message>
        <source>1 line</source>
        <translation>1줄</translation>
    </message>
    <message>
        <source>Wrap Lines</source>
        <translation>줄 바꿈</translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n줄</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CodexUsage</name>
    <message>
        <source>%1 credits</source>
        <translation>%1 크레딧</translation>
    </message>
    <message>
        <source>Unlimited credits</source>
        <translation>무제한 크레딧</translation>
    </message>
    <message>
        <source>No extra credits</source>
        <translation>추가 크레딧 없음</translation>
    </message>
    <message>
        <source>Rate Limit</source>
        <translation>사용 한도</translation>
    </message>
    <message>
        <source>Code Review</source>
        <translation>코드 리뷰</translation>
    </message>
    <message>
        <source>%1-Day</source>
        <translation>%1일</translation>
    </message>
    <message>
        <source>%1-Hour</source>
        <translation>%1시간</translation>
    </message>
    <message>
        <source>%1-Minute</source>
        <translation>%1분</translation>
    </message>
</context>
<context>
    <name>CodingActivityScreen</name>
    <message>
        <source>Coding Activity</source>
        <translation>코딩 활동</translation>
    </message>
    <message>
        <source>No Coding Activity</source>
        <translation>코딩 활동 없음</translation>
    </message>
</context>
<context>
    <name>CodingAgentContent</name>
    <message>
        <source>Daily Tokens</source>
        <translation>일별 토큰</translation>
    </message>
    <message>
        <source>Input with cache, and output</source>
        <translation>입력(캐시 포함) 및 출력</translation>
    </message>
    <message>
        <source>Daily Cost</source>
        <translation>일별 비용</translation>
    </message>
    <message>
        <source>Dashed line: daily average</source>
        <translation>점선: 일 평균</translation>
    </message>
</context>
<context>
    <name>CodingAgentLanguages</name>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
</context>
<context>
    <name>CodingAgentLanguagesCard</name>
    <message>
        <source>Languages</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Files the agent edited</source>
        <translation>에이전트가 편집한 파일</translation>
    </message>
</context>
<context>
    <name>CodingAgentModelBars</name>
    <message>
        <source>No model usage in this range.</source>
        <translation>이 기간에는 모델 사용 내역이 없습니다.</translation>
    </message>
</context>
<context>
    <name>CodingAgentModelsCard</name>
    <message>
        <source>Models</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>No model usage in this range.</source>
        <translation>이 기간에는 모델 사용 내역이 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n models</source>
        <translation>
            <numerusform>모델 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CodingAgentModelsDonut</name>
    <message>
        <source>tokens</source>
        <translation>토큰</translation>
    </message>
</context>
<context>
    <name>CodingAgentPage</name>
    <message>
        <source>Coding Agent</source>
        <translation>코딩 에이전트</translation>
    </message>
    <message>
        <source>No coding agent data</source>
        <translation>코딩 에이전트 데이터 없음</translation>
    </message>
    <message>
        <source>Set up Claude Code or Codex tracking on this computer to see tokens, cost and models here.</source>
        <translation>이 컴퓨터에서 Claude Code 또는 Codex 추적을 설정하면 여기에 토큰, 비용, 모델이 표시됩니다.</translation>
    </message>
    <message>
        <source>Last %1 days</source>
        <translation>최근 %1일</translation>
    </message>
</context>
<context>
    <name>CodingAgentQuota</name>
    <message>
        <source>Updated %1</source>
        <translation>%1 업데이트됨</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>요금제</translation>
    </message>
</context>
<context>
    <name>CodingAgentQuotaBar</name>
    <message>
        <source>%1% left</source>
        <translation>%1% 남음</translation>
    </message>
    <message>
        <source>%1 percent left, %2</source>
        <translation>%1퍼센트 남음, %2</translation>
    </message>
    <message>
        <source>%1 percent left</source>
        <translation>%1퍼센트 남음</translation>
    </message>
</context>
<context>
    <name>CodingAgentRateLimitsCard</name>
    <message>
        <source>Rate Limits</source>
        <translation>사용 한도</translation>
    </message>
    <message>
        <source>Open Coding Agent</source>
        <translation>코딩 에이전트 열기</translation>
    </message>
</context>
<context>
    <name>CodingAgentRecentSessionsCard</name>
    <message>
        <source>Show All Sessions</source>
        <translation>모든 세션 보기</translation>
    </message>
    <message>
        <source>Recent Sessions</source>
        <translation>최근 세션</translation>
    </message>
    <message>
        <source>Loading sessions…</source>
        <translation>세션 불러오는 중…</translation>
    </message>
    <message>
        <source>No sessions yet.</source>
        <translation>아직 세션이 없습니다.</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>세션 열기</translation>
    </message>
    <message>
        <source>Copy Session ID</source>
        <translation>세션 ID 복사</translation>
    </message>
</context>
<context>
    <name>CodingAgentStore</name>
    <message>
        <source>No user information available. Please sign in again.</source>
        <translation>사용자 정보가 없습니다. 다시 로그인하세요.</translation>
    </message>
</context>
<context>
    <name>CodingAgentTotals</name>
    <message>
        <source>Input</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Cache Read</source>
        <translation>캐시 읽기</translation>
    </message>
    <message>
        <source>Cache Write</source>
        <translation>캐시 쓰기</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>%1 a day on average</source>
        <translation>하루 평균 %1</translation>
    </message>
</context>
<context>
    <name>CodingAgentTotalsCard</name>
    <message>
        <source>Lines Changed</source>
        <translation>변경된 줄</translation>
    </message>
    <message>
        <source>AI Efficiency</source>
        <translation>AI 효율</translation>
    </message>
    <message>
        <source>Total Tokens</source>
        <translation>총 토큰</translation>
    </message>
    <message>
        <source>Input, output, cache reads and cache writes</source>
        <translation>입력, 출력, 캐시 읽기, 캐시 쓰기</translation>
    </message>
    <message>
        <source>Reasoning</source>
        <translation>추론</translation>
    </message>
    <message>
        <source>Counted within output</source>
        <translation>출력에 포함됨</translation>
    </message>
    <message>
        <source>Reasoning tokens are already counted within output</source>
        <translation>추론 토큰은 이미 출력에 포함되어 있습니다</translation>
    </message>
</context>
<context>
    <name>CommandDetailContent</name>
    <message>
        <source>Execution</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>머신</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>메타데이터</translation>
    </message>
</context>
<context>
    <name>CommandDetailScreen</name>
    <message>
        <source>Command</source>
        <translation>명령어</translation>
    </message>
    <message>
        <source>Command Not Found</source>
        <translation>명령어를 찾을 수 없음</translation>
    </message>
    <message>
        <source>This command doesn&apos;t exist or was deleted.</source>
        <translation>이 명령어는 존재하지 않거나 삭제되었습니다.</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>업데이트 중…</translation>
    </message>
</context>
<context>
    <name>CommandHeader</name>
    <message>
        <source>Success</source>
        <translation>성공</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>종료 %1</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>소요 시간</translation>
    </message>
    <message>
        <source>Original (Alias)</source>
        <translation>원본(별칭)</translation>
    </message>
</context>
<context>
    <name>CommandInspector</name>
    <message>
        <source>Command</source>
        <translation>명령어</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>공개 범위</translation>
    </message>
    <message>
        <source>Open on Web</source>
        <translation>웹에서 열기</translation>
    </message>
    <message>
        <source>Open on %1</source>
        <translation>%1에서 열기</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>세부 정보 보기</translation>
    </message>
    <message>
        <source>Execution</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>머신</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>메타데이터</translation>
    </message>
</context>
<context>
    <name>CommandLocationMap</name>
    <message>
        <source>Map of %1</source>
        <translation>%1 지도</translation>
    </message>
    <message>
        <source>the command&apos;s location</source>
        <translation>명령어 실행 위치</translation>
    </message>
</context>
<context>
    <name>CommandRecords</name>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>CommandSearch</name>
    <message>
        <source>Success</source>
        <translation>성공</translation>
    </message>
    <message>
        <source>Exit 1 (error)</source>
        <translation>종료 1(오류)</translation>
    </message>
    <message>
        <source>Exit 2 (misuse)</source>
        <translation>종료 2(잘못된 사용)</translation>
    </message>
    <message>
        <source>Exit 126 (not executable)</source>
        <translation>종료 126(실행 불가)</translation>
    </message>
    <message>
        <source>Exit 127 (not found)</source>
        <translation>종료 127(찾을 수 없음)</translation>
    </message>
    <message>
        <source>Exit 130 (interrupted)</source>
        <translation>종료 130(중단됨)</translation>
    </message>
    <message>
        <source>Exit 137 (killed)</source>
        <translation>종료 137(강제 종료됨)</translation>
    </message>
    <message>
        <source>Exit 143 (terminated)</source>
        <translation>종료 143(종료됨)</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>종료 %1</translation>
    </message>
</context>
<context>
    <name>CommandVisibilityPicker</name>
    <message>
        <source>Private</source>
        <translation>비공개</translation>
    </message>
    <message>
        <source>Signed-In Users</source>
        <translation>로그인한 사용자</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>공개</translation>
    </message>
    <message>
        <source>Signed-In</source>
        <translation>로그인 사용자</translation>
    </message>
    <message>
        <source>Only you can see this command.</source>
        <translation>나만 이 명령어를 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Anyone signed in to Orvella can see this command.</source>
        <translation>Orvella에 로그인한 모든 사용자가 이 명령어를 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Anyone with the link can see this command.</source>
        <translation>링크가 있는 모든 사용자가 이 명령어를 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>공개 범위</translation>
    </message>
    <message>
        <source>Couldn&apos;t Change Visibility</source>
        <translation>공개 범위를 변경할 수 없음</translation>
    </message>
</context>
<context>
    <name>CommandsContextMenu</name>
    <message>
        <source>Filter by Program “%1”</source>
        <translation>프로그램 필터: ‘%1’</translation>
    </message>
    <message>
        <source>Filter by Host “%1”</source>
        <translation>호스트 필터: ‘%1’</translation>
    </message>
    <message>
        <source>Filter by Shell “%1”</source>
        <translation>셸 필터: ‘%1’</translation>
    </message>
    <message>
        <source>Filter by Exit Status %1</source>
        <translation>종료 상태 필터: %1</translation>
    </message>
    <message>
        <source>Copy Commands</source>
        <translation>선택한 명령어 복사</translation>
    </message>
    <message>
        <source>Copy Original</source>
        <translation>원본 복사</translation>
    </message>
    <message>
        <source>Change Visibility</source>
        <translation>공개 범위 변경</translation>
    </message>
    <message>
        <source>Open on %1</source>
        <translation>%1에서 열기</translation>
    </message>
</context>
<context>
    <name>CommandsTableModel</name>
    <message>
        <source>Succeeded</source>
        <translation>성공</translation>
    </message>
    <message>
        <source>Exit code %1</source>
        <translation>종료 코드 %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>명령어</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>소요 시간</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>셸</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>터미널</translation>
    </message>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Multiplexer</source>
        <translation>멀티플렉서</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>국가</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>세션</translation>
    </message>
</context>
<context>
    <name>CommandsView</name>
    <message>
        <source>Commands</source>
        <translation>명령어</translation>
    </message>
    <message>
        <source>Search commands</source>
        <translation>명령어 검색</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>셸</translation>
    </message>
    <message>
        <source>Exit Status</source>
        <translation>종료 상태</translation>
    </message>
    <message>
        <source>No Commands Yet</source>
        <translation>아직 명령어 없음</translation>
    </message>
    <message>
        <source>Commands show up here once the Orvella CLI starts tracking your shell.</source>
        <translation>Orvella CLI가 셸 추적을 시작하면 여기에 명령어가 표시됩니다.</translation>
    </message>
    <message>
        <source>Filtered</source>
        <translation>필터링됨</translation>
    </message>
    <message>
        <source>%1 commands · %2 loaded</source>
        <translation>명령어 %1개 · %2개 불러옴</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1개 선택됨</translation>
    </message>
    <message>
        <source>Copying %1 of %2 commands…</source>
        <translation>명령 %2개 중 %1개 복사 중…</translation>
    </message>
    <message>
        <source>Hosts</source>
        <translation>호스트</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>선택 항목 없음</translation>
    </message>
    <message>
        <source>%1 Commands Selected</source>
        <translation>명령어 %1개 선택됨</translation>
    </message>
    <message>
        <source>Select a command to see where and how it ran.</source>
        <translation>명령어를 선택하면 실행된 위치와 방식이 표시됩니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Change Visibility</source>
        <translation>공개 범위를 변경할 수 없음</translation>
    </message>
</context>
<context>
    <name>ComparePlansScreen</name>
    <message>
        <source>Compare Plans</source>
        <translation>요금제 비교</translation>
    </message>
    <message>
        <source>Simple, transparent pricing</source>
        <translation>간단하고 투명한 요금</translation>
    </message>
    <message>
        <source>Choose the plan that&apos;s right for you.</source>
        <translation>나에게 맞는 요금제를 선택하세요.</translation>
    </message>
    <message>
        <source>Billing Cycle</source>
        <translation>결제 주기</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>월간</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>연간</translation>
    </message>
    <message>
        <source>Save %1</source>
        <translation>%1 절약</translation>
    </message>
    <message>
        <source>Current Plan</source>
        <translation>현재 요금제</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>/년</translation>
    </message>
    <message>
        <source>per month</source>
        <translation>/월</translation>
    </message>
    <message>
        <source>Reference price in US dollars. The final price is shown at checkout.</source>
        <translation>미국 달러 기준 참고 가격입니다. 최종 가격은 결제 시 표시됩니다.</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>무료</translation>
    </message>
    <message>
        <source>forever</source>
        <translation>영구</translation>
    </message>
    <message>
        <source>Continue in Browser</source>
        <translation>브라우저에서 계속</translation>
    </message>
    <message>
        <source>Opens Stripe Checkout in your browser</source>
        <translation>브라우저에서 Stripe 결제 페이지를 엽니다</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>문의하기</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>1회 결제</translation>
    </message>
    <message>
        <source>WeChat Pay and Alipay are available on the web.</source>
        <translation>WeChat Pay와 Alipay는 웹에서 이용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Open %1/plans</source>
        <translation>%1/plans 열기</translation>
    </message>
    <message>
        <source>Need a custom plan for your team?</source>
        <translation>팀을 위한 맞춤 요금제가 필요하신가요?</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>문의하기</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>이용약관</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
</context>
<context>
    <name>ContributionHeatmap</name>
    <message>
        <source>Activity</source>
        <translation>활동</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>적음</translation>
    </message>
    <message>
        <source>More</source>
        <translation>많음</translation>
    </message>
    <message>
        <source>No activity</source>
        <translation>활동 없음</translation>
    </message>
</context>
<context>
    <name>CopyButton</name>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
</context>
<context>
    <name>CountryFilterCapsule</name>
    <message>
        <source>Showing devices last used in %1 %2</source>
        <translation>%1 %2에서 마지막으로 사용한 기기 표시 중</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>모두 보기</translation>
    </message>
</context>
<context>
    <name>CreateTeamSheet</name>
    <message>
        <source>New Team</source>
        <translation>새 팀</translation>
    </message>
    <message>
        <source>Create Team</source>
        <translation>팀 만들기</translation>
    </message>
    <message>
        <source>Acme Platform</source>
        <translation>Acme Platform</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>선택 사항</translation>
    </message>
    <message>
        <source>Slogan</source>
        <translation>슬로건</translation>
    </message>
    <message>
        <source>You&apos;ll lead the team and can invite members once it exists.</source>
        <translation>팀의 리더가 되며, 팀이 만들어지면 멤버를 초대할 수 있습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Create the Team</source>
        <translation>팀을 만들 수 없음</translation>
    </message>
</context>
<context>
    <name>CreditsAddedBanner</name>
    <message>
        <source>%1 bonus credits were added to your balance.</source>
        <translation>잔액에 보너스 크레딧 %1개가 추가되었습니다.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>CreditsGauge</name>
    <message>
        <source>Monthly credits are used up, so AI features now use bonus credits.</source>
        <translation>월간 크레딧을 모두 사용하여 이제 AI 기능에 보너스 크레딧이 사용됩니다.</translation>
    </message>
    <message>
        <source>Monthly credits are used up.</source>
        <translation>월간 크레딧을 모두 사용했습니다.</translation>
    </message>
    <message>
        <source>%1 credits left this cycle</source>
        <translation>이번 주기에 남은 크레딧 %1</translation>
    </message>
    <message>
        <source>%1 of %2 used</source>
        <translation>%2 중 %1 사용</translation>
    </message>
    <message>
        <source>Monthly %1 of %2 used</source>
        <translation>월간 %2 중 %1 사용</translation>
    </message>
    <message>
        <source>Bonus %1</source>
        <translation>보너스 %1</translation>
    </message>
    <message>
        <source>Monthly Credits</source>
        <translation>월간 크레딧</translation>
    </message>
    <message>
        <source>Bonus Credits</source>
        <translation>보너스 크레딧</translation>
    </message>
    <message>
        <source>Resets %1</source>
        <translation>%1 초기화</translation>
    </message>
</context>
<context>
    <name>DaemonStatusClient</name>
    <message>
        <source>up %1</source>
        <translation>가동 시간 %1</translation>
    </message>
    <message>
        <source>Daemon socket isn&apos;t owned by this user</source>
        <translation>데몬 소켓의 소유자가 현재 사용자가 아닙니다</translation>
    </message>
    <message>
        <source>Daemon socket connection timed out</source>
        <translation>데몬 소켓 연결 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>connect() failed: %1</source>
        <translation>connect() 실패: %1</translation>
    </message>
    <message>
        <source>send() failed: %1</source>
        <translation>send() 실패: %1</translation>
    </message>
    <message>
        <source>Bad response: reply too large</source>
        <translation>잘못된 응답: 응답이 너무 큽니다</translation>
    </message>
    <message>
        <source>Bad response: the value of &quot;%1&quot; isn&apos;t a string</source>
        <translation>잘못된 응답: ‘%1’ 값이 문자열이 아닙니다</translation>
    </message>
    <message>
        <source>Bad response: %1</source>
        <translation>잘못된 응답: %1</translation>
    </message>
    <message>
        <source>Bad response: the reply isn&apos;t a JSON object</source>
        <translation>잘못된 응답: 응답이 JSON 객체가 아닙니다</translation>
    </message>
    <message>
        <source>Invalid socket path</source>
        <translation>잘못된 소켓 경로</translation>
    </message>
    <message>
        <source>socket() failed: %1</source>
        <translation>socket() 실패: %1</translation>
    </message>
    <message>
        <source>Empty response from daemon</source>
        <translation>데몬의 응답이 비어 있습니다</translation>
    </message>
</context>
<context>
    <name>DailyBarChart</name>
    <message>
        <source>Total</source>
        <translation>합계</translation>
    </message>
    <message>
        <source>Avg %1</source>
        <translation>평균 %1</translation>
    </message>
    <message>
        <source>Daily Tokens</source>
        <translation>일별 토큰</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>Daily Cost</source>
        <translation>일별 비용</translation>
    </message>
    <message>
        <source>Daily Coding Time</source>
        <translation>일별 코딩 시간</translation>
    </message>
    <message>
        <source>Coding Time</source>
        <translation>코딩 시간</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>세션</translation>
    </message>
    <message>
        <source>Daily Credits</source>
        <translation>일별 크레딧</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>크레딧</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>호출</translation>
    </message>
</context>
<context>
    <name>DailySeriesDescriptor</name>
    <message>
        <source>Day</source>
        <translation>일</translation>
    </message>
</context>
<context>
    <name>DecodingError</name>
    <message>
        <source>The data couldn&apos;t be read because it isn&apos;t in the correct format.</source>
        <translation>데이터 형식이 올바르지 않아 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>DetachedTask</name>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
</context>
<context>
    <name>DetailHost</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>DeviceActivityLine</name>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
</context>
<context>
    <name>DeviceInspector</name>
    <message>
        <source>Hostname</source>
        <translation>호스트 이름</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>별칭</translation>
    </message>
    <message>
        <source>Last Use</source>
        <translation>마지막 사용</translation>
    </message>
    <message>
        <source>Last IP</source>
        <translation>마지막 IP</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>국가</translation>
    </message>
    <message>
        <source>CLI Version</source>
        <translation>CLI 버전</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>추가일</translation>
    </message>
    <message>
        <source>Copy Hostname</source>
        <translation>호스트 이름 복사</translation>
    </message>
    <message>
        <source>Delete Device…</source>
        <translation>기기 삭제…</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>태그</translation>
    </message>
</context>
<context>
    <name>Devices</name>
    <message>
        <source>%1 device</source>
        <translation>기기 %1대</translation>
    </message>
    <message>
        <source>%1 · %2 active</source>
        <translation>%1 · 활성 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n devices</source>
        <translation>
            <numerusform>기기 %n대</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DevicesScreen</name>
    <message>
        <source>Devices</source>
        <translation>기기</translation>
    </message>
    <message>
        <source>No Devices</source>
        <translation>기기 없음</translation>
    </message>
    <message>
        <source>Machines appear here once the Orvella CLI sends their first commands.</source>
        <translation>Orvella CLI가 첫 명령어를 보내면 여기에 머신이 표시됩니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Delete Device</source>
        <translation>기기를 삭제할 수 없음</translation>
    </message>
    <message>
        <source>Active means used in the last 30 days</source>
        <translation>활성: 최근 30일 이내에 사용됨</translation>
    </message>
    <message>
        <source>Select a device to see its details.</source>
        <translation>기기를 선택하면 세부 정보가 표시됩니다.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>The device is removed from Orvella. This action cannot be undone.</source>
        <translation>기기가 Orvella에서 제거됩니다. 이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>‘%1’을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete %1 Devices?</source>
        <translation>기기 %1대를 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>DevicesTable</name>
    <message>
        <source>Copy Hostname</source>
        <translation>호스트 이름 복사</translation>
    </message>
    <message>
        <source>Copy IP Address</source>
        <translation>IP 주소 복사</translation>
    </message>
    <message>
        <source>Copy Hostnames</source>
        <translation>선택한 호스트 이름 복사</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>삭제…</translation>
    </message>
</context>
<context>
    <name>DevicesTableModel</name>
    <message>
        <source>Last Use</source>
        <translation>마지막 사용</translation>
    </message>
    <message>
        <source>Last IP</source>
        <translation>마지막 IP</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>추가일</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
</context>
<context>
    <name>Dotfiles</name>
    <message>
        <source>1 app</source>
        <translation>앱 1개</translation>
    </message>
    <message numerus="yes">
        <source>%n apps</source>
        <translation>
            <numerusform>앱 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>파일 1개</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>파일 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DotfilesHeader</name>
    <message>
        <source>Dotfiles Sync</source>
        <translation>닷파일 동기화</translation>
    </message>
    <message>
        <source>The latest version of each synced file. Dotfiles sync is in beta; some features may change.</source>
        <translation>동기화된 각 파일의 최신 버전입니다. 닷파일 동기화는 베타 버전이며 일부 기능이 변경될 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>DotfilesOutlineModel</name>
    <message>
        <source>Files</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
</context>
<context>
    <name>DotfilesScreen</name>
    <message>
        <source>Dotfiles</source>
        <translation>닷파일</translation>
    </message>
    <message>
        <source>No Dotfiles Synced</source>
        <translation>동기화된 닷파일 없음</translation>
    </message>
    <message>
        <source>Push nvim, fish, git, zsh, bash and ghostty settings from a machine with the Orvella CLI.</source>
        <translation>Orvella CLI가 설치된 머신에서 nvim, fish, git, zsh, bash, ghostty 설정을 푸시하세요.</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>경로 복사</translation>
    </message>
    <message>
        <source>Copy Paths</source>
        <translation>선택한 경로 복사</translation>
    </message>
    <message>
        <source>Copy Push Command</source>
        <translation>푸시 명령어 복사</translation>
    </message>
</context>
<context>
    <name>Downloads</name>
    <message>
        <source>Last 7 Days</source>
        <translation>최근 7일</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>최근 1개월</translation>
    </message>
    <message>
        <source>Last Year</source>
        <translation>최근 1년</translation>
    </message>
    <message>
        <source>Full History</source>
        <translation>전체 기록</translation>
    </message>
    <message>
        <source>Requested</source>
        <comment>a download's state</comment>
        <translation>요청됨</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>만료됨</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>The export failed.</source>
        <translation>내보내기에 실패했습니다.</translation>
    </message>
    <message>
        <source>The service sent an export size that can&apos;t be read.</source>
        <translation>서비스에서 보낸 내보내기 크기를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The service sent an export id that can&apos;t be used to load more.</source>
        <translation>서비스에서 보낸 내보내기 ID로는 더 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>There is no Downloads folder to save the export in.</source>
        <translation>내보낸 파일을 저장할 다운로드 폴더가 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n exports loaded</source>
        <translation>
            <numerusform>내보내기 %n개 중 %1개 불러옴</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n exports</source>
        <translation>
            <numerusform>내보내기 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n export</source>
        <translation>
            <numerusform>내보내기 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadsHeader</name>
    <message>
        <source>Data Exports</source>
        <translation>데이터 내보내기</translation>
    </message>
    <message>
        <source>Archives of your history that you requested on %1. Each link works for 7 days.</source>
        <translation>%1에서 요청한 기록 아카이브입니다. 각 링크는 7일 동안 유효합니다.</translation>
    </message>
</context>
<context>
    <name>DownloadsScreen</name>
    <message>
        <source>Downloads</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>No Downloads</source>
        <translation>다운로드 없음</translation>
    </message>
    <message>
        <source>Couldn&apos;t Download Export</source>
        <translation>내보낸 파일을 다운로드할 수 없음</translation>
    </message>
    <message>
        <source>Request Export…</source>
        <translation>내보내기 요청…</translation>
    </message>
    <message>
        <source>Request an Export on %1</source>
        <translation>%1에서 내보내기 요청</translation>
    </message>
    <message>
        <source>Exports of your command history and AI prompts appear here once you request them.</source>
        <translation>명령어 기록과 AI 프롬프트 내보내기를 요청하면 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Save to the Downloads Folder</source>
        <translation>다운로드 폴더에 저장</translation>
    </message>
    <message>
        <source>Cancel This Download</source>
        <translation>이 다운로드 취소</translation>
    </message>
    <message>
        <source>Copy Job ID</source>
        <translation>작업 ID 복사</translation>
    </message>
</context>
<context>
    <name>DownloadsTableModel</name>
    <message>
        <source>Requested</source>
        <translation>요청일</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>범위</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>다운로드 중…</translation>
    </message>
</context>
<context>
    <name>EditDecisionsGrid</name>
    <message>
        <source>Edit Decisions</source>
        <translation>편집 결정</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>머리글</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>수락됨</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>거부됨</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
</context>
<context>
    <name>EmailSignInSheet</name>
    <message>
        <source>Sign In with Email</source>
        <translation>이메일로 로그인</translation>
    </message>
    <message>
        <source>Use the email and password you set on %1.</source>
        <translation>%1에서 설정한 이메일과 비밀번호를 사용하세요.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>비밀번호를 잊으셨나요?</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Couldn&apos;t Sign In</source>
        <translation>로그인할 수 없음</translation>
    </message>
</context>
<context>
    <name>EmbedBadge</name>
    <message>
        <source>%1 · all repositories</source>
        <translation>%1 · 모든 저장소</translation>
    </message>
    <message>
        <source>Total Commands</source>
        <translation>총 명령어 수</translation>
    </message>
    <message>
        <source>Most Used Command</source>
        <translation>최다 사용 명령어</translation>
    </message>
    <message>
        <source>Global Rank</source>
        <translation>전체 순위</translation>
    </message>
    <message>
        <source>AI Tokens</source>
        <translation>AI 토큰</translation>
    </message>
    <message>
        <source>AI Coding Time</source>
        <translation>AI 코딩 시간</translation>
    </message>
    <message>
        <source>Coding Activity</source>
        <translation>코딩 활동</translation>
    </message>
    <message>
        <source>GitHub AI Cost</source>
        <translation>GitHub AI 비용</translation>
    </message>
    <message>
        <source>Show total number of commands executed</source>
        <translation>실행한 명령어의 총 개수를 표시합니다</translation>
    </message>
    <message>
        <source>Display your most frequently used command</source>
        <translation>가장 자주 사용하는 명령어를 표시합니다</translation>
    </message>
    <message>
        <source>Display your ranking among all users</source>
        <translation>전체 사용자 중 내 순위를 표시합니다</translation>
    </message>
    <message>
        <source>Total AI coding tokens used</source>
        <translation>사용한 총 AI 코딩 토큰</translation>
    </message>
    <message>
        <source>Total time spent on AI coding sessions</source>
        <translation>AI 코딩 세션에 들인 총 시간</translation>
    </message>
    <message>
        <source>Total time spent coding in editors</source>
        <translation>에디터에서 코딩한 총 시간</translation>
    </message>
    <message>
        <source>AI coding tokens and cost for a GitHub organization or repository</source>
        <translation>GitHub 조직 또는 저장소의 AI 코딩 토큰 및 비용</translation>
    </message>
</context>
<context>
    <name>EmptyStateView</name>
    <message>
        <source>No Results</source>
        <translation>결과 없음</translation>
    </message>
    <message>
        <source>Signed Out</source>
        <translation>로그아웃됨</translation>
    </message>
    <message>
        <source>Nothing matches the current search and filters.</source>
        <translation>현재 검색어 및 필터와 일치하는 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Sign in from the Orvella window to see your data here.</source>
        <translation>Orvella 창에서 로그인하면 여기에 데이터가 표시됩니다.</translation>
    </message>
    <message>
        <source>Set Up This Computer…</source>
        <translation>이 컴퓨터 설정…</translation>
    </message>
    <message>
        <source>Open Docs</source>
        <translation>문서 열기</translation>
    </message>
    <message>
        <source>Reset Filters</source>
        <translation>필터 재설정</translation>
    </message>
</context>
<context>
    <name>ErrorAlert</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>ErrorBanner</name>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>ErrorMessages</name>
    <message>
        <source>You&apos;re offline. Check your internet connection and try again.</source>
        <translation>오프라인 상태입니다. 인터넷 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The request timed out. Please try again.</source>
        <translation>요청 시간이 초과되었습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the Orvella server right now. Please try again shortly.</source>
        <translation>지금은 Orvella 서버에 연결할 수 없습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The network connection dropped. Please try again.</source>
        <translation>네트워크 연결이 끊어졌습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>A secure connection to Orvella couldn&apos;t be established.</source>
        <translation>Orvella와 보안 연결을 설정할 수 없습니다.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>문제가 발생했습니다. 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>ErrorStateView</name>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Copy Error</source>
        <translation>오류 복사</translation>
    </message>
</context>
<context>
    <name>EventInspector</name>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>프롬프트</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>응답</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>출력</translation>
    </message>
</context>
<context>
    <name>ExportArchive</name>
    <message>
        <source>The archive arrived incomplete and wasn&apos;t saved.</source>
        <translation>아카이브가 불완전하게 수신되어 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>The archive is larger than an export can be and wasn&apos;t saved.</source>
        <translation>아카이브가 내보내기 허용 크기를 초과하여 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>The download timed out.</source>
        <translation>다운로드 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <source>The archive couldn&apos;t be saved: %1</source>
        <translation>아카이브를 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The Downloads folder doesn&apos;t exist and couldn&apos;t be created.</source>
        <translation>다운로드 폴더가 없으며 새로 만들 수도 없습니다.</translation>
    </message>
    <message>
        <source>The archive couldn&apos;t be saved: every file name is taken.</source>
        <translation>아카이브를 저장할 수 없습니다. 사용할 수 있는 파일 이름이 없습니다.</translation>
    </message>
    <message>
        <source>The export&apos;s job ID can&apos;t name a file.</source>
        <translation>내보내기 작업 ID를 파일 이름으로 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The archive arrived empty and wasn&apos;t saved.</source>
        <translation>아카이브가 비어 있는 상태로 수신되어 저장되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>FeatureFlagEditSheet</name>
    <message>
        <source>Edit Feature Flag</source>
        <translation>기능 플래그 편집</translation>
    </message>
    <message>
        <source>New Feature Flag</source>
        <translation>새 기능 플래그</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>키</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Global (all users)</source>
        <translation>전체(모든 사용자)</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>범위</translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Flag</source>
        <translation>플래그를 저장할 수 없음</translation>
    </message>
    <message>
        <source>Couldn&apos;t Create Flag</source>
        <translation>플래그를 만들 수 없음</translation>
    </message>
    <message>
        <source>The scope is ignored while the flag is global.</source>
        <translation>플래그가 전체에 적용되는 동안에는 범위가 무시됩니다.</translation>
    </message>
    <message>
        <source>Comma- or space-separated user IDs.</source>
        <translation>쉼표나 공백으로 구분한 사용자 ID입니다.</translation>
    </message>
</context>
<context>
    <name>FeatureFlags</name>
    <message>
        <source>Invalid user id: &quot;%1&quot;</source>
        <translation>잘못된 사용자 ID: ‘%1’</translation>
    </message>
</context>
<context>
    <name>FeatureFlagsPage</name>
    <message>
        <source>Feature Flags</source>
        <translation>기능 플래그</translation>
    </message>
    <message>
        <source>No Feature Flags</source>
        <translation>기능 플래그 없음</translation>
    </message>
    <message>
        <source>Create one with New Flag (+).</source>
        <translation>새 플래그(+)로 만드세요.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Update Feature Flag</source>
        <translation>기능 플래그를 업데이트할 수 없음</translation>
    </message>
    <message>
        <source>Show Archived</source>
        <translation>보관된 항목 보기</translation>
    </message>
    <message>
        <source>Show Archived Flags</source>
        <translation>보관된 플래그 보기</translation>
    </message>
    <message>
        <source>New Flag</source>
        <translation>새 플래그</translation>
    </message>
    <message>
        <source>Archive this flag?</source>
        <translation>이 플래그를 보관하시겠습니까?</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>보관</translation>
    </message>
    <message>
        <source>Archived flags stop applying and are hidden unless Show Archived is on.</source>
        <translation>보관된 플래그는 더 이상 적용되지 않으며, ‘보관된 항목 보기’를 켜지 않으면 숨겨집니다.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln flags</source>
        <translation>
            <numerusform>플래그 %Ln개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FeatureFlagsScreen</name>
    <message>
        <source>Feature Flags</source>
        <translation>기능 플래그</translation>
    </message>
</context>
<context>
    <name>FeatureFlagsTable</name>
    <message>
        <source>%1 enabled</source>
        <translation>%1개 사용 중</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>편집…</translation>
    </message>
    <message>
        <source>Copy Key</source>
        <translation>키 복사</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>보관 해제</translation>
    </message>
    <message>
        <source>Archive…</source>
        <translation>보관…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln flags</source>
        <translation>
            <numerusform>플래그 %Ln개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FeatureFlagsTableModel</name>
    <message>
        <source>No users</source>
        <translation>사용자 없음</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>모든 사용자</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>키</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>범위</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>보관됨</translation>
    </message>
</context>
<context>
    <name>FileDownload</name>
    <message>
        <source>The server answered with status %1.</source>
        <translation>서버 응답 상태 코드: %1.</translation>
    </message>
    <message>
        <source>The download was incomplete.</source>
        <translation>다운로드가 완료되지 않았습니다.</translation>
    </message>
    <message>
        <source>The download is too large.</source>
        <translation>다운로드 파일이 너무 큽니다.</translation>
    </message>
    <message>
        <source>The download timed out.</source>
        <translation>다운로드 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <source>The download couldn&apos;t be saved.</source>
        <translation>다운로드한 파일을 저장할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>FileManagerReveal</name>
    <message>
        <source>Reveal in File Manager</source>
        <translation>파일 관리자에서 보기</translation>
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
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>Formatters</name>
    <message>
        <source>%1 AM</source>
        <comment>hour of the day</comment>
        <translation>오전 %1시</translation>
    </message>
    <message>
        <source>%1 PM</source>
        <comment>hour of the day</comment>
        <translation>오후 %1시</translation>
    </message>
</context>
<context>
    <name>GeneralPane</name>
    <message>
        <source>Today&apos;s usage, recent sessions and the daemon status, one click away.</source>
        <translation>오늘의 사용량, 최근 세션, 데몬 상태를 클릭 한 번으로 확인하세요.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>로그인 시 열기</translation>
    </message>
    <message>
        <source>Open Login Items…</source>
        <translation>로그인 항목 열기…</translation>
    </message>
    <message>
        <source>Waiting for Approval</source>
        <translation>승인 대기 중</translation>
    </message>
    <message>
        <source>Allow Orvella in your desktop&apos;s startup applications settings.</source>
        <translation>데스크톱의 시작 프로그램 설정에서 Orvella를 허용하세요.</translation>
    </message>
    <message>
        <source>Refresh stale data when a window becomes active</source>
        <translation>창이 활성화되면 오래된 데이터 새로 고침</translation>
    </message>
    <message>
        <source>Data older than 5 minutes. Off while power saver is on.</source>
        <translation>5분이 지난 데이터가 대상입니다. 절전 모드에서는 꺼집니다.</translation>
    </message>
    <message>
        <source>Show unread count on the launcher icon</source>
        <translation>런처 아이콘에 읽지 않은 개수 표시</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>저장 공간</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>지워짐</translation>
    </message>
    <message>
        <source>Clear Cache…</source>
        <translation>캐시 지우기…</translation>
    </message>
    <message>
        <source>Cached Data</source>
        <translation>캐시된 데이터</translation>
    </message>
    <message>
        <source>Server responses and avatars saved on this computer.</source>
        <translation>이 컴퓨터에 저장된 서버 응답과 아바타입니다.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Orvella for Linux</source>
        <translation>Linux용 Orvella</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>웹사이트</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>서비스 약관</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>자주 묻는 질문</translation>
    </message>
    <message>
        <source>GitHub</source>
        <translation>GitHub</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>지원팀에 문의</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>문제 신고</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Server %1</source>
        <translation>서버 %1</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source>Couldn&apos;t Turn On Open at Login</source>
        <translation>‘로그인 시 열기’를 켤 수 없음</translation>
    </message>
    <message>
        <source>Couldn&apos;t Turn Off Open at Login</source>
        <translation>‘로그인 시 열기’를 끌 수 없음</translation>
    </message>
    <message>
        <source>Clear Cache?</source>
        <translation>캐시를 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Responses and avatars are removed and loaded again as needed. Your account data isn&apos;t affected.</source>
        <translation>응답과 아바타가 삭제되며 필요할 때 다시 불러옵니다. 계정 데이터에는 영향이 없습니다.</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>캐시 지우기</translation>
    </message>
    <message>
        <source>System Tray</source>
        <translation>시스템 트레이</translation>
    </message>
    <message>
        <source>Show Orvella in the system tray</source>
        <translation>시스템 트레이에 Orvella 표시</translation>
    </message>
</context>
<context>
    <name>GlobalBoardView</name>
    <message>
        <source>Top Commands</source>
        <translation>상위 명령어</translation>
    </message>
    <message>
        <source>Top Models</source>
        <translation>상위 모델</translation>
    </message>
    <message>
        <source>Coding Agents</source>
        <translation>코딩 에이전트</translation>
    </message>
    <message>
        <source>What Developers Ask</source>
        <translation>개발자들이 묻는 것</translation>
    </message>
    <message numerus="yes">
        <source>Last %n days, UTC</source>
        <translation>
            <numerusform>최근 %n일(UTC)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GraphQLError</name>
    <message>
        <source>No data returned from server</source>
        <translation>서버에서 반환된 데이터가 없습니다</translation>
    </message>
    <message>
        <source>GraphQL request failed</source>
        <translation>GraphQL 요청 실패</translation>
    </message>
</context>
<context>
    <name>GraphQLResponse</name>
    <message>
        <source>The server reported an error without a message.</source>
        <translation>서버가 메시지 없이 오류를 보고했습니다.</translation>
    </message>
</context>
<context>
    <name>HiddenValueText</name>
    <message>
        <source>Hidden</source>
        <translation>숨김</translation>
    </message>
    <message>
        <source>This member doesn&apos;t share it with the team</source>
        <translation>이 멤버는 팀과 공유하지 않습니다</translation>
    </message>
</context>
<context>
    <name>HourlyActivityChart</name>
    <message>
        <source>Activity by hour</source>
        <translation>시간대별 활동</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>활동</translation>
    </message>
</context>
<context>
    <name>HttpExchange</name>
    <message>
        <source>The server took too long to send the headers of its answer.</source>
        <translation>서버가 응답 헤더를 보내는 데 너무 오래 걸렸습니다.</translation>
    </message>
    <message>
        <source>The server took too long to answer.</source>
        <translation>서버 응답이 너무 오래 걸렸습니다.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is too large.</source>
        <translation>서버 응답이 너무 큽니다.</translation>
    </message>
    <message>
        <source>The headers of the server&apos;s answer are too large.</source>
        <translation>서버 응답 헤더가 너무 큽니다.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>요청 시간이 초과되었습니다.</translation>
    </message>
</context>
<context>
    <name>InsightsSkeleton</name>
    <message>
        <source>Placeholder title</source>
        <translation>자리 표시자 제목</translation>
    </message>
    <message>
        <source>Placeholder</source>
        <translation>자리 표시자</translation>
    </message>
</context>
<context>
    <name>InspectorPlaceholder</name>
    <message>
        <source>Multiple Selection</source>
        <translation>여러 항목 선택됨</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>선택 항목 없음</translation>
    </message>
</context>
<context>
    <name>InspectorToggle</name>
    <message>
        <source>Inspector</source>
        <translation>인스펙터</translation>
    </message>
    <message>
        <source>Hide Inspector</source>
        <translation>인스펙터 숨기기</translation>
    </message>
    <message>
        <source>Show Inspector</source>
        <translation>인스펙터 보기</translation>
    </message>
    <message>
        <source>Show Inspector over the Content</source>
        <translation>콘텐츠 위에 인스펙터 보기</translation>
    </message>
</context>
<context>
    <name>IntegrationsForm</name>
    <message>
        <source>Couldn&apos;t Revoke Token</source>
        <translation>토큰을 폐기할 수 없음</translation>
    </message>
    <message>
        <source>Couldn&apos;t Update Webhook</source>
        <translation>웹훅을 업데이트할 수 없음</translation>
    </message>
    <message>
        <source>API Tokens</source>
        <translation>API 토큰</translation>
    </message>
    <message>
        <source>A token lets the CLI, scripts and other tools use the Orvella API as you. Keep it secret.</source>
        <translation>토큰이 있으면 CLI, 스크립트 및 기타 도구가 사용자 대신 Orvella API를 사용할 수 있습니다. 토큰은 비밀로 유지하세요.</translation>
    </message>
    <message>
        <source>No API Tokens</source>
        <translation>API 토큰 없음</translation>
    </message>
    <message>
        <source>Create a token to use the Orvella API from scripts and other tools.</source>
        <translation>토큰을 만들어 스크립트와 기타 도구에서 Orvella API를 사용하세요.</translation>
    </message>
    <message>
        <source>New Token…</source>
        <translation>새 토큰…</translation>
    </message>
    <message>
        <source>Revoke Token…</source>
        <translation>토큰 폐기…</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>웹훅</translation>
    </message>
    <message>
        <source>Each active webhook gets a POST request with a JSON payload when its event happens.</source>
        <translation>활성화된 각 웹훅은 해당 이벤트가 발생하면 JSON 페이로드가 담긴 POST 요청을 받습니다.</translation>
    </message>
    <message>
        <source>No Webhooks</source>
        <translation>웹훅 없음</translation>
    </message>
    <message>
        <source>Add a webhook to get a POST request whenever its event happens.</source>
        <translation>웹훅을 추가하면 이벤트가 발생할 때마다 POST 요청을 받습니다.</translation>
    </message>
    <message>
        <source>Details…</source>
        <translation>세부 정보…</translation>
    </message>
    <message>
        <source>New Webhook…</source>
        <translation>새 웹훅…</translation>
    </message>
    <message>
        <source>Delete Webhook…</source>
        <translation>웹훅 삭제…</translation>
    </message>
    <message>
        <source>Revoke This Token?</source>
        <translation>이 토큰을 폐기하시겠습니까?</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>폐기</translation>
    </message>
    <message>
        <source>Anything using this token stops working right away. This can&apos;t be undone.</source>
        <translation>이 토큰을 사용하는 모든 항목이 즉시 작동을 멈춥니다. 이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Delete This Webhook?</source>
        <translation>이 웹훅을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Deliveries stop and the webhook&apos;s delivery history is removed. This can&apos;t be undone.</source>
        <translation>전송이 중단되고 웹훅의 전송 기록이 삭제됩니다. 이 작업은 되돌릴 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>InvitationRow</name>
    <message>
        <source>Invited by %1</source>
        <translation>초대한 사람: %1</translation>
    </message>
    <message>
        <source> · expires %1</source>
        <translation> · %1 만료</translation>
    </message>
    <message>
        <source>Couldn&apos;t Accept the Invitation</source>
        <translation>초대를 수락할 수 없음</translation>
    </message>
    <message>
        <source>Couldn&apos;t Decline the Invitation</source>
        <translation>초대를 거절할 수 없음</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>거절</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>수락</translation>
    </message>
</context>
<context>
    <name>InvitationsPopover</name>
    <message>
        <source>Team Invitations</source>
        <translation>팀 초대</translation>
    </message>
    <message>
        <source>Show All…</source>
        <translation>모두 보기…</translation>
    </message>
    <message>
        <source>No pending invitations.</source>
        <translation>대기 중인 초대가 없습니다.</translation>
    </message>
</context>
<context>
    <name>InvitationsSheet</name>
    <message>
        <source>Team Invitations</source>
        <translation>팀 초대</translation>
    </message>
    <message>
        <source>No Pending Invitations</source>
        <translation>대기 중인 초대 없음</translation>
    </message>
    <message>
        <source>When someone invites you to a team, it shows up here.</source>
        <translation>누군가 팀에 초대하면 여기에 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>InviteMemberSheet</name>
    <message>
        <source>Invite to %1</source>
        <translation>%1에 초대</translation>
    </message>
    <message>
        <source>Send Invitation</source>
        <translation>초대 보내기</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>They&apos;ll get an email with a link to join. Invitations expire after a while.</source>
        <translation>참여 링크가 담긴 이메일이 발송됩니다. 초대는 일정 시간이 지나면 만료됩니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Send the Invitation</source>
        <translation>초대를 보낼 수 없음</translation>
    </message>
</context>
<context>
    <name>InvoicePDFExporter</name>
    <message>
        <source>Couldn&apos;t Export PDF</source>
        <translation>PDF를 내보낼 수 없음</translation>
    </message>
    <message>
        <source>The invoice couldn&apos;t be rendered as a PDF.</source>
        <translation>청구서를 PDF로 렌더링할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>InvoicePaper</name>
    <message>
        <source>Compensation</source>
        <translation>보상</translation>
    </message>
    <message>
        <source>Activity Ratios</source>
        <translation>활동 비율</translation>
    </message>
    <message>
        <source>Activity Breakdown</source>
        <translation>활동 내역</translation>
    </message>
    <message>
        <source>Career Information</source>
        <translation>경력 정보</translation>
    </message>
    <message>
        <source>Personal Value</source>
        <translation>개인 가치</translation>
    </message>
    <message>
        <source>A virtual invoice estimates the value of the work Orvella tracked this month. It is not a bill.</source>
        <translation>가상 청구서는 이번 달 Orvella가 추적한 작업의 가치를 추정한 것입니다. 실제 청구서가 아닙니다.</translation>
    </message>
    <message>
        <source>Virtual Invoice</source>
        <translation>가상 청구서</translation>
    </message>
    <message>
        <source>Invoice #%1</source>
        <translation>청구서 #%1</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>항목</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>금액</translation>
    </message>
    <message>
        <source>Work compensation (monthly)</source>
        <translation>업무 보상(월)</translation>
    </message>
    <message>
        <source>Personal compensation</source>
        <translation>개인 보상</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>합계</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>활동</translation>
    </message>
    <message>
        <source>Work Time</source>
        <translation>업무 시간</translation>
    </message>
    <message>
        <source>Personal Time</source>
        <translation>개인 시간</translation>
    </message>
    <message>
        <source>%1 / month</source>
        <translation>%1 / 월</translation>
    </message>
    <message>
        <source>Personal Share</source>
        <translation>개인 비중</translation>
    </message>
</context>
<context>
    <name>InvoiceSavePrompt</name>
    <message>
        <source>Export PDF</source>
        <translation>PDF 내보내기</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF 문서 (*.pdf)</translation>
    </message>
</context>
<context>
    <name>InvoiceViews</name>
    <message>
        <source>Invoice %1</source>
        <translation>청구서 %1</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>명령어</translation>
    </message>
    <message>
        <source>AI Coding</source>
        <translation>AI 코딩</translation>
    </message>
    <message>
        <source>Manual Coding</source>
        <translation>직접 코딩</translation>
    </message>
    <message>
        <source>Open Invoice</source>
        <translation>청구서 열기</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>업무</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>개인</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>합계</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF 내보내기…</translation>
    </message>
    <message>
        <source>Compensation</source>
        <translation>보상</translation>
    </message>
    <message>
        <source>Activity Ratios</source>
        <translation>활동 비율</translation>
    </message>
    <message>
        <source>Activity Breakdown</source>
        <translation>활동 내역</translation>
    </message>
    <message>
        <source>Personal Share</source>
        <translation>개인 비중</translation>
    </message>
    <message>
        <source>Work Time</source>
        <translation>업무 시간</translation>
    </message>
    <message>
        <source>Personal Time</source>
        <translation>개인 시간</translation>
    </message>
    <message>
        <source>Personal Value</source>
        <translation>개인 가치</translation>
    </message>
</context>
<context>
    <name>KeychainError</name>
    <message>
        <source>Failed to encode data</source>
        <translation>데이터를 인코딩하지 못했습니다</translation>
    </message>
    <message>
        <source>The keyring stayed locked.</source>
        <translation>키링이 잠긴 상태로 남아 있습니다.</translation>
    </message>
    <message>
        <source>The keyring can no longer be reached.</source>
        <translation>더 이상 키링에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>The keyring refused to save your sign-in.</source>
        <translation>키링이 로그인 정보 저장을 거부했습니다.</translation>
    </message>
</context>
<context>
    <name>KeychainNoticeAlert</name>
    <message>
        <source>To keep it, turn on KDE Wallet in System Settings, then sign in again.</source>
        <translation>유지하려면 시스템 설정에서 KDE Wallet을 켠 다음 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>To keep it, open Passwords and Keys and create a default keyring, then sign in again.</source>
        <translation>유지하려면 &quot;암호 및 키&quot;를 열어 기본 키링을 만든 다음 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>To keep it, install and start a keyring such as GNOME Keyring or KDE Wallet, then sign in again.</source>
        <translation>유지하려면 GNOME Keyring이나 KDE Wallet 같은 키링을 설치하고 실행한 다음 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>The keyring could not be cleared.</source>
        <translation>키링을 비울 수 없습니다.</translation>
    </message>
    <message>
        <source>Your sign-in is still stored in the keyring, but it will not be used. Orvella removes it the next time it starts.</source>
        <translation>로그인 정보가 아직 키링에 저장되어 있지만 사용되지 않습니다. 다음에 Orvella를 시작할 때 삭제됩니다.</translation>
    </message>
    <message>
        <source>Your sign-in can&apos;t be saved: no keyring is available</source>
        <translation>로그인 정보를 저장할 수 없습니다: 사용할 수 있는 키링이 없습니다</translation>
    </message>
    <message>
        <source>You stay signed in until you quit Orvella.</source>
        <translation>Orvella를 종료할 때까지 로그인 상태가 유지됩니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Your sign-in can&apos;t be saved: the keyring was not created</source>
        <translation>로그인 정보를 저장할 수 없습니다: 키링이 만들어지지 않았습니다</translation>
    </message>
    <message>
        <source>To create the keyring, sign out and sign in again, then choose a password for the new keyring when you are asked.</source>
        <translation>키링을 만들려면 로그아웃한 다음 다시 로그인하고, 요청이 표시되면 새 키링의 비밀번호를 정하세요.</translation>
    </message>
</context>
<context>
    <name>LaunchingView</name>
    <message>
        <source>The keyring has not answered. It may be asking for your password in another window.</source>
        <translation>키링이 응답하지 않습니다. 다른 창에서 암호를 묻고 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>Waiting for the keyring…</source>
        <translation>키링을 기다리는 중…</translation>
    </message>
    <message>
        <source>Continue Signed Out</source>
        <translation>로그인하지 않고 계속</translation>
    </message>
</context>
<context>
    <name>LinkFailureAlert</name>
    <message>
        <source>No browser could open the page on %1. Copy the link to open it yourself.</source>
        <translation>%1 페이지를 열 수 있는 브라우저가 없습니다. 링크를 복사해 직접 여세요.</translation>
    </message>
    <message>
        <source>No mail application could open a message to %1. Copy the link to write it yourself.</source>
        <translation>%1에게 보낼 메일을 열 수 있는 메일 앱이 없습니다. 링크를 복사해 직접 작성하세요.</translation>
    </message>
    <message>
        <source>No application could open the %1 link. Copy the link to open it yourself.</source>
        <translation>%1 링크를 열 수 있는 앱이 없습니다. 링크를 복사해 직접 여세요.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Open Link</source>
        <translation>링크를 열 수 없음</translation>
    </message>
    <message>
        <source>Couldn&apos;t Show File</source>
        <translation>파일을 표시할 수 없음</translation>
    </message>
    <message>
        <source>No file manager could show “%1”. It is saved in %2.</source>
        <translation>‘%1’을(를) 표시할 수 있는 파일 관리자가 없습니다. 파일은 %2에 저장되어 있습니다.</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>경로 복사</translation>
    </message>
</context>
<context>
    <name>LoadStateView</name>
    <message>
        <source>Couldn&apos;t Load</source>
        <translation>불러올 수 없음</translation>
    </message>
</context>
<context>
    <name>LocalSetup</name>
    <message>
        <source>The installer stopped with exit code %1.</source>
        <translation>설치 프로그램이 중지되었습니다(종료 코드 %1).</translation>
    </message>
    <message>
        <source>Something went wrong: %1</source>
        <translation>문제가 발생했습니다: %1</translation>
    </message>
    <message>
        <source>The installer finished, but the orvella command wasn&apos;t found.</source>
        <translation>설치 프로그램은 완료되었지만 orvella 명령어를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The orvella command isn&apos;t installed on this computer.</source>
        <translation>이 컴퓨터에 orvella 명령어가 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The CLI isn&apos;t connected to your account yet.</source>
        <translation>CLI가 아직 계정에 연결되지 않았습니다.</translation>
    </message>
    <message>
        <source>The integration didn&apos;t install. The log has the details.</source>
        <translation>통합을 설치하지 못했습니다. 자세한 내용은 로그를 확인하세요.</translation>
    </message>
    <message>
        <source>The daemon didn&apos;t respond. Its log is in ~/.orvella/logs.</source>
        <translation>데몬이 응답하지 않았습니다. 로그는 ~/.orvella/logs에 있습니다.</translation>
    </message>
    <message>
        <source>This step took too long and was stopped.</source>
        <translation>이 단계가 너무 오래 걸려 중지되었습니다.</translation>
    </message>
    <message>
        <source>Install the Orvella CLI</source>
        <translation>Orvella CLI 설치</translation>
    </message>
    <message>
        <source>Connect your account</source>
        <translation>계정 연결</translation>
    </message>
    <message>
        <source>Turn on AI coding tracking</source>
        <translation>AI 코딩 추적 켜기</translation>
    </message>
    <message>
        <source>Start the background daemon</source>
        <translation>백그라운드 데몬 시작</translation>
    </message>
</context>
<context>
    <name>LocalSetupService</name>
    <message>
        <source>The installer couldn&apos;t be saved.</source>
        <translation>설치 프로그램을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The installer download was incomplete.</source>
        <translation>설치 프로그램 다운로드가 완료되지 않았습니다.</translation>
    </message>
    <message>
        <source>The installer couldn&apos;t be downloaded (%1).</source>
        <translation>설치 프로그램을 다운로드할 수 없습니다(%1).</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>The installer is larger than an installer can be.</source>
        <translation>설치 프로그램이 허용된 크기를 초과합니다.</translation>
    </message>
</context>
<context>
    <name>LoginItem</name>
    <message>
        <source>The autostart folder could not be created.</source>
        <translation>자동 시작 폴더를 만들 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>MacSidebarItem</name>
    <message>
        <source>Overview</source>
        <translation>개요</translation>
    </message>
    <message>
        <source>Coding Agent</source>
        <translation>코딩 에이전트</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>세션</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>프로젝트</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>프롬프트</translation>
    </message>
    <message>
        <source>Coding Activity</source>
        <translation>코딩 활동</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>명령어</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>리포트</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>랭킹</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>팀</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>AI Usage &amp; Credits</source>
        <translation>AI 사용량 및 크레딧</translation>
    </message>
    <message>
        <source>AI Query History</source>
        <translation>AI 질문 기록</translation>
    </message>
    <message>
        <source>Shell Aliases</source>
        <translation>셸 별칭</translation>
    </message>
    <message>
        <source>Dotfiles</source>
        <translation>닷파일</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>기기</translation>
    </message>
    <message>
        <source>Badges</source>
        <translation>배지</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Virtual Invoices</source>
        <translation>가상 청구서</translation>
    </message>
    <message>
        <source>Site Configuration</source>
        <translation>사이트 구성</translation>
    </message>
    <message>
        <source>Feature Flags</source>
        <translation>기능 플래그</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
</context>
<context>
    <name>MacSidebarSection</name>
    <message>
        <source>Coding Agent</source>
        <translation>코딩 에이전트</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>활동</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>커뮤니티</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>라이브러리</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>관리자</translation>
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
        <translation>Orvella에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>Set Up This Computer</source>
        <translation>이 컴퓨터 설정</translation>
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
        <translation>%1 열기</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>ManualCommandsPopover</name>
    <message>
        <source>Set Up in Terminal</source>
        <translation>터미널에서 설정</translation>
    </message>
    <message>
        <source>Run these commands in order. Orvella checks again when you come back.</source>
        <translation>다음 명령어를 순서대로 실행하세요. 돌아오면 Orvella가 다시 확인합니다.</translation>
    </message>
    <message>
        <source>Open Terminal</source>
        <translation>터미널 열기</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>Succeeded</source>
        <translation>성공</translation>
    </message>
    <message>
        <source>Exited with status %1</source>
        <translation>종료 상태 %1</translation>
    </message>
    <message>
        <source>Not updated yet</source>
        <translation>아직 업데이트되지 않음</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>모두 보기</translation>
    </message>
</context>
<context>
    <name>MenuBarCommandsCard</name>
    <message>
        <source>Recent Commands</source>
        <translation>최근 명령어</translation>
    </message>
    <message>
        <source>No commands yet</source>
        <translation>아직 명령어 없음</translation>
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
        <translation>Orvella 창에서 로그인하면 여기에 에이전트 할당량과 세션이 표시됩니다.</translation>
    </message>
    <message>
        <source>Open Orvella</source>
        <translation>Orvella 열기</translation>
    </message>
    <message>
        <source>Quit Orvella</source>
        <translation>Orvella 종료</translation>
    </message>
</context>
<context>
    <name>MenuBarDaemonCard</name>
    <message>
        <source>This Computer</source>
        <translation>이 컴퓨터</translation>
    </message>
    <message>
        <source>Running · </source>
        <translation>실행 중 · </translation>
    </message>
    <message>
        <source>Running · %1</source>
        <translation>실행 중 · %1</translation>
    </message>
    <message>
        <source>Not responding</source>
        <translation>응답 없음</translation>
    </message>
    <message>
        <source>Fix…</source>
        <translation>해결…</translation>
    </message>
    <message>
        <source>Checking the daemon…</source>
        <translation>데몬 확인 중…</translation>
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
        <translation>Orvella 열기</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Quit Orvella</source>
        <translation>Orvella 종료</translation>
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
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Open Orvella</source>
        <translation>Orvella 열기</translation>
    </message>
</context>
<context>
    <name>MenuBarQuotaCard</name>
    <message>
        <source>Agent Quota</source>
        <translation>에이전트 할당량</translation>
    </message>
    <message>
        <source>Run Claude Code or Codex with Orvella to see limits.</source>
        <translation>Orvella와 함께 Claude Code 또는 Codex를 실행하면 한도가 표시됩니다.</translation>
    </message>
    <message>
        <source>Resets in %1</source>
        <translation>%1 후 초기화</translation>
    </message>
    <message>
        <source>%1% left</source>
        <translation>%1% 남음</translation>
    </message>
</context>
<context>
    <name>MenuBarSessionsCard</name>
    <message>
        <source>Recent Sessions</source>
        <translation>최근 세션</translation>
    </message>
    <message>
        <source>No coding agent sessions yet</source>
        <translation>아직 코딩 에이전트 세션 없음</translation>
    </message>
    <message>
        <source>Open in Orvella (Alt-click opens a new window)</source>
        <translation>Orvella에서 열기(Alt+클릭하면 새 창에서 열림)</translation>
    </message>
    <message>
        <source>Copy Session ID</source>
        <translation>세션 ID 복사</translation>
    </message>
</context>
<context>
    <name>MenuBarTodayCard</name>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
</context>
<context>
    <name>MessageWidget</name>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>Your session has expired. Please sign in again.</source>
        <translation>세션이 만료되었습니다. 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>Server error (%1)</source>
        <translation>서버 오류(%1)</translation>
    </message>
    <message>
        <source>Failed to decode server response.</source>
        <translation>서버 응답을 디코딩하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to decode server response: %1</source>
        <translation>서버 응답을 디코딩하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Network unavailable. Please check your connection.</source>
        <translation>네트워크를 사용할 수 없습니다. 연결 상태를 확인하세요.</translation>
    </message>
    <message>
        <source>No data received from server.</source>
        <translation>서버에서 받은 데이터가 없습니다.</translation>
    </message>
</context>
<context>
    <name>NewApiTokenSheet</name>
    <message>
        <source>New API Token</source>
        <translation>새 API 토큰</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>CI server</source>
        <translation>CI 서버</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>선택 사항</translation>
    </message>
    <message>
        <source>Give the token a name that says where it&apos;s used.</source>
        <translation>토큰이 사용되는 곳을 알 수 있는 이름을 지정하세요.</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1년</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n일</numerusform>
        </translation>
    </message>
    <message>
        <source>Expires In</source>
        <translation>만료 기간</translation>
    </message>
    <message>
        <source>Keep tokens secret: never share one or commit it to source control.</source>
        <translation>토큰은 비밀로 유지하세요. 다른 사람과 공유하거나 소스 저장소에 커밋하지 마세요.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Create Token</source>
        <translation>토큰을 만들 수 없음</translation>
    </message>
</context>
<context>
    <name>NewWebhookSheet</name>
    <message>
        <source>New Webhook</source>
        <translation>새 웹훅</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Deploy notifier</source>
        <translation>배포 알림</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>선택 사항</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Command Finished</source>
        <translation>명령어 완료</translation>
    </message>
    <message>
        <source>Editor Heartbeat</source>
        <translation>에디터 하트비트</translation>
    </message>
    <message>
        <source>Anthropic Usage Reset</source>
        <translation>Anthropic 사용량 초기화</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Delivery</source>
        <translation>전송</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>제한 시간</translation>
    </message>
    <message>
        <source>Retries</source>
        <translation>재시도</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>헤더</translation>
    </message>
    <message>
        <source>Enter an http or https URL.</source>
        <translation>http 또는 https URL을 입력하세요.</translation>
    </message>
    <message>
        <source>Orvella sends a POST request with a JSON payload to this URL when the event happens.</source>
        <translation>이벤트가 발생하면 Orvella가 이 URL로 JSON 페이로드가 담긴 POST 요청을 보냅니다.</translation>
    </message>
    <message>
        <source>One `Name: Value` header per line, e.g. `Authorization: Bearer …`.</source>
        <translation>한 줄에 헤더 하나씩 `Name: Value` 형식으로 입력합니다(예: `Authorization: Bearer …`).</translation>
    </message>
    <message>
        <source>Couldn&apos;t Create Webhook</source>
        <translation>웹훅을 만들 수 없음</translation>
    </message>
    <message>
        <source>Each header needs a name, a colon and a value: %1</source>
        <translation>각 헤더에는 이름, 콜론, 값이 있어야 합니다: %1</translation>
    </message>
</context>
<context>
    <name>NotificationReadingPane</name>
    <message>
        <source>No Notification Selected</source>
        <translation>선택한 알림 없음</translation>
    </message>
    <message>
        <source>Select a notification to read it.</source>
        <translation>읽을 알림을 선택하세요.</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>읽음으로 표시</translation>
    </message>
    <message>
        <source>Mark as Read (%1)</source>
        <translation>읽음으로 표시(%1)</translation>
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
        <translation>더 불러오는 중…</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>성공</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>세부 정보 보기</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
    <message>
        <source>Loading more</source>
        <translation>더 불러오는 중</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>읽지 않음</translation>
    </message>
    <message>
        <source>Not Muted</source>
        <translation>음소거 안 함</translation>
    </message>
    <message>
        <source>Until End of Today</source>
        <translation>오늘까지</translation>
    </message>
    <message>
        <source>Until End of This Month</source>
        <translation>이번 달 말까지</translation>
    </message>
    <message>
        <source>Permanently</source>
        <translation>영구적으로</translation>
    </message>
    <message>
        <source>7-Day</source>
        <translation>7일</translation>
    </message>
    <message>
        <source>5-Hour</source>
        <translation>5시간</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <comment>alert state</comment>
        <translation>예약됨</translation>
    </message>
    <message>
        <source>Pending</source>
        <comment>alert state</comment>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>alert state</comment>
        <translation>활성</translation>
    </message>
    <message>
        <source>Retrying</source>
        <comment>alert state</comment>
        <translation>재시도 중</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>alert state</comment>
        <translation>완료됨</translation>
    </message>
    <message>
        <source>Archived</source>
        <comment>alert state</comment>
        <translation>보관됨</translation>
    </message>
</context>
<context>
    <name>NotificationsContent</name>
    <message>
        <source>No Matching Notifications</source>
        <translation>일치하는 알림 없음</translation>
    </message>
    <message>
        <source>Nothing matches the current filter.</source>
        <translation>현재 필터와 일치하는 항목이 없습니다.</translation>
    </message>
    <message>
        <source>No Notifications</source>
        <translation>알림 없음</translation>
    </message>
    <message>
        <source>Reports and account news will appear here.</source>
        <translation>리포트와 계정 소식이 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Couldn&apos;t Mark as Read</source>
        <translation>읽음으로 표시할 수 없음</translation>
    </message>
    <message>
        <source>Mark All as Read</source>
        <translation>모두 읽음으로 표시</translation>
    </message>
    <message>
        <source>Mark All as Read (%1)</source>
        <translation>모두 읽음으로 표시(%1)</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>읽지 않음</translation>
    </message>
    <message>
        <source>Filter by Type</source>
        <translation>유형별 필터</translation>
    </message>
    <message>
        <source>All Types</source>
        <translation>모든 유형</translation>
    </message>
    <message numerus="yes">
        <source>%n unread</source>
        <translation>
            <numerusform>읽지 않음 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>읽음으로 표시</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
</context>
<context>
    <name>NotificationsForm</name>
    <message>
        <source>Email Notifications</source>
        <translation>이메일 알림</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>No Preferences</source>
        <translation>설정 없음</translation>
    </message>
    <message>
        <source>AI Coding Agent Quota Threshold</source>
        <translation>AI 코딩 에이전트 할당량 임계값</translation>
    </message>
    <message>
        <source>AI Quota Alerts</source>
        <translation>AI 할당량 알림</translation>
    </message>
    <message>
        <source>Get notified when your Anthropic API usage reaches the configured threshold.</source>
        <translation>Anthropic API 사용량이 설정한 임계값에 도달하면 알림을 받습니다.</translation>
    </message>
    <message>
        <source>Paired iPhones</source>
        <translation>연결된 iPhone</translation>
    </message>
    <message>
        <source>Push notifications are delivered to your iPhone and iPad.</source>
        <translation>푸시 알림이 iPhone과 iPad로 전송됩니다.</translation>
    </message>
    <message>
        <source>No Paired iPhones</source>
        <translation>연결된 iPhone 없음</translation>
    </message>
    <message>
        <source>Sign in to the Orvella iPhone app to get push notifications.</source>
        <translation>푸시 알림을 받으려면 Orvella iPhone 앱에 로그인하세요.</translation>
    </message>
    <message>
        <source>Scheduled Alerts</source>
        <translation>예약된 알림</translation>
    </message>
    <message>
        <source>A push notification when a Claude Code usage limit resets.</source>
        <translation>Claude Code 사용 한도가 초기화되면 푸시 알림을 보냅니다.</translation>
    </message>
    <message>
        <source>No scheduled alerts. They&apos;re added when Claude Code nears a usage limit.</source>
        <translation>예약된 알림이 없습니다. Claude Code가 사용 한도에 가까워지면 추가됩니다.</translation>
    </message>
    <message>
        <source>Cancel Alert…</source>
        <translation>알림 취소…</translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Notification Settings</source>
        <translation>알림 설정을 저장할 수 없음</translation>
    </message>
    <message>
        <source>Couldn&apos;t Update Notifications</source>
        <translation>알림을 업데이트할 수 없음</translation>
    </message>
    <message>
        <source>Cancel This Alert?</source>
        <translation>이 알림을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Cancel Alert</source>
        <translation>알림 취소</translation>
    </message>
    <message>
        <source>You won&apos;t get a notification when this usage limit resets.</source>
        <translation>이 사용 한도가 초기화되어도 알림을 받지 않습니다.</translation>
    </message>
</context>
<context>
    <name>NotificationsScreen</name>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
</context>
<context>
    <name>OpenLinkSheet</name>
    <message>
        <source>Open Link</source>
        <translation>링크 열기</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>링크</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Orvella can&apos;t open this link. Paste a %1 or orvella:// link.</source>
        <translation>Orvella에서 열 수 없는 링크입니다. %1 또는 orvella:// 링크를 붙여넣으세요.</translation>
    </message>
    <message>
        <source>Paste a link to a session, command, report, profile or settings page.</source>
        <translation>세션, 명령어, 리포트, 프로필 또는 설정 페이지 링크를 붙여넣으세요.</translation>
    </message>
</context>
<context>
    <name>OverviewScreen</name>
    <message>
        <source>Overview</source>
        <translation>개요</translation>
    </message>
    <message>
        <source>No Activity Yet</source>
        <translation>아직 활동 없음</translation>
    </message>
    <message>
        <source>Coding Time</source>
        <translation>코딩 시간</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>세션</translation>
    </message>
    <message>
        <source>Agent Coding Time</source>
        <translation>에이전트 코딩 시간</translation>
    </message>
    <message>
        <source>Active Days</source>
        <translation>활동일</translation>
    </message>
    <message>
        <source>Current Streak</source>
        <translation>현재 연속 기록</translation>
    </message>
    <message>
        <source>Longest Streak</source>
        <translation>최장 연속 기록</translation>
    </message>
    <message>
        <source>Most Productive Hour</source>
        <translation>가장 생산적인 시간</translation>
    </message>
    <message>
        <source>Most Productive Day</source>
        <translation>가장 생산적인 날</translation>
    </message>
</context>
<context>
    <name>OverviewStore</name>
    <message>
        <source>No user information available.</source>
        <translation>사용자 정보가 없습니다.</translation>
    </message>
</context>
<context>
    <name>PairedPhonesModel</name>
    <message>
        <source>Unknown Device</source>
        <translation>알 수 없는 기기</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>플랫폼</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>앱 버전</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>푸시</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>음소거됨</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Muted Until</source>
        <translation>음소거 종료</translation>
    </message>
    <message>
        <source>Muted until %1</source>
        <translation>%1까지 음소거</translation>
    </message>
    <message>
        <source>Last Seen</source>
        <translation>마지막 접속</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>PairedPhonesTable</name>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>음소거 해제</translation>
    </message>
</context>
<context>
    <name>PasskeyError</name>
    <message>
        <source>Passkey operation failed: %1</source>
        <translation>패스키 작업 실패: %1</translation>
    </message>
    <message>
        <source>Server error: %1</source>
        <translation>서버 오류: %1</translation>
    </message>
    <message>
        <source>Passkey operation was cancelled</source>
        <translation>패스키 작업이 취소되었습니다</translation>
    </message>
    <message>
        <source>Invalid response from server</source>
        <translation>서버 응답이 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Passkeys are not supported on this device</source>
        <translation>이 기기에서는 패스키를 지원하지 않습니다</translation>
    </message>
</context>
<context>
    <name>PasskeyRenameSheet</name>
    <message>
        <source>Rename Passkey</source>
        <translation>패스키 이름 변경</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <source>Couldn&apos;t Rename Passkey</source>
        <translation>패스키 이름을 변경할 수 없음</translation>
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
        <translation>보안 키 PIN</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Add a Passkey</source>
        <translation>패스키 추가</translation>
    </message>
    <message>
        <source>Sign In with a Passkey</source>
        <translation>패스키로 로그인</translation>
    </message>
    <message>
        <source>Looking for your security key…</source>
        <translation>보안 키를 찾는 중…</translation>
    </message>
    <message>
        <source>Insert your security key. It must be a FIDO2 key.</source>
        <translation>보안 키를 연결하세요. FIDO2 키여야 합니다.</translation>
    </message>
    <message>
        <source>Touch your security key</source>
        <translation>보안 키를 터치하세요</translation>
    </message>
    <message>
        <source>Enter your security key&apos;s PIN.</source>
        <translation>보안 키의 PIN을 입력하세요.</translation>
    </message>
    <message>
        <source>Wrong PIN. Attempts left: %1.</source>
        <translation>PIN이 틀렸습니다. 남은 시도 횟수: %1.</translation>
    </message>
    <message>
        <source>Wrong PIN. Try again.</source>
        <translation>PIN이 틀렸습니다. 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>Passkeys</name>
    <message>
        <source>My Passkey</source>
        <translation>내 패스키</translation>
    </message>
</context>
<context>
    <name>PasswordAuthError</name>
    <message>
        <source>Invalid email or password</source>
        <translation>이메일 또는 비밀번호가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Too many login attempts. Please try again later.</source>
        <translation>로그인 시도 횟수가 너무 많습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>문제가 발생했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Server error (%1)</source>
        <translation>서버 오류(%1)</translation>
    </message>
</context>
<context>
    <name>PasswordStrengthRow</name>
    <message>
        <source>Too short</source>
        <translation>너무 짧음</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>약함</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>강함</translation>
    </message>
</context>
<context>
    <name>PeriodNavigator</name>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>이번 주</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>이번 달</translation>
    </message>
    <message>
        <source>Previous Week</source>
        <translation>지난주</translation>
    </message>
    <message>
        <source>Previous Month</source>
        <translation>지난달</translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation>다음 주</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>다음 달</translation>
    </message>
</context>
<context>
    <name>PlanBillingScreen</name>
    <message>
        <source>Plan &amp; Billing</source>
        <translation>요금제 및 결제</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>지금 확인</translation>
    </message>
    <message>
        <source>Waiting for payment confirmation…</source>
        <translation>결제 확인 대기 중…</translation>
    </message>
    <message>
        <source>Finish checking out in your browser. Orvella checks again when you come back.</source>
        <translation>브라우저에서 결제를 완료하세요. 돌아오면 Orvella가 다시 확인합니다.</translation>
    </message>
    <message>
        <source>Current Plan</source>
        <translation>현재 요금제</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>요금제</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>무료</translation>
    </message>
    <message>
        <source>Renews or Ends On</source>
        <translation>갱신일 또는 종료일</translation>
    </message>
    <message>
        <source>Included in %1</source>
        <translation>%1에 포함</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>크레딧</translation>
    </message>
    <message>
        <source>Next Reset</source>
        <translation>다음 초기화</translation>
    </message>
    <message>
        <source>View AI Usage</source>
        <translation>AI 사용량 보기</translation>
    </message>
    <message>
        <source>AI Usage</source>
        <translation>AI 사용량</translation>
    </message>
    <message>
        <source>Monthly credits refresh each billing cycle. Bonus credits roll over and are used only after the monthly quota runs out.</source>
        <translation>월간 크레딧은 결제 주기마다 새로 충전됩니다. 보너스 크레딧은 이월되며 월간 할당량을 모두 쓴 뒤에만 사용됩니다.</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>관리</translation>
    </message>
    <message>
        <source>Add Email…</source>
        <translation>이메일 추가…</translation>
    </message>
    <message>
        <source>Add an email to purchase</source>
        <translation>구매하려면 이메일을 추가하세요</translation>
    </message>
    <message>
        <source>Stripe needs an email address on your account for receipts.</source>
        <translation>Stripe에서 영수증을 보내려면 계정에 이메일 주소가 필요합니다.</translation>
    </message>
    <message>
        <source>Manage Subscription…</source>
        <translation>구독 관리…</translation>
    </message>
    <message>
        <source>Subscription</source>
        <translation>구독</translation>
    </message>
    <message>
        <source>Change or cancel your plan on %1.</source>
        <translation>%1에서 요금제를 변경하거나 해지하세요.</translation>
    </message>
    <message>
        <source>Upgrade to Pro…</source>
        <translation>Pro로 업그레이드…</translation>
    </message>
    <message>
        <source>Upgrade to Pro</source>
        <translation>Pro로 업그레이드</translation>
    </message>
    <message>
        <source>Full history, AI reports and 800 AI credits a month.</source>
        <translation>전체 기록, AI 리포트, 매월 AI 크레딧 800.</translation>
    </message>
    <message>
        <source>Stripe Customer Portal…</source>
        <translation>Stripe 고객 포털…</translation>
    </message>
    <message>
        <source>Payment Methods and Invoices</source>
        <translation>결제 수단 및 청구서</translation>
    </message>
    <message>
        <source>For subscriptions bought on %1.</source>
        <translation>%1에서 구매한 구독에 해당합니다.</translation>
    </message>
    <message>
        <source>Compare Plans</source>
        <translation>요금제 비교</translation>
    </message>
    <message>
        <source>Top Up Credits…</source>
        <translation>크레딧 충전…</translation>
    </message>
    <message>
        <source>AI Credit Pack</source>
        <translation>AI 크레딧 팩</translation>
    </message>
    <message>
        <source>%1 credits for $%2 (reference price).</source>
        <translation>%1 크레딧, $%2(참고 가격).</translation>
    </message>
    <message>
        <source>Purchases are completed on %1 in your browser. Orvella updates when you come back.</source>
        <translation>구매는 브라우저의 %1에서 완료됩니다. 돌아오면 Orvella가 업데이트됩니다.</translation>
    </message>
    <message>
        <source>Subscribed on iPhone? Manage it in the Settings app on that iPhone.</source>
        <translation>iPhone에서 구독하셨나요? 해당 iPhone의 설정 앱에서 관리하세요.</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>subscription in force</comment>
        <translation>활성</translation>
    </message>
</context>
<context>
    <name>PlanCardView</name>
    <message>
        <source>Recommended</source>
        <translation>추천</translation>
    </message>
</context>
<context>
    <name>PlanCatalogue</name>
    <message>
        <source>Unlimited recording: shell, Claude Code, Codex and editors</source>
        <translation>무제한 기록: 셸, Claude Code, Codex, 에디터</translation>
    </message>
    <message>
        <source>Dashboards for the last 30 days</source>
        <translation>최근 30일 대시보드</translation>
    </message>
    <message>
        <source>Session &amp; Prompt Inspector (last 7 days)</source>
        <translation>세션 &amp; 프롬프트 인스펙터(최근 7일)</translation>
    </message>
    <message>
        <source>Weekly stats email</source>
        <translation>주간 통계 이메일</translation>
    </message>
    <message>
        <source>Badges, ranking and public profile</source>
        <translation>배지, 랭킹, 공개 프로필</translation>
    </message>
    <message>
        <source>Teams of up to 3 members</source>
        <translation>최대 3명 팀</translation>
    </message>
    <message>
        <source>MCP server within the free window</source>
        <translation>MCP 서버(무료 조회 기간 내)</translation>
    </message>
    <message>
        <source>50 AI credits per month</source>
        <translation>매월 AI 크레딧 50</translation>
    </message>
    <message>
        <source>Email support</source>
        <translation>이메일 지원</translation>
    </message>
    <message>
        <source>Everything in Free</source>
        <translation>무료 요금제의 모든 기능</translation>
    </message>
    <message>
        <source>Full history and all-time stats on web, iOS, MCP and the API</source>
        <translation>웹, iOS, MCP, API에서 전체 기록 및 전체 기간 통계</translation>
    </message>
    <message>
        <source>Unlimited Session &amp; Prompt Inspector with search</source>
        <translation>세션 &amp; 프롬프트 인스펙터 무제한 및 검색</translation>
    </message>
    <message>
        <source>Monthly AI reports, persona and yearly Wrapped</source>
        <translation>월간 AI 리포트, 페르소나, 연간 Wrapped</translation>
    </message>
    <message>
        <source>Usage-reset push, widget and menu-bar alerts</source>
        <translation>사용량 초기화 푸시, 위젯 및 메뉴 막대 알림</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>웹훅</translation>
    </message>
    <message>
        <source>Data export and download</source>
        <translation>데이터 내보내기 및 다운로드</translation>
    </message>
    <message>
        <source>Virtual invoices</source>
        <translation>가상 청구서</translation>
    </message>
    <message>
        <source>Dotfile sync</source>
        <translation>닷파일 동기화</translation>
    </message>
    <message>
        <source>Shell alias management</source>
        <translation>셸 별칭 관리</translation>
    </message>
    <message>
        <source>Coding agent</source>
        <translation>코딩 에이전트</translation>
    </message>
    <message>
        <source>800 AI credits per month (≈ $9.60 value) and credit packs</source>
        <translation>매월 AI 크레딧 800(≈ $9.60 상당) 및 크레딧 팩</translation>
    </message>
    <message>
        <source>Priority support</source>
        <translation>우선 지원</translation>
    </message>
    <message>
        <source>Early access to new features</source>
        <translation>새 기능 먼저 사용하기</translation>
    </message>
    <message>
        <source>Everything in Pro plan</source>
        <translation>Pro 요금제의 모든 기능</translation>
    </message>
    <message>
        <source>Full company ownership</source>
        <translation>회사 전체 소유권</translation>
    </message>
    <message>
        <source>CEO title (business cards included)</source>
        <translation>CEO 직함(명함 포함)</translation>
    </message>
    <message>
        <source>Rename the product to whatever you want</source>
        <translation>제품 이름을 원하는 대로 변경</translation>
    </message>
    <message>
        <source>Key to the office (if we ever get one)</source>
        <translation>사무실 열쇠(사무실이 생긴다면)</translation>
    </message>
    <message>
        <source>Unlimited coffee meetings with the founder</source>
        <translation>창업자와 커피 미팅 무제한</translation>
    </message>
    <message>
        <source>Access to the legendary source code</source>
        <translation>전설의 소스 코드 열람</translation>
    </message>
    <message>
        <source>Support until the heat death of the universe</source>
        <translation>우주가 열적 죽음을 맞을 때까지 지원</translation>
    </message>
    <message>
        <source>Dedicated Slack channel (just you and us)</source>
        <translation>전용 Slack 채널(당신과 우리만)</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>무료</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>인수</translation>
    </message>
    <message>
        <source>Record everything for free, with dashboards for the last 30 days</source>
        <translation>모든 활동을 무료로 기록하고 최근 30일 대시보드 제공</translation>
    </message>
    <message>
        <source>Full history, insights, alerts and automation</source>
        <translation>전체 기록, 인사이트, 알림, 자동화</translation>
    </message>
    <message>
        <source>Why subscribe when you can own the whole company?</source>
        <translation>회사를 통째로 가질 수 있는데 왜 구독하나요?</translation>
    </message>
</context>
<context>
    <name>PreferencesForm</name>
    <message>
        <source>Couldn&apos;t Save Preferences</source>
        <translation>환경설정을 저장할 수 없음</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>라이트</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>다크</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>시간 형식</translation>
    </message>
    <message>
        <source>12-hour</source>
        <translation>12시간제</translation>
    </message>
    <message>
        <source>24-hour</source>
        <translation>24시간제</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Language also changes this app. Theme, time format and page size apply on %1.</source>
        <translation>언어를 바꾸면 이 앱에도 적용됩니다. 테마, 시간 형식, 페이지 크기는 %1에 적용됩니다.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Items Per Page</source>
        <translation>페이지당 항목 수</translation>
    </message>
    <message>
        <source>Profile Visibility</source>
        <translation>프로필 공개 범위</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>공개</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>보호됨</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>비공개</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>개인정보 보호</translation>
    </message>
    <message>
        <source>Who can see your public profile and badges</source>
        <translation>공개 프로필과 배지를 볼 수 있는 사람</translation>
    </message>
    <message>
        <source>AI-Generated Persona</source>
        <translation>AI 생성 페르소나</translation>
    </message>
    <message>
        <source>Automatically generated from your weekly activity reports. Updates weekly.</source>
        <translation>주간 활동 리포트를 바탕으로 자동 생성되며 매주 업데이트됩니다.</translation>
    </message>
    <message>
        <source>Save AI Query History</source>
        <translation>AI 질문 기록 저장</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message>
        <source>Stores `orvella q` prompts with pwd, hostname and IP so you can browse them in AI Query History.</source>
        <translation>`orvella q` 프롬프트를 pwd, 호스트 이름, IP와 함께 저장해 AI 질문 기록에서 볼 수 있게 합니다.</translation>
    </message>
    <message>
        <source>AI Context</source>
        <translation>AI 컨텍스트</translation>
    </message>
    <message>
        <source>Sent with every `orvella q` question, e.g. your stack or the shell you use.</source>
        <translation>모든 `orvella q` 질문과 함께 전송됩니다(예: 사용하는 기술 스택이나 셸).</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>되돌리기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save (%1)</source>
        <translation>저장(%1)</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>저장 중…</translation>
    </message>
    <message>
        <source>Saved at %1</source>
        <translation>%1에 저장됨</translation>
    </message>
    <message>
        <source>Changes are saved as you make them.</source>
        <translation>변경 사항은 바로 저장됩니다.</translation>
    </message>
</context>
<context>
    <name>ProfileActivityChart</name>
    <message>
        <source>Commands per day, last 7 days</source>
        <translation>일별 명령어 수, 최근 7일</translation>
    </message>
</context>
<context>
    <name>ProjectData</name>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>ProjectDetailContent</name>
    <message>
        <source>Project</source>
        <translation>프로젝트</translation>
    </message>
    <message>
        <source>Project Not Found</source>
        <translation>프로젝트를 찾을 수 없음</translation>
    </message>
    <message>
        <source>This project has no sessions, or they were deleted.</source>
        <translation>이 프로젝트에 세션이 없거나 세션이 삭제되었습니다.</translation>
    </message>
    <message>
        <source>No Sessions</source>
        <translation>세션 없음</translation>
    </message>
    <message>
        <source>No sessions in this project match.</source>
        <translation>이 프로젝트에서 일치하는 세션이 없습니다.</translation>
    </message>
</context>
<context>
    <name>ProjectHeaderCard</name>
    <message>
        <source>Show in Sessions</source>
        <translation>세션에서 보기</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>세션</translation>
    </message>
    <message>
        <source>First Active</source>
        <translation>최초 활동</translation>
    </message>
    <message>
        <source>Last Active</source>
        <translation>최근 활동</translation>
    </message>
</context>
<context>
    <name>ProjectInspector</name>
    <message>
        <source>Sessions</source>
        <translation>세션</translation>
    </message>
    <message>
        <source>First Active</source>
        <translation>최초 활동</translation>
    </message>
    <message>
        <source>Last Active</source>
        <translation>최근 활동</translation>
    </message>
    <message>
        <source>Show Sessions</source>
        <translation>세션 보기</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>프로젝트 열기</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>머신</translation>
    </message>
    <message>
        <source>Recent Sessions</source>
        <translation>최근 세션</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>dates worked on</comment>
        <translation>활동 기간</translation>
    </message>
</context>
<context>
    <name>ProjectsScreenContent</name>
    <message>
        <source>Filter projects</source>
        <translation>프로젝트 필터</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>프로젝트</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>‘%1’에 대한 결과 없음</translation>
    </message>
    <message>
        <source>No Projects Yet</source>
        <translation>아직 프로젝트 없음</translation>
    </message>
    <message>
        <source>Projects appear once Claude Code or Codex sessions report to Orvella.</source>
        <translation>Claude Code 또는 Codex 세션이 Orvella에 보고되면 프로젝트가 표시됩니다.</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>선택 항목 없음</translation>
    </message>
    <message>
        <source>Select a project to see its details.</source>
        <translation>프로젝트를 선택하면 세부 정보가 표시됩니다.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Show Sessions</source>
        <translation>세션 보기</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>경로 복사</translation>
    </message>
</context>
<context>
    <name>ProjectsSkeleton</name>
    <message>
        <source>project-name</source>
        <translation>프로젝트 이름</translation>
    </message>
</context>
<context>
    <name>ProjectsStatusBar</name>
    <message>
        <source>Loading</source>
        <translation>불러오는 중</translation>
    </message>
    <message>
        <source>Load All</source>
        <translation>모두 불러오기</translation>
    </message>
    <message>
        <source>Loading %1 of %2…</source>
        <translation>%2개 중 %1개 불러오는 중…</translation>
    </message>
    <message>
        <source>Load all to sort by any column</source>
        <translation>모든 열로 정렬하려면 모두 불러오세요</translation>
    </message>
    <message numerus="yes">
        <source>%n projects</source>
        <translation>
            <numerusform>프로젝트 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n projects loaded</source>
        <translation>
            <numerusform>프로젝트 %n개 중 %1개 불러옴</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project</source>
        <translation>
            <numerusform>프로젝트 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectsTableModel</name>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>세션</translation>
    </message>
    <message>
        <source>First Active</source>
        <translation>최초 활동</translation>
    </message>
    <message>
        <source>Last Active</source>
        <translation>최근 활동</translation>
    </message>
</context>
<context>
    <name>PromptDayGrouping</name>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Earlier today</source>
        <translation>오늘 앞서</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
</context>
<context>
    <name>PromptsFilters</name>
    <message>
        <source>All Clients</source>
        <translation>모든 클라이언트</translation>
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
        <translation>프롬프트 복사</translation>
    </message>
    <message>
        <source>No Session Selected</source>
        <translation>선택한 세션 없음</translation>
    </message>
    <message>
        <source>Select a session to read its prompts.</source>
        <translation>세션을 선택하면 프롬프트를 읽을 수 있습니다.</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>세션 열기</translation>
    </message>
    <message numerus="yes">
        <source>%n prompts</source>
        <translation>
            <numerusform>프롬프트 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n prompt</source>
        <translation>
            <numerusform>프롬프트 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PromptsScreenContent</name>
    <message>
        <source>Last Year</source>
        <translation>최근 1년</translation>
    </message>
    <message>
        <source>Last %1 Days</source>
        <translation>최근 %1일</translation>
    </message>
    <message>
        <source>Search prompts</source>
        <translation>프롬프트 검색</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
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
        <translation>클라이언트</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>기간</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>프롬프트</translation>
    </message>
    <message>
        <source>No Prompts Yet</source>
        <translation>아직 프롬프트 없음</translation>
    </message>
    <message>
        <source>Prompts appear once Claude Code or Codex sessions report to Orvella.</source>
        <translation>Claude Code 또는 Codex 세션이 Orvella에 보고되면 프롬프트가 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>PromptsSessionList</name>
    <message>
        <source>Loading more sessions…</source>
        <translation>세션 더 불러오는 중…</translation>
    </message>
    <message>
        <source>Load More</source>
        <translation>더 불러오기</translation>
    </message>
    <message>
        <source>%1 Sessions</source>
        <translation>세션 %1개</translation>
    </message>
    <message>
        <source>%1 Prompts</source>
        <translation>프롬프트 %1개</translation>
    </message>
    <message>
        <source>Sessions per day, last 14 days (loaded sessions)</source>
        <translation>일별 세션 수, 최근 14일(불러온 세션 기준)</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>세션 열기</translation>
    </message>
    <message>
        <source>Copy All Prompts</source>
        <translation>모든 프롬프트 복사</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>세션 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n prompts</source>
        <translation>
            <numerusform>프롬프트 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n session</source>
        <translation>
            <numerusform>세션 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n prompt</source>
        <translation>
            <numerusform>프롬프트 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PromptsSkeleton</name>
    <message>
        <source>Sessions 120 · Prompts 840</source>
        <translation>세션 120 · 프롬프트 840</translation>
    </message>
    <message>
        <source>A session title goes here</source>
        <translation>세션 제목이 여기에 표시됩니다</translation>
    </message>
    <message>
        <source>project · machine</source>
        <translation>프로젝트 · 머신</translation>
    </message>
    <message>
        <source>The first prompt of the session, previewed over two lines of text.</source>
        <translation>세션의 첫 프롬프트가 두 줄로 미리 표시됩니다.</translation>
    </message>
    <message>
        <source>A prompt sent to the coding agent, shown as a message bubble in the thread.</source>
        <translation>코딩 에이전트에 보낸 프롬프트가 스레드에 말풍선으로 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>PromptsText</name>
    <message>
        <source>Coding Agent Session</source>
        <translation>코딩 에이전트 세션</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>PublicProfileContent</name>
    <message>
        <source>Top Commands</source>
        <translation>상위 명령어</translation>
    </message>
    <message>
        <source>Daily Activity</source>
        <translation>일별 활동</translation>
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
        <translation>관리자</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
</context>
<context>
    <name>PublicProfileSheet</name>
    <message>
        <source>Open on Web</source>
        <translation>웹에서 열기</translation>
    </message>
</context>
<context>
    <name>PublicProfileSkeleton</name>
    <message>
        <source>Placeholder Name</source>
        <translation>자리 표시자 이름</translation>
    </message>
    <message>
        <source>Section title</source>
        <translation>섹션 제목</translation>
    </message>
    <message>
        <source>Placeholder value for a profile still loading</source>
        <translation>불러오는 중인 프로필의 자리 표시자 값</translation>
    </message>
    <message>
        <source>Placeholder value</source>
        <translation>자리 표시자 값</translation>
    </message>
</context>
<context>
    <name>PublicProfileView</name>
    <message>
        <source>Private Profile</source>
        <translation>비공개 프로필</translation>
    </message>
    <message>
        <source>Profile Not Found</source>
        <translation>프로필을 찾을 수 없음</translation>
    </message>
    <message>
        <source>@%1 keeps their profile private.</source>
        <translation>@%1 님은 프로필을 비공개로 설정했습니다.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Directory</source>
        <translation>디렉터리</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>호스트 이름</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>셸</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>소요 시간</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>크레딧</translation>
    </message>
    <message>
        <source>Call ID</source>
        <translation>호출 ID</translation>
    </message>
    <message>
        <source>No language data in this range.</source>
        <translation>이 기간의 언어 데이터가 없습니다.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>터미널</translation>
    </message>
    <message>
        <source>Multiplexer</source>
        <translation>멀티플렉서</translation>
    </message>
    <message>
        <source>CLI Engine</source>
        <translation>CLI 엔진</translation>
    </message>
    <message>
        <source>From Daemon</source>
        <translation>데몬 경유</translation>
    </message>
    <message>
        <source>Encrypted</source>
        <translation>암호화됨</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>OS</translation>
    </message>
    <message>
        <source>CLI Version</source>
        <translation>CLI 버전</translation>
    </message>
    <message>
        <source>Bundle ID</source>
        <translation>번들 ID</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>시간대</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>태그</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>%1회</translation>
    </message>
    <message>
        <source>Last Accessed</source>
        <translation>마지막 접근</translation>
    </message>
    <message>
        <source>Commands (7 Days)</source>
        <translation>명령어(7일)</translation>
    </message>
    <message>
        <source>Top Command</source>
        <translation>최다 사용 명령어</translation>
    </message>
    <message>
        <source>Total Commands</source>
        <translation>총 명령어 수</translation>
    </message>
    <message>
        <source>Global Rank</source>
        <translation>전체 순위</translation>
    </message>
    <message>
        <source>Unranked</source>
        <translation>순위 없음</translation>
    </message>
    <message>
        <source>of %1 globally</source>
        <translation>(전체 %1명 중)</translation>
    </message>
    <message>
        <source>No commands in the last 7 days.</source>
        <translation>최근 7일간 명령어가 없습니다.</translation>
    </message>
    <message>
        <source>Member Since</source>
        <translation>가입일</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>요금제</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>무료</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>More Details</source>
        <translation>추가 정보</translation>
    </message>
</context>
<context>
    <name>QuotaGauge</name>
    <message>
        <source>%1% left</source>
        <translation>%1% 남음</translation>
    </message>
    <message>
        <source>%1 percent left, %2</source>
        <translation>%1퍼센트 남음, %2</translation>
    </message>
    <message>
        <source>%1 percent left</source>
        <translation>%1퍼센트 남음</translation>
    </message>
</context>
<context>
    <name>QuotaWindowCell</name>
    <message>
        <source>No quota data</source>
        <translation>할당량 데이터 없음</translation>
    </message>
</context>
<context>
    <name>RangePicker</name>
    <message>
        <source>Date Range</source>
        <translation>기간</translation>
    </message>
    <message>
        <source>Last Year</source>
        <translation>최근 1년</translation>
    </message>
    <message numerus="yes">
        <source>Last %n Days</source>
        <translation>
            <numerusform>최근 %n일</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RankCell</name>
    <message>
        <source>Rank %1</source>
        <translation>%1위</translation>
    </message>
</context>
<context>
    <name>RankingBoardsLayout</name>
    <message>
        <source>All Coding Agents</source>
        <translation>모든 코딩 에이전트</translation>
    </message>
    <message>
        <source>Time can&apos;t be split by agent: it adds up Claude Code and Codex sessions.</source>
        <translation>시간은 에이전트별로 나눌 수 없습니다. Claude Code와 Codex 세션을 합산한 값입니다.</translation>
    </message>
</context>
<context>
    <name>RankingCategory</name>
    <message>
        <source>AI Usage</source>
        <translation>AI 사용량</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>명령어</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>코딩 시간</translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation>토큰</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>비용</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>개인</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>팀</translation>
    </message>
</context>
<context>
    <name>RankingFormat</name>
    <message>
        <source>Commands</source>
        <translation>명령어</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>코딩 시간</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>순위</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>팀</translation>
    </message>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>멤버</translation>
    </message>
</context>
<context>
    <name>RankingInspector</name>
    <message>
        <source>Anonymous</source>
        <translation>익명</translation>
    </message>
    <message>
        <source>This user keeps their profile private.</source>
        <translation>이 사용자는 프로필을 비공개로 설정했습니다.</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>선택 항목 없음</translation>
    </message>
    <message>
        <source>Select someone to see their public profile.</source>
        <translation>사용자를 선택하면 공개 프로필이 표시됩니다.</translation>
    </message>
    <message>
        <source>Rank %1</source>
        <translation>%1위</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>팀</translation>
    </message>
    <message>
        <source>Open on Web</source>
        <translation>웹에서 열기</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>프로필 보기</translation>
    </message>
    <message>
        <source>Open on %1</source>
        <translation>%1에서 열기</translation>
    </message>
</context>
<context>
    <name>RankingPodiumCard</name>
    <message>
        <source>Rank %1</source>
        <translation>%1위</translation>
    </message>
    <message>
        <source>Kestrove</source>
        <translation>Kestrove</translation>
    </message>
    <message>
        <source>You</source>
        <translation>나</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>익명</translation>
    </message>
</context>
<context>
    <name>RankingRowMenu</name>
    <message>
        <source>View Profile</source>
        <translation>프로필 보기</translation>
    </message>
    <message>
        <source>Copy Profile Link</source>
        <translation>프로필 링크 복사</translation>
    </message>
    <message>
        <source>This user keeps their profile private.</source>
        <translation>이 사용자는 프로필을 비공개로 설정했습니다.</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>이름 복사</translation>
    </message>
    <message>
        <source>Open on %1</source>
        <translation>%1에서 열기</translation>
    </message>
</context>
<context>
    <name>RankingSkeleton</name>
    <message>
        <source>Placeholder name</source>
        <translation>자리 표시자 이름</translation>
    </message>
</context>
<context>
    <name>RankingView</name>
    <message>
        <source>Ranking</source>
        <translation>랭킹</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>카테고리</translation>
    </message>
    <message>
        <source>No Rankings Yet</source>
        <translation>아직 랭킹 없음</translation>
    </message>
    <message>
        <source>Rankings update daily from the last 30 days of activity.</source>
        <translation>랭킹은 최근 30일간의 활동을 바탕으로 매일 업데이트됩니다.</translation>
    </message>
    <message>
        <source>Jump to Me</source>
        <translation>내 순위로 이동</translation>
    </message>
    <message>
        <source>Select your row</source>
        <translation>내 행 선택</translation>
    </message>
    <message>
        <source>About Rankings</source>
        <translation>랭킹 정보</translation>
    </message>
    <message>
        <source>The global board adds up everyone&apos;s commands, models and prompts per UTC day and refreshes hourly. A command or word only shows once at least 5 people used it.</source>
        <translation>전체 보드는 모든 사용자의 명령어, 모델, 프롬프트를 UTC 기준 일별로 합산하며 매시간 새로 고쳐집니다. 명령어나 단어는 5명 이상이 사용해야 표시됩니다.</translation>
    </message>
    <message>
        <source>Rankings recalculate daily from the last 30 days. Only the top 20 are listed, and people who keep their profile private appear as Anonymous.</source>
        <translation>랭킹은 최근 30일을 기준으로 매일 다시 계산됩니다. 상위 20명만 표시되며, 프로필을 비공개로 설정한 사용자는 ‘익명’으로 표시됩니다.</translation>
    </message>
    <message>
        <source>This isn&apos;t a leaderboard of how hard anyone works: Codex goes through several times more tokens than Claude Code for the same task. Ordered by cost. Just have fun with it.</source>
        <translation>누가 더 열심히 일하는지 보여 주는 리더보드가 아닙니다. 같은 작업에도 Codex는 Claude Code보다 몇 배 많은 토큰을 사용합니다. 비용 순으로 정렬됩니다. 재미로만 봐 주세요.</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>최근 30일</translation>
    </message>
    <message>
        <source>Updated hourly from the last 30 days. Days are UTC.</source>
        <translation>최근 30일을 기준으로 매시간 업데이트됩니다. 날짜는 UTC 기준입니다.</translation>
    </message>
    <message>
        <source>Rankings update daily based on the last 30 days.</source>
        <translation>랭킹은 최근 30일을 기준으로 매일 업데이트됩니다.</translation>
    </message>
</context>
<context>
    <name>RateLimitSnapshot</name>
    <message>
        <source>5-Hour Block</source>
        <translation>5시간 구간</translation>
    </message>
    <message>
        <source>7-Day Block</source>
        <translation>7일 구간</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1일</translation>
    </message>
    <message>
        <source>%1 hr.</source>
        <translation>%1시간</translation>
    </message>
    <message>
        <source>%1 min.</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>%1 sec.</source>
        <translation>%1초</translation>
    </message>
    <message>
        <source>%1 ago</source>
        <translation>%1 전</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>%1 후</translation>
    </message>
    <message>
        <source>Resets %1 (%2)</source>
        <translation>%1 초기화(%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n일</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecentAiCallsCard</name>
    <message>
        <source>Recent AI Calls</source>
        <translation>최근 AI 호출</translation>
    </message>
    <message>
        <source>No AI calls this month.</source>
        <translation>이번 달에는 AI 호출이 없습니다.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>크레딧</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>소요 시간</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>성공</translation>
    </message>
</context>
<context>
    <name>RecentProjectSessions</name>
    <message>
        <source>Loading…</source>
        <translation>불러오는 중…</translation>
    </message>
    <message>
        <source>No sessions in this project.</source>
        <translation>이 프로젝트에 세션이 없습니다.</translation>
    </message>
</context>
<context>
    <name>RecentSessionSummary</name>
    <message>
        <source>Codex session</source>
        <translation>Codex 세션</translation>
    </message>
    <message>
        <source>Claude Code session</source>
        <translation>Claude Code 세션</translation>
    </message>
    <message>
        <source>%1 session</source>
        <translation>%1 세션</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>세션</translation>
    </message>
</context>
<context>
    <name>RecentSessionsTableModel</name>
    <message>
        <source>Session</source>
        <translation>세션</translation>
    </message>
</context>
<context>
    <name>RedactedView</name>
    <message>
        <source>Loading</source>
        <translation>불러오는 중</translation>
    </message>
</context>
<context>
    <name>RefreshCommandModifier</name>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
</context>
<context>
    <name>RefreshStatus</name>
    <message>
        <source>Updating…</source>
        <translation>업데이트 중…</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>%1 업데이트됨</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Refresh (%1)</source>
        <translation>새로 고침(%1)</translation>
    </message>
</context>
<context>
    <name>RegulationSheet</name>
    <message>
        <source>ByteDance Employment Verification</source>
        <translation>ByteDance 재직 확인</translation>
    </message>
    <message>
        <source>Alibaba Employment Verification</source>
        <translation>Alibaba 재직 확인</translation>
    </message>
    <message>
        <source>Applicable regulations require us to verify the employment level of users affiliated with ByteDance.</source>
        <translation>관련 규정에 따라 ByteDance 소속 사용자의 직급을 확인해야 합니다.</translation>
    </message>
    <message>
        <source>Applicable regulations require us to verify the employment level of users affiliated with Alibaba.</source>
        <translation>관련 규정에 따라 Alibaba 소속 사용자의 직급을 확인해야 합니다.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Please formally confirm your current employment level to continue using Orvella.</source>
        <translation>Orvella를 계속 사용하려면 현재 직급을 정식으로 확인해 주세요.</translation>
    </message>
    <message>
        <source>My level is below L5</source>
        <translation>제 직급은 L5 미만입니다</translation>
    </message>
    <message>
        <source>My level is below P9</source>
        <translation>제 직급은 P9 미만입니다</translation>
    </message>
    <message>
        <source>My level is L5 or above</source>
        <translation>제 직급은 L5 이상입니다</translation>
    </message>
    <message>
        <source>My level is P9 or above</source>
        <translation>제 직급은 P9 이상입니다</translation>
    </message>
    <message>
        <source>Service Unavailable</source>
        <translation>서비스 이용 불가</translation>
    </message>
    <message>
        <source>Due to applicable regulations, we can no longer provide service at your stated employment level.</source>
        <translation>관련 규정에 따라 확인하신 직급으로는 더 이상 서비스를 제공할 수 없습니다.</translation>
    </message>
    <message>
        <source>We apologize for the inconvenience. You may delete your account below, or close this notice.</source>
        <translation>불편을 드려 죄송합니다. 아래에서 계정을 삭제하거나 이 안내를 닫을 수 있습니다.</translation>
    </message>
    <message>
        <source>Delete immediately</source>
        <translation>즉시 삭제</translation>
    </message>
    <message>
        <source>Skips the 30-day grace period. This can&apos;t be undone.</source>
        <translation>30일 유예 기간을 건너뜁니다. 이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Delete Account…</source>
        <translation>계정 삭제…</translation>
    </message>
    <message>
        <source>Your account and all of its data are deleted right away. This can&apos;t be undone.</source>
        <translation>계정과 모든 데이터가 즉시 삭제됩니다. 이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Your account is scheduled for deletion after a 30-day grace period. Sign in again before then to cancel.</source>
        <translation>계정은 30일 유예 기간이 지나면 삭제될 예정입니다. 취소하려면 그 전에 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Couldn&apos;t Submit Your Confirmation</source>
        <translation>확인 내용을 제출할 수 없음</translation>
    </message>
    <message>
        <source>Unable to submit your confirmation. Please try again.</source>
        <translation>확인 내용을 제출할 수 없습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Delete your Orvella account?</source>
        <translation>Orvella 계정을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>계정 삭제</translation>
    </message>
    <message>
        <source>Couldn&apos;t Delete Account</source>
        <translation>계정을 삭제할 수 없음</translation>
    </message>
</context>
<context>
    <name>ReportPeriod</name>
    <message>
        <source>Week %1, %2</source>
        <translation>%2년 %1주차</translation>
    </message>
</context>
<context>
    <name>ReportsScreen</name>
    <message>
        <source>Reports</source>
        <translation>리포트</translation>
    </message>
    <message>
        <source>No Report</source>
        <translation>리포트 없음</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>주</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>명령어</translation>
    </message>
    <message>
        <source>Hosts</source>
        <translation>호스트</translation>
    </message>
    <message>
        <source>Coding Time</source>
        <translation>코딩 시간</translation>
    </message>
    <message>
        <source>Agent Cost</source>
        <translation>에이전트 비용</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>Commands by Hour</source>
        <translation>시간대별 명령어</translation>
    </message>
    <message>
        <source>Terminals</source>
        <translation>터미널</translation>
    </message>
    <message>
        <source>Top Sessions</source>
        <translation>상위 세션</translation>
    </message>
</context>
<context>
    <name>ReportsStore</name>
    <message>
        <source>No user information available.</source>
        <translation>사용자 정보가 없습니다.</translation>
    </message>
</context>
<context>
    <name>ReportsTopSessionsCard</name>
    <message numerus="yes">
        <source>%1  ·  %2 tokens  ·  %3</source>
        <translation>
            <numerusform>%1  ·  토큰 %2  ·  %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResponseDecodingError</name>
    <message>
        <source>The server&apos;s response could not be read.</source>
        <translation>서버 응답을 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>RoleBadge</name>
    <message>
        <source>Owner</source>
        <translation>소유자</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>관리자</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>멤버</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>리더</translation>
    </message>
</context>
<context>
    <name>ScheduledAlertsModel</name>
    <message>
        <source>Claude Usage Reset</source>
        <translation>Claude 사용량 초기화</translation>
    </message>
    <message>
        <source>Reset Type</source>
        <translation>초기화 유형</translation>
    </message>
    <message>
        <source>Utilization</source>
        <translation>사용률</translation>
    </message>
    <message>
        <source>Fires At</source>
        <translation>알림 시각</translation>
    </message>
    <message>
        <source>State</source>
        <translation>상태</translation>
    </message>
</context>
<context>
    <name>ScheduledAlertsTable</name>
    <message>
        <source>Cancel Alert…</source>
        <translation>알림 취소…</translation>
    </message>
</context>
<context>
    <name>SecurityKeyAuthenticator</name>
    <message>
        <source>Another security key request is already running.</source>
        <translation>다른 보안 키 요청이 이미 진행 중입니다.</translation>
    </message>
    <message>
        <source>Set a PIN on your security key to use it for passkeys.</source>
        <translation>패스키로 사용하려면 보안 키에 PIN을 설정하세요.</translation>
    </message>
    <message>
        <source>The security key request was cancelled.</source>
        <translation>보안 키 요청이 취소되었습니다.</translation>
    </message>
    <message>
        <source>The security key request timed out.</source>
        <translation>보안 키 요청 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <source>Your security key&apos;s PIN is blocked. Reset the key to use it again.</source>
        <translation>보안 키의 PIN이 잠겼습니다. 다시 사용하려면 키를 초기화하세요.</translation>
    </message>
    <message>
        <source>Too many wrong PINs. Remove and reinsert your security key, then try again.</source>
        <translation>잘못된 PIN 입력 횟수가 너무 많습니다. 보안 키를 뺐다가 다시 연결한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Your security key holds no passkey for this account.</source>
        <translation>보안 키에 이 계정의 패스키가 없습니다.</translation>
    </message>
    <message>
        <source>Your security key already holds a passkey for this account.</source>
        <translation>보안 키에 이미 이 계정의 패스키가 있습니다.</translation>
    </message>
    <message>
        <source>Your security key supports none of the key types the service accepts.</source>
        <translation>보안 키가 서비스에서 허용하는 키 유형을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Your security key refused the request.</source>
        <translation>보안 키가 요청을 거부했습니다.</translation>
    </message>
    <message>
        <source>Your security key could not complete the request (%1).</source>
        <translation>보안 키가 요청을 완료하지 못했습니다(%1).</translation>
    </message>
    <message>
        <source>Security keys can&apos;t be used on this computer: libfido2 is not installed.</source>
        <translation>이 컴퓨터에서는 보안 키를 사용할 수 없습니다: libfido2가 설치되어 있지 않습니다.</translation>
    </message>
</context>
<context>
    <name>SecurityLogContent</name>
    <message>
        <source>Security Log</source>
        <translation>보안 로그</translation>
    </message>
    <message>
        <source>No Security Events</source>
        <translation>보안 이벤트 없음</translation>
    </message>
    <message>
        <source>Sign-ins and account changes will appear here.</source>
        <translation>로그인 및 계정 변경 내역이 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>카테고리</translation>
    </message>
    <message>
        <source>1 event</source>
        <translation>이벤트 1개</translation>
    </message>
    <message>
        <source>%1 loaded</source>
        <translation>%1개 불러옴</translation>
    </message>
    <message numerus="yes">
        <source>%Ln events</source>
        <translation>
            <numerusform>이벤트 %Ln개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SecurityLogInspector</name>
    <message>
        <source>No Event Selected</source>
        <translation>선택한 이벤트 없음</translation>
    </message>
    <message>
        <source>Select an event to see its details.</source>
        <translation>이벤트를 선택하면 세부 정보가 표시됩니다.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>성공</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>이벤트 ID</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>방식</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>기기</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>출처</translation>
    </message>
    <message>
        <source>User Agent</source>
        <translation>사용자 에이전트</translation>
    </message>
</context>
<context>
    <name>SecurityLogScreen</name>
    <message>
        <source>Security Log</source>
        <translation>보안 로그</translation>
    </message>
</context>
<context>
    <name>SecurityLogTableModel</name>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>방식</translation>
    </message>
</context>
<context>
    <name>SessionAISummaryCard</name>
    <message>
        <source>AI Summary</source>
        <translation>AI 요약</translation>
    </message>
    <message>
        <source>AI credits exhausted</source>
        <translation>AI 크레딧 소진</translation>
    </message>
    <message>
        <source>You&apos;ve used all your AI summary credits for this billing cycle. Your monthly quota will reset soon — check Billing for the exact date.</source>
        <translation>이번 결제 주기의 AI 요약 크레딧을 모두 사용했습니다. 월간 할당량은 곧 초기화됩니다. 정확한 날짜는 결제 화면에서 확인하세요.</translation>
    </message>
    <message>
        <source>AI summaries paused</source>
        <translation>AI 요약 일시 중지됨</translation>
    </message>
    <message>
        <source>AI session summaries are temporarily disabled on the server.</source>
        <translation>서버에서 AI 세션 요약이 일시적으로 비활성화되었습니다.</translation>
    </message>
    <message>
        <source>AI summaries turned off</source>
        <translation>AI 요약 꺼짐</translation>
    </message>
    <message>
        <source>You&apos;ve turned off AI session summaries in your preferences.</source>
        <translation>환경설정에서 AI 세션 요약을 껐습니다.</translation>
    </message>
    <message>
        <source>No AI summary for this session yet.</source>
        <translation>이 세션에는 아직 AI 요약이 없습니다.</translation>
    </message>
    <message>
        <source>Session archived</source>
        <translation>세션 보관됨</translation>
    </message>
    <message>
        <source>Raw events and metrics are kept for 3 to 7 days after a session ends, so the timeline is no longer available. Summary statistics remain.</source>
        <translation>원시 이벤트와 지표는 세션 종료 후 3~7일 동안만 보관되므로 더 이상 타임라인을 볼 수 없습니다. 요약 통계는 남아 있습니다.</translation>
    </message>
</context>
<context>
    <name>SessionFilesEditedCard</name>
    <message>
        <source>Files Edited</source>
        <translation>편집한 파일</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>간단히 보기</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>외 %1개</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>경로 복사</translation>
    </message>
</context>
<context>
    <name>SessionHeaderStrip</name>
    <message>
        <source>Entrypoint</source>
        <translation>진입점</translation>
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
        <translation>도구</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>줄</translation>
    </message>
</context>
<context>
    <name>SessionInfoGrid</name>
    <message>
        <source>Client</source>
        <translation>클라이언트</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>머신</translation>
    </message>
    <message>
        <source>Host Alias</source>
        <translation>호스트 별칭</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>터미널</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>OS</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>저장소</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>디렉터리</translation>
    </message>
    <message>
        <source>Entrypoint</source>
        <translation>진입점</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>세션 ID</translation>
    </message>
</context>
<context>
    <name>SessionInspector</name>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Open in New Window (%1)</source>
        <translation>새 창에서 열기(%1)</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>세션 열기</translation>
    </message>
    <message>
        <source>AI Summary</source>
        <translation>AI 요약</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>프로젝트</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>머신</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>터미널</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>세션 ID</translation>
    </message>
</context>
<context>
    <name>SessionMenu</name>
    <message>
        <source>Session</source>
        <translation>세션</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>타임라인</translation>
    </message>
    <message>
        <source>Expand All Turns</source>
        <translation>모든 턴 펼치기</translation>
    </message>
    <message>
        <source>Collapse All Turns</source>
        <translation>모든 턴 접기</translation>
    </message>
    <message>
        <source>Load More Events</source>
        <translation>이벤트 더 불러오기</translation>
    </message>
    <message>
        <source>Share Image…</source>
        <translation>이미지 공유…</translation>
    </message>
    <message>
        <source>Copy Session Link</source>
        <translation>세션 링크 복사</translation>
    </message>
    <message>
        <source>Open on %1</source>
        <translation>%1에서 열기</translation>
    </message>
</context>
<context>
    <name>SessionMetricsCard</name>
    <message>
        <source>Metrics</source>
        <translation>지표</translation>
    </message>
    <message>
        <source>Tool Calls</source>
        <translation>도구 호출</translation>
    </message>
    <message>
        <source>Commits</source>
        <translation>커밋</translation>
    </message>
    <message>
        <source>Pull Requests</source>
        <translation>풀 리퀘스트</translation>
    </message>
    <message>
        <source>Active Time</source>
        <translation>활동 시간</translation>
    </message>
</context>
<context>
    <name>SessionPromptRow</name>
    <message>
        <source>Show more</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>Copy Prompt</source>
        <translation>프롬프트 복사</translation>
    </message>
    <message>
        <source>Show in Timeline</source>
        <translation>타임라인에서 보기</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>간단히 보기</translation>
    </message>
</context>
<context>
    <name>SessionPromptsCard</name>
    <message>
        <source>Prompts</source>
        <translation>프롬프트</translation>
    </message>
</context>
<context>
    <name>SessionPullRequestsCard</name>
    <message>
        <source>Pull Requests</source>
        <translation>풀 리퀘스트</translation>
    </message>
</context>
<context>
    <name>SessionShare</name>
    <message>
        <source>Save Image</source>
        <translation>이미지 저장</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG 이미지 (*.png)</translation>
    </message>
    <message>
        <source>No private folder for the shared image.</source>
        <translation>공유할 이미지를 저장할 비공개 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Image</source>
        <translation>이미지를 저장할 수 없음</translation>
    </message>
</context>
<context>
    <name>SessionSharing</name>
    <message>
        <source>Share Image…</source>
        <translation>이미지 공유…</translation>
    </message>
    <message>
        <source>Save Image…</source>
        <translation>이미지 저장…</translation>
    </message>
    <message>
        <source>The session image couldn&apos;t be rendered.</source>
        <translation>세션 이미지를 렌더링할 수 없습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Image</source>
        <translation>이미지를 저장할 수 없음</translation>
    </message>
</context>
<context>
    <name>SessionStores</name>
    <message>
        <source>No user information available.</source>
        <translation>사용자 정보가 없습니다.</translation>
    </message>
</context>
<context>
    <name>SessionSummary</name>
    <message>
        <source>%1 (you %2, agent %3)</source>
        <translation>%1(나 %2, 에이전트 %3)</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Cache Read</source>
        <translation>캐시 읽기</translation>
    </message>
    <message>
        <source>Cache Write</source>
        <translation>캐시 쓰기</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>Coding Agent Session</source>
        <translation>코딩 에이전트 세션</translation>
    </message>
    <message>
        <source>CODING AGENT SESSION</source>
        <translation>코딩 에이전트 세션</translation>
    </message>
    <message>
        <source>CLAUDE CODE SESSION</source>
        <translation>CLAUDE CODE 세션</translation>
    </message>
    <message>
        <source>CODEX SESSION</source>
        <translation>CODEX 세션</translation>
    </message>
</context>
<context>
    <name>SessionSummaryView</name>
    <message>
        <source>Session Info</source>
        <translation>세션 정보</translation>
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
        <translation>이벤트 없음</translation>
    </message>
    <message>
        <source>This session has no timeline events.</source>
        <translation>이 세션에는 타임라인 이벤트가 없습니다.</translation>
    </message>
</context>
<context>
    <name>SessionTitles</name>
    <message>
        <source>%1 session</source>
        <translation>%1 세션</translation>
    </message>
    <message>
        <source>Coding Agent Session</source>
        <translation>코딩 에이전트 세션</translation>
    </message>
</context>
<context>
    <name>SessionTokenBar</name>
    <message>
        <source>Reasoning (in output)</source>
        <translation>추론(출력에 포함)</translation>
    </message>
</context>
<context>
    <name>SessionWindow</name>
    <message>
        <source>Session</source>
        <translation>세션</translation>
    </message>
</context>
<context>
    <name>SessionWorkspace</name>
    <message>
        <source>Session ID</source>
        <translation>세션 ID</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>세션</translation>
    </message>
    <message>
        <source>Archived sessions have no timeline</source>
        <translation>보관된 세션에는 타임라인이 없습니다</translation>
    </message>
    <message>
        <source>Summary or Timeline</source>
        <translation>요약 또는 타임라인</translation>
    </message>
</context>
<context>
    <name>SessionWorkspaceContent</name>
    <message>
        <source>Session Not Found</source>
        <translation>세션을 찾을 수 없음</translation>
    </message>
    <message>
        <source>This session doesn&apos;t exist, or it was deleted.</source>
        <translation>이 세션은 존재하지 않거나 삭제되었습니다.</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>타임라인</translation>
    </message>
    <message>
        <source>Open in New Window (%1)</source>
        <translation>새 창에서 열기(%1)</translation>
    </message>
    <message>
        <source>Timeline Unavailable</source>
        <translation>타임라인을 사용할 수 없음</translation>
    </message>
    <message>
        <source>Raw events and metrics are kept for 3 to 7 days after a session ends, so the timeline is no longer available. Summary statistics remain.</source>
        <translation>원시 이벤트와 지표는 세션 종료 후 3~7일 동안만 보관되므로 더 이상 타임라인을 볼 수 없습니다. 요약 통계는 남아 있습니다.</translation>
    </message>
    <message>
        <source>Session Info</source>
        <translation>세션 정보</translation>
    </message>
</context>
<context>
    <name>SessionWorkspaceSkeleton</name>
    <message>
        <source>Loading</source>
        <translation>불러오는 중</translation>
    </message>
    <message>
        <source>Card title</source>
        <translation>카드 제목</translation>
    </message>
    <message>
        <source>Placeholder line of session detail text</source>
        <translation>세션 세부 정보 텍스트의 자리 표시자 줄</translation>
    </message>
    <message>
        <source>A coding agent session title</source>
        <translation>코딩 에이전트 세션 제목</translation>
    </message>
</context>
<context>
    <name>SessionsScreenContent</name>
    <message>
        <source>Search prompts</source>
        <translation>프롬프트 검색</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>세션</translation>
    </message>
    <message>
        <source>No Sessions Yet</source>
        <translation>아직 세션 없음</translation>
    </message>
    <message>
        <source>Sessions appear here once Claude Code or Codex reports to Orvella.</source>
        <translation>Claude Code 또는 Codex가 Orvella에 보고하면 여기에 세션이 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>SessionsSelectionInspector</name>
    <message numerus="yes">
        <source>%n sessions selected</source>
        <translation>
            <numerusform>세션 %n개 선택됨</numerusform>
        </translation>
    </message>
    <message>
        <source>Press %1 or double-click to open each in its own window.</source>
        <translation>%1 키를 누르거나 더블클릭하면 각각 별도의 창에서 열립니다.</translation>
    </message>
</context>
<context>
    <name>SessionsTable</name>
    <message>
        <source>Start Time</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <source>%1 · %2 loaded</source>
        <translation>%1 · %2개 불러옴</translation>
    </message>
    <message>
        <source>Sorted by %1 %2</source>
        <translation>정렬: %1 %2</translation>
    </message>
    <message>
        <source>Select a session to see its details.</source>
        <translation>세션을 선택하면 세부 정보가 표시됩니다.</translation>
    </message>
    <message>
        <source>Open in New Windows</source>
        <translation>각각 새 창에서 열기</translation>
    </message>
    <message>
        <source>Copy Session IDs</source>
        <translation>선택한 세션 ID 복사</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Show Timeline</source>
        <translation>타임라인 보기</translation>
    </message>
    <message>
        <source>Show Sessions in This Project</source>
        <translation>이 프로젝트의 세션 보기</translation>
    </message>
    <message>
        <source>Copy Session ID</source>
        <translation>세션 ID 복사</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>세션 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Show Sessions on This Machine</source>
        <translation>이 머신의 세션 보기</translation>
    </message>
    <message numerus="yes">
        <source>%n session</source>
        <translation>
            <numerusform>세션 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SessionsTableModel</name>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>머신</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>터미널</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>에이전트</translation>
    </message>
</context>
<context>
    <name>SessionsTableSkeleton</name>
    <message>
        <source>A coding agent session title</source>
        <translation>코딩 에이전트 세션 제목</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>환경설정</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Integrations</source>
        <translation>통합</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>이 컴퓨터</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
</context>
<context>
    <name>SettingsResourceRows</name>
    <message>
        <source>Loading…</source>
        <translation>불러오는 중…</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>SetupAssistant</name>
    <message>
        <source>Downloading and installing…</source>
        <translation>다운로드 및 설치 중…</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>연결 중…</translation>
    </message>
    <message>
        <source>Configuring Claude Code and Codex…</source>
        <translation>Claude Code 및 Codex 구성 중…</translation>
    </message>
    <message>
        <source>Starting and waiting for it to respond…</source>
        <translation>시작 후 응답 대기 중…</translation>
    </message>
    <message>
        <source>Runs the official install script</source>
        <translation>공식 설치 스크립트를 실행합니다</translation>
    </message>
    <message>
        <source>Creates a token for this computer</source>
        <translation>이 컴퓨터용 토큰을 만듭니다</translation>
    </message>
    <message>
        <source>Approve this computer in your browser</source>
        <translation>브라우저에서 이 컴퓨터를 승인하세요</translation>
    </message>
    <message>
        <source>Claude Code and Codex</source>
        <translation>Claude Code 및 Codex</translation>
    </message>
    <message>
        <source>Runs in the background and syncs your activity</source>
        <translation>백그라운드에서 실행되며 활동을 동기화합니다</translation>
    </message>
    <message>
        <source>You&apos;re all set</source>
        <translation>모든 준비가 끝났습니다</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>문제가 발생했습니다</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>작업 중…</translation>
    </message>
    <message>
        <source>Let&apos;s set up this computer</source>
        <translation>이 컴퓨터를 설정해 보겠습니다</translation>
    </message>
    <message>
        <source>Step %1 of %2 · %3</source>
        <translation>%2단계 중 %1단계 · %3</translation>
    </message>
    <message>
        <source>The CLI and daemon are running. Opening Orvella…</source>
        <translation>CLI와 데몬이 실행 중입니다. Orvella를 여는 중…</translation>
    </message>
    <message>
        <source>One step didn&apos;t finish. Try again, or run the commands in Terminal.</source>
        <translation>완료되지 않은 단계가 있습니다. 다시 시도하거나 터미널에서 명령어를 실행하세요.</translation>
    </message>
    <message>
        <source>Installing and connecting Orvella. Details lists every command it runs.</source>
        <translation>Orvella를 설치하고 연결하는 중입니다. 실행되는 모든 명령어는 세부 정보에서 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Orvella tracks your shell, AI coding and editor activity with its CLI and a background daemon.</source>
        <translation>Orvella는 CLI와 백그라운드 데몬으로 셸, AI 코딩, 에디터 활동을 추적합니다.</translation>
    </message>
    <message>
        <source>Opening Orvella…</source>
        <translation>Orvella 여는 중…</translation>
    </message>
    <message>
        <source>Setting Up…</source>
        <translation>설정 중…</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Install &amp; Start</source>
        <translation>설치 및 시작</translation>
    </message>
    <message>
        <source>Start Daemon</source>
        <translation>데몬 시작</translation>
    </message>
    <message>
        <source>The CLI is installed, but its background daemon isn&apos;t running.</source>
        <translation>CLI는 설치되어 있지만 백그라운드 데몬이 실행되고 있지 않습니다.</translation>
    </message>
    <message>
        <source>The Orvella CLI isn&apos;t on this computer yet.</source>
        <translation>이 컴퓨터에 아직 Orvella CLI가 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Waiting for approval in your browser…</source>
        <translation>브라우저에서 승인 대기 중…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Already set up</source>
        <translation>이미 설정됨</translation>
    </message>
    <message>
        <source>Installed · %1</source>
        <translation>설치됨 · %1</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>설치되지 않음</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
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
        <translation>실행 중 · %1</translation>
    </message>
    <message>
        <source>Not running</source>
        <translation>실행 중이 아님</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>아직 확인하지 않음</translation>
    </message>
    <message>
        <source>Install the CLI</source>
        <translation>CLI 설치</translation>
    </message>
    <message>
        <source>Connect your account</source>
        <translation>계정 연결</translation>
    </message>
    <message>
        <source>Track Claude Code</source>
        <translation>Claude Code 추적</translation>
    </message>
    <message>
        <source>Track Codex</source>
        <translation>Codex 추적</translation>
    </message>
    <message>
        <source>Start the daemon</source>
        <translation>데몬 시작</translation>
    </message>
</context>
<context>
    <name>SetupAssistantView</name>
    <message>
        <source>Set Up This Computer</source>
        <translation>이 컴퓨터 설정</translation>
    </message>
    <message>
        <source>No administrator password needed</source>
        <translation>관리자 비밀번호가 필요하지 않습니다</translation>
    </message>
    <message>
        <source>Finish connecting in your browser</source>
        <translation>브라우저에서 연결을 완료하세요</translation>
    </message>
    <message>
        <source>Open Page</source>
        <translation>페이지 열기</translation>
    </message>
    <message>
        <source>Copy Log</source>
        <translation>로그 복사</translation>
    </message>
    <message>
        <source>Check Again (%1)</source>
        <translation>다시 확인(%1)</translation>
    </message>
    <message>
        <source>Use Terminal Instead</source>
        <translation>대신 터미널 사용</translation>
    </message>
    <message>
        <source>Skip for Now</source>
        <translation>지금은 건너뛰기</translation>
    </message>
    <message>
        <source>Open Orvella without the CLI. Setup is offered again next launch.</source>
        <translation>CLI 없이 Orvella를 엽니다. 다음 실행 시 설정을 다시 안내합니다.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>확인 중…</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>다시 확인</translation>
    </message>
    <message>
        <source>Approve this computer on %1, then come back here.</source>
        <translation>%1에서 이 컴퓨터를 승인한 다음 여기로 돌아오세요.</translation>
    </message>
    <message>
        <source>Hide Details</source>
        <translation>세부 정보 숨기기</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>세부 정보 보기</translation>
    </message>
</context>
<context>
    <name>SetupLogConsole</name>
    <message>
        <source>Copy Log</source>
        <translation>로그 복사</translation>
    </message>
</context>
<context>
    <name>SetupStepGlyph</name>
    <message>
        <source>Pending</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>진행 중</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>건너뜀</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>확인 필요</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Open on %1</source>
        <translation>%1에서 열기</translation>
    </message>
</context>
<context>
    <name>ShareSessionImageSheet</name>
    <message>
        <source>Share Session</source>
        <translation>세션 공유</translation>
    </message>
    <message>
        <source>Share card for %1</source>
        <translation>%1 공유 카드</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>이미지 복사</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>저장…</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>공유…</translation>
    </message>
    <message>
        <source>Writes the image to a private folder and shows it in the file manager</source>
        <translation>이미지를 비공개 폴더에 저장하고 파일 관리자에서 보여 줍니다</translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Image</source>
        <translation>이미지를 저장할 수 없음</translation>
    </message>
</context>
<context>
    <name>ShareableSessionCard</name>
    <message>
        <source>Total Cost</source>
        <translation>총 비용</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>프로젝트</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>에이전트</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>터미널</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Started At</source>
        <translation>시작 시각</translation>
    </message>
    <message>
        <source>orvella.dev</source>
        <translation>orvella.dev</translation>
    </message>
    <message>
        <source>Track your AI coding journey</source>
        <translation>AI 코딩 여정을 기록하세요</translation>
    </message>
</context>
<context>
    <name>SharedVocabulary</name>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>소요 시간</translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation>토큰</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>비용</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>데이터 없음</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>수정일</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>프로젝트</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>기기</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>국가</translation>
    </message>
    <message>
        <source>CLI Version</source>
        <translation>CLI 버전</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>태그</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>만료</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>생성일</translation>
    </message>
    <message>
        <source>Last Used</source>
        <translation>마지막 사용</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Copy Command</source>
        <translation>명령어 복사</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>링크 복사</translation>
    </message>
    <message>
        <source>Open in New Window</source>
        <translation>새 창에서 열기</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
</context>
<context>
    <name>SharingIcons</name>
    <message>
        <source>Shares token usage</source>
        <translation>토큰 사용량 공유 중</translation>
    </message>
    <message>
        <source>Doesn&apos;t share token usage</source>
        <translation>토큰 사용량 공유 안 함</translation>
    </message>
    <message>
        <source>Shares quota</source>
        <translation>할당량 공유 중</translation>
    </message>
    <message>
        <source>Doesn&apos;t share quota</source>
        <translation>할당량 공유 안 함</translation>
    </message>
    <message>
        <source>Shares token usage and quota</source>
        <translation>토큰 사용량 및 할당량 공유 중</translation>
    </message>
    <message>
        <source>Shares nothing</source>
        <translation>공유 안 함</translation>
    </message>
</context>
<context>
    <name>SharingSettingsSheet</name>
    <message>
        <source>My Sharing Settings</source>
        <translation>내 공유 설정</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Share quota</source>
        <translation>할당량 공유</translation>
    </message>
    <message>
        <source>Teammates see how much of your Claude 5-hour and weekly limits is left.</source>
        <translation>팀원이 내 Claude 5시간 한도와 주간 한도의 남은 양을 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Share token usage</source>
        <translation>토큰 사용량 공유</translation>
    </message>
    <message>
        <source>Your tokens and cost count toward the team&apos;s totals and appear on its leaderboard.</source>
        <translation>내 토큰과 비용이 팀 합계에 포함되고 팀 리더보드에 표시됩니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Sharing Settings</source>
        <translation>공유 설정을 저장할 수 없음</translation>
    </message>
</context>
<context>
    <name>ShellAliasImportSheet</name>
    <message>
        <source>Import Shell Aliases</source>
        <translation>셸 별칭 가져오기</translation>
    </message>
    <message>
        <source>Commands that were already tracked aren&apos;t converted to aliases.</source>
        <translation>이미 추적된 명령어는 별칭으로 변환되지 않습니다.</translation>
    </message>
    <message>
        <source>Set Up This Computer…</source>
        <translation>이 컴퓨터 설정…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Reads the aliases from ~/.zshrc and ~/.config/fish/config.fish on this machine.</source>
        <translation>이 머신의 ~/.zshrc 및 ~/.config/fish/config.fish에서 별칭을 읽습니다.</translation>
    </message>
    <message>
        <source>Other Config Files</source>
        <translation>기타 설정 파일</translation>
    </message>
    <message>
        <source>Point the import at the file your shell actually loads.</source>
        <translation>셸이 실제로 불러오는 파일에서 가져오도록 지정하세요.</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>처음부터 다시</translation>
    </message>
    <message>
        <source>Replaces every imported alias instead of adding the new ones.</source>
        <translation>새 별칭을 추가하는 대신 가져온 별칭을 모두 교체합니다.</translation>
    </message>
</context>
<context>
    <name>ShellAliasInspector</name>
    <message>
        <source>Copy Definition</source>
        <translation>정의 복사</translation>
    </message>
    <message>
        <source>Disable Alias…</source>
        <translation>별칭 비활성화…</translation>
    </message>
    <message>
        <source>Expands To</source>
        <translation>확장 결과</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>함수</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>별칭</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message>
        <source>Defined In</source>
        <translation>정의 위치</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>국가</translation>
    </message>
    <message>
        <source>CLI Version</source>
        <translation>CLI 버전</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>생성일</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>수정일</translation>
    </message>
</context>
<context>
    <name>ShellAliases</name>
    <message>
        <source>%1 · %2 active</source>
        <translation>%1 · 활성 %2</translation>
    </message>
    <message>
        <source>Showing the newest %1 of %2</source>
        <translation>%2개 중 최신 %1개 표시 중</translation>
    </message>
    <message>
        <source>Disable “%1”?</source>
        <translation>‘%1’을(를) 비활성화하시겠습니까?</translation>
    </message>
    <message>
        <source>1 alias</source>
        <translation>별칭 1개</translation>
    </message>
    <message numerus="yes">
        <source>%n aliases</source>
        <translation>
            <numerusform>별칭 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n aliases · %2 active</source>
        <translation>
            <numerusform>별칭 %n개 중 %1개 · 활성 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Disable 1 Alias?</source>
        <translation>별칭 1개를 비활성화하시겠습니까?</translation>
    </message>
    <message numerus="yes">
        <source>Disable %n Aliases?</source>
        <translation>
            <numerusform>별칭 %n개를 비활성화하시겠습니까?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShellAliasesScreen</name>
    <message>
        <source>Shell Aliases</source>
        <translation>셸 별칭</translation>
    </message>
    <message>
        <source>No Shell Aliases</source>
        <translation>셸 별칭 없음</translation>
    </message>
    <message>
        <source>Couldn&apos;t Disable Alias</source>
        <translation>별칭을 비활성화할 수 없음</translation>
    </message>
    <message>
        <source>Search Aliases</source>
        <translation>별칭 검색</translation>
    </message>
    <message>
        <source>Import from CLI…</source>
        <translation>CLI에서 가져오기…</translation>
    </message>
    <message>
        <source>Import Aliases from the CLI</source>
        <translation>CLI에서 별칭 가져오기</translation>
    </message>
    <message>
        <source>Import the aliases from your shell configuration with the Orvella CLI.</source>
        <translation>Orvella CLI로 셸 설정의 별칭을 가져오세요.</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>‘%1’에 대한 결과 없음</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>철자를 확인하거나 다른 검색어로 검색해 보세요.</translation>
    </message>
    <message>
        <source>Select an alias to see where it&apos;s defined and when it changed.</source>
        <translation>별칭을 선택하면 정의된 위치와 변경 시점이 표시됩니다.</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>비활성화</translation>
    </message>
    <message>
        <source>Disabled aliases are marked inactive on every host.</source>
        <translation>비활성화된 별칭은 모든 호스트에서 비활성으로 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>ShellAliasesTable</name>
    <message>
        <source>Copy Definition</source>
        <translation>정의 복사</translation>
    </message>
    <message>
        <source>Copy Alias Name</source>
        <translation>별칭 이름 복사</translation>
    </message>
    <message>
        <source>Copy Expansion</source>
        <translation>확장 결과 복사</translation>
    </message>
    <message>
        <source>Copy Definitions</source>
        <translation>선택한 정의 복사</translation>
    </message>
    <message>
        <source>Disable…</source>
        <translation>비활성화…</translation>
    </message>
</context>
<context>
    <name>ShellAliasesTableModel</name>
    <message>
        <source>Alias</source>
        <translation>별칭</translation>
    </message>
    <message>
        <source>Expands To</source>
        <translation>확장 결과</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>셸</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>함수</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>비활성화됨</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>switched on</comment>
        <translation>활성</translation>
    </message>
</context>
<context>
    <name>SidebarAccountChip</name>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>무료</translation>
    </message>
    <message>
        <source>Account, %1</source>
        <translation>계정, %1</translation>
    </message>
    <message>
        <source>View Public Profile</source>
        <translation>공개 프로필 보기</translation>
    </message>
    <message>
        <source>Plan &amp; Billing</source>
        <translation>요금제 및 결제</translation>
    </message>
    <message>
        <source>Account Settings…</source>
        <translation>계정 설정…</translation>
    </message>
    <message>
        <source>Sign Out…</source>
        <translation>로그아웃…</translation>
    </message>
</context>
<context>
    <name>SidebarStatusRow</name>
    <message>
        <source>Setup skipped</source>
        <translation>설정 건너뜀</translation>
    </message>
    <message>
        <source>Finish Setup…</source>
        <translation>설정 완료…</translation>
    </message>
    <message>
        <source>Daemon not running</source>
        <translation>데몬 실행 중 아님</translation>
    </message>
    <message>
        <source>Fix…</source>
        <translation>해결…</translation>
    </message>
    <message>
        <source>Open Settings › This Computer</source>
        <translation>설정 › 이 컴퓨터 열기</translation>
    </message>
</context>
<context>
    <name>SidebarView</name>
    <message>
        <source>New Team…</source>
        <translation>새 팀…</translation>
    </message>
    <message>
        <source>Mark All as Read</source>
        <translation>모두 읽음으로 표시</translation>
    </message>
    <message>
        <source>Open on %1</source>
        <translation>%1에서 열기</translation>
    </message>
</context>
<context>
    <name>SignInMethod</name>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
</context>
<context>
    <name>SignInMethodRow</name>
    <message>
        <source>Primary</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>%1 · Last sign-in %2</source>
        <translation>%1 · 마지막 로그인 %2</translation>
    </message>
</context>
<context>
    <name>SignOutConfirmation</name>
    <message>
        <source>Sign out of Orvella?</source>
        <translation>Orvella에서 로그아웃하시겠습니까?</translation>
    </message>
    <message>
        <source>You&apos;ll need to sign in again to see your data on this computer.</source>
        <translation>이 컴퓨터에서 데이터를 보려면 다시 로그인해야 합니다.</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>로그아웃</translation>
    </message>
</context>
<context>
    <name>SignedInSettingsPane</name>
    <message>
        <source>Not Signed In</source>
        <translation>로그인하지 않음</translation>
    </message>
    <message>
        <source>Sign in from the Orvella window to change these settings.</source>
        <translation>이 설정을 변경하려면 Orvella 창에서 로그인하세요.</translation>
    </message>
    <message>
        <source>Open Orvella</source>
        <translation>Orvella 열기</translation>
    </message>
</context>
<context>
    <name>SiteConfigurationPage</name>
    <message>
        <source>Site Configuration</source>
        <translation>사이트 구성</translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Site Configuration</source>
        <translation>사이트 구성을 저장할 수 없음</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>되돌리기</translation>
    </message>
    <message>
        <source>Revert to the saved configuration</source>
        <translation>저장된 구성으로 되돌리기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save (%1)</source>
        <translation>저장(%1)</translation>
    </message>
    <message>
        <source>AI Service</source>
        <translation>AI 서비스</translation>
    </message>
    <message>
        <source>AI Enabled</source>
        <translation>AI 사용</translation>
    </message>
    <message>
        <source>Turns orvella q, summaries and reports on for every user.</source>
        <translation>모든 사용자에게 orvella q, 요약, 리포트를 켭니다.</translation>
    </message>
    <message>
        <source>AI Model</source>
        <translation>AI 모델</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>모델 ID</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>수정일</translation>
    </message>
    <message>
        <source>Changes apply to the server as soon as you save. Clients pick them up on their next request.</source>
        <translation>변경 사항은 저장하는 즉시 서버에 적용됩니다. 클라이언트에는 다음 요청 시 반영됩니다.</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>저장 중…</translation>
    </message>
    <message>
        <source>All changes saved.</source>
        <translation>모든 변경 사항이 저장되었습니다.</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>저장되지 않은 변경 사항</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>저장되지 않은 변경 사항</translation>
    </message>
</context>
<context>
    <name>SiteConfigurationScreen</name>
    <message>
        <source>Site Configuration</source>
        <translation>사이트 구성</translation>
    </message>
</context>
<context>
    <name>StatusBadge</name>
    <message>
        <source>Disabled</source>
        <translation>비활성화됨</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>실험적</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>리더</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>보관됨</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>switched on</comment>
        <translation>활성</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>switched off</comment>
        <translation>비활성</translation>
    </message>
</context>
<context>
    <name>Stores</name>
    <message>
        <source>No user information available.</source>
        <translation>사용자 정보가 없습니다.</translation>
    </message>
</context>
<context>
    <name>TableCells</name>
    <message>
        <source>Anonymous</source>
        <translation>익명</translation>
    </message>
    <message>
        <source>You</source>
        <translation>나</translation>
    </message>
</context>
<context>
    <name>TableStatusBar</name>
    <message>
        <source>Loading more</source>
        <translation>더 불러오는 중</translation>
    </message>
    <message>
        <source>Load More</source>
        <translation>더 불러오기</translation>
    </message>
</context>
<context>
    <name>TeamDetailView</name>
    <message>
        <source>Last 30 days</source>
        <translation>최근 30일</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>멤버</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>명령어</translation>
    </message>
    <message>
        <source>Last 30 days, shared by members</source>
        <translation>최근 30일, 멤버가 공유한 데이터</translation>
    </message>
    <message>
        <source>Your role</source>
        <translation>내 역할</translation>
    </message>
    <message>
        <source>Created %1</source>
        <translation>%1 생성</translation>
    </message>
    <message>
        <source>%1 team invitation waiting for your answer.</source>
        <translation>응답을 기다리는 팀 초대가 %1개 있습니다.</translation>
    </message>
    <message>
        <source>Review…</source>
        <translation>검토…</translation>
    </message>
    <message>
        <source>Members (%1)</source>
        <translation>멤버(%1)</translation>
    </message>
    <message>
        <source>Shared Devices (%1)</source>
        <translation>공유 기기(%1)</translation>
    </message>
    <message>
        <source>Ranked by tokens over the last 30 days</source>
        <translation>최근 30일 토큰 기준 순위</translation>
    </message>
    <message>
        <source>No Shared Devices</source>
        <translation>공유 기기 없음</translation>
    </message>
    <message>
        <source>Members can share devices with the team from %1.</source>
        <translation>멤버는 %1에서 팀과 기기를 공유할 수 있습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n team invitations waiting for your answer.</source>
        <translation>
            <numerusform>응답을 기다리는 팀 초대가 %n개 있습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TeamDevicesTable</name>
    <message>
        <source>Copy Hostname</source>
        <translation>호스트 이름 복사</translation>
    </message>
</context>
<context>
    <name>TeamDevicesTableModel</name>
    <message>
        <source>Owner</source>
        <translation>소유자</translation>
    </message>
</context>
<context>
    <name>TeamEmptyView</name>
    <message>
        <source>No Team Yet</source>
        <translation>아직 팀 없음</translation>
    </message>
    <message>
        <source>Teams let you share devices, quotas and rankings with your collaborators.</source>
        <translation>팀을 사용하면 공동 작업자와 기기, 할당량, 랭킹을 공유할 수 있습니다.</translation>
    </message>
    <message>
        <source>Create Team…</source>
        <translation>팀 만들기…</translation>
    </message>
    <message>
        <source>View Invitations</source>
        <translation>초대 보기</translation>
    </message>
    <message>
        <source>View Invitations (%1)</source>
        <translation>초대 보기(%1)</translation>
    </message>
</context>
<context>
    <name>TeamInvitationsButton</name>
    <message>
        <source>Invitations</source>
        <translation>초대</translation>
    </message>
    <message numerus="yes">
        <source>%n pending invitations</source>
        <translation>
            <numerusform>대기 중인 초대 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pending invitation</source>
        <translation>
            <numerusform>대기 중인 초대 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TeamInviteSheet</name>
    <message>
        <source>Join Placeholder Team?</source>
        <translation>자리 표시자 팀에 참여하시겠습니까?</translation>
    </message>
    <message>
        <source>Invited by someone · 12 members</source>
        <translation>초대한 사람: 누군가 · 멤버 12명</translation>
    </message>
    <message>
        <source>Team Invitation</source>
        <translation>팀 초대</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>거절</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>수락</translation>
    </message>
    <message>
        <source>Invitation Expired</source>
        <translation>초대 만료됨</translation>
    </message>
    <message>
        <source>Invitation No Longer Open</source>
        <translation>더 이상 유효하지 않은 초대</translation>
    </message>
    <message>
        <source>This invitation to %1 can&apos;t be answered anymore. Ask for a new one.</source>
        <translation>%1 초대에는 더 이상 응답할 수 없습니다. 새 초대를 요청하세요.</translation>
    </message>
    <message>
        <source>Join %1?</source>
        <translation>%1에 참여하시겠습니까?</translation>
    </message>
    <message>
        <source>Invited By</source>
        <translation>초대한 사람</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>멤버</translation>
    </message>
    <message>
        <source>Sent To</source>
        <translation>받는 사람</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>만료</translation>
    </message>
    <message>
        <source>Couldn&apos;t Accept the Invitation</source>
        <translation>초대를 수락할 수 없음</translation>
    </message>
    <message>
        <source>Couldn&apos;t Decline the Invitation</source>
        <translation>초대를 거절할 수 없음</translation>
    </message>
</context>
<context>
    <name>TeamMembersTable</name>
    <message>
        <source>5-hour</source>
        <translation>5시간</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>주간</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>이름 복사</translation>
    </message>
    <message>
        <source>Copy Names</source>
        <translation>선택한 이름 복사</translation>
    </message>
</context>
<context>
    <name>TeamMembersTableModel</name>
    <message>
        <source>Rank</source>
        <translation>순위</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>멤버</translation>
    </message>
    <message>
        <source>Joined</source>
        <translation>참여일</translation>
    </message>
    <message>
        <source>5-Hour Quota</source>
        <translation>5시간 할당량</translation>
    </message>
    <message>
        <source>Weekly Quota</source>
        <translation>주간 할당량</translation>
    </message>
    <message>
        <source>Shares</source>
        <translation>공유 항목</translation>
    </message>
</context>
<context>
    <name>TeamSkeleton</name>
    <message>
        <source>Placeholder Team</source>
        <translation>자리 표시자 팀</translation>
    </message>
    <message>
        <source>A slogan for the team</source>
        <translation>팀 슬로건</translation>
    </message>
    <message>
        <source>Placeholder</source>
        <translation>자리 표시자</translation>
    </message>
    <message>
        <source>Placeholder member row with tokens and quota</source>
        <translation>토큰과 할당량이 있는 자리 표시자 멤버 행</translation>
    </message>
</context>
<context>
    <name>TeamSwitcher</name>
    <message>
        <source>Switch Team</source>
        <translation>팀 전환</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>팀</translation>
    </message>
    <message>
        <source>Default team</source>
        <translation>기본 팀</translation>
    </message>
    <message>
        <source>All Teams…</source>
        <translation>모든 팀…</translation>
    </message>
    <message>
        <source>New Team…</source>
        <translation>새 팀…</translation>
    </message>
</context>
<context>
    <name>TeamView</name>
    <message>
        <source>%1 member · Last 30 days</source>
        <translation>멤버 %1명 · 최근 30일</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>팀</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>Set as Default Team</source>
        <translation>기본 팀으로 설정</translation>
    </message>
    <message>
        <source>My Sharing Settings…</source>
        <translation>내 공유 설정…</translation>
    </message>
    <message>
        <source>Leave Team…</source>
        <translation>팀 나가기…</translation>
    </message>
    <message>
        <source>Invite Member…</source>
        <translation>멤버 초대…</translation>
    </message>
    <message>
        <source>Invite Member</source>
        <translation>멤버 초대</translation>
    </message>
    <message>
        <source>Couldn&apos;t Set the Default Team</source>
        <translation>기본 팀을 설정할 수 없음</translation>
    </message>
    <message>
        <source>Leave This Team?</source>
        <translation>이 팀에서 나가시겠습니까?</translation>
    </message>
    <message>
        <source>Leave Team</source>
        <translation>팀 나가기</translation>
    </message>
    <message>
        <source>You&apos;ll need a new invitation to rejoin.</source>
        <translation>다시 참여하려면 새 초대가 필요합니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Leave the Team</source>
        <translation>팀에서 나갈 수 없음</translation>
    </message>
    <message numerus="yes">
        <source>%n members · Last 30 days</source>
        <translation>
            <numerusform>멤버 %n명 · 최근 30일</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ThisMacPane</name>
    <message>
        <source>Checked %1</source>
        <translation>%1 확인됨</translation>
    </message>
    <message>
        <source>Setup isn&apos;t finished</source>
        <translation>설정이 완료되지 않았습니다</translation>
    </message>
    <message>
        <source>The daemon isn&apos;t running</source>
        <translation>데몬이 실행되고 있지 않습니다</translation>
    </message>
    <message>
        <source>Install the CLI to track your shell and AI coding on this computer. Run Full Setup does it all.</source>
        <translation>이 컴퓨터에서 셸과 AI 코딩을 추적하려면 CLI를 설치하세요. ‘전체 설정 실행’으로 모두 처리할 수 있습니다.</translation>
    </message>
    <message>
        <source>Nothing is synced until it runs again. Restart it, or run the full setup.</source>
        <translation>데몬이 다시 실행될 때까지 아무것도 동기화되지 않습니다. 데몬을 다시 시작하거나 전체 설정을 실행하세요.</translation>
    </message>
    <message>
        <source>Everything on this computer is set up and sending data.</source>
        <translation>이 컴퓨터의 모든 항목이 설정되어 데이터를 보내고 있습니다.</translation>
    </message>
    <message>
        <source>Orvella CLI</source>
        <translation>Orvella CLI</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>설치되지 않음</translation>
    </message>
    <message>
        <source>Installing…</source>
        <translation>설치 중…</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>확인 중…</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>설치됨</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>연결되지 않음</translation>
    </message>
    <message>
        <source>Reinstall…</source>
        <translation>재설치…</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>설치</translation>
    </message>
    <message>
        <source>Reinstall the Orvella CLI?</source>
        <translation>Orvella CLI를 재설치하시겠습니까?</translation>
    </message>
    <message>
        <source>This downloads and runs the official install script again. Your settings and history are kept.</source>
        <translation>공식 설치 스크립트를 다시 다운로드하여 실행합니다. 설정과 기록은 유지됩니다.</translation>
    </message>
    <message>
        <source>Reinstall</source>
        <translation>재설치</translation>
    </message>
    <message>
        <source>Background Daemon</source>
        <translation>백그라운드 데몬</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>가동 시간</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>지연 시간</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>이유</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>소켓</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>지금 확인</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>실행 중</translation>
    </message>
    <message>
        <source>Not responding</source>
        <translation>응답 없음</translation>
    </message>
    <message>
        <source>Restarting…</source>
        <translation>다시 시작하는 중…</translation>
    </message>
    <message>
        <source>AI Coding Tracking</source>
        <translation>AI 코딩 추적</translation>
    </message>
    <message>
        <source>Points the agent&apos;s telemetry at the daemon, which sends usage, cost and prompts to Orvella.</source>
        <translation>에이전트의 텔레메트리를 데몬으로 보내고, 데몬이 사용량, 비용, 프롬프트를 Orvella로 전송합니다.</translation>
    </message>
    <message>
        <source>Sending usage to Orvella</source>
        <translation>Orvella로 사용량 전송 중</translation>
    </message>
    <message>
        <source>Not set up</source>
        <translation>설정되지 않음</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Run Full Setup</source>
        <translation>전체 설정 실행</translation>
    </message>
    <message>
        <source>Installs what&apos;s missing, connects your account and restarts the daemon.</source>
        <translation>누락된 항목을 설치하고 계정을 연결한 뒤 데몬을 다시 시작합니다.</translation>
    </message>
    <message>
        <source>Run Full Setup…</source>
        <translation>전체 설정 실행…</translation>
    </message>
    <message>
        <source>Finish connecting in your browser</source>
        <translation>브라우저에서 연결을 완료하세요</translation>
    </message>
    <message>
        <source>Open Page</source>
        <translation>페이지 열기</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>진단</translation>
    </message>
    <message>
        <source>Logs and versions for a support request.</source>
        <translation>지원 요청에 필요한 로그와 버전 정보입니다.</translation>
    </message>
    <message>
        <source>Reveal Logs</source>
        <translation>로그 보기</translation>
    </message>
    <message>
        <source>Copy Diagnostics</source>
        <translation>진단 정보 복사</translation>
    </message>
    <message>
        <source>Use Terminal Instead</source>
        <translation>대신 터미널 사용</translation>
    </message>
    <message>
        <source>Run these in order, then click Check Now.</source>
        <translation>다음을 순서대로 실행한 후 ‘지금 확인’을 클릭하세요.</translation>
    </message>
    <message>
        <source>Open Terminal</source>
        <translation>터미널 열기</translation>
    </message>
</context>
<context>
    <name>Timeline</name>
    <message>
        <source>Prompts</source>
        <translation>프롬프트</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>API</source>
        <translation>API</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>명령어</translation>
    </message>
    <message>
        <source>Command source</source>
        <translation>명령어 출처</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>에이전트</translation>
    </message>
    <message>
        <source>Truncated</source>
        <translation>잘림</translation>
    </message>
    <message>
        <source>Error type</source>
        <translation>오류 유형</translation>
    </message>
    <message>
        <source>Decision source</source>
        <translation>결정 출처</translation>
    </message>
    <message>
        <source>Namespace</source>
        <translation>네임스페이스</translation>
    </message>
    <message>
        <source>MCP server</source>
        <translation>MCP 서버</translation>
    </message>
    <message>
        <source>Output truncated</source>
        <translation>출력 잘림</translation>
    </message>
    <message>
        <source>Result size (bytes)</source>
        <translation>결과 크기(바이트)</translation>
    </message>
    <message>
        <source>Tool source</source>
        <translation>도구 출처</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>Initial duration</source>
        <translation>초기 소요 시간</translation>
    </message>
    <message>
        <source>Escalated duration</source>
        <translation>연장된 소요 시간</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>스킬</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>트리거</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>출처</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>범위</translation>
    </message>
    <message>
        <source>Invocation</source>
        <translation>호출 방식</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Tool uses</source>
        <translation>도구 사용 횟수</translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation>토큰</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>소요 시간</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>백그라운드</translation>
    </message>
    <message>
        <source>Final model</source>
        <translation>최종 모델</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Risk</source>
        <translation>위험도</translation>
    </message>
    <message>
        <source>Rationale</source>
        <translation>근거</translation>
    </message>
    <message>
        <source>Time to first token</source>
        <translation>첫 토큰까지 걸린 시간</translation>
    </message>
    <message>
        <source>Service tier</source>
        <translation>서비스 등급</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>엔드포인트</translation>
    </message>
    <message>
        <source>Estimated cost</source>
        <translation>예상 비용</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>중단됨</translation>
    </message>
    <message>
        <source>Tokens before</source>
        <translation>이전 토큰</translation>
    </message>
    <message>
        <source>Tokens after</source>
        <translation>이후 토큰</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>카테고리</translation>
    </message>
    <message>
        <source>Retried on fallback</source>
        <translation>대체 모델로 재시도</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>시도 횟수</translation>
    </message>
    <message>
        <source>Retry time</source>
        <translation>재시도 시간</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>오류 코드</translation>
    </message>
    <message>
        <source>Survey</source>
        <translation>설문</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>단계</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>서버</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>전송 방식</translation>
    </message>
    <message>
        <source>From</source>
        <translation>변경 전</translation>
    </message>
    <message>
        <source>To</source>
        <translation>변경 후</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>훅</translation>
    </message>
    <message>
        <source>Hook event</source>
        <translation>훅 이벤트</translation>
    </message>
    <message>
        <source>Hooks</source>
        <translation>훅</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>성공</translation>
    </message>
    <message>
        <source>Blocking</source>
        <translation>차단</translation>
    </message>
    <message>
        <source>Matcher</source>
        <translation>매처</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>플러그인</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Marketplace</source>
        <translation>마켓플레이스</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>방식</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>Transcripts deleted</source>
        <translation>삭제된 대화 기록</translation>
    </message>
    <message>
        <source>Retention (days)</source>
        <translation>보존 기간(일)</translation>
    </message>
    <message>
        <source>Skip reason</source>
        <translation>건너뛴 이유</translation>
    </message>
    <message>
        <source>Reasoning summary</source>
        <translation>추론 요약</translation>
    </message>
    <message>
        <source>Auto-compact limit</source>
        <translation>자동 압축 한도</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>단계</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>단계</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>응답</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료됨</translation>
    </message>
    <message>
        <source>Session start</source>
        <translation>세션 시작</translation>
    </message>
    <message>
        <source>Prompt not recorded</source>
        <translation>프롬프트가 기록되지 않음</translation>
    </message>
    <message>
        <source>1 event</source>
        <translation>이벤트 1개</translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>이벤트 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>1 error</source>
        <translation>오류 1개</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>오류 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Denied</source>
        <translation>거부됨</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>중단됨</translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>시간 초과</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>결정</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>승인됨</translation>
    </message>
    <message>
        <source>Settings rule</source>
        <translation>설정 규칙</translation>
    </message>
    <message>
        <source>Always allowed</source>
        <translation>항상 허용됨</translation>
    </message>
    <message>
        <source>Allowed once</source>
        <translation>한 번 허용됨</translation>
    </message>
    <message>
        <source>Dismissed</source>
        <translation>무시됨</translation>
    </message>
    <message>
        <source>Rejected by user</source>
        <translation>사용자가 거부함</translation>
    </message>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Automated reviewer</source>
        <translation>자동 검토자</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>제공자</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Event kind</source>
        <translation>이벤트 유형</translation>
    </message>
    <message>
        <source>Status code</source>
        <translation>상태 코드</translation>
    </message>
    <message>
        <source>Attempt</source>
        <translation>시도</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Cache Read</source>
        <translation>캐시 읽기</translation>
    </message>
    <message>
        <source>Cache Creation</source>
        <translation>캐시 생성</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>Reasoning (in output)</source>
        <translation>추론(출력에 포함)</translation>
    </message>
    <message>
        <source>Tool tokens</source>
        <translation>도구 토큰</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>비용</translation>
    </message>
    <message>
        <source>Request ID</source>
        <translation>요청 ID</translation>
    </message>
    <message>
        <source>Call ID</source>
        <translation>호출 ID</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>추론 수준</translation>
    </message>
    <message>
        <source>Query source</source>
        <translation>쿼리 출처</translation>
    </message>
    <message>
        <source>Entrypoint</source>
        <translation>진입점</translation>
    </message>
    <message>
        <source>Prompt length</source>
        <translation>프롬프트 길이</translation>
    </message>
    <message>
        <source>Response length</source>
        <translation>응답 길이</translation>
    </message>
    <message>
        <source>Approval policy</source>
        <translation>승인 정책</translation>
    </message>
    <message>
        <source>Sandbox policy</source>
        <translation>샌드박스 정책</translation>
    </message>
    <message>
        <source>MCP servers</source>
        <translation>MCP 서버</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>Auth mode</source>
        <translation>인증 모드</translation>
    </message>
    <message>
        <source>Context window</source>
        <translation>컨텍스트 창</translation>
    </message>
    <message>
        <source>Prompt text not recorded</source>
        <translation>프롬프트 텍스트가 기록되지 않음</translation>
    </message>
    <message numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n자</numerusform>
        </translation>
    </message>
    <message>
        <source>Response text not recorded</source>
        <translation>응답 텍스트가 기록되지 않음</translation>
    </message>
    <message numerus="yes">
        <source>%n tool uses</source>
        <translation>
            <numerusform>도구 사용 %n회</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 tokens</source>
        <translation>
            <numerusform>토큰 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>First token after %1</source>
        <translation>첫 토큰까지 %1</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>요청 실패</translation>
    </message>
    <message numerus="yes">
        <source>%n attempts</source>
        <translation>
            <numerusform>%n회 시도</numerusform>
        </translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>No result</source>
        <translation>결과 없음</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>프롬프트</translation>
    </message>
    <message>
        <source>System message</source>
        <translation>시스템 메시지</translation>
    </message>
    <message>
        <source>Agent response</source>
        <translation>에이전트 응답</translation>
    </message>
    <message>
        <source>Tool result</source>
        <translation>도구 결과</translation>
    </message>
    <message>
        <source>Tool decision</source>
        <translation>도구 결정</translation>
    </message>
    <message>
        <source>Sandbox</source>
        <translation>샌드박스</translation>
    </message>
    <message>
        <source>Mention</source>
        <translation>멘션</translation>
    </message>
    <message>
        <source>Subagent</source>
        <translation>하위 에이전트</translation>
    </message>
    <message>
        <source>Guardian review</source>
        <translation>가디언 검토</translation>
    </message>
    <message>
        <source>API request</source>
        <translation>API 요청</translation>
    </message>
    <message>
        <source>Model response</source>
        <translation>모델 응답</translation>
    </message>
    <message>
        <source>WebSocket request</source>
        <translation>WebSocket 요청</translation>
    </message>
    <message>
        <source>WebSocket event</source>
        <translation>WebSocket 이벤트</translation>
    </message>
    <message>
        <source>WebSocket connect</source>
        <translation>WebSocket 연결</translation>
    </message>
    <message>
        <source>Turn cost</source>
        <translation>턴 비용</translation>
    </message>
    <message>
        <source>Compaction</source>
        <translation>압축</translation>
    </message>
    <message>
        <source>API error</source>
        <translation>API 오류</translation>
    </message>
    <message>
        <source>Refusal</source>
        <translation>거부</translation>
    </message>
    <message>
        <source>Retries exhausted</source>
        <translation>재시도 한도 초과</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>내부 오류</translation>
    </message>
    <message>
        <source>Feedback survey</source>
        <translation>피드백 설문</translation>
    </message>
    <message>
        <source>Permission mode</source>
        <translation>권한 모드</translation>
    </message>
    <message>
        <source>Hook started</source>
        <translation>훅 시작</translation>
    </message>
    <message>
        <source>Hook finished</source>
        <translation>훅 완료</translation>
    </message>
    <message>
        <source>Hook registered</source>
        <translation>훅 등록</translation>
    </message>
    <message>
        <source>Hook plugin metrics</source>
        <translation>훅 플러그인 지표</translation>
    </message>
    <message>
        <source>Plugin installed</source>
        <translation>플러그인 설치됨</translation>
    </message>
    <message>
        <source>Plugin loaded</source>
        <translation>플러그인 로드됨</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Retention sweep</source>
        <translation>보존 기간 정리</translation>
    </message>
    <message>
        <source>Managed settings</source>
        <translation>관리형 설정</translation>
    </message>
    <message>
        <source>Conversation started</source>
        <translation>대화 시작</translation>
    </message>
    <message>
        <source>Auth recovery</source>
        <translation>인증 복구</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Plugin suggestion sent</source>
        <translation>플러그인 제안 전송</translation>
    </message>
    <message>
        <source>Plugin suggestion</source>
        <translation>플러그인 제안</translation>
    </message>
</context>
<context>
    <name>TimelineEventInspector</name>
    <message>
        <source>No Selection</source>
        <translation>선택 항목 없음</translation>
    </message>
    <message>
        <source>Select a prompt, event or tool call to see its details.</source>
        <translation>프롬프트, 이벤트 또는 도구 호출을 선택하면 세부 정보가 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>TimelineHeader</name>
    <message>
        <source>Event Categories (%1–%2)</source>
        <translation>이벤트 카테고리(%1–%2)</translation>
    </message>
    <message>
        <source>Filter loaded events</source>
        <translation>불러온 이벤트 필터링</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>보기 옵션</translation>
    </message>
    <message>
        <source>Show Time Offsets</source>
        <translation>경과 시간 표시</translation>
    </message>
    <message>
        <source>Expand All Turns</source>
        <translation>모든 턴 펼치기</translation>
    </message>
    <message>
        <source>Collapse All Turns</source>
        <translation>모든 턴 접기</translation>
    </message>
</context>
<context>
    <name>TimelineInspector</name>
    <message>
        <source>Session Start</source>
        <translation>세션 시작</translation>
    </message>
    <message>
        <source>System Message</source>
        <translation>시스템 메시지</translation>
    </message>
    <message>
        <source>Prompt #%1</source>
        <translation>프롬프트 #%1</translation>
    </message>
    <message>
        <source>1 error</source>
        <translation>오류 1개</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>성공</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>결정</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>승인됨</translation>
    </message>
    <message>
        <source>Denied</source>
        <translation>거부됨</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>중단됨</translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>시간 초과</translation>
    </message>
    <message>
        <source>Decided By</source>
        <translation>결정 주체</translation>
    </message>
    <message>
        <source>Sandbox</source>
        <translation>샌드박스</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>소요 시간</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>오류 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Tool Calls</source>
        <translation>도구 호출</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation>토큰</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>비용</translation>
    </message>
</context>
<context>
    <name>TimelineNothingVisibleView</name>
    <message>
        <source>Load More</source>
        <translation>더 불러오기</translation>
    </message>
    <message>
        <source>Show All Categories</source>
        <translation>모든 카테고리 보기</translation>
    </message>
    <message>
        <source>No Matching Events Loaded Yet</source>
        <translation>불러온 이벤트 중 일치하는 항목 없음</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>‘%1’에 대한 결과 없음</translation>
    </message>
    <message>
        <source>No Events in These Categories</source>
        <translation>이 카테고리에 이벤트 없음</translation>
    </message>
    <message>
        <source>Only part of the timeline is loaded. Load more events to keep looking.</source>
        <translation>타임라인의 일부만 불러왔습니다. 계속 찾으려면 이벤트를 더 불러오세요.</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>철자를 확인하거나 다른 검색어로 검색해 보세요.</translation>
    </message>
</context>
<context>
    <name>TimelineSkeleton</name>
    <message>
        <source>Loading</source>
        <translation>불러오는 중</translation>
    </message>
    <message>
        <source>A one-line summary of what this event did</source>
        <translation>이 이벤트에서 수행한 작업의 한 줄 요약</translation>
    </message>
</context>
<context>
    <name>TimelineTableRegion</name>
    <message numerus="yes">
        <source>%L1 of %Ln events loaded</source>
        <translation>
            <numerusform>이벤트 %Ln개 중 %L1개 불러옴</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event</source>
        <translation>이벤트 1개</translation>
    </message>
    <message numerus="yes">
        <source>%Ln events</source>
        <translation>
            <numerusform>이벤트 %Ln개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TokenizedSearchField</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 제거</translation>
    </message>
</context>
<context>
    <name>ToolCallInspector</name>
    <message>
        <source>Tool call</source>
        <translation>도구 호출</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>출력</translation>
    </message>
</context>
<context>
    <name>TopCommandTile</name>
    <message>
        <source>Show only “%1” commands</source>
        <translation>‘%1’ 명령어만 보기</translation>
    </message>
    <message>
        <source>Filters the table by this program</source>
        <translation>이 프로그램으로 표를 필터링합니다</translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1회 실행</translation>
    </message>
    <message>
        <source>avg %1</source>
        <translation>평균 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n회 실행</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TopCommandsStrip</name>
    <message>
        <source>Top Commands · Last 7 Days</source>
        <translation>상위 명령어 · 최근 7일</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>펼쳐짐</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>접힘</translation>
    </message>
</context>
<context>
    <name>TrendText</name>
    <message>
        <source>Up %1</source>
        <translation>%1 증가</translation>
    </message>
    <message>
        <source>Down %1</source>
        <translation>%1 감소</translation>
    </message>
</context>
<context>
    <name>TurnInspector</name>
    <message>
        <source>Prompt</source>
        <translation>프롬프트</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>합계</translation>
    </message>
</context>
<context>
    <name>UpgradeConfirmedSheet</name>
    <message>
        <source>You&apos;re on Pro</source>
        <translation>Pro 요금제를 이용 중입니다</translation>
    </message>
    <message>
        <source>Now unlocked</source>
        <translation>이제 사용 가능</translation>
    </message>
    <message>
        <source>Thanks for supporting Orvella.</source>
        <translation>Orvella를 후원해 주셔서 감사합니다.</translation>
    </message>
    <message>
        <source>Your plan renews on %1.</source>
        <translation>요금제는 %1에 갱신됩니다.</translation>
    </message>
</context>
<context>
    <name>VirtualInvoiceDetailScreen</name>
    <message>
        <source>Export PDF…</source>
        <translation>PDF 내보내기…</translation>
    </message>
    <message>
        <source>Export as PDF (%1)</source>
        <translation>PDF로 내보내기(%1)</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Share the Invoice PDF</source>
        <translation>청구서 PDF 공유</translation>
    </message>
    <message>
        <source>Copy PDF</source>
        <translation>PDF 복사</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>파일 관리자에서 보기</translation>
    </message>
    <message>
        <source>Virtual Invoice</source>
        <translation>가상 청구서</translation>
    </message>
    <message>
        <source>Invoice Not Found</source>
        <translation>청구서를 찾을 수 없음</translation>
    </message>
    <message>
        <source>Only the last 12 months of invoices are available.</source>
        <translation>최근 12개월의 청구서만 볼 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>VirtualInvoicesScreen</name>
    <message>
        <source>Virtual Invoices</source>
        <translation>가상 청구서</translation>
    </message>
    <message>
        <source>No Invoices Yet</source>
        <translation>아직 청구서 없음</translation>
    </message>
    <message>
        <source>Invoices are generated at the end of each month from your tracked activity.</source>
        <translation>청구서는 추적된 활동을 바탕으로 매월 말에 생성됩니다.</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF 내보내기…</translation>
    </message>
    <message>
        <source>Export the Selected Invoice as PDF (%1)</source>
        <translation>선택한 청구서를 PDF로 내보내기(%1)</translation>
    </message>
    <message>
        <source>Select a month to see its compensation and activity breakdown.</source>
        <translation>월을 선택하면 보상 및 활동 내역이 표시됩니다.</translation>
    </message>
    <message>
        <source>Open Invoice</source>
        <translation>청구서 열기</translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n개월</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last %1 of %n months</source>
        <translation>
            <numerusform>%n개월 중 최근 %1개월</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month</source>
        <translation>
            <numerusform>%n개월</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VirtualInvoicesStore</name>
    <message>
        <source>No user information available.</source>
        <translation>사용자 정보가 없습니다.</translation>
    </message>
</context>
<context>
    <name>VirtualInvoicesTableModel</name>
    <message>
        <source>Period</source>
        <translation>기간</translation>
    </message>
    <message>
        <source>Work · Personal</source>
        <translation>업무 · 개인</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>업무</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>개인</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>명령어</translation>
    </message>
    <message>
        <source>AI Coding</source>
        <translation>AI 코딩</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>직접 코딩</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>합계</translation>
    </message>
</context>
<context>
    <name>WebAuthError</name>
    <message>
        <source>Missing required parameter: %1</source>
        <translation>필수 매개변수 누락: %1</translation>
    </message>
    <message>
        <source>Authentication was cancelled</source>
        <translation>인증이 취소되었습니다</translation>
    </message>
    <message>
        <source>No callback URL received</source>
        <translation>콜백 URL을 받지 못했습니다</translation>
    </message>
    <message>
        <source>Invalid callback URL format</source>
        <translation>콜백 URL 형식이 잘못되었습니다</translation>
    </message>
    <message>
        <source>Invalid user ID in response</source>
        <translation>응답의 사용자 ID가 잘못되었습니다</translation>
    </message>
</context>
<context>
    <name>WebhookDeliveriesModel</name>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Status Code</source>
        <translation>상태 코드</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>메서드</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>WebhookDetailsSheet</name>
    <message>
        <source>Webhook</source>
        <translation>웹훅</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>확인됨</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>제한 시간</translation>
    </message>
    <message>
        <source>Retries</source>
        <translation>재시도</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>헤더</translation>
    </message>
    <message>
        <source>Created By</source>
        <translation>만든 사람</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>생성일</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>수정일</translation>
    </message>
    <message>
        <source>No Deliveries Yet</source>
        <translation>아직 전송 내역 없음</translation>
    </message>
    <message>
        <source>Deliveries appear here once the event happens.</source>
        <translation>이벤트가 발생하면 전송 내역이 여기에 표시됩니다.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 deliveries</source>
        <translation>
            <numerusform>전송 %2개 중 %1개</numerusform>
        </translation>
    </message>
    <message>
        <source>No Delivery Selected</source>
        <translation>선택한 전송 없음</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>요청</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>응답</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>switched on</comment>
        <translation>활성</translation>
    </message>
</context>
<context>
    <name>Webhooks</name>
    <message>
        <source>Pending</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>성공</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1초</translation>
    </message>
    <message>
        <source>%1ms</source>
        <translation>%1ms</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>비어 있음</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1초</translation>
    </message>
    <message>
        <source>Command Finished</source>
        <translation>명령어 완료</translation>
    </message>
    <message>
        <source>Editor Heartbeat</source>
        <translation>에디터 하트비트</translation>
    </message>
    <message>
        <source>Anthropic Usage Reset</source>
        <translation>Anthropic 사용량 초기화</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n초</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WebhooksTable</name>
    <message>
        <source>Details…</source>
        <translation>세부 정보…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>활성화</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>URL 복사</translation>
    </message>
    <message>
        <source>Delete Webhook…</source>
        <translation>웹훅 삭제…</translation>
    </message>
</context>
<context>
    <name>WebhooksTableModel</name>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 중지됨</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>확인됨</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Not verified</source>
        <translation>확인되지 않음</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>제한 시간</translation>
    </message>
    <message>
        <source>Retries</source>
        <translation>재시도</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>switched on</comment>
        <translation>활성</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Expanded</source>
        <translation>펼쳐짐</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>접힘</translation>
    </message>
    <message>
        <source>Welcome to Orvella</source>
        <translation>Orvella에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>See where your time goes in the terminal, with AI agents and in your editor.</source>
        <translation>터미널, AI 에이전트, 에디터에서 시간을 어디에 쓰는지 확인하세요.</translation>
    </message>
    <message>
        <source>Every shell command, on every computer you use</source>
        <translation>사용하는 모든 컴퓨터의 모든 셸 명령어</translation>
    </message>
    <message>
        <source>Claude Code and Codex sessions, tokens and cost</source>
        <translation>Claude Code 및 Codex 세션, 토큰, 비용</translation>
    </message>
    <message>
        <source>Coding time in VS Code, JetBrains and Neovim</source>
        <translation>VS Code, JetBrains, Neovim에서의 코딩 시간</translation>
    </message>
    <message>
        <source>More Sign-In Options</source>
        <translation>다른 로그인 방법</translation>
    </message>
    <message>
        <source>Sign In with Email…</source>
        <translation>이메일로 로그인…</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>중요</translation>
    </message>
    <message>
        <source>If you already have a Orvella account, please bind your third-party login (Apple, Google, or GitHub) on the web first. Otherwise, signing in here will create a new account.</source>
        <translation>이미 Orvella 계정이 있다면 먼저 웹에서 타사 로그인(Apple, Google 또는 GitHub)을 연결하세요. 그렇지 않으면 여기에서 로그인할 때 새 계정이 만들어집니다.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>서비스 약관</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>Waiting for your passkey…</source>
        <translation>패스키 대기 중…</translation>
    </message>
    <message>
        <source>Waiting for your browser…</source>
        <translation>브라우저 대기 중…</translation>
    </message>
    <message>
        <source>Choose a passkey in the window that opened.</source>
        <translation>열린 창에서 패스키를 선택하세요.</translation>
    </message>
    <message>
        <source>Finish signing in in the window that opened.</source>
        <translation>열린 창에서 로그인을 완료하세요.</translation>
    </message>
    <message>
        <source>By continuing, you agree to our %1 and %2</source>
        <translation>계속하면 %1 및 %2에 동의하는 것으로 간주됩니다</translation>
    </message>
</context>
<context>
    <name>YesNoText</name>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
</TS>

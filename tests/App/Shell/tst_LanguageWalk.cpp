#include "App/Menus/AppMenuBar.h"
#include "App/Navigation/MacRouter.h"
#include "App/Navigation/MacSheet.h"
#include "App/Navigation/SettingsPane.h"
#include "App/Navigation/SettingsRouter.h"
#include "App/Shell/Hosts/SheetHost.h"
#include "App/Shell/MainWindowRoot.h"
#include "App/Shell/SessionWindow.h"
#include "App/Sidebar/SidebarView.h"
#include "MenuBar/MenuBarContentView.h"
#include "Screens/Admin/FeatureFlagEditSheet.h"
#include "Screens/SessionSummary/ShareSessionImageSheet.h"
#include "Screens/ShellAliases/ShellAliasImportSheet.h"
#include "Screens/SignIn/EmailSignInSheet.h"
#include "Screens/SignIn/RegulationSheet.h"
#include "Screens/Teams/TeamSheets.h"
#include "Settings/AccountDeletionSheet.h"
#include "Settings/AccountPasswordSheet.h"
#include "Settings/ApiTokenRevealSheet.h"
#include "Settings/NewApiTokenSheet.h"
#include "Settings/NewWebhookSheet.h"
#include "Settings/PasskeyRenameSheet.h"
#include "Settings/SettingsRoot.h"
#include "Settings/WebhookDetailsSheet.h"
#include "Stores/Admin/FeatureFlagsStore.h"
#include "Stores/Integrations/ApiTokensStore.h"
#include "Stores/Integrations/WebhooksStore.h"
#include "Stores/LinkedAccounts/AccountActions.h"
#include "Stores/LinkedAccounts/LinkedAccountsStore.h"
#include "Stores/Teams/TeamsStore.h"
#include "Screens/Billing/AccountInformation.h"
#include "UI/Formatters.h"
#include "UI/LoadStateView.h"

#include "DoubleAppFixture.h"
#include "UntranslatedTexts.h"
#include "PseudoTranslator.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimeZone>
#include <QTreeView>
#include <QTreeWidget>

#include <map>
#include <set>

namespace LanguageWalkTests {

const QString japaneseCatalogue = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../translations/orvella_ja.ts");
const QString doubleSources = QStringLiteral(QT_TESTCASE_SOURCEDIR "/fixture-service");
const QString offendersFile = QStringLiteral("/tmp/walk_offenders.txt");

// Names shown as they are in every language, each with its reason.
const QStringList keptNames = {
    QStringLiteral("Orvella"),  // the product's name
    QStringLiteral("English"),  // the language picker names each language in that language, so
    QStringLiteral("日本語"),   // whoever reads only one of them finds theirs
    QStringLiteral("한국어"),
    QStringLiteral("中文"),
    QStringLiteral("Claude Code"), // the coding agents the service reports on, by their makers' names
    QStringLiteral("Codex"),
    QStringLiteral("Markdown"),    // the formats a badge's snippet is written in
    QStringLiteral("HTML"),
    QStringLiteral("URL"),
    QStringLiteral("ms"),          // unit symbols, written the same in every language
    QStringLiteral("KB"),
    QStringLiteral("MB"),
    QStringLiteral("GB"),
    QStringLiteral("AICodingTime"), // the embeddable badges' labels, which the service draws the
    QStringLiteral("AITokens"),     // same in every language
    QStringLiteral("CodingActivity"),
    QStringLiteral("TopCommand"),
    QStringLiteral("Rank"),
};

// Forms the client derives from a value: a path's last part and its home-relative form, a
// URL's host, a host name without its ".local".
QStringList derivedForms(const QString &value)
{
    QStringList forms;
    if (value.contains(QLatin1Char('/'))) {
        forms << value.section(QLatin1Char('/'), -1, -1, QString::SectionSkipEmpty);
        static const QRegularExpression home(QStringLiteral("^/(Users|home)/[^/]+"));
        if (value.contains(home))
            forms << QString(value).replace(home, QStringLiteral("~"));
        const QUrl url(value);
        if (url.isValid() && !url.host().isEmpty())
            forms << url.host();
    }
    if (value.endsWith(QLatin1String(".local")))
        forms << value.chopped(6);
    // An identifier written out ("claude-sonnet-4-5" as "Claude Sonnet 4.5").
    static const QRegularExpression versionDash(QStringLiteral("(\\d)-(\\d)"));
    if (value.contains(QLatin1Char('-')) && !value.contains(QLatin1Char(' '))) {
        QStringList words = QString(value).replace(versionDash, QStringLiteral("\\1.\\2")).split(QLatin1Char('-'));
        for (QString &word : words)
            word[0] = word.at(0).toUpper();
        forms << words.join(QLatin1Char(' '));
    }
    // Control characters shown escaped.
    if (value.contains(QLatin1Char('\t')) || value.contains(QLatin1Char('\n')))
        forms << QString(value).replace(QLatin1Char('\t'), QStringLiteral("\\t")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return forms;
}

// The fixtures' strings with the forms the client derives from them.
QSet<QString> fixtureStringsAndForms(const QString &directory)
{
    QSet<QString> strings = fixtureStrings(directory);
    for (const QString &value : QSet<QString>(strings)) {
        for (const QString &form : derivedForms(value))
            strings.insert(form);
    }
    return strings;
}

// A C++ string literal's text.
QString unescaped(const QString &literal)
{
    QString text;
    for (qsizetype i = 0; i < literal.size(); ++i) {
        QChar c = literal.at(i);
        if (c == QLatin1Char('\\') && i + 1 < literal.size()) {
            c = literal.at(++i);
            if (c == QLatin1Char('n'))
                c = QLatin1Char('\n');
            else if (c == QLatin1Char('t'))
                c = QLatin1Char('\t');
        }
        text.append(c);
    }
    return text;
}

// The strings the double's handlers answer with besides its fixture files (invitations, made-up
// projects): every string literal of its sources.
QSet<QString> handlerStrings()
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.){2,})\""));
    QSet<QString> strings;
    QDirIterator files(doubleSources, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString source = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &match : literal.globalMatch(source)) {
            // Keys, type and operation names are identifiers; the values the double answers
            // with read as text ("Pixels with purpose", "docker ps").
            if (!identifier.match(match.captured(1)).hasMatch())
                strings.insert(unescaped(match.captured(1)));
        }
    }
    return strings;
}

// The words of the locale's relative dates ("3 wk. ago", "in 4 days"), which follow the locale.
QStringList relativeDateWords()
{
    static const QRegularExpression letters(QStringLiteral("\\p{L}+\\.?"));
    const QDateTime now = QDateTime::currentDateTime();
    QSet<QString> words;
    for (const qint64 seconds : {1LL, 60LL, 3600LL, 86400LL, 7 * 86400LL, 31 * 86400LL, 366 * 86400LL}) {
        for (const int amount : {-5, -2, -1, 1, 2, 5}) {
            for (const auto style : {RelativeDateStyle::abbreviated, RelativeDateStyle::namedWide}) {
                const QString text = formatRelativeDate(now.addSecs(seconds * amount), now, QLocale(), style);
                for (const QRegularExpressionMatch &match : letters.globalMatch(text))
                    words.insert(match.captured(0));
            }
        }
    }
    return QStringList(words.begin(), words.end());
}

// Time zones as the locale names them, for the zones the data names.
QStringList zoneNames(const QSet<QString> &data)
{
    QStringList names;
    for (const QString &text : data) {
        if (text.contains(QLatin1Char('/')) && QTimeZone::isTimeZoneIdAvailable(text.toUtf8()))
            names << AccountInformation::timeZoneText(text);
    }
    return names;
}

// What the locale itself writes into dates and times.
QStringList localeWords()
{
    const QLocale locale;
    QStringList words{locale.amText(), locale.pmText()};
    // Data sizes: the locale's unit symbols.
    for (const auto format : {QLocale::DataSizeIecFormat, QLocale::DataSizeTraditionalFormat, QLocale::DataSizeSIFormat}) {
        for (int power = 0; power <= 4; ++power) {
            words << locale.formattedDataSize(qint64(1) << (10 * power), 0, format)
                         .remove(QRegularExpression(QStringLiteral("[\\d.,\\s]")));
        }
    }
    for (const auto format : {QLocale::LongFormat, QLocale::ShortFormat, QLocale::NarrowFormat}) {
        for (int month = 1; month <= 12; ++month)
            words << locale.monthName(month, format) << locale.standaloneMonthName(month, format);
        for (int day = 1; day <= 7; ++day)
            words << locale.dayName(day, format) << locale.standaloneDayName(day, format);
    }
    return words;
}

QString describe(const QObject *object)
{
    if (!object)
        return QStringLiteral("?");
    const QString name = object->objectName();
    return QString::fromLatin1(object->metaObject()->className())
           + (name.isEmpty() ? QString() : QStringLiteral("#") + name);
}

QString plainText(const QString &text, Qt::TextFormat format)
{
    if (format == Qt::MarkdownText) {
        QTextDocument document;
        document.setMarkdown(text);
        return document.toPlainText();
    }
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text)))
        return QTextDocumentFragment::fromHtml(text).toPlainText();
    return text;
}

// Collects the texts a person sees in a window, and reports each one that did not go through
// the translation and is not data, a name or what the locale formats.
class TextWalk
{
public:
    TextWalk(const QSet<QString> &data, const PseudoTranslator &catalogue) : m_catalogue(&catalogue)
    {
        for (const QString &text : data) {
            m_exact.insert(text);
            // A name shown capitalised ("tmux" as "Tmux", "iTerm.app" as "Iterm.app"), where it
            // is the whole text.
            if (!text.contains(QLatin1Char(' '))) {
                m_exact.insert(text.at(0).toUpper() + text.mid(1));
                m_exact.insert(text.at(0).toUpper() + text.mid(1).toLower());
            }
            if (text.size() >= 2)
                m_parts.append(text);
        }
        for (const QString &word : keptNames + localeWords() + relativeDateWords() + zoneNames(data)) {
            m_exact.insert(word);
            m_parts.append(word);
        }
        m_data = QStringList(data.begin(), data.end());
        // Longest first, so a name is taken out whole before a shorter value inside it.
        std::sort(m_parts.begin(), m_parts.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    }

    void window(QWidget *window)
    {
        m_window = window;
        check(window, QStringLiteral("window title"), window->windowTitle());
        widgets(window);
    }

    // A menu as it is when it opens, with its submenus.
    void menu(QMenu *menu)
    {
        Q_EMIT menu->aboutToShow();
        check(menu, QStringLiteral("menu title"), menu->title());
        for (QAction *action : menu->actions()) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            // The Window menu lists the open windows by their titles, which the windows own.
            if (!action->objectName().startsWith(QLatin1String("window.")))
                this->action(action, menu);
            if (action->menu() && action->menu() != menu)
                this->menu(action->menu());
        }
    }

    QStringList offenders() const { return QStringList(m_offenders.begin(), m_offenders.end()); }

private:
    void widgets(QWidget *root)
    {
        for (QWidget *widget : root->findChildren<QWidget *>()) {
            if (!widget->isVisibleTo(m_window) || widget->isWindow() || isQtsOwn(widget))
                continue;
            widgetTexts(widget);
            for (QAction *action : widget->actions()) {
                if (!action->isSeparator() && action->isVisible())
                    this->action(action, widget);
            }
            // A header is read with its view.
            if (auto *view = qobject_cast<QAbstractItemView *>(widget); view && !qobject_cast<QHeaderView *>(view))
                itemView(view);
        }
    }

    void widgetTexts(QWidget *widget)
    {
        // Code, commands and paths are set in a fixed-pitch font and stay as they are.
        if (QFontInfo(widget->font()).fixedPitch())
            return;
        check(widget, QStringLiteral("tooltip"), plainText(widget->toolTip(), Qt::AutoText));
        check(widget, QStringLiteral("accessible name"), widget->accessibleName());
        if (auto *label = qobject_cast<QLabel *>(widget))
            check(widget, QStringLiteral("label"), plainText(label->text(), label->textFormat()));
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            check(widget, QStringLiteral("button"), button->text());
        else if (auto *box = qobject_cast<QGroupBox *>(widget))
            check(widget, QStringLiteral("group title"), box->title());
        else if (auto *line = qobject_cast<QLineEdit *>(widget))
            check(widget, QStringLiteral("placeholder"), line->placeholderText());
        else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
            check(widget, QStringLiteral("placeholder"), plain->placeholderText());
        else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                check(widget, QStringLiteral("tab"), tabs->tabText(i));
                check(widget, QStringLiteral("tab tooltip"), tabs->tabToolTip(i));
            }
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                check(widget, QStringLiteral("choice"), combo->itemText(i));
        }
    }

    void action(QAction *action, QObject *where)
    {
        const QString kind = QStringLiteral("action ") + describe(action);
        check(where, kind, action->text());
        // Qt makes the tooltip from the text when none is set: only a tooltip of its own counts.
        if (action->toolTip() != QString(action->text()).remove(QLatin1Char('&')))
            check(where, kind + QStringLiteral(" tooltip"), action->toolTip());
    }

    void itemView(QAbstractItemView *view)
    {
        QAbstractItemModel *model = view->model();
        if (!model)
            return;
        // The item widgets' models are Qt's own.
        const bool qtsModel = qobject_cast<QTreeWidget *>(view) || qobject_cast<QListWidget *>(view)
                              || qobject_cast<QTableWidget *>(view);
        if (!qtsModel && !model->property("walkTester").toBool()) {
            model->setProperty("walkTester", true);
            // Parented to the model: it goes with the model when a screen is built again.
            new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::QtTest, model);
        }
        QHeaderView *header = nullptr;
        if (auto *tree = qobject_cast<QTreeView *>(view))
            header = tree->header();
        else
            header = view->findChild<QHeaderView *>();
        if (header && header->orientation() == Qt::Horizontal && header->isVisibleTo(m_window)) {
            for (int section = 0; section < model->columnCount(); ++section) {
                if (!header->isSectionHidden(section))
                    check(view, QStringLiteral("column header"), model->headerData(section, Qt::Horizontal).toString());
            }
        }
        int budget = 400;
        cells(view, QModelIndex(), 0, budget);
    }

    void cells(QAbstractItemView *view, const QModelIndex &parent, int depth, int &budget)
    {
        QAbstractItemModel *model = view->model();
        auto *tree = qobject_cast<QTreeView *>(view);
        for (int row = 0; row < model->rowCount(parent) && budget > 0; ++row) {
            for (int column = 0; column < model->columnCount(parent) && budget > 0; ++column, --budget) {
                if (tree && tree->isColumnHidden(column))
                    continue;
                const QModelIndex index = model->index(row, column, parent);
                if (const QVariant font = index.data(Qt::FontRole); font.isValid() && QFontInfo(font.value<QFont>()).fixedPitch())
                    continue;
                check(view, QStringLiteral("cell"), index.data(Qt::DisplayRole).toString());
                check(view, QStringLiteral("cell tooltip"), plainText(index.data(Qt::ToolTipRole).toString(), Qt::AutoText));
                if (column == 0 && depth < 2 && model->hasChildren(index))
                    cells(view, index, depth + 1, budget);
            }
        }
    }

    void check(const QObject *where, const QString &kind, const QString &text)
    {
        if (isTranslatedOrData(text))
            return;
        m_offenders.insert(QStringLiteral("%1 | %2 | %3: %4%5")
                               .arg(describe(m_window), describe(where) + placeOf(where), kind, text.simplified(),
                                    whereIs(text)));
    }

    bool isTranslatedOrData(const QString &text) const
    {
        static const QRegularExpression innermost(QStringLiteral("\u27E6[^\u27E6\u27E7]*\u27E7"));
        static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
        QString rest = text.trimmed();
        if (!rest.contains(word) || m_exact.contains(rest) || isShortcut(rest))
            return true;
        // Wrapped texts may hold wrapped texts (a sentence with a translated word in it).
        for (qsizetype before = -1; before != rest.size();) {
            before = rest.size();
            rest.replace(innermost, QStringLiteral(" "));
        }
        // A translated text cut short by elision.
        static const QRegularExpression unclosed(QStringLiteral("\u27E6[^\u27E7]*\u2026"));
        rest.replace(unclosed, QStringLiteral(" "));
        rest.remove(QLatin1Char('&'));
        removeElided(rest);
        if (!rest.contains(word))
            return true;
        for (const QString &part : m_parts) {
            removeWhole(rest, part);
            if (!rest.contains(word))
                return true;
        }
        // Values and identifiers: whatever holds a digit ("120ms", "5.7M", "devbox-03"), and
        // example addresses ("you@example.com", "https://example.com/hook").
        static const QRegularExpression value(QStringLiteral("\\S*(\\d|@|://)\\S*"));
        rest.replace(value, QStringLiteral(" "));
        return !rest.contains(word);
    }

    // Tells of a bare text whether the catalogue has a translation for it under some context
    // (so it was looked up under another one, or not again after the switch) or none at all
    // (so it never went through tr()).
    QString whereIs(const QString &text) const
    {
        const QStringList contexts = m_catalogue->contextsOf(text);
        return contexts.isEmpty() ? QStringLiteral(" [not in the catalogue]")
                                  : QStringLiteral(" [catalogue: %1]").arg(contexts.join(QStringLiteral(", ")));
    }

    // A value cut short ("Add column persistence to the comm…"): the words before the ellipsis
    // begin a data string, the ones after end one.
    void removeElided(QString &text) const
    {
        const qsizetype ellipsis = text.indexOf(QChar(0x2026));
        if (ellipsis < 0)
            return;
        const QString before = text.left(ellipsis).trimmed();
        const QString after = text.mid(ellipsis + 1).trimmed();
        const auto isData = [this](const QString &piece, bool start) {
            return piece.isEmpty() || std::any_of(m_data.begin(), m_data.end(), [&](const QString &value) {
                       return start ? value.startsWith(piece) : value.endsWith(piece);
                   });
        };
        if (isData(before, true) && isData(after, false))
            text.clear();
    }

    // The nearest named ancestors, so the widget can be found.
    static QString placeOf(const QObject *object)
    {
        QStringList names;
        for (const QObject *up = object ? object->parent() : nullptr; up && names.size() < 3; up = up->parent()) {
            if (!up->objectName().isEmpty())
                names.prepend(up->objectName());
        }
        return names.isEmpty() ? QString() : QStringLiteral(" in ") + names.join(QLatin1Char('/'));
    }

    // A key combination as the platform writes it ("Ctrl+Q"): Qt's catalogue translates its words.
    static bool isShortcut(const QString &text)
    {
        const QKeySequence keys(text, QKeySequence::NativeText);
        return !keys.isEmpty() && keys.toString(QKeySequence::NativeText) == text;
    }

    // Widgets Qt makes inside its own (a tab bar's scroll buttons): Qt's catalogue translates them.
    static bool isQtsOwn(const QWidget *widget)
    {
        static const QStringList names{QStringLiteral("ScrollLeftButton"), QStringLiteral("ScrollRightButton")};
        return widget->objectName().startsWith(QLatin1String("qt_")) || names.contains(widget->objectName());
    }

    // Takes out each place where `part` stands as a whole, not inside a longer word.
    static void removeWhole(QString &text, const QString &part)
    {
        for (qsizetype at = text.indexOf(part); at >= 0; at = text.indexOf(part, at)) {
            const qsizetype end = at + part.size();
            const bool startsWord = at == 0 || !text.at(at - 1).isLetter();
            const bool endsWord = end == text.size() || !text.at(end).isLetter();
            if (startsWord && endsWord)
                text.replace(at, part.size(), QStringLiteral(" "));
            else
                at = end;
        }
    }

    QSet<QString> m_exact;
    QStringList m_parts;
    QStringList m_data;
    const PseudoTranslator *m_catalogue;
    QWidget *m_window = nullptr;
    std::set<QString> m_offenders;
};

// Account actions that are never reached: the sheets are only looked at here.
class IdleAccountActions : public AccountActions
{
public:
    QCoro::Task<> registerPasskey(QString, std::stop_token) override { co_return; }
    QCoro::Task<> changePassword(std::optional<QString>, QString, std::stop_token) override { co_return; }
    QCoro::Task<> sendPasswordResetRequest(QString, std::stop_token) override { co_return; }
};

class NoBrowser : public UrlOpener
{
public:
    bool openUrl(const QUrl &) override { return true; }
};

enum class Place { screen, menus, settings, trayPanel, sessionWindow, sheet };

const QStringList sheetNames = {
    QStringLiteral("newTeam"),          QStringLiteral("inviteMember"),     QStringLiteral("sharingSettings"),
    QStringLiteral("newApiToken"),      QStringLiteral("apiTokenReveal"),   QStringLiteral("newWebhook"),
    QStringLiteral("webhookDetails"),   QStringLiteral("passkeyRename"),    QStringLiteral("setPassword"),
    QStringLiteral("deleteAccount"),    QStringLiteral("featureFlag"),      QStringLiteral("shellAliasImport"),
    QStringLiteral("emailSignIn"),      QStringLiteral("regulation"),       QStringLiteral("shareSessionImage"),
    QStringLiteral("openLink"),         QStringLiteral("publicProfile"),    QStringLiteral("invitations"),
    QStringLiteral("teamInvite"),       QStringLiteral("upgradeConfirmed"),
};

const QString sessionId = QStringLiteral("58790dec408a557fd1e234df"); // the double's agent session

} // namespace LanguageWalkTests

using namespace LanguageWalkTests;

// The whole interface over the service double, shown in English first and then switched to a
// pseudo translation that wraps every text the Japanese catalogue holds under the context the
// code asks for: every text a person sees afterwards is wrapped, or is data or a name. A text
// left bare went around tr(), or was extracted under another context than the one it is looked
// up in at run time, so no translator would ever reach it.
class tst_LanguageWalk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();

private:
    void showFromSidebar(MacSidebarItem item);
    void openEverythingInEnglish();
    QDialog *makeSheet(const QString &name);
    void makeTrayPanel();
    QStringList walkPlace(Place place, const QString &which);
    void writeOffenders() const;

    std::unique_ptr<DoubleAppFixture> m_app;
    std::unique_ptr<TextWalk> m_walk;
    PseudoTranslator m_pseudo;
    bool m_installed = false;
    NoBrowser m_browser;
    std::shared_ptr<TeamsStore> m_teams;
    std::unique_ptr<LinkedAccountsStore> m_accounts;
    std::unique_ptr<ApiTokensStore> m_tokens;
    std::unique_ptr<WebhooksStore> m_webhooks;
    std::unique_ptr<FeatureFlagsStore> m_flags;
    std::unique_ptr<QWidget> m_sheetParent;
    std::map<QString, QPointer<QDialog>> m_sheets;
    std::unique_ptr<MenuBarContentView> m_panel;
    std::map<QString, QStringList> m_offenders; // by place, for the file
};

namespace {

// Waits (a bounded time) until no load shown in the window is still under way.
void waitSettled(QWidget *window)
{
    const bool settled = QTest::qWaitFor([window] {
        const QList<LoadStateView *> states = window->findChildren<LoadStateView *>();
        return std::none_of(states.begin(), states.end(), [window](LoadStateView *state) {
            return state->isVisibleTo(window) && state->stateKind() == PageStateKind::Loading;
        });
    }, 5000);
    // Still loading is no failure here: the walk then reads what the loading state shows.
    if (!settled)
        qWarning("%s is still loading", qPrintable(describe(window)));
}

QWidget *shownTopLevel(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible())
            return window;
    }
    return nullptr;
}

} // namespace

void tst_LanguageWalk::initTestCase()
{
    m_app = std::make_unique<DoubleAppFixture>();
    QVERIFY(m_app->listening);
    QVERIFY(m_app->main);
    QTRY_COMPARE(m_app->main->root()->phase(), MainWindowRoot::Phase::signIn);
    const auto signIn = m_app->signIn();
    QVERIFY(signIn.finished);
    QVERIFY(!signIn.error);
    QTRY_COMPARE(m_app->main->root()->phase(), MainWindowRoot::Phase::ready);
    m_app->main->resize(1600, 960);
    QVERIFY2(m_pseudo.loadCatalogue(japaneseCatalogue), qPrintable(japaneseCatalogue));
    m_walk = std::make_unique<TextWalk>(fixtureStringsAndForms(m_app->service.fixtureDirectory()) + handlerStrings(), m_pseudo);

    openEverythingInEnglish();
    QVERIFY(QCoreApplication::installTranslator(&m_pseudo));
    m_installed = true;
    // The switch is announced, and each host builds again from a queued call.
    QApplication::processEvents();
    QApplication::processEvents();
}

void tst_LanguageWalk::cleanupTestCase()
{
    writeOffenders();
    if (m_installed)
        QCoreApplication::removeTranslator(&m_pseudo);
    for (auto &[name, sheet] : m_sheets)
        delete sheet;
    m_sheetParent.reset();
    m_panel.reset();
    m_app.reset();
}

// As a click on the item's row; the footer's Account has no row, its chip selects it.
void tst_LanguageWalk::showFromSidebar(MacSidebarItem item)
{
    auto *sidebar = m_app->main->findChild<SidebarView *>();
    QVERIFY(sidebar);
    if (MacSidebarItems::section(item) == MacSidebarSection::footer) {
        m_app->model->router().setSelection(item);
    } else {
        // The admin section appears once the account's status has loaded.
        QTRY_VERIFY(sidebar->rowOf(item));
        sidebar->list()->setCurrentItem(sidebar->rowOf(item));
    }
    QCOMPARE(m_app->model->router().selection(), item);
    QApplication::processEvents();
    waitSettled(m_app->main);
}

// Every place is built in English before the switch, so what is checked is what follows the
// switch, not what is built afresh in the new language.
void tst_LanguageWalk::openEverythingInEnglish()
{
    for (const MacSidebarItem item : MacSidebarItems::all())
        showFromSidebar(item);
    for (const SettingsPane pane : SettingsPanes::offeredPanes()) {
        m_app->model->settingsRouter().setPane(pane);
        m_app->windows->openSettings();
        if (QWidget *settings = shownTopLevel(QStringLiteral("settings")))
            waitSettled(settings);
    }
    m_app->windows->openSessionWindow(SessionRef{sessionId});
    if (QWidget *session = shownTopLevel(QStringLiteral("session-") + sessionId))
        waitSettled(session);
    makeTrayPanel();
    m_sheetParent = std::make_unique<QWidget>();
    m_sheetParent->setObjectName(QStringLiteral("sheetParent"));
    m_sheetParent->resize(900, 700);
    m_sheetParent->show();
    for (const QString &name : sheetNames) {
        QDialog *sheet = makeSheet(name);
        QVERIFY2(sheet, qPrintable(name));
        m_sheets[name] = sheet;
        sheet->show();
        waitSettled(sheet);
    }
}

void tst_LanguageWalk::makeTrayPanel()
{
    AuthService &auth = m_app->model->services().auth();
    m_panel = std::make_unique<MenuBarContentView>(MenuBarContext{
        m_app->model->services().network(),
        [&auth] { return auth.isAuthenticated(); },
        [&auth] { return auth.currentUser() ? std::optional(auth.currentUser()->id) : std::nullopt; },
        nullptr,
        []() -> QCoro::Task<> { co_return; },
        [] { return MenuBarDaemonStatus{MenuBarDaemonStatus::Kind::running, QStringLiteral("pid 4242")}; },
        {},
    });
    m_panel->setObjectName(QStringLiteral("trayPanel"));
    m_panel->show();
    QTRY_VERIFY(m_panel->findChild<QWidget *>(QStringLiteral("menuBarSignedIn")));
    waitSettled(m_panel.get());
}

QDialog *tst_LanguageWalk::makeSheet(const QString &name)
{
    NetworkService &network = m_app->model->services().network();
    AuthService &auth = m_app->model->services().auth();
    const qint64 userId = auth.currentUser() ? auth.currentUser()->id : 0;
    if (!m_teams) {
        m_teams = std::make_shared<TeamsStore>(network);
        m_accounts = std::make_unique<LinkedAccountsStore>(network, std::make_unique<IdleAccountActions>(), userId);
        m_tokens = std::make_unique<ApiTokensStore>(network, userId);
        m_webhooks = std::make_unique<WebhooksStore>(network, userId);
        m_flags = std::make_unique<FeatureFlagsStore>(network);
    }
    QWidget *parent = m_sheetParent.get();
    if (name == QLatin1String("newTeam"))
        return new CreateTeamSheet(m_teams, {}, parent);
    if (name == QLatin1String("inviteMember"))
        return new InviteMemberSheet(m_teams, 77, QStringLiteral("Platform Guild"), parent);
    if (name == QLatin1String("sharingSettings"))
        return new SharingSettingsSheet(m_teams, 77, {}, parent);
    if (name == QLatin1String("newApiToken"))
        return new NewApiTokenSheet(*m_tokens, {}, parent);
    if (name == QLatin1String("apiTokenReveal"))
        return new ApiTokenRevealSheet(QStringLiteral("orv_0123456789abcdef"), parent);
    if (name == QLatin1String("newWebhook"))
        return new NewWebhookSheet(*m_webhooks, parent);
    if (name == QLatin1String("webhookDetails"))
        return new WebhookDetailsSheet(*m_webhooks, 11, {}, parent);
    if (name == QLatin1String("passkeyRename"))
        return new PasskeyRenameSheet(*m_accounts, PasskeyItem{3, QStringLiteral("Laptop"), {}, {}}, parent);
    if (name == QLatin1String("setPassword"))
        return new AccountPasswordSheet(*m_accounts, false, parent);
    if (name == QLatin1String("deleteAccount"))
        return new AccountDeletionSheet(*m_accounts, QStringLiteral("mchen"), {}, parent);
    if (name == QLatin1String("featureFlag"))
        return new FeatureFlagEditSheet(*m_flags, FeatureFlagDraft{}, parent);
    if (name == QLatin1String("shellAliasImport"))
        return new ShellAliasImportSheet(parent);
    if (name == QLatin1String("emailSignIn"))
        return new EmailSignInSheet(auth, m_browser, parent);
    if (name == QLatin1String("regulation"))
        return new RegulationSheet(RegulationChallenge::Alibaba, network, auth, parent);
    if (name == QLatin1String("shareSessionImage"))
        return new ShareSessionImageSheet(SessionDetailData{}, std::nullopt, QStringLiteral("mchen"), {}, parent);
    static const QHash<QString, MacSheet> hosted{
        {QStringLiteral("openLink"), MacSheet{MacSheet::Kind::openLink, {}}},
        {QStringLiteral("publicProfile"), MacSheet{MacSheet::Kind::publicProfile, QStringLiteral("mchen")}},
        {QStringLiteral("invitations"), MacSheet{MacSheet::Kind::invitations, {}}},
        // A pending invitation the double knows.
        {QStringLiteral("teamInvite"), MacSheet{MacSheet::Kind::teamInvite, QStringLiteral("inv_3c4d5e6f7a8b9c0d")}},
        {QStringLiteral("upgradeConfirmed"), MacSheet{MacSheet::Kind::upgradeConfirmed, {}}},
    };
    const auto sheet = hosted.constFind(name);
    if (sheet == hosted.constEnd())
        return nullptr;
    DoubleAppFixture *app = m_app.get();
    return SheetHost::makeSheet(*sheet, *app->environment, [app] { return app->windows->navigator(); }, parent);
}

void tst_LanguageWalk::everyTextIsTranslated_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<QString>("which");
    for (const MacSidebarItem item : MacSidebarItems::all()) {
        const QString raw = MacSidebarItems::rawValue(item);
        QTest::newRow(qPrintable(QStringLiteral("screen ") + raw)) << Place::screen << raw;
    }
    QTest::newRow("menus of the main window") << Place::menus << QStringLiteral("main");
    QTest::newRow("menus of the session window") << Place::menus << QStringLiteral("session");
    for (const SettingsPane pane : SettingsPanes::offeredPanes()) {
        const QString raw = SettingsPanes::rawValue(pane);
        QTest::newRow(qPrintable(QStringLiteral("settings ") + raw)) << Place::settings << raw;
    }
    QTest::newRow("tray panel") << Place::trayPanel << QString();
    QTest::newRow("session window") << Place::sessionWindow << sessionId;
    for (const QString &name : sheetNames)
        QTest::newRow(qPrintable(QStringLiteral("sheet ") + name)) << Place::sheet << name;
}

void tst_LanguageWalk::everyTextIsTranslated()
{
    QFETCH(Place, place);
    QFETCH(QString, which);
    const QStringList offenders = walkPlace(place, which);
    if (QTest::currentTestFailed())
        return;
    m_offenders[QString::fromLatin1(QTest::currentDataTag())] = offenders;
    writeOffenders();
    QVERIFY2(offenders.isEmpty(), qPrintable(QStringLiteral("%1 texts not translated:\n").arg(offenders.size())
                                             + offenders.join(QLatin1Char('\n'))));
}

QStringList tst_LanguageWalk::walkPlace(Place place, const QString &which)
{
    TextWalk walk = *m_walk;
    switch (place) {
    case Place::screen:
        showFromSidebar(*MacSidebarItems::fromRawValue(which));
        walk.window(m_app->main);
        break;
    case Place::menus: {
        auto *window = qobject_cast<QMainWindow *>(
            which == QLatin1String("main") ? m_app->main : shownTopLevel(QStringLiteral("session-") + sessionId));
        if (!window || !window->menuWidget())
            return {QStringLiteral("no window with a menu bar: ") + which};
        for (QMenu *menu : window->menuWidget()->findChildren<QMenu *>(Qt::FindDirectChildrenOnly))
            walk.menu(menu);
        break;
    }
    case Place::settings: {
        m_app->model->settingsRouter().setPane(*SettingsPanes::fromRawValue(which));
        m_app->windows->openSettings();
        QWidget *settings = shownTopLevel(QStringLiteral("settings"));
        if (!settings)
            return {QStringLiteral("no Settings window")};
        waitSettled(settings);
        walk.window(settings);
        break;
    }
    case Place::trayPanel:
        walk.window(m_panel.get());
        break;
    case Place::sessionWindow: {
        QWidget *session = shownTopLevel(QStringLiteral("session-") + which);
        if (!session)
            return {QStringLiteral("no session window")};
        waitSettled(session);
        walk.window(session);
        break;
    }
    case Place::sheet: {
        QDialog *sheet = m_sheets[which];
        if (!sheet || !sheet->isVisible())
            return {QStringLiteral("the sheet closed: ") + which};
        waitSettled(sheet);
        walk.window(sheet);
        break;
    }
    }
    return walk.offenders();
}

void tst_LanguageWalk::writeOffenders() const
{
    QFile file(offendersFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    for (const auto &[place, offenders] : m_offenders) {
        for (const QString &offender : offenders)
            file.write((place + QStringLiteral(" | ") + offender + QLatin1Char('\n')).toUtf8());
    }
}

QTEST_MAIN(tst_LanguageWalk)
#include "tst_LanguageWalk.moc"

/*
 * Finds visible texts under a widget tree that hold words neither wrapped between U+27E6 and
 * U+27E7 nor known as data. The constructor builds the data list from the fixtures' JSON strings
 * plus locale and fixed names, and addData keeps that list sorted longest first. under walks the
 * visible labels, buttons and their actions, then checkHeaders reads the horizontal headers of
 * visible item views and attaches one model tester per model. Each text goes through check, which
 * strips wrapped spans, mnemonics, links, truncated data and data values, and reports the text if
 * any run of two letters remains.
 */
#include "UntranslatedTexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>
#include <QToolButton>

#include <algorithm>

namespace {

// Recurses into objects and arrays, skipping whatever sits under a "__typename" key, and keeps
// each non-blank string trimmed; numbers, booleans and null add nothing, and repeats collapse in
// the set.
void collectStrings(const QJsonValue &value, QSet<QString> &into)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.key() != QLatin1String("__typename"))
                collectStrings(it.value(), into);
        }
    } else if (value.isArray()) {
        for (const QJsonValue &item : value.toArray())
            collectStrings(item, into);
    } else if (value.isString() && !value.toString().trimmed().isEmpty()) {
        into.insert(value.toString().trimmed());
    }
}

// What the locale formats (month and day names, day periods) and names kept in every language.
QStringList namesKeptEverywhere()
{
    const QLocale locale;
    QStringList words = {locale.amText(), locale.pmText(), QStringLiteral("Orvella"), QStringLiteral("Claude Code"),
                         QStringLiteral("Codex"), QStringLiteral("GitHub"), QStringLiteral("USD")};
    for (int i = 1; i <= 12; ++i)
        words << locale.monthName(i, QLocale::LongFormat) << locale.monthName(i, QLocale::ShortFormat);
    for (int i = 1; i <= 7; ++i)
        words << locale.dayName(i, QLocale::LongFormat) << locale.dayName(i, QLocale::ShortFormat);
    return words;
}

// Menus are followed one level only: a submenu's own actions are not gathered.
QList<QAction *> actionsOf(QWidget *widget)
{
    QList<QAction *> actions = widget->actions();
    QMenu *menu = nullptr;
    if (auto *tool = qobject_cast<QToolButton *>(widget))
        menu = tool->menu();
    else if (auto *push = qobject_cast<QPushButton *>(widget))
        menu = push->menu();
    if (menu)
        actions += menu->actions();
    return actions;
}

// A rich-text label's words without its markup.
QString shownText(const QLabel &label)
{
    // AutoText labels are judged with the same Qt::mightBeRichText guess, so markup is stripped
    // only when the text looks like HTML.
    const bool rich = label.textFormat() == Qt::RichText
                      || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    return rich ? QTextDocumentFragment::fromHtml(label.text()).toPlainText() : label.text();
}

} // namespace

QSet<QString> fixtureStrings(const QString &fixtureDirectory)
{
    QSet<QString> strings;
    // Every .json file under the folder, subfolders included; an unreadable file is skipped, and
    // one that does not parse as an object adds nothing.
    QDirIterator files(fixtureDirectory, {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            collectStrings(QJsonDocument::fromJson(file.readAll()).object(), strings);
    }
    return strings;
}

UntranslatedTexts::UntranslatedTexts(const QString &fixtureDirectory)
{
    QStringList data;
    for (const QString &text : fixtureStrings(fixtureDirectory)) {
        // A single character would be taken out of any word.
        if (text.size() >= 2)
            data.append(text);
    }
    // The kept names bypass the two-character filter but still go through addData's empty check
    // and sort.
    addData(data + namesKeptEverywhere());
}

// Every call sorts the whole list again, so values added later still come before shorter ones;
// empty texts are dropped. Example: "main-branch" is removed before "main", so no "-branch" is
// left behind.
void UntranslatedTexts::addData(const QStringList &texts)
{
    for (const QString &text : texts) {
        if (!text.isEmpty())
            m_data.append(text);
    }
    // Longest first, so a name is taken out whole before a shorter value inside it.
    std::sort(m_data.begin(), m_data.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
}

QStringList UntranslatedTexts::under(QWidget *root)
{
    QStringList faults;
    QList<QAction *> actions;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        // Visibility is judged relative to root, so hidden pages and their widgets are skipped
        // even when root itself is not shown.
        if (!widget->isVisibleTo(root))
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget))
            check(QStringLiteral("label ") + label->objectName(), shownText(*label), faults);
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            check(QStringLiteral("button ") + button->objectName(), button->text(), faults);
        // Actions are checked after the walk; an action reached through two widgets is reported
        // once for each.
        actions += actionsOf(widget);
    }
    for (const QAction *action : std::as_const(actions)) {
        if (!action->isSeparator())
            check(QStringLiteral("action ") + action->objectName(), action->text(), faults);
    }
    checkHeaders(root, faults);
    return faults;
}

void UntranslatedTexts::checkHeaders(QWidget *root, QStringList &faults)
{
    for (QAbstractItemView *view : root->findChildren<QAbstractItemView *>()) {
        QAbstractItemModel *model = view->model();
        if (!model || !view->isVisibleTo(root))
            continue;
        // A model gets its tester the first time it is seen, and m_testers keeps it watching that
        // model across later calls to under.
        if (std::none_of(m_testers.begin(), m_testers.end(), [model](const auto &t) { return t->model() == model; }))
            m_testers.push_back(std::make_unique<QAbstractItemModelTester>(
                model, QAbstractItemModelTester::FailureReportingMode::QtTest));
        const auto *header = view->findChild<QHeaderView *>();
        // Only the first horizontal header found under the view is read; its hidden sections are
        // skipped.
        if (!header || header->orientation() != Qt::Horizontal || !header->isVisibleTo(root))
            continue;
        for (int section = 0; section < model->columnCount(); ++section) {
            if (!header->isSectionHidden(section))
                check(QStringLiteral("header"), model->headerData(section, Qt::Horizontal).toString(), faults);
        }
    }
}

void UntranslatedTexts::check(const QString &what, const QString &text, QStringList &faults) const
{
    static const QRegularExpression wrapped(QStringLiteral("\u27E6[^\u27E6\u27E7]*\u27E7"));
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    QString rest = text;
    // Innermost first: a translated sentence may hold translated pieces.
    while (rest.contains(wrapped))
        rest.remove(wrapped);
    rest.remove(QLatin1Char('&'));
    static const QRegularExpression url(QStringLiteral("\\bhttps?://\\S+"));
    rest.remove(url);
    // A value cut short to fit, "…" in place of its end or its middle.
    if (const qsizetype cut = rest.indexOf(QChar(0x2026)); cut >= 0) {
        const QString start = rest.left(cut).trimmed();
        const QString end = rest.mid(cut + 1).trimmed();
        // Example: "feature/lo…name" passes when some data value starts with "feature/lo" and ends
        // with "name"; when none does, the text goes on to the ordinary removal below.
        if (std::any_of(m_data.begin(), m_data.end(),
                        [&](const QString &value) { return value.startsWith(start) && value.endsWith(end); }))
            return;
    }
    // Longest values go first, so a longer value is never broken up by removing a shorter value
    // inside it first.
    for (const QString &value : m_data)
        rest.remove(value);
    // Example: with "main" as data, "⟦Branch⟧: main" keeps only ": ", which holds no two-letter
    // run, so nothing is reported. The fault quotes the original text.
    if (rest.contains(word))
        faults.append(what + QStringLiteral(": ") + text);
}

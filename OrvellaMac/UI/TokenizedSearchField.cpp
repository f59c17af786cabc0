/*
 * Keeps a TokenizedSearchState in step with a row of token chips, a line edit and a popup
 * suggestion list. Typing changes only the state's free text. Return, a chosen suggestion, a
 * chip's remove button or Backspace in an empty edit change the tokens. Each of these rebuilds the
 * chips with rebuildTokens before stateChanged is emitted. Keys pressed while the popup shows are
 * forwarded to the edit, and the edit's event filter is the one place that handles Up, Down,
 * Return, Escape and Backspace.
 */
#include "TokenizedSearchField.h"

#include "Layouts.h"
#include "StyledCellDelegate.h"
#include "SymbolIcon.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QFrame>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

TokenizedSearchField::TokenizedSearchField(TokenizedSearchState state, QWidget *parent)
    : QWidget(parent)
    , m_state(std::move(state))
{
    setObjectName(QStringLiteral("tokenizedSearchField"));
    auto *column = Layouts::column(this, 2);
    auto *field = new QHBoxLayout;
    field->setSpacing(4);
    m_tokenRow = new QHBoxLayout;
    m_tokenRow->setSpacing(4);
    field->addLayout(m_tokenRow);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("searchText"));
    m_edit->setPlaceholderText(tr("Search"));
    m_edit->setClearButtonEnabled(true);
    m_edit->setText(m_state.text);
    // The filter sees the edit's keys before the edit does, so suggestion navigation and
    // Backspace-on-empty run first.
    m_edit->installEventFilter(this);
    field->addWidget(m_edit, 1);
    column->addLayout(field);
    // A popup of its own under the field, as a completion list, instead of a box that pushes the
    // layout apart. The typing stays in the field: the popup hands it every key it gets, and as
    // the text field's own popup it leaves the field's editing state alone while it shows.
    m_suggestionList = new QListWidget(m_edit);
    m_suggestionList->setObjectName(QStringLiteral("searchSuggestions"));
    m_suggestionList->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    m_suggestionList->setFocusPolicy(Qt::NoFocus);
    m_suggestionList->setUniformItemSizes(true);
    m_suggestionList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_suggestionList->installEventFilter(this);
    m_suggestionList->hide();

    // Only the free text changes here; tokens come from Return or a suggestion. textEdited fires
    // for user edits, not for this class's own setText calls, so those do not loop back.
    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_state.text = text;
        Q_EMIT stateChanged(m_state);
    });
    connect(m_edit, &QLineEdit::returnPressed, this, &TokenizedSearchField::submit);
    // Activation and a click lead to the same choice by row.
    connect(m_suggestionList, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { chooseSuggestion(m_suggestionList->row(item)); });
    connect(m_suggestionList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { chooseSuggestion(m_suggestionList->row(item)); });
    // Shows chips for any tokens the starting state already holds.
    rebuildTokens();
}

void TokenizedSearchField::setState(TokenizedSearchState state)
{
    // An equal state is ignored, so a screen that applies its own state again neither rebuilds the
    // chips nor emits.
    if (m_state == state)
        return;
    m_state = std::move(state);
    m_edit->setText(m_state.text);
    rebuildTokens();
    Q_EMIT stateChanged(m_state);
}

void TokenizedSearchField::insertToken(const SearchToken &token)
{
    m_state.insert(token);
    rebuildTokens();
    Q_EMIT stateChanged(m_state);
}

void TokenizedSearchField::setSuggestions(std::vector<SearchToken> suggestions)
{
    m_suggestions = std::move(suggestions);
    m_suggestionList->clear();
    for (const SearchToken &token : m_suggestions) {
        auto *item = new QListWidgetItem(SymbolIcon::icon(SearchToken::systemImage(token.kind)), token.displayText());
        // Each row keeps the token's id (kind:value) under UserRole.
        item->setData(Qt::UserRole, token.id());
        m_suggestionList->addItem(item);
    }
    // The popup shows only under a visible field, and an empty list hides it.
    if (m_suggestions.empty() || !m_edit->isVisible())
        m_suggestionList->hide();
    else
        showSuggestions();
}

void TokenizedSearchField::showSuggestions()
{
    // As tall as its rows, up to eight; more scroll. At least as wide as the field, and wider for
    // its widest suggestion (a long host name), within the screen it shows on.
    const int rows = std::min<int>(int(m_suggestions.size()), 8);
    // Rows are at least the font height plus 6 tall. With 12 suggestions, 20-point rows and a
    // 1-point frame, rows is 8 and the height is 8 × 20 + 2 = 162. widest gains a scroll bar's
    // width because 12 > 8.
    const int rowHeight = std::max(m_suggestionList->sizeHintForRow(0), m_suggestionList->fontMetrics().height() + 6);
    int widest = m_suggestionList->sizeHintForColumn(0) + 2 * m_suggestionList->frameWidth();
    if (int(m_suggestions.size()) > rows)
        widest += m_suggestionList->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_suggestionList);
    // The list is never narrower than 240 or than the field itself.
    int width = std::max({m_edit->width(), 240, widest});
    QPoint at = m_edit->mapToGlobal(QPoint(0, m_edit->height() + 2));
    if (const QScreen *screen = m_edit->screen()) {
        const QRect room = screen->availableGeometry();
        width = std::min(width, room.width());
        // Shifts the popup left to keep it on screen: on a screen spanning 0 to 1439, a 300-wide
        // list under a field at x 1300 starts at 1140.
        at.setX(std::clamp(at.x(), room.left(), room.right() + 1 - width));
    }
    m_suggestionList->resize(width, rows * rowHeight + 2 * m_suggestionList->frameWidth());
    m_suggestionList->move(at);
    // No row is picked when the popup opens, so Return submits the typed text until Up or Down
    // picks one.
    m_suggestionList->setCurrentRow(-1);
    m_suggestionList->show();
}

QStringList TokenizedSearchField::tokenLabels() const
{
    QStringList labels;
    for (const SearchToken &token : m_state.tokens)
        labels.append(token.displayText());
    return labels;
}

void TokenizedSearchField::submit()
{
    // The text is read from the edit again before committing. commitText turns key:value words
    // into tokens, then the submit action may change the state further through its reference, and
    // the edit shows whatever text is left.
    m_state.text = m_edit->text();
    m_state.commitText();
    if (m_submit)
        m_submit(m_state);
    m_edit->setText(m_state.text);
    rebuildTokens();
    Q_EMIT stateChanged(m_state);
}

void TokenizedSearchField::chooseSuggestion(int row)
{
    // A row outside the suggestions does nothing.
    if (row < 0 || size_t(row) >= m_suggestions.size())
        return;
    // A chosen suggestion is appended as it is, like the platform's token field does, and
    // completes what was typed: the fragment that found it is no search text of its own.
    m_state.tokens.push_back(m_suggestions[size_t(row)]);
    // Both the state's text and the edit are cleared, and setSuggestions with none empties and
    // hides the popup.
    m_state.text.clear();
    m_edit->clear();
    setSuggestions({});
    rebuildTokens();
    Q_EMIT stateChanged(m_state);
}

void TokenizedSearchField::rebuildTokens()
{
    // Every layout item is taken out, then one chip per token is built again in token order.
    while (QLayoutItem *item = m_tokenRow->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // A chip may be removing itself from its own button's signal.
            widget->hide();
            // Hidden at once so it leaves the row now, and deleted once control returns to the
            // event loop.
            widget->deleteLater();
        }
        delete item;
    }
    for (const SearchToken &token : m_state.tokens)
        m_tokenRow->addWidget(tokenChip(token));
}

QWidget *TokenizedSearchField::tokenChip(const SearchToken &token)
{
    auto *chip = new QFrame(this);
    chip->setObjectName(QStringLiteral("searchToken"));
    chip->setFrameShape(QFrame::StyledPanel);
    auto *row = Layouts::row(chip, 4, QMargins(6, 2, 2, 2));
    // Icons follow the font: the title's is two points shorter than a text line, and the remove
    // mark is four points smaller still.
    const int iconSize = fontMetrics().height() - 2;
    // A tool button only for its icon-and-title look: its icon follows the appearance.
    auto *title = new QToolButton(chip);
    title->setObjectName(QStringLiteral("searchTokenTitle"));
    title->setAutoRaise(true);
    title->setFocusPolicy(Qt::NoFocus);
    // Clicks pass through the title to the chip beneath it.
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    title->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    title->setIcon(SymbolIcon::icon(SearchToken::systemImage(token.kind)));
    title->setIconSize(QSize(iconSize, iconSize));
    title->setText(token.displayText());
    row->addWidget(title);

    auto *remove = new QToolButton(chip);
    remove->setObjectName(QStringLiteral("removeSearchToken"));
    remove->setAutoRaise(true);
    remove->setIcon(SymbolIcon::icon(QStringLiteral("xmark")));
    remove->setIconSize(QSize(iconSize - 4, iconSize - 4));
    const QString removeTitle = tr("Remove %1").arg(token.displayText());
    remove->setAccessibleName(removeTitle);
    remove->setToolTip(StyledCell::plainToolTip(removeTitle));
    // The id is copied because the token and this chip are gone after the rebuild the click
    // starts. Every token with that id is erased.
    const QString id = token.id();
    connect(remove, &QToolButton::clicked, this, [this, id] {
        std::erase_if(m_state.tokens, [&id](const SearchToken &t) { return t.id() == id; });
        rebuildTokens();
        Q_EMIT stateChanged(m_state);
    });
    row->addWidget(remove);
    return chip;
}

bool TokenizedSearchField::navigateSuggestions(const QKeyEvent &key)
{
    if (!m_suggestionList->isVisible())
        return false;
    const int count = m_suggestionList->count();
    const int current = m_suggestionList->currentRow();
    switch (key.key()) {
    case Qt::Key_Down:
        // Up and Down wrap. With three suggestions, Down from no pick or from the last row picks
        // row 0, and Up from no pick or from row 0 picks row 2.
        m_suggestionList->setCurrentRow(current + 1 < count ? current + 1 : 0);
        return true;
    case Qt::Key_Up:
        m_suggestionList->setCurrentRow(current > 0 ? current - 1 : count - 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With no suggestion picked, Return submits the text as usual.
        if (current < 0)
            return false;
        chooseSuggestion(current);
        return true;
    case Qt::Key_Escape:
        // Escape only closes the popup; the suggestions stay until setSuggestions replaces them.
        m_suggestionList->hide();
        return true;
    default:
        return false;
    }
}

void TokenizedSearchField::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Chips are rebuilt so their remove buttons take the new language's "Remove" title.
        m_edit->setPlaceholderText(tr("Search"));
        rebuildTokens();
    }
}

void TokenizedSearchField::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // The popup is a window of its own, so it has to be hidden with the field.
    m_suggestionList->hide();
}

bool TokenizedSearchField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_suggestionList && event->type() == QEvent::KeyPress) {
        // The popup has the keyboard while it shows: the field keeps the typing and the choice.
        QCoreApplication::sendEvent(m_edit, event);
        return true;
    }
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (navigateSuggestions(*key))
            return true;
        // Backspace on an empty edit with no tokens left falls through to the edit.
        if (key->key() == Qt::Key_Backspace && m_edit->text().isEmpty() && m_state.removeLastToken()) {
            rebuildTokens();
            Q_EMIT stateChanged(m_state);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_TokenizedSearchField.cpp"

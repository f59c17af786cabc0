#include "TokenizedSearchField.h"

#include "StyledCellDelegate.h"
#include "SymbolIcon.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QFrame>
#include <QToolButton>
#include <QVBoxLayout>

TokenizedSearchField::TokenizedSearchField(TokenizedSearchState state, QWidget *parent)
    : QWidget(parent)
    , m_state(std::move(state))
{
    setObjectName(QStringLiteral("tokenizedSearchField"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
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
    m_edit->installEventFilter(this);
    field->addWidget(m_edit, 1);
    column->addLayout(field);
    m_suggestionList = new QListWidget(this);
    m_suggestionList->setObjectName(QStringLiteral("searchSuggestions"));
    m_suggestionList->hide();
    column->addWidget(m_suggestionList);

    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_state.text = text;
        Q_EMIT stateChanged(m_state);
    });
    connect(m_edit, &QLineEdit::returnPressed, this, &TokenizedSearchField::submit);
    connect(m_suggestionList, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { chooseSuggestion(m_suggestionList->row(item)); });
    connect(m_suggestionList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { chooseSuggestion(m_suggestionList->row(item)); });
    rebuildTokens();
}

void TokenizedSearchField::setState(TokenizedSearchState state)
{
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
        item->setData(Qt::UserRole, token.id());
        m_suggestionList->addItem(item);
    }
    // As tall as its rows, up to six; more scroll.
    const int rows = std::min<int>(int(m_suggestions.size()), 6);
    m_suggestionList->setFixedHeight(rows * (m_suggestionList->fontMetrics().height() + 8) + 4);
    m_suggestionList->setVisible(!m_suggestions.empty());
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
    if (row < 0 || size_t(row) >= m_suggestions.size())
        return;
    // A chosen suggestion is appended as it is, like the platform's token field does.
    m_state.tokens.push_back(m_suggestions[size_t(row)]);
    setSuggestions({});
    rebuildTokens();
    Q_EMIT stateChanged(m_state);
}

void TokenizedSearchField::rebuildTokens()
{
    while (QLayoutItem *item = m_tokenRow->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // A chip may be removing itself from its own button's signal.
            widget->hide();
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
    auto *row = new QHBoxLayout(chip);
    row->setContentsMargins(6, 2, 2, 2);
    row->setSpacing(4);
    const int iconSize = fontMetrics().height() - 2;
    // A tool button only for its icon-and-title look: its icon follows the appearance.
    auto *title = new QToolButton(chip);
    title->setObjectName(QStringLiteral("searchTokenTitle"));
    title->setAutoRaise(true);
    title->setFocusPolicy(Qt::NoFocus);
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
    const QString id = token.id();
    connect(remove, &QToolButton::clicked, this, [this, id] {
        std::erase_if(m_state.tokens, [&id](const SearchToken &t) { return t.id() == id; });
        rebuildTokens();
        Q_EMIT stateChanged(m_state);
    });
    row->addWidget(remove);
    return chip;
}

bool TokenizedSearchField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Backspace && m_edit->text().isEmpty() && m_state.removeLastToken()) {
            rebuildTokens();
            Q_EMIT stateChanged(m_state);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_TokenizedSearchField.cpp"

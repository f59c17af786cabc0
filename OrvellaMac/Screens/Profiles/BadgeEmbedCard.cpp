/*
 * Builds the badge-embed card as a single DashboardCard that is discarded and rebuilt each time
 * the store reports embedChanged. The store's embed selection (kind, scope id and format) is the
 * only state that the pickers and badge buttons change. Each of them copies the selection, alters
 * one field and writes it back with setEmbed. Every rebuild derives the rest from that selection
 * and the fixed BadgesData: the scope, the image link, the snippet, and which sections appear. The
 * local helper widgets paint the warning note, the inset panels and the pressable badge previews.
 */
#include "BadgeEmbedCard.h"

#include "DotGrid.h"
#include "UI/PlainToolTip.h"
#include "UI/FlowLayout.h"
#include "ShieldsBadgePreview.h"

#include "Stores/WebLinks.h"
#include "Platform/UrlOpener.h"
#include "UI/CopyButton.h"
#include "UI/DashboardCard.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/LinkButton.h"
#include "UI/Palette.h"
#include "UI/SegmentedPicker.h"
#include "UI/SymbolIcon.h"
#include "UI/SharedVocabulary.h"
#include "UI/VisualColors.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A note on the warning tint's faint fill in a rounded rectangle.
class WarningNote : public QFrame
{
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = Palette::color(Palette::warning, palette());
        // The warning colour is drawn at 14% opacity, so the note reads as a tint behind normal
        // text.
        fill.setAlphaF(0.14f);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 10, 10);
        painter.fillPath(shape, fill);
    }
};

// A rounded panel filled with the inset colour and outlined by a hairline.
class InsetPanel : public QWidget
{
public:
    InsetPanel(double radius, QWidget *parent) : QWidget(parent), m_radius(radius) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        // The shape is inset by half a pixel, so the one-pixel hairline falls on pixel centres and
        // is not clipped at the widget's edges.
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_radius, m_radius);
        painter.fillPath(shape, Palette::color(Palette::wellBackground, palette()));
        painter.setPen(QPen(Palette::color(Palette::cardBorder, palette()), 1));
        painter.drawPath(shape);
    }

private:
    double m_radius;
};

// A badge preview that can be pressed.
class BadgeKindButton : public QAbstractButton
{
public:
    BadgeKindButton(const EmbedBadgePreview &preview, QWidget *parent)
        : QAbstractButton(parent), m_preview(new ShieldsBadgePreview(preview, 1.0, this))
    {
        // The preview ignores the mouse, so presses land on the button itself.
        m_preview->setAttribute(Qt::WA_TransparentForMouseEvents);
        setCursor(Qt::PointingHandCursor);
    }
    // The button is sized by its preview, which is drawn at scale 1.0, smaller than the 1.6 used
    // by the main preview.
    QSize sizeHint() const override { return m_preview->sizeHint(); }

protected:
    // QAbstractButton's paintEvent is pure virtual. This override draws nothing because the child
    // preview does all the drawing.
    void paintEvent(QPaintEvent *) override {}

private:
    ShieldsBadgePreview *m_preview;
};

} // namespace

BadgeEmbedCard::BadgeEmbedCard(BadgesStore &store, BadgesData data, Context context, QWidget *parent)
    : QWidget(parent), m_store(store), m_data(std::move(data)), m_context(std::move(context))
{
    setObjectName(QStringLiteral("badgeEmbedCard"));
    m_layout = Layouts::column(this);
    // This is connected before the first rebuild. From then on, each embed change replaces the
    // card.
    connect(&m_store, &BadgesStore::embedChanged, this, &BadgeEmbedCard::rebuild);
    rebuild();
}

std::optional<GithubUsageScopeItem> BadgeEmbedCard::selectedScope() const
{
    // A scope applies only to GitHub usage badges. Other kinds get none, even when a scope id is
    // stored.
    if (m_store.embed().kind != EmbedBadgeKind::githubUsage)
        return std::nullopt;
    return GithubUsageScopeItem::resolve(m_store.embed().scopeID, m_data.scopes);
}

std::optional<QUrl> BadgeEmbedCard::imageURL() const
{
    // The link depends on the kind, the user's login, the scope and the API base. When EmbedBadges
    // gives no link, the body shows the GitHub setup in place of the preview and snippet.
    return EmbedBadges::imageURL(m_store.embed().kind, m_data.user.login(), selectedScope(), m_context.apiBaseURL);
}

QString BadgeEmbedCard::snippet() const
{
    const std::optional<QUrl> url = imageURL();
    if (!url)
        return {};
    return EmbedBadges::snippet(m_store.embed().format, *url,
                                EmbedBadges::altText(EmbedBadges::title(m_store.embed().kind), selectedScope()));
}

void BadgeEmbedCard::select(EmbedBadgeKind kind)
{
    // The whole selection is copied, so the scope id and format stay as they were and only the
    // kind changes.
    EmbedBadgeSelection next = m_store.embed();
    next.kind = kind;
    m_store.setEmbed(next);
}

void BadgeEmbedCard::rebuild()
{
    // deleteLater is used rather than delete because rebuild can run inside a signal from a widget
    // in the old card (a picker's activated leading to setEmbed). Deleting that widget at once
    // would destroy the sender while it is still emitting. m_card is a QPointer, so it is null
    // before the first build and after the old card is gone.
    if (m_card)
        m_card->deleteLater();
    QWidget *accessory = nullptr;
    // The Open Badge accessory exists only when there is an image link. Its lambda copies the
    // opener pointer and the link, and does nothing when no opener was given.
    if (const std::optional<QUrl> url = imageURL()) {
        auto *open = new QToolButton;
        open->setObjectName(QStringLiteral("openBadgeButton"));
        open->setText(tr("Open Badge"));
        open->setToolTip(tr("Open the badge image in your browser"));
        connect(open, &QToolButton::clicked, this, [opener = m_context.opener, link = *url] {
            if (opener)
                opener->openUrl(link);
        });
        accessory = open;
    }
    DashboardCard::Header header{tr("Embed a Badge"), std::nullopt, EmbedBadges::subtitle(m_store.embed().kind),
                                 SectionHeader::Style::Title, accessory};
    // buildBody() returns a widget with no parent. The card is handed that body and is itself
    // parented to this widget.
    m_card = new DashboardCard(header, buildBody(), false, this);
    // The wrapping note, snippet and badge row take the height their width needs; a card capped
    // at its size hint would squeeze them and leave that height blank above the card.
    QSizePolicy policy = m_card->sizePolicy();
    policy.setVerticalPolicy(QSizePolicy::Preferred);
    m_card->setSizePolicy(policy);
    m_layout->addWidget(m_card);
}

QWidget *BadgeEmbedCard::buildBody()
{
    auto *body = new QWidget;
    auto *column = Layouts::column(body, 18);
    column->addWidget(buildPickers(body));
    // The hidden-cost warning appears only for GitHub usage badges when the user's cost is not
    // public.
    if (m_store.embed().kind == EmbedBadgeKind::githubUsage && !m_data.costPublic)
        column->addWidget(buildHiddenCostNote(body));
    // With no image link, the preview and snippet give way to the GitHub setup text, whatever the
    // kind.
    if (imageURL()) {
        column->addWidget(buildPreview(body));
        column->addWidget(buildCodeBlock(body));
    } else {
        column->addWidget(buildGithubSetup(body));
    }
    column->addWidget(buildMoreBadges(body));
    return body;
}

QWidget *BadgeEmbedCard::buildPickers(QWidget *parent)
{
    auto *pickers = new QWidget(parent);
    auto *row = Layouts::row(pickers, 16);
    // Each group stacks a muted demi-bold title over its left-aligned control and adds the pair to
    // the row.
    auto group = [&](const QString &title, QWidget *control) {
        auto *box = new QVBoxLayout;
        box->setSpacing(6);
        box->addWidget(Labels::tinted(Labels::weighted(Labels::plain(title, pickers), QFont::DemiBold), VisualColors::muted()));
        box->addWidget(control, 0, Qt::AlignLeft);
        row->addLayout(box);
    };
    const EmbedBadgeSelection embed = m_store.embed();

    auto *kind = new QComboBox(pickers);
    kind->setObjectName(QStringLiteral("badgeTypePicker"));
    for (EmbedBadgeKind each : EmbedBadges::allKinds)
        kind->addItem(EmbedBadges::title(each), int(each));
    kind->setCurrentIndex(kind->findData(int(embed.kind)));
    // activated fires only on a user's choice, not on the setCurrentIndex above, so building the
    // picker does not write back to the store.
    connect(kind, &QComboBox::activated, this, [this, kind] { select(EmbedBadgeKind(kind->currentData().toInt())); });
    group(tr("Badge Type"), kind);

    // The scope picker appears only for GitHub usage badges that have at least one scope.
    if (embed.kind == EmbedBadgeKind::githubUsage && !m_data.scopes.empty()) {
        auto *scope = new QComboBox(pickers);
        scope->setObjectName(QStringLiteral("scopePicker"));
        for (const GithubUsageScopeItem &item : m_data.scopes)
            scope->addItem(item.title(), item.id());
        const std::optional<GithubUsageScopeItem> shown = selectedScope();
        // With no resolved scope, the search is for an empty id. Any id missing from the list
        // gives -1, and the combo shows no selection.
        scope->setCurrentIndex(scope->findData(shown ? shown->id() : QString()));
        connect(scope, &QComboBox::activated, this, [this, scope] {
            EmbedBadgeSelection next = m_store.embed();
            next.scopeID = scope->currentData().toString();
            m_store.setEmbed(next);
        });
        group(tr("Organization or Repository"), scope);
    }

    const auto &allFormats = EmbedBadges::allFormats;
    QStringList labels;
    for (EmbedBadgeFormat format : allFormats)
        labels.append(EmbedBadges::label(format));
    auto *formats = new SegmentedPicker(tr("Code Format"), labels, pickers);
    formats->setObjectName(QStringLiteral("codeFormatPicker"));
    // The segments are in allFormats order, the same order the labels were built in, so segment i
    // names allFormats[i].
    for (int i = 0; i < formats->count(); ++i) {
        formats->segment(i)->setObjectName(QStringLiteral("format-") + EmbedBadges::rawValue(allFormats[size_t(i)]));
        if (allFormats[size_t(i)] == embed.format)
            formats->setCurrentIndex(i);
    }
    // This is connected after the initial setCurrentIndex, so setting up the picker does not write
    // the format back to the store.
    connect(formats, &SegmentedPicker::currentIndexChanged, this, [this](int index) {
        EmbedBadgeSelection next = m_store.embed();
        next.format = EmbedBadges::allFormats[size_t(index)];
        m_store.setEmbed(next);
    });
    group(tr("Code Format"), formats);
    // The trailing stretch keeps the groups packed at the leading edge.
    row->addStretch();
    return pickers;
}

QWidget *BadgeEmbedCard::buildHiddenCostNote(QWidget *parent)
{
    auto *note = new WarningNote(parent);
    note->setObjectName(QStringLiteral("hiddenCostNote"));
    auto *row = Layouts::row(note, 8, QMargins(12, 8, 12, 8));
    auto *symbol = new QLabel(note);
    symbol->setObjectName(QStringLiteral("hiddenCostSymbol"));
    symbol->setPixmap(SymbolIcon::icon(QStringLiteral("eye.slash"), Palette::color(Palette::warning, palette()))
                          .pixmap(16, 16));
    // The symbol is top-aligned, so it stays beside the first line when the text wraps.
    row->addWidget(symbol, 0, Qt::AlignTop);
    auto *text = Labels::plain(tr("Your AI cost is hidden from others, so this badge shows tokens only."), note);
    text->setWordWrap(true);
    row->addWidget(text, 1);
    // The visibility link appears only when a settings-page link can be made for the login.
    if (const std::optional<QUrl> url = WebLinks::userWebURL(m_data.user.login(), QStringLiteral("settings/preference"))) {
        auto *manage = new LinkButton(tr("Manage Visibility"), note);
        manage->setObjectName(QStringLiteral("manageVisibilityButton"));
        connect(manage, &QPushButton::clicked, this, [opener = m_context.opener, link = *url] {
            if (opener)
                opener->openUrl(link);
        });
        row->addSpacing(8);
        row->addWidget(manage, 0, Qt::AlignTop);
    }
    return note;
}

QWidget *BadgeEmbedCard::buildPreview(QWidget *parent)
{
    auto *panel = new InsetPanel(12, parent);
    panel->setObjectName(QStringLiteral("badgePreviewPanel"));
    panel->setMinimumHeight(120);
    auto *stack = new QStackedLayout(panel);
    // StackAll shows both children at once. The content, added first, is the current widget and
    // sits above the dot grid.
    stack->setStackingMode(QStackedLayout::StackAll);
    auto *content = new QWidget(panel);
    auto *column = Layouts::column(content, 12, QMargins(16, 16, 16, 16));
    column->setAlignment(Qt::AlignCenter);
    const EmbedBadgePreview preview =
        EmbedBadgePreview::make(m_store.embed().kind, m_data.user, selectedScope(), m_data.costPublic);
    column->addWidget(new ShieldsBadgePreview(preview, 1.6, content), 0, Qt::AlignCenter);
    // The caption appears only when the preview has no message of its own.
    if (!preview.message) {
        auto *live = Labels::plain(tr("The badge shows your live value."), content);
        live->setObjectName(QStringLiteral("liveValueCaption"));
        live->setForegroundRole(QPalette::PlaceholderText);
        column->addWidget(live, 0, Qt::AlignCenter);
    }
    stack->addWidget(content);
    stack->addWidget(new DotGrid(panel));
    return panel;
}

QWidget *BadgeEmbedCard::buildCodeBlock(QWidget *parent)
{
    auto *block = new InsetPanel(10, parent);
    block->setObjectName(QStringLiteral("snippetBlock"));
    auto *column = Layouts::column(block, 0);
    // The header row is made with no parent and joins the block through addLayout.
    auto *header = Layouts::row(nullptr, 8, QMargins(12, 6, 8, 6));
    auto *format = Labels::plain(EmbedBadges::label(m_store.embed().format), block);
    format->setObjectName(QStringLiteral("snippetFormatLabel"));
    header->addWidget(format);
    header->addStretch();
    // The snippet text is captured when the card is built. Since the card is rebuilt on each embed
    // change, the copied text matches the text shown.
    auto *copy = new CopyButton(SharedVocabulary::copy(), [text = snippet()] { copyStringToPasteboard(text); }, block);
    copy->setObjectName(QStringLiteral("copySnippetButton"));
    header->addWidget(copy);
    column->addLayout(header);
    auto *rule = new QFrame(block);
    rule->setFrameShape(QFrame::HLine);
    rule->setFixedHeight(1);
    column->addWidget(rule);
    // The text is selectable and wraps, so a long snippet breaks onto several lines and can be
    // selected by hand.
    QLabel *text = Labels::selectable(Labels::wrapping(Labels::plain(snippet(), block, QStringLiteral("snippetText"))));
    text->setFont(QFont(QStringLiteral("monospace")));
    text->setContentsMargins(12, 12, 12, 12);
    column->addWidget(text);
    return block;
}

QWidget *BadgeEmbedCard::buildGithubSetup(QWidget *parent)
{
    auto *setup = new QWidget(parent);
    setup->setObjectName(QStringLiteral("githubSetup"));
    auto *column = Layouts::column(setup, 8);
    auto *text = Labels::plain(tr("No GitHub usage yet. Once the Orvella GitHub App is set up on %1, the tokens and "
                                  "cost of the coding sessions that open pull requests add up per organization and "
                                  "repository.")
                                   .arg(m_context.siteHost),
                               setup);
    text->setWordWrap(true);
    text->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(text);
    // The setup button exists only when a github-app settings link can be made for the login.
    if (const std::optional<QUrl> url = WebLinks::userWebURL(m_data.user.login(), QStringLiteral("settings/github-app"))) {
        auto *link = new QPushButton(tr("Set Up the GitHub App"), setup);
        link->setObjectName(QStringLiteral("setUpGithubAppButton"));
        link->setFlat(true);
        connect(link, &QPushButton::clicked, this, [opener = m_context.opener, target = *url] {
            if (opener)
                opener->openUrl(target);
        });
        column->addWidget(link, 0, Qt::AlignLeft);
    }
    return setup;
}

QWidget *BadgeEmbedCard::buildMoreBadges(QWidget *parent)
{
    auto *more = new QWidget(parent);
    more->setObjectName(QStringLiteral("moreBadges"));
    auto *flow = new FlowLayout(12, 8, more);
    flow->addWidget(Labels::tinted(Labels::weighted(Labels::plain(tr("More Badges"), more), QFont::DemiBold), VisualColors::muted()));
    // Lists every kind but the current one, each previewed without a scope and with the user's
    // cost visibility.
    for (EmbedBadgeKind kind : EmbedBadges::otherKinds(m_store.embed().kind)) {
        auto *button = new BadgeKindButton(EmbedBadgePreview::make(kind, m_data.user, std::nullopt, m_data.costPublic), more);
        button->setObjectName(QStringLiteral("moreBadge-") + EmbedBadges::rawValue(kind));
        button->setToolTip(plainToolTip(EmbedBadges::title(kind)));
        button->setAccessibleName(EmbedBadges::title(kind));
        // Pressing a preview only changes the kind; any rebuild comes through embedChanged, not
        // from here.
        connect(button, &QAbstractButton::clicked, this, [this, kind] { select(kind); });
        flow->addWidget(button);
    }
    return more;
}

#include "moc_BadgeEmbedCard.cpp"

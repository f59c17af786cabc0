/*
 * Lays out the public profile sheet: a scrolling PublicProfileView over a divider and a bottom
 * bar. The bar holds the share menu, an optional "Open on Web" button and Done. The web address
 * comes from the store's login once, at construction. Button texts are set in the keepTranslated
 * callback.
 */
#include "PublicProfileSheet.h"

#include "Stores/WebLinks.h"
#include "Platform/UrlOpener.h"
#include "UI/Layouts.h"
#include "UI/PlainScrollArea.h"
#include "UI/ShareMenu.h"
#include "UI/SharedVocabulary.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

PublicProfileSheet::PublicProfileSheet(std::shared_ptr<PublicProfileStore> store, ProfileViewContext context,
                                       QString siteHost, QWidget *parent)
    : SheetDialog(parent), m_store(std::move(store))
{
    setObjectName(QStringLiteral("publicProfileSheet"));
    setWindowModality(Qt::WindowModal);
    setFixedSize(560, 640);

    auto *column = Layouts::column(this, 0);

    auto *scroll = plainScrollArea(this);
    auto *page = new QWidget(scroll);
    auto *pageLayout = Layouts::column(page, -1, QMargins(24, 24, 24, 20));
    m_view = new PublicProfileView(*m_store, PublicProfileView::Layout::sheet, context, page);
    pageLayout->addWidget(m_view);
    scroll->setWidget(page);
    // The stretch factor of 1 lets the scroll area take all spare height, so the divider and bar
    // stay at the bottom of the fixed-size sheet.
    column->addWidget(scroll, 1);

    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);

    auto *bar = Layouts::row(nullptr, 8, QMargins(18, 14, 18, 14));
    // This may be none. The share menu then gets none too, and no "Open on Web" button is created.
    const std::optional<QUrl> webURL = WebLinks::publicProfileWebURL(m_store->login());
    m_share = new ShareMenu(*context.opener, siteHost, this);
    m_share->setWebUrl(webURL);
    bar->addWidget(m_share);
    if (webURL) {
        m_openOnWeb = new QPushButton(this);
        m_openOnWeb->setObjectName(QStringLiteral("openOnWebButton"));
        // This stops the button from becoming the dialog's default when it has focus.
        m_openOnWeb->setAutoDefault(false);
        connect(m_openOnWeb, &QPushButton::clicked, this, [opener = context.opener, url = *webURL] {
            opener->openUrl(url);
        });
        bar->addWidget(m_openOnWeb);
    }
    bar->addStretch();
    m_done = addDoneButton(bar);
    column->addLayout(bar);
    // The buttons get their texts only here. The null check is needed because the "Open on Web"
    // button may not exist.
    keepTranslated([this] {
        if (m_openOnWeb)
            m_openOnWeb->setText(tr("Open on Web"));
        m_done->setText(SharedVocabulary::done());
    });
}

#include "moc_PublicProfileSheet.cpp"

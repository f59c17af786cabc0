/*
 * Custom painting for two columns of the AI query table. The status cell draws an outcome capsule,
 * and the model cell draws a brand or family mark followed by the model name. Every other column,
 * and those two cells' backgrounds, go through TableCellDelegate. outcome and modelMark are
 * static, so anything else can derive the same title, colour and symbol without painting.
 */
#include "AiQueryHistoryCellDelegate.h"

#include "AiQueryHistoryTableModel.h"

#include "UI/BadgeText.h"
#include "UI/Badges.h"
#include "UI/SymbolPainter.h"
#include "UI/SharedVocabulary.h"

#include <QPainter>

AiQueryHistoryCellDelegate::Outcome AiQueryHistoryCellDelegate::outcome(bool isSuccess)
{
    if (isSuccess)
        return {tr("Success"), VisualColors::success(), QStringLiteral("checkmark.circle.fill")};
    return {SharedVocabulary::failed(), VisualColors::danger(), QStringLiteral("xmark.circle.fill")};
}

AiQueryHistoryCellDelegate::ModelMark AiQueryHistoryCellDelegate::modelMark(const QString &modelName)
{
    const ModelFamilyStyle style = modelFamilyStyle(modelName);
    const QString text = modelName.isEmpty() ? QStringLiteral("—") : BadgeText::modelName(modelName, false);
    // A known brand uses its mark colour. Otherwise the model family's own colour is used.
    return {style.brand, style.symbol, style.brand ? AgentBrands::markColor(*style.brand) : style.color, text};
}

void AiQueryHistoryCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    const auto column = AiQueryHistoryTableModel::Column(index.column());
    // Any column other than status or model is painted wholly by the base delegate.
    if (column != AiQueryHistoryTableModel::Column::status && column != AiQueryHistoryTableModel::Column::model) {
        TableCellDelegate::paint(painter, option, index);
        return;
    }
    // The background is painted first so the capsule or mark draws over the selection and hover
    // fill.
    paintBackground(painter, option, index);
    if (column == AiQueryHistoryTableModel::Column::status)
        paintStatus(*painter, option, index.data(AiQueryHistoryTableModel::IsSuccessRole).toBool());
    else
        paintModel(*painter, option, index.data(AiQueryHistoryTableModel::ModelNameRole).toString());
}

void AiQueryHistoryCellDelegate::paintStatus(QPainter &painter, const QStyleOptionViewItem &option, bool isSuccess) const
{
    const Outcome shown = outcome(isSuccess);
    const QRect area = option.rect.adjusted(6, 0, -6, 0);
    const QSize size = CapsuleBadge::capsuleSize(option.font, shown.title, true);
    // The capsule is centred vertically and clipped to the cell's width. For example, in a 24 px
    // row an 18 px capsule starts 3 px below the top, and a capsule wider than the cell's inner
    // width is cut to that width.
    const QRectF capsule(area.left(), area.top() + (area.height() - size.height()) / 2.0,
                         std::min(size.width(), area.width()), size.height());
    painter.save();
    // Clipping to the cell keeps a wide capsule from bleeding into the next column.
    painter.setClipRect(option.rect);
    CapsuleBadge::paintCapsule(painter, capsule, option.font, option.palette, shown.title, shown.tint, shown.symbol,
                               option.state.testFlag(QStyle::State_Selected));
    painter.restore();
}

void AiQueryHistoryCellDelegate::paintModel(QPainter &painter, const QStyleOptionViewItem &option,
                                            const QString &name) const
{
    const ModelMark mark = modelMark(name);
    QRect area = option.rect.adjusted(6, 0, -6, 0);
    // The 13 px mark is centred on the row, then moved 1 px down. For a cell whose centre is at y
    // 12, the box spans 6.5 to 19.5.
    const QRectF box(area.left(), area.center().y() - markSize / 2 + 1, markSize, markSize);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (mark.brand)
        SymbolPainter::paintBrandMark(painter, box, *mark.brand, mark.color.resolved(option.palette));
    else
        SymbolPainter::paint(painter, box, mark.symbol, mark.color.resolved(option.palette));
    // The text starts 6 px after the mark, which is 19 px past the inset edge.
    area.setLeft(area.left() + int(markSize) + 6);
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    QColor textColor = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    // An empty name, shown as a dash, uses the placeholder colour unless the row is selected.
    if (name.isEmpty() && !selected)
        textColor = option.palette.color(QPalette::PlaceholderText);
    painter.setPen(textColor);
    painter.setFont(option.font);
    painter.drawText(area, Qt::AlignVCenter | Qt::AlignLeft,
                     painter.fontMetrics().elidedText(mark.text, Qt::ElideMiddle, area.width()));
    painter.restore();
}

#include "moc_AiQueryHistoryCellDelegate.cpp"

#include "support/PhoneSizes.h"

#include "collection/card_face/CardLayout.h"
#include "collection/card_face/KeywordTooltips.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "engine/text/Markup.h"
#include "support/ClientTest.h"
#include "support/TextsFit.h"
#include "ui/kit/Clickable.h"
#include "ui/small_screen/MobileFriendlyTransformManager.h"

#include <QQmlContext>
#include <private/qquickmousearea_p.h>
#include <private/qquicktext_p_p.h>

namespace test {
namespace {

QString FileOf(const QQuickItem& parItem) {
    const QQmlContext* locContext = qmlContext(&parItem);
    return locContext ? locContext->baseUrl().fileName() : QString(parItem.metaObject()->className());
}

/// Its name, or the name in its file of the nearest item above it that has one.
QString NameOf(const QQuickItem& parItem) {
    for (const QQuickItem* locItem = &parItem; locItem != nullptr; locItem = locItem->parentItem()) {
        if (!locItem->objectName().isEmpty())
            return locItem->objectName();
        if (const QQmlContext* locContext = qmlContext(locItem))
            if (const QString locName = locContext->nameForObject(locItem); !locName.isEmpty())
                return locName;
    }
    return {};
}

bool Reaches(const QQuickItem& parControl, QPointF parPoint) {
    const engine::Stage& locStage = engine::Stage::Get();
    // A finger at the edge of the screen presses what stands there.
    if (!locStage.Canvas()->boundingRect().contains(parPoint))
        return true;
    const QQuickItem* locFound = locStage.SeekPressTargetAt(parPoint);
    return locFound == &parControl || (locFound != nullptr && parControl.isAncestorOf(locFound));
}

/// How far from its centre, up to half a finger's place, a press still reaches the control along each axis, on the
/// canvas; nothing when its centre is covered by something else.
std::optional<QSizeF> PressReach(const QQuickItem& parControl, double parTarget) {
    const QQuickItem* locCanvas = engine::Stage::Get().Canvas();
    const QPointF locCentre = parControl.mapToItem(locCanvas, parControl.boundingRect().center());
    if (!Reaches(parControl, locCentre))
        return std::nullopt;
    constexpr double STEP = 2;
    const auto locReach = [&](QPointF parDirection) {
        double locDistance = STEP;
        while (locDistance < parTarget / 2 && Reaches(parControl, locCentre + parDirection * locDistance))
            locDistance += STEP;
        return locDistance - STEP;
    };
    return QSizeF(locReach({-1, 0}) + locReach({1, 0}), locReach({0, -1}) + locReach({0, 1}));
}

bool TakesPresses(QQuickItem& parItem) {
    if (!parItem.isEnabled() || !drive::IsShown(&parItem) || IsScrolledAway(parItem))
        return false;
    if (const auto* locControl = qobject_cast<Kestrom::Clickable*>(&parItem))
        return locControl->interactable;
    const auto* locArea = qobject_cast<QQuickMouseArea*>(&parItem);
    return locArea != nullptr && locArea->acceptedButtons() != Qt::NoButton;
}

/// A card's face is drawn whole at the size of its place, and read on its zoom; its keyword tips are read beside it.
bool IsOnACardFace(const QQuickItem& parText) {
    for (const QQuickItem* locAbove = parText.parentItem(); locAbove != nullptr; locAbove = locAbove->parentItem()) {
        if (qobject_cast<const Kestrom::KeywordTooltips*>(locAbove) != nullptr)
            return false;
        if (qobject_cast<const Kestrom::CardLayout*>(locAbove) != nullptr)
            return true;
    }
    return false;
}

} // namespace

double DrawnTextSize(const QQuickItem& parText) {
    const QRectF locUnit = parText.mapRectToItem(engine::Stage::Get().Canvas(), QRectF(0, 0, 0, 1));
    // A text that fits itself to its place is laid out in a font of its own.
    const auto* locText = qobject_cast<const QQuickText*>(&parText);
    const QFont locFont = locText && locText->fontSizeMode() != QQuickText::FixedSize
                              ? QQuickTextPrivate::get(const_cast<QQuickText*>(locText))->layout.font()
                              : parText.property("font").value<QFont>();
    return locFont.pixelSize() * locUnit.height();
}

QList<TooSmall> TooSmallForAPhone(const QQuickItem* parWithin) {
    QQuickItem* locCanvas = engine::Stage::Get().Canvas();
    const double locSmallestText = Kestrom::MobileFriendlyTransformManager::SmallestTextSize();
    const double locSmallestTarget = Kestrom::MobileFriendlyTransformManager::SmallestTargetSize();
    // Half a point of rounding; for a press place, the probing's steps too.
    constexpr double SLACK = 0.5;
    constexpr double REACH_SLACK = 4;
    QList<TooSmall> locFound;
    for (QQuickItem* locItem : locCanvas->findChildren<QQuickItem*>()) {
        if (parWithin != nullptr && !parWithin->isAncestorOf(locItem))
            continue;
        if (auto* locLabel = qobject_cast<engine::Label*>(locItem)) {
            if (!drive::IsShown(locLabel) || locLabel->Text().trimmed().isEmpty() || IsScrolledAway(*locLabel) ||
                IsOnACardFace(*locLabel))
                continue;
            if (const double locSize = DrawnTextSize(*locLabel); locSize < locSmallestText - SLACK)
                locFound.append({"text", engine::markup::Strip(locLabel->Text()).simplified().left(40),
                                 FileOf(*locLabel), QString::number(locSize, 'f', 1)});
        } else if (TakesPresses(*locItem)) {
            // A face as large as a finger's place holds one, whatever controls stand on it.
            const QRectF locFace = locItem->mapRectToItem(locCanvas, locItem->boundingRect());
            if (std::min(locFace.width(), locFace.height()) >= locSmallestTarget - REACH_SLACK)
                continue;
            // A row that a list has scrolled partly out of sight is pressed where it shows.
            if (const QQuickItem* locClip = ClipAbove(*locItem);
                locClip != nullptr && !locClip->mapRectToItem(locCanvas, locClip->boundingRect()).contains(locFace))
                continue;
            const std::optional<QSizeF> locReach = PressReach(*locItem, locSmallestTarget);
            if (locReach && std::min(locReach->width(), locReach->height()) < locSmallestTarget - REACH_SLACK)
                locFound.append({"target", drive::PlainClassName(*locItem->metaObject()) + " " + NameOf(*locItem),
                                 FileOf(*locItem),
                                 QString("%1x%2").arg(qRound(locReach->width())).arg(qRound(locReach->height()))});
        }
    }
    return locFound;
}

} // namespace test

#include "engine/picture/Sprite.h"

#include "engine/log/Log.h"
#include "engine/picture/Pictures.h"
#include "engine/time/FrameLoop.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <cmath>

namespace engine {
namespace {

constexpr double LARGEST_SIDE = 4096;
constexpr double STEPS_PER_DOUBLING_AT_REST = 8;

/// Keeps the shared texture for as long as its picture is in the scene graph.
struct SpriteNode : QSGNode {
    QSGImageNode* image = nullptr;
    std::shared_ptr<QSGTexture> texture;
};

/// Rounds up to a few sizes, so that like sprites share a texture.
QSize RoundUp(QSizeF parSize, double parStepsPerDoubling) {
    const auto locSide = [&](double parSide) {
        const double locSteps = std::ceil(std::log2(std::clamp(parSide, 4.0, LARGEST_SIDE)) * parStepsPerDoubling);
        return qRound(std::exp2(locSteps / parStepsPerDoubling));
    };
    return {locSide(parSize.width()), locSide(parSize.height())};
}

} // namespace

Sprite::Sprite() {
    setFlag(ItemHasContents);
    Pictures::Get().sprites.insert(this);
    connect(this, &Sprite::nameChanged, this, &Sprite::OnNameChanged);
    for (const auto locSignal : {&Sprite::tintChanged, &Sprite::fillModeChanged, &Sprite::fillAmountChanged})
        connect(this, locSignal, this, &Sprite::Redraw);
}

Sprite::~Sprite() {
    if (Pictures::Exists()) {
        Pictures::Get().sprites.remove(this);
        Pictures::Get().restless.remove(this);
    }
}

void Sprite::OnNameChanged() {
    naturalSize = Pictures::Get().NaturalSize(name);
    if (naturalSize.isEmpty() && !name->isEmpty())
        Log::Warning("No picture is named " + *name);
    setImplicitSize(naturalSize.width(), naturalSize.height());
    pixels = {};
    Redraw();
}

void Sprite::Redraw() {
    isPictureDue = true;
    update();
}

void Sprite::itemChange(ItemChange parChange, const ItemChangeData& parData) {
    QQuickItem::itemChange(parChange, parData);
    // Through the virtual step rather than the signal, which also comes while the item is destroyed.
    if (parChange == ItemVisibleHasChanged)
        Redraw();
}

void Sprite::geometryChange(const QRectF& parNew, const QRectF& parOld) {
    QQuickItem::geometryChange(parNew, parOld);
    if (parNew.size() != parOld.size())
        Redraw();
}

QRectF Sprite::PictureRect() const {
    if (fillMode == Stretch)
        return boundingRect();
    QRectF locRect({},
                   naturalSize.scaled(size(), fillMode == Fit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding));
    locRect.moveCenter(boundingRect().center());
    return locRect;
}

QSizeF Sprite::SizeOnScreen() const {
    const QTransform locToWindow = itemTransform(nullptr, nullptr);
    const double locScale =
        std::max(std::hypot(locToWindow.m11(), locToWindow.m12()), std::hypot(locToWindow.m21(), locToWindow.m22()));
    return PictureRect().size() * locScale * detail * window()->effectiveDevicePixelRatio();
}

void Sprite::ReviewDetail() {
    if (!window() || pixels.isEmpty())
        return;
    const QSizeF locNeeded = SizeOnScreen();
    const QSize locAtRest = RoundUp(locNeeded, STEPS_PER_DOUBLING_AT_REST);
    const FrameLoop& locLoop = FrameLoop::Get();
    const bool locIsChanged = std::exchange(lastSizeOnScreen, locNeeded) != locNeeded;
    // Decoration that moves with the ambient clock holds still between its steps: a change that comes with a step,
    // after a frame without one, is at rest at once, and its picture is drawn with the step.
    const bool locIsAtRest = !locIsChanged || (locLoop.IsAmbientStep() && lastResizeFrame < locLoop.FrameCount() - 1);
    if (locIsChanged)
        lastResizeFrame = locLoop.FrameCount();
    // While it grows or shrinks, only gross blur is worth a new drawing. A drawn frame after it stops, or the next
    // step of the ambient clock, brings the look at rest; the frames before keep the picture that they have.
    if (!locIsAtRest)
        Pictures::Get().restless.insert(this);
    if (locAtRest == pixels)
        return;
    if (!locIsAtRest && locNeeded.width() <= pixels.width() * 1.5 && locNeeded.height() <= pixels.height() * 1.5)
        return;
    pixels = locIsAtRest ? locAtRest : RoundUp(locNeeded, 1);
    Redraw();
}

QRectF Sprite::ShownRect(const QRectF& parPicture) const {
    QRectF locShown = parPicture & boundingRect();
    locShown.setWidth(locShown.width() * std::clamp(*fillAmount, 0.0, 1.0));
    return locShown;
}

bool Sprite::ShowsPicture() const {
    // Qt also asks hidden items; drawing their pictures can wait until they show.
    return !naturalSize.isEmpty() && isVisible() && !ShownRect(PictureRect()).isEmpty();
}

QSize Sprite::SettlePixels() {
    if (pixels.isEmpty())
        pixels = RoundUp(SizeOnScreen(), STEPS_PER_DOUBLING_AT_REST);
    return pixels;
}

QSGNode* Sprite::updatePaintNode(QSGNode* parNode, UpdatePaintNodeData*) {
    isPictureDue = false;
    const QRectF locPicture = PictureRect();
    const QRectF locShown = ShownRect(locPicture);
    std::shared_ptr<QSGTexture> locTexture;
    if (ShowsPicture())
        locTexture = Pictures::Get().Texture(*window(), name, SettlePixels(), tint);
    if (!locTexture) {
        delete parNode;
        return nullptr;
    }

    auto* locNode = static_cast<SpriteNode*>(parNode);
    const bool locIsNew = !locNode;
    if (locIsNew) {
        locNode = new SpriteNode;
        locNode->image = window()->createImageNode();
        // A picture is drawn at about its size on screen, so its nearest pixels look almost the same as smoothed
        // ones. The software renderer smooths a scaled picture on its slowest path, which halves a match's frame rate.
        const bool locIsPainted = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
        locNode->image->setFiltering(locIsPainted ? QSGTexture::Nearest : QSGTexture::Linear);
    }
    const QTransform locToPixels =
        QTransform::fromScale(pixels.width() / locPicture.width(), pixels.height() / locPicture.height());
    if (locNode->texture != locTexture)
        locNode->image->setTexture(locTexture.get());
    locNode->image->setRect(locShown);
    locNode->image->setSourceRect(locToPixels.mapRect(locShown.translated(-locPicture.topLeft())));
    locNode->texture = locTexture;
    if (locIsNew)
        locNode->appendChildNode(locNode->image);
    return locNode;
}

} // namespace engine

#include "ui/small_screen/MobileFriendlyTransformManager.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Stage.h"
#include "ui/options/ResolutionManager.h"

#include <QQmlProperty>

namespace Kestrom {
namespace {

constexpr double NARROWEST_RATIO = 1.66;
constexpr double LARGEST_DIAGONAL_INCHES = 6.5;
// A phone's point is a 160th of an inch; its reader needs letters of 12 of them and its finger a square of 44.
constexpr double PHONE_POINTS_PER_INCH = 160;
constexpr double SMALLEST_TEXT_POINTS = 12;
constexpr double SMALLEST_TARGET_POINTS = 44;
// The canvas on five inches is the smallest screen that the small-screen layouts are drawn for: a denser one keeps
// their sizes. It also stands for a screen that does not tell its density, which then gets larger letters than it
// needs.
constexpr double DENSEST_DPI = 440;

/// How many points of the canvas a phone's point takes on this screen, the canvas filling it.
double CanvasPointsPerPhonePoint() {
    const engine::DeviceFacts& locDevice = engine::ThisDevice().facts;
    const Resolution locNative = ResolutionManager::GetNativeResolution();
    const double locCanvasScale = std::min(locNative.width / engine::Stage::DESIGN_SIZE.width(),
                                           locNative.height / engine::Stage::DESIGN_SIZE.height());
    const double locDpi = locDevice.dpi > 0 ? std::min(locDevice.dpi, DENSEST_DPI) : DENSEST_DPI;
    return locDpi / PHONE_POINTS_PER_INCH / (locCanvasScale > 0 ? locCanvasScale : 1);
}

} // namespace

void MobileFriendlyTransform::LoadSnapshot(bool parIsMobile) {
    const QVariantMap& locValues = parIsMobile ? mobileValues : defaultValues;
    for (auto locValue = locValues.begin(); locValue != locValues.end(); ++locValue)
        if (!QQmlProperty::write(Item(), locValue.key(), *locValue))
            throw engine::Failure("A snapshot cannot set " + locValue.key());
}

bool MobileFriendlyTransformManager::IsMobile() {
    const engine::DeviceFacts& locDevice = engine::ThisDevice().facts;
    const Resolution locNative = ResolutionManager::GetNativeResolution();
    const QSizeF locSize(locNative.width, locNative.height);
    if (locSize.isEmpty() || locSize.width() / locSize.height() < NARROWEST_RATIO)
        return false;
    return locDevice.dpi <= 0 ||
           std::hypot(locSize.width(), locSize.height()) / locDevice.dpi <= LARGEST_DIAGONAL_INCHES;
}

double MobileFriendlyTransformManager::SmallestTextSize() {
    return std::round(SMALLEST_TEXT_POINTS * CanvasPointsPerPhonePoint());
}

double MobileFriendlyTransformManager::SmallestTargetSize() {
    return std::round(SMALLEST_TARGET_POINTS * CanvasPointsPerPhonePoint());
}

void MobileFriendlyTransformManager::OnCreate() {
    for (MobileFriendlyTransform* locTransform : managedTransforms)
        locTransform->LoadSnapshot(IsMobile());
}

} // namespace Kestrom

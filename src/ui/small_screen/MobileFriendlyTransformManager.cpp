#include "ui/small_screen/MobileFriendlyTransformManager.h"

#include "engine/platform/Platform.h"
#include "ui/options/ResolutionManager.h"

#include <QQmlProperty>

namespace Kestrom {
namespace {

constexpr double NARROWEST_RATIO = 1.66;
constexpr double LARGEST_DIAGONAL_INCHES = 6.5;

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

void MobileFriendlyTransformManager::OnCreate() {
    for (MobileFriendlyTransform* locTransform : managedTransforms)
        locTransform->LoadSnapshot(IsMobile());
}

} // namespace Kestrom

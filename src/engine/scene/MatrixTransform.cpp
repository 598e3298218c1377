#include "engine/scene/MatrixTransform.h"

namespace engine {

MatrixTransform& MatrixTransform::Of(QQuickItem& parItem) {
    auto* locTransform = parItem.findChild<MatrixTransform*>({}, Qt::FindDirectChildrenOnly);
    if (!locTransform) {
        locTransform = new MatrixTransform(&parItem);
        locTransform->appendToItem(&parItem);
    }
    return *locTransform;
}

void MatrixTransform::SetMatrix(const QMatrix4x4& parMatrix) {
    if (std::exchange(matrix, parMatrix) != parMatrix)
        update();
}

} // namespace engine

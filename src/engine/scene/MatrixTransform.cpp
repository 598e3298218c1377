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
    if (matrix == parMatrix)
        return;
    matrix = parMatrix;
    // A matrix made from a QTransform is marked as one that may do anything, and the scene graph then draws each
    // picture below it with a call of its own. Marked for what it does, a flat one lets like pictures share calls.
    matrix.optimize();
    update();
}

} // namespace engine

#pragma once

#include <QMatrix4x4>
#include <QQuickItem>

namespace engine {

/// An extra transform on an item. Anchors and layouts do not see it, so it can move what they hold in place.
class MatrixTransform : public QQuickTransform {
    Q_OBJECT

public:
    /// The item's one transform of this class, made on first use.
    static MatrixTransform& Of(QQuickItem& parItem);

    const QMatrix4x4& Matrix() const { return matrix; }
    void SetMatrix(const QMatrix4x4& parMatrix);
    void applyTo(QMatrix4x4* parMatrix) const override { *parMatrix *= matrix; }

private:
    using QQuickTransform::QQuickTransform;
    QMatrix4x4 matrix;
};

} // namespace engine

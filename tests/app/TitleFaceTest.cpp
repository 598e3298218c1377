#include "support/ClientTest.h"

#include <QFontInfo>
#include <QFontMetricsF>

namespace {

using TitleFace = test::ClientTest;

// Old-style figures rise only to the x-height or hang under the line ("IO" for 10); lining ones stand on the line
// as tall as the capitals.
TEST_F(TitleFace, DrawsItsFiguresAsTallAsItsCapitals) {
    Launch();
    for (const bool locIsBold : {false, true}) {
        QFont locFont("Quorin Title", 100);
        locFont.setBold(locIsBold);
        ASSERT_EQ(QFontInfo(locFont).family(), "Quorin Title");
        const QFontMetricsF locMetrics(locFont);
        const qreal locCapital = locMetrics.tightBoundingRect("H").top();
        for (const QChar locFigure : QStringLiteral("0123456789")) {
            const QRectF locBounds = locMetrics.tightBoundingRect(locFigure);
            EXPECT_NEAR(locBounds.top(), locCapital, -locCapital * 0.1)
                << "figure " << locFigure.toLatin1() << (locIsBold ? ", bold" : "");
            EXPECT_LT(locBounds.bottom(), -locCapital * 0.03)
                << "figure " << locFigure.toLatin1() << " reaches under the line" << (locIsBold ? ", bold" : "");
        }
    }
}

} // namespace

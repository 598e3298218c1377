/*
 * Compares the size that Pictures reads from an SVG file with the default size QSvgRenderer gives
 * for the same file. One test writes small drawings with awkward roots into a temporary folder;
 * the other walks the SVG files among the packaged resources. The renderer is the reference in
 * both, so a change to the size reading must keep its answers, even for files that are no drawing.
 */
#include "engine/picture/Pictures.h"
#include "engine/resources/Resources.h"
#include "support/ClientTest.h"

#include <QDirIterator>
#include <QSvgRenderer>
#include <QTemporaryDir>

using namespace engine;

namespace {

QSizeF RendererSize(const QString& parPath) {
    return QSvgRenderer(parPath).defaultSize();
}

// The size is read from the root alone where it can be; whatever the root says, it must be the renderer's.
TEST(SvgSizeTest, IsTheRenderersSizeWhateverTheRootSays) {
    const QTemporaryDir locFolder;
    const char* const locBody = R"(<rect x="1" y="1" width="5" height="5" fill="red"/></svg>)";
    // The body appended below ends in a closing svg tag, so the g root gives mismatched tags.
    const QByteArray locRoots[] = {
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="496" height="400" viewBox="0 0 496 400">)",
        R"(<?xml version="1.0"?><!-- a note --><svg xmlns="http://www.w3.org/2000/svg" width="64px" height="32">)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" viewBox="0 0 80 20">)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="50%" height="30" viewBox="0 0 80 20">)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10.7" height="20.2">)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="2in" height="1in">)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="0" height="12" viewBox="0 0 30 12">)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 120 45">)",
        R"(<g xmlns="http://www.w3.org/2000/svg" width="10" height="10">)",
        "not a drawing <svg width=\"10\" height=\"10\">",
        "",
    };
    int locIndex = 0;
    for (const QByteArray& locRoot : locRoots) {
        const QString locPath = locFolder.filePath(QString("%1.svg").arg(locIndex++));
        QFile locFile(locPath);
        ASSERT_TRUE(locFile.open(QIODevice::WriteOnly));
        // The empty root stays an empty file, as the body alone would make it a different case.
        locFile.write(locRoot.isEmpty() ? locRoot : locRoot + locBody);
        locFile.close();
        EXPECT_EQ(Pictures::SvgSize(locPath), RendererSize(locPath)) << locRoot.toStdString();
    }
    // The loop would also pass if both sides failed alike, so the first root pins a real value.
    EXPECT_EQ(Pictures::SvgSize(locFolder.filePath("0.svg")), QSizeF(496, 400));
    EXPECT_EQ(Pictures::SvgSize(locFolder.filePath("missing.svg")), RendererSize(locFolder.filePath("missing.svg")));
}

TEST(SvgSizeTest, IsTheRenderersSizeForEveryPackagedPicture) {
    int locCount = 0;
    for (QDirIterator locFiles(Resources::PackagedFolder(), {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
         locFiles.hasNext(); ++locCount) {
        const QString locPath = locFiles.next();
        ASSERT_EQ(Pictures::SvgSize(locPath), RendererSize(locPath)) << locPath.toStdString();
    }
    // A wrong folder would give a loop that compares nothing and passes; the count rules that out.
    EXPECT_GT(locCount, 100);
}

} // namespace

// Every screen as SVG and PDF: drawn back as pixels by other programs (rsvg-convert,
// pdftoppm) they match the PNG but for the edges of texts and the anti-aliasing of slanted
// lines, and their texts are text that a reader finds (pdftotext, the SVG's own words).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>
#include <utility>

#include "program_process.h"

namespace duzor {
namespace {

// What a reader finds on each screen: a text of its canvas and one of its buttons.
struct ScreenTexts {
    int state;
    const char* canvas;
    const char* button;
};
const ScreenTexts screenTexts[] = {
    {0, "Skipping Habit Table", "Exit Program"},
    {1, "Past 2 Years - 208 Draws", "6 Months"},
    {2, "Tested Time-Period", "Number DOWN"},
    {3, "Past 2 Years - 208 Draws", "6 Weeks"},
    {4, "10", "Exit"},
    {5, "Select End-Date for the Chart using Calendar", "1 Draw Back"},
    {6, "Indicated Number:", "Two Year Draws"},
    {7, "Please use Calendar to Select the Date", "1 Draw Back"},
    {8, "Select Start-Date for the Graph using Calendar", "1 Draw Back"},
    {9, "Past 2 Years - 208 Draws", "Number DN"},
    {10, "Generate New Random Numbers", "Exit"},
    {11, "Number of Times Numbers Drawn", "Exit"},
    {12, "Tested Number:", "Number UP"},
    {13, "Enter New Data for:", "Save New Data and Exit"},
    {14, "Counts against chance alone", "3 Months"},
};

// The share of pixels whose colour differs from the PNG's by more than `tolerance` in any
// channel. The Random Numbers Generator draws a new set at each run: its six boxes are
// left out.
double differingShare(const QImage& png, const QImage& back, int state, int tolerance) {
    auto randomDigits = [](int x, int y) {
        for (int k = 0; k < 6; ++k) {
            const int top = k % 2 == 0 ? 10 : 208;
            if (x > 100 * k + 13 && x < 100 * k + 125 && y > top + 5 && y < top + 165) {
                return true;
            }
        }
        return false;
    };
    int differing = 0;
    int counted = 0;
    for (int y = 0; y < png.height(); ++y) {
        for (int x = 0; x < png.width(); ++x) {
            if (state == 10 && randomDigits(x, y)) {
                continue;
            }
            ++counted;
            const QRgb a = png.pixel(x, y);
            const QRgb b = back.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > tolerance ||
                std::abs(qGreen(a) - qGreen(b)) > tolerance ||
                std::abs(qBlue(a) - qBlue(b)) > tolerance) {
                ++differing;
            }
        }
    }
    return static_cast<double>(differing) / counted;
}

QByteArray runTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " failed: " << process.readAllStandardError().data();
        return {};
    }
    return process.readAllStandardOutput();
}

class VectorPicturesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rsvg_ = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
        pdftoppm_ = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        pdftotext_ = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (rsvg_.isEmpty() || pdftoppm_.isEmpty() || pdftotext_.isEmpty()) {
            GTEST_SKIP() << "needs rsvg-convert (librsvg2-bin) and pdftoppm, pdftotext "
                            "(poppler-utils)";
        }
        for (const char* format : {"png", "svg", "pdf"}) {
            const QString dir = home_.path() + QStringLiteral("/") + QLatin1String(format);
            const test::ProgramRun r =
                home_.run({QStringLiteral("--snapshot"), dir, QStringLiteral("--format"),
                           QLatin1String(format)});
            ASSERT_EQ(r.exitCode, 0) << r.err.constData();
        }
    }
    QString file(const char* format, int state, const char* suffix) const {
        return home_.path() + QStringLiteral("/%1/screen-%2.%3")
                                  .arg(QLatin1String(format))
                                  .arg(state)
                                  .arg(QLatin1String(suffix));
    }

    test::ProgramHome home_;
    QString rsvg_;
    QString pdftoppm_;
    QString pdftotext_;
};

// A pixel differs when one of its channels is more than 32 off the PNG's: below that are
// the faint fringes a PDF reader lights beside the edges of boxes. Measured on every
// screen, at most 5.2 % of an SVG's pixels (What Chance Alone Gives, with six lines of
// text; the Regression Analyzer 4.2 %) and 1.9 % of a PDF's (the main window) differ, all on the
// edges of glyphs and slanted lines (counted exactly, 7.6 and 10.2 %). A box a pixel out of place
// along a chart, a missing bar or a wrong colour costs more than the margin left above those.
TEST_F(VectorPicturesTest, DrawnBackEveryScreenMatchesItsPngButForEdges) {
    for (const ScreenTexts& screen : screenTexts) {
        const int state = screen.state;
        SCOPED_TRACE(state);
        const QImage png = QImage(file("png", state, "png")).convertToFormat(QImage::Format_RGB32);
        runTool(rsvg_, {QStringLiteral("-w"), QStringLiteral("640"), QStringLiteral("-h"),
                        QStringLiteral("440"), file("svg", state, "svg"), QStringLiteral("-o"),
                        file("svg", state, "png")});
        runTool(pdftoppm_, {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                            QStringLiteral("-singlefile"), file("pdf", state, "pdf"),
                            file("pdf", state, "").chopped(1)});
        for (const auto& [format, bound] : {std::pair{"svg", 0.06}, std::pair{"pdf", 0.025}}) {
            SCOPED_TRACE(format);
            const QImage back =
                QImage(file(format, state, "png")).convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(back.size(), QSize(640, 440));
            const double share = differingShare(png, back, state, 32);
            std::printf("screen %d %s: %.4f of the pixels differ (%.4f at all)\n", state, format,
                        share, differingShare(png, back, state, 0));
            EXPECT_LT(share, bound);
        }
    }
}

// The SVG's texts as a reader takes them: the words of its text elements, one space
// between pieces.
QString svgWords(const QByteArray& svg) {
    QString words;
    const QString text = QString::fromUtf8(svg);
    for (qsizetype at = text.indexOf(QLatin1String("<text")); at >= 0;
         at = text.indexOf(QLatin1String("<text"), at + 1)) {
        const qsizetype open = text.indexOf(u'>', at) + 1;
        const qsizetype close = text.indexOf(QLatin1String("</text>"), open);
        words += text.mid(open, close - open) + u' ';
    }
    words.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&apos;"), QLatin1String("'"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
    return words.simplified();
}

TEST_F(VectorPicturesTest, TheTextsOfEveryScreenAreText) {
    for (const ScreenTexts& screen : screenTexts) {
        SCOPED_TRACE(screen.state);
        const QString pdfText =
            QString::fromUtf8(
                runTool(pdftotext_, {file("pdf", screen.state, "pdf"), QStringLiteral("-")}))
                .simplified();
        QFile svgFile(file("svg", screen.state, "svg"));
        ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
        const QString svgText = svgWords(svgFile.readAll());
        for (const char* text : {screen.canvas, screen.button}) {
            EXPECT_TRUE(pdfText.contains(QLatin1String(text))) << text << "\n"
                                                               << pdfText.toStdString();
            EXPECT_TRUE(svgText.contains(QLatin1String(text))) << text << "\n"
                                                               << svgText.toStdString();
        }
    }
}

}  // namespace
}  // namespace duzor

#pragma once
// A DrawingSurface that keeps every operation, for tests and the benchmark: a test
// paints a screen on it and reads what the user would see.

#include <optional>
#include <string>
#include <vector>

#include "surface/drawing_surface.h"

namespace duzor {

struct DrawOp {
    enum class Kind { line, box, filledBox, text, bitmap };
    Kind kind = Kind::line;
    Point from;        // line start, box corner a, text or bitmap position
    Point to;          // line end, box corner b
    Pen pen;           // line pen; box: solid pen of the border width and colour
    std::string text;  // text only
    Rgb colour;        // text colour
    Bitmap bitmap = Bitmap::logo;
};

class RecordingSurface final : public DrawingSurface {
  public:
    void drawLine(Point from, Point to, Pen pen) override;
    void drawBox(Point a, Point b, int width, Rgb colour) override;
    void fillBox(Point a, Point b, int borderWidth, Rgb border) override;
    void putText(Point at, std::string_view text, Rgb colour) override;
    void copyBitmap(Point at, Bitmap bitmap) override;
    void moveTo(Point at) override;
    void lineTo(Point to, Pen pen) override;

    const std::vector<DrawOp>& ops() const { return ops_; }
    void clear() { ops_.clear(); }

    /// Every operation of `kind`, in drawing order.
    std::vector<DrawOp> opsOfKind(DrawOp::Kind kind) const;
    /// The last text drawn at `at`, if any.
    std::optional<DrawOp> textAt(Point at) const;
    /// Every text drawn, in drawing order.
    std::vector<std::string> texts() const;
    // Whether lines count: a steep regression line or a long trend walk may leave the
    // client area, where the window clips it, while texts and boxes never may.
    enum class Lines { checked, clippedByWindow };
    /// True when some operation reaches outside the 640 x 440 client area.
    bool drawsOutsideClientArea(Lines lines = Lines::checked) const;

  private:
    std::vector<DrawOp> ops_;
    Point position_;
};

}  // namespace duzor

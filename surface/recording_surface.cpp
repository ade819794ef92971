// RecordingSurface: keeps the operations and answers questions about them.
#include "surface/recording_surface.h"

#include <algorithm>

namespace duzor {

// The initialisers follow the field order of DrawOp. Fields that a kind does not use stay empty,
// and Bitmap::logo is then only a filler.
void RecordingSurface::drawLine(Point from, Point to, Pen pen) {
    ops_.push_back({DrawOp::Kind::line, from, to, pen, {}, {}, Bitmap::logo});
}

void RecordingSurface::drawBox(Point a, Point b, int width, Rgb colour) {
    // Border width and colour are kept in the pen; DrawOp::colour is used for texts alone.
    ops_.push_back({DrawOp::Kind::box, a, b, solidPen(width, colour), {}, {}, Bitmap::logo});
}

void RecordingSurface::fillBox(Point a, Point b, int borderWidth, Rgb border) {
    ops_.push_back(
        {DrawOp::Kind::filledBox, a, b, solidPen(borderWidth, border), {}, {}, Bitmap::logo});
}

void RecordingSurface::putText(Point at, std::string_view text, Rgb colour) {
    // The characters are copied, because the caller's view may end before the operations are read.
    // A text has no second point, so `to` repeats `at`.
    ops_.push_back({DrawOp::Kind::text, at, at, {}, std::string(text), colour, Bitmap::logo});
}

void RecordingSurface::copyBitmap(Point at, Bitmap bitmap) {
    ops_.push_back({DrawOp::Kind::bitmap, at, at, {}, {}, {}, bitmap});
}

void RecordingSurface::moveTo(Point at) {
    position_ = at;
}

void RecordingSurface::lineTo(Point to, Pen pen) {
    // A step of a walk is recorded as an ordinary line, so opsOfKind finds both alike. The
    // position moves only afterwards, since it is the start of this line.
    drawLine(position_, to, pen);
    position_ = to;
}

std::vector<DrawOp> RecordingSurface::opsOfKind(DrawOp::Kind kind) const {
    std::vector<DrawOp> result;
    std::copy_if(ops_.begin(), ops_.end(), std::back_inserter(result),
                 [kind](const DrawOp& op) { return op.kind == kind; });
    return result;
}

std::optional<DrawOp> RecordingSurface::textAt(Point at) const {
    // Searching from the back finds the text drawn last at exactly this point, the one that covers
    // earlier ones.
    const auto it = std::find_if(ops_.rbegin(), ops_.rend(), [at](const DrawOp& op) {
        return op.kind == DrawOp::Kind::text && op.from == at;
    });
    if (it == ops_.rend()) {
        return std::nullopt;
    }
    return *it;
}

std::vector<std::string> RecordingSurface::texts() const {
    std::vector<std::string> result;
    for (const DrawOp& op : ops_) {
        if (op.kind == DrawOp::Kind::text) {
            result.push_back(op.text);
        }
    }
    return result;
}

bool RecordingSurface::drawsOutsideClientArea(Lines lines) const {
    // The last pixels inside are x 639 and y 439.
    auto outside = [](Point p) { return p.x < 0 || p.y < 0 || p.x >= 640 || p.y >= 440; };
    return std::any_of(ops_.begin(), ops_.end(), [&](const DrawOp& op) {
        if (op.kind == DrawOp::Kind::line && lines == Lines::clippedByWindow) {
            return false;
        }
        // Only the recorded points are compared; the width of the pen is not added.
        return outside(op.from) || (op.kind != DrawOp::Kind::text && outside(op.to));
    });
}

}  // namespace duzor

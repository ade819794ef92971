#pragma once
// The canvas image of a host window, allocated so that copying it stays fast.

#include <QImage>

namespace duzor {

/// A light grey canvas of clientWidth x clientHeight logical pixels at `ratio`. Its rows
/// start on a page and are a cache line longer than a multiple of 64 bytes, so that a
/// blit's rows cannot all sit just after the rows they are copied to, modulo 4 KiB (a copy
/// whose source and destination are that close runs many times slower on some processors).
QImage allocateCanvas(qreal ratio);

}  // namespace duzor

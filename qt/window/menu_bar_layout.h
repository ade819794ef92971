#pragma once
// The menu bar of a program window in one piece: every popup in one QMenuBar, the last
// ("Help") at the right end of the bar, so that the keyboard and a screen reader reach it
// as they reach the others.

class QMenuBar;

namespace duzor {

/// Lets a separator in `bar` push the popups after it to the right end of the bar
/// (the separator itself is not drawn). Call once, before the window's layout is first
/// settled: the bar takes `width`, the width it will have, at once, since a bar laid out
/// narrower would wrap "Help" into a second row and make the window taller.
void putPopupsAfterSeparatorAtRightEnd(QMenuBar& bar, int width);

}  // namespace duzor

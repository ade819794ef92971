#pragma once
// Quiet offscreen windows: the offscreen platform warns for every fixed-size window that it
// has no window manager to pass the size on to. Where that is expected (snapshots, the
// paint benchmark) the warning is dropped; every other message goes on as before.

namespace duzor {

/// Drops the size-hint warnings while it lives; the handler before it sees the rest.
class SizeHintWarningsDropped {
  public:
    SizeHintWarningsDropped();
    ~SizeHintWarningsDropped();
    SizeHintWarningsDropped(const SizeHintWarningsDropped&) = delete;
    SizeHintWarningsDropped& operator=(const SizeHintWarningsDropped&) = delete;
};

}  // namespace duzor

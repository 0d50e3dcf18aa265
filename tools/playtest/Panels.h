/// The shortcut into the hub, for scripts, the gallery and tests.
#pragma once

class Playtest;

/// Skips the introductions, goes to the hub if need be, opens the panel with that sub-selection and waits
/// until the screen is at rest. False for an unknown panel.
bool openPanel(Playtest& game, int panelId, int code = 0);

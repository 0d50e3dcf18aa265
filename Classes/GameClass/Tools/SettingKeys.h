/// Keys of the stored settings that more than one screen reads.
#pragma once

/// True once the player has reached the hub.
inline constexpr const char* kPrologueSeen = "XuZhang";

/*
 * Defines the shared Player record; its empty braces zero the fields.
 */
#include "game/player.h"

TPlayerState Player{};

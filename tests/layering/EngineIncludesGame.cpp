// Must not compile: the engine sits below the game, so a game header is out of its reach.
#include "game/GameSystems.h"

// Must not compile: the game sits below the application shell.
#include "app/Application.h"

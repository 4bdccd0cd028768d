// The base module's own commands.
#pragma once

#include "modulekit/module_frame.h"

CommandTable CorvaneCommands();

#pragma once

// The program folder, where the program keeps its data; its home is the core of the program.
#include "core/ProgramFolder.h"

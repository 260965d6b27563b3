// src/driver/settings.cpp - the one settings record of the run.
#include "driver/settings.h"

settings opts;

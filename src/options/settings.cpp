// src/options/settings.cpp - the one settings record of the run.
#include "options/settings.h"

settings opts;

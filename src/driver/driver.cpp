// src/driver/driver.cpp - the run over the input files.
#include "driver/driver.h"

int korv_main(int, char **) { return 1; }

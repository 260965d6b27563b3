// src/driver/driver.h - the run over the input files.
#pragma once

// Runs the whole translator; returns the exit status. Terminating errors are caught here.
int korv_main(int argc, char **argv);

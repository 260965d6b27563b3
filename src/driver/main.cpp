// src/driver/main.cpp - the korv executable: runs the translator and turns its end into a status.
#include "driver/driver.h"

int main(int argc, char **argv) { return korv_main(argc, argv); }

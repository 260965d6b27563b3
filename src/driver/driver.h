// src/driver/driver.h - the run: start-up, the macro files, the loop over the input files and the
// project files written at the end.
#pragma once

#include <string>

struct run_state {
    std::string search_path;      // the home then PATH
    std::string home;             // KVHOME, kvhome or an installed korv's home (installed_home)
    std::string project_proto;    // the project prototype file name
    bool any_file_failed = false; // some input file had errors
    // The C file being written, removed again when the run ends before the file is complete.
    std::string out_path;
    FILE *out_file = nullptr;
};
extern run_state run;

// Runs the whole translator; returns the exit status. Terminating errors are caught here.
int korv_main(int argc, char **argv);

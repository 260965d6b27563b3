/* a header of the project, not written by the translator */
#define N 4

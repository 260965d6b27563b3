/* runtime/real_intrinsics.c - ANINT, SIGN, DIM and DPROD, in double and (-CT=f) in float. */
#include "kvrt.h"

#include <math.h>

double fnint(double x) { return round(x); }
double sign(double a, double b) { return copysign(a, b); }
double posdif(double a, double b) { return a > b ? a - b : 0; }
double dprod(double x, double y) { return x * y; }

float fnintf(float x) { return roundf(x); }
float signf(float a, float b) { return copysignf(a, b); }
float posdiff(float a, float b) { return a > b ? a - b : 0; }
double dprodf(float x, float y) { return (double)x * y; }

/* runtime/kvproto.h - prototypes of the run-time library routines that FORTRAN code may call
 * by name, read by korv as its product prototype file. */

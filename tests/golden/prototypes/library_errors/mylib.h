/*
 * Prototypes for routines s and t, seen only when PROTOTYPES is defined.
 */
#ifdef PROTOTYPES
void s(double);
void t(long*,
       float b[][]);
#endif

/*
 * Declares lib, taking a descriptor pointer, only when PROTOTYPES is defined.
 */
#ifdef PROTOTYPES
void lib(vaxdescr*, long);
#endif

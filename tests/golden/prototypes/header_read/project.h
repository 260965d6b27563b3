/*
 * Prototypes for the translated routines, kept as C linkage under C++; callers convert arguments
 * to match, as scale's double.
 */
#ifdef __cplusplus
 extern "C" {
#endif

/*<NP->*/
/*<I4> default to INTEGER*4*/
double area(float*,float*);
void ext(float*,long);
void fill(float[][10],long);
void label(CHAR_INT,long);
void late(long*);
void later(long,long*);
void pick(long,ALTRETN);
void scale(double,long*);
void usefn(double(*)(),double(*)());

#ifdef __cplusplus
 }
#endif

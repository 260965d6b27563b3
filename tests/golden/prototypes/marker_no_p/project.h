/*<NP->*/
/*<I4> default to INTEGER*4*/
void s(double);

#ifdef __cplusplus
 extern "C" {
#endif

/*<NP->*/
/*<I4> default to INTEGER*4*/
void s(void);

#ifdef __cplusplus
 }
#endif

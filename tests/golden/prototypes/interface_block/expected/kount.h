/*KORVA header: kount.inc*/
/* kount.h */
#ifdef __cplusplus
 extern "C" {
#endif
#ifdef __cplusplus
 }
#endif

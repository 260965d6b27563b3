/*KORVA header: inc/x.inc*/
/* x.h */
#ifdef __cplusplus
 extern "C" {
#endif
#define	NX	1

#ifdef __cplusplus
 }
#endif

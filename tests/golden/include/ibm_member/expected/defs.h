/*KORVA header: defs*/
/* defs.h */
#ifdef __cplusplus
 extern "C" {
#endif
#define	NM	9

#ifdef __cplusplus
 }
#endif

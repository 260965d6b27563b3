/*KORVA header: inc/deep/x.inc*/
#ifndef X_H
#define X_H
/* x.h */
#ifdef __cplusplus
 extern "C" {
#endif
#define	NX	1

#ifdef __cplusplus
 }
#endif
#endif /*X_H*/
